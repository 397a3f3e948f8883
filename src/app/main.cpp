#include "app/Globals.h"
#include "platform/qt/QtPlatform.h"
#include "ui/forms/frmKVX8.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quarnel"));
    QApplication::setApplicationName(QStringLiteral("QuarnelKVXV8"));

    platform::qt::QtPlatform desktop;
    Globals globals(desktop.Bundle(), ClassCommandLine(argc, argv));

    frmKVX8 mainWindow(globals);
    desktop.Dialogs.SetParentWindow(&mainWindow);
    mainWindow.show();
    return QApplication::exec();
}

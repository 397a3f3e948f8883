#include "platform/qt/QtPlatform.h"
#include "ui/Globals.h"
#include "ui/forms/frmKVX8.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quarnel"));
    QApplication::setApplicationName(QStringLiteral("QuarnelKVXV8"));

    platform::qt::QtPlatform desktop;
    Globals globals(desktop.Bundle(), ClassCommandLine(argc, argv));

    // Building the window runs the start-up; its boxes come before the window shows, on their own.
    frmKVX8 mainWindow(globals);
    desktop.Dialogs.SetParentWindow(&mainWindow);

    int exitCode = 0;
    // The start-up may already have ended the program (a screen too small, say).
    if (!mainWindow.HasEnded()) {
        mainWindow.show();
        exitCode = QApplication::exec();
    }
    desktop.Dialogs.SetParentWindow(nullptr);
    return exitCode;
}

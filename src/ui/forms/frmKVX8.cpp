#include "ui/forms/frmKVX8.h"

#include "app/Globals.h"
#include "common/MessageText.h"

frmKVX8::frmKVX8(Globals& globals, QWidget* parent) : QMainWindow(parent), TheGlobals(globals)
{
    setObjectName(QStringLiteral("frmKVX8"));
    setWindowTitle(
        QString::fromUtf8(common::ProgramTitle.data(), static_cast<qsizetype>(common::ProgramTitle.size())));
    resize(800, 600);
}

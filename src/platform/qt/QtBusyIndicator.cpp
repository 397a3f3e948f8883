#include "platform/qt/QtBusyIndicator.h"

#include <QApplication>
#include <QCursor>

namespace platform::qt {

void QtBusyIndicator::StartBusy()
{
    if (Depth++ == 0) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
}

void QtBusyIndicator::StopBusy()
{
    // Stopping when nothing runs is harmless, as callers restore the normal pointer defensively.
    if (Depth == 0) {
        return;
    }
    if (--Depth == 0) {
        QApplication::restoreOverrideCursor();
    }
}

} // namespace platform::qt

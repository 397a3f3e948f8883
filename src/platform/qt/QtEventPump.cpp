#include "platform/qt/QtEventPump.h"

#include <QCoreApplication>

namespace platform::qt {

void QtEventPump::DoEvents()
{
    if (Turns.IsDue()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

} // namespace platform::qt

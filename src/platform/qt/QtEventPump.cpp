#include "platform/qt/QtEventPump.h"

#include <QCoreApplication>

namespace platform::qt {

void QtEventPump::DoEvents()
{
    if (SinceLastTurn.isValid() && SinceLastTurn.nsecsElapsed() < TurnInterval) {
        return;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    SinceLastTurn.restart();
}

} // namespace platform::qt

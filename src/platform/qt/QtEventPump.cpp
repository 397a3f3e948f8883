/*
 * Grants a long operation a turn of the event loop only when the pacer says one is due. The pacer
 * also hears the dispatcher's awake signal, so turns the loop takes by itself restart the interval
 * too.
 */
#include "platform/qt/QtEventPump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace platform::qt {

QtEventPump::~QtEventPump()
{
    // The connected lambda captures this, so the connection is cut before the pump is gone.
    QObject::disconnect(LoopTurns);
}

void QtEventPump::Listen()
{
    if (Listening) {
        return;
    }
    // With no dispatcher yet, Listening stays false and a later DoEvents tries again.
    if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance()) {
        Listening = true;
        LoopTurns =
            QObject::connect(loop, &QAbstractEventDispatcher::awake, loop, [this] { Turns.Happened(); });
    }
}

void QtEventPump::DoEvents()
{
    Listen();
    if (Turns.IsDue()) {
        TurnComing();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

} // namespace platform::qt

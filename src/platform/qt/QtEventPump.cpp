#include "platform/qt/QtEventPump.h"

#include <QCoreApplication>

namespace platform::qt {

void QtEventPump::DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace platform::qt

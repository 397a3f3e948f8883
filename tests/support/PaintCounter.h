#pragma once

#include <QEvent>
#include <QObject>

namespace support {

// Counts the paints a widget receives; installed as the widget's event filter.
class PaintCounter final : public QObject
{
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++Paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace support

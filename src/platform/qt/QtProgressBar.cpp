#include "platform/qt/QtProgressBar.h"

#include <algorithm>

namespace platform::qt {

QtProgressBar::QtProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setRange(0, 100);
    setTextVisible(false);
    // A new QProgressBar holds no value at all; ours starts empty, at its minimum.
    setValue(minimum());
}

int32_t QtProgressBar::Value() const
{
    // A range change that leaves the value outside resets the bar to below its minimum, which it
    // draws as empty: the minimum is what it shows.
    return std::max(value(), minimum());
}

void QtProgressBar::SetValue(int32_t value)
{
    if (value < minimum() || value > maximum()) {
        return;
    }
    setValue(value);
}

} // namespace platform::qt

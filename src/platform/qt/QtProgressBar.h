#pragma once

#include "platform/ProgressBar.h"

#include <QProgressBar>

namespace platform::qt {

// The status panel's progress bar: 0 to 100 unless the window sets another range, without a
// percentage text.
class QtProgressBar final : public QProgressBar, public platform::ProgressBar
{
    Q_OBJECT

public:
    explicit QtProgressBar(QWidget* parent = nullptr);

    int32_t Minimum() const override { return minimum(); }
    int32_t Maximum() const override { return maximum(); }
    int32_t Value() const override;
    void SetValue(int32_t value) override;
};

} // namespace platform::qt

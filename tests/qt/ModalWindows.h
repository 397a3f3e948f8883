#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <functional>

namespace support {

// A modal runner for tests: shows the window, lets the test act on it as the user would, and notes
// how often a window was shown and whether the last one was still up when the user was done.
struct ModalShowing
{
    std::function<void(QDialog&)> Act;
    int Showings = 0;
    bool StillUp = false;

    std::function<void(QDialog&)> Runner()
    {
        return [this](QDialog& window) {
            ++Showings;
            window.show();
            if (Act) {
                Act(window);
            }
            StillUp = window.isVisible();
        };
    }
};

// Acts on the window as soon as it is the modal one, as a user would; gives up after a few seconds
// so a test can never hang.
inline void WhenTheWindowIsUp(const std::function<void(QDialog&)>& act)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries = 0]() mutable {
        if (auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*window);
        } else if (++tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

} // namespace support

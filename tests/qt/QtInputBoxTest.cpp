// The input box as the desktop shows it: its title, its plain-text prompt and default text, and what
// typing, OK and Cancel give back.

#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

// Acts on the box as soon as it is up, as a user would; gives up after a few seconds so a test can
// never hang.
void WhenTheBoxIsUp(const std::function<void(QInputDialog&)>& act)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries = 0]() mutable {
        if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*box);
        } else if (++tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

TEST(QtInputBox, ShowsTheRequestAndGivesBackWhatWasTyped)
{
    QString title;
    QString prompt;
    Qt::TextFormat promptFormat = Qt::AutoText;
    QString shownDefault;
    WhenTheBoxIsUp([&](QInputDialog& box) {
        title = box.windowTitle();
        prompt = box.labelText();
        if (const auto* label = box.findChild<QLabel*>()) {
            promptFormat = label->textFormat();
        }
        shownDefault = box.textValue();
        auto* edit = box.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, "TOADFERN");
        QTest::keyClick(edit, Qt::Key_Return);
    });

    platform::qt::QtDialogs dialogs;
    const std::optional<std::string> typed =
        dialogs.ShowInputBox({"What's <b>the</b>\r\nmagic word?", "Tkngd", "guess"});

    EXPECT_EQ(title, "Tkngd");
    EXPECT_EQ(prompt, "What's <b>the</b>\nmagic word?");
    EXPECT_EQ(promptFormat, Qt::PlainText);
    EXPECT_EQ(shownDefault, "guess");
    EXPECT_EQ(typed, std::optional<std::string>("TOADFERN"));
}

TEST(QtInputBox, OkWithNothingTypedGivesEmptyTextAndCancelGivesNothing)
{
    platform::qt::QtDialogs dialogs;
    WhenTheBoxIsUp([](QInputDialog& box) { box.accept(); });
    EXPECT_EQ(dialogs.ShowInputBox({"What's the magic word?", "Tkngd", ""}), std::optional<std::string>(""));

    WhenTheBoxIsUp([](QInputDialog& box) { box.reject(); });
    EXPECT_EQ(dialogs.ShowInputBox({"What's the magic word?", "Tkngd", "typed"}), std::nullopt);
}

} // namespace

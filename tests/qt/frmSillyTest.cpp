// The dedication form: its named labels and picture, its caption, and that showing it returns once
// it is closed.

#include "ui/forms/frmSilly.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Acts on the form as soon as it is up, as a user would; gives up after a few seconds so a test can
// never hang.
void WhenTheFormIsUp(const std::function<void(frmSilly&)>& act)
{
    // The timer is heap-allocated with no parent, so it outlives this call and keeps firing inside
    // the modal loop that ShowModal runs; every path that stops it also deletes it through
    // deleteLater.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries = 0]() mutable {
        // Polls every 10 ms for a modal frmSilly; 500 tries at 10 ms give roughly five seconds
        // before it stops without acting.
        if (auto* form = qobject_cast<frmSilly*>(QApplication::activeModalWidget())) {
            // Stopping before act runs means that closing the form inside act cannot trigger a
            // second call on a later tick.
            timer->stop();
            timer->deleteLater();
            act(*form);
        } else if (++tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

TEST(frmSilly, HasItsCaptionTwoLinesOfDedicationAndAPicture)
{
    frmSilly form;
    EXPECT_EQ(form.objectName(), "frmSilly");
    EXPECT_FALSE(form.windowTitle().trimmed().isEmpty());
    EXPECT_TRUE(form.isModal());

    for (const char* name : {"Label1", "Label2"}) {
        SCOPED_TRACE(name);
        const auto* label = form.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->text().trimmed().isEmpty());
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    // The two lines must differ, so setting the same text into both labels fails here.
    EXPECT_NE(form.findChild<QLabel*>("Label1")->text(), form.findChild<QLabel*>("Label2")->text());

    const auto* image = form.findChild<QLabel*>("Image1");
    ASSERT_NE(image, nullptr);
    const QPixmap picture = image->pixmap();
    ASSERT_FALSE(picture.isNull());
    const QImage pixels = picture.toImage();
    // Distinct colours over every pixel; more than two rules out a blank or two-tone picture.
    QSet<QRgb> colours;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            colours.insert(pixels.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 2) << "stones painted on their bed, not a blank";
}

TEST(frmSilly, ShowModalReturnsOnceTheCloseBoxIsUsedAndOnceItsButtonIsPressed)
{
    QWidget mainWindow;
    struct Case
    {
        const char* Name;
        std::function<void(frmSilly&)> Close;
    };
    // Each case closes the form one way; the loop runs ShowModal once per case against the same
    // parent.
    const Case cases[] = {
        {"close box", [](frmSilly& form) { form.close(); }},
        {"button",
         [](frmSilly& form) {
             auto* buttons = form.findChild<QDialogButtonBox*>();
             ASSERT_NE(buttons, nullptr);
             // Exactly one button is expected, so front() is that button.
             ASSERT_EQ(buttons->buttons().size(), 1);
             buttons->buttons().front()->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        bool wasUp = false;
        QWidget* parentSeen = nullptr;
        // The action is queued before ShowModal because ShowModal does not return until the form
        // closes; the lambda captures by reference and records visibility and parent while the
        // form is still up.
        WhenTheFormIsUp([&](frmSilly& form) {
            wasUp = form.isVisible();
            parentSeen = form.parentWidget();
            c.Close(form);
        });
        frmSilly::ShowModal(&mainWindow);
        EXPECT_TRUE(wasUp);
        EXPECT_EQ(parentSeen, &mainWindow);
        // No modal widget may remain active once ShowModal returns.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // An empty list shows the closed form was destroyed rather than left as a hidden child of
        // the parent.
        EXPECT_TRUE(mainWindow.findChildren<frmSilly*>().isEmpty()) << "nothing kept once closed";
    }
}

} // namespace

/*
 * Opens the real main window to check its title, then drives QtDialogs message boxes, each
 * answered from a zero-delay timer that records what the box showed before pressing a button.
 */
#include "MainWindowTestWorld.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/qt/QtDialogs.h"
#include "ui/Globals.h"
#include "ui/forms/frmKVX8.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(MainWindow, OpensWithTheProgramTitle)
{
    support::MainWindowTestWorld world;
    frmKVX8& window = world.Open();
    window.show();
    EXPECT_EQ(window.windowTitle().toStdString(), "Quarnel Tessaly 2005");
    EXPECT_TRUE(window.isVisible());
}

namespace {

// What a box showed, copied from it before it is answered.
struct SeenBox
{
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::StandardButton Default = QMessageBox::NoButton;
};

// Answers the next modal box by pressing `button`, and records what the box showed.
void AnswerNextBox(SeenBox& seen, QMessageBox::StandardButton button)
{
    // ShowMessage blocks in the box's modal loop, so the answer must come from a timer that fires
    // inside that loop.
    QTimer::singleShot(0, [&seen, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.Title = box->windowTitle();
        seen.Text = box->text();
        seen.Icon = box->icon();
        seen.Buttons = box->standardButtons();
        // The default push button is turned back into its standard button so it can be compared.
        seen.Default = box->standardButton(box->defaultButton());
        box->button(button)->click();
    });
}

} // namespace

TEST(QtDialogs, ShowsTheRequestedBoxAndReportsTheAnswer)
{
    platform::qt::QtDialogs dialogs;
    platform::MessageBoxRequest request;
    request.Text = "First line\r\nSecond line";
    request.Title = "Quarnel Tessaly 2005";
    request.Icon = platform::MessageIcon::Exclamation;
    request.Buttons = platform::MessageButtons::YesNoCancel;
    // With Yes, No and Cancel, 2 picks the second button, which the later check expects to be No.
    request.DefaultButton = 2;

    SeenBox seen;
    AnswerNextBox(seen, QMessageBox::No);
    EXPECT_EQ(dialogs.ShowMessage(request), platform::MessageAnswer::No);
    EXPECT_EQ(seen.Title, "Quarnel Tessaly 2005");
    // The Windows line break is shown as a single newline.
    EXPECT_EQ(seen.Text, "First line\nSecond line");
    // The exclamation icon is shown as Qt's warning icon.
    EXPECT_EQ(seen.Icon, QMessageBox::Warning);
    EXPECT_EQ(seen.Buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(seen.Default, QMessageBox::No);
}

TEST(QtDialogs, CriticalOkBox)
{
    platform::qt::QtDialogs dialogs;
    platform::MessageBoxRequest request;
    request.Text = "<b>not rich</b>";
    request.Icon = platform::MessageIcon::Critical;
    request.Buttons = platform::MessageButtons::OK;

    SeenBox seen;
    AnswerNextBox(seen, QMessageBox::Ok);
    EXPECT_EQ(dialogs.ShowMessage(request), platform::MessageAnswer::OK);
    // Markup in the text is passed through unchanged.
    EXPECT_EQ(seen.Text, "<b>not rich</b>");
    EXPECT_EQ(seen.Icon, QMessageBox::Critical);
}

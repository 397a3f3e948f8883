// The boundary size windows as a user meets them: their captions and named controls, typing and the
// buttons, Enter and Esc in the boxes, the overwrite warning, the texts kept while hidden, and the
// close box that unloads a window.

#include "ui/forms/BoundarySizeDialogForms.h"

#include "ModalWindows.h"

#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/ScriptedBoxes.h"
#include "ui/BoundaryDiameterDialog.h"
#include "ui/BoundaryWidthHeightDialog.h"
#include "ui/forms/frmBoundaryDiameter.h"
#include "ui/forms/frmBoundaryWidthHeight.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using support::WhenTheWindowIsUp;

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// Finds a descendant by object name; a name that is missing, or a control that is not of the asked
// type, gives a null pointer.
template <typename Control = QWidget> Control* Find(QWidget& window, const char* name)
{
    return window.findChild<Control*>(QString::fromUtf8(name));
}

// The box is cleared first so that it holds only the new text. keyClicks sends real key events, so
// whatever the box does on each key still runs.
void Type(QWidget& window, const char* box, const char* text)
{
    auto* edit = Find<QLineEdit>(window, box);
    // ASSERT in a void helper returns from the helper only; the test goes on and fails where the
    // missing box is used.
    ASSERT_NE(edit, nullptr) << box;
    edit->clear();
    QTest::keyClicks(edit, QString::fromUtf8(text));
}

void Click(QWidget& window, const char* button)
{
    auto* control = Find<QAbstractButton>(window, button);
    ASSERT_NE(control, nullptr) << button;
    // A real mouse click, so the button reacts as it would for a user.
    QTest::mouseClick(control, Qt::LeftButton);
}

void Press(QWidget& window, const char* control, Qt::Key key)
{
    QWidget* widget = Find(window, control);
    ASSERT_NE(widget, nullptr) << control;
    // The key goes straight to the named widget, whichever widget has the focus.
    QTest::keyClick(widget, key);
}

// Reads what a control shows, whether it is a button, a label, a line edit, or the title of a
// group box.
QString Text(QWidget& window, const char* name)
{
    QWidget* control = Find(window, name);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        return box->text();
    }
    if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        return frame->title();
    }
    // A missing or unknown control yields a marker naming it, so the comparison fails with a
    // readable message instead of crashing on a null pointer.
    return QStringLiteral("<no control %1>").arg(QString::fromUtf8(name));
}

// A 6000 x 4000 design and the two windows, each modal showing acted out by the test: the window is
// shown as exec() would show it, the test's act runs, and the showing ends when the act returns.
class FormsWorld : public support::ModalShowing
{
public:
    FormsWorld()
    {
        // Later refusals name 6000mm as the largest diameter.
        EXPECT_TRUE(Problem.SetStoredDimensions(6000, 4000));
        // Every modal showing goes through the test's runner, which runs the stored Act while the
        // window is up.
        Forms.SetModalRunner(Runner());
    }
    // Checks that every message box the test scripted was shown, so an ExpectRefusal that never
    // came up fails the test.
    ~FormsWorld() { support::ExpectEveryScriptedBoxMet(Headless.Dialogs); }

    void ShowDiameter(std::function<void(QDialog&)> act)
    {
        // Act has to be stored before the showing starts, because the runner calls it while
        // Show... is still running.
        Act = std::move(act);
        Forms.ShowBoundaryDiameter();
    }
    void ShowWidthHeight(std::function<void(QDialog&)> act)
    {
        Act = std::move(act);
        Forms.ShowBoundaryWidthHeight();
    }
    void ExpectRefusal(const std::string& text)
    {
        // Scripts one critical box with exactly this text and an OK button, answered OK; a box
        // with other text fails.
        Headless.Dialogs.Expect(text, MessageIcon::Critical, MessageButtons::OK, MessageAnswer::OK);
    }
    // An accepted 300 x 200 rectangle, so that what follows has results to overturn.
    void AcceptRectangle()
    {
        // Limits of 8000 by 5000 with no overwrite warning.
        Forms.frmBoundaryWidthHeight().Initialise(8000, 5000, false);
        ShowWidthHeight([](QDialog& window) {
            Type(window, "txtWidth", "300");
            Type(window, "txtHeight", "200");
            Click(window, "cmdOk");
        });
        // ASSERT here returns only from this helper; the calling test carries on.
        ASSERT_TRUE(Forms.frmBoundaryWidthHeight().getOkStatus());
    }

    // The members are built in this order, each from the ones before it, and destroyed in reverse;
    // reordering them would hand Problem and Forms unbuilt objects.
    platform::headless::HeadlessPlatform Headless;
    FixedSiblingOperation Sibling{SiblingOperationNone};
    ClassTheProblem Problem{Headless.Bundle(), Sibling};
    // No parent window for the dialogs in this world.
    BoundarySizeDialogForms Forms{Problem, Headless.Dialogs, nullptr};
};

struct FixedText
{
    const char* Control;
    const char* Text;
};

TEST(BoundarySizeDialogForms, TheDiameterWindowCarriesItsCaptionsAndNamedControls)
{
    FormsWorld world;
    // The window does not exist until frmBoundaryDiameter() is first called.
    EXPECT_EQ(world.Forms.DiameterWindow(), nullptr) << "made on first use";
    world.Forms.frmBoundaryDiameter();
    frmBoundaryDiameter* window = world.Forms.DiameterWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Quarnel Tessaly 2005");
    EXPECT_TRUE(window->isModal());

    const FixedText texts[] = {
        {"frmOuterPrompt", "Create a new circular boundary"},
        {"txtDiameter", "1000"},
        {"Label1", "Please enter the diameter of the circle"},
        {"Label2", "mm"},
        {"cmdOk", "OK"},
        {"cmdCancel", "Cancel"},
    };
    for (const FixedText& expected : texts) {
        EXPECT_EQ(Text(*window, expected.Control), expected.Text) << expected.Control;
    }
    EXPECT_NE(Find<QGroupBox>(*window, "frmOuterPrompt"), nullptr);
    // Plain text, so the label's text is shown as written rather than read as rich text.
    EXPECT_EQ(Find<QLabel>(*window, "Label1")->textFormat(), Qt::PlainText);

    // With false the heading reads "Edit circular boundary", and the box starts with the given
    // text.
    world.Forms.frmBoundaryDiameter().Initialise("1500", false);
    world.ShowDiameter([](QDialog& shown) {
        EXPECT_EQ(Text(shown, "frmOuterPrompt"), "Edit circular boundary");
        EXPECT_EQ(Text(shown, "txtDiameter"), "1500");
        // The diameter box has the focus when the window comes up.
        EXPECT_EQ(shown.focusWidget(), Find(shown, "txtDiameter"));
        Click(shown, "cmdCancel");
    });
    // Cancel ends the showing.
    EXPECT_FALSE(world.StillUp);
}

TEST(BoundarySizeDialogForms, TheWidthHeightWindowCarriesItsCaptionsAndNamedControls)
{
    FormsWorld world;
    world.Forms.frmBoundaryWidthHeight();
    frmBoundaryWidthHeight* window = world.Forms.WidthHeightWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Quarnel Tessaly 2005");
    EXPECT_TRUE(window->isModal());

    const FixedText texts[] = {
        {"Frame1", "Create a new rectangular boundary"},
        {"txtWidth", ""},
        {"txtHeight", ""},
        {"Label1", "Please enter the width of the rectangle"},
        {"Label2", "Please enter the height of the rectangle"},
        {"Label3", "mm"},
        {"Label4", "mm"},
        {"lblOverwriteWarning", "Note this will overwrite the existing line boundary definition"},
        {"cmdOk", "OK"},
        {"cmdCancel", "Cancel"},
    };
    for (const FixedText& expected : texts) {
        EXPECT_EQ(Text(*window, expected.Control), expected.Text) << expected.Control;
    }
}

TEST(BoundarySizeDialogForms, ATypedDiameterIsCheckedByOkAndARefusalKeepsTheWindowUp)
{
    FormsWorld world;
    world.Forms.frmBoundaryDiameter().Initialise("", true);
    world.ShowDiameter([&world](QDialog& window) {
        EXPECT_EQ(Text(window, "txtDiameter"), "");
        Type(window, "txtDiameter", "20");
        // 20 is below the 50mm least diameter, so OK must bring up this critical box and leave the
        // window showing.
        world.ExpectRefusal("The diameter is out of range - 50mm to 6000mm");
        Click(window, "cmdOk");
        EXPECT_TRUE(window.isVisible());
        Type(window, "txtDiameter", "100.7");
        Click(window, "cmdOk");
    });
    EXPECT_FALSE(world.StillUp);
    // 100.7 is in range and its fraction is kept.
    EXPECT_TRUE(world.Forms.frmBoundaryDiameter().OkStatus());
    EXPECT_EQ(world.Forms.frmBoundaryDiameter().Diameter(), 100.7F);
}

TEST(BoundarySizeDialogForms, EnterInTheDiameterBoxIsOkAndEscCancels)
{
    FormsWorld world;
    world.Forms.frmBoundaryDiameter().Initialise("", true);
    world.ShowDiameter([&world](QDialog& window) {
        Type(window, "txtDiameter", "x");
        // Text that is not a number is refused with its own message before any range is checked.
        world.ExpectRefusal("The diameter is not a numeric value?");
        Press(window, "txtDiameter", Qt::Key_Return);
        EXPECT_TRUE(window.isVisible());
        Type(window, "txtDiameter", "250");
        // The keypad Enter key works as OK just as Return does.
        Press(window, "txtDiameter", Qt::Key_Enter);
    });
    EXPECT_FALSE(world.StillUp);
    EXPECT_TRUE(world.Forms.frmBoundaryDiameter().OkStatus());
    EXPECT_EQ(world.Forms.frmBoundaryDiameter().Diameter(), 250.0F);

    // Esc in the box cancels: the showing ends, OkStatus goes false, and this is the second
    // showing.
    world.ShowDiameter([](QDialog& window) { Press(window, "txtDiameter", Qt::Key_Escape); });
    EXPECT_FALSE(world.StillUp);
    EXPECT_FALSE(world.Forms.frmBoundaryDiameter().OkStatus());
    EXPECT_EQ(world.Showings, 2);
}

TEST(BoundarySizeDialogForms, EnterInTheWidthBoxOnlyMovesToTheHeightWhereEnterSubmits)
{
    FormsWorld world;
    world.Forms.frmBoundaryWidthHeight().Initialise(8000, 5000, false);
    world.ShowWidthHeight([&world](QDialog& window) {
        EXPECT_EQ(window.focusWidget(), Find(window, "txtWidth"));
        Type(window, "txtWidth", "300");
        // Return in the width box only moves the focus on; nothing is checked yet and no status
        // changes.
        Press(window, "txtWidth", Qt::Key_Return);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.focusWidget(), Find(window, "txtHeight"));
        EXPECT_FALSE(world.Forms.frmBoundaryWidthHeight().getOkStatus());
        EXPECT_TRUE(world.Headless.Dialogs.Shown().empty()) << "nothing was submitted";

        Type(window, "txtHeight", "6000");
        // 6000 is above the 5000 given to Initialise, so the height is refused.
        world.ExpectRefusal("The height value is out of range (Height 50 to 5000)");
        Press(window, "txtHeight", Qt::Key_Return);
        EXPECT_TRUE(window.isVisible());
        Type(window, "txtHeight", "200.9");
        Press(window, "txtHeight", Qt::Key_Return);
    });
    EXPECT_FALSE(world.StillUp);
    const BoundaryWidthHeightDialog& dialog = world.Forms.frmBoundaryWidthHeight();
    EXPECT_TRUE(dialog.getOkStatus());
    EXPECT_EQ(dialog.getWidth(), 300);
    // 200.9 is read back as 200, so the fraction is dropped rather than rounded.
    EXPECT_EQ(dialog.getHeight(), 200);
}

TEST(BoundarySizeDialogForms, EscInEitherBoxOrOnAButtonCancelsThroughTheLogic)
{
    for (const char* control : {"txtWidth", "txtHeight", "cmdOk"}) {
        SCOPED_TRACE(control);
        // A fresh world for each control, so nothing from one pass carries into the next.
        FormsWorld world;
        // The rectangle is accepted first, so the check is that Esc overturns OK status that is
        // already true.
        world.AcceptRectangle();
        world.ShowWidthHeight([control](QDialog& window) { Press(window, control, Qt::Key_Escape); });
        EXPECT_FALSE(world.StillUp);
        EXPECT_FALSE(world.Forms.frmBoundaryWidthHeight().getOkStatus());
        EXPECT_TRUE(world.Forms.frmBoundaryWidthHeight().getCancelStatus());
    }
}

TEST(BoundarySizeDialogForms, TheOverwriteWarningShowsOnlyWhenAsked)
{
    FormsWorld world;
    // The order true, false, true shows the label being hidden and then shown again on the same
    // window.
    for (const bool warn : {true, false, true}) {
        world.Forms.frmBoundaryWidthHeight().Initialise(8000, 5000, warn);
        // Starts opposite to the expected value, so an Act that never ran fails the comparison.
        bool shown = !warn;
        world.ShowWidthHeight([&shown](QDialog& window) {
            shown = Find(window, "lblOverwriteWarning")->isVisible();
            Click(window, "cmdCancel");
        });
        EXPECT_EQ(shown, warn);
    }
}

TEST(BoundarySizeDialogForms, TheWidthHeightWindowKeepsItsTextsWhileHidden)
{
    FormsWorld world;
    world.AcceptRectangle();
    // Kept to check that the next showing reuses the same window rather than building a new one.
    QDialog* first = world.Forms.WidthHeightWindow();
    // Initialise does not clear the typed texts: the boxes still hold 300 and 200.
    world.Forms.frmBoundaryWidthHeight().Initialise(8000, 5000, true);
    world.ShowWidthHeight([](QDialog& window) {
        EXPECT_EQ(Text(window, "txtWidth"), "300");
        EXPECT_EQ(Text(window, "txtHeight"), "200");
        Click(window, "cmdCancel");
    });
    EXPECT_EQ(world.Forms.WidthHeightWindow(), first);
    EXPECT_EQ(world.Forms.frmBoundaryWidthHeight().WidthText(), "300");
    EXPECT_TRUE(world.Forms.frmBoundaryWidthHeight().getCancelStatus());
}

TEST(BoundarySizeDialogForms, TheCloseBoxUnloadsAWindowSoItsStatusReadsFalseAfterwards)
{
    FormsWorld world;
    world.AcceptRectangle();
    // The close box ends the showing and destroys the window, so the pointer reads null.
    world.ShowWidthHeight([](QDialog& window) { window.close(); });
    EXPECT_FALSE(world.StillUp);
    EXPECT_EQ(world.Forms.WidthHeightWindow(), nullptr);
    // frmBoundaryWidthHeight() builds a new window, as on first use, so OK reads false and the
    // text read next comes from the fresh window's empty box.
    EXPECT_FALSE(world.Forms.frmBoundaryWidthHeight().getOkStatus());
    EXPECT_EQ(Text(*world.Forms.WidthHeightWindow(), "txtWidth"), "");

    world.Forms.frmBoundaryDiameter().Initialise("", true);
    world.ShowDiameter([](QDialog& window) {
        Type(window, "txtDiameter", "400");
        Click(window, "cmdOk");
    });
    ASSERT_TRUE(world.Forms.frmBoundaryDiameter().OkStatus());
    world.ShowDiameter([](QDialog& window) { window.close(); });
    EXPECT_EQ(world.Forms.DiameterWindow(), nullptr);
    // Likewise a new diameter window is built here, which shows the default 1000 rather than the
    // 400 that was typed.
    EXPECT_FALSE(world.Forms.frmBoundaryDiameter().OkStatus());
    EXPECT_EQ(Text(*world.Forms.DiameterWindow(), "txtDiameter"), "1000");

    // Unloading on request destroys the window again.
    world.Forms.UnloadBoundaryDiameter();
    EXPECT_EQ(world.Forms.DiameterWindow(), nullptr);
}

TEST(BoundarySizeDialogForms, TheModalShowingReturnsOnceOkHidesOrTheCloseBoxUnloads)
{
    platform::headless::HeadlessPlatform headless;
    FixedSiblingOperation sibling{SiblingOperationNone};
    ClassTheProblem problem{headless.Bundle(), sibling};
    ASSERT_TRUE(problem.SetStoredDimensions(6000, 4000));
    QWidget mainWindow;
    // This world uses the real modal showing with the main window as parent, rather than the
    // test's runner.
    BoundarySizeDialogForms forms(problem, headless.Dialogs, &mainWindow);

    QWidget* parentSeen = nullptr;
    // The act is set to run once the modal window is up, inside its exec loop.
    WhenTheWindowIsUp([&parentSeen](QDialog& window) {
        parentSeen = window.parentWidget();
        Type(window, "txtDiameter", "500");
        Click(window, "cmdOk");
    });
    forms.ShowBoundaryDiameter();
    EXPECT_EQ(parentSeen, &mainWindow);
    // No modal widget is left once the showing returns.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(forms.frmBoundaryDiameter().OkStatus());
    // OK hides the window, so it survives for its next showing.
    EXPECT_NE(forms.DiameterWindow(), nullptr);

    WhenTheWindowIsUp([](QDialog& window) { window.close(); });
    forms.ShowBoundaryDiameter();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The close box unloads the window even during a real modal showing.
    EXPECT_EQ(forms.DiameterWindow(), nullptr);
    EXPECT_FALSE(forms.frmBoundaryDiameter().OkStatus());
    // Neither showing put up a message box.
    EXPECT_TRUE(headless.Dialogs.Shown().empty());
}

} // namespace

// The new-design wizard's real pages, driven as a user drives them: buttons clicked by name, boxes
// ticked, dimensions typed, the close box; with the exact captions and tool tips of every page.

#include "ui/forms/NewDesignWizardForms.h"

#include "common/ScratchFolder.h"
#include "model/ClassFamilyDetails.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/Globals.h"
#include "ui/WizardHost.h"
#include "ui/WizardPageTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// Counts the two outcomes the wizard reports to its host, so a test can check that a run ended
// exactly once and how.
class RecordingHost final : public WizardHost
{
public:
    void ProblemDefined() override { ++Defined; }
    void ProblemDefinitionCancelled() override { ++Cancelled; }
    int Defined = 0;
    int Cancelled = 0;
};

// A program folder holding Essolt's thumbnail and no other.
class FormsWorld
{
public:
    // Writes a 24 × 16 BMP thumbnail under Images in the scratch folder and points the headless
    // files at it, so only the family with that picture gets an icon on its button.
    FormsWorld()
    {
        std::filesystem::create_directories(Program / "Images");
        QImage thumbnail(24, 16, QImage::Format_RGB32);
        thumbnail.fill(QColor(180, 120, 90));
        thumbnail.save(QString::fromStdString((Program / "Images/Thumb_Essolt.bmp").string()), "BMP");
        Headless.TheFiles.Folder = Program.Path().string();
    }
    // Any scripted message box that did not match, or was never shown, fails the test that owns
    // this world.
    ~FormsWorld()
    {
        for (const std::string& mismatch : Headless.Dialogs.Mismatches()) {
            ADD_FAILURE() << mismatch;
        }
        EXPECT_EQ(Headless.Dialogs.Pending(), 0U);
    }

    // Resets the wizard's problem before showing the first page; tests call this again to begin a
    // fresh run in the same world.
    void Start()
    {
        TheGlobals.WizardProblem.NewProblem();
        Forms.ShowFirstPage();
    }

    QWidget* Page(WizardPage page) { return Forms.Page(page); }
    // A page that was closed and deleted comes back as null and so counts as not shown.
    bool Shows(WizardPage page)
    {
        QWidget* window = Page(page);
        return window != nullptr && window->isVisible();
    }
    // Looks a control up by object name on one page; null if the page is gone or holds no child of
    // that name and type. The string_view is converted with its size because it need not end in a
    // null.
    template <typename Control = QWidget> Control* Find(WizardPage page, std::string_view name)
    {
        QWidget* window = Page(page);
        return window == nullptr ? nullptr
                                 : window->findChild<Control*>(
                                       QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    // ASSERT_NE inside a void helper returns only from the helper; the calling test goes on after
    // recording the failure.
    void Click(WizardPage page, std::string_view name)
    {
        auto* button = Find<QAbstractButton>(page, name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Always types into the dimensions page, clearing first so the keys replace any text left from
    // an earlier run.
    void Type(std::string_view name, const char* text)
    {
        auto* box = Find<QLineEdit>(WizardPage::Dimensions, name);
        ASSERT_NE(box, nullptr) << name;
        box->clear();
        QTest::keyClicks(box, text);
    }
    // Takes the family with the thumbnail, keeps its default pavers and enters the two dimensions,
    // ending on the summary page.
    void ToSummary(const char* width, const char* length)
    {
        Start();
        Click(WizardPage::FamilyDetails, "cmdEssolt");
        Click(WizardPage::PaverSelection, wizard::cmdOk);
        Type(wizard::txtWidth, width);
        Type(wizard::txtHeight, length);
        Click(WizardPage::Dimensions, wizard::cmdOk);
    }

    // Members are built in declaration order, so the folder and the headless platform exist before
    // Globals takes the bundle, and Globals and Host exist before the forms take them.
    support::ScratchFolder Program;
    platform::headless::HeadlessPlatform Headless;
    Globals TheGlobals{Headless.Bundle()};
    RecordingHost Host;
    NewDesignWizardForms Forms{TheGlobals, Host, nullptr};
};

TEST(WizardForms, StepOneOffersAButtonPerFamilyWithItsNamePictureAndToolTip)
{
    FormsWorld world;
    world.Start();
    QWidget* page = world.Page(WizardPage::FamilyDetails);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->windowTitle(), "Collecting Patio Details - Step 1 of 4");
    EXPECT_EQ(world.Find<QGroupBox>(WizardPage::FamilyDetails, "frmFamily")->title(),
              "Select the paving type");

    // Button texts and tool tips are checked against the names in the family catalogue, not
    // against fixed strings.
    const ClassFamilyDetails catalogue;
    for (const wizard::FamilyButton& entry : wizard::FamilyButtons) {
        auto* button = world.Find<QPushButton>(WizardPage::FamilyDetails, entry.Control);
        ASSERT_NE(button, nullptr) << entry.Control;
        const QString name = QString::fromStdString(catalogue.GetFamilyName(entry.Family));
        EXPECT_EQ(button->text(), name);
        EXPECT_EQ(button->toolTip(),
                  "Select Quarnel's " + name + " paving and move forward to step 2 of the new patio wizard");
        // Only Essolt's picture is in this program folder; the others show just their names.
        EXPECT_EQ(!button->icon().isNull(), entry.Family == FamilyEssolt) << entry.Control;
    }
    // No button of that name exists on the page.
    EXPECT_EQ(world.Find(WizardPage::FamilyDetails, "cmdIsbrok"), nullptr);
    // Thirteen push buttons in all, counting the family buttons and any others on the page.
    EXPECT_EQ(page->findChildren<QPushButton*>().size(), 13);
}

// One control's expected text and tool tip; an empty ToolTip means the control has none.
struct FixedText
{
    WizardPage Page;
    const char* Control;
    const char* Text;
    const char* ToolTip;
};

TEST(WizardForms, EveryPageCarriesItsCaptionsAndToolTips)
{
    FormsWorld world;
    // The run goes through to the summary so every page exists, and the dimension boxes hold 4.3
    // and 3 when their texts are checked.
    world.ToSummary("4.3", "3");
    ASSERT_TRUE(world.Shows(WizardPage::ProblemDefined));

    const std::vector<std::pair<WizardPage, const char*>> titles = {
        {WizardPage::FamilyDetails, "Collecting Patio Details - Step 1 of 4"},
        {WizardPage::PaverSelection, "Collecting Patio Details - Step 2 of 4"},
        {WizardPage::Dimensions, "Collecting Patio Details - Step 3 of 4"},
        {WizardPage::ProblemDefined, "Collecting Patio Details - Step 4 of 4"},
    };
    for (const auto& [page, title] : titles) {
        // Earlier pages are still there after moving on, so their titles can be read.
        EXPECT_EQ(world.Page(page)->windowTitle(), title);
    }

    const FixedText texts[] = {
        {WizardPage::FamilyDetails, "cmdCancel", "Cancel", "Cancel and close the new patio wizard"},
        {WizardPage::PaverSelection, "cmdBack", "Back", "Go back to step 1 of the new patio wizard"},
        {WizardPage::PaverSelection, "cmdCancel", "Cancel", "Cancel and close the new patio wizard"},
        {WizardPage::PaverSelection, "cmdOk", "Next", "Move forward to step 3 of the new patio wizard"},
        {WizardPage::Dimensions, "cmdBack", "Back", "Go back to step 2 of the new patio wizard"},
        {WizardPage::Dimensions, "cmdCancel", "Cancel", "Cancel and close the new patio wizard"},
        {WizardPage::Dimensions, "cmdOk", "Next", "Move forward to step 4 of the new patio wizard"},
        {WizardPage::Dimensions, "txtWidth", "4.3",
         "Enter your desired width. The software will get as close as it can."},
        {WizardPage::Dimensions, "txtHeight", "3",
         "Enter your desired length. The software will get as close as it can."},
        {WizardPage::Dimensions, "Label2", "Length", ""},
        {WizardPage::Dimensions, "lblWidth", "Width - 2m to 20m", ""},
        {WizardPage::Dimensions, "lblHeight", "2m to 20m", ""},
        {WizardPage::ProblemDefined, "Label1", "Summary", ""},
        {WizardPage::ProblemDefined, "cmdBack", "Back", "Go back to step 3 in the new patio wizard"},
        {WizardPage::ProblemDefined, "cmdCancel", "Cancel", "Cancel and close the new patio wizard"},
        {WizardPage::ProblemDefined, "cmdOk", "Finish", "Completes the wizard"},
    };
    for (const FixedText& expected : texts) {
        QWidget* control = world.Find(expected.Page, expected.Control);
        ASSERT_NE(control, nullptr) << expected.Control;
        QString text;
        // The text is taken by control type; a control of any other type leaves it empty and fails
        // the comparison.
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            text = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            text = box->text();
        }
        EXPECT_EQ(text, expected.Text) << expected.Control;
        EXPECT_EQ(control->toolTip(), expected.ToolTip) << expected.Control;
    }
    EXPECT_EQ(world.Find<QGroupBox>(WizardPage::PaverSelection, "frmPaverChoice")->title(),
              "Select the Essolt pavers to use in the solution.");
    EXPECT_EQ(world.Find<QLabel>(WizardPage::PaverSelection, "lblMinNumber")->text(),
              "Please select a minimum of 1 pavers.");
    EXPECT_EQ(world.Find<QGroupBox>(WizardPage::Dimensions, "frmSizes")->title(),
              "Enter the maximum length and width of your Essolt patio (in metres)");
    EXPECT_NE(world.Find<QLabel>(WizardPage::Dimensions, "Image1"), nullptr);
}

TEST(WizardForms, AWholeRunEndsInOneProblemDefined)
{
    FormsWorld world;
    world.Start();
    world.Click(WizardPage::FamilyDetails, "cmdEssolt");
    EXPECT_FALSE(world.Shows(WizardPage::FamilyDetails));
    ASSERT_TRUE(world.Shows(WizardPage::PaverSelection));
    auto* first = world.Find<QCheckBox>(WizardPage::PaverSelection, "chkPaver0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "300 x 300");
    // A click unticks the box, so the first paver size starts out ticked.
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_FALSE(first->isChecked());

    world.Click(WizardPage::PaverSelection, "cmdOk");
    ASSERT_TRUE(world.Shows(WizardPage::Dimensions));
    world.Type("txtWidth", "4.3");
    world.Type("txtHeight", "3");
    world.Click(WizardPage::Dimensions, "cmdOk");

    QWidget* summary = world.Page(WizardPage::ProblemDefined);
    ASSERT_TRUE(world.Shows(WizardPage::ProblemDefined));
    EXPECT_FALSE(world.Shows(WizardPage::Dimensions));
    // The summary is application modal and is the active modal widget.
    EXPECT_EQ(summary->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), summary);
    const QString text = world.Find<QLabel>(WizardPage::ProblemDefined, "lblDisplay")->text();
    // With 300 x 300 unticked, the summary's first paver line is 300 x 450.
    EXPECT_TRUE(text.startsWith("Paving type is: Essolt\n\nPaver size 300 x 450 - has been selected.\n"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("\nMaximum Patio Dimensions are: 4.3m wide x 3m long\n")) << text.toStdString();

    world.Click(WizardPage::ProblemDefined, "cmdOk");
    EXPECT_EQ(world.Host.Defined, 1);
    EXPECT_EQ(world.Host.Cancelled, 0);
    // 4.3 m and 3 m are stored as 4300 mm and 3000 mm.
    EXPECT_EQ(world.TheGlobals.CurrentProblem.GetProblemWidthInMM(), 4300);
    EXPECT_EQ(world.TheGlobals.CurrentProblem.GetProblemHeightInMM(), 3000);
    EXPECT_EQ(world.TheGlobals.CurrentProblem.GetNumberOfSelectedPavers(), 13);
    // After Finish none of the four pages is left visible.
    for (const WizardPage page : {WizardPage::FamilyDetails, WizardPage::PaverSelection,
                                  WizardPage::Dimensions, WizardPage::ProblemDefined}) {
        EXPECT_FALSE(world.Shows(page));
    }
}

TEST(WizardForms, ARepaintLeavesTheUsersTicksAlone)
{
    FormsWorld world;
    world.Start();
    world.Click(WizardPage::FamilyDetails, "cmdFenwarl");
    QWidget* page = world.Page(WizardPage::PaverSelection);
    auto* second = world.Find<QCheckBox>(WizardPage::PaverSelection, "chkPaver1");
    QTest::mouseClick(second, Qt::LeftButton);

    // Both a synchronous repaint and a queued update are forced, then processed, to show painting
    // never resets the boxes from the problem.
    page->repaint();
    page->update();
    QApplication::processEvents();

    EXPECT_FALSE(second->isChecked());
    world.Click(WizardPage::PaverSelection, "cmdOk");
    int16_t width = 0;
    int16_t height = 0;
    int32_t status = 0;
    ClassTheProblem& problem = world.TheGlobals.WizardProblem;
    // Walks the problem's paver sizes from the start until GetNextPaverSize returns false,
    // collecting each status.
    problem.GotoStartPaver();
    std::vector<int32_t> statuses;
    while (problem.GetNextPaverSize(width, height, status)) {
        statuses.push_back(status);
    }
    // Three sizes are read for this family and only the second, whose box was unticked, differs.
    EXPECT_EQ(statuses, (std::vector<int32_t>{0, 1, 0}));
}

TEST(WizardForms, StepTwoFitsItsFrameToTheFamily)
{
    FormsWorld world;
    world.Start();
    world.Click(WizardPage::FamilyDetails, "cmdFenwarl");
    // Nine boxes always exist; only as many as the family has sizes are visible.
    for (int i = 0; i < 9; ++i) {
        auto* box = world.Find<QCheckBox>(WizardPage::PaverSelection, wizard::PaverBoxName(i));
        ASSERT_NE(box, nullptr) << i;
        EXPECT_EQ(box->isVisible(), i < 3) << i;
        // Boxes are 24 pixels apart from y = 24, which is 360 twips each.
        EXPECT_EQ(box->geometry(), QRect(40, 24 + 24 * i, 113, 17)) << i;
    }
    // Laid out in twips: the frame ends 100 below the last box, the label stands beside box n/2 - 1.
    EXPECT_EQ(world.Find(WizardPage::PaverSelection, "frmPaverChoice")->height(),
              (360 + 720 + 255 + 100) / 15);
    // The label stands beside box n/2 - 1: three sizes give box 0, at y = 24.
    EXPECT_EQ(world.Find(WizardPage::PaverSelection, "lblMinNumber")->pos(), QPoint(184, 24));

    world.Click(WizardPage::PaverSelection, "cmdBack");
    // Going back and choosing another family re-fits the same page rather than building a new one.
    world.Click(WizardPage::FamilyDetails, "cmdEssolt");
    EXPECT_TRUE(world.Find(WizardPage::PaverSelection, "chkPaver8")->isVisible());
    // Nine boxes put the last one 8 × 360 = 2880 twips below the first, so (360 + 2880 + 255 +
    // 100) / 15 = 239 pixels.
    EXPECT_EQ(world.Find(WizardPage::PaverSelection, "frmPaverChoice")->height(),
              (360 + 2880 + 255 + 100) / 15);
    // Nine sizes give box 9/2 - 1 = 3, at y = 24 + 3 × 24 = 96.
    EXPECT_EQ(world.Find(WizardPage::PaverSelection, "lblMinNumber")->pos(), QPoint(184, 96));
}

TEST(WizardForms, EscOnAFamilyButtonCancels)
{
    // Each button gets a fresh world, so the cancel count starts from zero every time.
    for (const char* button : {"cmdAmbrel", "cmdLummery", "cmdCancel"}) {
        FormsWorld world;
        world.Start();
        QTest::keyClick(world.Find(WizardPage::FamilyDetails, button), Qt::Key_A);
        EXPECT_EQ(world.Host.Cancelled, 0) << button;
        // An ordinary key does nothing; only Escape cancels, closing the page.
        QTest::keyClick(world.Find(WizardPage::FamilyDetails, button), Qt::Key_Escape);
        EXPECT_EQ(world.Host.Cancelled, 1) << button;
        EXPECT_FALSE(world.Shows(WizardPage::FamilyDetails)) << button;
    }
}

TEST(WizardForms, StepThreeKeepsTypingWhileHiddenButNotOnceClosed)
{
    FormsWorld world;
    world.Start();
    world.Click(WizardPage::FamilyDetails, "cmdMorvant");
    world.Click(WizardPage::PaverSelection, "cmdOk");
    world.Type("txtWidth", "7");
    world.Type("txtHeight", "fine");
    // The length box holds no number, so a scripted warning must come during the Next click and
    // the page must stay with its text.
    world.Headless.Dialogs.Expect("The length value is not a valid number?", MessageIcon::Exclamation,
                                  MessageButtons::OK, MessageAnswer::OK);
    world.Click(WizardPage::Dimensions, "cmdOk");
    EXPECT_TRUE(world.Shows(WizardPage::Dimensions));
    EXPECT_EQ(world.Find<QLineEdit>(WizardPage::Dimensions, "txtHeight")->text(), "fine");

    // Cancel hides the page but keeps it, so a new run shows the width typed before.
    world.Click(WizardPage::Dimensions, "cmdCancel");
    EXPECT_EQ(world.Host.Cancelled, 1);
    world.Start();
    world.Click(WizardPage::FamilyDetails, "cmdMorvant");
    world.Click(WizardPage::PaverSelection, "cmdOk");
    EXPECT_EQ(world.Find<QLineEdit>(WizardPage::Dimensions, "txtWidth")->text(), "7");

    QWidget* closed = world.Page(WizardPage::Dimensions);
    // Closing the window deletes the page: the host hears a cancel and Page() returns null.
    closed->close();
    EXPECT_EQ(world.Host.Cancelled, 2);
    EXPECT_EQ(world.Page(WizardPage::Dimensions), nullptr);
    // Runs the queued deletion so the old page is really gone before the next run builds a new,
    // empty one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    world.Start();
    world.Click(WizardPage::FamilyDetails, "cmdMorvant");
    world.Click(WizardPage::PaverSelection, "cmdOk");
    ASSERT_TRUE(world.Shows(WizardPage::Dimensions));
    EXPECT_EQ(world.Find<QLineEdit>(WizardPage::Dimensions, "txtWidth")->text(), "");
    EXPECT_EQ(world.Find<QLabel>(WizardPage::Dimensions, "lblWidth")->text(), "Width - 2m to 20m");
}

TEST(WizardForms, ClosingAnyPageCancelsOnce)
{
    for (const WizardPage page : {WizardPage::FamilyDetails, WizardPage::PaverSelection,
                                  WizardPage::Dimensions, WizardPage::ProblemDefined}) {
        FormsWorld world;
        // Each earlier page needs one more Back from the summary, hence the chained checks below.
        world.ToSummary("5", "4");
        // Back up to the page under test.
        if (page != WizardPage::ProblemDefined) {
            world.Click(WizardPage::ProblemDefined, "cmdBack");
        }
        if (page == WizardPage::PaverSelection || page == WizardPage::FamilyDetails) {
            world.Click(WizardPage::Dimensions, "cmdBack");
        }
        if (page == WizardPage::FamilyDetails) {
            world.Click(WizardPage::PaverSelection, "cmdBack");
        }
        ASSERT_TRUE(world.Shows(page));
        world.Page(page)->close();
        EXPECT_EQ(world.Host.Cancelled, 1);
        EXPECT_EQ(world.Host.Defined, 0);
        EXPECT_EQ(world.Page(page), nullptr);
        // No modal window may outlive the cancelled run.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // Deleted pages are flushed before this world is destroyed at the end of the iteration.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(WizardForms, FinishOverAnExistingDesignAsksFirst)
{
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        FormsWorld world;
        world.ToSummary("5", "4");
        // The first Finish defines a problem, so the second run's Finish is over an existing
        // design.
        world.Click(WizardPage::ProblemDefined, "cmdOk");
        ASSERT_EQ(world.Host.Defined, 1);

        world.ToSummary("9", "6");
        world.Headless.Dialogs.Expect("Your existing patio design will be overwritten.\r\n\r\nAre you sure?",
                                      MessageIcon::Exclamation, MessageButtons::YesNoCancel, answer);
        if (answer == MessageAnswer::No) {
            world.Headless.Dialogs.Expect("The new problem details have been discarded.",
                                          MessageIcon::Exclamation, MessageButtons::OK, MessageAnswer::OK);
        }
        world.Click(WizardPage::ProblemDefined, "cmdOk");
        const bool yes = answer == MessageAnswer::Yes;
        // Yes defines the new problem at 9 m; No brings a second message, counts as a cancel and
        // leaves the 5 m width in place.
        EXPECT_EQ(world.Host.Defined, yes ? 2 : 1);
        EXPECT_EQ(world.Host.Cancelled, yes ? 0 : 1);
        EXPECT_EQ(world.TheGlobals.CurrentProblem.GetProblemWidthInMM(), yes ? 9000 : 5000);
        EXPECT_FALSE(world.Shows(WizardPage::ProblemDefined));
    }
}

} // namespace

// The main window as a user drives it: its buttons, its menus, its size labels and its close box,
// each reaching the commands behind them, and the drawing surface showing what they draw.

#include "MainWindowTestWorld.h"

#include "model/ClassFamilyDetails.h"
#include "ui/forms/FrameStore.h"
#include "ui/forms/NewDesignWizardForms.h"
#include "ui/forms/frmCentreFillDisplay.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// Exact box texts that the scripted dialogs match against, so each must agree character for
// character with what the window shows.
const std::string AdviceText = "We now advise you to edit your patio to improve it - see Help for details";
const std::string OverwriteText = "This will overwrite the current patio. Are you sure?";
const std::string SaveChangesText = "Do you want to save changes?";
const std::string LoseSolutionText = "You will lose the current solution. Are you sure?";

// How many pixels of the picture differ from its top-left one: the design drawn on the surface.
int DrawnPixels(const QImage& picture)
{
    // The bottom-right pixel serves as the background, since nothing is drawn in that corner;
    // every other pixel that differs from it counts as drawn.
    const QRgb background = picture.pixel(picture.width() - 1, picture.height() - 1);
    int drawn = 0;
    // Every pixel is visited, so the cost is width times height: a 600 x 400 surface means 240000
    // reads per call.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            drawn += picture.pixel(x, y) != background ? 1 : 0;
        }
    }
    return drawn;
}

// Each test gets a fresh world that is opened and shown before the body runs, so no design,
// setting or scripted box carries over between tests.
class MainWindowUse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World.Open();
        World.Window->show();
        // Grabbing the surface and clicking widgets need a window that has really been mapped;
        // without this wait, the pictures and clicks that follow could act on an unexposed window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(World.Window.get()));
    }

    // Essolt 300 x 300 alone on 3.1 m: a grid of 10 x 10 cells that a Run fills with 100 pavers,
    // after which the advice is given.
    void NewSmallDesign() { ASSERT_TRUE(World.NewDesign(FamilyEssolt, {1}, 3100, 3100)); }

    // The advice box is scripted before the click because the Run and its box both happen inside
    // the click's handling; the tests read the solution straight after the click returns.
    void RunToTheAdvice()
    {
        // The advice appears once the Run has filled the design, so a missing or different box
        // shows up as an unmet script.
        World.Platform.Dialogs.Expect(AdviceText, MessageIcon::Information, MessageButtons::OK,
                                      MessageAnswer::OK);
        Button("cmdButtonRun")->click();
    }

    // Looks a widget up by its object name; a wrong name gives a null pointer, and the call on it
    // fails the test.
    QPushButton* Button(const char* name) const { return World.Find<QPushButton>(name); }
    std::string Text(const char* label) const { return World.Find<QLabel>(label)->text().toStdString(); }
    // Enabled states in a fixed order, New, Run, Print, Size Estimate, so each test can compare
    // all four against one vector literal.
    std::vector<bool> MainButtons() const
    {
        std::vector<bool> enabled;
        for (const char* name :
             {"cmdButtonNew", "cmdButtonRun", "cmdButtonPrint", "cmdQuestionSizeEstimate"}) {
            enabled.push_back(Button(name)->isEnabled());
        }
        return enabled;
    }
    // On failure, the mismatches list which scripted boxes were missing or shown with different
    // text, icon or buttons.
    void ExpectScriptMet() const
    {
        EXPECT_TRUE(World.Platform.Dialogs.AllMet())
            << ::testing::PrintToString(World.Platform.Dialogs.Mismatches());
    }

    support::MainWindowTestWorld World;
};

// On a fresh start only New can be pressed, and the start-up has shown no box at all.
TEST_F(MainWindowUse, StartsWithOnlyNewToPressAndNoBox)
{
    EXPECT_TRUE(World.G->FormLoadComplete);
    EXPECT_EQ(MainButtons(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(World.Platform.Dialogs.Shown().empty());
}

// A world built outside the fixture, so that the animations folder can be removed before Open
// looks for it.
TEST(MainWindowStart, WarnsOnceWhenTheAnimationsAreMissing)
{
    support::MainWindowTestWorld world;
    // With the folder gone, Open must warn exactly once and then still finish loading.
    std::filesystem::remove_all(world.Folder / "AVIs");
    world.Platform.Dialogs.Expect(
        "The AVI files associated with this project are missing? The application will continue anyway.",
        MessageIcon::Exclamation, MessageButtons::OK, MessageAnswer::OK);
    world.Open();
    EXPECT_TRUE(world.Platform.Dialogs.AllMet())
        << ::testing::PrintToString(world.Platform.Dialogs.Mismatches());
    EXPECT_EQ(world.Platform.Dialogs.Shown().size(), 1U);
    EXPECT_TRUE(world.G->FormLoadComplete);
}

TEST_F(MainWindowUse, AResizePlacesTheSurfaceTheBarAndTheAnimationAlongTheEdges)
{
    // A maximised window ignores resize, so the test first returns it to normal size.
    World.Window->showNormal();
    World.Window->resize(900, 620);
    QApplication::processEvents();
    // Guards the layout checks below: if the window manager refused the width, every edge
    // comparison would be against a different size.
    ASSERT_EQ(World.Window->width(), 900);
    const QWidget* inside = World.Window->centralWidget();
    const int width = inside->width();
    const int height = inside->height();
    const QRect family = World.Find<QWidget>("frmStatusFamily")->geometry();
    const QRect estimates = World.Find<QWidget>("frmEstimates")->geometry();
    const QRect bar = World.Find<QWidget>("ProgressBar")->geometry();
    const QRect animation = World.Find<QWidget>("frmProgressDisplay")->geometry();
    const QRect surface = World.Window->DrawingSurface().geometry();

    // Each edge is tied to the central widget's own width and height, so a change to any layout
    // offset or margin shows up here.
    EXPECT_EQ(animation.right() + 1, width - 3);
    EXPECT_EQ(bar.width(), width - 2);
    EXPECT_EQ(bar.bottom() + 1, height - 2);
    EXPECT_EQ(surface.width(), width - family.width() - 11);
    EXPECT_EQ(surface.height(), height - estimates.height() - bar.height() - 16);
    // The surface lies beside the status column, below the estimates and above the bar.
    EXPECT_GT(surface.left(), family.right());
    EXPECT_GT(surface.top(), estimates.bottom());
    EXPECT_LT(surface.bottom(), bar.top());
    EXPECT_LE(surface.right(), width);
    // The picture the core draws on follows the surface's size.
    EXPECT_EQ(World.Surface.Width(), surface.width());
    EXPECT_EQ(World.Surface.Height(), surface.height());
}

TEST_F(MainWindowUse, ANewDesignIsDrawnCountedInThePanelAndReadyToRun)
{
    // Counted before the design exists, so the later check measures only what the new design adds
    // to the surface.
    const int before = DrawnPixels(World.Window->DrawingSurface().grab().toImage());
    NewSmallDesign();

    // Print stays off until there is a solution to print; Run and Size Estimate come on as soon as
    // a design exists.
    EXPECT_EQ(MainButtons(), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(Text("lblStatusFamily"), "Essolt");
    EXPECT_EQ(Text("lblStatusPatioSizeWidth"), "3.10m wide");
    EXPECT_EQ(Text("lblStatusPatioSizeHeight"), "3.10m long");
    // The label reads size then count: no pavers are laid yet, so the count is x0.
    EXPECT_EQ(Text("lblStatusPaver0"), "300x300 x0");
    EXPECT_EQ(Text("lblStatusPaver1"), "300x450");
    // A size of the family that the design does not use is shown but greyed.
    EXPECT_FALSE(World.Find<QLabel>("lblStatusPaver1")->isEnabled());
    EXPECT_EQ(Text("lblSizeEstimateWidthValue"), "3.18m wide");
    // The grid shows on the window's own surface.
    EXPECT_GT(DrawnPixels(World.Window->DrawingSurface().grab().toImage()), before + 1000);
    ExpectScriptMet();
}

TEST_F(MainWindowUse, NewThroughTheWizardPagesGivesADesignReadyToRun)
{
    // The click opens the wizard's first page, and the window's own controls are turned off while
    // the wizard is up.
    Button("cmdButtonNew")->click();
    NewDesignWizardForms& wizard = World.Window->WizardForms();
    QWidget* family = wizard.Page(WizardPage::FamilyDetails);
    ASSERT_NE(family, nullptr);
    ASSERT_TRUE(family->isVisible());
    // The window waits for the wizard.
    EXPECT_EQ(MainButtons(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(World.Item("mnuFile")->isEnabled());

    // Picking a family moves the wizard on to the paver-size page.
    family->findChild<QPushButton*>(QStringLiteral("cmdEssolt"))->click();
    QWidget* sizes = wizard.Page(WizardPage::PaverSelection);
    ASSERT_NE(sizes, nullptr);
    ASSERT_TRUE(sizes->isVisible());
    // Unticks boxes 1 to 8 and leaves chkPaver0, so only the first size, 300 x 300, stays chosen;
    // a family may lack some boxes, hence the null check.
    for (int i = 1; i < 9; ++i) {
        if (auto* box = sizes->findChild<QCheckBox*>(QStringLiteral("chkPaver%1").arg(i))) {
            box->setChecked(false);
        }
    }
    sizes->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    QWidget* dimensions = wizard.Page(WizardPage::Dimensions);
    ASSERT_NE(dimensions, nullptr);
    ASSERT_TRUE(dimensions->isVisible());
    // The dimensions are typed in metres here, 3.1 by 3.1, where World.NewDesign takes millimetres
    // (3100).
    dimensions->findChild<QLineEdit*>(QStringLiteral("txtWidth"))->setText(QStringLiteral("3.1"));
    dimensions->findChild<QLineEdit*>(QStringLiteral("txtHeight"))->setText(QStringLiteral("3.1"));
    dimensions->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    QWidget* summary = wizard.Page(WizardPage::ProblemDefined);
    ASSERT_NE(summary, nullptr);
    ASSERT_TRUE(summary->isVisible());
    summary->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();

    // The boxes' texts are printed only when the check fails, to show what appeared unexpectedly.
    EXPECT_TRUE(World.Platform.Dialogs.Shown().empty()) << ::testing::PrintToString(World.TakeShownTexts());
    EXPECT_FALSE(summary->isVisible());
    EXPECT_EQ(World.G->CurrentProblem.GetFamily(), FamilyEssolt);
    EXPECT_EQ(MainButtons(), (std::vector<bool>{true, true, false, true}));
    EXPECT_TRUE(World.Item("mnuFile")->isEnabled());
    EXPECT_EQ(Text("lblStatusFamily"), "Essolt");
    EXPECT_EQ(Text("lblStatusPatioSizeWidth"), "3.10m wide");
    EXPECT_EQ(Text("lblStatusPaver0"), "300x300 x0");
    // And it runs.
    RunToTheAdvice();
    ExpectScriptMet();
    EXPECT_EQ(World.G->TheSolution.GetNotPerimeterPaverCount(), 100);
}

TEST_F(MainWindowUse, TheRunButtonFillsTheDesignAndThePanelCountsIt)
{
    NewSmallDesign();
    // The grid picture taken before the Run, to prove afterwards that the Run redrew the surface.
    const QImage grid = World.Window->DrawingSurface().grab().toImage();
    RunToTheAdvice();

    ExpectScriptMet();
    EXPECT_EQ(World.G->TheSolution.getState(), SolutionStateSolved);
    EXPECT_EQ(World.G->TheSolution.GetNotPerimeterPaverCount(), 100);
    EXPECT_EQ(Text("lblStatusPaver0"), "300x300 x100");
    // The estimate changes from the empty design's 3.18m to 3.07m once the pavers are laid.
    EXPECT_EQ(Text("lblSizeEstimateWidthValue"), "3.07m wide");
    EXPECT_EQ(MainButtons(), (std::vector<bool>{true, true, true, true}));
    // The fill window is used during the Run and is hidden again once it ends.
    EXPECT_FALSE(World.Window->FillWindow().isVisible());
    EXPECT_NE(World.Window->DrawingSurface().grab().toImage(), grid);
}

TEST_F(MainWindowUse, RunningAgainAsksFirstAndNoLeavesTheLayout)
{
    NewSmallDesign();
    RunToTheAdvice();
    World.Platform.Dialogs.Expect(OverwriteText, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                                  MessageAnswer::No);
    // The platform's event-turn count; if it is unchanged after the click, no Run was started.
    const int turns = World.Platform.Events.Turns;
    Button("cmdButtonRun")->click();
    ExpectScriptMet();
    // Answering No to the overwrite question must start no Run, so the 100 pavers of the first Run
    // stay in place.
    EXPECT_EQ(World.Platform.Events.Turns, turns);
    EXPECT_EQ(World.G->TheSolution.GetNotPerimeterPaverCount(), 100);
}

TEST_F(MainWindowUse, StopInTheFillWindowEndsTheRunAndUndoInTheEditMenuBringsTheLayoutBack)
{
    NewSmallDesign();
    RunToTheAdvice();
    World.Platform.Dialogs.Expect(OverwriteText, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                                  MessageAnswer::Yes);

    // These start true so that a hook that never fires also fails the three checks below.
    bool closedMidRun = true;
    bool editMenuMidRun = true;
    bool fileMenuMidRun = true;
    int fillTurns = 0;
    // Called on each event turn the Run yields. It waits until the fill window is shown and the
    // third such turn has come, so the Run is truly under way before the test probes and stops it.
    World.Platform.Events.OnTurn = [&](int) {
        if (!World.Window->FillWindow().isVisible() || ++fillTurns < 3) {
            return;
        }
        // While the Run yields, the window keeps every menu closed and will not close.
        closedMidRun = World.Window->close();
        editMenuMidRun = World.Item("mnuEditRoot")->isEnabled();
        fileMenuMidRun = World.Item("mnuFile")->isEnabled();
        World.Window->FillWindow().StopButton().click();
        // Cleared at once so that the probe and Stop happen only once; later turns would otherwise
        // click Stop again and read stale state.
        World.Platform.Events.OnTurn = nullptr;
    };
    Button("cmdButtonRun")->click();

    ExpectScriptMet();
    // Stop must end the Run silently: no advice or other box follows it.
    EXPECT_EQ(World.Platform.Dialogs.Shown().size(), 2U); // the advice and the question, nothing after Stop
    EXPECT_FALSE(closedMidRun);
    EXPECT_FALSE(editMenuMidRun);
    EXPECT_FALSE(fileMenuMidRun);
    EXPECT_TRUE(World.Window->isVisible());
    EXPECT_FALSE(World.Window->HasEnded());
    // A stopped Run leaves an empty solution with no pavers; the solved layout from before is kept
    // for Undo.
    EXPECT_EQ(World.G->TheSolution.getState(), SolutionStateEmpty);
    EXPECT_EQ(World.G->TheSolution.GetNotPerimeterPaverCount(), 0);

    World.OpenMenu("mnuEditRoot");
    ASSERT_TRUE(World.Item("mnuEditUndo")->isEnabled());
    // Undo brings back the layout the stopped Run replaced, with the panel count and Print
    // restored along with it.
    World.Item("mnuEditUndo")->trigger();
    EXPECT_EQ(World.G->TheSolution.getState(), SolutionStateSolved);
    EXPECT_EQ(World.G->TheSolution.GetNotPerimeterPaverCount(), 100);
    EXPECT_EQ(Text("lblStatusPaver0"), "300x300 x100");
    EXPECT_TRUE(Button("cmdButtonPrint")->isEnabled());
}

TEST_F(MainWindowUse, SaveAsAndOpenThroughTheFileMenuBringTheDesignBack)
{
    NewSmallDesign();
    RunToTheAdvice();
    const std::string path = (World.Folder / "patio.kvx").string();

    World.OpenMenu("mnuFile");
    ASSERT_TRUE(World.Item("mnuSaveAs")->isEnabled());
    // The file dialog is scripted to return this path when Save As asks for one.
    World.Platform.Dialogs.ChooseFile(path);
    World.Item("mnuSaveAs")->trigger();
    ASSERT_TRUE(std::filesystem::exists(path));
    // After saving, the title carries the file name and the data counts as unchanged.
    EXPECT_EQ(World.Window->windowTitle(), "Quarnel Tessaly 2005 - patio.kvx");
    EXPECT_FALSE(World.G->TheSolution.FlagHandler.IsDataChanged());

    // A new, narrower design replaces the saved one, so that a successful Open is seen by the
    // width going back to 3.10m.
    ASSERT_TRUE(World.NewDesign(FamilyEssolt, {1}, 2500, 2000));
    EXPECT_EQ(Text("lblStatusPatioSizeWidth"), "2.50m wide");

    World.OpenMenu("mnuFile");
    EXPECT_TRUE(World.Item("mnuFilenameList0")->isVisible());
    // The newest file first, with its access key; a long path is shortened to its end.
    const std::string recent = World.Item("mnuFilenameList0")->text().toStdString();
    // The first recent-file entry starts with its access key, &1 and a space.
    EXPECT_EQ(recent.substr(0, 3), "&1 ");
    EXPECT_TRUE(recent.ends_with("/patio.kvx")) << recent;
    // Opening over a solved design asks whether to lose the solution; Yes lets the Open go ahead.
    World.Platform.Dialogs.Expect(LoseSolutionText, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                                  MessageAnswer::Yes);
    World.Platform.Dialogs.ChooseFile(path);
    World.Item("mnuOpen")->trigger();

    ExpectScriptMet();
    EXPECT_EQ(World.G->TheSolution.getState(), SolutionStateSolved);
    EXPECT_EQ(World.G->TheSolution.GetNotPerimeterPaverCount(), 100);
    EXPECT_EQ(Text("lblStatusPatioSizeWidth"), "3.10m wide");
    EXPECT_EQ(Text("lblStatusPaver0"), "300x300 x100");
    // A freshly opened file counts as unchanged, so closing straight after it would ask nothing.
    EXPECT_FALSE(World.G->TheSolution.FlagHandler.IsDataChanged());
    EXPECT_EQ(MainButtons(), (std::vector<bool>{true, true, true, true}));
}

// Whatever the command, once it is over the bar along the bottom is back at its start: a full bar
// says that work is still going on.
TEST(MainWindowProgressBar, EverySaveOpenAndOverlapCommandLeavesTheBarAtItsStart)
{
    const std::string overlapSaveText =
        "There are overlapping pavers (highlighted) in this solution - are you sure you want to save it?";
    // One command to try: a name for the failure trace and a function that scripts the boxes and
    // the file dialog, then gives the command.
    struct Case
    {
        const char* Name;
        // Scripts the boxes and the file dialog and gives the command.
        std::function<void(support::MainWindowTestWorld&, const std::string& path)> Act;
    };
    const std::vector<Case> cases = {
        {"Save, refused for the overlapping pavers",
         [&](support::MainWindowTestWorld& w, const std::string&) {
             w.Platform.Dialogs.Expect(overlapSaveText, MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                                       MessageAnswer::No);
             w.OpenMenu("mnuFile");
             w.Item("mnuSave")->trigger();
         }},
        {"Save, saved with the overlapping pavers",
         [&](support::MainWindowTestWorld& w, const std::string&) {
             // Queues only the answer, with no text to match, because here the test cares about
             // the bar and not the box.
             w.Platform.Dialogs.Answer(MessageAnswer::Yes);
             w.OpenMenu("mnuFile");
             w.Item("mnuSave")->trigger();
         }},
        {"Save As, the file dialog cancelled",
         [&](support::MainWindowTestWorld& w, const std::string&) {
             w.Platform.Dialogs.Answer(MessageAnswer::Yes);
             w.Platform.Dialogs.CancelFileDialog();
             w.OpenMenu("mnuFile");
             w.Item("mnuSaveAs")->trigger();
         }},
        {"Open",
         [&](support::MainWindowTestWorld& w, const std::string& path) {
             w.Platform.Dialogs.Answer(MessageAnswer::Yes);
             w.Platform.Dialogs.ChooseFile(path);
             w.OpenMenu("mnuFile");
             w.Item("mnuOpen")->trigger();
         }},
        {"Highlight overlapping pavers",
         [&](support::MainWindowTestWorld& w, const std::string&) {
             // The overlap tools show a box that is answered OK.
             w.Platform.Dialogs.Answer(MessageAnswer::OK);
             w.Item("mnuToolsOverlapHighlight")->trigger();
         }},
        {"Delete overlapping pavers at the back",
         [&](support::MainWindowTestWorld& w, const std::string&) {
             w.Platform.Dialogs.Answer(MessageAnswer::OK);
             w.Item("mnuToolsOverlapDeleteBack")->trigger();
         }},
        {"Delete overlapping pavers in front",
         [&](support::MainWindowTestWorld& w, const std::string&) {
             w.Platform.Dialogs.Answer(MessageAnswer::OK);
             w.Item("mnuToolsOverlapDeleteFront")->trigger();
         }},
    };
    // Each case gets a world of its own, so files and flags from one command cannot change the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        support::MainWindowTestWorld world;
        world.Open();
        world.Window->show();
        ASSERT_TRUE(world.NewDesign(FamilyEssolt, {1}, 3100, 3100));
        // This answers the advice that follows the Run.
        world.Platform.Dialogs.Answer(MessageAnswer::OK); // the advice after the Run
        world.Find<QPushButton>("cmdButtonRun")->click();
        // A saved design, so that Save has a name and Open a file; then a paver laid over two others.
        const std::string path = (world.Folder / "patio.kvx").string();
        world.Platform.Dialogs.ChooseFile(path);
        world.OpenMenu("mnuFile");
        world.Item("mnuSaveAs")->trigger();
        ASSERT_TRUE(std::filesystem::exists(path));
        // A user-defined paver added on top of the laid ones, so that the overlap commands and the
        // Save warning have overlapping pavers to find.
        world.G->TheSolution.AddNewUserDefinedPaver(150, 150, 300, 300, 1, 0, 0, PaverKindField);
        // Marks the solution as changed, so that Save and Open treat the design as edited.
        world.G->TheSolution.FlagHandler.ChangedSolution();
        // Every answer scripted during this setup must be used up before the case adds its own, or
        // a stale one would answer the wrong box.
        ASSERT_TRUE(world.Platform.Dialogs.AllMet());

        auto* bar = world.Find<QProgressBar>("ProgressBar");
        ASSERT_NE(bar, nullptr);
        // Starting from the minimum, this stays there unless the command moves the bar; the check
        // then fails unless it reached the maximum.
        int highest = bar->minimum();
        QObject::connect(bar, &QProgressBar::valueChanged,
                         [&highest](int v) { highest = std::max(highest, v); });
        c.Act(world, path);

        // No scripted answer may be left over: each case's command must have reached all of the
        // boxes it was scripted for.
        EXPECT_EQ(world.Platform.Dialogs.Pending(), 0U);
        // The command did run the bar, all the way...
        EXPECT_EQ(highest, bar->maximum());
        // ...and back.
        EXPECT_EQ(bar->value(), bar->minimum());
    }
}

TEST_F(MainWindowUse, AClickOnASizeLabelHighlightsThePaversOfThatSize)
{
    NewSmallDesign();
    RunToTheAdvice();
    ASSERT_EQ(World.G->TheSolution.CountAllHighlightedPavers(), 0);
    QLabel* size = World.Find<QLabel>("lblStatusPaver0");
    // A click at the label's centre highlights all 100 laid pavers of that size.
    QTest::mouseClick(size, Qt::LeftButton, {}, size->rect().center());
    EXPECT_EQ(World.G->TheSolution.CountAllHighlightedPavers(), 100);
    // A greyed size takes no click.
    World.G->TheSolution.ClearAllHighlightedPavers();
    QLabel* unused = World.Find<QLabel>("lblStatusPaver1");
    ASSERT_FALSE(unused->isEnabled());
    QTest::mouseClick(unused, Qt::LeftButton, {}, unused->rect().center());
    EXPECT_EQ(World.G->TheSolution.CountAllHighlightedPavers(), 0);
}

// Leaving through the close box, for each answer to the save question.
TEST(MainWindowLeaving, TheCloseBoxAsksToSaveAChangedDesignAndLeavesOnlyWhenItMay)
{
    // How the file dialog is scripted for each case; ChooseInMissingFolder gives a path under a
    // folder that does not exist, so the save fails.
    enum class FileDialog
    {
        None,
        Cancel,
        Choose,
        ChooseInMissingFolder
    };
    // For each case: whether the design is changed, the answer to the save question if one is
    // asked, the file dialog, the boxes expected in order, and whether the window leaves and the
    // file is written.
    const struct
    {
        const char* Case;
        bool Changed;
        std::optional<MessageAnswer> Answer;
        FileDialog Dialog;
        std::vector<std::string> Boxes;
        bool Leaves;
        bool Written;
    } cases[] = {
        {"unchanged", false, std::nullopt, FileDialog::None, {}, true, false},
        {"cancel", true, MessageAnswer::Cancel, FileDialog::None, {SaveChangesText}, false, false},
        {"no", true, MessageAnswer::No, FileDialog::None, {SaveChangesText}, true, false},
        {"yes, dialog cancelled",
         true,
         MessageAnswer::Yes,
         FileDialog::Cancel,
         {SaveChangesText},
         false,
         false},
        {"yes, saved", true, MessageAnswer::Yes, FileDialog::Choose, {SaveChangesText}, true, true},
        {"yes, save failed",
         true,
         MessageAnswer::Yes,
         FileDialog::ChooseInMissingFolder,
         {SaveChangesText, "A file system error occurred while trying to save this file?"},
         false,
         false},
    };
    for (const auto& c : cases) {
        support::MainWindowTestWorld world;
        world.Open();
        world.Window->show();
        ASSERT_TRUE(world.NewDesign(FamilyEssolt, {1}, 3100, 3100)) << c.Case;
        // Drops the boxes shown while making the design, so that the later comparison holds only
        // what closing showed.
        world.TakeShownTexts();
        if (!c.Changed) {
            // Marks the design as saved, so closing asks nothing.
            world.G->TheSolution.FlagHandler.DataHasBeenSaved();
        }
        if (c.Answer) {
            world.Platform.Dialogs.Answer(*c.Answer);
        }
        const std::string path = (world.Folder / "left.kvx").string();
        if (c.Dialog == FileDialog::Cancel) {
            world.Platform.Dialogs.CancelFileDialog();
        } else if (c.Dialog == FileDialog::Choose) {
            world.Platform.Dialogs.ChooseFile(path);
        } else if (c.Dialog == FileDialog::ChooseInMissingFolder) {
            world.Platform.Dialogs.ChooseFile((world.Folder / "gone" / "left.kvx").string());
            // Answers the error box that follows the failed save.
            world.Platform.Dialogs.Answer(MessageAnswer::OK);
        }

        // close() reports whether the close was accepted, which must match leaving.
        const bool closed = world.Window->close();

        EXPECT_EQ(world.TakeShownTexts(), c.Boxes) << c.Case;
        EXPECT_EQ(world.Platform.Dialogs.Pending(), 0U) << c.Case;
        EXPECT_EQ(closed, c.Leaves) << c.Case;
        EXPECT_EQ(world.Window->HasEnded(), c.Leaves) << c.Case;
        // The program's end is reached exactly once on leaving and never when staying.
        EXPECT_EQ(world.ProgramEnds, c.Leaves ? 1 : 0) << c.Case;
        EXPECT_EQ(world.Window->isVisible(), !c.Leaves) << c.Case;
        EXPECT_EQ(std::filesystem::exists(path), c.Written) << c.Case;
        // Leaving keeps the window's place for the next start.
        EXPECT_EQ(world.Settings.SectionValues("QuarnelKVXV8", "StateFlags").empty(), !c.Leaves) << c.Case;
    }
}

} // namespace

namespace {

// The File menu's Exit goes through the same save question; when the user stays, the menus and Run
// come back on, and Print stays off because there is no solution.
TEST(MainWindowLeaving, FileExitLeavesOrStaysWithTheMenusAndButtonsBackOn)
{
    const struct
    {
        const char* Case;
        bool Changed;
        std::optional<MessageAnswer> Answer;
        bool Leaves;
    } cases[] = {
        {"unchanged", false, std::nullopt, true},
        {"no", true, MessageAnswer::No, true},
        {"cancel", true, MessageAnswer::Cancel, false},
    };
    for (const auto& c : cases) {
        support::MainWindowTestWorld world;
        world.Open();
        world.Window->show();
        ASSERT_TRUE(world.NewDesign(FamilyEssolt, {1}, 3100, 3100)) << c.Case;
        if (!c.Changed) {
            world.G->TheSolution.FlagHandler.DataHasBeenSaved();
        }
        if (c.Answer) {
            // The question's text, icon and buttons are all matched, not just the answer given.
            world.Platform.Dialogs.Expect(SaveChangesText, MessageIcon::Exclamation,
                                          MessageButtons::YesNoCancel, *c.Answer);
        }
        world.OpenMenu("mnuFile");
        world.Item("mnuExit")->trigger();

        EXPECT_TRUE(world.Platform.Dialogs.AllMet()) << c.Case;
        // One box when the design was changed, none otherwise.
        EXPECT_EQ(world.Platform.Dialogs.Shown().size(), c.Answer ? 1U : 0U) << c.Case;
        EXPECT_EQ(world.Window->HasEnded(), c.Leaves) << c.Case;
        EXPECT_EQ(world.ProgramEnds, c.Leaves ? 1 : 0) << c.Case;
        EXPECT_EQ(world.Window->isVisible(), !c.Leaves) << c.Case;
        if (!c.Leaves) {
            EXPECT_TRUE(world.Item("mnuFile")->isEnabled()) << c.Case;
            EXPECT_TRUE(world.Find<QPushButton>("cmdButtonRun")->isEnabled()) << c.Case;
            EXPECT_FALSE(world.Find<QPushButton>("cmdButtonPrint")->isEnabled()) << c.Case;
        }
    }
}

TEST(MainWindowStart, TheStartUpTimerOpensTheWizardOnceWhenTheSiblingAsksForANewDesign)
{
    support::ScratchFolder data;
    // Arguments as a sibling program passes them, asking for a new design with an outline file in
    // a folder that was never created.
    support::MainWindowTestWorld world({"/ACTIVATE", "/New", (data / "garden").string()});
    // Whatever the start-up says about the sibling's outline, which is not there.
    world.Platform.Dialogs.Answer(MessageAnswer::OK);
    world.Open();
    // The post-load timer does the start-up work once the event loop runs.
    auto* timer = world.Window->findChild<QTimer*>(QStringLiteral("PostFormLoadTimer"));
    ASSERT_NE(timer, nullptr);
    // Nothing opens before the event loop runs.
    EXPECT_EQ(world.Window->WizardForms().Page(WizardPage::FamilyDetails), nullptr);

    // Waits until the timer has fired and stopped; qWaitFor gives up after its default five
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }));
    const QWidget* first = world.Window->WizardForms().Page(WizardPage::FamilyDetails);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // New is off because the wizard opened by the timer is up.
    EXPECT_FALSE(world.Find<QPushButton>("cmdButtonNew")->isEnabled());
}

// Without arguments the timer fires but opens no wizard, and New stays available.
TEST(MainWindowStart, TheStartUpTimerOpensNothingForAUsersOwnStart)
{
    support::MainWindowTestWorld world;
    world.Open();
    auto* timer = world.Window->findChild<QTimer*>(QStringLiteral("PostFormLoadTimer"));
    ASSERT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }));
    EXPECT_EQ(world.Window->WizardForms().Page(WizardPage::FamilyDetails), nullptr);
    EXPECT_TRUE(world.Find<QPushButton>("cmdButtonNew")->isEnabled());
}

} // namespace

namespace {

TEST(MainWindowStart, TheMarkerFileTicksTheThinClientItemAndHidesTheAnimation)
{
    // Runs once without and once with the marker file, in a fresh world each time.
    for (const bool marker : {false, true}) {
        support::MainWindowTestWorld world;
        if (marker) {
            // Creates the empty marker file in the world's folder before Open looks for it.
            std::ofstream(world.Folder / "TC.T") << "";
        }
        world.Open();
        world.Window->show();
        EXPECT_EQ(world.G->ThinClientMode, marker);
        EXPECT_EQ(world.Item("mnuToolsUseThinClientMode")->isChecked(), marker);
        // The item itself stays out of sight either way.
        EXPECT_FALSE(world.Item("mnuToolsUseThinClientMode")->isVisible());
    }
}

TEST(MainWindowStart, AWindowSmallerThanTheProgramNeedsIsEnlargedButNeverBeyondTheScreen)
{
    support::MainWindowTestWorld world;
    world.Open();
    // A first start opens maximised; this is about the normal window.
    world.Window->showNormal();
    // Asks for a size well below what the program allows; the window is expected to grow back.
    world.Window->resize(300, 200);
    QApplication::processEvents();
    const QRect room = world.Window->screen()->availableGeometry();
    // Frame geometry includes the window's border and title bar. On a screen with 1024 x 768 of
    // room the frame is 808 x 578, while 800 x 600 of room gives 800 x 578.
    EXPECT_EQ(world.Window->frameGeometry().width(), std::min(808, room.width()));
    EXPECT_EQ(world.Window->frameGeometry().height(), std::min(578, room.height()));
}

} // namespace

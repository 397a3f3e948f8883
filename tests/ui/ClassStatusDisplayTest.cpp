// The status panel as the user reads it: texts, counts and number forms after a new design and a
// filled layout, the warnings after a Run, the animations with the hourglass, and the progress bar.

#include "ui/ClassStatusDisplay.h"

#include "common/ScratchFolder.h"
#include "model/ClassFamilyDetails.h"
#include "platform/headless/CountingBusyIndicator.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/RecordingAnimationPlayer.h"
#include "platform/headless/RecordingProgressBar.h"
#include "support/Designs.h"
#include "support/RecordingStatusPanel.h"
#include "ui/Globals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::headless::CountingBusyIndicator;
using platform::headless::RecordingAnimationPlayer;
using platform::headless::RecordingProgressBar;

// A status display of the design, the files and the message boxes of `world`.
ClassStatusDisplay StatusDisplayOver(Globals& world, StatusPanelView& panel,
                                     platform::AnimationPlayer& player, platform::BusyIndicator& pointer,
                                     platform::ProgressBar& bar, std::function<void()> pause)
{
    // Hands the display the problem, solution, perimeter, files and dialogs of the world, plus the
    // panel, player, pointer, bar and pause given by the caller.
    return ClassStatusDisplay(world.CurrentProblem, world.TheSolution, world.ThePerimeter, world.FileHandler,
                              world.ThePlatform.TheDialogs, panel, player, pointer, bar, std::move(pause));
}

// A program folder of its own, so each test decides which animation files exist.
class StatusWorld
{
public:
    // Writes both animation files by default; false leaves the AVIs folder without them so the "no
    // file" paths can be tried.
    explicit StatusWorld(bool withAnimations = true)
    {
        if (withAnimations) {
            WriteAnimation("PROGRESS.avi");
            WriteAnimation("printer.avi");
        }
    }

    // Made the way every caller makes one: fresh, then told the program's thin-client switch.
    ClassStatusDisplay Display(bool thinClient = false)
    {
        ClassStatusDisplay display =
            StatusDisplayOver(World, Panel, Player, Pointer, Bar, [this] { ++Pauses; });
        // Setting the flag already shows or hides the animation, so the player's record is cleared
        // after it and each test sees only the calls it causes.
        display.ThinClientOperation(thinClient);
        Player.Calls.clear();
        return display;
    }

    void WriteAnimation(const std::string& name)
    {
        std::filesystem::create_directories(Program / "AVIs");
        support::ScratchFolder::WriteBytes(Program / ("AVIs/" + name), "RIFF");
    }

    // Expected picture and animation paths are built from the scratch program folder, so they
    // match wherever that folder lands.
    std::string ProgramPath(const std::string& relative) const { return (Program / relative).string(); }

    support::ScratchFolder Program;
    platform::headless::HeadlessPlatform Headless;
    // The folder is known before the global objects are built, as in the program.
    bool FolderChosen = (Headless.TheFiles.Folder = Program.Path().string(), true);
    Globals World{Headless.Bundle()};
    support::RecordingStatusPanel Panel;
    RecordingAnimationPlayer Player;
    CountingBusyIndicator Pointer;
    RecordingProgressBar Bar;
    int Pauses = 0;
};

// A paver placed at X, Y with grid width W and height H, in millimetres.
struct Placed
{
    int32_t X;
    int32_t Y;
    int16_t W;
    int16_t H;
};

void FillLayout(Globals& world, const std::vector<Placed>& pavers)
{
    for (const Placed& paver : pavers) {
        // ASSERT inside a void helper returns only from the helper; the test goes on, but the
        // failure is still recorded.
        ASSERT_TRUE(world.TheSolution.AddNewPaver(paver.X, paver.Y, paver.W, paver.H));
    }
    // Marks the layout solved, which is what makes the panel count from it and take its estimate.
    world.TheSolution.setState(SolutionStateSolved);
}

// Skips hidden labels, so index i is the i-th size of the family in catalogue order.
std::vector<bool> EnabledPavers(const support::RecordingStatusPanel& panel)
{
    std::vector<bool> enabled;
    for (const auto& label : panel.Pavers) {
        if (label.Visible) {
            enabled.push_back(label.Enabled);
        }
    }
    return enabled;
}

} // namespace

// ---- the panel after New and after a Run --------------------------------------------------------

TEST(ClassStatusDisplay, NewDesignShowsFamilySizeAndEverySizeWithItsUseFlag)
{
    StatusWorld w;
    // Essolt's 450 x 600, 600 x 600 and 750 x 750 in use; the other six listed but greyed.
    ASSERT_TRUE(support::DefineDesign(w.World.CurrentProblem, FamilyEssolt, {5, 6, 9}, 4000, 3000));
    w.World.ThePerimeter.NewPerimeter();

    // True for a complete design.
    EXPECT_TRUE(w.Display().UpdateStatusDisplay());

    EXPECT_EQ(w.Panel[StatusLabel::lblStatusFamily].Caption, "Essolt");
    EXPECT_EQ(w.Panel[StatusLabel::lblStatusFamily].ToolTip,
              "You selected Quarnel's Essolt family of pavers");
    EXPECT_EQ(w.Panel.Picture, w.ProgramPath("Images/Thumb_Essolt.bmp"));
    EXPECT_EQ(w.Panel.PictureToolTip, "Thumbnail of Quarnel's Essolt family of pavers");
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblStatusPatioSizeWidth), "4.00m wide");
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblStatusPatioSizeHeight), "3.00m long");
    EXPECT_EQ(
        w.Panel.VisiblePavers(),
        "300x300 | 300x450 | 450x450 | 300x600 | 450x600 x0 | 600x600 x0 | 600x750 | 600x900 | 750x750 x0");
    // Entry numbers start at 1: entries 5, 6 and 9 light labels 4, 5 and 8, the ones that also
    // carry a count.
    EXPECT_EQ(EnabledPavers(w.Panel),
              (std::vector<bool>{false, false, false, false, true, true, false, false, true}));
    // Only sizes in use get a tooltip; greyed ones get none.
    EXPECT_EQ(w.Panel.Pavers[5].ToolTip, "Click to highlight all 600x600 Essolt pavers.");
    EXPECT_EQ(w.Panel.Pavers[0].ToolTip, "");
    // The panel has room for the largest family; the labels beyond this one's sizes are put away.
    ASSERT_EQ(w.Panel.Pavers.size(), 11u);
    EXPECT_FALSE(w.Panel.Pavers[9].Visible);
    EXPECT_FALSE(w.Panel.Pavers[10].Visible);
    // Only the perimeter exists yet, and it gives the estimate.
    EXPECT_TRUE(w.Panel[StatusLabel::lblSizeEstimateWidthValue].Visible);
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblSizeEstimateWidthValue), "4.21m wide");
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblSizeEstimateLengthValue), "3.08m long");
}

TEST(ClassStatusDisplay, FourSizesWithOneSetAsideShowThreeCountsAndOneGreyedLabel)
{
    StatusWorld w;
    // Entries 1, 2 and 4 of Dunmarl light labels 0, 1 and 3, leaving the third, 440x440, greyed
    // with no count.
    ASSERT_TRUE(support::DefineDesign(w.World.CurrentProblem, FamilyDunmarl, {1, 2, 4}, 3000, 3000));
    w.World.ThePerimeter.NewPerimeter();
    EXPECT_TRUE(w.Display().UpdateStatusDisplay());
    EXPECT_EQ(w.Panel.VisiblePavers(), "215x440 x0 | 215x665 x0 | 440x440 | 440x665 x0");
    EXPECT_EQ(EnabledPavers(w.Panel), (std::vector<bool>{true, true, false, true}));
}

TEST(ClassStatusDisplay, FilledLayoutCountsEachSizeInEitherOrientationUnderItsCatalogueName)
{
    struct Case
    {
        std::string Name;
        int32_t Family;
        std::vector<Placed> Layout; // grid (patch) sizes
        std::string Expected;
    };
    const std::vector<Case> cases = {
        {"Essolt, patch and catalogue alike",
         FamilyEssolt,
         {{0, 0, 600, 600},
          {600, 0, 600, 600},
          {1200, 0, 750, 750},
          {0, 600, 450, 600},
          {450, 600, 600, 450}},
         "450x600 x2 | 600x600 x2 | 750x750 x1"},
        // Dunmarl's grid module is its stone and ten millimetres.
        {"Dunmarl, counted at its grid size",
         FamilyDunmarl,
         {{0, 0, 225, 450}, {225, 0, 450, 225}, {675, 0, 450, 450}},
         "215x440 x2 | 440x440 x1"},
        // Ambrel's 290 stone lies on a 300 module.
        {"Ambrel, counted at its grid size",
         FamilyAmbrel,
         {{0, 0, 300, 300}, {300, 0, 300, 600}},
         "290x290 x1 | 290x600 x1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StatusWorld w;
        // Dunmarl's entries 1 and 3 are 215x440 and 440x440. A 225x450 and a 450x225 patch are one
        // size turned, so both count as 215x440 x2.
        const support::EntryNumbers used = c.Family == FamilyEssolt    ? support::EntryNumbers{5, 6, 9}
                                           : c.Family == FamilyDunmarl ? support::EntryNumbers{1, 3}
                                                                       : support::EntryNumbers{1, 2};
        ASSERT_TRUE(support::DefineDesign(w.World.CurrentProblem, c.Family, used, 3000, 3000));
        w.World.ThePerimeter.NewPerimeter();
        FillLayout(w.World, c.Layout);

        EXPECT_TRUE(w.Display().UpdateStatusDisplay());

        // Joins the captions of the visible, enabled labels, the ones that carry a count.
        std::string counted;
        for (const auto& label : w.Panel.Pavers) {
            if (label.Visible && label.Enabled) {
                counted += (counted.empty() ? "" : " | ") + label.Caption;
            }
        }
        EXPECT_EQ(counted, c.Expected);
    }
}

TEST(ClassStatusDisplay, EstimateComesFromTheLayoutOnceItIsSolvedAndIsEmptyWithNeither)
{
    StatusWorld w;
    ASSERT_TRUE(support::DefineDesign(w.World.CurrentProblem, FamilyEssolt, {6}, 3050, 2440));

    // No perimeter and no layout: the size is known, the estimate is not.
    EXPECT_TRUE(w.Display().UpdateStatusDisplay());
    // Without perimeter or layout the estimate is emptied, not left over from before.
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblSizeEstimateWidthValue), "");
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblSizeEstimateLengthValue), "");
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblStatusPatioSizeWidth), "3.05m wide");
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblStatusPatioSizeHeight), "2.44m long");

    w.World.ThePerimeter.NewPerimeter();
    EXPECT_TRUE(w.Display().UpdateStatusDisplay());
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblSizeEstimateWidthValue), "3.08m wide");
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblSizeEstimateLengthValue), "2.46m long");

    // The layout counts its joints its own way, and once solved it is what the panel shows.
    FillLayout(w.World, {{0, 0, 600, 600}});
    EXPECT_TRUE(w.Display().UpdateStatusDisplay());
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblSizeEstimateWidthValue), "3.03m wide");
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblSizeEstimateLengthValue), "2.42m long");
}

TEST(ClassStatusDisplay, NumberFormsRoundTheDecimalTheUserReads)
{
    struct Case
    {
        double Value;
        bool DigitBeforePoint;
        std::string Expected;
    };
    // Rounding follows the decimal as written, not its binary double: 2.315 and 1.005 both round
    // up, to 2.32 and 1.01. With no digit before the point, values under one drop the zero, as in
    // ".50" and "-.50". A value that rounds to zero, such as -0.004, shows no minus sign, and
    // 19.995 carries into "20.00".
    const std::vector<Case> cases = {
        {4.0, true, "4.00"},       {2.315, true, "2.32"},
        {2.314, true, "2.31"},     {0.0, true, "0.00"},
        {0.0, false, ".00"},       {0.5, false, ".50"},
        {12.3456, false, "12.35"}, {123.4, false, "123.40"},
        {-0.004, true, "0.00"},    {-1.25, true, "-1.25"},
        {-0.5, false, "-.50"},     {1.005, true, "1.01"},
        {19.995, false, "20.00"},  {2147483.647, true, "2147483.65"},
    };
    for (const Case& c : cases) {
        // The value is streamed so a failing case names its input.
        EXPECT_EQ(ClassStatusDisplay::FormatHundredths(c.Value, c.DigitBeforePoint), c.Expected) << c.Value;
    }
}

// ---- an incomplete design -----------------------------------------------------------------------

TEST(ClassStatusDisplay, IncompleteDesignEmptiesThePanelAndPutsTheAnimationAway)
{
    StatusWorld w;
    ASSERT_TRUE(support::DefineDesign(w.World.CurrentProblem, FamilyEssolt, {}, 4000, 3000));
    w.World.ThePerimeter.NewPerimeter();
    // The panel, pointer position and bar are filled first, so the later emptiness shows the reset
    // and not a panel that was never written.
    w.Display().UpdateStatusDisplay();
    w.Display().WriteMousePositionToStatusDisplay(100, 100);
    w.Bar.SetValue(70);

    // NewProblem clears the definition, leaving the design incomplete while the perimeter still
    // exists.
    w.World.CurrentProblem.NewProblem();
    ClassStatusDisplay display = w.Display();
    // False reports the design is incomplete.
    EXPECT_FALSE(display.UpdateStatusDisplay());

    for (StatusLabel label :
         {StatusLabel::lblStatusFamily, StatusLabel::lblStatusPatioSizeWidth,
          StatusLabel::lblStatusPatioSizeHeight, StatusLabel::lblSizeEstimateWidthValue,
          StatusLabel::lblSizeEstimateLengthValue, StatusLabel::lblMouseEstimateHorizPosValue,
          StatusLabel::lblMouseEstimateVertPosValue}) {
        EXPECT_EQ(w.Panel.Caption(label), "") << static_cast<int>(label);
    }
    EXPECT_EQ(w.Panel.VisiblePavers(), "");
    EXPECT_EQ(w.Panel.Picture, "");
    // The animation is stopped, then hidden, in that order.
    EXPECT_EQ(w.Player.Calls, (std::vector<std::string>{"Stop", "Hide"}));
    // The bar is emptied to 0 along with the labels.
    EXPECT_EQ(w.Bar.Value(), 0);
}

TEST(ClassStatusDisplay, IncompleteDesignsNeitherDivideByZeroNorShowAPosition)
{
    struct Case
    {
        std::string Name;
        int32_t Family;
        int32_t Width;
        int32_t Height;
        bool Perimeter;
        bool Solved;
    };
    // Each leaves some part of the definition missing while the perimeter or the layout says it is
    // there: the grid has no size to scale a position by.
    const std::vector<Case> cases = {
        {"nothing at all", FamilyNone, 0, 0, false, false},
        {"no dimensions, layout marked solved", FamilyEssolt, 0, 0, false, true},
        {"no dimensions, perimeter built", FamilyEssolt, 0, 0, true, false},
        {"no family, both", FamilyNone, 3000, 3000, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StatusWorld w;
        ClassTheProblem& problem = w.World.CurrentProblem;
        // Each case starts from a cleared problem and adds back only some parts.
        problem.NewProblem();
        problem.SetFamily(c.Family);
        // One paver in use, so the missing part is only the family, the size, or both.
        problem.AddNewPaver(600, 600, PaverStatusUse);
        if (c.Width > 0) {
            problem.SetDimensions(c.Width, c.Height);
        }
        if (c.Perimeter) {
            w.World.ThePerimeter.NewPerimeter();
        }
        if (c.Solved) {
            w.World.TheSolution.setState(SolutionStateSolved);
        }
        // Guards each case: it must really be incomplete for the checks below to mean anything.
        ASSERT_FALSE(problem.AllParametersDefinedOk());

        ClassStatusDisplay display = w.Display();
        EXPECT_FALSE(display.UpdateStatusDisplay());
        // Asked for a position anyway, the display must leave both captions empty.
        display.WriteMousePositionToStatusDisplay(1000, 1000);
        EXPECT_EQ(w.Panel.Caption(StatusLabel::lblMouseEstimateHorizPosValue), "");
        EXPECT_EQ(w.Panel.Caption(StatusLabel::lblMouseEstimateVertPosValue), "");
        // No warning is shown for an incomplete design, and the call returns false.
        EXPECT_FALSE(display.AnnounceUnusedPavers());
        EXPECT_TRUE(w.Headless.Dialogs.Shown().empty());
    }
}

// ---- the pointer position -----------------------------------------------------------------------

TEST(ClassStatusDisplay, PointerPositionIsInMetresOfTheFinishedSizeFromTheBottomLeft)
{
    StatusWorld w;
    // A grid of 3000 x 2400 mm that finishes at 3.08 m x 2.46 m.
    ASSERT_TRUE(support::DefineDesign(w.World.CurrentProblem, FamilyEssolt, {6}, 3000, 2400));
    w.World.ThePerimeter.NewPerimeter();
    // The perimeter makes the grid size known to the solution, which is what a position is scaled
    // by.
    ASSERT_EQ(w.World.TheSolution.GetMaxWidth(), 3000);
    ASSERT_EQ(w.World.TheSolution.GetMaxHeight(), 2400);

    struct Case
    {
        int32_t X;
        int32_t Y;
        std::string Horizontal;
        std::string Vertical;
    };
    // Each expectation is position / grid × finished size, with y counted up from the bottom: x
    // 1500 gives 1500 / 3000 × 3.08 = 1.54, and y 1800 gives (2400 − 1800) / 2400 × 2.46 = 0.615,
    // shown as 0.62.
    const std::vector<Case> cases = {
        {0, 2400, "0.00m", "0.00m"},    // the bottom-left corner is the plan's origin
        {3000, 0, "3.08m", "2.46m"},    // the top-right corner is the whole finished size
        {1500, 1200, "1.54m", "1.23m"}, // half way is half the finished size, not half the grid
        {1000, 1800, "1.03m", "0.62m"}, // 0.615 m shows as the decimal it is
    };
    for (const Case& c : cases) {
        w.Display().WriteMousePositionToStatusDisplay(c.X, c.Y);
        EXPECT_EQ(w.Panel.Caption(StatusLabel::lblMouseEstimateHorizPosValue), c.Horizontal) << c.X;
        EXPECT_EQ(w.Panel.Caption(StatusLabel::lblMouseEstimateVertPosValue), c.Vertical) << c.Y;
    }
}

TEST(ClassStatusDisplay, PointerPositionIsEmptiedWithoutPerimeterOrLayout)
{
    StatusWorld w;
    ASSERT_TRUE(support::DefineDesign(w.World.CurrentProblem, FamilyEssolt, {6}, 3000, 2400));
    w.World.ThePerimeter.NewPerimeter();
    w.Display().WriteMousePositionToStatusDisplay(600, 600);
    ASSERT_NE(w.Panel.Caption(StatusLabel::lblMouseEstimateHorizPosValue), "");

    // An empty snapshot removes the perimeter, and there is no layout, so there is nothing to
    // scale by.
    w.World.ThePerimeter.RestoreSnapshot({});
    w.Display().WriteMousePositionToStatusDisplay(600, 600);
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblMouseEstimateHorizPosValue), "");
    EXPECT_EQ(w.Panel.Caption(StatusLabel::lblMouseEstimateVertPosValue), "");
}

// ---- the warnings after a Run -------------------------------------------------------------------

TEST(ClassStatusDisplay, AnnouncesSelectedSizesTheLayoutLeftOut)
{
    // Shown when several sizes were selected and the layout used just one of them.
    const std::string regular =
        "Regular patio warning\r\n"
        "\r\n"
        "Based on the paver sizes you selected, it was only possible to create a patio using\r\n"
        "one paver size. Note that you can manually edit the patio to produce a better design\r\n"
        "involving more than one size of paver (see help for details).";
    const std::string advice = "\r\n"
                               "You can manually edit the patio to produce a better design involving all\r\n"
                               "selected paver sizes (see help for details).";
    struct Case
    {
        std::string Name;
        support::EntryNumbers Used; // Morvant: 1 is 300x300, 2 is 300x600, 3 is 600x600
        std::vector<Placed> Layout;
        std::string Message; // empty when no box is shown
    };
    // With one size selected, no box appears, used or not. When all selected sizes are used, none
    // appears either. When exactly one size is used out of several, the regular warning appears.
    // Otherwise the unused warning lists what is missing, in the singular when only one size is
    // left out.
    const std::vector<Case> cases = {
        {"one size of three", {1, 2, 3}, {{0, 0, 600, 600}, {600, 0, 600, 600}}, regular},
        {"two sizes of three",
         {1, 2, 3},
         {{0, 0, 300, 300}, {300, 0, 600, 300}},
         "Unused paver warning\r\n"
         "\r\n"
         "The patio does not use one of your selected paver sizes. The missing paver\r\n"
         "size is 600x600\r\n" +
             advice},
        {"one size of two, the third set aside", {1, 2}, {{0, 0, 300, 300}}, regular},
        {"none of three",
         {1, 2, 3},
         {},
         "Unused paver warning\r\n"
         "\r\n"
         "The patio does not use all your selected paver sizes. The missing pavers include...\r\n"
         "300x300\r\n"
         "300x600\r\n"
         "600x600\r\n" +
             advice},
        {"all three", {1, 2, 3}, {{0, 0, 300, 300}, {300, 0, 300, 600}, {600, 0, 600, 600}}, ""},
        {"the only size selected", {3}, {{0, 0, 600, 600}}, ""},
        {"the only size selected, unused", {3}, {}, ""},
        {"both of two selected, one set aside", {1, 3}, {{0, 0, 300, 300}, {300, 0, 600, 600}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StatusWorld w;
        ASSERT_TRUE(support::DefineDesign(w.World.CurrentProblem, FamilyMorvant, c.Used, 3000, 3000));
        w.World.ThePerimeter.NewPerimeter();
        FillLayout(w.World, c.Layout);
        // A box is expected only where the case has a message; otherwise any box shown counts
        // against the test.
        if (!c.Message.empty()) {
            w.Headless.Dialogs.Expect(c.Message, platform::MessageIcon::Information,
                                      platform::MessageButtons::OK, platform::MessageAnswer::OK);
        }

        // The return value reports whether a box was shown.
        EXPECT_EQ(w.Display().AnnounceUnusedPavers(), !c.Message.empty());

        EXPECT_EQ(w.Headless.Dialogs.Shown().size(), c.Message.empty() ? 0u : 1u);
        EXPECT_TRUE(w.Headless.Dialogs.Mismatches().empty());
        if (!w.Headless.Dialogs.Shown().empty()) {
            // Every warning box carries this title.
            EXPECT_EQ(w.Headless.Dialogs.Shown()[0].Title, "Quarnel Tessaly 2005");
        }
    }
}

// ---- the animations and the hourglass -----------------------------------------------------------

TEST(ClassStatusDisplay, AnimationsPlayOnlyWhenTheirFileIsThereAndNotForThinClients)
{
    using Member = bool (*)(ClassStatusDisplay&);
    struct Case
    {
        std::string Name;
        Member Call;
        bool FilesThere;
        bool ThinClient;
        std::vector<std::string> PlayerCalls; // "<progress>" and "<printer>" stand for the files' paths
        bool Result;
        int PointerStarts;
        int PointerStops;
    };
    // Captureless lambdas convert to plain function pointers, so each case can hold the member it
    // calls.
    const Member startProgress = [](ClassStatusDisplay& d) {
        return d.StartProgressAnimationAndHourGlassMouse();
    };
    const Member stopProgress = [](ClassStatusDisplay& d) { return d.StopProgressAnimationAndNormalMouse(); };
    const Member startPrinter = [](ClassStatusDisplay& d) {
        return d.StartPrinterAnimationAndHourGlassMouse();
    };
    const Member startPrinter3 = [](ClassStatusDisplay& d) {
        return d.StartPrinterAnimationNTimesAndHourGlassMouse(3);
    };
    const Member stopPrinter = [](ClassStatusDisplay& d) { return d.StopPrinterAnimationAndNormalMouse(); };
    // The pointer is started or stopped in every case, file or not, thin client or not. A thin
    // client gets the progress file opened but not played, and no printer animation at all.
    // Stopping gives one last run, Play 1, only where the file was there and not for a thin
    // client.
    const std::vector<Case> cases = {
        {"busy starts", startProgress, true, false, {"Open <progress>", "PlayRepeatedly"}, true, 1, 0},
        // A thin client still has the file opened, at rest, so nothing moves on a slow display.
        {"busy starts, thin client", startProgress, true, true, {"Open <progress>"}, true, 1, 0},
        {"busy starts, no file", startProgress, false, false, {}, false, 1, 0},
        {"busy ends with one last run", stopProgress, true, false, {"Play 1"}, true, 0, 1},
        {"busy ends, thin client", stopProgress, true, true, {}, true, 0, 1},
        {"busy ends, no file", stopProgress, false, false, {}, false, 0, 1},
        {"printing starts", startPrinter, true, false, {"Open <printer>", "PlayRepeatedly"}, true, 1, 0},
        {"printing starts, thin client", startPrinter, true, true, {}, false, 1, 0},
        {"printing starts, no file", startPrinter, false, false, {}, false, 1, 0},
        {"printing three times", startPrinter3, true, false, {"Open <printer>", "Play 3"}, true, 1, 0},
        {"printing three times, thin client", startPrinter3, true, true, {}, false, 1, 0},
        {"printing ends", stopPrinter, true, false, {"Play 1"}, true, 0, 1},
        {"printing ends, no file", stopPrinter, false, false, {}, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StatusWorld w(c.FilesThere);
        ClassStatusDisplay display = w.Display(c.ThinClient);
        EXPECT_EQ(c.Call(display), c.Result);

        std::vector<std::string> expected;
        // The placeholders become the real paths under this world's program folder.
        for (std::string call : c.PlayerCalls) {
            if (call == "Open <progress>") {
                call = "Open " + w.ProgramPath("AVIs/PROGRESS.avi");
            } else if (call == "Open <printer>") {
                call = "Open " + w.ProgramPath("AVIs/printer.avi");
            }
            expected.push_back(call);
        }
        EXPECT_EQ(w.Player.Calls, expected);
        EXPECT_EQ(w.Pointer.Starts, c.PointerStarts);
        EXPECT_EQ(w.Pointer.Stops, c.PointerStops);
    }
}

TEST(ClassStatusDisplay, AnimationThatWillNotOpenIsNotPlayedButTheHourglassStillShows)
{
    StatusWorld w;
    // The player refuses every file, so the call stops after the failed Open.
    w.Player.OpensFiles = false;
    ClassStatusDisplay display = w.Display();
    EXPECT_FALSE(display.StartProgressAnimationAndHourGlassMouse());
    EXPECT_EQ(w.Player.Calls, (std::vector<std::string>{"Open " + w.ProgramPath("AVIs/PROGRESS.avi")}));
    EXPECT_EQ(w.Pointer.Starts, 1);
}

TEST(ClassStatusDisplay, BusyBracketLeavesTheAnimationAtRestAndThePointerNormal)
{
    StatusWorld w;
    ClassStatusDisplay display = w.Display();
    display.StartProgressAnimationAndHourGlassMouse();
    // Playing shows the repeated run is under way between the two calls.
    EXPECT_TRUE(w.Player.Playing);
    display.StopProgressAnimationAndNormalMouse();
    EXPECT_FALSE(w.Player.Playing);
    // Equal counts leave the pointer normal after the bracket.
    EXPECT_EQ(w.Pointer.Starts, w.Pointer.Stops);
}

// ---- thin-client behaviour ----------------------------------------------------------------------

TEST(ClassStatusDisplay, ThinClientFlagStartsSetAndDecidesWhetherTheAnimationShows)
{
    StatusWorld w;
    ASSERT_TRUE(support::DefineDesign(w.World.CurrentProblem, FamilyEssolt, {}, 3000, 3000));

    // Built directly, without Display(), so the flag is still at its initial value.
    ClassStatusDisplay display = StatusDisplayOver(w.World, w.Panel, w.Player, w.Pointer, w.Bar, [] {});
    // A fresh display starts out as a thin client.
    EXPECT_TRUE(display.ThinClientOperation());
    EXPECT_TRUE(w.Player.Calls.empty()); // being made changes nothing on the panel

    struct Case
    {
        bool ThinClient;
        bool FileThere;
        std::vector<std::string> AfterFlag;
        std::vector<std::string> AfterUpdate;
    };
    // Setting the flag shows or hides the animation at once, whether or not its file exists. An
    // update then shows it again only when the display is not a thin client and the file is there.
    const std::vector<Case> cases = {
        {false, true, {"Show"}, {"Show"}},
        {true, true, {"Hide"}, {}},
        {false, false, {"Show"}, {}},
        {true, false, {"Hide"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "thin " << c.ThinClient << ", file " << c.FileThere);
        StatusWorld world(c.FileThere);
        ASSERT_TRUE(support::DefineDesign(world.World.CurrentProblem, FamilyEssolt, {}, 3000, 3000));
        ClassStatusDisplay fresh =
            StatusDisplayOver(world.World, world.Panel, world.Player, world.Pointer, world.Bar, [] {});
        fresh.ThinClientOperation(c.ThinClient);
        EXPECT_EQ(fresh.ThinClientOperation(), c.ThinClient);
        EXPECT_EQ(world.Player.Calls, c.AfterFlag);
        world.Player.Calls.clear();
        fresh.UpdateStatusDisplay();
        EXPECT_EQ(world.Player.Calls, c.AfterUpdate);
    }
}

// ---- the recent files ---------------------------------------------------------------------------

TEST(ClassStatusDisplay, RecentFileEntriesShowTheFirstNAndTheSeparatorOnlyWithThem)
{
    struct Case
    {
        int16_t Count;
        int VisibleEntries;
        bool Separator;
    };
    // A negative count shows no entries, and a count above 9 shows all 9 of them.
    const std::vector<Case> cases = {{0, 0, false}, {-1, 0, false}, {1, 1, true},
                                     {4, 4, true},  {9, 9, true},   {30, 9, true}};
    for (const Case& c : cases) {
        StatusWorld w;
        // Nine entries start visible and the separator starts opposite to its expected state, so
        // each check sees a real write.
        w.Panel.FileEntries.assign(9, true);
        w.Panel.FileListBreakEnd = !c.Separator;
        w.Display().SetFileListCountVisible(c.Count);
        std::vector<bool> expected(9, false);
        for (int i = 0; i < c.VisibleEntries; ++i) {
            expected[static_cast<std::size_t>(i)] = true;
        }
        EXPECT_EQ(w.Panel.FileEntries, expected) << c.Count;
        EXPECT_EQ(w.Panel.FileListBreakEnd, c.Separator) << c.Count;
    }
}

// ---- the progress bar ---------------------------------------------------------------------------

TEST(ClassStatusDisplay, ProgressBarShowsTheShareOfARangeAndIgnoresWhatIsNotOne)
{
    struct Case
    {
        int16_t Lowest;
        int16_t Highest;
        int16_t Actual;
        int32_t Expected; // the bar starts at 37
    };
    // The share is (actual − lowest) × 100 / (highest − lowest), rounded: 1 of 3 gives 33 and 2 of
    // 3 gives 67. From −32768 to 32767 at 0, that is 32768 × 100 / 65535 = 50.0008, so 50. Equal
    // or reversed bounds, or an actual outside them, leave the bar at 37.
    const std::vector<Case> cases = {
        {0, 50, 25, 50},
        {0, 3, 1, 33},
        {0, 3, 2, 67},
        {10, 20, 10, 0},
        {10, 20, 20, 100},
        {-10, 10, 0, 50},
        // Ranges whose share would overflow 16-bit arithmetic a hundred times over.
        {0, 32767, 32767, 100},
        {-32768, 32767, 0, 50},
        {-32768, 32767, 32767, 100},
        // Not a share: the bar stays.
        {10, 10, 10, 37},
        {20, 10, 15, 37},
        {0, 100, 101, 37},
        {0, 100, -1, 37},
    };
    for (const Case& c : cases) {
        StatusWorld w;
        // 37 marks a bar the call left alone.
        w.Bar.SetValue(37);
        w.Display().ProgressBarDraw(c.Lowest, c.Highest, c.Actual);
        EXPECT_EQ(w.Bar.Value(), c.Expected) << c.Lowest << ".." << c.Highest << " at " << c.Actual;
    }
}

TEST(ClassStatusDisplay, ProgressBarTakesOnlyValuesInItsRange)
{
    // Only 0 to 100 is written; anything outside leaves the bar at 37.
    const std::vector<std::pair<int16_t, int32_t>> cases = {
        {0, 0}, {55, 55}, {100, 100}, {101, 37}, {-1, 37}};
    for (const auto& [value, expected] : cases) {
        StatusWorld w;
        w.Bar.SetValue(37);
        w.Display().WriteFileSaveProgressBar(value);
        EXPECT_EQ(w.Bar.Value(), expected) << value;
    }

    StatusWorld w;
    // Clearing sets the bar to its own minimum, here 10, not to zero.
    w.Bar.Lowest = 10;
    w.Bar.SetValue(60);
    w.Display().ClearProgressBar();
    EXPECT_EQ(w.Bar.Value(), 10);
}

TEST(ClassStatusDisplay, FinishingRunClimbsOneStepAtATimeThenEmptiesTheBar)
{
    struct Case
    {
        int32_t From;
        int Steps;
    };
    // From 40 the bar takes 60 steps; from 100 it takes none and is only emptied.
    for (const Case& c : std::vector<Case>{{40, 60}, {0, 100}, {100, 0}}) {
        StatusWorld w;
        w.Bar.SetValue(c.From);
        // The record is cleared so only the finishing run's writes are compared.
        w.Bar.Values.clear();
        w.Display().GraduallyFinishProgressBar();

        std::vector<int32_t> expected;
        // One write per step up to 100, then 0; each step also calls the pause once.
        for (int32_t v = c.From + 1; v <= 100; ++v) {
            expected.push_back(v);
        }
        expected.push_back(0);
        EXPECT_EQ(w.Bar.Values, expected) << c.From;
        EXPECT_EQ(w.Pauses, c.Steps) << c.From;
    }
}

TEST(ClassStatusDisplay, FinishingRunEndsOnABarThatRefusesItsValues)
{
    // A bar that never moves must not hold the program in the finishing run.
    class StuckBar final : public platform::ProgressBar
    {
    public:
        // Counts writes to show the run still ends.
        int Writes = 0;
        int32_t Minimum() const override { return 0; }
        int32_t Maximum() const override { return 100; }
        // Value never moves from 5, whatever is written.
        int32_t Value() const override { return 5; }
        void SetValue(int32_t) override { ++Writes; }
    };
    StatusWorld w;
    StuckBar bar;
    ClassStatusDisplay display = StatusDisplayOver(w.World, w.Panel, w.Player, w.Pointer, bar, [] {});
    display.GraduallyFinishProgressBar();
    // 96 is the run from 5 as if the bar had moved: 95 steps to 100, then the final write of 0.
    EXPECT_EQ(bar.Writes, 96);
}

// The printed pages of a design: the summary with its counts and calibration shapes, the plan to
// scale, the job reference, the printer chosen, and what a failing printer leaves behind.
//
// The recording printer's sheet: portrait 11520 x 17280 twips, printable 200 x 290 mm (landscape
// swapped); characters 2.5 mm wide and lines 5 mm high at 10 points, 2 and 4 mm at 8. So at 10 points
// the print zones are 35 mm wide, at 8 points 28 mm.

#include "io/ClassPrintHandler.h"

#include "model/ClassFamilyDetails.h"
#include "platform/headless/RecordingPrinter.h"
#include "support/LayoutWorld.h"
#include "support/MainWindowWorld.h"
#include "support/PrintTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::PageOrientation;
using platform::headless::RecordedPrintJob;
using platform::headless::RecordingPage;
using platform::headless::RecordingPrinter;
using platform::headless::RecordingPrinters;
using support::Highlighted;
using support::MainWindowWorld;
using support::Paver;

const char* const PictureFile = "Images/General.bmp";
// 100 mm wide: centred on the 200 mm the page's 11520 twips make in whole centimetres.
constexpr int32_t PictureWidthInPixels = 378;

using support::PrinterErrorText;

// A handler printing the main window's design, holding that window still as the Print command does.
ClassPrintHandler HandlerFor(MainWindowWorld& w, platform::Printers& printers)
{
    return ClassPrintHandler(w.World.CurrentProblem, w.World.TheSolution, w.World.ThePerimeter,
                             w.World.ThePlatform.TheDialogs, w.World.ThePlatform.TheClock,
                             w.World.PrinterJobNumber, w.Commands, printers, PictureFile,
                             PictureWidthInPixels);
}

PaverRecord Removed(PaverRecord r)
{
    r.DeleState = 0;
    return r;
}

// Entries of one page: 0 the summary, 1 the plan (without the end of the job).
std::vector<std::string> PageEntries(const RecordedPrintJob& job, std::size_t page)
{
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& entry : job.Entries) {
        if (entry == "newpage") {
            pages.emplace_back();
        } else if (entry != "enddoc" && entry != "killdoc") {
            pages.back().push_back(entry);
        }
    }
    return page < pages.size() ? pages[page] : std::vector<std::string>{};
}

// The plan's figures below its header, from the font set for the key letters on.
std::vector<std::string> PlanFigures(const RecordedPrintJob& job)
{
    const std::vector<std::string> plan = PageEntries(job, 1);
    const auto font = std::find(plan.begin(), plan.end(), "font 8");
    return font == plan.end() ? std::vector<std::string>{} : std::vector<std::string>(font + 1, plan.end());
}

// The texts of the summary's count lines, without their positions.
std::vector<std::string> CountTexts(const RecordedPrintJob& job)
{
    std::vector<std::string> texts;
    bool inCounts = false;
    for (const std::string& entry : PageEntries(job, 0)) {
        if (entry.find("Estimated size") != std::string::npos) {
            break;
        }
        if (inCounts) {
            texts.push_back(entry.substr(entry.find(' ', 5) + 1));
        }
        inCounts = inCounts || entry.find("Paving counts") != std::string::npos;
    }
    return texts;
}

// The main window's world with a design laid by hand, and a handler printing it on recorded printers.
class PrintWorld
{
public:
    PrintWorld()
    {
        W.Commands.Form_Load();
        W.World.PrinterJobNumber = 42;
    }

    bool Design(int32_t family, const support::EntryNumbers& used, int32_t widthInMM, int32_t heightInMM,
                const std::vector<PaverRecord>& records)
    {
        if (!W.NewDesign(family, used, widthInMM, heightInMM)) {
            return false;
        }
        ClassTheSolution& solution = W.World.TheSolution;
        solution.NewSolution();
        for (const PaverRecord& r : records) {
            solution.AddNewUserDefinedPaver(r.X, r.Y, r.Width, r.Height, r.DeleState, r.DispState,
                                            r.MoveState, r.PerimState);
        }
        solution.setState(SolutionStateSolved);
        return true;
    }

    // Essolt with I, F, D and A chosen, in that order in the definition, on a grid of 3000 mm
    // square (ten 300 mm cells each way), printed at 0.06 mm per mm: the height of 180 mm limits.
    // Two I, one F turned, two D, no A, an H that was not chosen, a perimeter block and an excluded
    // cell; a square polygon and a circle.
    bool SampleDesign()
    {
        if (!Design(FamilyEssolt, {1, 4, 6, 9}, 3100, 3100,
                    {Highlighted(Paver(0, 0, 300, 300)), Paver(300, 0, 300, 300), Paver(600, 0, 600, 300),
                     Paver(0, 300, 600, 600), Paver(600, 300, 600, 600), Paver(1200, 0, 300, 450),
                     Paver(0, 2700, 300, 300, 0, PaverKindPerimeter),
                     Paver(2700, 2700, 300, 300, 0, PaverKindUserDefinedPerimeter)})) {
            return false;
        }
        W.World.ThePerimeter.Boundary.AddNewSquareBoundary(1200, 600, 1500, 1500);
        W.World.ThePerimeter.Boundary.AddNewCircleBoundary(1000, 2400, 600);
        return true;
    }

    // As the Print command does: the printer chosen, no excluded cells on the plan.
    void Print(const std::string& device = "Office laser")
    {
        Handler.SetSelectedPrinterDeviceName(device);
        Handler.DisablePrintUserDefinedPavers();
        Handler.PrintPatio();
    }

    const RecordedPrintJob& Job() const { return Printers.Jobs.back(); }

    MainWindowWorld W;
    RecordingPrinters Printers;
    ClassPrintHandler Handler = HandlerFor(W, Printers);
};

TEST(ClassPrintHandlerTest, TheSampleDesignPrintsItsSummaryAndItsPlan)
{
    PrintWorld p;
    ASSERT_TRUE(p.SampleDesign());
    p.W.Headless.Dialogs.Expect("Design details have been sent to your printer (Office laser)",
                                MessageIcon::Exclamation, MessageButtons::OK, MessageAnswer::OK);
    p.Print();

    ASSERT_EQ(p.Printers.Jobs.size(), 1U);
    const RecordedPrintJob& job = p.Job();
    // The header takes a line and is followed by two empty ones (15 mm); eight lines of a blank and a
    // break move 80 mm further down. Each TAB from the left edge goes to the first zone at 35 mm; a
    // count line's text ends at 35 + 72 x 2.5 = 215 mm, so its number stands in the zone at 245.
    EXPECT_EQ(
        PageEntries(job, 0),
        (std::vector<std::string>{
            "orientation portrait",
            "font 10",
            "text 35,0 Quarnel Tessaly 2005 - 2005-06-01 at 12:00:00 - Ref: 0000000042   - Page 1",
            "picture Images/General.bmp 50,10",
            "text 35,95 You selected Essolt paving.",
            "text 35,105 Paving counts are as follows (sorted in key letter order)",
            "text 35,110 Total number of paving sized 600 x 600mm (shown as D on the diagram) is ",
            "text 245,110 2",
            "text 35,115 Total number of paving sized 300 x 600mm (shown as F on the diagram) is ",
            "text 245,115 1",
            "text 35,120 Total number of paving sized 300 x 300mm (shown as I on the diagram) is ",
            "text 245,120 2",
            "text 35,135 Estimated size",
            // Ten cells with nine joints of two fifths of 20 mm each way.
            "text 35,140 You asked for a size of 3100mm by 3100mm - the solution has an estimated size of "
            "3072mm by 3072mm",
            "text 35,150 Important Note",
            "text 35,155 Please note that the estimated size of the solution is intended as a guide only.",
            "text 35,160 When laying the paving in a random pattern, the joint widths will be variable - "
            "from",
            "text 35,165 approximately 10mm to 30mm. Therefore the length and width of the solution that",
            "text 35,170 is generated can only be estimated and dry laying first is always recommended.",
            "text 35,180 For further help call the Quarnel Consumer Helpline on 0345 600 2005.",
            // 1/64 mm per twip: the square's side 2000 twips, its top at 0.8 x 17280 twips.
            "box 84.375,226 115.625,257.25",
            "circle 100,241.625 15.2344",
            "font 8",
            // 66 and 59 characters of 2 mm, centred on 100 mm.
            "text 34,260.375 Verify that your printer is working correctly by checking that the",
            "text 41,264.375 circle and square shapes above are regular and not squashed",
        }));
    // The header starts at 10 mm, so its TAB goes to the first 8-point zone at 28 mm. A design point
    // (X, Y) lands at (0.06 X + 10, 0.06 Y + 10); each key letter, 2 x 4 mm, is centred in its paver.
    EXPECT_EQ(PageEntries(job, 1),
              (std::vector<std::string>{
                  "orientation landscape",
                  "text 28,0 Quarnel Tessaly 2005 - 2005-06-01 at 12:00:00 - Ref: 0000000042   - Page 2",
                  "font 8",
                  "box 10,10 28,28",
                  "text 18,17 I",
                  "box 28,10 46,28",
                  "text 36,17 I",
                  "box 46,10 82,28",
                  "text 63,17 F",
                  "box 10,28 46,64",
                  "text 27,44 D",
                  "box 46,28 82,64",
                  "text 63,44 D",
                  "box 82,10 100,37",
                  "text 90,21.5 H",
                  // The polygon from (900, 1200) to (2100, 1800), each corner in a 2 mm square.
                  "line 64,82 136,82",
                  "box 63,81 65,83",
                  "line 136,82 136,118",
                  "box 135,81 137,83",
                  "line 136,118 64,118",
                  "box 135,117 137,119",
                  "line 64,118 64,82",
                  "box 63,117 65,119",
                  "circle 154,46 30",
                  "box 153,45 155,47",
              }));
    EXPECT_EQ(job.Entries.back(), "enddoc");
    EXPECT_EQ(job.Pages,
              (std::vector<PageOrientation>{PageOrientation::Portrait, PageOrientation::Landscape}));
    EXPECT_TRUE(p.W.Headless.Dialogs.AllMet());
    EXPECT_EQ(p.W.World.PrinterJobNumber, 43.0);
    EXPECT_EQ(p.Handler.GetJobNumber(), "Ref: 0000000043");
    // Counting highlighted every paver; none is left highlighted, not even the one the user had.
    EXPECT_EQ(p.W.World.TheSolution.CountAllHighlightedPavers(), 0);
}

TEST(ClassPrintHandlerTest, CountsAreListedByKeyLetterLeavingOutSizesNotLaid)
{
    struct Case
    {
        const char* Name;
        int32_t Family;
        support::EntryNumbers Used;
        std::vector<PaverRecord> Laid;
        std::vector<std::string> Texts;
    };
    const std::vector<Case> cases = {
        {"C, B and A in the definition",
         FamilyEssolt,
         {7, 8, 9},
         {Paver(0, 0, 600, 750), Paver(600, 0, 900, 600), Paver(1500, 0, 750, 750)},
         {"Total number of paving sized 750 x 750mm (shown as A on the diagram) is ", "1",
          "Total number of paving sized 600 x 900mm (shown as B on the diagram) is ", "1",
          "Total number of paving sized 600 x 750mm (shown as C on the diagram) is ", "1"}},
        {"A, D, B, C in the definition, A not laid; counted in grid measure, listed in catalogue measure",
         FamilyDunmarl,
         {},
         {Paver(0, 0, 225, 675), Paver(225, 0, 450, 450), Paver(675, 0, 450, 450), Paver(0, 675, 675, 450)},
         {"Total number of paving sized 440 x 440mm (shown as B on the diagram) is ", "2",
          "Total number of paving sized 440 x 665mm (shown as C on the diagram) is ", "1",
          "Total number of paving sized 215 x 665mm (shown as D on the diagram) is ", "1"}},
        // The counts are those of the plan, which leaves out what is no part of the design.
        {"three I and a removed one",
         FamilyEssolt,
         {1},
         {Paver(0, 0, 300, 300), Paver(300, 0, 300, 300), Paver(600, 0, 300, 300),
          Removed(Paver(900, 0, 300, 300))},
         {"Total number of paving sized 300 x 300mm (shown as I on the diagram) is ", "3"}},
        {"an F only removed, highlighted or not, and a highlighted perimeter block of the size of I",
         FamilyEssolt,
         {1, 4},
         {Paver(0, 0, 300, 300), Removed(Paver(300, 0, 600, 300)),
          Removed(Highlighted(Paver(0, 300, 300, 600))), Paver(0, 2700, 300, 300, 1, PaverKindPerimeter)},
         {"Total number of paving sized 300 x 300mm (shown as I on the diagram) is ", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PrintWorld p;
        ASSERT_TRUE(p.Design(c.Family, c.Used, 3100, 3100, c.Laid));
        p.W.Headless.Dialogs.Answer(MessageAnswer::OK);
        p.Print();
        ASSERT_EQ(p.Printers.Jobs.size(), 1U);
        EXPECT_EQ(CountTexts(p.Job()), c.Texts);
    }
}

TEST(ClassPrintHandlerTest, ThePlanFillsTheUsableAreaAsFarAsTheLayoutsProportionsAllow)
{
    const RecordingPage borderlessA4{11906, 16838, 210.0, 297.0};
    struct Case
    {
        const char* Name;
        RecordingPage Page;
        int32_t Family;
        int32_t Width;
        int32_t Length;
        PaverRecord Corner; // the paver in the grid's far corner
        std::string Box;
    };
    const std::vector<Case> cases = {
        {"3000 x 3000 on 270 x 180: the height limits, 0.06", RecordingPage{}, FamilyEssolt, 3100, 3100,
         Paver(2700, 2700, 300, 300), "box 172,172 190,190"},
        {"8000 x 4000 on 277 x 190: the width limits, 0.034625", borderlessA4, FamilyNessick, 8800, 4400,
         Paver(7800, 3800, 200, 200), "box 280.075,141.575 287,148.5"},
        {"12000 x 2000 on 270 x 180: the width limits, 0.0225", RecordingPage{}, FamilyNessick, 13200, 2200,
         Paver(11800, 1800, 200, 200), "box 275.5,50.5 280,55"},
        {"6000 x 6000 on 270 x 180: the height limits, 0.03", RecordingPage{}, FamilyNessick, 6600, 6600,
         Paver(5800, 5800, 200, 200), "box 184,184 190,190"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PrintWorld p;
        p.Printers.Page = c.Page;
        ASSERT_TRUE(p.Design(c.Family, {1}, c.Width, c.Length, {c.Corner}));
        p.W.Headless.Dialogs.Answer(MessageAnswer::OK);
        p.Print();
        ASSERT_EQ(p.Printers.Jobs.size(), 1U);
        const std::vector<std::string> figures = PlanFigures(p.Job());
        ASSERT_FALSE(figures.empty());
        EXPECT_EQ(figures.front(), c.Box);
    }
}

TEST(ClassPrintHandlerTest, ThePlanDrawsPresentPaversAndExcludedCellsOnlyWhenAskedTo)
{
    struct Case
    {
        const char* Name;
        PaverRecord Record;
        bool PrintUserDefinedPavers;
        std::vector<std::string> Figures;
    };
    const PaverRecord cell = Paver(0, 0, 300, 300, 0, PaverKindUserDefinedPerimeter);
    const std::vector<std::string> nothing;
    const std::vector<std::string> crossedBox = {"box 13,13 25,25", "line 13,13 25,25", "line 13,25 25,13"};
    const std::vector<Case> cases = {
        {"a field paver", Paver(0, 0, 300, 300), false, {"box 10,10 28,28", "text 18,17 I"}},
        {"a field paver, excluded cells wanted",
         Paver(0, 0, 300, 300),
         true,
         {"box 10,10 28,28", "text 18,17 I"}},
        {"a removed field paver", Removed(Paver(0, 0, 300, 300)), true, nothing},
        {"an excluded cell, 50 mm in from each side", cell, true, crossedBox},
        {"an excluded cell, as the Print command prints", cell, false, nothing},
        {"an excluded cell given back", Removed(cell), true, nothing},
        {"a perimeter block", Paver(0, 0, 300, 300, 0, PaverKindPerimeter), true, nothing},
        {"a centre-fill frame block", Paver(0, 0, 300, 300, 0, PaverKindDummyPerimeter), true, nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PrintWorld p;
        // A field paver elsewhere, so that the design has something to print.
        ASSERT_TRUE(p.Design(FamilyEssolt, {1}, 3100, 3100, {c.Record, Paver(2700, 2700, 300, 300)}));
        p.W.Headless.Dialogs.Answer(MessageAnswer::OK);
        p.Handler.SetSelectedPrinterDeviceName("Office laser");
        if (c.PrintUserDefinedPavers) {
            p.Handler.EnablePrintUserDefinedPavers();
        } else {
            p.Handler.DisablePrintUserDefinedPavers();
        }
        p.Handler.PrintPatio();
        ASSERT_EQ(p.Printers.Jobs.size(), 1U);
        std::vector<std::string> expected = c.Figures;
        expected.insert(expected.end(), {"box 172,172 190,190", "text 180,179 I"});
        EXPECT_EQ(PlanFigures(p.Job()), expected);
    }
}

TEST(ClassPrintHandlerTest, ExcludedCellsArePrintedUnlessTurnedOff)
{
    PrintWorld p;
    ASSERT_TRUE(
        p.Design(FamilyEssolt, {1}, 3100, 3100,
                 {Paver(0, 0, 300, 300, 0, PaverKindUserDefinedPerimeter), Paver(2700, 2700, 300, 300)}));
    p.W.Headless.Dialogs.Answer(MessageAnswer::OK);
    p.Handler.SetSelectedPrinterDeviceName("Office laser");
    p.Handler.PrintPatio();
    ASSERT_EQ(p.Printers.Jobs.size(), 1U);
    EXPECT_EQ(PlanFigures(p.Job()).front(), "box 13,13 25,25");
}

TEST(ClassPrintHandlerTest, ACircleIsPrintedWithItsRadiusInWholeMillimetresHalvesToEven)
{
    struct Case
    {
        int32_t Diameter;
        std::string Circle;
    };
    // 6000 mm square at 0.03: a centre of (3000, 3000) prints at (100, 100).
    const std::vector<Case> cases = {
        {1000, "circle 100,100 15"}, {1100, "circle 100,100 16"}, {1300, "circle 100,100 20"},
        {1167, "circle 100,100 18"}, {1166, "circle 100,100 17"}, {33, "circle 100,100 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Diameter);
        PrintWorld p;
        ASSERT_TRUE(p.Design(FamilyNessick, {1}, 6600, 6600, {}));
        p.W.World.ThePerimeter.Boundary.AddNewCircleBoundary(c.Diameter, 3000, 3000);
        p.W.Headless.Dialogs.Answer(MessageAnswer::OK);
        p.Print();
        ASSERT_EQ(p.Printers.Jobs.size(), 1U);
        EXPECT_EQ(PlanFigures(p.Job()), (std::vector<std::string>{c.Circle, "box 99,99 101,101"}));
    }
}

TEST(ClassPrintHandlerTest, APolygonStillBeingDrawnIsNotPrinted)
{
    PrintWorld p;
    ASSERT_TRUE(p.Design(FamilyEssolt, {1}, 3100, 3100, {}));
    ClassBoundary& boundary = p.W.World.ThePerimeter.Boundary;
    boundary.AddNewSquareBoundary(1200, 600, 1500, 1500);
    boundary.setPolyBoundaryState(BoundaryIncomplete);
    p.W.Headless.Dialogs.Answer(MessageAnswer::OK);
    p.Print();
    ASSERT_EQ(p.Printers.Jobs.size(), 1U);
    EXPECT_TRUE(PlanFigures(p.Job()).empty());
}

TEST(ClassPrintHandlerTest, TheJobReferenceHasTenDigitsWithLeadingZeros)
{
    struct Case
    {
        double JobNumber;
        std::string Reference;
    };
    const std::vector<Case> cases = {
        {42.0, "Ref: 0000000042"},
        {0.0, "Ref: 0000000000"},
        {9999999999.0, "Ref: 9999999999"},
        // Beyond ten digits every digit shows.
        {12345678901.0, "Ref: 12345678901"},
        {-7.0, "Ref: -0000000007"},
        // A number read from the settings with a fraction shows whole, halves to even.
        {41.5, "Ref: 0000000042"},
        {42.5, "Ref: 0000000042"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.JobNumber);
        PrintWorld p;
        p.W.World.PrinterJobNumber = c.JobNumber;
        EXPECT_EQ(p.Handler.GetJobNumber(), c.Reference);
    }
}

TEST(ClassPrintHandlerTest, TheJobGoesToTheListedPrinterChosenOrElseToTheCurrentOne)
{
    struct Case
    {
        const char* Chosen;
        std::string Device;
    };
    const std::vector<Case> cases = {
        {"Plotter", "Plotter"},           {"PDF file", "PDF file"},
        {"Office laser", "Office laser"}, {"A printer typed in", "Office laser"},
        {"plotter", "Office laser"},      {"", "Office laser"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Chosen);
        PrintWorld p;
        p.Printers.Names = {"Office laser", "Plotter", "PDF file"};
        ASSERT_TRUE(p.SampleDesign());
        p.Handler.SetPdfFile("/home/tessaly/Patio.pdf");
        // The message names the printer the job went to.
        p.W.Headless.Dialogs.Expect("Design details have been sent to your printer (" + c.Device + ")",
                                    MessageIcon::Exclamation, MessageButtons::OK, MessageAnswer::OK);
        p.Print(c.Chosen);
        ASSERT_EQ(p.Printers.Jobs.size(), 1U);
        EXPECT_EQ(p.Job().RequestedDeviceName, c.Chosen);
        EXPECT_EQ(p.Job().DeviceName, c.Device);
        EXPECT_EQ(p.Job().PdfFile, "/home/tessaly/Patio.pdf");
        EXPECT_EQ(p.Handler.GetSelectedPrinterDeviceName(), c.Chosen);
        EXPECT_TRUE(p.W.Headless.Dialogs.AllMet());
    }
}

TEST(ClassPrintHandlerTest, ThereArePrintersWhileAnyEntryIsListed)
{
    PrintWorld p;
    EXPECT_TRUE(p.Handler.IsThereAnyPrinters());
    p.Printers.Names = {std::string(platform::Printers::PdfFileEntry)};
    EXPECT_TRUE(p.Handler.IsThereAnyPrinters());
    p.Printers.Names.clear();
    EXPECT_FALSE(p.Handler.IsThereAnyPrinters());
}

// A printer list that notes how the window stood when the job started.
class WatchedPrinters final : public platform::Printers
{
public:
    explicit WatchedPrinters(MainWindowWorld& world) : World(world) {}

    std::vector<std::string> DeviceNames() const override { return Recorder.DeviceNames(); }
    std::string CurrentDeviceName() const override { return Recorder.CurrentDeviceName(); }
    std::unique_ptr<platform::Printer> StartJob(const std::string& deviceName,
                                                const std::string& pdfFile) override
    {
        ButtonsAtStart = World.Window.MainButtons();
        PointerAtStart = World.Window.Pointer;
        MouseHandlerAtStart = World.World.MouseHandler.IsMouseHandlerEnabled();
        return Recorder.StartJob(deviceName, pdfFile);
    }

    MainWindowWorld& World;
    RecordingPrinters Recorder;
    std::vector<bool> ButtonsAtStart;
    SurfacePointer PointerAtStart = SurfacePointerDefault;
    bool MouseHandlerAtStart = true;
};

TEST(ClassPrintHandlerTest, TheWindowTakesNoInputWhileTheJobIsBuilt)
{
    MainWindowWorld w;
    w.Commands.Form_Load();
    ASSERT_TRUE(w.NewDesign(FamilyEssolt, {1}, 3100, 3100));
    w.World.TheSolution.AddNewPaver(0, 0, 300, 300);
    w.World.TheSolution.setState(SolutionStateSolved);
    WatchedPrinters printers(w);
    ClassPrintHandler handler = HandlerFor(w, printers);
    w.Headless.Dialogs.Answer(MessageAnswer::OK);
    handler.SetSelectedPrinterDeviceName("Office laser");
    handler.PrintPatio();

    EXPECT_EQ(printers.ButtonsAtStart, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(printers.PointerAtStart, SurfacePointerHourglass);
    EXPECT_FALSE(printers.MouseHandlerAtStart);
    EXPECT_EQ(w.Window.MainButtons(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(w.Window.Pointer, SurfacePointerDefault);
    EXPECT_TRUE(w.World.MouseHandler.IsMouseHandlerEnabled());
}

TEST(ClassPrintHandlerTest, AFailingPrinterThrowsTheJobAwayOnEitherPage)
{
    // Drawing calls of the sample's summary and of the whole job, from a job that went through.
    int summaryDrawings = 0;
    int allDrawings = 0;
    {
        PrintWorld p;
        ASSERT_TRUE(p.SampleDesign());
        p.W.Headless.Dialogs.Answer(MessageAnswer::OK);
        p.Print();
        ASSERT_EQ(p.Printers.Jobs.size(), 1U);
        for (std::size_t page = 0; page < 2; ++page) {
            const std::vector<std::string> entries = PageEntries(p.Job(), page);
            const int drawings = static_cast<int>(
                std::count_if(entries.begin(), entries.end(), RecordingPrinter::IsDrawingEntry));
            summaryDrawings = page == 0 ? drawings : summaryDrawings;
            allDrawings += drawings;
        }
    }

    struct Case
    {
        const char* Name;
        std::function<void(RecordingPrinters&)> Fail;
        std::vector<PageOrientation> PagesStarted;
    };
    const std::vector<Case> cases = {
        {"the job cannot start", [](RecordingPrinters& r) { r.FailToStart = true; }, {}},
        {"the summary's first drawing", [](RecordingPrinters& r) { r.FailAtDrawingCall = 1; }, {}},
        {"the summary's last drawing",
         [&](RecordingPrinters& r) { r.FailAtDrawingCall = summaryDrawings; },
         {PageOrientation::Portrait}},
        {"the plan's header",
         [&](RecordingPrinters& r) { r.FailAtDrawingCall = summaryDrawings + 1; },
         {PageOrientation::Portrait}},
        {"the plan's last drawing",
         [&](RecordingPrinters& r) { r.FailAtDrawingCall = allDrawings; },
         {PageOrientation::Portrait, PageOrientation::Landscape}},
        {"sending the job",
         [](RecordingPrinters& r) { r.FailAtEndDoc = true; },
         {PageOrientation::Portrait, PageOrientation::Landscape}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PrintWorld p;
        ASSERT_TRUE(p.SampleDesign());
        c.Fail(p.Printers);
        p.W.Headless.Dialogs.Expect(PrinterErrorText, MessageIcon::Critical, MessageButtons::OK,
                                    MessageAnswer::OK);
        p.Print();

        if (c.PagesStarted.empty() && p.Printers.Jobs.empty()) {
            // Nothing was started, so there is nothing to throw away.
        } else {
            ASSERT_EQ(p.Printers.Jobs.size(), 1U);
            EXPECT_EQ(p.Job().Entries.back(), "killdoc");
            EXPECT_EQ(std::count(p.Job().Entries.begin(), p.Job().Entries.end(), "enddoc"), 0);
            EXPECT_EQ(p.Job().Pages, c.PagesStarted);
        }
        EXPECT_TRUE(p.W.Headless.Dialogs.AllMet());
        EXPECT_EQ(p.W.Headless.Dialogs.Shown().size(), 1U);
        EXPECT_EQ(p.W.World.PrinterJobNumber, 42.0);
        EXPECT_EQ(p.W.Window.MainButtons(), (std::vector<bool>{true, true, true, true}));
        EXPECT_EQ(p.W.Window.Pointer, SurfacePointerDefault);
        EXPECT_TRUE(p.W.World.MouseHandler.IsMouseHandlerEnabled());
    }
}

TEST(ClassPrintHandlerTest, ThePrintAfterAFailedOneIsAJobOfItsOwn)
{
    PrintWorld p;
    ASSERT_TRUE(p.SampleDesign());
    p.Printers.FailAtDrawingCall = 3;
    p.W.Headless.Dialogs.Expect(PrinterErrorText, MessageIcon::Critical, MessageButtons::OK,
                                MessageAnswer::OK);
    p.Print();
    p.Printers.FailAtDrawingCall = 0;
    p.W.Headless.Dialogs.Expect("Design details have been sent to your printer (Office laser)",
                                MessageIcon::Exclamation, MessageButtons::OK, MessageAnswer::OK);
    ClassPrintHandler again = HandlerFor(p.W, p.Printers);
    again.SetSelectedPrinterDeviceName("Office laser");
    again.PrintPatio();

    ASSERT_EQ(p.Printers.Jobs.size(), 2U);
    EXPECT_EQ(p.Printers.Jobs[0].Entries.back(), "killdoc");
    const std::vector<std::string> summary = PageEntries(p.Printers.Jobs[1], 0);
    ASSERT_GE(summary.size(), 3U);
    EXPECT_EQ(summary[2],
              "text 35,0 Quarnel Tessaly 2005 - 2005-06-01 at 12:00:00 - Ref: 0000000042   - Page 1");
    EXPECT_EQ(p.Printers.Jobs[1].Entries.back(), "enddoc");
    EXPECT_TRUE(p.W.Headless.Dialogs.AllMet());
    EXPECT_EQ(p.W.World.PrinterJobNumber, 43.0);
}

} // namespace

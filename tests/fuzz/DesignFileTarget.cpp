// A design file read the way File > Open reads it: into the global objects of a running program that
// holds a design already. The file either opens whole, or is refused with the design left exactly as
// it was, undo step and all. A design that opens is saved with Save As and opened again, and must
// come back as the file keeps it; saved once more it gives the same bytes.

#include "fuzz/FuzzTargets.h"

#include "fuzz/FuzzSupport.h"
#include "model/ClassCatalogToPatch.h"
#include "model/ClassFamilyDetails.h"
#include "support/DesignSnapshot.h"
#include "support/MainWindowWorld.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace fuzz {

namespace {

using support::DesignSnapshot;

const std::string OverlapNote = "Note that there are overlapping pavers (highlighted) in this solution.";
const std::string OverlapSaveQuestion =
    "There are overlapping pavers (highlighted) in this solution - are you sure you want to save it?";

// Where two snapshots part, for the report.
std::string FirstDifference(const DesignSnapshot& a, const DesignSnapshot& b)
{
    if (a.Family != b.Family || a.Sizes != b.Sizes || a.WidthInMM != b.WidthInMM ||
        a.HeightInMM != b.HeightInMM) {
        return "the definition";
    }
    if (a.PerimeterState != b.PerimeterState || a.Perimeter != b.Perimeter) {
        return "the perimeter";
    }
    if (a.LayoutState != b.LayoutState || a.Layout != b.Layout) {
        return "the layout";
    }
    if (a.Circles != b.Circles) {
        return "the circles";
    }
    return "the polygon";
}

// What no design of the program can hold, though a file may say it: a record beyond the grid's frame,
// a paver of no size of the definition or off the grid, a kind or a state of no meaning, a circle of
// no size, a boundary point a hundred metres out. Answers the first found, or nothing.
Verdict NothingADesignCannotHold(Globals& world, const DesignSnapshot& design)
{
    const int64_t width = world.ThePerimeter.GetMaxWidth();
    const int64_t height = world.ThePerimeter.GetMaxHeight();
    const int64_t frame = ClassThePerimeter::FrameThickness;
    const auto within = [](int64_t low, int64_t from, int64_t size, int64_t high) {
        return size > 0 && from >= low && from + size <= high;
    };
    const auto inFrame = [&](const PaverRecord& r) {
        return within(-frame, r.X, r.Width, width + frame) && within(-frame, r.Y, r.Height, height + frame);
    };
    const auto isKind = [](int32_t kind) { return kind >= PaverKindPerimeter && kind <= PaverKindField; };
    for (const PaverRecord& record : design.Perimeter) {
        if (!isKind(record.PerimState) || !inFrame(record)) {
            return "a grid record beyond the frame or of no kind";
        }
    }
    for (const PaverRecord& r : design.Layout) {
        if (!isKind(r.PerimState) || (r.DeleState != 0 && r.DeleState != 1) ||
            (r.DispState != 0 && r.DispState != 1) || !inFrame(r)) {
            return "a layout record beyond the frame or of no kind or state";
        }
        if (r.PerimState != PaverKindField) {
            continue;
        }
        const bool sized = std::any_of(design.Sizes.begin(), design.Sizes.end(), [&](const auto& size) {
            int16_t w = size.Width;
            int16_t h = size.Height;
            ClassCatalogToPatch().Catalog2Patch(design.Family, w, h);
            return (w == r.Width && h == r.Height) || (w == r.Height && h == r.Width);
        });
        if (!sized || !within(0, r.X, r.Width, width) || !within(0, r.Y, r.Height, height)) {
            return "a paver off the grid or of no size of the definition";
        }
    }
    if (design.LayoutState != SolutionStateEmpty && design.LayoutState != SolutionStateSolved) {
        return "a layout state of no meaning";
    }
    const auto near = [](const BoundaryXY& point) {
        return std::abs(point.X) <= 100000.0F && std::abs(point.Y) <= 100000.0F;
    };
    const auto allNear = [&](const std::vector<BoundaryXY>& points) {
        return std::all_of(points.begin(), points.end(), near);
    };
    if (!allNear(design.Vertices) || !allNear(design.PolygonCells)) {
        return "a polygon point no design reaches";
    }
    for (const CircleBoundaryRecord& circle : design.Circles) {
        if (circle.Diameter <= 0 || !near({circle.CentreX, circle.CentreY}) ||
            !allNear(circle.UserDefinedPerimeterPaverList)) {
            return "a circle of no size or a point no design reaches";
        }
    }
    return {};
}

// Saves the design through the menu, saying yes to the question about overlapping pavers when the
// design has them; answers what went wrong, or nothing.
Verdict Save(support::MainWindowWorld& w, bool overlapping, void (MainWindowCommands::*command)())
{
    if (overlapping) {
        w.Headless.Dialogs.Answer(platform::MessageAnswer::Yes);
    }
    (w.Commands.*command)();
    const std::vector<std::string> shown = w.TakeShownTexts();
    const std::vector<std::string> expected =
        overlapping ? std::vector<std::string>{OverlapSaveQuestion} : std::vector<std::string>{};
    return shown == expected ? Verdict() : "saving showed " + Listed(shown);
}

} // namespace

Verdict OpenDesignFile(Input input)
{
    support::MainWindowWorld w;
    w.Commands.Form_Load();
    // The design in the window: one paver laid on a grid with a cell taken out, saved, with an undo
    // step.
    if (!w.NewDesign(FamilyEssolt, {9}, 2310, 2310)) {
        return "the design to open over could not be made";
    }
    w.World.CurrentProblem.PushUndo();
    w.World.ThePerimeter.AddNewUserDefinedPerimeterPaver(750, 750, 750, 750);
    w.World.TheSolution.AddNewPaver(0, 0, 750, 750);
    w.World.TheSolution.setState(SolutionStateSolved);
    w.World.TheSolution.FlagHandler.DataHasBeenSaved();
    w.TakeShownTexts();
    const DesignSnapshot before = support::Snapshot(w.World);

    const std::string path = (Scratch() / "input.kvx").string();
    WriteBytes(path, input);
    w.Headless.Dialogs.ChooseFile(path);
    w.Commands.mnuOpen_Click();
    std::vector<std::string> shown = w.TakeShownTexts();
    const DesignSnapshot read = support::Snapshot(w.World);

    if (w.World.FileHandler.GetCurrentFile() != path) {
        if (shown.size() != 1) {
            return "a file refused showed " + Listed(shown);
        }
        if (read != before) {
            return "a file refused changed the design: " + FirstDifference(read, before) +
                   " is not the one before";
        }
        if (w.World.CurrentProblem.isUndoEmpty() || w.World.ThePerimeter.getState() != PerimeterBuilt) {
            return "a file refused took the undo step or the grid";
        }
        return {};
    }
    const bool overlapping = shown == std::vector<std::string>{OverlapNote};
    if (!shown.empty() && !overlapping) {
        return "a file opened showed " + Listed(shown);
    }
    // A size the family does not have puts the grid on a millimetre's lattice: a Run of hours.
    if (!w.World.CurrentProblem.PaverSizesAreTheFamilys()) {
        return "a file opened with sizes its family does not have";
    }
    if (Verdict verdict = NothingADesignCannotHold(w.World, read); !verdict.empty()) {
        return "a file opened with " + verdict;
    }

    const std::string saved = (Scratch() / "saved.kvx").string();
    std::filesystem::remove(saved);
    w.Headless.Dialogs.ChooseFile(saved);
    if (Verdict verdict = Save(w, overlapping, &MainWindowCommands::mnuSaveAs_Click); !verdict.empty()) {
        return "Save As of the design opened: " + verdict;
    }
    if (!std::filesystem::exists(saved) || w.World.FileHandler.GetCurrentFile() != saved) {
        return "Save As of the design opened wrote no file";
    }
    if (support::Snapshot(w.World) != read) {
        return "Save As changed " + FirstDifference(support::Snapshot(w.World), read);
    }
    const std::string bytes = ReadBytes(saved);

    w.Headless.Dialogs.ChooseFile(saved);
    w.Commands.mnuOpen_Click();
    shown = w.TakeShownTexts();
    if (w.World.FileHandler.GetCurrentFile() != saved ||
        shown != (overlapping ? std::vector<std::string>{OverlapNote} : std::vector<std::string>{})) {
        return "the design saved did not open again: " + Listed(shown);
    }
    const DesignSnapshot expected = support::AsSaved(read);
    const DesignSnapshot reread = support::Snapshot(w.World);
    if (reread != expected) {
        return "the design saved came back with " + FirstDifference(reread, expected) + " changed";
    }

    if (Verdict verdict = Save(w, overlapping, &MainWindowCommands::mnuSave_Click); !verdict.empty()) {
        return "Save of the design opened again: " + verdict;
    }
    if (ReadBytes(saved) != bytes) {
        return "the design saved again gave other bytes";
    }
    return {};
}

} // namespace fuzz

// A design file read the way File > Open reads it: into the global objects of a running program that
// holds a design already. The file either opens whole, or is refused with the design left as it was,
// or breaks off and leaves the design empty. A design that opens is saved with Save As and opened
// again, and must come back as the file keeps it; saved once more it gives the same bytes.

#include "fuzz/FuzzTargets.h"

#include "fuzz/FuzzSupport.h"
#include "model/ClassFamilyDetails.h"
#include "support/DesignSnapshot.h"
#include "support/MainWindowWorld.h"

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

bool IsEmptyDesign(Globals& world, const DesignSnapshot& read)
{
    DesignSnapshot empty;
    empty.Family = FamilyNone;
    return read == empty && world.ThePerimeter.getState() == PerimeterNotBuilt &&
           !world.CurrentProblem.AllParametersDefinedOk();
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
    // The design in the window: one paver laid on a grid with a cell taken out, saved.
    if (!w.NewDesign(FamilyEssolt, {9}, 2310, 2310)) {
        return "the design to open over could not be made";
    }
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
        if (read != before && !IsEmptyDesign(w.World, read)) {
            return "a file refused left the design half loaded: " + FirstDifference(read, before) +
                   " is neither the one before nor empty";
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

// The main buttons: New with the wizard's two ends, Run, Print, the size estimate and a click on a
// size of the status panel.

#include "ui/MainWindowCommands.h"

#include "common/MessageText.h"
#include "io/ClassPrintHandler.h"
#include "layout/CentreFillWindow.h"
#include "layout/CentreFillWindowControl.h"
#include "layout/ClassCentreFill.h"
#include "layout/RunFill.h"
#include "model/ClassBoundary.h"
#include "model/PaverRecord.h"
#include "model/SiblingOperation.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "ui/ClassContextMenu.h"
#include "ui/ClassStatusDisplay.h"
#include "ui/Globals.h"
#include "ui/InformationWindows.h"
#include "ui/MainWindowView.h"
#include "ui/PrinterChoice.h"
#include "ui/PrinterSelectDialog.h"

#include <filesystem>
#include <string>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// Where the fill progress window goes, from the main window's top-left corner, until the user has
// put it somewhere: twips.
constexpr int32_t FillWindowOffsetLeft = 50;
constexpr int32_t FillWindowOffsetTop = 800;

constexpr const char* OverlappingPaversPrintText =
    "There are overlapping pavers (highlighted) in this patio. In order to\r\n"
    "provide an accurate count of how many pavers you need, all overlapping\r\n"
    "pavers must be removed before the patio can be printed.";

constexpr const char* NoPrintersText =
    "Your system doesn't have any printers installed. Consult your systems "
    "handbook for details on how to install a printer.";

// The name a printed PDF file is offered under when the design has no file of its own yet.
constexpr const char* UnnamedPdfFile = "Tessaly design.pdf";

} // namespace

// ---- New and the wizard's ends -----------------------------------------------------------------

void MainWindowCommands::cmdButtonNew_Click()
{
    if (IsYieldingOperationRunning() || WizardRunning) {
        return;
    }
    ClassStatusDisplay status = MakeStatusDisplay();
    ClassContextMenu menus = MakeContextMenu();
    EnterBusyState(status, menus);

    G.WizardProblem.NewProblem();
    // The window stays busy until the wizard ends in ProblemDefined or ProblemDefinitionCancelled.
    WizardRunning = true;
    Parts.Wizard.ShowFirstPage();
}

void MainWindowCommands::ProblemDefined()
{
    ClassStatusDisplay status = MakeStatusDisplay();
    int16_t cellWidth = 0;
    int16_t cellHeight = 0;
    int16_t hCount = 0;
    int16_t vCount = 0;
    G.CurrentProblem.GetPerimeterPaverDescription(cellWidth, cellHeight, hCount, vCount);
    G.ThePerimeter.NewPerimeter();
    G.TheSolution.NewSolution();
    G.TheSolution.FlagHandler.ChangedPerimeter();
    G.TheSolution.FlagHandler.ChangedSolution();
    status.UpdateStatusDisplay();
    G.FileHandler.NewCurrentWorkingFile();

    {
        // The boundary fill gives the event loop turns; nothing may reach the design meanwhile.
        YieldingOperation yielding(*this);
        ApplyNewDesignBoundaries(cellWidth, cellHeight);
    }

    G.TheDisplay.MasterDisplayDraw(true, true, false, true, false);
    G.CurrentProblem.ClearUndo();

    // Input comes back only now that the design is complete, boundary fill included.
    WizardRunning = false;
    ClassContextMenu menus = MakeContextMenu();
    LeaveBusyState(status, menus);
}

void MainWindowCommands::ApplyNewDesignBoundaries(int16_t cellWidth, int16_t cellHeight)
{
    ClassBoundary& boundary = G.ThePerimeter.Boundary;
    if (G.CommandLine.isHWZ6Active() && G.CommandLine.getHWZ6Operation() == SiblingOperationNew) {
        boundary.CommitHollvaneData(cellWidth, cellHeight);
    }
    // Only a closed outline has an inside: filling inwards from the edges past an open line would
    // exclude the whole grid.
    if (boundary.getPolyBoundaryState() == BoundaryFinished) {
        G.ThePerimeter.PlaceUserDefinedPerimeterPaversOnPolyBoundaryLine();
        G.ThePerimeter.BoundaryFillInwardsFromOuterEdge(true);
        boundary.ClearAllUserDefinedPerimeterPaversOnPolyBoundary(false);
    }
    G.ThePerimeter.PlaceUserDefinedPerimeterPaversOnAllCirclesBoundary();
}

void MainWindowCommands::ProblemDefinitionCancelled()
{
    WizardRunning = false;
    ClassStatusDisplay status = MakeStatusDisplay();
    ClassContextMenu menus = MakeContextMenu();
    LeaveBusyState(status, menus);
}

// ---- Run ---------------------------------------------------------------------------------------

void MainWindowCommands::cmdButtonRun_Click()
{
    if (IsYieldingOperationRunning() || WizardRunning) {
        return;
    }
    ClassTheSolution& solution = G.TheSolution;
    platform::Dialogs& dialogs = G.ThePlatform.TheDialogs;

    if (solution.getState() == SolutionStateSolved && solution.GetNotPerimeterPaverCount() > 0 &&
        platform::ShowProgramMessage(dialogs, "This will overwrite the current patio. Are you sure?",
                                     MessageIcon::Exclamation,
                                     MessageButtons::YesNoCancel) != MessageAnswer::Yes) {
        return;
    }
    if (!G.CurrentProblem.AllParametersDefinedOk()) {
        platform::ShowProgramMessage(dialogs, "There is no currently defined problem?",
                                     MessageIcon::Exclamation, MessageButtons::OK);
        return;
    }
    G.CurrentProblem.PushUndo();

    ClassStatusDisplay status = MakeStatusDisplay();
    ClassContextMenu menus = MakeContextMenu();
    YieldingOperation yielding(*this, YieldingOperation::EditMenuOff::WhenTold);
    BusyAtNextTurn busy(*this, status, menus, yielding);
    // The panel shows the design as the Run finds it until a frame's time into the Run.
    Parts.StatusPanel.StartFrames();

    if (solution.getState() == SolutionStateSolved) {
        solution.BackupCurrentList();
    }
    G.TheDisplay.MasterDisplayDraw(true, true, false, false, false);
    // This empties the backup just made as well: a stopped Run ends with an empty layout, and Undo
    // brings the old one back.
    solution.NewSolution();

    ClassCentreFill engine(G.ThePlatform, G.CurrentProblem, G.ThePerimeter, solution, G.PaverColour,
                           &Parts.FillWindow);
    const int32_t savedLeft = solution.GetCentreFillWindowCoordleft();
    const int32_t savedTop = solution.GetCentreFillWindowCoordTop();
    if (savedLeft != 0 && savedTop != 0) {
        Parts.FillWindowControl.ShowAt(savedLeft, savedTop);
    } else {
        Parts.FillWindowControl.ShowBesideMainWindow(FillWindowOffsetLeft, FillWindowOffsetTop);
    }
    if (G.ThinClientMode) {
        Parts.FillWindowControl.ClearPaverDisplay();
        Parts.FillWindow.DisplayCenteredMessage("Working...");
    }

    // Each section adds its pavers at the end of the layout; only those are drawn after it.
    std::size_t drawnRecords = 0;
    const RunFillResult result =
        FillLayoutSectionBySection(engine, G.CurrentProblem, solution, G.ThinClientMode,
                                   [this, &drawnRecords] { G.TheDisplay.DrawLayoutGrowth(drawnRecords); });

    if (result != RunFillResult::Completed) {
        // Stopped (or a grid no section can be framed for): no half layout is kept.
        solution.RestoreCurrentListBackup();
        solution.ClearCurrentListBackup();
        Parts.FillWindowControl.Hide();
        G.TheDisplay.MasterDisplayDraw(true, true, true, true, false);
        yielding.End();
        busy.Leave();
        solution.FlagHandler.ResetAsyncStopFlagState();
        return;
    }

    solution.setState(SolutionStateSolved);
    // The picture holds the grid and every section drawn so far: drawing what the last sections
    // added gives what a full redraw would, without drawing the whole layout again. Drawn while the
    // Run still yields, the status panel follows it only at the screen's pace; the panel's full
    // refresh comes once, below.
    G.TheDisplay.DrawLayoutGrowth(drawnRecords);
    Parts.FillWindowControl.Hide();
    // The menus come back only once no operation yields any more.
    yielding.End();
    busy.Leave();
    status.UpdateStatusDisplay();
    solution.FlagHandler.ChangedSolution();
    if (!status.AnnounceUnusedPavers()) {
        platform::ShowProgramMessage(
            dialogs, "We now advise you to edit your patio to improve it - see Help for details",
            MessageIcon::Information, MessageButtons::OK);
    }
}

// ---- Print, the size estimate and the size labels ----------------------------------------------

void MainWindowCommands::cmdButtonPrint_Click()
{
    if (IsYieldingOperationRunning() || WizardRunning) {
        return;
    }
    ClassTheSolution& solution = G.TheSolution;
    platform::Dialogs& dialogs = G.ThePlatform.TheDialogs;
    if (solution.getState() != SolutionStateSolved || solution.GetNotPerimeterPaverCount() == 0) {
        platform::ShowProgramMessage(dialogs, "There is nothing to print.", MessageIcon::Critical,
                                     MessageButtons::OK);
        return;
    }

    const PictureBoxContents picture = Parts.Window.GeneralPictureBox();
    ClassPrintHandler printing(G.CurrentProblem, solution, G.ThePerimeter, dialogs, G.ThePlatform.TheClock,
                               G.PrinterJobNumber, *this, Parts.ThePrinters, picture.File,
                               picture.WidthInPixels);
    if (!printing.IsThereAnyPrinters()) {
        platform::ShowProgramMessage(dialogs, NoPrintersText, MessageIcon::Critical, MessageButtons::OK);
        return;
    }

    ClassStatusDisplay status = MakeStatusDisplay();
    ClassContextMenu menus = MakeContextMenu();
    EnterBusyState(status, menus, BusyAnimation::Printer);

    if (solution.CountAndHighlightAllOverlappingPavers() >= 1) {
        platform::ShowProgramMessage(dialogs, OverlappingPaversPrintText, MessageIcon::Critical,
                                     MessageButtons::OK);
    } else {
        Parts.PrinterSelect.frmPrinterSelect().Initialise(G.PrinterDeviceName);
        Parts.PrinterSelect.ShowPrinterSelect();
        const PrinterSelectDialog& choice = Parts.PrinterSelect.frmPrinterSelect();
        // Only a confirmed choice prints: a showing that ended any other way prints nothing.
        if (choice.PrintStatus()) {
            G.PrinterDeviceName = choice.SelectedPrinterDeviceName();
            printing.SetSelectedPrinterDeviceName(G.PrinterDeviceName);
            if (G.PrinterDeviceName != platform::Printers::PdfFileEntry || ChoosePdfFile(printing)) {
                printing.DisablePrintUserDefinedPavers();
                printing.PrintPatio();
            }
        }
    }

    LeaveBusyState(status, menus, BusyAnimation::Printer);
}

bool MainWindowCommands::ChoosePdfFile(ClassPrintHandler& printing)
{
    platform::FileDialogRequest request;
    request.Title = std::string(common::ProgramTitle) + " - Print to a PDF file";
    request.Filters = {"PDF files (*.pdf)"};
    request.DefaultExtension = "pdf";
    const std::string& design = G.FileHandler.GetCurrentFile();
    if (design.empty()) {
        request.InitialFolder = G.FileHandler.DesignFolder();
        request.InitialFileName = UnnamedPdfFile;
    } else {
        const std::filesystem::path path(design);
        request.InitialFolder = path.parent_path().string();
        request.InitialFileName = path.stem().string() + ".pdf";
    }
    const platform::FileDialogAnswer answer = G.ThePlatform.TheDialogs.ShowSaveDialog(request);
    if (answer.Outcome != platform::FileDialogOutcome::Chosen) {
        return false;
    }
    printing.SetPdfFile(answer.Path);
    return true;
}

void MainWindowCommands::cmdQuestionSizeEstimate_Click()
{
    if (G.ThePerimeter.getState() == PerimeterBuilt) {
        Parts.Information.ShowEstimatedSizeExplanation();
    }
}

void MainWindowCommands::lblStatusPaver_Click(int16_t Index)
{
    if (!Parts.Window.IsButtonEnabled(MainButton::cmdButtonNew) || IsYieldingOperationRunning() ||
        G.TheSolution.getState() != SolutionStateSolved) {
        return;
    }
    G.CurrentProblem.PushUndo();

    int16_t chosenWidth = 0;
    int16_t chosenHeight = 0;
    FamilySizeInPatchMeasure(Index, chosenWidth, chosenHeight);
    if (G.TheSolution.HighlightPaversMatching(chosenWidth, chosenHeight) > 0) {
        G.TheSolution.FlagHandler.ChangedSolution();
    } else {
        G.TheSolution.ClearAllHighlightedPavers();
    }
    G.TheDisplay.MasterDisplayDraw(true, true, true, true, false);
}

// The File and Edit menus: opening and saving designs, the recent files, Undo, and the enabling of
// the items when a menu opens.

#include "ui/MainWindowCommands.h"

#include "common/MessageText.h"
#include "model/PaverRecord.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "ui/ClassContextMenu.h"
#include "ui/ClassHelpHandler.h"
#include "ui/ClassStatusDisplay.h"
#include "ui/Globals.h"
#include "ui/InformationWindows.h"
#include "ui/MainWindowView.h"

#include <string>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// The sibling program takes designs up to 11 m each way.
constexpr int32_t MaxExportSideInMM = 11000;

// Asked before every save that finds overlaps; only Yes lets the save go on.
constexpr const char* OverlappingPaversSaveText =
    "There are overlapping pavers (highlighted) in this solution - are you sure you want to save it?";

} // namespace

// ---- menus opening -----------------------------------------------------------------------------

void MainWindowCommands::mnuFile_Click()
{
    // Each menu opening builds a fresh context menu helper that enables that menu's items from the
    // current state.
    ClassContextMenu menus = MakeContextMenu();
    menus.SelectivelyEnableFileMenuOptions();
}

void MainWindowCommands::mnuEditRoot_Click()
{
    ClassContextMenu menus = MakeContextMenu();
    menus.SelectivelyEnableEditMenuOptions();
    // Undo is also greyed while a yielding operation runs, matching mnuEditUndo_Click's own
    // refusal then.
    if (IsYieldingOperationRunning()) {
        Parts.Window.SetMenuEnabled(MenuItem::mnuEditUndo, false);
    }
}

void MainWindowCommands::mnuTools_Click()
{
    ClassContextMenu menus = MakeContextMenu();
    menus.SelectivelyEnableToolsMenuOptions();
}

// ---- saving ------------------------------------------------------------------------------------

FileResult MainWindowCommands::SaveDesign()
{
    return SaveDesignWith(&ClassFileHandler::FileSave);
}

FileResult MainWindowCommands::SaveDesignAs()
{
    return SaveDesignWith(&ClassFileHandler::FileSaveAs);
}

// Shared by Save and Save As, which differ only in the file handler member called through save.
// Counting overlaps also highlights them, so the pavers the question names are visible when it
// shows, and they stay highlighted whatever the answer. No or Cancel both return
// FileResultCancelled.
FileResult MainWindowCommands::SaveDesignWith(FileResult (ClassFileHandler::*save)())
{
    // Not for the panel's texts: a new status display puts the animation back as the thin-client
    // switch wants it, which Undo's refresh may have changed, before the save's boxes show.
    MakeStatusDisplay();
    platform::Dialogs& dialogs = G.ThePlatform.TheDialogs;
    if (G.TheSolution.CountAndHighlightAllOverlappingPavers() >= 1 &&
        platform::ShowProgramMessage(dialogs, OverlappingPaversSaveText, MessageIcon::Exclamation,
                                     MessageButtons::YesNoCancel) != MessageAnswer::Yes) {
        return FileResultCancelled;
    }
    // Calls the chosen save member on the global file handler.
    switch ((G.FileHandler.*save)()) {
    case FileResultSaved:
        // Only a completed save clears the changed flag.
        G.TheSolution.FlagHandler.DataHasBeenSaved();
        return FileResultSaved;
    case FileResultSaveError:
        platform::ShowProgramMessage(dialogs, "A file system error occurred while trying to save this file?",
                                     MessageIcon::Critical, MessageButtons::OK);
        return FileResultSaveError;
    case FileResultCancelled:
        return FileResultCancelled;
    // Any result a save should not give is passed on as FileResultCorrupt.
    default:
        return FileResultCorrupt;
    }
}

void MainWindowCommands::SaveFromMenu(FileResult (ClassFileHandler::*save)())
{
    if (IsYieldingOperationRunning()) {
        return;
    }
    // The save's result is dropped here; its messages have already been shown.
    DoWhileBusy([this, save] { SaveDesignWith(save); });
}

void MainWindowCommands::mnuSave_Click()
{
    SaveFromMenu(&ClassFileHandler::FileSave);
}

void MainWindowCommands::mnuSaveAs_Click()
{
    SaveFromMenu(&ClassFileHandler::FileSaveAs);
}

// ---- opening -----------------------------------------------------------------------------------

bool MainWindowCommands::MayDiscardDesignForOpen(const std::string& question)
{
    // A design counts as existing when the solution is solved or the perimeter's state is 1.
    // Without one, or with no unsaved change, the open goes ahead without asking; otherwise only
    // Yes lets it go ahead.
    const bool designExists =
        G.TheSolution.getState() == SolutionStateSolved || G.ThePerimeter.getState() == 1;
    if (!G.TheSolution.FlagHandler.IsDataChanged() || !designExists) {
        return true;
    }
    return platform::ShowProgramMessage(G.ThePlatform.TheDialogs, question, MessageIcon::Exclamation,
                                        MessageButtons::YesNoCancel) == MessageAnswer::Yes;
}

void MainWindowCommands::ShowOpenResult(FileResult result, const std::string& givenName, bool byName)
{
    platform::Dialogs& dialogs = G.ThePlatform.TheDialogs;
    switch (result) {
    case FileResultCorrupt:
        platform::ShowProgramMessage(
            dialogs, "This file data is corrupt. The values do not validate, and won't be input.",
            MessageIcon::Critical, MessageButtons::OK);
        break;
    case FileResultOpened: {
        // After a good open, the drawing and status are brought up to date. The design is marked
        // saved so the freshly loaded file does not count as changed, and any overlaps in it are
        // highlighted and reported.
        G.TheDisplay.MasterDisplayDraw(true, true, true, true, false);
        ClassStatusDisplay status = MakeStatusDisplay();
        status.UpdateStatusDisplay();
        G.TheSolution.FlagHandler.DataHasBeenSaved();
        G.TheSolution.FlagHandler.ResetAsyncStopFlagState();
        if (G.TheSolution.CountAndHighlightAllOverlappingPavers() > 0) {
            platform::ShowProgramMessage(
                dialogs, "Note that there are overlapping pavers (highlighted) in this solution.",
                MessageIcon::Exclamation, MessageButtons::OK);
        }
        break;
    }
    case FileResultIncompatible:
        platform::ShowProgramMessage(dialogs, "This file data is not compatible with Tessaly 2005",
                                     MessageIcon::Critical, MessageButtons::OK);
        break;
    case FileResultOpenError:
        platform::ShowProgramMessage(dialogs, "A file system error occurred while trying to open this file?",
                                     MessageIcon::Critical, MessageButtons::OK);
        break;
    case FileResultNotFound:
        // A missing file is reported only for opens by name, such as from the recent-file list,
        // with the name shown in brackets.
        if (byName) {
            platform::ShowProgramMessage(dialogs,
                                         "The file name or path is not valid. Try these suggestions.\r\n"
                                         "* Check the file permissions for the file or drive.\r\n"
                                         "* Use the File, Open dialog box to locate the file.\r\n(" +
                                             givenName + ")",
                                         MessageIcon::Exclamation, MessageButtons::OK);
        }
        break;
    default:
        break;
    }
}

void MainWindowCommands::mnuOpen_Click()
{
    if (IsYieldingOperationRunning() ||
        !MayDiscardDesignForOpen("You will lose the current solution. Are you sure?")) {
        return;
    }
    // The dialog open passes no name and byName false, so a not-found result from it stays silent.
    DoWhileBusy([this] { ShowOpenResult(G.FileHandler.FileOpen(), std::string(), false); });
}

void MainWindowCommands::OpenGivenDesignFile(const std::string& FullPathAndFilename)
{
    // Spelled as the program has always asked it.
    if (IsYieldingOperationRunning() ||
        !MayDiscardDesignForOpen("You will loose the current solution. Are you sure?")) {
        return;
    }
    DoWhileBusy([this, &FullPathAndFilename] {
        ShowOpenResult(G.FileHandler.FileOpenWithGivenFilename(FullPathAndFilename), FullPathAndFilename,
                       true);
    });
}

void MainWindowCommands::mnuFilenameList_Click(int16_t Index)
{
    std::string fullPathAndFilename;
    std::string displayFilename;
    // The recent-file list is walked Index+1 times, so item 0 opens the first file.
    G.FileHandler.GotoFirstFileInList();
    for (int32_t step = 0; step <= Index; ++step) {
        G.FileHandler.GetNextFileInList(fullPathAndFilename, displayFilename);
    }
    OpenGivenDesignFile(fullPathAndFilename);
}

// ---- the other File items and Edit -------------------------------------------------------------

void MainWindowCommands::mnuFileNew_Click()
{
    cmdButtonNew_Click();
}

void MainWindowCommands::mnuPrint_Click()
{
    cmdButtonPrint_Click();
}

void MainWindowCommands::mnuEditUndo_Click()
{
    if (IsYieldingOperationRunning() || G.CurrentProblem.isUndoEmpty()) {
        return;
    }
    // Undo is refused while busy or with nothing to undo. The solution itself is drawn only when
    // the restored state is solved.
    G.CurrentProblem.PopUndo();
    G.TheDisplay.MasterDisplayDraw(true, true, G.TheSolution.getState() == SolutionStateSolved, true, false);
    {
        // LeftAtDefault leaves the animation switch alone; SaveDesignWith later builds a default
        // status display that sets it back.
        ClassStatusDisplay status = MakeStatusDisplay(ThinClientSwitch::LeftAtDefault);
        status.UpdateStatusDisplay();
    }
    // What comes back differs from what was saved, and Run or Print may have become possible again.
    G.TheSolution.FlagHandler.ChangedSolution();
    // While the wizard runs, the main buttons are left as the wizard set them.
    if (!WizardRunning) {
        G.ButtonHandler.SelectivelyEnableMainWindowButtons();
    }
}

// ---- Help --------------------------------------------------------------------------------------

void MainWindowCommands::mnuInvokeHTMLHelp_Click()
{
    ShowHelp(&ClassHelpHandler::DisplayMainHelp);
}

void MainWindowCommands::ShowBoundaryHelp()
{
    ShowHelp(&ClassHelpHandler::DisplayBoundaryHelp);
}

// A help handler is built on each call from the program folder and the help view. A false result
// from the chosen display member shows the unavailable text.
void MainWindowCommands::ShowHelp(bool (ClassHelpHandler::*display)())
{
    ClassHelpHandler help(G.ThePlatform.TheFiles.ProgramFolder(), Parts.Help);
    if (!(help.*display)()) {
        Tell(std::string(ClassHelpHandler::HelpUnavailableText), MessageIcon::Critical);
    }
}

void MainWindowCommands::mnuAbout_Click()
{
    Parts.Information.ShowAbout();
}

// ---- the export for the sibling program ---------------------------------------------------------

void MainWindowCommands::mnuExportToHollvane_Click()
{
    if (IsYieldingOperationRunning()) {
        return;
    }
    int32_t widthInMM = 0;
    int32_t heightInMM = 0;
    G.CurrentProblem.GetDimensions(widthInMM, heightInMM);
    // The size limit is checked before any busy state or overlap search. A 12000 by 5000 mm patio
    // is refused; exactly 11000 passes.
    if (widthInMM > MaxExportSideInMM || heightInMM > MaxExportSideInMM) {
        Tell("This patio is too large to export to the Hollvane program. Please see Help for details",
             MessageIcon::Critical);
        return;
    }
    WhileBusyAndYielding([this] {
        // Overlaps are highlighted as they are counted, so the user can see what must be cleared
        // before an export.
        if (G.TheSolution.CountAndHighlightAllOverlappingPavers() >= 1) {
            Tell(
                "There are overlapping pavers (highlighted) in this solution. You can't export this solution "
                "until these are cleared.",
                MessageIcon::Critical);
            return;
        }
        switch (G.FileHandler.FileExport()) {
        case FileResultSaved:
            // An export does not mark the design saved, so unsaved changes add the reminder to use
            // File Save.
            Tell(G.TheSolution.FlagHandler.IsDataChanged()
                     ? common::JoinLines({"The Export function completed OK", "",
                                          "Don't forget to use the File Save option to save the design for "
                                          "later reloading."})
                     : std::string("The Export function completed OK"));
            break;
        case FileResultSaveError:
            Tell("A file system error occurred while trying to export this file?", MessageIcon::Critical);
            break;
        // Cancelled and any other results end quietly.
        default:
            break;
        }
    });
}

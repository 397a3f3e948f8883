/*
 * Sets the enabled state and captions of the main window's menu items from the design, its layout
 * and perimeter, the recent files, the command line and the colour switches, and opens the popups.
 * Each call reads the current state afresh, so a caller runs the matching Selectively method just
 * before a menu shows. The Show methods open a popup; of them, only the perimeter menu also
 * switches an item first.
 */
#include "ui/ClassContextMenu.h"

#include "draw/ClassPaverColour.h"
#include "io/ClassCommandLine.h"
#include "io/ClassFileHandler.h"
#include "layout/ClassTheSolution.h"
#include "model/ClassCatalogToPatch.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "model/PaverRecord.h"
#include "model/SiblingOperation.h"
#include "ui/MainWindowView.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// A menu caption takes "&" as the mark of its access key; a file name's own must show as typed.
std::string EscapeAccessKeys(const std::string& text)
{
    // Each '&' is doubled so the menu shows it once: "R&D.pav" becomes "R&&D.pav".
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        escaped += c;
        if (c == '&') {
            escaped += '&';
        }
    }
    return escaped;
}

} // namespace

ClassContextMenu::ClassContextMenu(const ClassTheProblem& currentProblem, ClassTheSolution& theSolution,
                                   const ClassThePerimeter& thePerimeter, ClassFileHandler& fileHandler,
                                   const ClassCommandLine& commandLine, const ClassPaverColour& paverColour,
                                   MainWindowView& window, int16_t fileListItems)
    : CurrentProblem(currentProblem), TheSolution(theSolution), ThePerimeter(thePerimeter),
      FileHandler(fileHandler), CommandLine(commandLine), PaverColour(paverColour), Window(window),
      FileListItems(fileListItems)
{
}

void ClassContextMenu::SelectivelyEnableFileMenuOptions()
{
    ClassTheSolution& solution = TheSolution;
    ClassFileHandler& files = FileHandler;

    // Save needs both unsaved changes and a valid save file name; either one alone leaves it off.
    Window.SetMenuEnabled(MenuItem::mnuSave,
                          solution.FlagHandler.IsDataChanged() && files.IsThereAValidSaveFilename());
    // Print and Export share one test: a solved layout with more than zero non-perimeter pavers.
    const bool hasFieldPavers =
        solution.getState() == SolutionStateSolved && solution.GetNotPerimeterPaverCount() > 0;
    Window.SetMenuEnabled(MenuItem::mnuExportToHollvane, hasFieldPavers);
    Window.SetMenuEnabled(MenuItem::mnuPrint, hasFieldPavers);
    Window.SetMenuEnabled(MenuItem::mnuFileNew, true);
    Window.SetMenuEnabled(MenuItem::mnuOpen, true);
    Window.SetMenuEnabled(MenuItem::mnuExit, true);
    Window.SetMenuEnabled(MenuItem::mnuSaveAs, ThePerimeter.getState() == 1);

    // The handler's entry count may exceed the window's items or be negative: 12 entries with 9
    // items caption 9, and a negative count captions none.
    const int16_t items =
        static_cast<int16_t>(std::clamp<int32_t>(files.GetMaxPossibleFileListEntries(), 0, FileListItems));
    // The reading below starts from the list's first file.
    files.GotoFirstFileInList();
    int16_t i = 0;
    std::string fullPathAndFilename;
    std::string displayFilename;
    // The loop ends at the window's last item or the list's end, whichever comes first; captions
    // number from 1, so the digit is each item's access key.
    while (i < items && files.GetNextFileInList(fullPathAndFilename, displayFilename)) {
        Window.SetmnuFilenameListCaption(i, "&" + std::to_string(i + 1) + " " +
                                                EscapeAccessKeys(displayFilename));
        Window.SetmnuFilenameListEnabled(i, true);
        ++i;
    }
    // Items beyond the files found are blanked and disabled, so a list shorter than at the last
    // call leaves no old names behind.
    for (; i < items; ++i) {
        Window.SetmnuFilenameListCaption(i, "");
        Window.SetmnuFilenameListEnabled(i, false);
    }

    // The rest applies only when the sibling program started this one for a New or Edit operation.
    if (!CommandLine.isHWZ6Active()) {
        return;
    }
    const int32_t operation = CommandLine.getHWZ6Operation();
    if (operation != SiblingOperationNew && operation != SiblingOperationEdit) {
        return;
    }
    // The sibling program waits for this design: nothing may replace it or save it elsewhere.
    if (operation == SiblingOperationEdit) {
        // For a New operation, File New stays on.
        Window.SetMenuEnabled(MenuItem::mnuFileNew, false);
    }
    Window.SetMenuEnabled(MenuItem::mnuOpen, false);
    Window.SetMenuEnabled(MenuItem::mnuSaveAs, false);
    // Every captioned recent file is switched off again.
    for (int16_t item = 0; item < items; ++item) {
        Window.SetmnuFilenameListEnabled(item, false);
    }
}

void ClassContextMenu::SelectivelyEnableEditMenuOptions()
{
    Window.SetMenuEnabled(MenuItem::mnuEditUndo, !CurrentProblem.isUndoEmpty());
}

void ClassContextMenu::SelectivelyEnableToolsMenuOptions()
{
    const bool solved = TheSolution.getState() == SolutionStateSolved;
    Window.SetMenuEnabled(MenuItem::mnuToolsOverlap, solved);
    Window.SetMenuEnabled(MenuItem::mnuToolsHighlightAll, solved);
}

void ClassContextMenu::EnableAllFormMenus()
{
    Window.SetMenuEnabled(MenuItem::mnuFile, true);
    Window.SetMenuEnabled(MenuItem::mnuTools, true);
    Window.SetMenuEnabled(MenuItem::mnuHelp, true);
}

void ClassContextMenu::DisableAllFormMenus()
{
    Window.SetMenuEnabled(MenuItem::mnuFile, false);
    Window.SetMenuEnabled(MenuItem::mnuTools, false);
    Window.SetMenuEnabled(MenuItem::mnuHelp, false);
}

void ClassContextMenu::SelectivelyEnablePropertiesMenuOptions(int32_t PaverX, int32_t PaverY)
{
    const ClassTheSolution& solution = TheSolution;
    // Highlighting is tested at the click point, while the count covers every highlighted paver in
    // the layout.
    const bool highlighted = solution.IsPaverHighlighted(PaverX, PaverY);
    const std::optional<PaverRecord> paver = solution.GetPaverAt(PaverX, PaverY);
    const bool found = paver.has_value();
    const int16_t count = solution.CountAllHighlightedPavers();

    // Insert is on exactly where GetPaverAt finds no paver.
    Window.SetMenuEnabled(MenuItem::mnuPropertiesInsert, !found);
    // Paste needs both an empty spot and something in the cut, copy and paste list.
    Window.SetMenuEnabled(MenuItem::mnuPropertiesPaste, !found && !solution.IsCutCopyPasteListEmpty());
    for (const MenuItem item :
         {MenuItem::mnuInsertPaverNudge, MenuItem::mnuPropertiesDelete, MenuItem::mnuPropertiesCut,
          MenuItem::mnuPropertiesCopy, MenuItem::mnuPropertiesReplace}) {
        // The five edits act on the highlighted pavers, so they are on only when the click lands
        // on a highlighted one.
        Window.SetMenuEnabled(item, highlighted);
    }
    // Swap also needs exactly two highlighted in all; a third highlighted paver turns it off.
    Window.SetMenuEnabled(MenuItem::mnuPropertiesSwapPavers, highlighted && count == 2);
    Window.SetMenuEnabled(MenuItem::mnuHighlightOne, count >= 1);

    std::string header = "Edit Menu";
    if (count == 1) {
        // When one paver is highlighted elsewhere and none is under the click, 0 by 0 is handed
        // on, and the header shows what comes back.
        int16_t width = found ? paver->Width : int16_t{0};
        int16_t height = found ? paver->Height : int16_t{0};
        // The design's family decides how the grid size is turned into the catalogue's size before
        // printing.
        ClassCatalogToPatch().Patch2Catalog(CurrentProblem.GetFamily(), width, height);
        header += " " + std::to_string(width) + "x" + std::to_string(height);
    }
    // The header is rewritten every time, so it drops an earlier size when the count is not 1.
    Window.SetMenuCaption(MenuItem::mnuPropertiesHeader, header);
}

void ClassContextMenu::ShowPropertiesMenu()
{
    Window.PopupMenu(MenuItem::mnuProperties);
}

void ClassContextMenu::ShowPerimeterMenu()
{
    // Any boundary state but BoundaryFinished leaves the line tools on.
    Window.SetMenuEnabled(MenuItem::mnuPerimeterLine,
                          ThePerimeter.Boundary.getPolyBoundaryState() != BoundaryFinished);
    Window.PopupMenu(MenuItem::mnuPerimeterMenu);
}

void ClassContextMenu::ShowBoundaryEditMenu(bool Add_NotDeletePoint)
{
    // Exactly one of the two items is on.
    Window.SetMenuEnabled(MenuItem::mnuBoundaryEdit_AddNewPoint, Add_NotDeletePoint);
    Window.SetMenuEnabled(MenuItem::mnuBoundaryEdit_DeletePoint, !Add_NotDeletePoint);
    Window.PopupMenu(MenuItem::mnuBoundaryEdit);
}

void ClassContextMenu::ShowCircleEditMenu()
{
    Window.PopupMenu(MenuItem::mnuCircleEdit);
}

void ClassContextMenu::SelectivelyEnableUserDefinedPerimeterMenuOptions(int32_t PaverX, int32_t PaverY)
{
    static_cast<void>(PaverX);
    static_cast<void>(PaverY);
    const ClassPaverColour& colours = PaverColour;
    // The hide item's caption names the action that would flip the current show switch.
    const bool showingArea = colours.DoWeShowUserDefinedPerimeterPavers();
    Window.SetMenuCaption(MenuItem::mnuHideUserDefPerimeterHide,
                          showingArea ? "Hide deselected area" : "Show deselected area");
    Window.SetMenuCaption(MenuItem::mnuHideUserDefPerimeterHideGrid, colours.DoWeShowPerimeterGridLines()
                                                                         ? "Hide background grid"
                                                                         : "Show background grid");
    // The grid shows through only where the deselected area is hidden.
    Window.SetMenuEnabled(MenuItem::mnuHideUserDefPerimeterHideGrid, !showingArea);
}

void ClassContextMenu::ShowUserDefinedPerimeterMenu()
{
    Window.PopupMenu(MenuItem::mnuHideUserDefPerimeter);
}

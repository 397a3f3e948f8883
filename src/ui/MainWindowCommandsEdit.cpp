// The paver popup, the Tools menu and the deselected-area popup: the commands that rework a
// finished layout by hand.

#include "ui/MainWindowCommands.h"

#include "model/ClassCatalogToPatch.h"
#include "platform/Dialogs.h"
#include "ui/ClassContextMenu.h"
#include "ui/ClassStatusDisplay.h"
#include "ui/ColourKeyWindow.h"
#include "ui/Globals.h"
#include "ui/MainWindowView.h"

#include <string>

namespace {

using platform::MessageButtons;
using platform::MessageIcon;

// Number of slots in the mnuInsertPaver item array; BuildInsertPaverMenu fills at most this many
// sizes and blanks the rest.
constexpr int16_t InsertPaverItems = 14;
// Number of slots in the mnuHighlight item array, so only the family's first ten sizes can get an
// item.
constexpr int16_t HighlightItems = 10;

constexpr const char* NothingHighlightedToCopyText = "No pavers are highlighted so there's nothing to copy?";

// Caption for a size item, width first: 600 and 300 give "600x300".
std::string SizeCaption(int16_t width, int16_t height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

} // namespace

// ---- helpers -----------------------------------------------------------------------------------

void MainWindowCommands::FullRedraw()
{
    G.TheDisplay.MasterDisplayDraw(true, true, true, true, false);
}

void MainWindowCommands::RefreshButtons()
{
    G.ButtonHandler.SelectivelyEnableMainWindowButtons();
}

void MainWindowCommands::Tell(const std::string& text, platform::MessageIcon icon)
{
    platform::ShowProgramMessage(G.ThePlatform.TheDialogs, text, icon, MessageButtons::OK);
}

void MainWindowCommands::Tell(const std::string& text)
{
    Tell(text, MessageIcon::Exclamation);
}

// Every undoable command calls this before it changes anything, so the pushed snapshot is the
// layout as it was and Undo brings that back. It returns false only while a yielding operation
// runs, and the caller then drops the command without pushing.
bool MainWindowCommands::BeginUndoableEdit()
{
    if (IsYieldingOperationRunning()) {
        return false;
    }
    G.CurrentProblem.PushUndo();
    return true;
}

// Callers pass true when the number of pavers may have changed (insert, delete, cut, paste, which
// can alter what the main buttons allow) and false for nudge, swap and highlight, which only move
// or mark pavers.
void MainWindowCommands::LayoutEdited(bool refreshButtons)
{
    G.TheSolution.FlagHandler.ChangedSolution();
    FullRedraw();
    if (refreshButtons) {
        RefreshButtons();
    }
}

// Finds the family's Index-th size, counting unselected sizes too, in the same order
// BuildHighlightSizeMenu captions them. Index 2 makes three calls and keeps the third size. The
// size is then converted in place to patch measure, the measure the solution's paver queries take.
void MainWindowCommands::FamilySizeInPatchMeasure(int16_t Index, int16_t& width, int16_t& height)
{
    int32_t status = 0;
    // The paver walk is a cursor held in CurrentProblem and shared with the menu builders, so each
    // walk must restart it here.
    G.CurrentProblem.GotoStartPaver();
    for (int32_t position = 0; position <= Index; ++position) {
        // Past the end the size reads 0 x 0.
        if (!G.CurrentProblem.GetNextPaverSize(width, height, status)) {
            break;
        }
    }
    ClassCatalogToPatch().Catalog2Patch(G.CurrentProblem.GetFamily(), width, height);
}

// ---- the paver popup's submenus ----------------------------------------------------------------

void MainWindowCommands::mnuProperties_Click()
{
    // Each time the paver popup opens, both size submenus are rebuilt from the current problem, so
    // they follow any change to the selected sizes.
    BuildInsertPaverMenu();
    BuildHighlightSizeMenu();
}

void MainWindowCommands::BuildInsertPaverMenu()
{
    MainWindowView& window = Parts.Window;
    G.CurrentProblem.GotoStartPaver();
    int16_t k = 0;
    int16_t width = 0;
    int16_t height = 0;
    // Only selected sizes are listed, packed from slot 0, so item k is the k-th selected size: the
    // walk mnuInsertPaver_Click repeats to find it. Captions stay in catalog measure.
    while (k < InsertPaverItems && G.CurrentProblem.GetNextSelectedPaver(width, height)) {
        window.SetMenuArrayCaption(MenuArray::mnuInsertPaver, k, SizeCaption(width, height));
        window.SetMenuArrayEnabled(MenuArray::mnuInsertPaver, k, true);
        window.SetMenuArrayVisible(MenuArray::mnuInsertPaver, k, true);
        ++k;
    }
    // Blanks and hides slots that an earlier opening with more selected sizes had filled.
    for (; k < InsertPaverItems; ++k) {
        window.SetMenuArrayCaption(MenuArray::mnuInsertPaver, k, "");
        window.SetMenuArrayEnabled(MenuArray::mnuInsertPaver, k, false);
        window.SetMenuArrayVisible(MenuArray::mnuInsertPaver, k, false);
    }
}

void MainWindowCommands::BuildHighlightSizeMenu()
{
    MainWindowView& window = Parts.Window;
    const ClassCatalogToPatch conversion;
    const int32_t family = G.CurrentProblem.GetFamily();
    G.CurrentProblem.GotoStartPaver();
    int16_t k = 0;
    int16_t width = 0;
    int16_t height = 0;
    int32_t status = 0;
    // A status of 0 marks a selected size. Items for unselected sizes get their caption but stay
    // hidden and disabled.
    while (k < HighlightItems && G.CurrentProblem.GetNextPaverSize(width, height, status)) {
        // An unselected size keeps its place, so that item k always stands for the family's k-th size.
        const bool selected = status == 0;
        std::string caption = SizeCaption(width, height);
        if (selected) {
            // CountSpecificHighlightedPaver works in patch measure, so the size is converted in,
            // counted, and converted back, leaving the caption in catalog measure, as in "600x300
            // x4" for four highlighted pavers of that size.
            conversion.Catalog2Patch(family, width, height);
            const int16_t highlighted = G.TheSolution.CountSpecificHighlightedPaver(width, height);
            conversion.Patch2Catalog(family, width, height);
            caption = SizeCaption(width, height) + " x" + std::to_string(highlighted);
        }
        window.SetMenuArrayCaption(MenuArray::mnuHighlight, k, caption);
        window.SetMenuArrayEnabled(MenuArray::mnuHighlight, k, selected);
        window.SetMenuArrayVisible(MenuArray::mnuHighlight, k, selected);
        ++k;
    }
    // Hides the slots past the family's last size.
    for (; k < HighlightItems; ++k) {
        window.SetMenuArrayCaption(MenuArray::mnuHighlight, k, "");
        window.SetMenuArrayEnabled(MenuArray::mnuHighlight, k, false);
        window.SetMenuArrayVisible(MenuArray::mnuHighlight, k, false);
    }
}

// ---- the paver popup's commands ----------------------------------------------------------------

void MainWindowCommands::mnuPropertiesHeader_Click()
{
    // Clears the highlights without an undo snapshot, a change flag or a redraw.
    G.TheSolution.ClearAllHighlightedPavers();
}

// Keeps the highlight only on pavers of the chosen size and clears it from all others. Index is
// the item's slot, which is the family's Index-th size by the layout BuildHighlightSizeMenu keeps.
void MainWindowCommands::mnuHighlight_Click(int16_t Index)
{
    if (!BeginUndoableEdit()) {
        return;
    }
    int16_t width = 0;
    int16_t height = 0;
    FamilySizeInPatchMeasure(Index, width, height);
    G.TheSolution.ClearAllHighlightedPaversNotMatching(width, height);
    LayoutEdited(false);
}

void MainWindowCommands::mnuInsertPaver_Click(int16_t Index)
{
    // The checks run in this order so that a busy program or a full layout refuses before any undo
    // snapshot is pushed.
    if (IsYieldingOperationRunning() || !G.TheSolution.CheckRoomForPavers(1) || !BeginUndoableEdit()) {
        return;
    }
    int16_t width = 0;
    int16_t height = 0;
    G.CurrentProblem.GotoStartPaver();
    bool found = false;
    // Repeats BuildInsertPaverMenu's walk over selected sizes so that item Index gives the size it
    // captioned.
    for (int32_t step = 0; step <= Index; ++step) {
        found = G.CurrentProblem.GetNextSelectedPaver(width, height);
        if (!found) {
            break;
        }
    }
    if (!found) {
        return;
    }
    // The new paver is placed in patch measure, while the walk gave catalog measure.
    ClassCatalogToPatch().Catalog2Patch(G.CurrentProblem.GetFamily(), width, height);
    int32_t x = 0;
    int32_t y = 0;
    // The insertion point is the one kept in ContextState rather than the pointer's current place.
    G.ContextState.RestoreVertice(x, y);
    // The bounds test below widens to 64 bits so x plus the width cannot overflow. With a maximum
    // width of 5400, x of 5000 and width 600 give 5600, so the insert is refused.
    G.TheSolution.SnapToHCFGrid(x, y);
    // The snap may carry a click near the far edge to where the paver would stick out of the area.
    if (static_cast<int64_t>(x) + width > G.TheSolution.GetMaxWidth() ||
        static_cast<int64_t>(y) + height > G.TheSolution.GetMaxHeight()) {
        Tell("You can't insert a paver here, because it would extend past the perimeter.",
             MessageIcon::Critical);
        return;
    }
    // LayoutEdited(true) follows because the paver count has grown and the main buttons may
    // change.
    G.TheSolution.AddNewPaver(x, y, width, height);
    LayoutEdited(true);
}

void MainWindowCommands::mnuInsertPaverNudgeDir_Click(int16_t Index)
{
    if (!BeginUndoableEdit()) {
        return;
    }
    // Items 0 to 3 nudge up, down, left and right. Any other index returns with nothing redrawn or
    // flagged.
    switch (Index) {
    case 0:
        G.TheSolution.NudgeHighlightedPaversUp();
        break;
    case 1:
        G.TheSolution.NudgeHighlightedPaversDown();
        break;
    case 2:
        G.TheSolution.NudgeHighlightedPaversLeft();
        break;
    case 3:
        G.TheSolution.NudgeHighlightedPaversRight();
        break;
    default:
        return;
    }
    LayoutEdited(false);
}

void MainWindowCommands::mnuPropertiesDelete_Click()
{
    if (!BeginUndoableEdit()) {
        return;
    }
    // The return value is the number of pavers deleted. Zero means nothing was highlighted, so
    // nothing is redrawn.
    if (G.TheSolution.DeleteHighlightedPavers() == 0) {
        Tell("There were no highlighted pavers to delete?");
        return;
    }
    LayoutEdited(true);
}

void MainWindowCommands::mnuPropertiesCut_Click()
{
    if (!BeginUndoableEdit()) {
        return;
    }
    // Cut and Copy fail only for the same reason, so they share one message.
    if (!G.TheSolution.CutOperation()) {
        Tell(NothingHighlightedToCopyText);
        return;
    }
    LayoutEdited(true);
}

void MainWindowCommands::mnuPropertiesCopy_Click()
{
    if (!BeginUndoableEdit()) {
        return;
    }
    if (!G.TheSolution.CopyOperation()) {
        Tell(NothingHighlightedToCopyText);
        return;
    }
    // The layout looks the same, so nothing is redrawn; the copy is still counted as a change.
    G.TheSolution.FlagHandler.ChangedSolution();
}

void MainWindowCommands::mnuPropertiesPaste_Click()
{
    // Paste checks for a busy program itself, because its own checks must come before
    // BeginUndoableEdit.
    if (IsYieldingOperationRunning()) {
        return;
    }
    int32_t x = 0;
    int32_t y = 0;
    G.ContextState.RestoreVertice(x, y);
    if (G.TheSolution.IsCutCopyPasteListEmpty()) {
        Tell("There is nothing in the copy memory?");
        return;
    }
    // As Insert does: a layout without room says so before anything is touched, rather than losing
    // its highlights to a paste that then adds nothing.
    if (!G.TheSolution.CheckRoomForPavers(G.TheSolution.CountCopyPasteList())) {
        return;
    }
    // The result is unused: the one condition that makes it false was tested on entry.
    BeginUndoableEdit();
    int32_t maxWidth = 0;
    int32_t maxHeight = 0;
    // Gives the extent of the copied group, which the bounds test adds to the snapped point, the
    // same way Insert adds one paver's size.
    G.TheSolution.GetCopyPasteListDimensions(maxWidth, maxHeight);
    G.TheSolution.SnapToHCFGrid(x, y);
    if (static_cast<int64_t>(x) + maxWidth > G.TheSolution.GetMaxWidth() ||
        static_cast<int64_t>(y) + maxHeight > G.TheSolution.GetMaxHeight()) {
        Tell("You can't paste here, because some pavers would extend past the perimeter.",
             MessageIcon::Critical);
        return;
    }
    // Highlights are cleared only once every check has passed, just before the pasted pavers are
    // added.
    G.TheSolution.ClearAllHighlightedPavers();
    G.TheSolution.PasteOperation(x, y);
    LayoutEdited(true);
}

void MainWindowCommands::mnuPropertiesSwapPavers_Click()
{
    if (!BeginUndoableEdit()) {
        return;
    }
    // SwapOperation returns 0 for a swap done, 1 when the highlight is not exactly two pavers, and
    // 2 when the two are misaligned. Any other value is ignored.
    switch (G.TheSolution.SwapOperation()) {
    case 0:
        LayoutEdited(false);
        break;
    case 1:
        Tell("Swap can only work on two pavers.");
        break;
    case 2:
        Tell("These two pavers are not aligned correctly for swap to work.");
        break;
    default:
        break;
    }
}

// Replace takes no undo snapshot; it starts a new set of flags instead of marking a change.
void MainWindowCommands::mnuPropertiesReplace_Click()
{
    if (IsYieldingOperationRunning()) {
        return;
    }
    // The fill gives the event loop turns: nothing may replace or save the layout meanwhile, so the
    // menus go off with everything else.
    YieldingOperation yielding(*this);
    ClassStatusDisplay status = MakeStatusDisplay();
    ClassContextMenu menus = MakeContextMenu();
    // EnterBusyState and LeaveBusyState take the same status and menu objects, bracketing the fill
    // and its redraw.
    EnterBusyState(status, menus);
    G.TheSolution.FlagHandler.NewFlags();
    G.TheSolution.ReplaceHighlightedPavers();
    FullRedraw();
    LeaveBusyState(status, menus);
}

// ---- Tools -------------------------------------------------------------------------------------

void MainWindowCommands::mnuToolsHighlightAll_Click()
{
    if (IsYieldingOperationRunning()) {
        return;
    }
    // Highlighting everything is neither undoable nor counted as a change.
    G.TheSolution.HighlightAllPavers();
    FullRedraw();
}

// The YieldingOperation lives until DoWhileBusy returns, so for all of the work every command that
// checks IsYieldingOperationRunning refuses.
void MainWindowCommands::WhileBusyAndYielding(const std::function<void()>& work)
{
    YieldingOperation yielding(*this);
    DoWhileBusy(work);
}

void MainWindowCommands::mnuToolsOverlapHighlight_Click()
{
    // The snapshot is pushed before the search, because highlighting the overlaps changes the
    // layout's marks.
    if (!BeginUndoableEdit()) {
        return;
    }
    WhileBusyAndYielding([this] {
        if (G.TheSolution.CountAndHighlightAllOverlappingPavers() != 0) {
            Tell("The overlapping pavers found in this solution have all been highlighted.");
            G.TheSolution.FlagHandler.ChangedSolution();
        } else {
            Tell("There are no overlapping pavers anywhere in the solution.");
        }
    });
}

// Shared by both delete items; side picks which paver of each overlapping pair goes. Three
// deletions at the back report "A total of 3 paver(s) were found behind other pavers, and
// deleted".
void MainWindowCommands::DeleteOverlappingPavers(OverlapSide side)
{
    if (!BeginUndoableEdit()) {
        return;
    }
    WhileBusyAndYielding([this, side] {
        const bool atBack = side == OverlapSide::Back;
        const int16_t deleted = atBack ? G.TheSolution.DeleteAllOverlappingPaversAtBack()
                                       : G.TheSolution.DeleteAllOverlappingPaversInFront();
        if (deleted != 0) {
            Tell("A total of " + std::to_string(deleted) + " paver(s) were found " +
                 (atBack ? "behind" : "in front of") + " other pavers, and deleted");
            G.TheSolution.FlagHandler.ChangedSolution();
        } else {
            Tell("No overlapping pavers were found, so none were deleted");
        }
    });
}

void MainWindowCommands::mnuToolsOverlapDeleteBack_Click()
{
    DeleteOverlappingPavers(OverlapSide::Back);
}

void MainWindowCommands::mnuToolsOverlapDeleteFront_Click()
{
    DeleteOverlappingPavers(OverlapSide::Front);
}

void MainWindowCommands::mnuOptionPerimeterShow_Click()
{
    // The menu tick holds the setting: it is read, flipped, written back and then passed to the
    // colours.
    const bool show = !Parts.Window.IsMenuChecked(MenuItem::mnuOptionPerimeterShow);
    Parts.Window.SetMenuChecked(MenuItem::mnuOptionPerimeterShow, show);
    G.PaverColour.SetShowPerimeterPavers(show);
    FullRedraw();
}

void MainWindowCommands::mnuToolsUseThinClientMode_Click()
{
    const bool thinClient = !Parts.Window.IsMenuChecked(MenuItem::mnuToolsUseThinClientMode);
    Parts.Window.SetMenuChecked(MenuItem::mnuToolsUseThinClientMode, thinClient);
    // Only the flag and the tick change here; nothing is redrawn.
    G.ThinClientMode = thinClient;
}

void MainWindowCommands::mnuToolsShowColorCode_Click()
{
    // Back where the user left it, when it has been anywhere yet.
    const int32_t left = G.TheSolution.GetColorKeyWindowCoordleft();
    if (left != 0) {
        Parts.ColourKey.ShowAt(left, G.TheSolution.GetColorKeyWindowCoordTop());
    } else {
        Parts.ColourKey.Show();
    }
}

// ---- the deselected-area popup -----------------------------------------------------------------

void MainWindowCommands::mnuHideUserDefPerimeterHeader_Click()
{
    // The header of the deselected-area popup clears highlights, as the paver popup's header does.
    G.TheSolution.ClearAllHighlightedPavers();
}

void MainWindowCommands::mnuHideUserDefPerimeterHide_Click()
{
    ClassPaverColour& colours = G.PaverColour;
    // Showing the user-defined perimeter pavers also turns their grid lines on. Hiding them leaves
    // the grid-line setting as it was.
    if (!colours.DoWeShowUserDefinedPerimeterPavers()) {
        colours.SetShowUserDefinedPerimeterPavers(true);
        colours.SetShowPerimeterGridLines(true);
    } else {
        colours.SetShowUserDefinedPerimeterPavers(false);
    }
    FullRedraw();
}

void MainWindowCommands::mnuHideUserDefPerimeterHideGrid_Click()
{
    // Flips the grid lines on their own, whatever the pavers' setting.
    G.PaverColour.SetShowPerimeterGridLines(!G.PaverColour.DoWeShowPerimeterGridLines());
    FullRedraw();
}

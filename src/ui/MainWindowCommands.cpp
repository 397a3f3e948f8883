/*
 * Carries out the main window's commands on the program-wide objects, with no toolkit, through the
 * parts the window hands over. Start-up attaches those parts to the global solution, display,
 * button and mouse handlers, restores the settings and prepares what the sibling program asked
 * for; the destructor detaches them again. Long commands run inside a busy state: mouse editing,
 * buttons and menus off, an animation and the hourglass on. That state is built from a status
 * display and a context menu made fresh for each use. Operations that yield to the event loop
 * raise a shared global counter, which closing, Exit and the panel refresh consult. Leaving runs
 * the sibling warning, then the save question, then the settings save and the program's end.
 */
#include "ui/MainWindowCommands.h"

#include "io/ClassStateMaintenance.h"
#include "layout/CentreFillWindowControl.h"
#include "model/PaverRecord.h"
#include "model/SiblingOperation.h"
#include "platform/ClickTimer.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/Files.h"
#include "ui/ClassContextMenu.h"
#include "ui/ClassHelpHandler.h"
#include "ui/ClassStatusDisplay.h"
#include "ui/ColourKeyWindow.h"
#include "ui/Globals.h"
#include "ui/MainWindowView.h"
#include "ui/StatusPanelView.h"

#include <string>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// Built on the first call and kept for the rest of the process. Start-up shows it when the display
// fails the minimum resolution check.
const std::string& ResolutionTooSmallText()
{
    static const std::string text = "This program requires a minimum resolution of\r\n"
                                    "800x600 pixels - with small fonts enabled. \r\n"
                                    "\r\n"
                                    "However your computer is currently setup with\r\n"
                                    "a resolution of 640x480. You must change the\r\n"
                                    "screen resolution before this program will work.\r\n"
                                    "\r\n"
                                    "Please consult your systems handbook for details\r\n"
                                    "on changing the display resolution and standard\r\n"
                                    "font size.";
    return text;
}

constexpr const char* MissingAnimationsText =
    "The AVI files associated with this project are missing? The application will continue anyway.";

constexpr const char* SiblingWarningText =
    "Warning: As you have not clicked Run you will lose this design if you\r\n"
    "return to the Hollvane.\r\n"
    "\r\n"
    "Do you want to stay in Tessaly?";

constexpr const char* SaveChangesText = "Do you want to save changes?";

} // namespace

// PanelBusy gets a callable that makes a status display from this object's parts, rather than a
// display made now.
MainWindowCommands::MainWindowCommands(Globals& globals, const MainWindowParts& parts)
    : G(globals), Parts(parts), PanelBusy([this] { return MakeStatusDisplay(); })
{
}

// Each global object gets an empty callback or null in place of the parts Form_Load attached, so
// none keeps pointing into this window after it is gone.
MainWindowCommands::~MainWindowCommands()
{
    G.TheSolution.AttachStatusRefresh({});
    G.TheSolution.AttachProgressBar(nullptr);
    G.TheSolution.AttachCentreFillWindow(nullptr, nullptr);
    G.TheDisplay.AttachWindow(nullptr);
    G.ButtonHandler.AttachView(nullptr);
    G.MouseHandler.AttachHost(nullptr);
}

// ---- helpers -----------------------------------------------------------------------------------

MainWindowCommands::YieldingOperation::YieldingOperation(MainWindowCommands& owner, EditMenuOff off)
    : Owner(owner)
{
    // This is a counter rather than a flag, so nested operations each add one, and the Edit menu
    // comes back only when the last of them ends.
    ++Owner.G.YieldingOperations;
    if (off == EditMenuOff::Now) {
        TurnEditMenuOff();
    }
}

void MainWindowCommands::YieldingOperation::TurnEditMenuOff()
{
    // After End the menu stays as End left it, so a late call from BusyAtNextTurn cannot turn it
    // off again.
    if (Running) {
        Owner.Parts.Window.SetMenuEnabled(MenuItem::mnuEditRoot, false);
    }
}

MainWindowCommands::YieldingOperation::~YieldingOperation()
{
    End();
}

void MainWindowCommands::YieldingOperation::End()
{
    // End can run twice, once by hand and once from the destructor. Running makes the second call
    // do nothing, so the counter drops only once.
    if (!Running) {
        return;
    }
    Running = false;
    --Owner.G.YieldingOperations;
    if (Owner.G.YieldingOperations == 0) {
        Owner.Parts.Window.SetMenuEnabled(MenuItem::mnuEditRoot, true);
    }
}

MainWindowCommands::BusyAtNextTurn::BusyAtNextTurn(MainWindowCommands& owner, ClassStatusDisplay& status,
                                                   ClassContextMenu& menus, YieldingOperation& yielding)
    : Owner(owner), Status(status), Menus(menus), Yielding(yielding)
{
    // The progress window stays hidden until the next event-loop turn, and the callback registered
    // next enters the busy state at that turn. An operation that ends before the turn therefore
    // shows neither.
    Owner.Parts.FillWindowControl.HoldOffScreen();
    Owner.G.ThePlatform.Events.BeforeNextTurn([this] { Enter(); });
}

MainWindowCommands::BusyAtNextTurn::~BusyAtNextTurn()
{
    Leave();
}

void MainWindowCommands::BusyAtNextTurn::Enter()
{
    // The stage only moves forward, so this runs at most once and never after Leave.
    if (Now != Stage::Waiting) {
        return;
    }
    Now = Stage::Entered;
    Owner.EnterBusyState(Status, Menus);
    Yielding.TurnEditMenuOff();
    Owner.Parts.FillWindowControl.ReleaseToScreen();
}

void MainWindowCommands::BusyAtNextTurn::Leave()
{
    if (Now == Stage::Left) {
        return;
    }
    // The pending callback is cleared first so that Enter, which captures this, cannot run after
    // the operation has ended.
    Owner.G.ThePlatform.Events.BeforeNextTurn(nullptr);
    // A progress window hidden by now stays off the screen.
    Owner.Parts.FillWindowControl.ReleaseToScreen();
    // Only a busy state that was entered is left. Otherwise the buttons are still reset, because
    // the operation may have changed which of them apply.
    if (Now == Stage::Entered) {
        Owner.LeaveBusyState(Status, Menus);
    } else {
        Owner.G.ButtonHandler.SelectivelyEnableMainWindowButtons();
    }
    Now = Stage::Left;
}

bool MainWindowCommands::IsYieldingOperationRunning() const
{
    // A perimeter toggle counts as running too, even though it does not go through the counter.
    return G.YieldingOperations > 0 || G.ThePerimeter.isToggleRunning();
}

ClassStatusDisplay MainWindowCommands::MakeStatusDisplay(ThinClientSwitch thinClient)
{
    ClassStatusDisplay status(G.CurrentProblem, G.TheSolution, G.ThePerimeter, G.FileHandler,
                              G.ThePlatform.TheDialogs, Parts.StatusPanel, Parts.ProgressDisplay,
                              Parts.Hourglass, Parts.Bar);
    if (thinClient == ThinClientSwitch::FromProgram) {
        status.ThinClientOperation(G.ThinClientMode);
    }
    return status;
}

ClassContextMenu MainWindowCommands::MakeContextMenu()
{
    return ClassContextMenu(G.CurrentProblem, G.TheSolution, G.ThePerimeter, G.FileHandler, G.CommandLine,
                            G.PaverColour, Parts.Window, Parts.StatusPanel.mnuFilenameListCount());
}

ClassStatusDisplay MainWindowCommands::NewStatusDisplay()
{
    return MakeStatusDisplay();
}

ClassContextMenu MainWindowCommands::NewContextMenu()
{
    return MakeContextMenu();
}

void MainWindowCommands::RunBoxToggle(const std::function<void()>& toggle)
{
    // The toggle gives the event loop turns; New or Undo meanwhile would replace the grid it walks.
    YieldingOperation yielding(*this);
    DoWhileBusy(toggle);
}

void MainWindowCommands::SetSurfacePointer(SurfacePointer pointer, const std::string& iconFile)
{
    Parts.Window.SetSurfacePointer(pointer, iconFile);
}

void MainWindowCommands::TakeWindowInputForPrinting()
{
    // Printing takes input away without the busy animation; GiveWindowInputBackAfterPrinting
    // reverses the same three steps.
    G.MouseHandler.ChangeMouseToHourGlass();
    G.ButtonHandler.DisableMainFormButtons();
    G.MouseHandler.DisableMouseHandler();
}

void MainWindowCommands::GiveWindowInputBackAfterPrinting()
{
    G.MouseHandler.ChangeMouseToNormal();
    G.ButtonHandler.SelectivelyEnableMainWindowButtons();
    G.MouseHandler.EnableMouseHandler();
}

void MainWindowCommands::EnterBusyState(ClassStatusDisplay& status, ClassContextMenu& menus,
                                        BusyAnimation animation)
{
    // Callers pair this with LeaveBusyState using the same status display, menus and animation,
    // because only the chosen animation is stopped there.
    G.MouseHandler.DisableMouseHandler();
    G.ButtonHandler.DisableMainFormButtons();
    menus.DisableAllFormMenus();
    if (animation == BusyAnimation::Printer) {
        status.StartPrinterAnimationAndHourGlassMouse();
    } else {
        status.StartProgressAnimationAndHourGlassMouse();
    }
}

void MainWindowCommands::LeaveBusyState(ClassStatusDisplay& status, ClassContextMenu& menus,
                                        BusyAnimation animation)
{
    G.MouseHandler.EnableMouseHandler();
    G.ButtonHandler.SelectivelyEnableMainWindowButtons();
    menus.EnableAllFormMenus();
    if (animation == BusyAnimation::Printer) {
        status.StopPrinterAnimationAndNormalMouse();
    } else {
        status.StopProgressAnimationAndNormalMouse();
    }
}

void MainWindowCommands::DoWhileBusy(const std::function<void()>& work)
{
    ClassStatusDisplay status = MakeStatusDisplay();
    ClassContextMenu menus = MakeContextMenu();
    EnterBusyState(status, menus);
    work();
    LeaveBusyState(status, menus);
}

void MainWindowCommands::RefreshStatusAfterDrawing()
{
    // A Run redraws after every section; the panel follows at the screen's pace, and the Run's end
    // refreshes it once more.
    if (IsYieldingOperationRunning() && !Parts.StatusPanel.IsTimeForFrame()) {
        return;
    }
    ClassStatusDisplay status = MakeStatusDisplay();
    status.UpdateStatusDisplay();
}

void MainWindowCommands::RedrawForDesignState()
{
    // A Run leaves the layout unsolved until its last section is in, yet the sections laid so far
    // are in it already and must not vanish from a redraw meanwhile. The other operations that
    // yield find an unsolved layout empty, so drawing it adds nothing for them.
    if (G.TheSolution.getState() == SolutionStateSolved || IsYieldingOperationRunning()) {
        // Every flag is set for a solved layout or any yielding operation. With perimeter state 1
        // and no solved layout, the third flag is left off.
        G.TheDisplay.MasterDisplayDraw(true, true, true, true, false);
    } else if (G.ThePerimeter.getState() == 1) {
        G.TheDisplay.MasterDisplayDraw(true, true, false, true, false);
    }
}

// ---- start-up ----------------------------------------------------------------------------------

void MainWindowCommands::Form_Load()
{
    // Both flags are reset first. Form_Resize ignores resizes until the load flag is set at the
    // end, and thin-client mode is on only if the marker file exists in the program folder.
    G.FormLoadComplete = false;
    G.ThinClientMode = false;
    if (ClassFileHandler::FileExists(platform::JoinPath(G.ThePlatform.TheFiles.ProgramFolder(), "TC.T"))) {
        G.ThinClientMode = true;
    }
    G.HelpFile =
        ClassHelpHandler(G.ThePlatform.TheFiles.ProgramFolder(), Parts.Help).GetMainApplicationHelpPath();

    G.TheDisplay.AttachWindow(&Parts.Window);
    // If the check fails, the program ends here, before any handler is attached or the settings
    // are restored.
    if (!G.TheDisplay.MinScreenResolutionOk()) {
        platform::ShowProgramMessage(G.ThePlatform.TheDialogs, ResolutionTooSmallText(),
                                     MessageIcon::Critical, MessageButtons::OK);
        Parts.Window.EndProgram();
        return;
    }

    if (G.CommandLine.isHWZ6Active()) {
        // The sibling program is told of the start only when it launched this one; LeaveTheProgram
        // tells it of the exit under the same condition.
        G.Semaphores.ApplicationStart();
    }

    G.ButtonHandler.AttachView(&Parts.Window);
    G.MouseHandler.AttachHost(this);
    G.TheSolution.AttachProgressBar(&Parts.Bar);
    G.TheSolution.AttachCentreFillWindow(&Parts.FillWindow, &Parts.FillWindowControl);
    // From here on, every drawing of the solution refreshes the status panel through
    // RefreshStatusAfterDrawing.
    G.TheSolution.AttachStatusRefresh([this] { RefreshStatusAfterDrawing(); });

    // Popups only: they must never show in the menu bar.
    Parts.Window.SetMenuVisible(MenuItem::mnuProperties, false);
    Parts.Window.SetMenuVisible(MenuItem::mnuHideUserDefPerimeter, false);

    if (!G.FileHandler.IsStandardAVIAvailable() || !G.FileHandler.IsPrinterAVIAvailable()) {
        platform::ShowProgramMessage(G.ThePlatform.TheDialogs, MissingAnimationsText,
                                     MessageIcon::Exclamation, MessageButtons::OK);
    }

    {
        // The panel is filled once before the saved settings are restored.
        ClassStatusDisplay status = MakeStatusDisplay();
        status.UpdateStatusDisplay();
    }

    {
        ClassStateMaintenance settings(Parts.Settings, Parts.Placement, G.ThePlatform.TheFiles,
                                       G.ThePlatform.Random, G.TheSolution, G.FileHandler, G.PrinterJobNumber,
                                       G.PrinterDeviceName);
        settings.RestoreState();
    }

    // The menu tick follows the marker file read above.
    Parts.Window.SetMenuChecked(MenuItem::mnuToolsUseThinClientMode, G.ThinClientMode);

    if (G.CommandLine.isHWZ6Active()) {
        const std::string& path = G.CommandLine.getHWZ6FullPathAndFilename();
        switch (G.CommandLine.getHWZ6Operation()) {
        case SiblingOperationNew:
            // The wizard comes later, from the start-up timer; the outline waits for its Finish.
            if (!G.ThePerimeter.Boundary.ReadPerimeterSurroundingBoxAndVerticeDataFromHollvane(path +
                                                                                               ".BND")) {
                platform::ShowProgramMessage(G.ThePlatform.TheDialogs,
                                             std::string(ClassBoundary::HollvaneBoundaryUnreadableText),
                                             MessageIcon::Exclamation, MessageButtons::OK);
            }
            break;
        case SiblingOperationEdit:
            // An edit request opens the given design file at once.
            OpenGivenDesignFile(path);
            break;
        default:
            break;
        }
    }

    // Until there is a design, only New can be pressed.
    G.ButtonHandler.SelectivelyEnableMainWindowButtons();
    G.FormLoadComplete = true;
}

void MainWindowCommands::Form_Resize()
{
    if (G.TheDisplay.ScreenSizeIsTooSmall() || !G.FormLoadComplete) {
        return;
    }
    G.TheDisplay.ResizeAllControls();
    RedrawForDesignState();
}

void MainWindowCommands::PostFormLoadTimer_Timer()
{
    // The timer may fire more than once. Only its first firing acts, and it starts New only for a
    // new design requested by the sibling program.
    if (PostFormLoadTimerFired) {
        return;
    }
    PostFormLoadTimerFired = true;
    if (G.CommandLine.isHWZ6Active() && G.CommandLine.getHWZ6Operation() == SiblingOperationNew) {
        cmdButtonNew_Click();
    }
}

// ---- leaving -----------------------------------------------------------------------------------

void MainWindowCommands::LeaveTheProgram()
{
    {
        ClassStateMaintenance settings(Parts.Settings, Parts.Placement, G.ThePlatform.TheFiles,
                                       G.ThePlatform.Random, G.TheSolution, G.FileHandler, G.PrinterJobNumber,
                                       G.PrinterDeviceName);
        // The order is: save the settings, close the colour key window if it is open, tell the
        // sibling program, then end the program.
        settings.SaveState();
    }
    if (Parts.ColourKey.IsOpen()) {
        Parts.ColourKey.Close();
    }
    if (G.CommandLine.isHWZ6Active()) {
        G.Semaphores.ApplicationExit();
    }
    Parts.Window.EndProgram();
}

bool MainWindowCommands::IsSiblingWaitingForUnrunDesign() const
{
    // True only when no layout has been run and the sibling program started this one.
    return G.TheSolution.getState() == SolutionStateEmpty && G.CommandLine.isHWZ6Active();
}

MainWindowCommands::Leaving MainWindowCommands::WarnSiblingBeforeLeaving()
{
    if (!IsSiblingWaitingForUnrunDesign()) {
        return Leaving::Undecided;
    }
    if (platform::ShowProgramMessage(G.ThePlatform.TheDialogs, SiblingWarningText, MessageIcon::Exclamation,
                                     MessageButtons::YesNo) == MessageAnswer::Yes) {
        return Leaving::Stayed;
    }
    LeaveTheProgram();
    return Leaving::Left;
}

MainWindowCommands::SaveBeforeLeaving MainWindowCommands::LeaveAfterSavingChanges()
{
    SaveBeforeLeaving attempt;
    // When nothing has changed, the program leaves without asking.
    if (!G.TheSolution.FlagHandler.IsDataChanged()) {
        LeaveTheProgram();
        attempt.Outcome = Leaving::Left;
        return attempt;
    }
    switch (platform::ShowProgramMessage(G.ThePlatform.TheDialogs, SaveChangesText, MessageIcon::Exclamation,
                                         MessageButtons::YesNoCancel)) {
    // Cancel, or any other answer, falls to default and keeps Outcome at Stayed.
    case MessageAnswer::No:
        LeaveTheProgram();
        attempt.Outcome = Leaving::Left;
        break;
    case MessageAnswer::Yes:
        // Saves to the current file when there is a valid name, otherwise asks for one. The
        // program leaves only when the save reports Saved, so a cancelled Save As keeps it open.
        attempt.ToCurrentFile = G.FileHandler.IsThereAValidSaveFilename();
        attempt.SaveResult = attempt.ToCurrentFile ? SaveDesign() : SaveDesignAs();
        if (attempt.SaveResult == FileResultSaved) {
            LeaveTheProgram();
            attempt.Outcome = Leaving::Left;
        }
        break;
    default:
        break;
    }
    return attempt;
}

bool MainWindowCommands::Form_Unload()
{
    // A half-built layout must neither be saved nor lost: the close waits for the operation.
    if (IsYieldingOperationRunning()) {
        // Returning true cancels the close.
        return true;
    }
    if (const Leaving sibling = WarnSiblingBeforeLeaving(); sibling != Leaving::Undecided) {
        // Stayed keeps the window open. Left has already ended the program, so the close goes on.
        return sibling == Leaving::Stayed;
    }
    return LeaveAfterSavingChanges().Outcome == Leaving::Stayed;
}

void MainWindowCommands::mnuExit_Click()
{
    // Exit does nothing while a yielding operation runs, or once the sibling warning has settled
    // the matter either way.
    if (IsYieldingOperationRunning() || WarnSiblingBeforeLeaving() != Leaving::Undecided) {
        return;
    }

    ClassStatusDisplay status = MakeStatusDisplay();
    ClassContextMenu menus = MakeContextMenu();
    EnterBusyState(status, menus);

    const SaveBeforeLeaving attempt = LeaveAfterSavingChanges();
    if (attempt.Outcome == Leaving::Left) {
        // Left means the program has ended, so the busy state is not left.
        return;
    }
    // Only a save error gets a message, and its wording depends on which save was tried. A
    // cancelled save returns quietly.
    if (attempt.SaveResult == FileResultSaveError) {
        platform::ShowProgramMessage(G.ThePlatform.TheDialogs,
                                     attempt.ToCurrentFile
                                         ? "Due to the file system error, exit will be postponed"
                                         : "Due to the file system error - exit will be postponed",
                                     MessageIcon::Information, MessageButtons::OK);
    }
    LeaveBusyState(status, menus);
}

// ---- the drawing surface -----------------------------------------------------------------------

void MainWindowCommands::FrameStore_Click()
{
    // Each surface event goes unchanged to the mouse handler, along with the shared click timer
    // wherever the handler takes one.
    G.MouseHandler.Click(Parts.MouseTimer);
}

void MainWindowCommands::FrameStore_DblClick()
{
    G.MouseHandler.DblClick(Parts.MouseTimer);
}

void MainWindowCommands::FrameStore_MouseDown(int16_t Button, int16_t Shift, float X, float Y)
{
    G.MouseHandler.MouseDown(Parts.MouseTimer, Button, Shift, X, Y);
}

void MainWindowCommands::FrameStore_MouseMove(int16_t Button, int16_t Shift, float X, float Y)
{
    G.MouseHandler.MouseMove(Parts.MouseTimer, Button, Shift, X, Y);
}

void MainWindowCommands::FrameStore_MouseUp(int16_t Button, int16_t Shift, float X, float Y)
{
    G.MouseHandler.MouseUp(Parts.MouseTimer, Button, Shift, X, Y);
}

void MainWindowCommands::FrameStore_KeyDown(int16_t KeyCode, int16_t Shift)
{
    G.MouseHandler.KeyDown(KeyCode, Shift);
}

void MainWindowCommands::FrameStore_KeyUp(int16_t KeyCode, int16_t Shift)
{
    G.MouseHandler.KeyUp(KeyCode, Shift);
}

void MainWindowCommands::FrameStore_KeyPress(int16_t KeyAscii)
{
    G.MouseHandler.KeyPress(KeyAscii);
}

void MainWindowCommands::tmrMouse_Timer()
{
    // The click timer's tick also goes to the mouse handler, with the same timer.
    G.MouseHandler.Tick(Parts.MouseTimer);
}

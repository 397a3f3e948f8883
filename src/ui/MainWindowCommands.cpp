#include "ui/MainWindowCommands.h"

#include "app/Globals.h"
#include "io/ClassStateMaintenance.h"
#include "model/PaverRecord.h"
#include "model/SiblingOperation.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "ui/ClassContextMenu.h"
#include "ui/ClassStatusDisplay.h"
#include "ui/MainWindowView.h"
#include "ui/StatusPanelView.h"

#include <string>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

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

MainWindowCommands::MainWindowCommands(Globals& globals, const MainWindowParts& parts)
    : G(globals), Parts(parts),
      PanelBusy(globals, parts.StatusPanel, parts.ProgressDisplay, parts.Hourglass, parts.Bar)
{
}

MainWindowCommands::~MainWindowCommands()
{
    G.TheSolution.AttachStatusRefresh({});
    G.TheSolution.AttachProgressBar(nullptr);
    G.TheSolution.AttachCentreFillWindow(nullptr, nullptr);
    G.TheDisplay.AttachWindow(nullptr);
    G.ButtonHandler.AttachView(nullptr);
}

// ---- helpers -----------------------------------------------------------------------------------

MainWindowCommands::YieldingOperation::YieldingOperation(MainWindowCommands& owner) : Owner(owner)
{
    ++Owner.G.YieldingOperations;
    Owner.Parts.Window.SetMenuEnabled(MenuItem::mnuEditRoot, false);
}

MainWindowCommands::YieldingOperation::~YieldingOperation()
{
    End();
}

void MainWindowCommands::YieldingOperation::End()
{
    if (!Running) {
        return;
    }
    Running = false;
    --Owner.G.YieldingOperations;
    if (Owner.G.YieldingOperations == 0) {
        Owner.Parts.Window.SetMenuEnabled(MenuItem::mnuEditRoot, true);
    }
}

bool MainWindowCommands::IsYieldingOperationRunning() const
{
    return G.YieldingOperations > 0 || G.ThePerimeter.isToggleRunning();
}

ClassStatusDisplay MainWindowCommands::MakeStatusDisplay()
{
    ClassStatusDisplay status(G, Parts.StatusPanel, Parts.ProgressDisplay, Parts.Hourglass, Parts.Bar);
    status.ThinClientOperation(G.ThinClientMode);
    return status;
}

ClassContextMenu MainWindowCommands::MakeContextMenu()
{
    return ClassContextMenu(G, Parts.Window, Parts.StatusPanel.mnuFilenameListCount());
}

void MainWindowCommands::EnterBusyState(ClassStatusDisplay& status, ClassContextMenu& menus)
{
    G.MouseHandler.DisableMouseHandler();
    G.ButtonHandler.DisableMainFormButtons();
    menus.DisableAllFormMenus();
    status.StartProgressAnimationAndHourGlassMouse();
}

void MainWindowCommands::LeaveBusyState(ClassStatusDisplay& status, ClassContextMenu& menus)
{
    EnableInputAfterBusyState(menus);
    status.StopProgressAnimationAndNormalMouse();
}

void MainWindowCommands::EnableInputAfterBusyState(ClassContextMenu& menus)
{
    G.MouseHandler.EnableMouseHandler();
    G.ButtonHandler.SelectivelyEnableMainWindowButtons();
    menus.EnableAllFormMenus();
}

void MainWindowCommands::RefreshStatusAfterDrawing()
{
    ClassStatusDisplay status = MakeStatusDisplay();
    status.UpdateStatusDisplay();
}

void MainWindowCommands::RedrawForDesignState()
{
    if (G.TheSolution.getState() == SolutionStateSolved) {
        G.TheDisplay.MasterDisplayDraw(true, true, true, true, false);
    } else if (G.ThePerimeter.getState() == 1) {
        G.TheDisplay.MasterDisplayDraw(true, true, false, true, false);
    }
}

// ---- start-up ----------------------------------------------------------------------------------

void MainWindowCommands::Form_Load()
{
    G.FormLoadComplete = false;
    G.ThinClientMode = false;
    if (ClassFileHandler::FileExists(platform::JoinPath(G.ThePlatform.TheFiles.ProgramFolder(), "TC.T"))) {
        G.ThinClientMode = true;
    }

    G.TheDisplay.AttachWindow(&Parts.Window);
    if (!G.TheDisplay.MinScreenResolutionOk()) {
        platform::ShowProgramMessage(G.ThePlatform.TheDialogs, ResolutionTooSmallText(),
                                     MessageIcon::Critical, MessageButtons::OK);
        Parts.Window.EndProgram();
        return;
    }

    if (G.CommandLine.isHWZ6Active()) {
        G.Semaphores.ApplicationStart();
    }

    G.ButtonHandler.AttachView(&Parts.Window);
    G.TheSolution.AttachProgressBar(&Parts.Bar);
    G.TheSolution.AttachCentreFillWindow(&Parts.FillWindow, &Parts.FillWindowControl);
    G.TheSolution.AttachStatusRefresh([this] { RefreshStatusAfterDrawing(); });

    // Popups only: they must never show in the menu bar.
    Parts.Window.SetMenuVisible(MenuItem::mnuProperties, false);
    Parts.Window.SetMenuVisible(MenuItem::mnuHideUserDefPerimeter, false);

    if (!G.FileHandler.IsStandardAVIAvailable() || !G.FileHandler.IsPrinterAVIAvailable()) {
        platform::ShowProgramMessage(G.ThePlatform.TheDialogs, MissingAnimationsText,
                                     MessageIcon::Exclamation, MessageButtons::OK);
    }

    {
        ClassStatusDisplay status = MakeStatusDisplay();
        status.UpdateStatusDisplay();
    }

    {
        ClassStateMaintenance settings(Parts.Settings, Parts.Placement, G.ThePlatform.TheFiles,
                                       G.ThePlatform.Random, G.TheSolution, G.FileHandler, G.PrinterJobNumber,
                                       G.PrinterDeviceName);
        settings.RestoreState();
    }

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
        settings.SaveState();
    }
    if (G.CommandLine.isHWZ6Active()) {
        G.Semaphores.ApplicationExit();
    }
    Parts.Window.EndProgram();
}

bool MainWindowCommands::IsSiblingWaitingForUnrunDesign() const
{
    return G.TheSolution.getState() == SolutionStateEmpty && G.CommandLine.isHWZ6Active();
}

bool MainWindowCommands::StayForSiblingWarning()
{
    return platform::ShowProgramMessage(G.ThePlatform.TheDialogs, SiblingWarningText,
                                        MessageIcon::Exclamation,
                                        MessageButtons::YesNo) == MessageAnswer::Yes;
}

bool MainWindowCommands::Form_Unload()
{
    // A half-built layout must neither be saved nor lost: the close waits for the operation.
    if (IsYieldingOperationRunning()) {
        return true;
    }
    if (IsSiblingWaitingForUnrunDesign()) {
        if (StayForSiblingWarning()) {
            return true;
        }
        LeaveTheProgram();
        return false;
    }
    if (!G.TheSolution.FlagHandler.IsDataChanged()) {
        LeaveTheProgram();
        return false;
    }
    switch (platform::ShowProgramMessage(G.ThePlatform.TheDialogs, SaveChangesText, MessageIcon::Exclamation,
                                         MessageButtons::YesNoCancel)) {
    case MessageAnswer::No:
        LeaveTheProgram();
        return false;
    case MessageAnswer::Yes: {
        const FileResult result = G.FileHandler.IsThereAValidSaveFilename() ? SaveDesign() : SaveDesignAs();
        if (result == FileResultSaved) {
            LeaveTheProgram();
            return false;
        }
        return true;
    }
    default:
        return true;
    }
}

void MainWindowCommands::mnuExit_Click()
{
    if (IsYieldingOperationRunning()) {
        return;
    }
    if (IsSiblingWaitingForUnrunDesign()) {
        if (StayForSiblingWarning()) {
            return;
        }
        LeaveTheProgram();
        return;
    }

    ClassStatusDisplay status = MakeStatusDisplay();
    ClassContextMenu menus = MakeContextMenu();
    EnterBusyState(status, menus);

    if (!G.TheSolution.FlagHandler.IsDataChanged()) {
        LeaveTheProgram();
        return;
    }
    switch (platform::ShowProgramMessage(G.ThePlatform.TheDialogs, SaveChangesText, MessageIcon::Exclamation,
                                         MessageButtons::YesNoCancel)) {
    case MessageAnswer::No:
        LeaveTheProgram();
        return;
    case MessageAnswer::Yes: {
        const bool toCurrentFile = G.FileHandler.IsThereAValidSaveFilename();
        const FileResult result = toCurrentFile ? SaveDesign() : SaveDesignAs();
        if (result == FileResultSaved) {
            LeaveTheProgram();
            return;
        }
        if (result == FileResultSaveError) {
            platform::ShowProgramMessage(G.ThePlatform.TheDialogs,
                                         toCurrentFile
                                             ? "Due to the file system error, exit will be postponed"
                                             : "Due to the file system error - exit will be postponed",
                                         MessageIcon::Information, MessageButtons::OK);
        }
        break;
    }
    default:
        break;
    }
    LeaveBusyState(status, menus);
}

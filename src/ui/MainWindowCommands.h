#pragma once

#include "io/FileResult.h"
#include "io/PrintHandlerView.h"
#include "ui/MouseHandlerHost.h"
#include "ui/StatusPanelBusy.h"
#include "ui/WizardHost.h"

#include <cstdint>
#include <functional>
#include <string>

class BoundarySizeDialogs;
class ClassHelpHandler;
class ClassPrintHandler;
class ColourKeyWindow;
class InformationWindows;
class PrinterChoice;
class CentreFillWindow;
class CentreFillWindowControl;
class ClassContextMenu;
class ClassFileHandler;
class ClassStatusDisplay;
class Globals;
class MainWindowView;
class StatusPanelView;

namespace platform {
enum class MessageIcon;
class AnimationPlayer;
class BusyIndicator;
class ClickTimer;
class HelpViewer;
class Printers;
class ProgressBar;
class SettingsStore;
class WindowPlacement;
} // namespace platform

// Everything of the main window that its commands reach: the window itself, the status panel with
// its animation, hourglass and progress bar, the fill progress window, the wizard, and where the
// settings are kept. The desktop's window hands over its own; tests hand over recorders.
struct MainWindowParts
{
    MainWindowView& Window;
    StatusPanelView& StatusPanel;
    platform::AnimationPlayer& ProgressDisplay;
    platform::BusyIndicator& Hourglass; // the pointer alone
    platform::ProgressBar& Bar;
    CentreFillWindow& FillWindow;
    CentreFillWindowControl& FillWindowControl;
    WizardLauncher& Wizard;
    platform::SettingsStore& Settings;
    platform::WindowPlacement& Placement;
    platform::ClickTimer& MouseTimer; // tmrMouse, the drawing surface's click timer
    BoundarySizeDialogs& BoundaryDialogs;
    platform::Printers& ThePrinters;
    PrinterChoice& PrinterSelect;    // frmPrinterSelect
    ColourKeyWindow& ColourKey;      // frmPaverColorCode
    InformationWindows& Information; // frmAboutKVX and frmEstimatedSizeExplanation
    platform::HelpViewer& Help;
};

// The main window's behaviour, free of any toolkit: start-up and leaving, the main buttons, the
// menus and the popups, the Run, the drawing surface's events. The window's event handlers call these
// by the same names and do nothing else.
class MainWindowCommands final : public WizardHost, public PrintHandlerView, private MouseHandlerHost
{
public:
    MainWindowCommands(Globals& globals, const MainWindowParts& parts);
    MainWindowCommands(const MainWindowCommands&) = delete;
    MainWindowCommands& operator=(const MainWindowCommands&) = delete;
    // Takes the window's parts back from the global objects, which may outlive it.
    ~MainWindowCommands() override;

    // Start-up and leaving.
    void Form_Load();
    void Form_Resize();
    void PostFormLoadTimer_Timer();
    // True (Cancel) keeps the window open.
    bool Form_Unload();
    void mnuExit_Click();

    // The main buttons and the wizard's ends.
    void cmdButtonNew_Click();
    void cmdButtonRun_Click();
    void cmdButtonPrint_Click();
    void cmdQuestionSizeEstimate_Click();
    void lblStatusPaver_Click(int16_t Index);
    void ProblemDefined() override;
    void ProblemDefinitionCancelled() override;

    // The File and Edit menus; the *_Click of a menu title runs when that menu opens.
    void mnuFile_Click();
    void mnuFileNew_Click();
    void mnuOpen_Click();
    void mnuFilenameList_Click(int16_t Index);
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuPrint_Click();
    void mnuEditRoot_Click();
    void mnuEditUndo_Click();
    void mnuTools_Click();
    void mnuExportToHollvane_Click();
    void mnuInvokeHTMLHelp_Click();
    void mnuAbout_Click();
    void ShowBoundaryHelp();

    FileResult SaveDesign();
    FileResult SaveDesignAs();
    void OpenGivenDesignFile(const std::string& FullPathAndFilename);

    // The paver popup (its opening builds the two size submenus), the Tools menu and the
    // deselected-area popup. The handlers with an Index take the chosen item of their array.
    void mnuProperties_Click();
    void BuildInsertPaverMenu();
    void BuildHighlightSizeMenu();
    void mnuPropertiesHeader_Click();
    void mnuHighlight_Click(int16_t Index);
    void mnuInsertPaver_Click(int16_t Index);
    void mnuInsertPaverNudgeDir_Click(int16_t Index);
    void mnuPropertiesDelete_Click();
    void mnuPropertiesCut_Click();
    void mnuPropertiesCopy_Click();
    void mnuPropertiesPaste_Click();
    void mnuPropertiesSwapPavers_Click();
    void mnuPropertiesReplace_Click();
    void mnuToolsHighlightAll_Click();
    void mnuToolsOverlapHighlight_Click();
    void mnuToolsOverlapDeleteBack_Click();
    void mnuToolsOverlapDeleteFront_Click();
    void mnuOptionPerimeterShow_Click();
    void mnuToolsUseThinClientMode_Click();
    void mnuToolsShowColorCode_Click();
    void mnuHideUserDefPerimeterHeader_Click();
    void mnuHideUserDefPerimeterHide_Click();
    void mnuHideUserDefPerimeterHideGrid_Click();

    // The boundary popups: the perimeter popup on the grid, the line popup on the polygon, the circle
    // popup on a circle; each reads where it was opened from the context state.
    void mnuPerimeterCircle_Click();
    void mnuPerimeterLineFreeform_Click();
    void mnuPerimeterLineSquare_Click();
    void mnuPerimeterBoundary_Delete_Click();
    void mnuPerimeterBoundary_Fill_Click();
    void mnuPerimeterBoundary_ClearAll_Click();
    void mnuBoundaryEdit_AddNewPoint_Click();
    void mnuBoundaryEdit_DeletePoint_Click();
    void mnuBoundaryEdit_DeleteBoundary_Click();
    void mnuBoundaryEdit_Replace_Click();
    void mnuBoundaryEdit_Remove_Click();
    void mnuCircleEdit_Delete_Click();
    void mnuCircleEdit_EditDiameter_Click();
    void mnuCircleEdit_Replace_Click();
    void mnuCircleEdit_Remove_Click();
    void mnuPerimeterMenu_Help_Click();
    void mnuBoundaryEdit_Help_Click();
    void mnuCircleEdit_Help_Click();

    // The drawing surface and its click timer: every event goes to the mouse handler unchanged.
    void FrameStore_Click();
    void FrameStore_DblClick();
    void FrameStore_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void FrameStore_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void FrameStore_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    void FrameStore_KeyDown(int16_t KeyCode, int16_t Shift);
    void FrameStore_KeyUp(int16_t KeyCode, int16_t Shift);
    void FrameStore_KeyPress(int16_t KeyAscii);
    void tmrMouse_Timer();

    // True while an operation that yields to the event loop runs (a Run, say): the menus, the
    // editing keys and closing the window must wait for it.
    bool IsYieldingOperationRunning() const override;

    // The status panel's busy animation with the hourglass, for the platform's busy signal: the
    // long operations of the perimeter and the layout show it through there.
    platform::BusyIndicator& StatusPanelBusyIndicator() { return PanelBusy; }

private:
    // Marks an operation that gives the event loop turns, from its start until it is destroyed or
    // ended: every menu, the Edit menu included, stays off meanwhile.
    class YieldingOperation
    {
    public:
        // The Edit menu goes off at once, or only when TurnEditMenuOff is called (see BusyAtNextTurn);
        // the operation counts as running from the start either way.
        enum class EditMenuOff
        {
            Now,
            WhenTold
        };
        explicit YieldingOperation(MainWindowCommands& owner, EditMenuOff off = EditMenuOff::Now);
        YieldingOperation(const YieldingOperation&) = delete;
        YieldingOperation& operator=(const YieldingOperation&) = delete;
        ~YieldingOperation();
        void TurnEditMenuOff();
        void End();

    private:
        MainWindowCommands& Owner;
        bool Running = true;
    };

    // The busy state of an operation that gives the event loop turns but may well end before the
    // first (a Run of a small design takes a millisecond or two): entered just before that turn, when
    // the window could first show it, and left only if it was entered. Entering and leaving it
    // repaints every button, menu and the panel, which cost more than such a Run's fill. The progress
    // window is held off the screen until the same turn. Made after the status display, the menu
    // controller and the yielding operation it uses.
    class BusyAtNextTurn
    {
    public:
        BusyAtNextTurn(MainWindowCommands& owner, ClassStatusDisplay& status, ClassContextMenu& menus,
                       YieldingOperation& yielding);
        BusyAtNextTurn(const BusyAtNextTurn&) = delete;
        BusyAtNextTurn& operator=(const BusyAtNextTurn&) = delete;
        ~BusyAtNextTurn();
        // Leaves the busy state if it was entered; if not, only the main buttons follow the design,
        // which the operation may have changed.
        void Leave();

    private:
        void Enter();

        enum class Stage
        {
            Waiting,
            Entered,
            Left
        };
        MainWindowCommands& Owner;
        ClassStatusDisplay& Status;
        ClassContextMenu& Menus;
        YieldingOperation& Yielding;
        Stage Now = Stage::Waiting;
    };

    // Every status display of the window is made here. Undo's refresh leaves the thin-client switch
    // at its default, as that command always has.
    enum class ThinClientSwitch
    {
        FromProgram,
        LeftAtDefault
    };
    ClassStatusDisplay MakeStatusDisplay(ThinClientSwitch thinClient = ThinClientSwitch::FromProgram);
    ClassContextMenu MakeContextMenu();

    // MouseHandlerHost
    ClassStatusDisplay NewStatusDisplay() override;
    ClassContextMenu NewContextMenu() override;
    void RunBoxToggle(const std::function<void()>& toggle) override;
    void SetSurfacePointer(SurfacePointer pointer, const std::string& iconFile) override;

    // PrintHandlerView
    void TakeWindowInputForPrinting() override;
    void GiveWindowInputBackAfterPrinting() override;

    // The busy state of the commands: mouse editing, the main buttons and the menus off, the busy
    // animation (Print's own for printing) and the hourglass on; leaving it switches them back from
    // the design's state.
    enum class BusyAnimation
    {
        Progress,
        Printer
    };
    void EnterBusyState(ClassStatusDisplay& status, ClassContextMenu& menus,
                        BusyAnimation animation = BusyAnimation::Progress);
    void LeaveBusyState(ClassStatusDisplay& status, ClassContextMenu& menus,
                        BusyAnimation animation = BusyAnimation::Progress);
    // A short command in the busy state from start to end.
    void DoWhileBusy(const std::function<void()>& work);
    // A command in the busy state that gives the event loop turns.
    void WhileBusyAndYielding(const std::function<void()>& work);

    // The redraw after an edit of the layout, and the one after an edit of the grid or boundaries.
    void FullRedraw();
    void BoundaryRedraw();
    void RefreshButtons();
    // False while an operation yields; otherwise takes the undo step an edit begins with.
    bool BeginUndoableEdit();
    // Marks the layout changed and redraws it, and with `refreshButtons` sets the main buttons.
    void LayoutEdited(bool refreshButtons);
    // The family's size at position Index (0 x 0 past the end), converted to the patch measure.
    void FamilySizeInPatchMeasure(int16_t Index, int16_t& width, int16_t& height);
    // A box with the program's title and OK.
    void Tell(const std::string& text, platform::MessageIcon icon);
    void Tell(const std::string& text);
    // Which paver of each overlapping pair goes.
    enum class OverlapSide
    {
        Back,
        Front
    };
    void DeleteOverlappingPavers(OverlapSide side);

    // What the boundaries and the excluded cells hold, by count.
    struct BoundaryCounts
    {
        int32_t PerimeterRecords = 0;
        int32_t PolyState = 0;
        int32_t PolyVertices = 0;
        int32_t PolyCells = 0;
        int32_t Circles = 0;
        int32_t CircleCells = 0;

        bool operator==(const BoundaryCounts&) const = default;
    };
    BoundaryCounts CountBoundaries();
    // Runs a removal that takes no undo step and marks the design changed when it removed anything.
    void RemoveFromBoundaries(const std::function<void()>& removal);
    // Where the boundary popup was opened: the point, and (0, vertex) for a polygon's vertex, the
    // edge's two vertices for an edge, (circle, 0) for a circle.
    struct BoundaryPlace
    {
        float X = 0.0F;
        float Y = 0.0F;
        int16_t First = 0;
        int16_t Second = 0;
    };
    BoundaryPlace SavedBoundaryPlace() const;
    // Runs a command of the circle popup on the circle it was opened on, then redraws the boundaries.
    void OnContextCircle(const std::function<void(int16_t circle)>& command);

    // Shows a help page, or says the pages cannot be found.
    void ShowHelp(bool (ClassHelpHandler::*display)());
    // Asks where the PDF entry writes the job; false when the user cancelled.
    bool ChoosePdfFile(ClassPrintHandler& printing);

    // Saves the settings, tells the sibling program and ends the process.
    void LeaveTheProgram();
    bool IsSiblingWaitingForUnrunDesign() const;

    // The steps that closing the window and Exit share, each ending either with the program left
    // or with the user staying, or passing the decision on.
    enum class Leaving
    {
        Undecided,
        Stayed,
        Left
    };
    // "Warning: As you have not clicked Run ..." when the sibling program waits for a design that
    // was never run; Undecided when it does not.
    Leaving WarnSiblingBeforeLeaving();
    // Leaves at once when nothing has changed; otherwise asks whether to save and leaves after No
    // or a save that worked. A failed save keeps the program and says which save it tried.
    struct SaveBeforeLeaving
    {
        Leaving Outcome = Leaving::Stayed;
        FileResult SaveResult = FileResultCancelled;
        bool ToCurrentFile = false;
    };
    SaveBeforeLeaving LeaveAfterSavingChanges();

    // The two open commands share their question, their result messages and the after-work.
    bool MayDiscardDesignForOpen(const std::string& question);
    void ShowOpenResult(FileResult result, const std::string& givenName, bool byName);
    FileResult SaveDesignWith(FileResult (ClassFileHandler::*save)());
    void SaveFromMenu(FileResult (ClassFileHandler::*save)());
    void ApplyNewDesignBoundaries(int16_t cellWidth, int16_t cellHeight);
    void RedrawForDesignState();
    void RefreshStatusAfterDrawing();

    Globals& G;
    MainWindowParts Parts;
    StatusPanelBusy PanelBusy;
    // From New until the wizard ends, the window is in the busy state.
    bool WizardRunning = false;
    bool PostFormLoadTimerFired = false;
};

#pragma once

#include <cstdint>
#include <string>

// The main window's command buttons, by the names the window gives them.
enum class MainButton
{
    cmdButtonNew,
    cmdButtonRun,
    cmdButtonPrint,
    cmdQuestionSizeEstimate
};

// The menus and menu items that the interface logic enables, shows, hides or ticks, by the names
// the window gives them. The recent-file items (mnuFilenameList) are an array of their own.
enum class MenuItem
{
    mnuFile,
    mnuFileNew,
    mnuOpen,
    mnuSave,
    mnuSaveAs,
    mnuPrint,
    mnuExportToHollvane,
    mnuExit,
    mnuEditRoot,
    mnuEditUndo,
    mnuTools,
    mnuToolsHighlightAll,
    mnuToolsOverlap,
    mnuToolsUseThinClientMode,
    mnuOptionPerimeterShow,
    mnuHelp,
    // The popups and the items of theirs that the interface logic enables or captions.
    mnuProperties,
    mnuPropertiesHeader,
    mnuPropertiesInsert,
    mnuHighlightOne,
    mnuInsertPaverNudge,
    mnuPropertiesDelete,
    mnuPropertiesCut,
    mnuPropertiesCopy,
    mnuPropertiesPaste,
    mnuPropertiesSwapPavers,
    mnuPropertiesReplace,
    mnuPerimeterMenu,
    mnuPerimeterLine,
    mnuBoundaryEdit,
    mnuBoundaryEdit_AddNewPoint,
    mnuBoundaryEdit_DeletePoint,
    mnuCircleEdit,
    mnuHideUserDefPerimeter,
    mnuHideUserDefPerimeterHide,
    mnuHideUserDefPerimeterHideGrid
};

// The item arrays of the paver popup, filled from the design when they open: one size each.
enum class MenuArray
{
    mnuInsertPaver, // 0 to 13
    mnuHighlight    // 0 to 9
};

// The drawing surface's pointer, by the numbers the program has always given them.
enum SurfacePointer : int16_t
{
    SurfacePointerDefault = 0,
    SurfacePointerCross = 2,
    SurfacePointerHourglass = 11,
    SurfacePointerCustom = 99 // a picture from an icon file
};

// The controls that the window's layout places when the window changes size.
enum class SizableControl
{
    frmProgressDisplay,
    ProgressBar,
    FrameStore,
    frmStatusFamily,
    frmEstimates
};

// A control's place inside the window, in pixels from the top-left of the window's inside (below
// the menu bar).
struct ControlBox
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;

    bool operator==(const ControlBox&) const = default;
};

// A picture the window holds for printing, and its width in pixels (0 when it holds none).
struct PictureBoxContents
{
    std::string File;
    int32_t WidthInPixels = 0;
};

// What the interface logic asks of the main window itself: its buttons, its menus, its size and
// place, and the end of the program. The desktop's window implements it; tests record.
class MainWindowView
{
public:
    virtual ~MainWindowView() = default;

    virtual void SetButtonEnabled(MainButton button, bool enabled) = 0;
    virtual bool IsButtonEnabled(MainButton button) const = 0;

    virtual void SetMenuEnabled(MenuItem item, bool enabled) = 0;
    virtual bool IsMenuEnabled(MenuItem item) const = 0;
    virtual void SetMenuVisible(MenuItem item, bool visible) = 0;
    virtual void SetMenuChecked(MenuItem item, bool checked) = 0;
    virtual bool IsMenuChecked(MenuItem item) const = 0;
    virtual void SetMenuCaption(MenuItem item, const std::string& caption) = 0;
    // An index outside the array is ignored.
    virtual void SetMenuArrayCaption(MenuArray array, int16_t index, const std::string& caption) = 0;
    virtual void SetMenuArrayVisible(MenuArray array, int16_t index, bool visible) = 0;
    virtual void SetMenuArrayEnabled(MenuArray array, int16_t index, bool enabled) = 0;
    // Opens a popup at the pointer, its header the default item, and returns once it has closed
    // (with the chosen item's command done).
    virtual void PopupMenu(MenuItem popup) = 0;
    // mnuFilenameList, counted from 0; how many there are is StatusPanelView::mnuFilenameListCount.
    virtual void SetmnuFilenameListCaption(int16_t index, const std::string& caption) = 0;
    virtual void SetmnuFilenameListEnabled(int16_t index, bool enabled) = 0;

    // The window's outer size in twips (15 to the pixel), as the saved settings keep it.
    virtual bool IsMinimised() const = 0;
    virtual bool IsMaximised() const = 0;
    virtual int32_t WidthInTwips() const = 0;
    virtual int32_t HeightInTwips() const = 0;
    virtual void SetWidthInTwips(int32_t width) = 0;
    virtual void SetHeightInTwips(int32_t height) = 0;
    // The part of the screen a window may take, in pixels; 0 when unknown.
    virtual int32_t AvailableScreenWidth() const = 0;
    virtual int32_t AvailableScreenHeight() const = 0;
    // The whole screen the window is on, in pixels; 0 when unknown.
    virtual int32_t ScreenWidth() const = 0;
    virtual int32_t ScreenHeight() const = 0;

    // The window's inside below the menu bar, in pixels, and the controls placed in it.
    virtual int32_t InnerWidth() const = 0;
    virtual int32_t InnerHeight() const = 0;
    virtual ControlBox GetControlBox(SizableControl control) const = 0;
    virtual void SetControlBox(SizableControl control, const ControlBox& box) = 0;

    // The pointer over the drawing surface; a custom pointer's picture comes from the icon file. A
    // file that gives no picture leaves the pointer as it was.
    virtual void SetSurfacePointer(SurfacePointer pointer, const std::string& iconFile) = 0;

    // The picture at the top of a printed summary (GeneralPictureBox).
    virtual PictureBoxContents GeneralPictureBox() const = 0;

    // Ends the program at once: no question, no further events for the window.
    virtual void EndProgram() = 0;
};

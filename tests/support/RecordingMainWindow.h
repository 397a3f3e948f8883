/*
 * Stands in for the main window in tests by storing each setter's value in a map or vector member
 * and appending a text line to Log, so a test can check both the end state and the order of
 * changes. Getters read those members back, treating items never set as enabled and visible but
 * unchecked. Menu array writes, the pointer and control boxes are stored without logging.
 * PopupMenu records the popup and then calls OnPopup at once, so the test's reaction runs while
 * the popup would be open. Size, screen, available area and inside are plain fields a test sets
 * before acting.
 */
#pragma once

#include "ui/MainWindowView.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace support {

// A main window that keeps the state every call leaves, as the real controls would, and logs every
// change in order ("enable cmdButtonRun", "hide mnuProperties", "EndProgram", ...). Buttons and
// menus start enabled and visible. Its size, the screen and the inside are set by the test; by
// default the window is exactly its smallest size on a 1024 x 768 screen.
class RecordingMainWindow final : public MainWindowView
{
public:
    // fileItems fixes how many recent-file entries exist; both vectors start with that many
    // entries, captions empty and all enabled, and later writes by index must stay below it.
    explicit RecordingMainWindow(int16_t fileItems = 4)
        : FileCaptions(static_cast<std::size_t>(fileItems)),
          FileEnabled(static_cast<std::size_t>(fileItems), true)
    {
    }

    // Only buttons that have been set appear here; a missing key reads as enabled.
    std::map<MainButton, bool> Buttons;
    std::map<MenuItem, bool> MenusEnabled;
    std::map<MenuItem, bool> MenusVisible;
    // Unlike the other menu maps, a missing key here reads as unchecked.
    std::map<MenuItem, bool> MenusChecked;
    std::vector<std::string> FileCaptions;
    std::vector<bool> FileEnabled;
    std::vector<std::string> Log;
    int EndProgramCalls = 0;
    std::map<MenuItem, std::string> Captions;
    // Keyed by menu array and index, so entries of different arrays never collide; these three
    // maps are written without logging.
    std::map<std::pair<MenuArray, int16_t>, std::string> ArrayCaptions;
    std::map<std::pair<MenuArray, int16_t>, bool> ArrayVisible;
    std::map<std::pair<MenuArray, int16_t>, bool> ArrayEnabled;
    // The popups opened, in order; a test may act while one is open, as the user would choose an item.
    std::vector<MenuItem> Popups;
    // Called from PopupMenu after the popup is recorded; left empty, a popup only records itself.
    std::function<void(MenuItem)> OnPopup;
    SurfacePointer Pointer = SurfacePointerDefault;
    // Returned as it stands by GeneralPictureBox.
    PictureBoxContents PrintPicture{"PrintBanner.bmp", 360};
    std::string PointerIconFile;

    bool Minimised = false;
    bool Maximised = false;
    int32_t Width = 12120;
    int32_t Height = 8670;
    int32_t Screen_Width = 1024;
    int32_t Screen_Height = 768;
    // The part a window may take; below 0, the whole screen.
    int32_t AvailableWidth = -1;
    int32_t AvailableHeight = -1;
    // Read back unchanged by InnerWidth and InnerHeight.
    int32_t Inner_Width = 800;
    int32_t Inner_Height = 540;
    // Empty until SetControlBox; GetControlBox hands back a default ControlBox for any control not
    // stored.
    std::map<SizableControl, ControlBox> Boxes;

    // Shorthands for tests; they go through the overridden getters, so the same defaults apply.
    bool Button(MainButton button) const { return IsButtonEnabled(button); }
    bool Menu(MenuItem item) const { return IsMenuEnabled(item); }
    // A missing key in MenusVisible reads as visible.
    bool Visible(MenuItem item) const
    {
        const auto found = MenusVisible.find(item);
        return found == MenusVisible.end() || found->second;
    }
    // New, Run, Print and the size estimate, in that order.
    std::vector<bool> MainButtons() const
    {
        // Each entry follows the enabled-by-default rule, so a fresh window gives four trues.
        return {Button(MainButton::cmdButtonNew), Button(MainButton::cmdButtonRun),
                Button(MainButton::cmdButtonPrint), Button(MainButton::cmdQuestionSizeEstimate)};
    }

    void SetButtonEnabled(MainButton button, bool enabled) override
    {
        Buttons[button] = enabled;
        // Logs as "enable cmdButtonRun" or "disable cmdButtonRun"; a repeated call with the same
        // value logs again.
        Log.push_back(std::string(enabled ? "enable " : "disable ") + Name(button));
    }
    bool IsButtonEnabled(MainButton button) const override
    {
        const auto found = Buttons.find(button);
        return found == Buttons.end() || found->second;
    }
    void SetMenuEnabled(MenuItem item, bool enabled) override
    {
        MenusEnabled[item] = enabled;
        Log.push_back(std::string(enabled ? "enable " : "disable ") + Name(item));
    }
    bool IsMenuEnabled(MenuItem item) const override
    {
        const auto found = MenusEnabled.find(item);
        return found == MenusEnabled.end() || found->second;
    }
    void SetMenuVisible(MenuItem item, bool visible) override
    {
        MenusVisible[item] = visible;
        Log.push_back(std::string(visible ? "show " : "hide ") + Name(item));
    }
    void SetMenuChecked(MenuItem item, bool checked) override
    {
        MenusChecked[item] = checked;
        Log.push_back(std::string(checked ? "check " : "uncheck ") + Name(item));
    }
    bool IsMenuChecked(MenuItem item) const override
    {
        const auto found = MenusChecked.find(item);
        return found != MenusChecked.end() && found->second;
    }
    void SetMenuCaption(MenuItem item, const std::string& caption) override
    {
        Captions[item] = caption;
        // Logs "caption", the item name and the caption separated by spaces; an empty caption
        // leaves a trailing space.
        Log.push_back(std::string("caption ") + Name(item) + " " + caption);
    }
    std::string Caption(MenuItem item) const
    {
        const auto found = Captions.find(item);
        // An item never given a caption reads as an empty string.
        return found == Captions.end() ? std::string() : found->second;
    }
    void SetMenuArrayCaption(MenuArray array, int16_t index, const std::string& caption) override
    {
        ArrayCaptions[{array, index}] = caption;
    }
    void SetMenuArrayVisible(MenuArray array, int16_t index, bool visible) override
    {
        ArrayVisible[{array, index}] = visible;
    }
    void SetMenuArrayEnabled(MenuArray array, int16_t index, bool enabled) override
    {
        ArrayEnabled[{array, index}] = enabled;
    }
    void PopupMenu(MenuItem popup) override
    {
        // Recorded before the callback, so OnPopup and anything it does already see this popup in
        // Popups and Log.
        Popups.push_back(popup);
        Log.push_back(std::string("popup ") + Name(popup));
        if (OnPopup) {
            OnPopup(popup);
        }
    }
    PictureBoxContents GeneralPictureBox() const override { return PrintPicture; }
    void SetSurfacePointer(SurfacePointer pointer, const std::string& iconFile) override
    {
        // Neither the pointer nor its icon file is logged; tests read Pointer and PointerIconFile
        // directly.
        Pointer = pointer;
        PointerIconFile = iconFile;
    }
    void SetmnuFilenameListCaption(int16_t index, const std::string& caption) override
    {
        // at() throws std::out_of_range for an index outside the count given to the constructor; a
        // negative index becomes a huge size_t and throws too.
        FileCaptions.at(static_cast<std::size_t>(index)) = caption;
    }
    void SetmnuFilenameListEnabled(int16_t index, bool enabled) override
    {
        FileEnabled.at(static_cast<std::size_t>(index)) = enabled;
    }

    bool IsMinimised() const override { return Minimised; }
    bool IsMaximised() const override { return Maximised; }
    // Read back exactly as set, so SetWidthInTwips changes what later calls return.
    int32_t WidthInTwips() const override { return Width; }
    int32_t HeightInTwips() const override { return Height; }
    void SetWidthInTwips(int32_t width) override
    {
        Width = width;
        // Logged as "width 12120" and the like, so a test can check the order in which width and
        // height were set.
        Log.push_back("width " + std::to_string(width));
    }
    void SetHeightInTwips(int32_t height) override
    {
        Height = height;
        Log.push_back("height " + std::to_string(height));
    }
    int32_t AvailableScreenWidth() const override
    {
        // A negative AvailableWidth, the default, falls back to the full screen width: with
        // defaults this returns 1024, and with AvailableWidth set to 900 it returns 900.
        return AvailableWidth < 0 ? Screen_Width : AvailableWidth;
    }
    int32_t AvailableScreenHeight() const override
    {
        return AvailableHeight < 0 ? Screen_Height : AvailableHeight;
    }
    int32_t ScreenWidth() const override { return Screen_Width; }
    int32_t ScreenHeight() const override { return Screen_Height; }

    int32_t InnerWidth() const override { return Inner_Width; }
    int32_t InnerHeight() const override { return Inner_Height; }
    ControlBox GetControlBox(SizableControl control) const override
    {
        const auto found = Boxes.find(control);
        return found == Boxes.end() ? ControlBox{} : found->second;
    }
    // Overwrites any earlier box for the same control without logging.
    void SetControlBox(SizableControl control, const ControlBox& box) override { Boxes[control] = box; }

    void EndProgram() override
    {
        // Only counts and logs; nothing stops, so the code under test goes on running after the
        // call.
        ++EndProgramCalls;
        Log.push_back("EndProgram");
    }

    // Gives the enumerator's own name for log lines; a value outside the listed cases yields "?".
    static const char* Name(MainButton button)
    {
        switch (button) {
        case MainButton::cmdButtonNew:
            return "cmdButtonNew";
        case MainButton::cmdButtonRun:
            return "cmdButtonRun";
        case MainButton::cmdButtonPrint:
            return "cmdButtonPrint";
        case MainButton::cmdQuestionSizeEstimate:
            return "cmdQuestionSizeEstimate";
        }
        return "?";
    }

    // Same scheme for menu items, so log lines name exactly the enumerators the code under test
    // used.
    static const char* Name(MenuItem item)
    {
        switch (item) {
        case MenuItem::mnuFile:
            return "mnuFile";
        case MenuItem::mnuFileNew:
            return "mnuFileNew";
        case MenuItem::mnuOpen:
            return "mnuOpen";
        case MenuItem::mnuSave:
            return "mnuSave";
        case MenuItem::mnuSaveAs:
            return "mnuSaveAs";
        case MenuItem::mnuPrint:
            return "mnuPrint";
        case MenuItem::mnuExportToHollvane:
            return "mnuExportToHollvane";
        case MenuItem::mnuExit:
            return "mnuExit";
        case MenuItem::mnuEditRoot:
            return "mnuEditRoot";
        case MenuItem::mnuEditUndo:
            return "mnuEditUndo";
        case MenuItem::mnuTools:
            return "mnuTools";
        case MenuItem::mnuToolsHighlightAll:
            return "mnuToolsHighlightAll";
        case MenuItem::mnuToolsOverlap:
            return "mnuToolsOverlap";
        case MenuItem::mnuToolsUseThinClientMode:
            return "mnuToolsUseThinClientMode";
        case MenuItem::mnuOptionPerimeterShow:
            return "mnuOptionPerimeterShow";
        case MenuItem::mnuHelp:
            return "mnuHelp";
        case MenuItem::mnuProperties:
            return "mnuProperties";
        case MenuItem::mnuHideUserDefPerimeter:
            return "mnuHideUserDefPerimeter";
        case MenuItem::mnuPropertiesHeader:
            return "mnuPropertiesHeader";
        case MenuItem::mnuPropertiesInsert:
            return "mnuPropertiesInsert";
        case MenuItem::mnuHighlightOne:
            return "mnuHighlightOne";
        case MenuItem::mnuInsertPaverNudge:
            return "mnuInsertPaverNudge";
        case MenuItem::mnuPropertiesDelete:
            return "mnuPropertiesDelete";
        case MenuItem::mnuPropertiesCut:
            return "mnuPropertiesCut";
        case MenuItem::mnuPropertiesCopy:
            return "mnuPropertiesCopy";
        case MenuItem::mnuPropertiesPaste:
            return "mnuPropertiesPaste";
        case MenuItem::mnuPropertiesSwapPavers:
            return "mnuPropertiesSwapPavers";
        case MenuItem::mnuPropertiesReplace:
            return "mnuPropertiesReplace";
        case MenuItem::mnuPerimeterMenu:
            return "mnuPerimeterMenu";
        case MenuItem::mnuPerimeterLine:
            return "mnuPerimeterLine";
        case MenuItem::mnuBoundaryEdit:
            return "mnuBoundaryEdit";
        case MenuItem::mnuBoundaryEdit_AddNewPoint:
            return "mnuBoundaryEdit_AddNewPoint";
        case MenuItem::mnuBoundaryEdit_DeletePoint:
            return "mnuBoundaryEdit_DeletePoint";
        case MenuItem::mnuCircleEdit:
            return "mnuCircleEdit";
        case MenuItem::mnuHideUserDefPerimeterHide:
            return "mnuHideUserDefPerimeterHide";
        case MenuItem::mnuHideUserDefPerimeterHideGrid:
            return "mnuHideUserDefPerimeterHideGrid";
        }
        // Reached only for a MenuItem value not listed above.
        return "?";
    }
};

} // namespace support

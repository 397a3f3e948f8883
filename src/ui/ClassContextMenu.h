#pragma once

#include <cstdint>

class Globals;
class MainWindowView;

// Which items of the main window's menus can be chosen, decided from the design's state each time a
// menu opens, and the switching of all menus around long operations. It keeps no state: a caller
// makes one for one operation.
class ClassContextMenu
{
public:
    // The window has `fileListItems` recent-file items; no more than that are captioned.
    ClassContextMenu(Globals& globals, MainWindowView& window, int16_t fileListItems);

    // Save only with unsaved changes and a file to save to; Print and Export only for a layout with
    // field pavers; Save As once there is a grid; the recent files captioned "&1 name" and onwards.
    // Started by the sibling program, the commands that would leave its design are off.
    void SelectivelyEnableFileMenuOptions();
    // Undo while the ring holds a step.
    void SelectivelyEnableEditMenuOptions();
    // Highlight all and the overlap commands only for a layout.
    void SelectivelyEnableToolsMenuOptions();
    // The File, Tools and Help menus; the Edit menu is not theirs to switch.
    void EnableAllFormMenus();
    void DisableAllFormMenus();

private:
    Globals& G;
    MainWindowView& Window;
    int16_t FileListItems;
};

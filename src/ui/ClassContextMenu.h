#pragma once

#include <cstdint>

class ClassCommandLine;
class ClassFileHandler;
class ClassPaverColour;
class ClassThePerimeter;
class ClassTheProblem;
class ClassTheSolution;
class MainWindowView;

// Which items of the main window's menus can be chosen, decided from the design's state each time a
// menu opens, and the switching of all menus around long operations. It keeps no state: a caller
// makes one for one operation.
class ClassContextMenu
{
public:
    // The menus follow the design in use (its definition, layout and perimeter), the recent files,
    // the command line the program was started with and the colours' show switches. The window has
    // `fileListItems` recent-file items; no more than that are captioned.
    ClassContextMenu(const ClassTheProblem& currentProblem, ClassTheSolution& theSolution,
                     const ClassThePerimeter& thePerimeter, ClassFileHandler& fileHandler,
                     const ClassCommandLine& commandLine, const ClassPaverColour& paverColour,
                     MainWindowView& window, int16_t fileListItems);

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

    // The paver popup for a right click at the grid point (mm): inserting and pasting where no paver
    // is, the edits of the highlighted pavers on one of them, swapping with exactly two highlighted,
    // highlighting one size with any; the header names the size of a single highlighted paver in the
    // catalogue's measure ("Edit Menu 300x600").
    void SelectivelyEnablePropertiesMenuOptions(int32_t PaverX, int32_t PaverY);
    // Each opens its popup at the pointer and returns once it has closed.
    void ShowPropertiesMenu();
    // The line tools only while there is no finished polygon.
    void ShowPerimeterMenu();
    // A point can be added on an edge, or deleted on a vertex.
    void ShowBoundaryEditMenu(bool Add_NotDeletePoint);
    void ShowCircleEditMenu();
    // The deselected-area popup; nothing in the program opens it.
    void SelectivelyEnableUserDefinedPerimeterMenuOptions(int32_t PaverX, int32_t PaverY);
    void ShowUserDefinedPerimeterMenu();

private:
    const ClassTheProblem& CurrentProblem;
    ClassTheSolution& TheSolution;
    const ClassThePerimeter& ThePerimeter;
    ClassFileHandler& FileHandler;
    const ClassCommandLine& CommandLine;
    const ClassPaverColour& PaverColour;
    MainWindowView& Window;
    int16_t FileListItems;
};

#pragma once

#include "ui/MainWindowView.h"

#include <QString>

#include <array>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The main window's menus: the File, Edit, Tools and Help menus of the menu bar, and the popup
// menus that only ever open at the pointer. Every menu and item is an object named as the program
// knows it, owned by the window; the members of an item array carry their index after the name
// ("mnuFilenameList0"). Items are laid out here; what they do is wired by the window.
class MainWindowMenus
{
public:
    static constexpr int FilenameListCount = 4;
    static constexpr int InsertPaverCount = 14;
    static constexpr int HighlightCount = 10;
    static constexpr int NudgeDirectionCount = 4;

    MainWindowMenus(QMenuBar& bar, QWidget& owner);

    // The menu bar's menus.
    QMenu* mnuFile = nullptr;
    QMenu* mnuEditRoot = nullptr;
    QMenu* mnuTools = nullptr;
    QMenu* mnuToolsOverlap = nullptr;
    QMenu* mnuHelp = nullptr;
    // The popups, never in the menu bar.
    QMenu* mnuProperties = nullptr;
    QMenu* mnuHideUserDefPerimeter = nullptr;
    QMenu* mnuPerimeterMenu = nullptr;
    QMenu* mnuBoundaryEdit = nullptr;
    QMenu* mnuCircleEdit = nullptr;

    QAction* mnuFileNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuExportToHollvane = nullptr;
    std::array<QAction*, FilenameListCount> mnuFilenameList{};
    QAction* mnuFileListBreakEnd = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuEditUndo = nullptr;
    QAction* mnuToolsHighlightAll = nullptr;
    QAction* mnuToolsUseThinClientMode = nullptr;
    QAction* mnuToolsOverlapHighlight = nullptr;
    QAction* mnuToolsOverlapDeleteBack = nullptr;
    QAction* mnuToolsOverlapDeleteFront = nullptr;
    QAction* mnuToolsShowColorCode = nullptr;
    QAction* mnuOptionPerimeterShow = nullptr;
    QAction* mnuPropertiesHeader = nullptr;
    QMenu* mnuPropertiesInsert = nullptr;
    QMenu* mnuHighlightOne = nullptr;
    QMenu* mnuInsertPaverNudge = nullptr;
    QAction* mnuPropertiesDelete = nullptr;
    QAction* mnuPropertiesCut = nullptr;
    QAction* mnuPropertiesCopy = nullptr;
    QAction* mnuPropertiesPaste = nullptr;
    QAction* mnuPropertiesSwapPavers = nullptr;
    QAction* mnuPropertiesReplace = nullptr;
    std::vector<QAction*> mnuInsertPaver;
    std::vector<QAction*> mnuHighlight;
    std::vector<QAction*> mnuInsertPaverNudgeDir;
    QMenu* mnuPerimeterLine = nullptr;
    QAction* mnuBoundaryEdit_AddNewPoint = nullptr;
    QAction* mnuBoundaryEdit_DeletePoint = nullptr;
    QAction* mnuHideUserDefPerimeterHide = nullptr;
    QAction* mnuHideUserDefPerimeterHideGrid = nullptr;

    // The action that stands for a menu or item the interface logic names: a menu's own action
    // for a whole menu.
    QAction* Action(MenuItem item) const;
    // The popup menu a popup's name stands for; null for any other name.
    QMenu* Popup(MenuItem item) const;
    // The items of an array.
    const std::vector<QAction*>& Array(MenuArray array) const;

private:
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption);
    QAction* AddSeparator(QMenu* menu, const char* name);
    QMenu* AddMenu(QMenu* parentMenu, const char* name, const QString& caption);
    QMenu* NewPopup(const char* name, const QString& caption);
    // The popup's first item: its title, in bold, doing nothing.
    QAction* AddHeader(QMenu* popup, const char* name, const QString& caption);
    void AddArray(QMenu* menu, const char* name, int count, std::vector<QAction*>* items = nullptr);

    QWidget& Owner;
};

/*
 * Builds every menu once, in the constructor: the four menu-bar menus, filled in screen order, and
 * five popups kept out of the bar. Each entry is made by AddItem, AddSeparator, AddMenu or
 * AddArray, which name it and parent it to the owner widget, so the owner's destruction deletes
 * them all. The public members keep the entries the window reaches directly. Action, Popup and
 * Array only map the interface logic's MenuItem and MenuArray names onto those members and create
 * nothing.
 */
#include "ui/forms/MainWindowMenus.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

// Entries appear in each menu in the order they are added, so the order of the calls below is the
// order on screen.
MainWindowMenus::MainWindowMenus(QMenuBar& bar, QWidget& owner) : Owner(owner)
{
    // ---- File ---------------------------------------------------------------------------------
    mnuFile = AddMenu(nullptr, "mnuFile", QStringLiteral("&File"));
    // A top-level menu is made with no parent menu and reaches the bar only through this call; the
    // same holds for Edit, Tools and Help below.
    bar.addMenu(mnuFile);
    mnuFileNew = AddItem(mnuFile, "mnuFileNew", QStringLiteral("&New Patio"));
    mnuOpen = AddItem(mnuFile, "mnuOpen", QStringLiteral("&Open"));
    mnuSave = AddItem(mnuFile, "mnuSave", QStringLiteral("&Save"));
    mnuSaveAs = AddItem(mnuFile, "mnuSaveAs", QStringLiteral("Save &As"));
    AddSeparator(mnuFile, "mnuFileSaveBreak");
    mnuPrint = AddItem(mnuFile, "mnuPrint", QStringLiteral("&Print"));
    // The export is for the sibling program's own menu layout; this one never offers it.
    AddSeparator(mnuFile, "mnuExportToHollvaneBreak")->setVisible(false);
    // Hidden rather than left out: the action exists, keeps its object name and is still returned
    // by Action(MenuItem::mnuExportToHollvane).
    mnuExportToHollvane = AddItem(mnuFile, "mnuExportToHollvane", QStringLiteral("Export to Hollvane"));
    mnuExportToHollvane->setVisible(false);
    AddSeparator(mnuFile, "mnuFileListBreak");
    // With FilenameListCount at 4 the slots are named mnuFilenameList0 to mnuFilenameList3 and sit
    // between the two list separators. The name's QByteArray is a temporary that lives only to the
    // end of the statement, which is enough because AddItem copies it at once.
    for (int i = 0; i < FilenameListCount; ++i) {
        mnuFilenameList[static_cast<std::size_t>(i)] =
            AddItem(mnuFile, QStringLiteral("mnuFilenameList%1").arg(i).toLatin1().constData(), QString());
        // The recent files show once the list has some.
        mnuFilenameList[static_cast<std::size_t>(i)]->setVisible(false);
    }
    // Unlike the other File separators, this one is kept in a member; it starts hidden like the
    // recent-file slots it closes off.
    mnuFileListBreakEnd = AddSeparator(mnuFile, "mnuFileListBreakEnd");
    mnuFileListBreakEnd->setVisible(false);
    mnuExit = AddItem(mnuFile, "mnuExit", QStringLiteral("E&xit"));

    // ---- Edit ---------------------------------------------------------------------------------
    mnuEditRoot = AddMenu(nullptr, "mnuEditRoot", QStringLiteral("&Edit"));
    bar.addMenu(mnuEditRoot);
    mnuEditUndo = AddItem(mnuEditRoot, "mnuEditUndo", QStringLiteral("Undo"));

    // ---- Tools --------------------------------------------------------------------------------
    mnuTools = AddMenu(nullptr, "mnuTools", QStringLiteral("&Tools"));
    bar.addMenu(mnuTools);
    // AddMenu with a parent menu inserts the overlap submenu at this point, right after Highlight
    // all pavers, and its three items go inside it.
    mnuToolsHighlightAll = AddItem(mnuTools, "mnuToolsHighlightAll", QStringLiteral("&Highlight all pavers"));
    mnuToolsOverlap = AddMenu(mnuTools, "mnuToolsOverlap", QStringLiteral("&Overlapping Pavers"));
    mnuToolsOverlapHighlight =
        AddItem(mnuToolsOverlap, "mnuToolsOverlapHighlight", QStringLiteral("&Highlight overlapping pavers"));
    mnuToolsOverlapDeleteBack = AddItem(mnuToolsOverlap, "mnuToolsOverlapDeleteBack",
                                        QStringLiteral("Delete overlapping pavers at &Back"));
    mnuToolsOverlapDeleteFront = AddItem(mnuToolsOverlap, "mnuToolsOverlapDeleteFront",
                                         QStringLiteral("Delete overlapping pavers at &Front"));
    mnuToolsShowColorCode =
        AddItem(mnuTools, "mnuToolsShowColorCode", QStringLiteral("&Open colour codes window"));
    // The two display switches are kept for other layouts; this one hides them, so thin-client mode
    // comes from the marker file alone.
    mnuOptionPerimeterShow =
        AddItem(mnuTools, "mnuOptionPerimeterShow", QStringLiteral("Enable perimeter paver display"));
    // Checkable, so the action carries an on/off state that isChecked reads even while the action
    // is hidden.
    mnuOptionPerimeterShow->setCheckable(true);
    mnuOptionPerimeterShow->setVisible(false);
    // No member keeps this separator; it is returned only to be hidden.
    AddSeparator(mnuTools, "mnuToolsOptionBreak")->setVisible(false);
    mnuToolsUseThinClientMode =
        AddItem(mnuTools, "mnuToolsUseThinClientMode", QStringLiteral("Use thin client display mode"));
    mnuToolsUseThinClientMode->setCheckable(true);
    mnuToolsUseThinClientMode->setVisible(false);

    // ---- Help ---------------------------------------------------------------------------------
    mnuHelp = AddMenu(nullptr, "mnuHelp", QStringLiteral("&Help"));
    bar.addMenu(mnuHelp);
    // Neither Help item is kept in a member and Action has no case for them, so only their object
    // names identify them.
    AddItem(mnuHelp, "mnuInvokeHTMLHelp", QStringLiteral("&Help"));
    AddItem(mnuHelp, "mnuAbout", QStringLiteral("&About Tessaly"));

    // ---- the paver popup ----------------------------------------------------------------------
    mnuProperties = NewPopup("mnuProperties", QStringLiteral("&Properties Menu"));
    // Only this popup's header is kept in a member and reachable through Action; the other popups'
    // headers are found by object name alone.
    mnuPropertiesHeader = AddHeader(mnuProperties, "mnuPropertiesHeader", QStringLiteral("Edit Menu"));
    mnuPropertiesInsert = AddMenu(mnuProperties, "mnuPropertiesInsert", QStringLiteral("&Insert"));
    // InsertPaverCount is 14, giving hidden, disabled slots mnuInsertPaver0 to mnuInsertPaver13
    // ahead of Cancel. AddArray appends, so the vector holds exactly these 14 only because it
    // starts empty here.
    AddArray(mnuPropertiesInsert, "mnuInsertPaver", InsertPaverCount, &mnuInsertPaver);
    AddItem(mnuPropertiesInsert, "mnuInsertPaverCancel", QStringLiteral("&Cancel"));
    mnuHighlightOne = AddMenu(mnuProperties, "mnuHighlightOne", QStringLiteral("&Highlight one size"));
    // HighlightCount is 10: mnuHighlight0 to mnuHighlight9, hidden and disabled like the insert
    // slots.
    AddArray(mnuHighlightOne, "mnuHighlight", HighlightCount, &mnuHighlight);
    AddItem(mnuHighlightOne, "mnuHighlightCancel", QStringLiteral("&Cancel"));
    mnuInsertPaverNudge = AddMenu(mnuProperties, "mnuInsertPaverNudge", QStringLiteral("&Nudge"));
    QMenu* nudge = mnuInsertPaverNudge;
    AddArray(nudge, "mnuInsertPaverNudgeDir", NudgeDirectionCount, &mnuInsertPaverNudgeDir);
    const std::vector<QAction*>& directions = mnuInsertPaverNudgeDir;
    const QString directionCaptions[NudgeDirectionCount] = {
        QStringLiteral("&Up"), QStringLiteral("&Down"), QStringLiteral("&Left"), QStringLiteral("&Right")};
    // Captions are matched to slots by index: slot 0 is Up, 1 Down, 2 Left, 3 Right. Unlike the
    // other arrays, these slots get fixed captions and are shown and enabled at once, undoing what
    // AddArray set.
    for (int i = 0; i < NudgeDirectionCount; ++i) {
        directions[static_cast<std::size_t>(i)]->setText(directionCaptions[i]);
        directions[static_cast<std::size_t>(i)]->setVisible(true);
        directions[static_cast<std::size_t>(i)]->setEnabled(true);
    }
    AddItem(nudge, "mnuInsertPaverNudgeCancel", QStringLiteral("&Cancel"));
    mnuPropertiesDelete = AddItem(mnuProperties, "mnuPropertiesDelete", QStringLiteral("&Delete"));
    mnuPropertiesCut = AddItem(mnuProperties, "mnuPropertiesCut", QStringLiteral("Cu&t"));
    mnuPropertiesCopy = AddItem(mnuProperties, "mnuPropertiesCopy", QStringLiteral("&Copy"));
    mnuPropertiesPaste = AddItem(mnuProperties, "mnuPropertiesPaste", QStringLiteral("&Paste"));
    mnuPropertiesSwapPavers = AddItem(mnuProperties, "mnuPropertiesSwapPavers", QStringLiteral("&Swap"));
    mnuPropertiesReplace = AddItem(mnuProperties, "mnuPropertiesReplace", QStringLiteral("&Replace"));
    AddItem(mnuProperties, "mnuPropertiesCancel", QStringLiteral("Cancel"));

    // ---- the deselected-area popup ------------------------------------------------------------
    mnuHideUserDefPerimeter = NewPopup("mnuHideUserDefPerimeter", QStringLiteral("&User Defined Perimeter"));
    AddHeader(mnuHideUserDefPerimeter, "mnuHideUserDefPerimeterHeader", QStringLiteral("Deselected Area"));
    mnuHideUserDefPerimeterHide = AddItem(mnuHideUserDefPerimeter, "mnuHideUserDefPerimeterHide",
                                          QStringLiteral("Hide/Show deselected area"));
    mnuHideUserDefPerimeterHideGrid = AddItem(mnuHideUserDefPerimeter, "mnuHideUserDefPerimeterHideGrid",
                                              QStringLiteral("Hide/Show background grid"));
    AddItem(mnuHideUserDefPerimeter, "mnuHideUserDefPerimeterCancel", QStringLiteral("&Cancel"));

    // ---- the boundary popups ------------------------------------------------------------------
    mnuPerimeterMenu = NewPopup("mnuPerimeterMenu", QStringLiteral("Perimeter Menu"));
    AddHeader(mnuPerimeterMenu, "mnuPerimeterMenu_Header", QStringLiteral("Perimeter Menu"));
    // The Boundary tools submenu is held only in this local, and Action has no case for it.
    QMenu* boundaryTools =
        AddMenu(mnuPerimeterMenu, "mnuPerimeterBoundaryRoot", QStringLiteral("Boundary tools"));
    AddItem(boundaryTools, "mnuPerimeterCircle", QStringLiteral("Add a circular boundary"));
    // This submenu sits two levels down: Perimeter Menu, then Boundary tools, then the line
    // submenu with Freeform and Rectangular.
    mnuPerimeterLine = AddMenu(boundaryTools, "mnuPerimeterLine", QStringLiteral("Add a line boundary"));
    AddItem(mnuPerimeterLine, "mnuPerimeterLineFreeform", QStringLiteral("Freeform"));
    AddItem(mnuPerimeterLine, "mnuPerimeterLineSquare", QStringLiteral("Rectangular"));
    AddItem(boundaryTools, "mnuPerimeterBoundary_Delete", QStringLiteral("Delete all boundaries"));
    AddItem(mnuPerimeterMenu, "mnuPerimeterBoundary_Fill",
            QStringLiteral("Clear this group of connected active paver positions"));
    AddItem(mnuPerimeterMenu, "mnuPerimeterBoundary_ClearAll",
            QStringLiteral("Restore all active paver positions in design"));
    AddItem(mnuPerimeterMenu, "mnuPerimeterMenu_Help", QStringLiteral("Boundary tools help"));

    // Of this popup's items, only the add-point and delete-point entries are kept, and both are
    // reachable through Action.
    mnuBoundaryEdit = NewPopup("mnuBoundaryEdit", QStringLiteral("Line Boundary Edit"));
    AddHeader(mnuBoundaryEdit, "mnuBoundaryEditRoot", QStringLiteral("Line Boundary Edit"));
    mnuBoundaryEdit_AddNewPoint =
        AddItem(mnuBoundaryEdit, "mnuBoundaryEdit_AddNewPoint", QStringLiteral("Add a new point"));
    mnuBoundaryEdit_DeletePoint =
        AddItem(mnuBoundaryEdit, "mnuBoundaryEdit_DeletePoint", QStringLiteral("Delete point"));
    AddItem(mnuBoundaryEdit, "mnuBoundaryEdit_DeleteBoundary", QStringLiteral("Delete this boundary"));
    AddItem(mnuBoundaryEdit, "mnuBoundaryEdit_Replace",
            QStringLiteral("Clear active paver positions on this boundary"));
    AddItem(mnuBoundaryEdit, "mnuBoundaryEdit_Remove",
            QStringLiteral("Restore active paver positions on this boundary"));
    AddItem(mnuBoundaryEdit, "mnuBoundaryEdit_Help", QStringLiteral("Boundary tools help"));

    // The circle popup keeps no item in a member; only the menu itself is reachable, through Popup
    // and Action.
    mnuCircleEdit = NewPopup("mnuCircleEdit", QStringLiteral("Circular Boundary Edit"));
    AddHeader(mnuCircleEdit, "mnuCircleEditRoot", QStringLiteral("Circle Boundary Edit"));
    AddItem(mnuCircleEdit, "mnuCircleEdit_Delete", QStringLiteral("Delete this boundary"));
    AddItem(mnuCircleEdit, "mnuCircleEdit_EditDiameter", QStringLiteral("Edit diameter"));
    AddItem(mnuCircleEdit, "mnuCircleEdit_Replace",
            QStringLiteral("Clear active paver positions on this boundary"));
    AddItem(mnuCircleEdit, "mnuCircleEdit_Remove",
            QStringLiteral("Restore active paver positions on this boundary"));
    AddItem(mnuCircleEdit, "mnuCircleEdit_Help", QStringLiteral("Boundary tools help"));
}

// A whole menu answers with menuAction(), the action that shows it in its parent or the bar, so
// disabling or hiding that action affects the whole menu entry. Any MenuItem without a case here
// leaves the switch and gets nullptr.
QAction* MainWindowMenus::Action(MenuItem item) const
{
    switch (item) {
    case MenuItem::mnuFile:
        return mnuFile->menuAction();
    case MenuItem::mnuFileNew:
        return mnuFileNew;
    case MenuItem::mnuOpen:
        return mnuOpen;
    case MenuItem::mnuSave:
        return mnuSave;
    case MenuItem::mnuSaveAs:
        return mnuSaveAs;
    case MenuItem::mnuPrint:
        return mnuPrint;
    case MenuItem::mnuExportToHollvane:
        return mnuExportToHollvane;
    case MenuItem::mnuExit:
        return mnuExit;
    case MenuItem::mnuEditRoot:
        return mnuEditRoot->menuAction();
    case MenuItem::mnuEditUndo:
        return mnuEditUndo;
    case MenuItem::mnuTools:
        return mnuTools->menuAction();
    case MenuItem::mnuToolsHighlightAll:
        return mnuToolsHighlightAll;
    case MenuItem::mnuToolsOverlap:
        return mnuToolsOverlap->menuAction();
    case MenuItem::mnuToolsUseThinClientMode:
        return mnuToolsUseThinClientMode;
    case MenuItem::mnuOptionPerimeterShow:
        return mnuOptionPerimeterShow;
    case MenuItem::mnuHelp:
        return mnuHelp->menuAction();
    case MenuItem::mnuProperties:
        return mnuProperties->menuAction();
    case MenuItem::mnuHideUserDefPerimeter:
        return mnuHideUserDefPerimeter->menuAction();
    case MenuItem::mnuPropertiesHeader:
        return mnuPropertiesHeader;
    case MenuItem::mnuPropertiesInsert:
        return mnuPropertiesInsert->menuAction();
    case MenuItem::mnuHighlightOne:
        return mnuHighlightOne->menuAction();
    case MenuItem::mnuInsertPaverNudge:
        return mnuInsertPaverNudge->menuAction();
    case MenuItem::mnuPropertiesDelete:
        return mnuPropertiesDelete;
    case MenuItem::mnuPropertiesCut:
        return mnuPropertiesCut;
    case MenuItem::mnuPropertiesCopy:
        return mnuPropertiesCopy;
    case MenuItem::mnuPropertiesPaste:
        return mnuPropertiesPaste;
    case MenuItem::mnuPropertiesSwapPavers:
        return mnuPropertiesSwapPavers;
    case MenuItem::mnuPropertiesReplace:
        return mnuPropertiesReplace;
    case MenuItem::mnuPerimeterMenu:
        return mnuPerimeterMenu->menuAction();
    case MenuItem::mnuPerimeterLine:
        return mnuPerimeterLine->menuAction();
    case MenuItem::mnuBoundaryEdit:
        return mnuBoundaryEdit->menuAction();
    case MenuItem::mnuBoundaryEdit_AddNewPoint:
        return mnuBoundaryEdit_AddNewPoint;
    case MenuItem::mnuBoundaryEdit_DeletePoint:
        return mnuBoundaryEdit_DeletePoint;
    case MenuItem::mnuCircleEdit:
        return mnuCircleEdit->menuAction();
    case MenuItem::mnuHideUserDefPerimeterHide:
        return mnuHideUserDefPerimeterHide;
    case MenuItem::mnuHideUserDefPerimeterHideGrid:
        return mnuHideUserDefPerimeterHideGrid;
    }
    return nullptr;
}

// Only the five menus made by NewPopup have cases; every other value, menu-bar menus included,
// gives null.
QMenu* MainWindowMenus::Popup(MenuItem item) const
{
    switch (item) {
    case MenuItem::mnuProperties:
        return mnuProperties;
    case MenuItem::mnuPerimeterMenu:
        return mnuPerimeterMenu;
    case MenuItem::mnuBoundaryEdit:
        return mnuBoundaryEdit;
    case MenuItem::mnuCircleEdit:
        return mnuCircleEdit;
    case MenuItem::mnuHideUserDefPerimeter:
        return mnuHideUserDefPerimeter;
    default:
        return nullptr;
    }
}

// Only MenuArray::mnuInsertPaver selects the insert slots, and every other value gives
// mnuHighlight. The nudge directions are reachable only through their member, not here.
const std::vector<QAction*>& MainWindowMenus::Array(MenuArray array) const
{
    return array == MenuArray::mnuInsertPaver ? mnuInsertPaver : mnuHighlight;
}

QAction* MainWindowMenus::AddItem(QMenu* menu, const char* name, const QString& caption)
{
    // The action is parented to Owner, not to the menu: QMenu::addAction takes no ownership, so
    // Owner's destruction is what deletes it.
    auto* action = new QAction(caption, &Owner);
    action->setObjectName(QString::fromLatin1(name));
    menu->addAction(action);
    return action;
}

QAction* MainWindowMenus::AddSeparator(QMenu* menu, const char* name)
{
    // The separator is made as a plain action so that, unlike the one AddHeader adds with
    // QMenu::addSeparator, it gets an object name and can be returned for hiding.
    auto* separator = new QAction(&Owner);
    separator->setSeparator(true);
    separator->setObjectName(QString::fromLatin1(name));
    menu->addAction(separator);
    return separator;
}

// The menu and its menuAction() get the same object name, so a lookup by name for either a QMenu
// or a QAction finds this entry. A null parentMenu leaves the menu unplaced, for the caller to put
// on the bar or keep loose as a popup.
QMenu* MainWindowMenus::AddMenu(QMenu* parentMenu, const char* name, const QString& caption)
{
    auto* menu = new QMenu(caption, &Owner);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    if (parentMenu != nullptr) {
        parentMenu->addMenu(menu);
    }
    return menu;
}

QMenu* MainWindowMenus::NewPopup(const char* name, const QString& caption)
{
    QMenu* popup = AddMenu(nullptr, name, caption);
    // Popups open at the pointer only; their action stays out of every menu bar.
    popup->menuAction()->setVisible(false);
    return popup;
}

// setDefaultAction marks the header as the popup's default action, which a style may show in its
// own way; the explicit bold font makes it bold whatever the style. The separator added after it
// has no object name.
QAction* MainWindowMenus::AddHeader(QMenu* popup, const char* name, const QString& caption)
{
    QAction* header = AddItem(popup, name, caption);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    popup->setDefaultAction(header);
    popup->addSeparator();
    return header;
}

// Each slot is named after `name` followed by its index from 0 to count-1; for example,
// mnuHighlight with count 10 gives mnuHighlight0 to mnuHighlight9. A count of zero or less adds
// nothing. A null `items` still creates the actions, which are then found by name alone.
void MainWindowMenus::AddArray(QMenu* menu, const char* name, int count, std::vector<QAction*>* items)
{
    for (int i = 0; i < count; ++i) {
        QAction* item = AddItem(
            menu, QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i).toLatin1().constData(), QString());
        // Filled from the design when the popup opens.
        item->setVisible(false);
        item->setEnabled(false);
        if (items != nullptr) {
            items->push_back(item);
        }
    }
}

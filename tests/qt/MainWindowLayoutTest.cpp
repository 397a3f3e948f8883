/*
 * Checks the main window as built: every named control, the status labels sized to the largest
 * family, the two timers, the menu bar and each menu read item by item, the popups with their bold
 * headers, the recent-file list, label changes, control boxes and ending the program. Each test
 * gets a fresh world from the fixture, whose SetUp opens the window, so the start-up has run
 * before any check. Menus are compared as one string made by Reading, so a change to any item's
 * name, caption, order or visibility shows up as one mismatch naming the menu.
 */
#include "MainWindowTestWorld.h"

#include "model/ClassFamilyDetails.h"
#include "ui/forms/FrameStore.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// How a menu reads: each item as "name|caption", separators as "-name", with "(hidden)" after an
// item laid out hidden.
std::string Reading(const QMenu& menu)
{
    std::string reading;
    for (const QAction* action : menu.actions()) {
        // Separators carry no caption, so only their object name is kept, marked by a leading dash
        // to tell them from items.
        std::string item = action->isSeparator()
                               ? "-" + action->objectName().toStdString()
                               : action->objectName().toStdString() + "|" + action->text().toStdString();
        // The hidden marker is added to separators too, which is how the expected readings get
        // entries such as "-mnuExportToHollvaneBreak(hidden)".
        if (!action->isVisible()) {
            item += "(hidden)";
        }
        // Items are joined by single spaces with none in front: an item "a|A" followed by a
        // separator "b" reads "a|A -b".
        reading += (reading.empty() ? "" : " ") + item;
    }
    return reading;
}

class MainWindowLayout : public ::testing::Test
{
protected:
    // The world member is built before SetUp runs, so its scratch folder and animation files
    // already exist when Open starts the window.
    void SetUp() override { World.Open(); }
    support::MainWindowTestWorld World;
};

TEST_F(MainWindowLayout, EveryControlIsThereByItsName)
{
    // Each name is looked up as a child widget of the window; the name is streamed with any
    // failure so the missing control is named.
    const std::vector<const char*> names = {"FrameStore",
                                            "cmdButtonNew",
                                            "cmdButtonRun",
                                            "cmdButtonPrint",
                                            "cmdQuestionSizeEstimate",
                                            "frmControls",
                                            "frmStatusFamily",
                                            "frmStatusPatioSize",
                                            "frmStatusPavers",
                                            "frmSizeEstimate",
                                            "frmEstimates",
                                            "frmMouseEstimate",
                                            "frmProgressDisplay",
                                            "lblStatusFamily",
                                            "lblStatusPatioSizeWidth",
                                            "lblStatusPatioSizeHeight",
                                            "lblSizeEstimateWidthValue",
                                            "lblSizeEstimateLengthValue",
                                            "lblMouseEstimateHorizPos",
                                            "lblMouseEstimateHorizPosValue",
                                            "lblMouseEstimateVertPos",
                                            "lblMouseEstimateVertPosValue",
                                            "imgStatusFamily",
                                            "GeneralPictureBox",
                                            "ProgressBar",
                                            "ProgressDisplay"};
    for (const char* name : names) {
        EXPECT_NE(World.Find<QWidget>(name), nullptr) << name;
    }
    // The widget found under this name must be the very object DrawingSurface returns, not merely
    // another widget with the same name.
    EXPECT_EQ(World.Find<FrameStore>("FrameStore"), &World.Window->DrawingSurface());
}

TEST_F(MainWindowLayout, OneSizeLabelForEachSizeOfTheLargestFamily)
{
    // The number of paver labels follows the family with the most pavers, so adding a larger
    // family changes how many labels the window builds.
    const int count = ClassFamilyDetails().GetMaxPaversAcrossAllFamilies();
    ASSERT_EQ(World.Window->lblStatusPaverCount(), count);
    for (int i = 0; i < count; ++i) {
        const std::string name = "lblStatusPaver" + std::to_string(i);
        EXPECT_NE(World.Find<QLabel>(name.c_str()), nullptr) << name;
    }
    // The label one past the end must not exist: with a count of 3, lblStatusPaver0 to
    // lblStatusPaver2 are found and lblStatusPaver3 is not, so there are exactly count labels.
    EXPECT_EQ(World.Find<QLabel>(("lblStatusPaver" + std::to_string(count)).c_str()), nullptr);
}

TEST_F(MainWindowLayout, TheStartUpTimerIsSetForOneTenthOfASecondAndTheClickTimerTicksFromTheStart)
{
    auto* startUp = World.Window->findChild<QTimer*>(QStringLiteral("PostFormLoadTimer"));
    auto* click = World.Window->findChild<QTimer*>(QStringLiteral("tmrMouse"));
    ASSERT_NE(startUp, nullptr);
    ASSERT_NE(click, nullptr);
    // Qt intervals are in milliseconds: 100 is the tenth of a second, and the click timer's 125 is
    // an eighth; both report active straight after Open, so they are started while the window is
    // built.
    EXPECT_EQ(startUp->interval(), 100);
    EXPECT_TRUE(startUp->isActive());
    EXPECT_EQ(click->interval(), 125);
    EXPECT_TRUE(click->isActive());
}

TEST_F(MainWindowLayout, TheMenuBarHoldsFileEditToolsAndHelpOnly)
{
    std::vector<std::string> bar;
    for (const QAction* action : World.Window->menuBar()->actions()) {
        bar.push_back(action->objectName().toStdString() + "|" + action->text().toStdString());
    }
    // The popups of the window must not appear here; only these four titled menus, in this order,
    // make up the bar.
    EXPECT_EQ(bar, (std::vector<std::string>{"mnuFile|&File", "mnuEditRoot|&Edit", "mnuTools|&Tools",
                                             "mnuHelp|&Help"}));
}

TEST_F(MainWindowLayout, TheMenusReadAsLaidOut)
{
    // Each entry pairs a menu's object name with its expected reading, including submenus such as
    // mnuToolsOverlap and the popups.
    const struct
    {
        const char* Menu;
        std::string Reading;
    } menus[] = {
        {"mnuFile",
         "mnuFileNew|&New Patio mnuOpen|&Open mnuSave|&Save mnuSaveAs|Save &As -mnuFileSaveBreak "
         "mnuPrint|&Print -mnuExportToHollvaneBreak(hidden) mnuExportToHollvane|Export to Hollvane(hidden) "
         "-mnuFileListBreak mnuFilenameList0|(hidden) mnuFilenameList1|(hidden) mnuFilenameList2|(hidden) "
         "mnuFilenameList3|(hidden) -mnuFileListBreakEnd(hidden) mnuExit|E&xit"},
        {"mnuEditRoot", "mnuEditUndo|Undo"},
        {"mnuTools",
         "mnuToolsHighlightAll|&Highlight all pavers mnuToolsOverlap|&Overlapping Pavers "
         "mnuToolsShowColorCode|&Open colour codes window "
         "mnuOptionPerimeterShow|Enable perimeter paver display(hidden) -mnuToolsOptionBreak(hidden) "
         "mnuToolsUseThinClientMode|Use thin client display mode(hidden)"},
        {"mnuToolsOverlap", "mnuToolsOverlapHighlight|&Highlight overlapping pavers "
                            "mnuToolsOverlapDeleteBack|Delete overlapping pavers at &Back "
                            "mnuToolsOverlapDeleteFront|Delete overlapping pavers at &Front"},
        {"mnuHelp", "mnuInvokeHTMLHelp|&Help mnuAbout|&About Tessaly"},
        {"mnuInsertPaverNudge", "mnuInsertPaverNudgeDir0|&Up mnuInsertPaverNudgeDir1|&Down "
                                "mnuInsertPaverNudgeDir2|&Left mnuInsertPaverNudgeDir3|&Right "
                                "mnuInsertPaverNudgeCancel|&Cancel"},
        {"mnuHideUserDefPerimeter", "mnuHideUserDefPerimeterHeader|Deselected Area - "
                                    "mnuHideUserDefPerimeterHide|Hide/Show deselected area "
                                    "mnuHideUserDefPerimeterHideGrid|Hide/Show background grid "
                                    "mnuHideUserDefPerimeterCancel|&Cancel"},
        {"mnuPerimeterBoundaryRoot", "mnuPerimeterCircle|Add a circular boundary "
                                     "mnuPerimeterLine|Add a line boundary "
                                     "mnuPerimeterBoundary_Delete|Delete all boundaries"},
        {"mnuPerimeterLine", "mnuPerimeterLineFreeform|Freeform mnuPerimeterLineSquare|Rectangular"},
        {"mnuBoundaryEdit",
         "mnuBoundaryEditRoot|Line Boundary Edit - mnuBoundaryEdit_AddNewPoint|Add a new point "
         "mnuBoundaryEdit_DeletePoint|Delete point "
         "mnuBoundaryEdit_DeleteBoundary|Delete this boundary "
         "mnuBoundaryEdit_Replace|Clear active paver positions on this boundary "
         "mnuBoundaryEdit_Remove|Restore active paver positions on this boundary "
         "mnuBoundaryEdit_Help|Boundary tools help"},
        {"mnuCircleEdit",
         "mnuCircleEditRoot|Circle Boundary Edit - mnuCircleEdit_Delete|Delete this boundary "
         "mnuCircleEdit_EditDiameter|Edit diameter "
         "mnuCircleEdit_Replace|Clear active paver positions on this boundary "
         "mnuCircleEdit_Remove|Restore active paver positions on this boundary "
         "mnuCircleEdit_Help|Boundary tools help"},
    };
    for (const auto& menu : menus) {
        const QMenu* found = World.Menu(menu.Menu);
        // An assert stops the test at the first missing menu, since reading a null menu would
        // crash.
        ASSERT_NE(found, nullptr) << menu.Menu;
        EXPECT_EQ(Reading(*found), menu.Reading) << menu.Menu;
    }
}

TEST_F(MainWindowLayout, ThePaverPopupLaysOutItsSizeItemsEmptyAndHidden)
{
    const QMenu* popup = World.Menu("mnuProperties");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), "&Properties Menu");
    EXPECT_EQ(Reading(*popup), "mnuPropertiesHeader|Edit Menu - mnuPropertiesInsert|&Insert "
                               "mnuHighlightOne|&Highlight one size mnuInsertPaverNudge|&Nudge "
                               "mnuPropertiesDelete|&Delete mnuPropertiesCut|Cu&t mnuPropertiesCopy|&Copy "
                               "mnuPropertiesPaste|&Paste mnuPropertiesSwapPavers|&Swap "
                               "mnuPropertiesReplace|&Replace mnuPropertiesCancel|Cancel");
    const struct
    {
        const char* Menu;
        const char* Array;
        int Count;
    } arrays[] = {{"mnuPropertiesInsert", "mnuInsertPaver", 14}, {"mnuHighlightOne", "mnuHighlight", 10}};
    for (const auto& array : arrays) {
        const QMenu* menu = World.Menu(array.Menu);
        ASSERT_NE(menu, nullptr);
        // Each size submenu holds Count items followed by one Cancel item, so the 14 insert sizes
        // give 15 actions.
        ASSERT_EQ(menu->actions().size(), array.Count + 1) << array.Menu;
        for (int i = 0; i < array.Count; ++i) {
            const QAction* item = menu->actions()[i];
            // Item names are the array name plus the index, from "mnuInsertPaver0" to
            // "mnuInsertPaver13" for the insert sizes; they start hidden and uncaptioned, ready to
            // be filled in later.
            EXPECT_EQ(item->objectName().toStdString(), array.Array + std::to_string(i));
            EXPECT_FALSE(item->isVisible());
            EXPECT_TRUE(item->text().isEmpty());
        }
        EXPECT_EQ(menu->actions().back()->text(), "&Cancel");
    }
}

TEST_F(MainWindowLayout, PopupsOpenWithABoldHeaderAndNeverShowInTheMenuBar)
{
    const struct
    {
        const char* Popup;
        const char* Title;
        const char* Header;
    } popups[] = {
        {"mnuProperties", "&Properties Menu", "mnuPropertiesHeader"},
        {"mnuHideUserDefPerimeter", "&User Defined Perimeter", "mnuHideUserDefPerimeterHeader"},
        {"mnuPerimeterMenu", "Perimeter Menu", "mnuPerimeterMenu_Header"},
        {"mnuBoundaryEdit", "Line Boundary Edit", "mnuBoundaryEditRoot"},
        {"mnuCircleEdit", "Circular Boundary Edit", "mnuCircleEditRoot"},
    };
    const QList<QAction*> bar = World.Window->menuBar()->actions();
    for (const auto& popup : popups) {
        const QMenu* menu = World.Menu(popup.Popup);
        ASSERT_NE(menu, nullptr) << popup.Popup;
        EXPECT_EQ(menu->title(), popup.Title);
        // A popup's own menu action must neither sit in the bar nor be visible, or the popup would
        // appear as an extra bar title.
        EXPECT_FALSE(bar.contains(menu->menuAction())) << popup.Popup;
        EXPECT_FALSE(menu->menuAction()->isVisible()) << popup.Popup;
        ASSERT_NE(menu->defaultAction(), nullptr) << popup.Popup;
        EXPECT_EQ(menu->defaultAction()->objectName(), popup.Header);
        // The bold default action must also be the first item, so the header heads the popup.
        EXPECT_EQ(menu->actions().front(), menu->defaultAction());
        EXPECT_TRUE(menu->defaultAction()->font().bold()) << popup.Popup;
    }
    // Told to show, a popup still keeps out of the bar.
    World.Window->SetMenuVisible(MenuItem::mnuProperties, true);
    // The menu action stays hidden even after the window is told to show the popup.
    EXPECT_FALSE(World.Menu("mnuProperties")->menuAction()->isVisible());
}

TEST_F(MainWindowLayout, TheRecentFilesShowAsTheListFillsAndHideWithTheirSeparatorWhenEmpty)
{
    // Two entries shown means only the first two names are visible, and the closing separator
    // shows with them.
    World.Window->SetFileListCountVisible(2);
    EXPECT_TRUE(World.Item("mnuFilenameList0")->isVisible());
    EXPECT_TRUE(World.Item("mnuFilenameList1")->isVisible());
    EXPECT_FALSE(World.Item("mnuFilenameList2")->isVisible());
    EXPECT_TRUE(World.Item("mnuFileListBreakEnd")->isVisible());
    World.Window->SetFileListCountVisible(0);
    EXPECT_FALSE(World.Item("mnuFilenameList0")->isVisible());
    EXPECT_FALSE(World.Item("mnuFileListBreakEnd")->isVisible());
    // With an empty list the closing separator hides, while the opening separator stays visible.
    EXPECT_TRUE(World.Item("mnuFileListBreak")->isVisible());
}

TEST_F(MainWindowLayout, TheStatusLabelsShowWhatTheStatusDisplayWrites)
{
    // The third field is the enabled state and the fourth decides whether the label shows, as the
    // checks of isEnabled and isHidden below bear out.
    World.Window->ChangelblStatusPaver(2, LabelChange{"600x600 x12", "Click to highlight", true, true});
    const QLabel* label = World.Find<QLabel>("lblStatusPaver2");
    EXPECT_EQ(label->text(), "600x600 x12");
    EXPECT_EQ(label->toolTip(), "Click to highlight");
    EXPECT_FALSE(label->isHidden());
    // A change that leaves a property out leaves it as it was.
    World.Window->ChangelblStatusPaver(2, LabelChange{std::nullopt, std::nullopt, false, std::nullopt});
    EXPECT_EQ(label->text(), "600x600 x12");
    EXPECT_FALSE(label->isEnabled());
    // Leaving the fourth field out keeps the label shown from the first change.
    EXPECT_FALSE(label->isHidden());

    World.Window->ChangeLabel(StatusLabel::lblSizeEstimateWidthValue,
                              LabelChange{"<b>4.50m wide</b>", {}, {}, {}});
    const QLabel* estimate = World.Find<QLabel>("lblSizeEstimateWidthValue");
    EXPECT_EQ(estimate->text(), "<b>4.50m wide</b>");
    // Markup in the text is shown as written, not rendered, because the label's format is plain
    // text.
    EXPECT_EQ(estimate->textFormat(), Qt::PlainText);
}

TEST_F(MainWindowLayout, TheFileHandlerCaptionsTheWindow)
{
    World.Window->SetCaption("Quarnel Tessaly 2005 - patio.kvx");
    EXPECT_EQ(World.Window->windowTitle(), "Quarnel Tessaly 2005 - patio.kvx");
}

TEST_F(MainWindowLayout, ControlBoxesAreThePlacesInsideTheWindow)
{
    World.Window->SetControlBox(SizableControl::FrameStore, ControlBox{200, 70, 300, 250});
    EXPECT_EQ(World.Window->GetControlBox(SizableControl::FrameStore), (ControlBox{200, 70, 300, 250}));
    // A control box maps onto the widget geometry as x, y, width and height.
    EXPECT_EQ(World.Window->DrawingSurface().geometry(), QRect(200, 70, 300, 250));
    // A size worked out below nothing is nothing.
    World.Window->SetControlBox(SizableControl::ProgressBar, ControlBox{1, 500, -4, 18});
    // The width of -4 comes back as 0, while the other three values are kept as given.
    EXPECT_EQ(World.Window->GetControlBox(SizableControl::ProgressBar), (ControlBox{1, 500, 0, 18}));
}

TEST_F(MainWindowLayout, EndingTheProgramClosesTheWindowWithoutAQuestion)
{
    World.Window->show();
    World.Window->EndProgram();
    EXPECT_TRUE(World.Window->HasEnded());
    // Ending goes through the program ender set in Open, which counts one end here instead of
    // leaving the event loop.
    EXPECT_EQ(World.ProgramEnds, 1);
    EXPECT_FALSE(World.Window->isVisible());
    // Closing after the end is accepted at once, and no box was shown to ask the user anything.
    EXPECT_TRUE(World.Window->close());
    EXPECT_TRUE(World.Platform.Dialogs.Shown().empty());
    // The start-up timer has nothing left to do.
    EXPECT_FALSE(World.Window->findChild<QTimer*>(QStringLiteral("PostFormLoadTimer"))->isActive());
}

} // namespace

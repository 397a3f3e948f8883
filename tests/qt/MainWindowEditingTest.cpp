// Editing on the main window's drawing surface as a user does it: clicks, Shift-clicks, a right click
// that opens the paver popup, Esc, and box drags on the grid before a Run, all through the surface
// widget and the click timer that turns a click into a single click.

#include "MainWindowTestWorld.h"

#include "model/ClassFamilyDetails.h"
#include "support/Designs.h"
#include "ui/forms/BoundarySizeDialogForms.h"
#include "ui/forms/FrameStore.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

using Corner = std::pair<int32_t, int32_t>;

// What the popup runner was handed, instead of a menu waiting for a person.
struct PopupSeen
{
    int Count = 0;
    std::string Name;
    std::string Header;
    bool SwapEnabled = false;
};

class MainWindowEditing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World.Open();
        World.Window->SetPopupRunner([this](QMenu& menu) {
            ++Seen.Count;
            Seen.Name = menu.objectName().toStdString();
            Seen.Header = menu.defaultAction() != nullptr ? menu.defaultAction()->text().toStdString() : "";
            Seen.SwapEnabled = false;
            for (const QAction* item : menu.actions()) {
                if (item->objectName() == QStringLiteral("mnuPropertiesSwapPavers")) {
                    Seen.SwapEnabled = item->isEnabled();
                }
            }
            // The user picks an item, as a person would once the popup shows.
            if (!Choice.empty()) {
                emit menu.aboutToShow();
                QAction* chosen = World.Item(Choice.c_str());
                ASSERT_NE(chosen, nullptr) << Choice;
                Choice.clear();
                chosen->trigger();
            }
        });
        World.Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(World.Window.get()));
        Timer = World.Find<QTimer>("tmrMouse");
        ASSERT_NE(Timer, nullptr);
    }

    // Essolt 300 x 300 alone on 3.1 m: a grid of 10 x 10 cells.
    void NewSmallDesign() { ASSERT_TRUE(World.NewDesign(FamilyEssolt, {1}, 3100, 3100)); }

    void RunToTheAdvice()
    {
        World.Platform.Dialogs.Expect(
            "We now advise you to edit your patio to improve it - see Help for details",
            MessageIcon::Information, MessageButtons::OK, MessageAnswer::OK);
        World.Find<QPushButton>("cmdButtonRun")->click();
        ASSERT_EQ(World.G->TheSolution.getState(), SolutionStateSolved);
    }

    FrameStore* Surface() const { return &World.Window->DrawingSurface(); }

    // The pixel of the surface that shows the grid point (mm).
    QPoint PixelOf(double x, double y) const
    {
        const double scale = World.G->TheDisplay.GetDisplayScale();
        return {static_cast<int>(std::floor(x * scale + 7.0)), static_cast<int>(std::floor(y * scale + 7.0))};
    }

    // The middle of the field paver `index` of the layout, in list order.
    QPoint PaverMiddle(int index, Corner* corner = nullptr) const
    {
        int seen = 0;
        for (const PaverRecord& r : support::ReadRecords(World.G->TheSolution)) {
            if (r.PerimState == PaverKindField && seen++ == index) {
                if (corner != nullptr) {
                    *corner = {r.X, r.Y};
                }
                return PixelOf(r.X + r.Width / 2.0, r.Y + r.Height / 2.0);
            }
        }
        ADD_FAILURE() << "no field paver " << index;
        return {};
    }

    // The width and height of a grid cell (mm).
    std::pair<int16_t, int16_t> CellSize() const
    {
        int16_t width = 0;
        int16_t height = 0;
        int16_t across = 0;
        int16_t down = 0;
        EXPECT_TRUE(World.G->CurrentProblem.GetPerimeterPaverDescription(width, height, across, down));
        return {width, height};
    }

    // The middle of the grid cell in `column`, `row`.
    QPoint CellMiddle(int column, int row) const
    {
        const auto [width, height] = CellSize();
        return PixelOf((column + 0.5) * width, (row + 0.5) * height);
    }

    Corner CellCorner(int column, int row) const
    {
        const auto [width, height] = CellSize();
        return {column * width, row * height};
    }

    // The corners of the cells taken out of the paved area.
    std::set<Corner> ExcludedCells() const { return support::ExcludedCorners(World.G->ThePerimeter); }

    int Highlighted() const { return World.G->TheSolution.CountAllHighlightedPavers(); }

    // The corners of the highlighted pavers.
    std::set<Corner> HighlightedPavers() const
    {
        std::set<Corner> pavers;
        for (const PaverRecord& r : support::ReadRecords(World.G->TheSolution)) {
            if (r.DispState == 1) {
                pavers.insert({r.X, r.Y});
            }
        }
        return pavers;
    }

    // Lets a waiting click become a single click, or nothing.
    void SettleClicks() const { QTRY_VERIFY(!Timer->isActive()); }

    // Right-clicks the point and chooses the item of the popup that opens there.
    void Choose(const QPoint& at, const char* item)
    {
        const int popups = Seen.Count;
        Choice = item;
        QTest::mouseClick(Surface(), Qt::RightButton, Qt::NoModifier, at);
        QTRY_COMPARE(Seen.Count, popups + 1);
        EXPECT_TRUE(Choice.empty()) << "not chosen: " << Choice;
        SettleClicks();
    }

    support::MainWindowTestWorld World;
    QTimer* Timer = nullptr;
    PopupSeen Seen;
    std::string Choice;
};

TEST_F(MainWindowEditing, ClicksHighlightPaversTheRightClickOpensTheirPopupAndEscClearsThem)
{
    NewSmallDesign();
    RunToTheAdvice();
    Corner first;
    Corner second;
    const QPoint firstMiddle = PaverMiddle(0, &first);
    const QPoint secondMiddle = PaverMiddle(37, &second);

    QTest::mouseClick(Surface(), Qt::LeftButton, Qt::NoModifier, firstMiddle);
    // The click waits for the click timer.
    EXPECT_EQ(Highlighted(), 0);
    QTRY_COMPARE(Highlighted(), 1);
    EXPECT_EQ(HighlightedPavers(), (std::set<Corner>{first}));

    QTest::mouseClick(Surface(), Qt::LeftButton, Qt::ShiftModifier, secondMiddle);
    QTRY_COMPARE(Highlighted(), 2);
    EXPECT_EQ(HighlightedPavers(), (std::set<Corner>{first, second}));

    QTest::mouseClick(Surface(), Qt::RightButton, Qt::NoModifier, secondMiddle);
    QTRY_COMPARE(Seen.Count, 1);
    EXPECT_EQ(Seen.Name, "mnuProperties");
    EXPECT_EQ(Seen.Header, "Edit Menu");
    EXPECT_TRUE(Seen.SwapEnabled);
    EXPECT_EQ(HighlightedPavers(), (std::set<Corner>{first, second}));
    // The popup opened once.
    SettleClicks();
    EXPECT_EQ(Seen.Count, 1);

    Surface()->setFocus();
    QTest::keyClick(Surface(), Qt::Key_Escape);
    EXPECT_EQ(Highlighted(), 0);

    // A right click on a paver that is not highlighted makes it the only one, and names its size.
    QTest::mouseClick(Surface(), Qt::RightButton, Qt::NoModifier, firstMiddle);
    QTRY_COMPARE(Seen.Count, 2);
    EXPECT_EQ(Seen.Header, "Edit Menu 300x300");
    EXPECT_FALSE(Seen.SwapEnabled);
    EXPECT_EQ(HighlightedPavers(), (std::set<Corner>{first}));
}

TEST_F(MainWindowEditing, ThePlatformsContextMenuEventOpensNothingByItself)
{
    NewSmallDesign();
    RunToTheAdvice();
    for (const QContextMenuEvent::Reason reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
        SCOPED_TRACE(static_cast<int>(reason));
        const QPoint at = PaverMiddle(0);
        QContextMenuEvent event(reason, at, Surface()->mapToGlobal(at));
        QApplication::sendEvent(Surface(), &event);
        EXPECT_TRUE(event.isAccepted());
        SettleClicks();
        EXPECT_EQ(Seen.Count, 0);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(Highlighted(), 0);
    }
}

TEST_F(MainWindowEditing, BeforeARunAClickTogglesItsCellAndABoxDragTogglesEveryCellInTheBox)
{
    NewSmallDesign();
    ASSERT_TRUE(ExcludedCells().empty());

    QTest::mouseClick(Surface(), Qt::LeftButton, Qt::NoModifier, CellMiddle(2, 3));
    QTRY_COMPARE(ExcludedCells().size(), 1U);
    EXPECT_EQ(ExcludedCells(), (std::set<Corner>{CellCorner(2, 3)}));

    // From that cell to two columns on and one row down: it comes back, the five others go.
    const QPoint start = CellMiddle(2, 3);
    const QPoint end = CellMiddle(4, 4);
    QTest::mousePress(Surface(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseEvent(QTest::MouseMove, Surface(), Qt::NoButton, Qt::NoModifier, start + QPoint(1, 1));
    QTest::mouseEvent(QTest::MouseMove, Surface(), Qt::NoButton, Qt::NoModifier, (start + end) / 2);
    QTest::mouseEvent(QTest::MouseMove, Surface(), Qt::NoButton, Qt::NoModifier, end);
    QTest::mouseRelease(Surface(), Qt::LeftButton, Qt::NoModifier, end);
    // The click the release also makes is no click of its own.
    SettleClicks();
    EXPECT_EQ(ExcludedCells(), (std::set<Corner>{CellCorner(3, 3), CellCorner(4, 3), CellCorner(2, 4),
                                                 CellCorner(3, 4), CellCorner(4, 4)}));
    EXPECT_EQ(World.G->TheSolution.getState(), SolutionStateEmpty);
    // The busy state of the toggle is over.
    EXPECT_TRUE(World.Find<QPushButton>("cmdButtonRun")->isEnabled());
    EXPECT_TRUE(World.G->MouseHandler.IsMouseHandlerEnabled());
}

TEST(MainWindowClickTimer, TicksFromTheStartUntilItsFirstTickAndOnceForEachClick)
{
    support::MainWindowTestWorld world;
    world.Open();
    auto* timer = world.Find<QTimer>("tmrMouse");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 125);
    // Connected after the window's own handling, so it sees the timer as that tick left it.
    std::vector<bool> activeAfterTick;
    QObject::connect(timer, &QTimer::timeout, [&] { activeAfterTick.push_back(timer->isActive()); });
    QTRY_VERIFY(!timer->isActive());
    EXPECT_EQ(activeAfterTick, (std::vector<bool>{false}));

    world.Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(world.Window.get()));
    QTest::mouseClick(&world.Window->DrawingSurface(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 20);
    QTRY_VERIFY(!timer->isActive());
    EXPECT_EQ(activeAfterTick, (std::vector<bool>{false, false}));
}

} // namespace

// ---- the popups' commands ---------------------------------------------------------------------------

TEST_F(MainWindowEditing, APopupsItemsRunTheirCommandsWithTheSizeDialogAndTheFreeformPointer)
{
    NewSmallDesign();
    // The circle's diameter is typed into the real dialog and accepted with OK.
    World.Window->BoundaryDialogForms().SetModalRunner([](QDialog& dialog) {
        auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("txtDiameter"));
        ASSERT_NE(box, nullptr);
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("900"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
        EXPECT_TRUE(dialog.isHidden());
    });
    Choose(CellMiddle(5, 5), "mnuPerimeterCircle");
    EXPECT_EQ(Seen.Name, "mnuPerimeterMenu");
    ASSERT_EQ(World.G->ThePerimeter.Boundary.getLastCircleBoundaryIndex(), 1);
    EXPECT_EQ(World.G->ThePerimeter.Boundary.getCircleBoundaryDiameter(1), 900);
    EXPECT_FALSE(ExcludedCells().empty());

    World.Platform.Dialogs.Expect(
        "Create a new freeform boundary\r\n\r\n"
        "Create your patio shape by clicking on a set of points to make up the boundary.\r\n"
        "Don't add points in such a way that the resulting lines cross over each other.\r\n"
        "To finish, click the last point directly over the first.",
        MessageIcon::Information, MessageButtons::OKCancel, MessageAnswer::OK);
    Choose(CellMiddle(1, 1), "mnuPerimeterLineFreeform");
    EXPECT_TRUE(World.Platform.Dialogs.AllMet());
    EXPECT_EQ(World.G->ThePerimeter.Boundary.getPolyBoundaryState(), BoundaryIncomplete);
    EXPECT_EQ(Surface()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(MainWindowEditing, ThePaverPopupBuildsItsSizesWhenItOpensAndItsItemsEditTheLayout)
{
    NewSmallDesign();
    RunToTheAdvice();
    const int before = World.G->TheSolution.GetNotPerimeterPaverCount();
    Choose(PaverMiddle(3), "mnuPropertiesDelete");
    EXPECT_EQ(Seen.Name, "mnuProperties");
    EXPECT_EQ(World.G->TheSolution.GetNotPerimeterPaverCount(), before - 1);
    EXPECT_TRUE(World.G->TheSolution.FlagHandler.IsDataChanged());
    // The one size of the design, offered for inserting; the other items stay hidden.
    EXPECT_EQ(World.Item("mnuInsertPaver0")->text().toStdString(), "300x300");
    EXPECT_TRUE(World.Item("mnuInsertPaver0")->isVisible());
    EXPECT_FALSE(World.Item("mnuInsertPaver1")->isVisible());
    EXPECT_EQ(World.Item("mnuHighlight0")->text().toStdString(), "300x300 x1");

    World.Item("mnuEditUndo")->trigger();
    EXPECT_EQ(World.G->TheSolution.GetNotPerimeterPaverCount(), before);
}

TEST_F(MainWindowEditing, ToolsItemsRunTheirCommandsAndASwitchTurnsOverOnce)
{
    NewSmallDesign();
    RunToTheAdvice();
    World.Item("mnuToolsHighlightAll")->trigger();
    EXPECT_EQ(Highlighted(), World.G->TheSolution.GetNotPerimeterPaverCount());

    World.Platform.Dialogs.Expect("There are no overlapping pavers anywhere in the solution.",
                                  MessageIcon::Exclamation, MessageButtons::OK, MessageAnswer::OK);
    World.Item("mnuToolsOverlapHighlight")->trigger();
    EXPECT_TRUE(World.Platform.Dialogs.AllMet());
    EXPECT_TRUE(World.Find<QPushButton>("cmdButtonRun")->isEnabled());

    const bool thinClient = World.G->ThinClientMode;
    World.Item("mnuToolsUseThinClientMode")->trigger();
    EXPECT_EQ(World.G->ThinClientMode, !thinClient);
    EXPECT_EQ(World.Item("mnuToolsUseThinClientMode")->isChecked(), !thinClient);
    World.Item("mnuOptionPerimeterShow")->trigger();
    EXPECT_TRUE(World.Item("mnuOptionPerimeterShow")->isChecked());
    EXPECT_TRUE(World.G->PaverColour.DoWeShowPerimeterPavers());
}

// The size explanation as a user meets it: its caption and named controls, its four lines for the
// design as it stands when the window opens, and OK closing it.

#include "ui/forms/frmEstimatedSizeExplanation.h"

#include "ModalWindows.h"

#include "model/ClassFamilyDetails.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/RecordingBrowserLinks.h"
#include "support/Designs.h"
#include "ui/Globals.h"
#include "ui/forms/InformationWindowsForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using support::WhenTheWindowIsUp;

// Looks up a label by its object name. A missing label fails the test and gives an empty string,
// so the comparison that follows also fails, without a null dereference.
QString TextOf(QWidget& window, const char* name)
{
    auto* label = window.findChild<QLabel*>(QString::fromUtf8(name));
    EXPECT_NE(label, nullptr) << name;
    return label != nullptr ? label->text() : QString();
}

// Essolt with every size on 3.1 m square: a grid of ten 300 mm cells each way.
class ExplanationWorld : public support::ModalShowing
{
public:
    // The design is set up before any window opens, because the explanation reads the design when
    // it opens.
    ExplanationWorld()
    {
        EXPECT_TRUE(support::DefineDesign(World.CurrentProblem, FamilyEssolt, {}, 3100, 3100));
        World.ThePerimeter.NewPerimeter();
        // Swaps exec() for the runner from ModalShowing, which runs Act while the dialog is up.
        Windows.SetModalRunner(Runner());
    }

    // One user-defined paver and a solved state give the explanation a layout to work from instead
    // of the bare grid.
    void Lay()
    {
        World.TheSolution.NewSolution();
        World.TheSolution.AddNewUserDefinedPaver(0, 0, 300, 300, 1, 0, 0, PaverKindField);
        World.TheSolution.setState(SolutionStateSolved);
    }
    // The act is stored before the showing starts, because the runner calls it during
    // ShowEstimatedSizeExplanation.
    void Show(std::function<void(QDialog&)> act)
    {
        Act = std::move(act);
        Windows.ShowEstimatedSizeExplanation();
    }

    platform::headless::HeadlessPlatform Headless;
    Globals World{Headless.Bundle()};
    platform::headless::RecordingBrowserLinks Links;
    InformationWindowsForm Windows{World, Links, nullptr};
};

TEST(frmEstimatedSizeExplanation, CarriesItsCaptionsAndExplainsTheGridWithoutALayout)
{
    ExplanationWorld world;
    world.Show([](QDialog& window) {
        EXPECT_EQ(window.objectName(), "frmEstimatedSizeExplanation");
        EXPECT_EQ(window.windowTitle(), "Quarnel Tessaly");
        EXPECT_TRUE(window.isModal());
        EXPECT_EQ(TextOf(window, "Label1"), "The estimate is derived as follows:-");
        EXPECT_EQ(window.findChild<QAbstractButton*>("OKButton")->text(), "OK");
        // Every label found must use plain text.
        for (QLabel* label : window.findChildren<QLabel*>()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }

        EXPECT_EQ(TextOf(window, "lblSmallestPaver"),
                  "The smallest paver size from your selection is 300x300 - based on area.");
        // 10 cells of 300 mm make 3000 mm, and 9 joints of 20 mm add 180 mm, giving 3180 mm; the
        // length is worked out the same way.
        EXPECT_EQ(
            TextOf(window, "lblWidth"),
            "The patio width is built on a grid of 10 pavers - each of which is 300mm wide (total of "
            "3000mm). "
            "Allowing 20mm gap for all 9 joints (an additional 180mm) - gives a total estimated width of: "
            "3180mm");
        EXPECT_EQ(
            TextOf(window, "lblHeight"),
            "The patio length is built on a grid of 10 pavers - each of which is 300mm long (total of "
            "3000mm). Allowing 20mm gap for all 9 joints (an additional 180mm) - gives a total estimated "
            "length of: 3180mm");
        // 3180 mm becomes 3.18 metres.
        EXPECT_EQ(
            TextOf(window, "lblSummary"),
            "Converting into metres and rounding up gives an estimated width of 3.18 and length of 3.18 "
            "metres");
        QTest::mouseClick(window.findChild<QAbstractButton*>("OKButton"), Qt::LeftButton);
    });
    EXPECT_FALSE(world.StillUp);
}

TEST(frmEstimatedSizeExplanation, ExplainsTheLayoutAndKeepsItsLinesWhileItIsUp)
{
    ExplanationWorld world;
    world.Lay();
    world.Show([&world](QDialog& window) {
        const QString width = TextOf(window, "lblWidth");
        // With a layout, only 40% of each gap counts: 40% of 20 mm is 8 mm, and 9 joints of 8 mm
        // make 72 mm, so 3000 + 72 = 3072 mm, or 3.07 metres.
        EXPECT_TRUE(width.contains("Allowing 40% of 20mm gap for all 9 joints (an additional 72mm)"));
        EXPECT_TRUE(width.endsWith("estimated width of: 3072mm"));
        EXPECT_TRUE(TextOf(window, "lblSummary").contains("width of 3.07 and length of 3.07"));

        // Repainting reads nothing afresh.
        world.World.TheSolution.NewSolution();
        window.repaint();
        QApplication::processEvents();
        EXPECT_EQ(TextOf(window, "lblWidth"), width);
    });
}

TEST(frmEstimatedSizeExplanation, TheModalShowingStandsAboveTheMainWindowAndReturnsOnOK)
{
    ExplanationWorld world;
    QWidget mainWindow;
    // A form of its own, parented to a real main window and without the scripted runner, so the
    // dialog goes through its own modal showing.
    InformationWindowsForm windows(world.World, world.Links, &mainWindow);

    QWidget* parentSeen = nullptr;
    QString summary;
    // The act runs once the modal dialog appears, and OK ends the showing so that
    // ShowEstimatedSizeExplanation returns.
    WhenTheWindowIsUp([&](QDialog& window) {
        parentSeen = window.parentWidget();
        summary = TextOf(window, "lblSummary");
        QTest::mouseClick(window.findChild<QAbstractButton*>("OKButton"), Qt::LeftButton);
    });
    windows.ShowEstimatedSizeExplanation();
    EXPECT_EQ(parentSeen, &mainWindow);
    EXPECT_FALSE(summary.isEmpty());
    // Once the showing is over, no modal widget is left and no dialog remains under the main
    // window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(mainWindow.findChildren<QDialog*>().isEmpty());
}

} // namespace

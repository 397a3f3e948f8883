// The printer choice window as a user meets it: its captions and named controls, the list that cannot
// be typed into, picking a printer and Print, the refusal of the prompt, and Cancel, Esc and the close
// box, which all cancel and keep the window for the next print.

#include "ui/forms/PrinterChoiceForm.h"

#include "ModalWindows.h"

#include "platform/Printer.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/RecordingPrinter.h"
#include "support/ScriptedBoxes.h"
#include "ui/PrinterSelectDialog.h"
#include "ui/forms/frmPrinterSelect.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using support::WhenTheWindowIsUp;

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::headless::RecordingPrinters;

// The platform's name for the PDF entry, which the list displays as "PDF file".
const std::string Pdf{platform::Printers::PdfFileEntry};

// Finds a named child of the given type, or null when there is none.
template <typename Control = QWidget> Control* Find(QWidget& window, const char* name)
{
    return window.findChild<Control*>(QString::fromUtf8(name));
}

// An ASSERT inside a void helper returns from the helper only, so a missing button fails the test
// and nothing is clicked.
void Click(QWidget& window, const char* button)
{
    auto* control = Find<QAbstractButton>(window, button);
    ASSERT_NE(control, nullptr) << button;
    QTest::mouseClick(control, Qt::LeftButton);
}

QComboBox& List(QWidget& window)
{
    auto* list = Find<QComboBox>(window, "drpPrinters");
    EXPECT_NE(list, nullptr);
    return *list;
}

// Reads the entries in display order, so a test can compare the whole list at once.
QStringList Items(QWidget& window)
{
    QStringList items;
    for (int i = 0; i < List(window).count(); ++i) {
        items << List(window).itemText(i);
    }
    return items;
}

// Three installed printers, the current one in the middle of the platform's order.
RecordingPrinters ThreePrinters()
{
    // The platform's order is Alpha, Laser, Beta, PDF; the prompt test shows the list puts the
    // current printer first.
    RecordingPrinters printers;
    printers.Names = {"Alpha", "Laser", "Beta", Pdf};
    printers.Current = "Laser";
    return printers;
}

// The printer choice over three printers, each modal showing acted out by the test: the window is
// shown as exec() would show it, the test's act runs, and the showing ends when the act returns.
class ChoiceWorld : public support::ModalShowing
{
public:
    // Every showing goes through the runner, which runs Act while the dialog is up and ends the
    // showing when Act returns.
    ChoiceWorld() { Forms.SetModalRunner(Runner()); }
    ~ChoiceWorld()
    {
        // When the world goes, every box scripted with ExpectRefusal must have been shown, and no
        // job may have reached a printer.
        support::ExpectEveryScriptedBoxMet(Headless.Dialogs);
        EXPECT_TRUE(Printers.Jobs.empty()) << "choosing a printer prints nothing";
    }

    // Initialise as the Print command does, then the showing.
    void Show(const std::string& saved, std::function<void(QDialog&)> act)
    {
        // Initialise fills the list again and clears the last result before the window is shown.
        Forms.frmPrinterSelect().Initialise(saved);
        Act = std::move(act);
        Forms.ShowPrinterSelect();
    }
    void ExpectRefusal()
    {
        // Scripts the refusal: Print with nothing picked must show this critical message, answered
        // with OK.
        Headless.Dialogs.Expect("You must select one of the listed printers...", MessageIcon::Critical,
                                MessageButtons::OK, MessageAnswer::OK);
    }
    // The dialog logic behind the window, which holds the print and cancel results and the name of
    // the chosen device.
    PrinterSelectDialog& Logic() { return Forms.frmPrinterSelect(); }

    platform::headless::HeadlessPlatform Headless;
    RecordingPrinters Printers = ThreePrinters();
    PrinterChoiceForm Forms{Printers, Headless.Dialogs, nullptr};
};

TEST(frmPrinterSelect, TheWindowCarriesItsCaptionsAndNamedControls)
{
    ChoiceWorld world;
    // The window is built only when the dialog logic is first asked for.
    EXPECT_EQ(world.Forms.Window(), nullptr) << "made on first use";
    world.Forms.frmPrinterSelect();
    frmPrinterSelect* window = world.Forms.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "frmPrinterSelect");
    EXPECT_EQ(window->windowTitle(), "Quarnel Tessaly 2005");
    EXPECT_TRUE(window->isModal());

    EXPECT_NE(Find<QGroupBox>(*window, "frmePrinterSelect"), nullptr);
    auto* label = Find<QLabel>(*window, "Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Select the printer to use");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(Find<QAbstractButton>(*window, "cmdPrint")->text(), "Print");
    EXPECT_EQ(Find<QAbstractButton>(*window, "cmdCancel")->text(), "Cancel");
    // Because the combo box cannot be edited, the choice has to come from the list.
    EXPECT_FALSE(List(*window).isEditable()) << "only a listed printer can be chosen";
}

TEST(frmPrinterSelect, ThePromptStandsUntilAPrinterIsPickedAndPrintRefusesIt)
{
    ChoiceWorld world;
    world.Show("", [&world](QDialog& window) {
        QComboBox& list = List(window);
        EXPECT_EQ(Items(window), (QStringList{"Laser", "Alpha", "Beta", "PDF file"}));
        // An index of -1 with placeholder text is the prompt, which Print refuses while keeping
        // the window up.
        EXPECT_EQ(list.currentIndex(), -1);
        EXPECT_EQ(list.placeholderText(), "Please select a printer from the list");

        world.ExpectRefusal();
        Click(window, "cmdPrint");
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(world.Logic().PrintStatus());

        // Down from the prompt picks the first entry, down again the next.
        list.setFocus();
        // From the prompt, the first Down picks Laser at index 0 and the second picks Alpha.
        QTest::keyClick(&list, Qt::Key_Down);
        QTest::keyClick(&list, Qt::Key_Down);
        EXPECT_EQ(list.currentText(), "Alpha");
        // Enter presses Print.
        QTest::keyClick(&list, Qt::Key_Return);
    });
    EXPECT_FALSE(world.StillUp);
    EXPECT_TRUE(world.Logic().PrintStatus());
    EXPECT_FALSE(world.Logic().CancelStatus());
    EXPECT_EQ(world.Logic().SelectedPrinterDeviceName(), "Alpha");
}

TEST(frmPrinterSelect, ASavedPrinterIsPreselectedAndAVanishedOneGivesThePrompt)
{
    ChoiceWorld world;
    world.Show("PDF file", [](QDialog& window) {
        EXPECT_EQ(List(window).currentText(), "PDF file");
        Click(window, "cmdPrint");
    });
    EXPECT_FALSE(world.StillUp);
    EXPECT_TRUE(world.Logic().PrintStatus());
    // The stored name is the platform's PDF entry, not the displayed "PDF file".
    EXPECT_EQ(world.Logic().SelectedPrinterDeviceName(), Pdf);

    // Beta is gone from the platform, so the saved choice matches no entry and the list opens at
    // the prompt.
    world.Printers.Names = {"Laser", Pdf};
    world.Show("Beta", [&world](QDialog& window) {
        EXPECT_EQ(Items(window), (QStringList{"Laser", "PDF file"})) << "the list is filled afresh";
        EXPECT_EQ(List(window).currentIndex(), -1);
        EXPECT_FALSE(world.Logic().PrintStatus()) << "cleared by Initialise";
        world.ExpectRefusal();
        Click(window, "cmdPrint");
        // Index 0 is Laser, now first in the list.
        List(window).setCurrentIndex(0);
        Click(window, "cmdPrint");
    });
    EXPECT_EQ(world.Logic().SelectedPrinterDeviceName(), "Laser");
    // Both showings are counted on the same world.
    EXPECT_EQ(world.Showings, 2);
}

TEST(frmPrinterSelect, CancelEscAndTheCloseBoxAllCancelAndKeepTheWindow)
{
    struct Way
    {
        const char* Name;
        std::function<void(QDialog&)> Cancel;
    };
    // Each way is tried on a fresh world after a successful Print, so the cancel is seen to clear
    // the PrintStatus left by the earlier showing.
    const Way ways[] = {
        {"Cancel", [](QDialog& window) { Click(window, "cmdCancel"); }},
        {"Esc", [](QDialog& window) { QTest::keyClick(&List(window), Qt::Key_Escape); }},
        {"close box", [](QDialog& window) { window.close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.Name);
        ChoiceWorld world;
        world.Show("Beta", [](QDialog& window) { Click(window, "cmdPrint"); });
        ASSERT_TRUE(world.Logic().PrintStatus());
        frmPrinterSelect* first = world.Forms.Window();

        world.Show("Beta", way.Cancel);

        EXPECT_FALSE(world.StillUp);
        EXPECT_TRUE(world.Logic().CancelStatus());
        EXPECT_FALSE(world.Logic().PrintStatus());
        // The same window instance is kept for the next showing.
        EXPECT_EQ(world.Forms.Window(), first);
    }
}

TEST(frmPrinterSelect, TheModalShowingReturnsOncePrintHidesOrTheCloseBoxCancels)
{
    platform::headless::HeadlessPlatform headless;
    RecordingPrinters printers = ThreePrinters();
    QWidget mainWindow;
    // Parented to a real main window and without the scripted runner, so the dialog goes through
    // its own modal showing.
    PrinterChoiceForm forms(printers, headless.Dialogs, &mainWindow);

    QWidget* parentSeen = nullptr;
    WhenTheWindowIsUp([&parentSeen](QDialog& window) {
        parentSeen = window.parentWidget();
        // Index 2 is Beta, since the list reads Laser, Alpha, Beta, PDF file.
        List(window).setCurrentIndex(2);
        Click(window, "cmdPrint");
    });
    forms.frmPrinterSelect().Initialise("");
    forms.ShowPrinterSelect();
    EXPECT_EQ(parentSeen, &mainWindow);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(forms.frmPrinterSelect().PrintStatus());
    EXPECT_EQ(forms.frmPrinterSelect().SelectedPrinterDeviceName(), "Beta");

    // On the second showing the close box cancels without any message box, and the window is kept.
    WhenTheWindowIsUp([](QDialog& window) { window.close(); });
    forms.frmPrinterSelect().Initialise("Beta");
    forms.ShowPrinterSelect();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_NE(forms.Window(), nullptr);
    EXPECT_TRUE(forms.frmPrinterSelect().CancelStatus());
    EXPECT_TRUE(headless.Dialogs.Shown().empty());
}

} // namespace

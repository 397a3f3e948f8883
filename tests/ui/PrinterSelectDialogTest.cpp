// The printer choice without its window: the list and the choice it starts with, what Print accepts
// and refuses with its exact message, Cancel, and the one instance the Print command reaches.

#include "ui/PrinterSelectDialog.h"
#include "platform/Printer.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/RecordingPrinter.h"
#include "support/ScriptedBoxes.h"
#include "support/ScriptedPrinterChoice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::headless::HeadlessPlatform;
using platform::headless::RecordingPrinters;
using support::ScriptedPrinterChoice;
using Names = std::vector<std::string>;

// The text the dialog shows while nothing listed is chosen; the parameterised cases compare
// against it, so a change to the dialog's prompt must be made here too.
const std::string Prompt = "Please select a printer from the list";
// The exact message of the refusal box; ExpectRefusal scripts it, so rewording the dialog's
// message fails every refusal test.
const std::string NotListed = "You must select one of the listed printers...";
const std::string Pdf{platform::Printers::PdfFileEntry};

// Three installed printers, the current one in the middle of the platform's order.
class PrinterSelectWorld : public ::testing::Test
{
protected:
    PrinterSelectWorld()
    {
        // The platform's order puts the current printer second, so a test can see it moved to the
        // front while the others keep their order.
        Printers.Names = {"Alpha", "Laser", "Beta", Pdf};
        Printers.Current = "Laser";
    }
    // Runs after each test body: every scripted box must have been shown, and no test may leave a
    // print job behind.
    ~PrinterSelectWorld() override
    {
        support::ExpectEveryScriptedBoxMet(Hp.Dialogs);
        EXPECT_TRUE(Printers.Jobs.empty()) << "choosing a printer prints nothing";
    }

    // Scripts the one critical OK box that a refused Print raises; call it before cmdPrint_Click,
    // because the box is answered from the script when shown.
    void ExpectRefusal()
    {
        Hp.Dialogs.Expect(NotListed, MessageIcon::Critical, MessageButtons::OK, MessageAnswer::OK);
    }

    HeadlessPlatform Hp;
    RecordingPrinters Printers;
    // Declared after Hp and Printers, so both are built before the dialog takes them.
    PrinterSelectDialog Dialog{Printers, Hp.Dialogs};
};

TEST_F(PrinterSelectWorld, WithNoSavedNameTheCurrentPrinterLeadsTheListAndPrintAtOnceIsRefused)
{
    Dialog.Initialise("");

    // Laser is current, so it leads; Alpha, Beta and the PDF entry follow in platform order.
    EXPECT_EQ(Dialog.ListEntries(), (Names{"Laser", "Alpha", "Beta", Pdf}));
    EXPECT_EQ(Dialog.Text(), Prompt);
    // Both statuses start false, and a refused Print leaves them false and keeps the prompt.
    EXPECT_FALSE(Dialog.PrintStatus());
    EXPECT_FALSE(Dialog.CancelStatus());

    ExpectRefusal();
    EXPECT_EQ(Dialog.cmdPrint_Click(), PrinterSelectStep::Stay);
    EXPECT_FALSE(Dialog.PrintStatus());
    EXPECT_FALSE(Dialog.CancelStatus());
    EXPECT_EQ(Dialog.Text(), Prompt);
    // The box's title is checked as well as its message.
    EXPECT_EQ(Hp.Dialogs.Shown().at(0).Title, "Quarnel Tessaly 2005");
}

struct SavedCase
{
    // A raw pointer lets the case list hold string literals; operator<< quotes it so a failing
    // case's name shows spaces, as in "Beta ".
    const char* Saved;
    std::string Shown;
};

std::ostream& operator<<(std::ostream& out, const SavedCase& c)
{
    return out << '"' << c.Saved << '"';
}

class SavedNames : public PrinterSelectWorld, public ::testing::WithParamInterface<SavedCase>
{
};

TEST_P(SavedNames, AreShownWhenListedAndOtherwiseGiveThePrompt)
{
    Dialog.Initialise(GetParam().Saved);
    EXPECT_EQ(Dialog.Text(), GetParam().Shown);
    EXPECT_EQ(Dialog.SelectedPrinterDeviceName(), GetParam().Shown);
    // The saved name changes only the text, never the list: four entries in every case.
    EXPECT_EQ(Dialog.ListEntries().size(), 4U);
}

INSTANTIATE_TEST_SUITE_P(PrinterSelectDialog, SavedNames,
                         ::testing::Values(SavedCase{"Beta", "Beta"}, SavedCase{"Laser", "Laser"},
                                           SavedCase{"PDF file", "PDF file"},
                                           // Gone since, or never quite this name.
                                           SavedCase{"Gone", Prompt}, SavedCase{"beta", Prompt},
                                           SavedCase{"Beta ", Prompt}, SavedCase{"", Prompt}));

struct PickCase
{
    const char* Text;
    bool Accepted;
};

std::ostream& operator<<(std::ostream& out, const PickCase& c)
{
    return out << '"' << c.Text << '"';
}

class PickedTexts : public PrinterSelectWorld, public ::testing::WithParamInterface<PickCase>
{
};

TEST_P(PickedTexts, PrintAcceptsOnlyAListedPrinter)
{
    const PickCase& c = GetParam();
    Dialog.Initialise("");
    // SetText stands for typing into the box, so any text, listed or not, can reach Print.
    Dialog.SetText(c.Text);
    if (!c.Accepted) {
        ExpectRefusal();
    }

    EXPECT_EQ(Dialog.cmdPrint_Click(), c.Accepted ? PrinterSelectStep::Hide : PrinterSelectStep::Stay);

    EXPECT_EQ(Dialog.PrintStatus(), c.Accepted);
    EXPECT_FALSE(Dialog.CancelStatus());
    // The name reported is the text even when Print refuses it, so a caller must check PrintStatus
    // before using it.
    EXPECT_EQ(Dialog.SelectedPrinterDeviceName(), c.Text);
}

INSTANTIATE_TEST_SUITE_P(PrinterSelectDialog, PickedTexts,
                         ::testing::Values(PickCase{"Alpha", true}, PickCase{"Laser", true},
                                           PickCase{"PDF file", true},
                                           // Typed, not picked: the job would go to the current
                                           // printer under a name it does not have.
                                           PickCase{"Gone", false}, PickCase{"alpha", false},
                                           PickCase{" Alpha", false}, PickCase{"", false},
                                           PickCase{"Please select a printer from the list", false}));

TEST_F(PrinterSelectWorld, CancelUndoesAnEarlierPrintAndInitialiseClearsBothStatuses)
{
    Dialog.Initialise("Beta");
    ASSERT_EQ(Dialog.cmdPrint_Click(), PrinterSelectStep::Hide);
    ASSERT_TRUE(Dialog.PrintStatus());

    // Cancel clears the PrintStatus an earlier Print set, and the next Initialise clears
    // CancelStatus, so a new showing starts from neither.
    EXPECT_EQ(Dialog.cmdCancel_Click(), PrinterSelectStep::Hide);
    EXPECT_TRUE(Dialog.CancelStatus());
    EXPECT_FALSE(Dialog.PrintStatus());

    Dialog.Initialise("Beta");
    EXPECT_FALSE(Dialog.CancelStatus());
    EXPECT_FALSE(Dialog.PrintStatus());
}

TEST_F(PrinterSelectWorld, EachInitialiseListsThePrintersAsTheyStandNow)
{
    Dialog.Initialise("Beta");
    ASSERT_EQ(Dialog.Text(), "Beta");

    // Beta is removed and the current printer changed between showings; the second Initialise must
    // read the printers again.
    Printers.Names = {"Alpha", "Laser", Pdf};
    Printers.Current = "Alpha";
    Dialog.Initialise("Beta");

    // Alpha is now current and already first, so the order is unchanged.
    EXPECT_EQ(Dialog.ListEntries(), (Names{"Alpha", "Laser", Pdf}));
    EXPECT_EQ(Dialog.Text(), Prompt);
    Dialog.SetText("Beta");
    ExpectRefusal();
    EXPECT_EQ(Dialog.cmdPrint_Click(), PrinterSelectStep::Stay) << "a printer no longer listed";
}

TEST_F(PrinterSelectWorld, WithoutPrintersOnlyWhatThePlatformListsIsOffered)
{
    struct Platform
    {
        Names Entries;
        std::string Current;
        Names Listed;
    };
    // The first platform lists only the PDF entry, which the saved name matches; the second lists
    // nothing, so the prompt stays.
    const Platform platforms[] = {
        {{Pdf}, Pdf, {Pdf}},
        {{}, "", {}},
    };
    for (const Platform& platform : platforms) {
        // Labels each pass by its listed count, 1 or 0, to tell failures apart.
        SCOPED_TRACE(platform.Listed.size());
        Printers.Names = platform.Entries;
        Printers.Current = platform.Current;
        Dialog.Initialise(Pdf);
        EXPECT_EQ(Dialog.ListEntries(), platform.Listed);
        EXPECT_EQ(Dialog.Text(), platform.Listed.empty() ? Prompt : Pdf);
    }
    // The empty platform is still in force after the loop, so Print meets the prompt and refuses.
    ExpectRefusal();
    EXPECT_EQ(Dialog.cmdPrint_Click(), PrinterSelectStep::Stay);
}

TEST_F(PrinterSelectWorld, TheLauncherKeepsOneInstanceWhoseResultsOutlastEachShowing)
{
    ScriptedPrinterChoice choice(Printers, Hp.Dialogs);
    // The launcher builds its dialog lazily: no instance exists until frmPrinterSelect is first
    // called.
    EXPECT_FALSE(choice.HasInstance());
    PrinterSelectDialog& first = choice.frmPrinterSelect();

    // Each showing is scripted before ShowPrinterSelect; PickAndPrint chooses a name and presses
    // Print.
    choice.ExpectShowing(ScriptedPrinterChoice::PickAndPrint("Alpha"));
    first.Initialise("");
    choice.ShowPrinterSelect();
    EXPECT_TRUE(choice.frmPrinterSelect().PrintStatus());
    EXPECT_EQ(choice.frmPrinterSelect().SelectedPrinterDeviceName(), "Alpha");

    choice.ExpectShowing(ScriptedPrinterChoice::Cancel());
    choice.frmPrinterSelect().Initialise("Alpha");
    choice.ShowPrinterSelect();
    // The second showing reuses the same object, so the Cancel overwrites the first showing's
    // Print result in it.
    EXPECT_EQ(&choice.frmPrinterSelect(), &first);
    EXPECT_TRUE(first.CancelStatus());
    EXPECT_FALSE(first.PrintStatus());
    EXPECT_EQ(choice.Shows, 2);
}

} // namespace

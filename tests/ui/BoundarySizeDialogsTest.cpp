// The boundary size dialogs without windows: what each accepts and refuses with its exact message,
// the results the commands read afterwards, and the keys of their text boxes.

#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/ScriptedBoundaryDialogs.h"
#include "support/ScriptedBoxes.h"
#include "ui/BoundaryDiameterDialog.h"
#include "ui/BoundaryWidthHeightDialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::headless::HeadlessPlatform;
using support::BoundaryDialogEnd;
using support::ScriptedBoundaryDialogs;

// The width and height dialog holds a reading beyond 32 bits to these limits rather than wrapping
// it, as the 1e12, 2147483648 and ±1e400 cases below expect.
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();

// The scripted message boxes are matched on their exact text, so the diameter refusal keeps its
// question mark and the sides refusal has no full stop.
const std::string NotNumericDiameter = "The diameter is not a numeric value?";
const std::string NotNumericSides = "Both values must be numeric";

// Each test gets a headless platform whose scripted message boxes stand in for real ones; a
// refusal passes only if the box it shows was scripted beforehand with ExpectRefusal.
class BoundaryDialogWorld : public ::testing::Test
{
protected:
    // A stored design of 6000 x 4000 makes the diameter dialog's upper limit 6000, the longer
    // side, which the out-of-range message names.
    BoundaryDialogWorld() { EXPECT_TRUE(Problem.SetStoredDimensions(6000, 4000)); }
    // After each test, checks that every box scripted with ExpectRefusal was shown, so a case
    // expecting a refusal fails if OK accepts without a box.
    ~BoundaryDialogWorld() override { support::ExpectEveryScriptedBoxMet(Hp.Dialogs); }

    // Scripts one critical box with a single OK button, answered OK; it has to be queued before
    // the click or key press that shows it.
    void ExpectRefusal(const std::string& text)
    {
        Hp.Dialogs.Expect(text, MessageIcon::Critical, MessageButtons::OK, MessageAnswer::OK);
    }

    // Members are built in declaration order: Problem takes Hp's bundle and Sibling by reference,
    // so both must come before it.
    HeadlessPlatform Hp;
    FixedSiblingOperation Sibling{SiblingOperationNone};
    ClassTheProblem Problem{Hp.Bundle(), Sibling};
};

// ---- diameter -----------------------------------------------------------------------------------

struct DiameterCase
{
    // Exactly the text put in the box; surrounding spaces are allowed, as the " 1e2 " case shows.
    const char* Typed;
    std::optional<std::string> Refusal; // nothing when OK accepts it
    // Compared exactly as a float: 0 when the text is not numeric or too large for a single,
    // otherwise the parsed value, refused or not.
    float Diameter;                     // as read afterwards
};

// Lets gtest name each case by its typed text when it fails.
std::ostream& operator<<(std::ostream& out, const DiameterCase& c)
{
    return out << '"' << c.Typed << '"';
}

class DiameterTexts : public BoundaryDialogWorld, public ::testing::WithParamInterface<DiameterCase>
{
};

// Each case opens a new create dialog with an empty box, types the text and presses OK once; a
// refusal keeps the dialog up with OkStatus false, an acceptance hides it.
TEST_P(DiameterTexts, AreAcceptedWithinFiftyAndTheLargerSideOrRefusedWithTheirMessage)
{
    const DiameterCase& c = GetParam();
    BoundaryDiameterDialog dialog(Problem, Hp.Bundle().TheDialogs);
    dialog.Initialise("", true);
    dialog.SetDiameterText(c.Typed);
    if (c.Refusal) {
        ExpectRefusal(*c.Refusal);
    }

    const BoundaryDialogStep step = dialog.cmdOk_Click();

    EXPECT_EQ(step, c.Refusal ? BoundaryDialogStep::Stay : BoundaryDialogStep::Hide);
    EXPECT_EQ(dialog.OkStatus(), !c.Refusal);
    EXPECT_EQ(dialog.Diameter(), c.Diameter);
    // Neither outcome rewrites the box, so an accepted "100.7" is not rounded there either.
    EXPECT_EQ(dialog.DiameterText(), c.Typed) << "the text stays for correcting";
}

// The 6000 comes from the fixture's 6000 x 4000 design.
const std::string OutOfRange = "The diameter is out of range - 50mm to 6000mm";

// Both limits are inclusive: 50 and 6000 are accepted, 49.99 and 6000.01 refused. "1e12" and
// "4294967346" still fit a single and read back as such; the latter taken modulo 2^32 would be 50,
// inside the range, yet it is refused. "1e39" is past the largest single and "1e400" past the
// largest double, so both read back 0.
INSTANTIATE_TEST_SUITE_P(
    BoundaryDiameterDialog, DiameterTexts,
    ::testing::Values(
        DiameterCase{"50", std::nullopt, 50.0F}, DiameterCase{"6000", std::nullopt, 6000.0F},
        DiameterCase{"49.99", OutOfRange, 49.99F}, DiameterCase{"6000.01", OutOfRange, 6000.01F},
        // A fraction is kept as typed; the command rounds it.
        DiameterCase{"100.7", std::nullopt, 100.7F}, DiameterCase{" 1e2 ", std::nullopt, 100.0F},
        DiameterCase{"75.", std::nullopt, 75.0F}, DiameterCase{"-50", OutOfRange, -50.0F},
        DiameterCase{"", NotNumericDiameter, 0.0F}, DiameterCase{".", NotNumericDiameter, 0.0F},
        DiameterCase{"75 mm", NotNumericDiameter, 0.0F}, DiameterCase{"4,5", NotNumericDiameter, 0.0F},
        DiameterCase{"inf", NotNumericDiameter, 0.0F}, DiameterCase{"nan", NotNumericDiameter, 0.0F},
        // Far too large, for 32 bits, for a single, for a double: refused as out of range, no value
        // beyond a single read back.
        DiameterCase{"1e12", OutOfRange, 1e12F}, DiameterCase{"4294967346", OutOfRange, 4294967346.0F},
        DiameterCase{"1e39", OutOfRange, 0.0F}, DiameterCase{"1e400", OutOfRange, 0.0F},
        DiameterCase{"-1e400", OutOfRange, 0.0F}));

// For each design "longer.5" is refused with a message naming the longer side, and the longer side
// itself is accepted, the equal sides of 20000 x 20000 included.
TEST_F(BoundaryDialogWorld, TheLargestDiameterIsTheLongerSideWhicheverItIs)
{
    struct Design
    {
        int32_t Width;
        int32_t Length;
    };
    for (const Design design : {Design{6000, 4000}, Design{3000, 7250}, Design{20000, 20000}}) {
        const std::string longer = std::to_string(std::max(design.Width, design.Length));
        SCOPED_TRACE(longer);
        // ASSERT, since a refused size would leave the earlier design's limit in force and the
        // checks after it would test that instead.
        ASSERT_TRUE(Problem.SetStoredDimensions(design.Width, design.Length));
        // A new dialog for each design, used without Initialise; its limit follows the stored
        // dimensions set just before.
        BoundaryDiameterDialog dialog(Problem, Hp.Bundle().TheDialogs);

        // For 3000 x 7250 the text is "7250.5", half a millimetre past the limit, refused with
        // "50mm to 7250mm".
        dialog.SetDiameterText(longer + ".5");
        ExpectRefusal("The diameter is out of range - 50mm to " + longer + "mm");
        EXPECT_EQ(dialog.cmdOk_Click(), BoundaryDialogStep::Stay);
        dialog.SetDiameterText(longer);
        EXPECT_EQ(dialog.cmdOk_Click(), BoundaryDialogStep::Hide);
        EXPECT_TRUE(dialog.OkStatus());
    }
}

// Before Initialise the dialog has its design-time caption, the text "1000" and OkStatus false;
// Initialise's text replaces the box and its flag picks the caption, true for create and false for
// edit, with Diameter parsed from the text, 0 for an empty one.
TEST_F(BoundaryDialogWorld, TheDiameterDialogStartsWithItsDesignTextsAndInitialiseSetsCaptionAndText)
{
    BoundaryDiameterDialog dialog(Problem, Hp.Bundle().TheDialogs);
    EXPECT_EQ(dialog.FrameCaption(), "Create a new circular boundary");
    EXPECT_EQ(dialog.DiameterText(), "1000");
    EXPECT_FALSE(dialog.OkStatus());

    dialog.Initialise("1500", false);
    EXPECT_EQ(dialog.FrameCaption(), "Edit circular boundary");
    EXPECT_EQ(dialog.DiameterText(), "1500");
    EXPECT_EQ(dialog.Diameter(), 1500.0F);

    dialog.Initialise("", true);
    EXPECT_EQ(dialog.FrameCaption(), "Create a new circular boundary");
    EXPECT_EQ(dialog.DiameterText(), "");
    EXPECT_EQ(dialog.Diameter(), 0.0F);
}

// Diameter parses the box on every call rather than keeping what OK accepted, so "300.25" typed
// after an accepted 250 is read at once; Cancel then hides and clears the OkStatus that OK set.
TEST_F(BoundaryDialogWorld, TheDiameterIsReadFromTheBoxEachTimeAndCancelUndoesAnEarlierOk)
{
    BoundaryDiameterDialog dialog(Problem, Hp.Bundle().TheDialogs);
    dialog.SetDiameterText("250");
    ASSERT_EQ(dialog.cmdOk_Click(), BoundaryDialogStep::Hide);
    dialog.SetDiameterText("300.25");
    EXPECT_EQ(dialog.Diameter(), 300.25F);

    EXPECT_EQ(dialog.cmdCancel_Click(), BoundaryDialogStep::Hide);
    EXPECT_FALSE(dialog.OkStatus());
}

// The key handler returns the step the form should take: Escape hides as Cancel does, Enter runs
// the same checks as OK, and any other code leaves the dialog up without a box.
TEST_F(BoundaryDialogWorld, EscapeInTheDiameterBoxCancelsEnterIsOkOtherKeysAreTyped)
{
    struct KeyCase
    {
        const char* Typed;
        int16_t Key;
        std::optional<std::string> Refusal;
        BoundaryDialogStep Step;
        bool Ok;
    };
    // {"500", 27} hides with OkStatus false; {"20", 13} is below 50, so Enter shows the range
    // refusal and stays.
    const KeyCase cases[] = {
        {"500", 27, std::nullopt, BoundaryDialogStep::Hide, false},
        {"500", 13, std::nullopt, BoundaryDialogStep::Hide, true},
        {"20", 13, "The diameter is out of range - 50mm to 6000mm", BoundaryDialogStep::Stay, false},
        {"x", 13, NotNumericDiameter, BoundaryDialogStep::Stay, false},
        {"500", '5', std::nullopt, BoundaryDialogStep::Stay, false},
        {"500", 8, std::nullopt, BoundaryDialogStep::Stay, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string(c.Typed) + " key " + std::to_string(c.Key));
        BoundaryDiameterDialog dialog(Problem, Hp.Bundle().TheDialogs);
        dialog.SetDiameterText(c.Typed);
        if (c.Refusal) {
            ExpectRefusal(*c.Refusal);
        }
        EXPECT_EQ(dialog.txtDiameter_KeyPress(c.Key), c.Step);
        EXPECT_EQ(dialog.OkStatus(), c.Ok);
        // Each scripted box is used up by that case's own key press, not by a later one.
        EXPECT_EQ(Hp.Dialogs.Pending(), 0U);
    }
    // Shown collects across all six fresh dialogs, so the count covers the whole loop: the "20"
    // and "x" cases.
    EXPECT_EQ(Hp.Dialogs.Shown().size(), 2U) << "only the refused Enters spoke";
}

// ---- width and height ---------------------------------------------------------------------------

struct SidesCase
{
    const char* Width;
    const char* Height;
    std::optional<std::string> Refusal; // nothing when OK accepts them
    // What getWidth and getHeight give after OK, refused or not; both are 0 when either text is
    // not numeric, since then neither is stored.
    int32_t StoredWidth;
    int32_t StoredHeight;
};

// Prints a case as its two texts when it fails.
std::ostream& operator<<(std::ostream& out, const SidesCase& c)
{
    return out << '"' << c.Width << "\" x \"" << c.Height << '"';
}

class SideTexts : public BoundaryDialogWorld, public ::testing::WithParamInterface<SidesCase>
{
};

// Initialise(8000, 5000, false) sets the maxima and hides the overwrite warning; each case then
// types both texts and presses OK once. Unlike the diameter, the values are taken as whole
// millimetres, floored.
TEST_P(SideTexts, AreTakenAsWholeMillimetresWithinFiftyAndTheirMaximaOrRefused)
{
    const SidesCase& c = GetParam();
    BoundaryWidthHeightDialog dialog(Hp.Bundle().TheDialogs);
    dialog.Initialise(8000, 5000, false);
    dialog.SetWidthText(c.Width);
    dialog.SetHeightText(c.Height);
    if (c.Refusal) {
        ExpectRefusal(*c.Refusal);
    }

    const BoundaryDialogStep step = dialog.cmdOk_Click();

    EXPECT_EQ(step, c.Refusal ? BoundaryDialogStep::Stay : BoundaryDialogStep::Hide);
    EXPECT_EQ(dialog.getOkStatus(), !c.Refusal);
    // OK does not set the cancel status, accepted or refused.
    EXPECT_FALSE(dialog.getCancelStatus());
    // Refused values are kept as read, held to 32 bits rather than wrapped.
    EXPECT_EQ(dialog.getWidth(), c.StoredWidth);
    EXPECT_EQ(dialog.getHeight(), c.StoredHeight);
    EXPECT_EQ(dialog.WidthText(), c.Width);
    EXPECT_EQ(dialog.HeightText(), c.Height);
}

// The message depends on which side is out: width only, height only or both, each naming the
// maxima given to Initialise.
const std::string WidthOut = "The width value is out of range (Width 50 to 8000)";
const std::string HeightOut = "The height value is out of range (Height 50 to 5000)";
const std::string BothOut =
    "The width and height values are both out of range (Width 50 to 8000, Height 50 to 5000)";

// Worked cases: "-0.5" floors to -1, below 50, so the width message; "2147483648" is one past
// Int32Max and is held to it; "1e400" and "-1e400" are held to Int32Max and Int32Min, both out of
// range. "100,5" is not numeric, so both results stay 0.
INSTANTIATE_TEST_SUITE_P(
    BoundaryWidthHeightDialog, SideTexts,
    ::testing::Values(
        SidesCase{"50", "50", std::nullopt, 50, 50}, SidesCase{"8000", "5000", std::nullopt, 8000, 5000},
        // Int takes the whole millimetres below: 49.9 is refused, 50.9 and 8000.5 are accepted.
        SidesCase{"49.9", "100", WidthOut, 49, 100}, SidesCase{"50.9", "100", std::nullopt, 50, 100},
        SidesCase{"8000.5", "5000.99", std::nullopt, 8000, 5000},
        SidesCase{"8001", "100", WidthOut, 8001, 100},
        // Towards minus infinity, not towards zero.
        SidesCase{"-0.5", "100", WidthOut, -1, 100}, SidesCase{"100", "6000", HeightOut, 100, 6000},
        SidesCase{"100", "49", HeightOut, 100, 49}, SidesCase{"10", "20", BothOut, 10, 20},
        SidesCase{"9000", "6000", BothOut, 9000, 6000}, SidesCase{" 1e2", "400. ", std::nullopt, 100, 400},
        SidesCase{"", "100", NotNumericSides, 0, 0}, SidesCase{"100", "abc", NotNumericSides, 0, 0},
        SidesCase{"inf", "nan", NotNumericSides, 0, 0}, SidesCase{"100,5", "100", NotNumericSides, 0, 0},
        SidesCase{"1e12", "100", WidthOut, Int32Max, 100},
        SidesCase{"100", "2147483648", HeightOut, 100, Int32Max},
        SidesCase{"1e400", "-1e400", BothOut, Int32Max, Int32Min}));

// A refused OK still stores what it read, 300 and 6000, and the next accepted OK overwrites both.
TEST_F(BoundaryDialogWorld, ASecondOkRefusedKeepsTheNewValuesAndAnAcceptedOneReplacesThem)
{
    BoundaryWidthHeightDialog dialog(Hp.Bundle().TheDialogs);
    dialog.Initialise(8000, 5000, false);
    dialog.SetWidthText("300");
    dialog.SetHeightText("6000");
    ExpectRefusal(HeightOut);
    ASSERT_EQ(dialog.cmdOk_Click(), BoundaryDialogStep::Stay);

    dialog.SetHeightText("5000");
    ASSERT_EQ(dialog.cmdOk_Click(), BoundaryDialogStep::Hide);
    EXPECT_EQ(dialog.getWidth(), 300);
    EXPECT_EQ(dialog.getHeight(), 5000);
    EXPECT_TRUE(dialog.getOkStatus());
}

// Initialise touches only the maxima and the overwrite warning: the texts, statuses and results of
// an earlier accepted OK survive it, and the next OK checks those kept texts against the new
// maxima.
TEST_F(BoundaryDialogWorld, InitialiseSetsLimitsAndWarningButKeepsTextsStatusesAndResults)
{
    BoundaryWidthHeightDialog dialog(Hp.Bundle().TheDialogs);
    EXPECT_EQ(dialog.WidthText(), "");
    EXPECT_EQ(dialog.HeightText(), "");
    EXPECT_FALSE(dialog.getOkStatus());
    EXPECT_FALSE(dialog.getCancelStatus());

    dialog.Initialise(8000, 5000, true);
    EXPECT_TRUE(dialog.IsOverwriteWarningVisible());
    dialog.SetWidthText("1200");
    dialog.SetHeightText("900");
    ASSERT_EQ(dialog.cmdOk_Click(), BoundaryDialogStep::Hide);

    dialog.Initialise(1000, 800, false);
    EXPECT_FALSE(dialog.IsOverwriteWarningVisible());
    EXPECT_EQ(dialog.WidthText(), "1200");
    EXPECT_EQ(dialog.HeightText(), "900");
    EXPECT_TRUE(dialog.getOkStatus());
    EXPECT_EQ(dialog.getWidth(), 1200);
    EXPECT_EQ(dialog.getHeight(), 900);

    // The new limits are in force.
    ExpectRefusal("The width and height values are both out of range (Width 50 to 1000, Height 50 to 800)");
    // 1200 x 900 against 1000 x 800: both sides are over, so the message for both, naming the new
    // maxima.
    EXPECT_EQ(dialog.cmdOk_Click(), BoundaryDialogStep::Stay);
}

// Cancel clears the OK status and sets its own; a later accepted OK, here on the unchanged 100 x
// 100 texts, turns both back.
TEST_F(BoundaryDialogWorld, CancelSetsTheCancelStatusAndAnAcceptedOkClearsIt)
{
    BoundaryWidthHeightDialog dialog(Hp.Bundle().TheDialogs);
    dialog.Initialise(8000, 5000, false);
    dialog.SetWidthText("100");
    dialog.SetHeightText("100");
    ASSERT_EQ(dialog.cmdOk_Click(), BoundaryDialogStep::Hide);

    EXPECT_EQ(dialog.cmdCancel_Click(), BoundaryDialogStep::Hide);
    EXPECT_FALSE(dialog.getOkStatus());
    EXPECT_TRUE(dialog.getCancelStatus());

    ASSERT_EQ(dialog.cmdOk_Click(), BoundaryDialogStep::Hide);
    EXPECT_TRUE(dialog.getOkStatus());
    EXPECT_FALSE(dialog.getCancelStatus());
}

// Enter in the width box only asks for the focus to move to the height box; Enter in the height
// box acts as OK, Escape in either as Cancel, and other keys stay.
TEST_F(BoundaryDialogWorld, EnterInTheWidthBoxMovesOnEnterInTheHeightBoxSubmitsEscapeCancelsInBoth)
{
    enum class Box
    {
        Width,
        Height
    };
    struct KeyCase
    {
        Box In;
        int16_t Key;
        BoundaryDialogStep Step;
        bool Ok;
        bool Cancelled;
    };
    const KeyCase cases[] = {
        {Box::Width, 13, BoundaryDialogStep::FocusHeight, false, false},
        {Box::Width, 27, BoundaryDialogStep::Hide, false, true},
        {Box::Width, '7', BoundaryDialogStep::Stay, false, false},
        {Box::Height, 13, BoundaryDialogStep::Hide, true, false},
        {Box::Height, 27, BoundaryDialogStep::Hide, false, true},
        {Box::Height, '7', BoundaryDialogStep::Stay, false, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string(c.In == Box::Width ? "width" : "height") + " key " + std::to_string(c.Key));
        BoundaryWidthHeightDialog dialog(Hp.Bundle().TheDialogs);
        dialog.Initialise(8000, 5000, false);
        dialog.SetWidthText("700");
        dialog.SetHeightText("600");
        const BoundaryDialogStep step =
            c.In == Box::Width ? dialog.txtWidth_KeyPress(c.Key) : dialog.txtHeight_KeyPress(c.Key);
        EXPECT_EQ(step, c.Step);
        EXPECT_EQ(dialog.getOkStatus(), c.Ok);
        EXPECT_EQ(dialog.getCancelStatus(), c.Cancelled);
        // The 0 is the constructor's value: Initialise's 8000 is a maximum, not a result.
        EXPECT_EQ(dialog.getWidth(), c.Ok ? 700 : 0) << "only OK reads the boxes";
    }
    // No case shows a box: 700 x 600 is within 8000 x 5000, and the other keys show none.
    EXPECT_TRUE(Hp.Dialogs.Shown().empty());
}

// The height text is still the constructor's empty one, since Initialise keeps texts, so Enter
// there gives the not-numeric refusal.
TEST_F(BoundaryDialogWorld, EnterInTheHeightBoxRefusesAsOkDoes)
{
    BoundaryWidthHeightDialog dialog(Hp.Bundle().TheDialogs);
    dialog.Initialise(8000, 5000, false);
    dialog.SetWidthText("700");
    ExpectRefusal(NotNumericSides);
    EXPECT_EQ(dialog.txtHeight_KeyPress(13), BoundaryDialogStep::Stay);
    EXPECT_FALSE(dialog.getOkStatus());
}

// ---- the scripted stand-in the command tests use ------------------------------------------------

TEST_F(BoundaryDialogWorld, TheScriptedDialogsKeepOneInstanceUntilItsCloseBoxOrUnload)
{
    // ScriptedBoundaryDialogs starts with no width and height instance; each Expect queues what
    // the next Show does to the instance it holds, and a close box or an unload drops that
    // instance, so the accessor then gives one with the constructor's texts and no OK status.
    ScriptedBoundaryDialogs dialogs(Problem, Hp.Bundle().TheDialogs);
    EXPECT_FALSE(dialogs.HasWidthHeightInstance());

    dialogs.ExpectWidthHeight(ScriptedBoundaryDialogs::TypeWidthHeightAndOk("900", "800"));
    dialogs.frmBoundaryWidthHeight().Initialise(8000, 5000, false);
    dialogs.ShowBoundaryWidthHeight();
    EXPECT_TRUE(dialogs.frmBoundaryWidthHeight().getOkStatus());
    EXPECT_EQ(dialogs.frmBoundaryWidthHeight().getWidth(), 900);

    // Hidden, not destroyed: the texts are still there for the next use, until the close box.
    dialogs.ExpectWidthHeight([](BoundaryWidthHeightDialog& dialog) {
        EXPECT_EQ(dialog.WidthText(), "900");
        EXPECT_EQ(dialog.HeightText(), "800");
        return BoundaryDialogEnd::CloseBox;
    });
    dialogs.ShowBoundaryWidthHeight();
    EXPECT_FALSE(dialogs.HasWidthHeightInstance());
    EXPECT_FALSE(dialogs.frmBoundaryWidthHeight().getOkStatus());
    EXPECT_EQ(dialogs.frmBoundaryWidthHeight().WidthText(), "");
    // Both shows are counted, the one ended by OK and the one ended by the close box.
    EXPECT_EQ(dialogs.WidthHeightShows, 2);

    dialogs.ExpectDiameter(ScriptedBoundaryDialogs::TypeDiameterAndOk("120.5"));
    dialogs.frmBoundaryDiameter().Initialise("", true);
    dialogs.ShowBoundaryDiameter();
    EXPECT_TRUE(dialogs.frmBoundaryDiameter().OkStatus());
    EXPECT_EQ(dialogs.frmBoundaryDiameter().Diameter(), 120.5F);
    // Unload drops the diameter instance as the close box does; the text goes back to the
    // constructor's "1000".
    dialogs.UnloadBoundaryDiameter();
    EXPECT_FALSE(dialogs.HasDiameterInstance());
    EXPECT_FALSE(dialogs.frmBoundaryDiameter().OkStatus());
    EXPECT_EQ(dialogs.frmBoundaryDiameter().DiameterText(), "1000");

    // OK is accepted on the held instance, then the scripted show ends with the close box, which
    // discards that instance and its OK; DiameterUnloads counts only the explicit unload, not the
    // close box.
    dialogs.ExpectDiameter(ScriptedBoundaryDialogs::CloseBoxDiameter());
    dialogs.frmBoundaryDiameter().SetDiameterText("500");
    ASSERT_EQ(dialogs.frmBoundaryDiameter().cmdOk_Click(), BoundaryDialogStep::Hide);
    dialogs.ShowBoundaryDiameter();
    EXPECT_FALSE(dialogs.frmBoundaryDiameter().OkStatus()) << "a fresh instance after the close box";
    EXPECT_EQ(dialogs.DiameterShows, 2);
    EXPECT_EQ(dialogs.DiameterUnloads, 1);
}

} // namespace

/*
 * Holds the fixed control names, window captions, button captions and tool tips of the wizard's
 * four pages as compile-time string views, so the wizard's logic and its windows look controls up
 * by the same strings. Step 1's family buttons pair each button's control name with a family code
 * from ClassFamilyDetails.h. Two helpers build strings at run time: a family button's tool tip
 * from the family's name, and the name of a numbered size box. Everything is inline or inline
 * constexpr, so every file that includes the header shares one definition.
 */
#pragma once

#include "model/ClassFamilyDetails.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The fixed names and texts of the new-design wizard's pages, shared by the logic and the windows.
namespace wizard {

// Control names, the same on every page that has the control.
inline constexpr std::string_view cmdOk = "cmdOk";
// A control is found by its string, so each constant must match the object name its window gives
// the control, on every page that has it.
inline constexpr std::string_view cmdBack = "cmdBack";
inline constexpr std::string_view cmdCancel = "cmdCancel";
inline constexpr std::string_view frmFamily = "frmFamily";
inline constexpr std::string_view frmPaverChoice = "frmPaverChoice";
inline constexpr std::string_view lblMinNumber = "lblMinNumber";
// The size boxes are named chkPaver0 to chkPaver8.
inline constexpr std::string_view chkPaver = "chkPaver";
inline constexpr std::string_view frmSizes = "frmSizes";
inline constexpr std::string_view txtWidth = "txtWidth";
inline constexpr std::string_view txtHeight = "txtHeight";
inline constexpr std::string_view lblWidth = "lblWidth";
inline constexpr std::string_view lblHeight = "lblHeight";
inline constexpr std::string_view Label1 = "Label1";
inline constexpr std::string_view Label2 = "Label2";
inline constexpr std::string_view Image1 = "Image1";
inline constexpr std::string_view lblDisplay = "lblDisplay";

// Window captions.
inline constexpr std::string_view FamilyDetailsCaption = "Collecting Patio Details - Step 1 of 4";
inline constexpr std::string_view PaverSelectionCaption = "Collecting Patio Details - Step 2 of 4";
inline constexpr std::string_view DimensionsCaption = "Collecting Patio Details - Step 3 of 4";
inline constexpr std::string_view ProblemDefinedCaption = "Collecting Patio Details - Step 4 of 4";

// Fixed captions.
inline constexpr std::string_view FamilyFrameCaption = "Select the paving type";
inline constexpr std::string_view CancelCaption = "Cancel";
inline constexpr std::string_view BackCaption = "Back";
inline constexpr std::string_view NextCaption = "Next";
inline constexpr std::string_view FinishCaption = "Finish";
inline constexpr std::string_view LengthCaption = "Length";
inline constexpr std::string_view SummaryCaption = "Summary";

// Tool tips.
inline constexpr std::string_view CancelToolTip = "Cancel and close the new patio wizard";
// Each Back tool tip names the step before its page and each Next tool tip the step after it; for
// example, step 3's Back points to step 2 and its Next to step 4.
inline constexpr std::string_view PaverSelectionBackToolTip = "Go back to step 1 of the new patio wizard";
inline constexpr std::string_view PaverSelectionNextToolTip =
    "Move forward to step 3 of the new patio wizard";
inline constexpr std::string_view WidthToolTip =
    "Enter your desired width. The software will get as close as it can.";
inline constexpr std::string_view HeightToolTip =
    "Enter your desired length. The software will get as close as it can.";
inline constexpr std::string_view DimensionsBackToolTip = "Go back to step 2 of the new patio wizard";
inline constexpr std::string_view DimensionsNextToolTip = "Move forward to step 4 of the new patio wizard";
inline constexpr std::string_view ProblemDefinedBackToolTip = "Go back to step 3 in the new patio wizard";
inline constexpr std::string_view FinishToolTip = "Completes the wizard";

// Step 1's family buttons in the order they stand on the page. Isbrok stays in the catalogue but is
// not offered.
struct FamilyButton
{
    // Control is the button's object name; Family is the family code that pressing the button
    // picks.
    std::string_view Control;
    int32_t Family;
};

// The order of the entries is the order of the buttons on the page, and the count of 12 is fixed
// by the type, so adding a thirteenth entry without raising it fails to compile.
inline constexpr std::array<FamilyButton, 12> FamilyButtons{{
    {"cmdAmbrel", FamilyAmbrel},
    {"cmdCorveth", FamilyCorveth},
    {"cmdDunmarl", FamilyDunmarl},
    {"cmdEssolt", FamilyEssolt},
    {"cmdFenwarl", FamilyFenwarl},
    {"cmdGorrand", FamilyGorrand},
    {"cmdHathel", FamilyHathel},
    {"cmdJurrow", FamilyJurrow},
    {"cmdKestle", FamilyKestle},
    {"cmdLummery", FamilyLummery},
    {"cmdNessick", FamilyNessick},
    {"cmdMorvant", FamilyMorvant},
}};

inline std::string FamilyButtonToolTip(const std::string& familyName)
{
    // The family's name goes into the middle of a fixed sentence, so each button's tool tip
    // differs only by that name.
    return "Select Quarnel's " + familyName + " paving and move forward to step 2 of the new patio wizard";
}

// The name of size box `index` (chkPaver0 ...).
inline std::string PaverBoxName(int index)
{
    // The decimal index is appended without a range check: PaverBoxName(3) gives "chkPaver3" and
    // PaverBoxName(12) gives "chkPaver12".
    return std::string(chkPaver) + std::to_string(index);
}

} // namespace wizard

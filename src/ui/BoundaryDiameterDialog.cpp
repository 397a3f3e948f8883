/*
 * Backs the circular boundary's diameter dialog: it holds the prompt and the typed text, checks
 * the diameter against a range set by the problem's size, and tells the window whether to stay
 * open or hide. Initialise must come first to fill the prompt and text. Ok records whether the
 * dialog closed by OK, and Diameter reads the value back afterwards.
 */
#include "ui/BoundaryDiameterDialog.h"

#include "common/NumberText.h"
#include "common/Rounding.h"
#include "model/ClassCartesian.h"
#include "model/ClassTheProblem.h"
#include "platform/Dialogs.h"
#include "ui/KeyAscii.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

void Refuse(platform::Dialogs& dialogs, const std::string& text)
{
    platform::ShowProgramMessage(dialogs, text, platform::MessageIcon::Critical,
                                 platform::MessageButtons::OK);
}

} // namespace

BoundaryDiameterDialog::BoundaryDiameterDialog(const ClassTheProblem& currentProblem,
                                               platform::Dialogs& dialogs)
    : CurrentProblem(currentProblem), TheDialogs(dialogs)
{
}

void BoundaryDiameterDialog::Initialise(const std::string& strPresetDiameter, bool blnNew_NotEdit)
{
    frmOuterPrompt = blnNew_NotEdit ? "Create a new circular boundary" : "Edit circular boundary";
    txtDiameter = strPresetDiameter;
}

float BoundaryDiameterDialog::Diameter() const
{
    const std::optional<double> value = common::ParseTypedNumber(txtDiameter);
    // Text that does not parse, or that is beyond float's range, gives 0.
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return 0.0F;
    }
    return static_cast<float>(*value);
}

int32_t BoundaryDiameterDialog::LargestDiameter() const
{
    // The larger side of the problem sets the upper limit, saturated to fit int32.
    const float larger = ClassCartesian().Max(static_cast<float>(CurrentProblem.GetProblemHeightInMM()),
                                              static_cast<float>(CurrentProblem.GetProblemWidthInMM()));
    return common::ToInt32Saturated(larger);
}

BoundaryDialogStep BoundaryDiameterDialog::cmdOk_Click()
{
    const std::optional<double> diameter = common::ParseTypedNumber(txtDiameter);
    if (!diameter) {
        Refuse(TheDialogs, "The diameter is not a numeric value?");
        return BoundaryDialogStep::Stay;
    }
    // A fraction is compared as typed; a number too large for a double reads as infinite and is
    // refused here like any other.
    const int32_t largest = LargestDiameter();
    // Example: a problem of 300 mm by 200 mm gives a largest of 300; typing 350 is refused with a
    // message that ends in "to 300mm", and the dialog stays open.
    if (*diameter < SmallestDiameter || *diameter > largest) {
        Refuse(TheDialogs, "The diameter is out of range - " + std::to_string(SmallestDiameter) + "mm to " +
                               std::to_string(largest) + "mm");
        return BoundaryDialogStep::Stay;
    }
    Ok = true;
    return BoundaryDialogStep::Hide;
}

BoundaryDialogStep BoundaryDiameterDialog::cmdCancel_Click()
{
    Ok = false;
    return BoundaryDialogStep::Hide;
}

BoundaryDialogStep BoundaryDiameterDialog::txtDiameter_KeyPress(int16_t KeyAscii)
{
    // Escape acts as Cancel and Enter as OK; any other key leaves the dialog open.
    if (KeyAscii == KeyAsciiEscape) {
        return cmdCancel_Click();
    }
    if (KeyAscii == KeyAsciiEnter) {
        return cmdOk_Click();
    }
    return BoundaryDialogStep::Stay;
}

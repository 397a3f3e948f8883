/*
 * Holds the width and height dialog's texts and limits, and turns its button clicks and key
 * presses into steps for its window. Initialise sets the limits for a use. OK parses both texts,
 * floors them to whole millimetres and checks each against SmallestSide and its own maximum; on
 * any refusal it shows a critical message and the dialog stays open. Cancel and Esc only set the
 * statuses, and Enter in the width box only moves the focus.
 */
#include "ui/BoundaryWidthHeightDialog.h"

#include "common/NumberText.h"
#include "common/Rounding.h"
#include "platform/Dialogs.h"
#include "ui/KeyAscii.h"

#include <optional>

namespace {

// Int of the typed number, which may be far beyond 32 bits (or infinite): the range is checked on
// the whole number itself, and only what is stored is held to 32 bits.
bool InRange(double whole, int32_t smallest, int32_t largest)
{
    return whole >= smallest && whole <= largest;
}

} // namespace

BoundaryWidthHeightDialog::BoundaryWidthHeightDialog(platform::Dialogs& dialogs) : TheDialogs(dialogs) {}

void BoundaryWidthHeightDialog::Initialise(int32_t MaxPermisableWidth, int32_t MaxPermisableHeight,
                                           bool blnDisplayOverwriteWarning)
{
    MaxWidth = MaxPermisableWidth;
    MaxHeight = MaxPermisableHeight;
    OverwriteWarningVisible = blnDisplayOverwriteWarning;
}

BoundaryDialogStep BoundaryWidthHeightDialog::cmdOk_Click()
{
    // Both texts are parsed before either is judged, so one message covers a non-numeric width,
    // height or both, and Width and Height keep their earlier values.
    const std::optional<double> widthTyped = common::ParseTypedNumber(txtWidth);
    const std::optional<double> heightTyped = common::ParseTypedNumber(txtHeight);
    if (!widthTyped || !heightTyped) {
        platform::ShowProgramMessage(TheDialogs, "Both values must be numeric",
                                     platform::MessageIcon::Critical, platform::MessageButtons::OK);
        return BoundaryDialogStep::Stay;
    }
    // Floored, not rounded: "649.9" gives 649 and "-0.5" gives -1, which the range check then
    // refuses.
    const double width = common::IntFloor(*widthTyped);
    const double height = common::IntFloor(*heightTyped);
    // Saturated only for storing: "1e12" stores 2147483647, while the check below still sees 1e12
    // and refuses it.
    Width = common::ToInt32Saturated(width);
    Height = common::ToInt32Saturated(height);

    // Until Initialise has set the maxima they are 0, below SmallestSide, so every value is
    // refused.
    const bool widthInRange = InRange(width, SmallestSide, MaxWidth);
    const bool heightInRange = InRange(height, SmallestSide, MaxHeight);
    const std::string smallest = std::to_string(SmallestSide);
    const std::string widthRange = "Width " + smallest + " to " + std::to_string(MaxWidth);
    const std::string heightRange = "Height " + smallest + " to " + std::to_string(MaxHeight);
    std::string refusal;
    if (!widthInRange && !heightInRange) {
        refusal =
            "The width and height values are both out of range (" + widthRange + ", " + heightRange + ")";
    } else if (!widthInRange) {
        refusal = "The width value is out of range (" + widthRange + ")";
    } else if (!heightInRange) {
        refusal = "The height value is out of range (" + heightRange + ")";
    }
    if (!refusal.empty()) {
        platform::ShowProgramMessage(TheDialogs, refusal, platform::MessageIcon::Critical,
                                     platform::MessageButtons::OK);
        return BoundaryDialogStep::Stay;
    }
    // OK and Cancel each write both flags with opposite values, so the two never read true
    // together.
    OkStatus = true;
    CancelStatus = false;
    return BoundaryDialogStep::Hide;
}

BoundaryDialogStep BoundaryWidthHeightDialog::cmdCancel_Click()
{
    OkStatus = false;
    CancelStatus = true;
    return BoundaryDialogStep::Hide;
}

BoundaryDialogStep BoundaryWidthHeightDialog::txtWidth_KeyPress(int16_t KeyAscii)
{
    if (KeyAscii == KeyAsciiEscape) {
        return cmdCancel_Click();
    }
    if (KeyAscii == KeyAsciiEnter) {
        return BoundaryDialogStep::FocusHeight;
    }
    return BoundaryDialogStep::Stay;
}

BoundaryDialogStep BoundaryWidthHeightDialog::txtHeight_KeyPress(int16_t KeyAscii)
{
    if (KeyAscii == KeyAsciiEscape) {
        return cmdCancel_Click();
    }
    if (KeyAscii == KeyAsciiEnter) {
        return cmdOk_Click();
    }
    return BoundaryDialogStep::Stay;
}

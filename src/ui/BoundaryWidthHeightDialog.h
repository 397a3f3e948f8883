#pragma once

#include "ui/BoundarySizeDialogs.h"

#include <cstdint>
#include <string>

namespace platform {
class Dialogs;
}

// frmBoundaryWidthHeight without its window: the width and height of a rectangular line boundary,
// each checked against its own maximum. The texts stay between uses, so the window shows what the
// user typed last.
class BoundaryWidthHeightDialog
{
public:
    static constexpr int32_t SmallestSide = 50;

    explicit BoundaryWidthHeightDialog(platform::Dialogs& dialogs);

    // The limits for this use, and whether the window warns that the polygon will be replaced; the
    // texts and the results of the last use are left as they are.
    void Initialise(int32_t MaxPermisableWidth, int32_t MaxPermisableHeight, bool blnDisplayOverwriteWarning);

    bool getOkStatus() const { return OkStatus; }
    bool getCancelStatus() const { return CancelStatus; }
    // Whole millimetres, as last read by OK (also when OK refused them).
    int32_t getWidth() const { return Width; }
    int32_t getHeight() const { return Height; }

    bool IsOverwriteWarningVisible() const { return OverwriteWarningVisible; }
    const std::string& WidthText() const { return txtWidth; }
    void SetWidthText(const std::string& text) { txtWidth = text; }
    const std::string& HeightText() const { return txtHeight; }
    void SetHeightText(const std::string& text) { txtHeight = text; }

    BoundaryDialogStep cmdOk_Click();
    BoundaryDialogStep cmdCancel_Click();
    // Esc cancels in both boxes; Enter in the width box moves on to the height, in the height box it
    // is OK.
    BoundaryDialogStep txtWidth_KeyPress(int16_t KeyAscii);
    BoundaryDialogStep txtHeight_KeyPress(int16_t KeyAscii);

private:
    platform::Dialogs& TheDialogs;
    int32_t MaxWidth = 0;
    int32_t MaxHeight = 0;
    bool OverwriteWarningVisible = false;
    std::string txtWidth;
    std::string txtHeight;
    bool OkStatus = false;
    bool CancelStatus = false;
    int32_t Width = 0;
    int32_t Height = 0;
};

#pragma once

#include "ui/BoundarySizeDialogs.h"

#include <cstdint>
#include <string>

class ClassTheProblem;

namespace platform {
class Dialogs;
}

// frmBoundaryDiameter without its window: the diameter of a circular boundary, checked against the
// design's size. The window shows FrameCaption and DiameterText, hands over what the user types and
// passes its button clicks and key presses here; the step each answers tells the window what to do.
class BoundaryDiameterDialog
{
public:
    static constexpr int32_t SmallestDiameter = 50;

    BoundaryDiameterDialog(const ClassTheProblem& currentProblem, platform::Dialogs& dialogs);

    // New (true) or edit (false) sets the frame caption; the box shows the preset text.
    void Initialise(const std::string& strPresetDiameter, bool blnNew_NotEdit);

    // True once OK accepted the diameter.
    bool OkStatus() const { return Ok; }
    // The box's text as a number, read each time; 0 when it is not a number or beyond a single.
    float Diameter() const;

    const std::string& FrameCaption() const { return frmOuterPrompt; }
    const std::string& DiameterText() const { return txtDiameter; }
    void SetDiameterText(const std::string& text) { txtDiameter = text; }

    BoundaryDialogStep cmdOk_Click();
    BoundaryDialogStep cmdCancel_Click();
    // Esc cancels and Enter is OK; any other key is typed into the box as usual.
    BoundaryDialogStep txtDiameter_KeyPress(int16_t KeyAscii);

private:
    // The larger side of the design, the widest circle it can hold.
    int32_t LargestDiameter() const;

    const ClassTheProblem& CurrentProblem;
    platform::Dialogs& TheDialogs;
    std::string frmOuterPrompt = "Create a new circular boundary";
    std::string txtDiameter = "1000";
    bool Ok = false;
};

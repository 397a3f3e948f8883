#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The four pages of the new-design wizard, in the order the user meets them.
enum class WizardPage
{
    FamilyDetails = 1,  // frmGetProblemFamilyDetails
    PaverSelection = 2, // frmGetProblemPaverSelection
    Dimensions = 3,     // frmGetProblemDimensions
    ProblemDefined = 4  // frmProblemDefined
};

// What the wizard's logic asks of its windows. Controls are named as the pages name them
// (WizardPageTexts.h). A page that does not exist yet is made when something is asked of it, except
// that hiding a page that does not exist does nothing.
class WizardPagesView
{
public:
    virtual ~WizardPagesView() = default;

    // Steps 1 to 3 are shown modeless; step 4 is shown modal to the whole program.
    virtual void ShowPage(WizardPage page) = 0;
    virtual void HidePage(WizardPage page) = 0;

    // The caption of a frame or the text of a label; lines are joined by CR LF.
    virtual void SetCaption(WizardPage page, std::string_view control, const std::string& caption) = 0;
    // The text of a text box.
    virtual void SetText(WizardPage page, std::string_view control, const std::string& text) = 0;
    virtual std::string GetText(WizardPage page, std::string_view control) = 0;
    virtual void SetFocus(WizardPage page, std::string_view control) = 0;

    // Step 2's size boxes, counted from 0.
    virtual void SetPaverBox(int16_t index, const std::string& caption, bool ticked, bool visible) = 0;
    virtual bool IsPaverBoxTicked(int16_t index) = 0;
    // Whether the box itself is set visible, whether or not its page is on the screen.
    virtual bool IsPaverBoxVisible(int16_t index) = 0;
    // Fits step 2's frame round the first `count` boxes and stands the minimum-number label beside
    // box `minNumberBesideBox`.
    virtual void ArrangePaverBoxes(int16_t count, int16_t minNumberBesideBox) = 0;
};

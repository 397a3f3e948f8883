#pragma once

#include "model/ClassFamilyDetails.h"
#include "ui/WizardPagesView.h"

#include <cstdint>
#include <optional>
#include <string>

class ClassCommandLine;
class ClassThePerimeter;
class ClassTheProblem;
class ClassTheSolution;
class WizardHost;

namespace platform {
class Dialogs;
} // namespace platform

// The new-design wizard's behaviour, free of any toolkit: four pages that fill the working copy
// WizardProblem with a family, its sizes and the area's dimensions, and a Finish that copies it into
// the design in use. Each page's event handlers carry the names the page gives them; the windows call
// them and do nothing else. The wizard keeps nothing of its own beyond what its pages show.
//
// A page is filled each time it is shown, never on a mere repaint, so what the user ticks or types
// stays until a Next or a Back takes the wizard elsewhere.
class NewDesignWizard
{
public:
    // The pages fill `wizardProblem` and Finish copies it into `currentProblem`, the design in use,
    // whose layout is then marked changed. The sibling program's new design is sized to the outline
    // the perimeter holds.
    NewDesignWizard(ClassTheProblem& wizardProblem, ClassTheProblem& currentProblem,
                    const ClassThePerimeter& thePerimeter, ClassTheSolution& theSolution,
                    const ClassCommandLine& commandLine, platform::Dialogs& dialogs, WizardHost& host,
                    WizardPagesView& view);
    NewDesignWizard(const NewDesignWizard&) = delete;
    NewDesignWizard& operator=(const NewDesignWizard&) = delete;

    // Opens step 1; the caller has emptied WizardProblem.
    void Start();

    // Step 1, frmGetProblemFamilyDetails: the family.
    class FamilyDetailsPage
    {
    public:
        explicit FamilyDetailsPage(NewDesignWizard& wizard) : Wizard(wizard) {}

        // Every family button: the family it stands for.
        void FamilyButton_Click(int32_t family);
        void cmdAmbrel_Click() { FamilyButton_Click(FamilyAmbrel); }
        void cmdCorveth_Click() { FamilyButton_Click(FamilyCorveth); }
        void cmdDunmarl_Click() { FamilyButton_Click(FamilyDunmarl); }
        void cmdEssolt_Click() { FamilyButton_Click(FamilyEssolt); }
        void cmdFenwarl_Click() { FamilyButton_Click(FamilyFenwarl); }
        void cmdGorrand_Click() { FamilyButton_Click(FamilyGorrand); }
        void cmdHathel_Click() { FamilyButton_Click(FamilyHathel); }
        void cmdJurrow_Click() { FamilyButton_Click(FamilyJurrow); }
        void cmdKestle_Click() { FamilyButton_Click(FamilyKestle); }
        void cmdLummery_Click() { FamilyButton_Click(FamilyLummery); }
        void cmdNessick_Click() { FamilyButton_Click(FamilyNessick); }
        void cmdMorvant_Click() { FamilyButton_Click(FamilyMorvant); }

        // Esc on any button of the page cancels, as it does on Cancel itself; other keys do nothing.
        void FamilyButton_KeyPress(int32_t family, int16_t KeyAscii);
        void cmdCancel_KeyPress(int16_t KeyAscii);
        void cmdCancel_Click();
        void Form_Unload();

    private:
        NewDesignWizard& Wizard;
    };

    // Step 2, frmGetProblemPaverSelection: which sizes of the family to use.
    class PaverSelectionPage
    {
    public:
        explicit PaverSelectionPage(NewDesignWizard& wizard) : Wizard(wizard) {}

        // Fills the page; runs each time the page is shown.
        void Form_Paint();
        void cmdOk_Click();
        void cmdBack_Click();
        void cmdCancel_Click();
        void Form_Unload();

    private:
        // With the sibling program's new design: the smallest permitted design that covers its area.
        void SizeFromSiblingArea();

        NewDesignWizard& Wizard;
    };

    // Step 3, frmGetProblemDimensions: the area's maximum width and length in metres.
    class DimensionsPage
    {
    public:
        explicit DimensionsPage(NewDesignWizard& wizard) : Wizard(wizard) {}

        // Fills the page; runs each time the page is shown.
        void Form_Paint();
        void cmdOk_Click();
        void cmdBack_Click();
        void cmdCancel_Click();
        void Form_Unload();

    private:
        NewDesignWizard& Wizard;
    };

    // Step 4, frmProblemDefined: the summary and Finish.
    class ProblemDefinedPage
    {
    public:
        explicit ProblemDefinedPage(NewDesignWizard& wizard) : Wizard(wizard) {}

        // Fills the page; runs each time the page is shown.
        void Form_Paint();
        void cmdOk_Click();
        void cmdBack_Click();
        void cmdCancel_Click();
        void Form_Unload();

    private:
        NewDesignWizard& Wizard;
    };

    FamilyDetailsPage FamilyDetails{*this};
    PaverSelectionPage PaverSelection{*this};
    DimensionsPage Dimensions{*this};
    ProblemDefinedPage Summary{*this};

    // Metres as typed into step 3, in whole millimetres (halves to even); nothing when the text is
    // not a number or its millimetres are not a finite value that fits 32 bits.
    static std::optional<int32_t> MillimetresFromMetresText(const std::string& text);
    // Millimetres as step 3 shows them in sibling mode: metres with two decimals ("8.42"), a half
    // hundredth away from zero, as the status panel writes them.
    static std::string MetresWithTwoDecimals(int32_t millimetres);

private:
    void ShowPaverSelection();
    void ShowDimensions();
    void ShowProblemDefined();
    std::string FamilyName() const;
    void Exclaim(const std::string& text);

    WizardHost& Host;
    WizardPagesView& View;
    ClassTheProblem& WizardProblem;
    ClassTheProblem& CurrentProblem;
    const ClassThePerimeter& ThePerimeter;
    ClassTheSolution& TheSolution;
    const ClassCommandLine& CommandLine;
    platform::Dialogs& TheDialogs;
};

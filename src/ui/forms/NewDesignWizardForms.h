#pragma once

#include "ui/NewDesignWizard.h"
#include "ui/WizardHost.h"
#include "ui/WizardPagesView.h"

#include <QPointer>

class Globals;
class QWidget;
class WizardPageWindow;
class frmGetProblemFamilyDetails;
class frmGetProblemPaverSelection;
class frmGetProblemDimensions;
class frmProblemDefined;

// The new-design wizard on the desktop: the logic and its four pages. Each page is made on first use
// and hidden between uses; one that the user closes is destroyed and made afresh when next wanted.
class NewDesignWizardForms final : public WizardLauncher, private WizardPagesView
{
public:
    // The pages stand above `mainWindow`, which may be null (tests).
    NewDesignWizardForms(Globals& globals, WizardHost& host, QWidget* mainWindow);
    ~NewDesignWizardForms() override;
    NewDesignWizardForms(const NewDesignWizardForms&) = delete;
    NewDesignWizardForms& operator=(const NewDesignWizardForms&) = delete;

    void ShowFirstPage() override;

    // The page as it stands, or null when it has not been made (or was closed) since.
    QWidget* Page(WizardPage page) const;
    NewDesignWizard& Logic() { return Wizard; }

private:
    // The page, made when it does not exist.
    WizardPageWindow& Window(WizardPage page);
    frmGetProblemPaverSelection& PaverSelectionWindow();
    QWidget* Control(WizardPage page, std::string_view control);

    void ShowPage(WizardPage page) override;
    void HidePage(WizardPage page) override;
    void SetCaption(WizardPage page, std::string_view control, const std::string& caption) override;
    void SetText(WizardPage page, std::string_view control, const std::string& text) override;
    std::string GetText(WizardPage page, std::string_view control) override;
    void SetFocus(WizardPage page, std::string_view control) override;
    void SetPaverBox(int16_t index, const std::string& caption, bool ticked, bool visible) override;
    bool IsPaverBoxTicked(int16_t index) override;
    bool IsPaverBoxVisible(int16_t index) override;
    void ArrangePaverBoxes(int16_t count, int16_t minNumberBesideBox) override;

    Globals& TheGlobals;
    QWidget* MainWindow;
    NewDesignWizard Wizard;
    QPointer<frmGetProblemFamilyDetails> FamilyDetailsWindow;
    QPointer<frmGetProblemPaverSelection> PaverSelectionWindowPointer;
    QPointer<frmGetProblemDimensions> DimensionsWindow;
    QPointer<frmProblemDefined> ProblemDefinedWindow;
};

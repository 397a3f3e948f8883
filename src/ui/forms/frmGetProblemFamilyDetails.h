#pragma once

#include "ui/NewDesignWizard.h"
#include "ui/forms/WizardPageWindow.h"

#include <string>

// Step 1 of the new-design wizard: one button per family offered, and Cancel.
class frmGetProblemFamilyDetails final : public WizardPageWindow
{
    Q_OBJECT

public:
    frmGetProblemFamilyDetails(NewDesignWizard::FamilyDetailsPage& handlers, const std::string& programFolder,
                               QWidget* mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NewDesignWizard::FamilyDetailsPage& Handlers;
};

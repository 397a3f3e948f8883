#pragma once

#include "ui/NewDesignWizard.h"
#include "ui/forms/WizardPageWindow.h"

// Step 4 of the new-design wizard: the summary of the new design and Finish. Shown modal to the whole
// program.
class frmProblemDefined final : public WizardPageWindow
{
    Q_OBJECT

public:
    frmProblemDefined(NewDesignWizard::ProblemDefinedPage& handlers, QWidget* mainWindow);

private:
    NewDesignWizard::ProblemDefinedPage& Handlers;
};

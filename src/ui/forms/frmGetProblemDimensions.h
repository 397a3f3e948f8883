#pragma once

#include "ui/NewDesignWizard.h"
#include "ui/forms/WizardPageWindow.h"

// Step 3 of the new-design wizard: the area's maximum width and length in metres. What the user
// types stays while the page is hidden between uses of the wizard.
class frmGetProblemDimensions final : public WizardPageWindow
{
    Q_OBJECT

public:
    frmGetProblemDimensions(NewDesignWizard::DimensionsPage& handlers, QWidget* mainWindow);

private:
    NewDesignWizard::DimensionsPage& Handlers;
};

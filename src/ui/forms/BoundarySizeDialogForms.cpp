/*
 * Owns at most one window of each boundary size dialog. Each window is made on the first request
 * and kept between showings, so its logic state survives while it is hidden. The logic accessors
 * and the Show methods all go through the Made... helpers. Each Show first loads the window's
 * controls from its logic, then runs the window modally through ModalRunner, and destroys it if
 * the close box ended the showing, so the next request makes a fresh window.
 */
#include "ui/forms/BoundarySizeDialogForms.h"

#include "ui/forms/frmBoundaryDiameter.h"
#include "ui/forms/frmBoundaryWidthHeight.h"

BoundarySizeDialogForms::BoundarySizeDialogForms(const ClassTheProblem& currentProblem,
                                                 platform::Dialogs& dialogs, QWidget* parent)
    : CurrentProblem(currentProblem), TheDialogs(dialogs), Parent(parent),
      ModalRunner([](QDialog& dialog) { dialog.exec(); })
{
}

BoundarySizeDialogForms::~BoundarySizeDialogForms() = default;

::frmBoundaryDiameter& BoundarySizeDialogForms::MadeDiameterForm()
{
    if (!DiameterForm) {
        // The diameter window is given the current problem; the width-height window is not.
        DiameterForm = std::make_unique<::frmBoundaryDiameter>(CurrentProblem, TheDialogs, Parent);
    }
    return *DiameterForm;
}

::frmBoundaryWidthHeight& BoundarySizeDialogForms::MadeWidthHeightForm()
{
    if (!WidthHeightForm) {
        WidthHeightForm = std::make_unique<::frmBoundaryWidthHeight>(TheDialogs, Parent);
    }
    return *WidthHeightForm;
}

BoundaryDiameterDialog& BoundarySizeDialogForms::frmBoundaryDiameter()
{
    // Asking for the logic makes the window if there is none, so a logic never exists without its
    // window.
    return MadeDiameterForm().Logic();
}

void BoundarySizeDialogForms::ShowBoundaryDiameter()
{
    ::frmBoundaryDiameter& form = MadeDiameterForm();
    // The logic may have been changed through frmBoundaryDiameter() while the window was hidden,
    // so its state is put into the controls before the modal run.
    form.ShowLogicState();
    ModalRunner(form);
    if (form.WasClosed()) {
        // Only the close box destroys the window; OK or Cancel leave it hidden and ready for
        // reuse.
        DiameterForm.reset();
    }
}

void BoundarySizeDialogForms::UnloadBoundaryDiameter()
{
    DiameterForm.reset();
}

BoundaryWidthHeightDialog& BoundarySizeDialogForms::frmBoundaryWidthHeight()
{
    return MadeWidthHeightForm().Logic();
}

void BoundarySizeDialogForms::ShowBoundaryWidthHeight()
{
    ::frmBoundaryWidthHeight& form = MadeWidthHeightForm();
    form.ShowLogicState();
    ModalRunner(form);
    if (form.WasClosed()) {
        WidthHeightForm.reset();
    }
}

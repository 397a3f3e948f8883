/*
 * Shows each information window as a fresh dialog built on the stack and run through ModalRunner.
 * The dialog is destroyed when the runner returns; the default runner blocks in exec() until the
 * window is closed.
 */
#include "ui/forms/InformationWindowsForm.h"

#include "ui/forms/frmAboutKVX.h"
#include "ui/forms/frmEstimatedSizeExplanation.h"

InformationWindowsForm::InformationWindowsForm(Globals& globals, platform::BrowserLinks& links,
                                               QWidget* parent)
    : TheGlobals(globals), Links(links), Parent(parent), ModalRunner([](QDialog& dialog) { dialog.exec(); })
{
}

void InformationWindowsForm::ShowAbout()
{
    frmAboutKVX form(TheGlobals, Links, Parent);
    ModalRunner(form);
}

void InformationWindowsForm::ShowEstimatedSizeExplanation()
{
    frmEstimatedSizeExplanation form(TheGlobals, Parent);
    ModalRunner(form);
}

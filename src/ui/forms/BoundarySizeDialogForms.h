#pragma once

#include "ui/BoundarySizeDialogs.h"

#include <functional>
#include <memory>
#include <utility>

class ClassTheProblem;
class QDialog;
class QWidget;
class frmBoundaryDiameter;
class frmBoundaryWidthHeight;

namespace platform {
class Dialogs;
}

// The boundary size dialogs on the desktop: one window of each, made on first use and kept while
// hidden; a window closed by its close box is destroyed once its modal showing has ended.
class BoundarySizeDialogForms final : public BoundarySizeDialogs
{
public:
    // The windows stand above `parent`, which may be null (tests); this object must go before the
    // parent does (the main window keeps it as a member).
    BoundarySizeDialogForms(const ClassTheProblem& currentProblem, platform::Dialogs& dialogs,
                            QWidget* parent);
    ~BoundarySizeDialogForms() override;
    BoundarySizeDialogForms(const BoundarySizeDialogForms&) = delete;
    BoundarySizeDialogForms& operator=(const BoundarySizeDialogForms&) = delete;

    BoundaryDiameterDialog& frmBoundaryDiameter() override;
    void ShowBoundaryDiameter() override;
    void UnloadBoundaryDiameter() override;

    BoundaryWidthHeightDialog& frmBoundaryWidthHeight() override;
    void ShowBoundaryWidthHeight() override;

    // How a window is shown modally: exec(), unless replaced (a test that cannot wait for a person
    // replaces it and drives the window before returning).
    void SetModalRunner(std::function<void(QDialog&)> runner) { ModalRunner = std::move(runner); }

    // The windows as they stand, or null when none has been made since the last unload.
    ::frmBoundaryDiameter* DiameterWindow() const { return DiameterForm.get(); }
    ::frmBoundaryWidthHeight* WidthHeightWindow() const { return WidthHeightForm.get(); }

private:
    ::frmBoundaryDiameter& MadeDiameterForm();
    ::frmBoundaryWidthHeight& MadeWidthHeightForm();

    const ClassTheProblem& CurrentProblem;
    platform::Dialogs& TheDialogs;
    QWidget* Parent;
    std::function<void(QDialog&)> ModalRunner;
    std::unique_ptr<::frmBoundaryDiameter> DiameterForm;
    std::unique_ptr<::frmBoundaryWidthHeight> WidthHeightForm;
};

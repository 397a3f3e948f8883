#pragma once

#include "ui/InformationWindows.h"

#include <functional>
#include <utility>

class Globals;
class QDialog;
class QWidget;

namespace platform {
class BrowserLinks;
} // namespace platform

// The About box and the size explanation on the desktop: a new window for each showing, gone once it
// is closed.
class InformationWindowsForm final : public InformationWindows
{
public:
    // The windows stand above `parent`, which may be null (tests). The About box's links go through
    // `links`, which must outlive this object.
    InformationWindowsForm(Globals& globals, platform::BrowserLinks& links, QWidget* parent);

    void ShowAbout() override;
    void ShowEstimatedSizeExplanation() override;

    // How a window is shown modally: exec(), unless replaced (a test that cannot wait for a person
    // replaces it and drives the window before returning).
    void SetModalRunner(std::function<void(QDialog&)> runner) { ModalRunner = std::move(runner); }

private:
    Globals& TheGlobals;
    platform::BrowserLinks& Links;
    QWidget* Parent;
    std::function<void(QDialog&)> ModalRunner;
};

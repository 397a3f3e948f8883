#pragma once

#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string_view>

class QCloseEvent;
class QPushButton;

// What the four wizard pages share: a window of its own above the main window, and a close box
// that runs the page's unload handler before the page is destroyed. The owner makes the page again
// on its next use.
class WizardPageWindow : public QWidget
{
    Q_OBJECT

public:
    explicit WizardPageWindow(QWidget* mainWindow);

    // The page's Form_Unload, run when the user closes the page while it is on the screen.
    std::function<void()> OnUnload;
    // Told as the page closes, before it is destroyed, so nothing uses it again.
    std::function<void()> OnClosed;

protected:
    void closeEvent(QCloseEvent* event) override;

    // A push button with the page's control name, caption and tool tip.
    QPushButton* MakeButton(std::string_view name, std::string_view caption, std::string_view toolTip);

    // Steps 2 to 4: the content above a row of Back, Cancel and the forward button (Next or Finish),
    // each calling its handler of the step, the page kept at the size its content needs.
    template <typename StepHandlers>
    void LayOutWithButtonRow(std::initializer_list<QWidget*> content, StepHandlers& handlers,
                             std::string_view backToolTip, std::string_view forwardCaption,
                             std::string_view forwardToolTip)
    {
        LayOutWithButtonRow(content, backToolTip, forwardCaption, forwardToolTip,
                            {[&handlers] { handlers.cmdBack_Click(); },
                             [&handlers] { handlers.cmdCancel_Click(); },
                             [&handlers] { handlers.cmdOk_Click(); }});
    }

private:
    struct ButtonRowHandlers
    {
        std::function<void()> Back;
        std::function<void()> Cancel;
        std::function<void()> Forward;
    };
    void LayOutWithButtonRow(std::initializer_list<QWidget*> content, std::string_view backToolTip,
                             std::string_view forwardCaption, std::string_view forwardToolTip,
                             const ButtonRowHandlers& handlers);
};

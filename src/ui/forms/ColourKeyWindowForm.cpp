#include "ui/forms/ColourKeyWindowForm.h"

#include "ui/forms/frmPaverColorCode.h"

ColourKeyWindowForm::ColourKeyWindowForm(Globals& globals, QWidget* mainWindow)
    : TheGlobals(globals), MainWindow(mainWindow)
{
}

ColourKeyWindowForm::~ColourKeyWindowForm()
{
    // A window with the main window as parent goes with it; one without would be left behind.
    delete Form.data();
}

frmPaverColorCode* ColourKeyWindowForm::Window() const
{
    return IsOpen() ? Form.data() : nullptr;
}

bool ColourKeyWindowForm::IsOpen() const
{
    // A closed window is hidden at once but deleted only at the next turn of the event loop.
    return !Form.isNull() && Form->isVisible();
}

bool ColourKeyWindowForm::RaiseOpenWindow()
{
    if (!IsOpen()) {
        return false;
    }
    if (Form->isMinimized()) {
        Form->showNormal();
    }
    Form->raise();
    Form->activateWindow();
    return true;
}

frmPaverColorCode& ColourKeyWindowForm::NewWindow()
{
    // A window closed but not yet deleted is on its way out already.
    Form = new frmPaverColorCode(TheGlobals, MainWindow);
    return *Form;
}

void ColourKeyWindowForm::Show()
{
    if (RaiseOpenWindow()) {
        return;
    }
    NewWindow().show();
}

void ColourKeyWindowForm::ShowAt(int32_t LeftTwips, int32_t TopTwips)
{
    if (RaiseOpenWindow()) {
        return;
    }
    frmPaverColorCode& window = NewWindow();
    window.MoveToTwips(LeftTwips, TopTwips);
    window.show();
}

void ColourKeyWindowForm::Close()
{
    if (IsOpen()) {
        Form->close();
    }
}

#pragma once

#include "ui/ColourKeyWindow.h"

#include <QPointer>

class Globals;
class QWidget;
class frmPaverColorCode;

// The colour key on the desktop: at most one window, made by the first opening after a close.
class ColourKeyWindowForm final : public ColourKeyWindow
{
public:
    // The window stands above `mainWindow`, which may be null (tests).
    ColourKeyWindowForm(Globals& globals, QWidget* mainWindow);
    ~ColourKeyWindowForm() override;
    ColourKeyWindowForm(const ColourKeyWindowForm&) = delete;
    ColourKeyWindowForm& operator=(const ColourKeyWindowForm&) = delete;

    void Show() override;
    void ShowAt(int32_t LeftTwips, int32_t TopTwips) override;
    void Close() override;
    bool IsOpen() const override;

    // The open window, or null.
    frmPaverColorCode* Window() const;

private:
    // Raises the open window and answers true, or answers false when there is none.
    bool RaiseOpenWindow();
    frmPaverColorCode& NewWindow();

    Globals& TheGlobals;
    QWidget* MainWindow;
    // A closed window deletes itself; the pointer then clears by itself.
    QPointer<frmPaverColorCode> Form;
};

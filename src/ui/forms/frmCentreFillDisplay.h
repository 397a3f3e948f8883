#pragma once

#include "layout/CentreFillWindow.h"
#include "layout/CentreFillWindowControl.h"
#include "platform/Twips.h"
#include "platform/qt/FramePacer.h"

#include <QWidget>

#include <string>

class FrameStore;
class Globals;
class QPushButton;
class QTimer;

// The small window beside the main window that shows the section a fill is working on, with the
// Stop button. It has one instance for the whole program, kept hidden between uses. Its Stop button
// and its close box only raise the stop flag; the fill notices it at its next turn of the event loop.
// Wherever the user leaves it is written to the layout object, for the next Run and the settings.
class frmCentreFillDisplay final : public QWidget, public CentreFillWindow, public CentreFillWindowControl
{
    Q_OBJECT

public:
    // The inside of the window, fixed in twips; each a whole number of pixels.
    static constexpr int ClientPixelWidth = 3660 / platform::TwipsPerPixel;
    static constexpr int ClientPixelHeight = 4500 / platform::TwipsPerPixel;

    // The window stays above the main window, as a tool window of it.
    frmCentreFillDisplay(Globals& globals, QWidget* mainWindow);
    ~frmCentreFillDisplay() override;

    // CentreFillWindow
    bool IsVisible() const override;
    platform::Canvas& Surface() override;
    int32_t ClientWidth() const override;
    int32_t ClientHeight() const override;
    void DisplayCenteredMessage(const std::string& strMessageText) override;
    // A frame at most every frame interval (16 ms unless set otherwise).
    bool IsTimeForFrame() override;
    void SetFrameInterval(int64_t milliseconds) { Frames.SetInterval(milliseconds * 1'000'000); }

    // CentreFillWindowControl
    void ShowAt(int32_t Left, int32_t Top) override;
    void ShowBesideMainWindow(int32_t OffsetLeft, int32_t OffsetTop) override;
    void Hide() override;
    void HoldOffScreen() override;
    void ReleaseToScreen() override;
    void ClearPaverDisplay() override;

    // The window's outer position in twips, as it is stored.
    int32_t LeftInTwips() const;
    int32_t TopInTwips() const;

    // The controls, for the window's tests.
    FrameStore& DrawingArea() { return *Drawing; }
    QPushButton& StopButton() { return *cmdStop; }
    QTimer& Timer() { return *CentreFillTimer; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void cmdStop_Click();
    void Form_Unload();
    void Form_Deactivate();
    void WritePosition();
    // The window's own drawing and message go by the picture, which keeps the window's inner size
    // even while the window is minimised, so they are there when it is restored.
    int32_t DrawingWidth() const;
    int32_t DrawingHeight() const;
    void MoveToTwips(double Left, double Top);
    void ShowModeless();

    Globals& TheGlobals;
    QWidget* MainWindow;
    bool Held = false;
    bool ShownWhileHeld = false;
    FrameStore* Drawing = nullptr;
    QPushButton* cmdStop = nullptr;
    QTimer* CentreFillTimer = nullptr;
    // Asked after every step of the search: the clock is read every sixteenth step.
    platform::qt::FramePacer Frames{16'000'000, 16};
};

#pragma once

#include "platform/Twips.h"
#include "ui/ColourKeyLegend.h"

#include <QWidget>

#include <array>
#include <cstdint>

class FrameStore;
class Globals;
class QLabel;
class QPushButton;
class QTimer;

// The colour key: a small modeless window beside the main window with a sample block and a caption
// for each colour of the main drawing. It redraws itself every two seconds, so it follows a change of
// family or of colours while it stays open. Wherever the user leaves it is handed to the layout
// object, for the next opening and the saved settings. Closing it destroys it.
class frmPaverColorCode final : public QWidget
{
    Q_OBJECT

public:
    // The inside of the window as it first opens; it may be resized, and the legend is fitted to it.
    static constexpr int DefaultClientWidth = 4800 / platform::TwipsPerPixel;
    static constexpr int DefaultClientHeight = 4950 / platform::TwipsPerPixel;
    static constexpr int RefreshMilliseconds = 2000;

    // The window stays above the main window, as a tool window of it.
    frmPaverColorCode(Globals& globals, QWidget* mainWindow);
    ~frmPaverColorCode() override;

    // The window's outer position in twips, as it is stored.
    int32_t LeftInTwips() const;
    int32_t TopInTwips() const;
    void MoveToTwips(int32_t Left, int32_t Top);

    // The legend as last drawn.
    const ColourKeyLegend& Legend() const { return Shown; }

    // The controls, for the window's tests.
    FrameStore& DrawingArea() { return *Drawing; }
    QLabel& lblColor(int Index) { return *Captions[static_cast<std::size_t>(Index)]; }
    QPushButton& cmdOk() { return *OkButton; }
    QTimer& Timer() { return *RefreshTimer; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Timer_Timer();
    void cmdOk_Click();
    void Form_Deactivate();
    void WritePosition();
    void PlaceControls();
    ColourKeyWindowSize CurrentSize() const;

    Globals& TheGlobals;
    FrameStore* Drawing = nullptr;
    std::array<QLabel*, ColourKeyLegend::RowCount> Captions{};
    QPushButton* OkButton = nullptr;
    QTimer* RefreshTimer = nullptr;
    ColourKeyLegend Shown;
};

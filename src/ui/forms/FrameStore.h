#pragma once

#include "platform/Canvas.h"
#include "platform/qt/QImageCanvas.h"

#include <QCursor>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

class DrawingSurfaceEvents;

// The main window's drawing surface. The picture lives in a QImageCanvas that always has the
// widget's size; the widget paints from it whenever Qt asks, so the screen shows the latest picture
// however often it is drawn on. Any change to the picture, through the surface itself (it is a
// Canvas) or straight on the picture, only asks for a repaint a screen frame later: a thousand
// figures between two screen frames cost one paint, however often a long operation gives the event
// loop a turn in between.
//
// Pointer and key events go, unchanged, to one listener in the mouse handler's own terms.
class FrameStore final : public QWidget, public platform::Canvas
{
    Q_OBJECT

public:
    // With a picture of its own.
    explicit FrameStore(QWidget* parent = nullptr);
    // Over a picture that outlives the widget, such as the platform's drawing surface.
    explicit FrameStore(platform::qt::QImageCanvas& picture, QWidget* parent = nullptr);
    ~FrameStore() override;

    platform::qt::QImageCanvas& Picture() { return *Store; }
    const platform::qt::QImageCanvas& Picture() const { return *Store; }
    // The colour that new room takes when the surface grows.
    void SetBackground(platform::Colour colour) { Background = colour; }
    // Asks for a repaint at once; the picture's changes ask for one by themselves.
    void Refresh() { update(); }
    // Paints now the changes that wait for their frame, if any; their frame's repaint is then not
    // needed.
    void PaintWaitingChanges();
    // The picture takes the widget's size at once. Qt tells a widget of its new size only later (when
    // it is shown, say), and a redraw made in between would be scaled for the old size.
    void FitPictureToWidget();
    // How long a change to the picture waits for its repaint at most.
    static constexpr int RepaintDelayMilliseconds = 16;

    // Null detaches; an attached listener must outlive the attachment.
    void SetEventListener(DrawingSurfaceEvents* listener) { Listener = listener; }

    // The pointer becomes the hand in this icon file, pointing with its fingertip. A file that gives
    // no picture leaves the pointer as it was and answers false. The file is read once: the pointer
    // changes as it moves over the design.
    bool UseHandPointer(const QString& iconPath);
    static constexpr QPoint HandHotSpot{10, 0};

    int32_t Width() const override { return Store->Width(); }
    int32_t Height() const override { return Store->Height(); }
    void Clear(platform::Colour background) override;
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void FilledBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Circle(int32_t centreX, int32_t centreY, double radius) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // The mouse handler opens the popups itself, from the right click it recognises.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Prepare();
    void FitPicture(const QSize& size);
    // The figures are drawn with this surface's drawing state, whatever the picture had before.
    platform::qt::QImageCanvas& DrawingStore();

    std::unique_ptr<platform::qt::QImageCanvas> OwnStore;
    platform::qt::QImageCanvas* Store;
    platform::Colour Background = platform::Rgb(255, 255, 255);
    DrawingSurfaceEvents* Listener = nullptr;
    bool ClickPending = false; // a press whose release completes a click
    QString HandIconPath;
    QCursor HandCursor;
    bool HandLoaded = false;
    int PictureListenerKey = 0;
    QTimer RepaintTimer;
};

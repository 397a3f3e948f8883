#include "ui/forms/frmCentreFillDisplay.h"

#include "common/Rounding.h"
#include "platform/Twips.h"
#include "platform/qt/QImageCanvas.h"
#include "ui/Globals.h"
#include "ui/forms/FrameStore.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

// The Stop button below the drawing area, placed in twips; each is a whole number of pixels.
constexpr int StopLeft = 1320 / platform::TwipsPerPixel;
constexpr int StopTop = 3960 / platform::TwipsPerPixel;
constexpr int StopWidth = 975 / platform::TwipsPerPixel;
constexpr int StopHeight = 375 / platform::TwipsPerPixel;

// The message font: Arial bold, 30 points at 96 pixels to the inch.
constexpr int MessagePixelSize = 40;

} // namespace

frmCentreFillDisplay::frmCentreFillDisplay(Globals& globals, QWidget* mainWindow)
    : QWidget(mainWindow,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      TheGlobals(globals), MainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmCentreFillDisplay"));
    setWindowTitle(QStringLiteral("Patch Creation Status Display"));
    setFixedSize(ClientPixelWidth, ClientPixelHeight);

    // The whole inside is the drawing surface; the Stop button sits on it below the section.
    Drawing = new FrameStore(this);
    Drawing->setGeometry(0, 0, ClientPixelWidth, ClientPixelHeight);
    Drawing->setFocusPolicy(Qt::NoFocus);
    Drawing->SetBackground(TheGlobals.PaverColour.GetClearFormColor());
    Drawing->Picture().Resize(ClientPixelWidth, ClientPixelHeight,
                              TheGlobals.PaverColour.GetClearFormColor());
    Drawing->Picture().Clear(TheGlobals.PaverColour.GetClearFormColor());

    cmdStop = new QPushButton(QStringLiteral("Stop"), this);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdStop->setToolTip(QStringLiteral("Stops the current run"));
    cmdStop->setGeometry(StopLeft, StopTop, StopWidth, StopHeight);
    cmdStop->raise();
    connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });

    // Kept for its settings; nothing starts it.
    CentreFillTimer = new QTimer(this);
    CentreFillTimer->setObjectName(QStringLiteral("CentreFillTimer"));
    CentreFillTimer->setInterval(1000);
}

frmCentreFillDisplay::~frmCentreFillDisplay() = default;

bool frmCentreFillDisplay::IsVisible() const
{
    return isVisible() || ShownWhileHeld;
}

platform::Canvas& frmCentreFillDisplay::Surface()
{
    return *Drawing;
}

int32_t frmCentreFillDisplay::ClientWidth() const
{
    return isMinimized() ? 0 : width();
}

int32_t frmCentreFillDisplay::ClientHeight() const
{
    return isMinimized() ? 0 : height();
}

int32_t frmCentreFillDisplay::DrawingWidth() const
{
    return Drawing->Picture().Width();
}

int32_t frmCentreFillDisplay::DrawingHeight() const
{
    return Drawing->Picture().Height();
}

void frmCentreFillDisplay::DisplayCenteredMessage(const std::string& strMessageText)
{
    const QString text = QString::fromStdString(strMessageText);
    const double sw = DrawingWidth();
    const double sh = DrawingHeight();
    // Painted straight on the picture, so the surface's pen colour and font stay as they were.
    Drawing->Picture().PaintDirectly([&](QPainter& painter) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(MessagePixelSize);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(Qt::white));
        const QFontMetrics metrics(font);
        const double x = sw / 2 - metrics.horizontalAdvance(text) / 2.0;
        const double y = sh / 2 - metrics.height() / 2.0;
        painter.drawText(QPointF(x, y + metrics.ascent()), text);
    });
}

void frmCentreFillDisplay::ShowAt(int32_t Left, int32_t Top)
{
    MoveToTwips(Left, Top);
    ShowModeless();
}

void frmCentreFillDisplay::ShowBesideMainWindow(int32_t OffsetLeft, int32_t OffsetTop)
{
    double left = OffsetLeft;
    double top = OffsetTop;
    if (MainWindow != nullptr) {
        left += platform::PixelsToTwips(MainWindow->x());
        top += platform::PixelsToTwips(MainWindow->y());
    }
    MoveToTwips(left, top);
    ShowModeless();
}

void frmCentreFillDisplay::ShowModeless()
{
    // Shown as an operation begins: the window first shows itself as it is, and the operation's first
    // frame comes a frame's time later, so one that ends sooner draws none.
    Frames.Happened();
    if (Held) {
        ShownWhileHeld = true;
        return;
    }
    // A window newly shown comes up on top; one already open may have gone behind the main window.
    const bool wasVisible = isVisible();
    show();
    if (wasVisible) {
        raise();
    }
}

void frmCentreFillDisplay::Hide()
{
    ShownWhileHeld = false;
    hide();
}

void frmCentreFillDisplay::HoldOffScreen()
{
    Held = true;
}

void frmCentreFillDisplay::ReleaseToScreen()
{
    Held = false;
    if (ShownWhileHeld) {
        ShownWhileHeld = false;
        ShowModeless();
    }
}

void frmCentreFillDisplay::ClearPaverDisplay()
{
    const double sw = DrawingWidth();
    const double sh = DrawingHeight();
    if (sw <= 1 || sh <= 50) {
        return; // no drawing area above the Stop button's strip
    }
    const auto x2 = static_cast<int32_t>(common::RoundHalfEven(sw / (sw / (sw - 1))));
    const auto y2 = static_cast<int32_t>(common::RoundHalfEven(sh / (sh / (sh - 50))));
    platform::Canvas& surface = Surface();
    surface.SetFillColour(TheGlobals.PaverColour.GetClearPaverDisplayColor());
    surface.SetFillStyle(platform::FillStyleSolid);
    surface.Box(1, 1, x2, y2);
}

int32_t frmCentreFillDisplay::LeftInTwips() const
{
    return platform::PixelsToTwips(x());
}

int32_t frmCentreFillDisplay::TopInTwips() const
{
    return platform::PixelsToTwips(y());
}

void frmCentreFillDisplay::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    // Closing only hides the window; the one instance is shown again by the next fill.
    event->accept();
}

void frmCentreFillDisplay::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        Form_Deactivate();
    }
    QWidget::changeEvent(event);
}

void frmCentreFillDisplay::cmdStop_Click()
{
    TheGlobals.TheSolution.FlagHandler.SetAsyncStopFlagState();
    WritePosition();
}

void frmCentreFillDisplay::Form_Unload()
{
    TheGlobals.TheSolution.FlagHandler.SetAsyncStopFlagState();
    WritePosition();
}

void frmCentreFillDisplay::Form_Deactivate()
{
    WritePosition();
}

void frmCentreFillDisplay::WritePosition()
{
    TheGlobals.TheSolution.WriteCentreFillWindowCoords(TopInTwips(), LeftInTwips());
}

void frmCentreFillDisplay::MoveToTwips(double Left, double Top)
{
    move(platform::TwipsToPixels(Left), platform::TwipsToPixels(Top));
}

bool frmCentreFillDisplay::IsTimeForFrame()
{
    return Frames.IsDue();
}

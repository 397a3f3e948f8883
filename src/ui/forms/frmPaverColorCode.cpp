#include "ui/forms/frmPaverColorCode.h"

#include "platform/Twips.h"
#include "ui/Globals.h"
#include "ui/forms/FormControls.h"
#include "ui/forms/FrameStore.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <string>

namespace {

// Close sits centred below the samples, 975 x 375 twips, each a whole number of pixels.
constexpr int OkWidth = 975 / platform::TwipsPerPixel;
constexpr int OkHeight = 375 / platform::TwipsPerPixel;
constexpr int OkBottomGap = 150 / platform::TwipsPerPixel;
constexpr int CaptionRightGap = 60 / platform::TwipsPerPixel;

// Small enough to keep out of the way, large enough that the longest caption and the button fit.
constexpr int MinimumClientWidth = 3900 / platform::TwipsPerPixel;
constexpr int MinimumClientHeight = 3900 / platform::TwipsPerPixel;

} // namespace

frmPaverColorCode::frmPaverColorCode(Globals& globals, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool), TheGlobals(globals)
{
    setObjectName(QStringLiteral("frmPaverColorCode"));
    setWindowTitle(QStringLiteral("Colour Codes"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(MinimumClientWidth, MinimumClientHeight);
    resize(DefaultClientWidth, DefaultClientHeight);

    // The whole inside is the drawing; the captions and the button sit on it.
    Drawing = new FrameStore(this);
    Drawing->setObjectName(QStringLiteral("picLegend"));
    Drawing->setFocusPolicy(Qt::NoFocus);
    Drawing->SetBackground(TheGlobals.PaverColour.GetClearFormColor());
    Drawing->setGeometry(0, 0, DefaultClientWidth, DefaultClientHeight);
    Drawing->FitPictureToWidget();
    Drawing->Picture().Clear(TheGlobals.PaverColour.GetClearFormColor());

    for (int index = 0; index < ColourKeyLegend::RowCount; ++index) {
        const std::string name = "lblColor" + std::to_string(index);
        Captions[static_cast<std::size_t>(index)] = forms::PlainLabel(QString(), name, this);
    }

    OkButton = forms::PushButton("Close", "cmdOk", this);
    OkButton->setToolTip(QStringLiteral("Close this colour key display window"));
    connect(OkButton, &QPushButton::clicked, this, [this] { cmdOk_Click(); });

    RefreshTimer = new QTimer(this);
    RefreshTimer->setObjectName(QStringLiteral("Timer"));
    RefreshTimer->setInterval(RefreshMilliseconds);
    connect(RefreshTimer, &QTimer::timeout, this, [this] { Timer_Timer(); });
    RefreshTimer->start();

    Form_Load();
}

frmPaverColorCode::~frmPaverColorCode() = default;

int32_t frmPaverColorCode::LeftInTwips() const
{
    return platform::PixelsToTwips(x());
}

int32_t frmPaverColorCode::TopInTwips() const
{
    return platform::PixelsToTwips(y());
}

void frmPaverColorCode::MoveToTwips(int32_t Left, int32_t Top)
{
    move(platform::TwipsToPixels(Left), platform::TwipsToPixels(Top));
}

ColourKeyWindowSize frmPaverColorCode::CurrentSize() const
{
    // A minimised window keeps its size in Qt but has nothing on the screen to draw on.
    if (isMinimized()) {
        return {};
    }
    const QRect outer = frameGeometry();
    return {width(), height(), platform::PixelsToTwips(outer.width()),
            platform::PixelsToTwips(outer.height())};
}

void frmPaverColorCode::Form_Load()
{
    Shown = ColourKeyLegend::Compute(TheGlobals.CurrentProblem, TheGlobals.PaverColour, CurrentSize());
    Shown.Draw(*Drawing);
    for (int index = 0; index < ColourKeyLegend::RowCount; ++index) {
        const ColourKeyRow& row = Shown.Rows[static_cast<std::size_t>(index)];
        Captions[static_cast<std::size_t>(index)]->setText(QString::fromStdString(row.Caption));
    }
    PlaceControls();
}

void frmPaverColorCode::PlaceControls()
{
    OkButton->setGeometry((width() - OkWidth) / 2, height() - OkHeight - OkBottomGap, OkWidth, OkHeight);
    if (!Shown.Drawable) {
        return; // the captions stay beside the samples as last drawn
    }
    for (int index = 0; index < ColourKeyLegend::RowCount; ++index) {
        const ColourKeyRow& row = Shown.Rows[static_cast<std::size_t>(index)];
        QLabel* caption = Captions[static_cast<std::size_t>(index)];
        const int captionHeight = caption->sizeHint().height();
        const int middle = (row.Sample.Y1 + row.Sample.Y2) / 2;
        caption->setGeometry(row.CaptionLeft, middle - captionHeight / 2,
                             std::max(0, width() - row.CaptionLeft - CaptionRightGap), captionHeight);
    }
}

void frmPaverColorCode::Timer_Timer()
{
    Form_Load();
}

void frmPaverColorCode::cmdOk_Click()
{
    close();
}

bool frmPaverColorCode::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        Form_Deactivate();
    }
    return QWidget::event(event);
}

void frmPaverColorCode::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Drawing->setGeometry(0, 0, width(), height());
    Drawing->FitPictureToWidget();
    // Refitted at once rather than at the next tick, so a resized window never shows a stale legend.
    Form_Load();
}

void frmPaverColorCode::closeEvent(QCloseEvent* event)
{
    // Closing is leaving the window where it is, just as clicking elsewhere is.
    WritePosition();
    event->accept();
}

void frmPaverColorCode::Form_Deactivate()
{
    WritePosition();
}

void frmPaverColorCode::WritePosition()
{
    TheGlobals.TheSolution.WriteColorKeyWindowCoords(TopInTwips(), LeftInTwips());
}

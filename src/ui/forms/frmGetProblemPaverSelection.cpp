/*
 * Lays out step 2 of the new-design wizard in twips. Nine checkboxes sit in a column, with a
 * wrapping label to their right. The wizard logic fills the boxes and reads them back through
 * SetPaverBox, IsPaverBoxTicked and IsPaverBoxVisible. It calls ArrangePaverBoxes to fit the frame
 * to the boxes in use and to move the label beside a chosen box. An index outside 0 to 8 is
 * ignored on writes and reads as unticked and hidden.
 */
#include "ui/forms/frmGetProblemPaverSelection.h"

#include "platform/Twips.h"
#include "platform/qt/QtText.h"
#include "ui/WizardPageTexts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using platform::qt::ToQString;

namespace {

// The page is laid out in twips; a part-pixel is cut off (only the frame's height has one).
constexpr int Pixels(int twips)
{
    return twips / platform::TwipsPerPixel;
}

// Positions and sizes below are in twips and are converted to pixels where they are used.
constexpr int BoxLeft = 600;
constexpr int BoxTop = 360;
constexpr int BoxPitch = 360;
constexpr int BoxWidth = 1695;
constexpr int BoxHeight = 255;
constexpr int LabelLeft = 2760;
constexpr int LabelWidth = 2400;
constexpr int FrameWidth = 5400;
constexpr int FrameBottomMargin = 100;

constexpr int BoxTopOf(int index)
{
    // Rows are BoxPitch apart. For example, box 2's top is 360 + 360 × 2 = 1080 twips.
    return BoxTop + BoxPitch * index;
}

} // namespace

frmGetProblemPaverSelection::frmGetProblemPaverSelection(NewDesignWizard::PaverSelectionPage& handlers,
                                                         QWidget* mainWindow)
    : WizardPageWindow(mainWindow), Handlers(handlers)
{
    setObjectName("frmGetProblemPaverSelection");
    setWindowTitle(ToQString(wizard::PaverSelectionCaption));
    OnUnload = [this] { Handlers.Form_Unload(); };

    frmPaverChoice = new QGroupBox(this);
    frmPaverChoice->setObjectName(ToQString(wizard::frmPaverChoice));
    frmPaverChoice->setFixedWidth(Pixels(FrameWidth));
    for (int i = 0; i < BoxCount; ++i) {
        auto* box = new QCheckBox(frmPaverChoice);
        box->setObjectName(QString::fromStdString(wizard::PaverBoxName(i)));
        // Fixed geometry inside the frame, with no layout, so the boxes keep the twip positions
        // they were given.
        box->setGeometry(Pixels(BoxLeft), Pixels(BoxTopOf(i)), Pixels(BoxWidth), Pixels(BoxHeight));
        chkPaver[static_cast<std::size_t>(i)] = box;
    }
    lblMinNumber = new QLabel(frmPaverChoice);
    lblMinNumber->setObjectName(ToQString(wizard::lblMinNumber));
    lblMinNumber->setTextFormat(Qt::PlainText);
    lblMinNumber->setWordWrap(true);
    // The label is two box pitches (720 twips) tall, so its wrapped text can run down beside two
    // boxes.
    lblMinNumber->setGeometry(Pixels(LabelLeft), Pixels(BoxTop), Pixels(LabelWidth), Pixels(2 * BoxPitch));
    // The frame starts sized for all nine boxes, with the label beside box 3 (9 / 2 - 1). That
    // makes the frame BoxTopOf(8) + 255 + 100 = 3595 twips high.
    ArrangePaverBoxes(BoxCount, BoxCount / 2 - 1);

    LayOutWithButtonRow({frmPaverChoice}, Handlers, wizard::PaverSelectionBackToolTip, wizard::NextCaption,
                        wizard::PaverSelectionNextToolTip);
}

QCheckBox* frmGetProblemPaverSelection::Box(int16_t index) const
{
    // Every public accessor goes through this bounds check, so an index outside the array is never
    // read.
    if (index < 0 || index >= BoxCount) {
        return nullptr;
    }
    return chkPaver[static_cast<std::size_t>(index)];
}

void frmGetProblemPaverSelection::SetPaverBox(int16_t index, const std::string& caption, bool ticked,
                                              bool visible)
{
    if (QCheckBox* box = Box(index)) {
        box->setText(QString::fromStdString(caption));
        box->setChecked(ticked);
        box->setVisible(visible);
    }
}

bool frmGetProblemPaverSelection::IsPaverBoxTicked(int16_t index) const
{
    const QCheckBox* box = Box(index);
    return box != nullptr && box->isChecked();
}

bool frmGetProblemPaverSelection::IsPaverBoxVisible(int16_t index) const
{
    // The box's own setting: the page may be off the screen while it is read.
    const QCheckBox* box = Box(index);
    return box != nullptr && !box->isHidden();
}

void frmGetProblemPaverSelection::ArrangePaverBoxes(int16_t count, int16_t minNumberBesideBox)
{
    // A count of 0 is treated like 1, so the frame still fits one row.
    const int last = count > 0 ? count - 1 : 0;
    frmPaverChoice->setFixedHeight(Pixels(BoxTopOf(last) + BoxHeight + FrameBottomMargin));
    // The label keeps its left position and moves to the top of the given box's row. The index is
    // not bounds-checked here.
    lblMinNumber->move(Pixels(LabelLeft), Pixels(BoxTopOf(minNumberBesideBox)));
}

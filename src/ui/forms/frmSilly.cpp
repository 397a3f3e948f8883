/*
 * Shows a small modal dedication: a picture of paving, two centred lines of text and a Close
 * button. PaintPatio paints the picture once, while the dialog is built, onto a sand-coloured
 * pixmap. ShowModal builds a fresh dialog on the stack and blocks in exec until it is rejected.
 */
#include "ui/forms/frmSilly.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <iterator>

namespace {

constexpr int PictureWidth = 192;
constexpr int PictureHeight = 120;
constexpr int CourseHeight = 20;
constexpr int Joint = 2;

// A few courses of stones of uneven lengths and shades on a bed of sand. The generator is seeded the
// same every time so the patio does not rearrange itself between showings.
QPixmap PaintPatio()
{
    QPixmap picture(PictureWidth, PictureHeight);
    picture.fill(QColor(0xD8, 0xC3, 0x96));

    QRandomGenerator random(7919u);
    const QColor shades[] = {QColor(0xA0, 0x52, 0x3A), QColor(0x8C, 0x8C, 0x86), QColor(0xB8, 0x86, 0x5B),
                             QColor(0x6E, 0x6A, 0x64), QColor(0xC2, 0x9F, 0x7C)};

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x4A, 0x3F, 0x35), 1));
    // Six courses of 20 pixels fill the 120-pixel height.
    for (int top = 0; top < PictureHeight; top += CourseHeight) {
        // Each course starts somewhere inside a stone, so the joints do not line up.
        int left = -random.bounded(10, 30);
        // Stones are laid until one passes the 192-pixel edge, so the last stone in a course may
        // be cut off by the pixmap's border.
        while (left < PictureWidth) {
            // Each stone is 18 to 43 pixels long, because the upper bound is exclusive.
            const int length = random.bounded(18, 44);
            const QColor shade = shades[random.bounded(static_cast<int>(std::size(shades)))];
            // The lighter factor is 90 to 114, so some stones come out slightly darker than their
            // base shade and others lighter.
            painter.setBrush(shade.lighter(90 + random.bounded(25)));
            // Each stone is inset by half a joint on every side. For example, left -15 and length
            // 30 give x -14 and width 28, which leaves a 2-pixel gap between neighbours.
            painter.drawRoundedRect(
                QRectF(left + Joint / 2.0, top + Joint / 2.0, length - Joint, CourseHeight - Joint), 2.5,
                2.5);
            left += length;
        }
    }
    return picture;
}

} // namespace

frmSilly::frmSilly(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSilly"));
    setWindowTitle(QStringLiteral("With Thanks"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("To everyone who ever laid a patio by hand,"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);

    Label2 = new QLabel(QStringLiteral("and to the wheelbarrow that carried every stone."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setAlignment(Qt::AlignCenter);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(PaintPatio());
    Image1->setAlignment(Qt::AlignCenter);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button reports rejected, so it closes the dialog the same way Esc does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Image1);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(buttons);
}

void frmSilly::ShowModal(QWidget* parent)
{
    frmSilly form(parent);
    form.exec();
}

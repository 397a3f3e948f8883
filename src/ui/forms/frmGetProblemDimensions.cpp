/*
 * Builds step 3 of the new-design wizard. A group box holds a width entry and a length entry, each
 * with a label and a tooltip, beside a small drawn plan of a patio. The form keeps no logic of its
 * own. Unloading goes to the page's Form_Unload handler. The shared button row receives the
 * handlers together with the Back and Next tooltips.
 */
#include "ui/forms/frmGetProblemDimensions.h"

#include "platform/qt/QtText.h"
#include "ui/WizardPageTexts.h"
#include "ui/forms/FormControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using platform::qt::ToQString;

namespace {

// A small plan of a patio with its width and length marked, beside the two boxes.
QPixmap PatioPicture()
{
    // A 96 by 80 white picture with a 78 by 58 paved area drawn at (14, 4).
    QPixmap picture(96, 80);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QColor(90, 90, 90));
    const QRect area(14, 4, 78, 58);
    painter.fillRect(area, QColor(214, 200, 176));
    // A joint every 13 pixels. Across the area, whose last column is 91, that gives lines at 14,
    // 27, 40, 53, 66 and 79. The closing drawRect adds the outer edges.
    for (int x = area.left(); x < area.right(); x += 13) {
        painter.drawLine(x, area.top(), x, area.bottom());
    }
    for (int y = area.top(); y < area.bottom(); y += 13) {
        painter.drawLine(area.left(), y, area.right(), y);
    }
    painter.drawRect(area);
    painter.setPen(QColor(30, 60, 160));
    // Both dimension marks lie outside the area: the width mark at y 72, below the area's bottom
    // at 61, and the length mark at x 5, left of its left edge at 14.
    painter.drawLine(area.left(), 72, area.right(), 72); // width
    painter.drawLine(5, area.top(), 5, area.bottom());   // length
    return picture;
}

// Returns the box it was given, so a box can be created and given its tooltip in one expression.
QLineEdit* WithToolTip(QLineEdit* box, std::string_view toolTip)
{
    box->setToolTip(ToQString(toolTip));
    return box;
}

} // namespace

frmGetProblemDimensions::frmGetProblemDimensions(NewDesignWizard::DimensionsPage& handlers,
                                                 QWidget* mainWindow)
    : WizardPageWindow(mainWindow), Handlers(handlers)
{
    setObjectName("frmGetProblemDimensions");
    setWindowTitle(ToQString(wizard::DimensionsCaption));
    // Runs when the page unloads and hands the event to the page's handler.
    OnUnload = [this] { Handlers.Form_Unload(); };

    auto* frame = new QGroupBox(this);
    frame->setObjectName(ToQString(wizard::frmSizes));
    QLabel* widthRange = forms::PlainLabel({}, wizard::lblWidth, frame);
    QLabel* lengthCaption = forms::PlainLabel(ToQString(wizard::LengthCaption), wizard::Label2, frame);
    QLabel* lengthRange = forms::PlainLabel({}, wizard::lblHeight, frame);
    QLineEdit* width = WithToolTip(forms::NumberBox(wizard::txtWidth, frame), wizard::WidthToolTip);
    QLineEdit* length = WithToolTip(forms::NumberBox(wizard::txtHeight, frame), wizard::HeightToolTip);
    QLabel* picture = forms::PlainLabel({}, wizard::Image1, frame);
    picture->setPixmap(PatioPicture());

    auto* lengthLabels = new QVBoxLayout;
    lengthLabels->addWidget(lengthCaption);
    lengthLabels->addWidget(lengthRange);
    // Width sits on row 0 and length on row 1. The picture spans both rows in column 2, so it
    // stays beside the two boxes.
    auto* grid = new QGridLayout(frame);
    grid->addWidget(widthRange, 0, 0);
    grid->addWidget(width, 0, 1);
    grid->addLayout(lengthLabels, 1, 0);
    grid->addWidget(length, 1, 1);
    grid->addWidget(picture, 0, 2, 2, 1);

    LayOutWithButtonRow({frame}, Handlers, wizard::DimensionsBackToolTip, wizard::NextCaption,
                        wizard::DimensionsNextToolTip);
}

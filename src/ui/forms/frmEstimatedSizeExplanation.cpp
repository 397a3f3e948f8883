/*
 * Shows a modal dialog that explains the estimated finished size. It takes the current problem,
 * perimeter and solution from the globals and passes them to an EstimatedSizeExplanation. Each
 * real opening asks that object for texts and puts them in four wrapped labels under a bold
 * heading. OK accepts the dialog.
 */
#include "ui/forms/frmEstimatedSizeExplanation.h"

#include "platform/qt/QtText.h"
#include "ui/Globals.h"
#include "ui/forms/FormControls.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <utility>

using platform::qt::ToQString;

namespace {

// The fixed width of each text label in pixels, so word wrapping gives the same line breaks
// however long the texts are.
constexpr int TextWidth = 520;

} // namespace

frmEstimatedSizeExplanation::frmEstimatedSizeExplanation(const Globals& globals, QWidget* parent)
    : QDialog(parent), Explanation(globals.CurrentProblem, globals.ThePerimeter, globals.TheSolution)
{
    setObjectName(QStringLiteral("frmEstimatedSizeExplanation"));
    setWindowTitle(ToQString(EstimatedSizeExplanation::Caption));
    // Modal, so the design behind the dialog cannot change while the texts are on screen.
    setModal(true);

    Label1 = forms::PlainLabel(ToQString(EstimatedSizeExplanation::Label1Text), "Label1", this);
    QFont heading = Label1->font();
    heading.setBold(true);
    Label1->setFont(heading);

    auto* layout = new QVBoxLayout(this);
    // The dialog takes the size its contents need and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Label1);
    // Each label starts empty. FillLabels sets its text when the dialog opens, so only the
    // creation settings are made here.
    for (auto [label, name] :
         {std::pair{&lblSmallestPaver, "lblSmallestPaver"}, std::pair{&lblWidth, "lblWidth"},
          std::pair{&lblHeight, "lblHeight"}, std::pair{&lblSummary, "lblSummary"}}) {
        *label = forms::PlainLabel({}, name, this);
        (*label)->setWordWrap(true);
        (*label)->setFixedWidth(TextWidth);
        layout->addWidget(*label);
    }

    OKButton = forms::PushButton(EstimatedSizeExplanation::OKCaption, "OKButton", this);
    // As the default button, OK is pressed by Enter from anywhere in the dialog.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    layout->addLayout(buttons);
}

void frmEstimatedSizeExplanation::showEvent(QShowEvent* event)
{
    // A window shown again after being minimised is the same showing; only a real opening refills.
    if (!event->spontaneous()) {
        FillLabels();
    }
    QDialog::showEvent(event);
}

void frmEstimatedSizeExplanation::FillLabels()
{
    // An empty result leaves the labels as they are, which is blank on the first showing.
    const std::optional<EstimatedSizeTexts> texts = Explanation.Texts();
    if (!texts) {
        return;
    }
    lblSmallestPaver->setText(ToQString(texts->lblSmallestPaver));
    lblWidth->setText(ToQString(texts->lblWidth));
    lblHeight->setText(ToQString(texts->lblHeight));
    lblSummary->setText(ToQString(texts->lblSummary));
}

/*
 * The base dialog of the two boundary size windows. It makes OK and Cancel, lays a subclass's
 * frame above them, and routes button clicks, Esc outside the boxes (through reject) and keys
 * typed in watched boxes to the subclass's logic hooks. Each hook returns a BoundaryDialogStep,
 * and Follow acts on it. Hide ends the modal showing as Accepted; the close box ends it as
 * Rejected and marks the window closed.
 */
#include "ui/forms/BoundarySizeWindow.h"

#include "common/MessageText.h"
#include "platform/qt/QtText.h"
#include "ui/KeyAscii.h"
#include "ui/forms/FormControls.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

BoundarySizeWindow::BoundarySizeWindow(const char* name, QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(platform::qt::ToQString(common::ProgramTitle));
    setModal(true);
    cmdOk = forms::PushButton("OK", "cmdOk", this);
    cmdCancel = forms::PushButton("Cancel", "cmdCancel", this);
}

void BoundarySizeWindow::LayOut(QGroupBox* frame)
{
    // Each click asks the logic for a step and Follow carries it out; any step other than Hide
    // leaves the window open.
    connect(cmdOk, &QPushButton::clicked, this, [this] { Follow(OkClicked()); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Follow(CancelClicked()); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* form = new QVBoxLayout(this);
    // SetFixedSize makes the dialog exactly as large as its layout and keeps the user from
    // resizing it.
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addWidget(frame);
    form->addLayout(buttons);
}

void BoundarySizeWindow::WatchKeysOf(QWidget* box)
{
    box->installEventFilter(this);
}

void BoundarySizeWindow::reject()
{
    Follow(CancelClicked());
}

void BoundarySizeWindow::Follow(BoundaryDialogStep step)
{
    if (step == BoundaryDialogStep::Hide) {
        // Hide ends the showing as Accepted whichever button or key produced it; the base does
        // nothing with any other step.
        done(QDialog::Accepted);
    }
}

bool BoundarySizeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (const std::optional<int16_t> ascii = forms::KeyAsciiOf(*static_cast<QKeyEvent*>(event))) {
            // Every key with a character code goes to the logic first. A digit such as '5' (code
            // 53) is then still typed into the box; only Enter and Esc stop here.
            Follow(BoxKeyPress(watched, *ascii));
            // Enter and Esc are the logic's alone; anything else is typed into the box.
            if (*ascii == KeyAsciiEnter || *ascii == KeyAsciiEscape) {
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void BoundarySizeWindow::closeEvent(QCloseEvent* event)
{
    // The close box unloads the form: the modal showing ends and the owner makes a new one next time.
    Closed = true;
    // The result is Rejected here, but the owner learns of the close from WasClosed, not from this
    // result.
    done(QDialog::Rejected);
    event->accept();
}

/*
 * Provides the base of the wizard pages: a dialog-type window above the main window that deletes
 * itself when closed, and the row of Back, Cancel and forward buttons that the later steps lay
 * out. The page's owner hooks in through OnUnload and OnClosed, which closeEvent runs in that
 * order.
 */
#include "ui/forms/WizardPageWindow.h"

#include "platform/qt/QtText.h"
#include "ui/WizardPageTexts.h"
#include "ui/forms/FormControls.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using platform::qt::ToQString;

// With WA_DeleteOnClose, an accepted close frees the page, so an owner must stop using it once
// OnClosed has run.
WizardPageWindow::WizardPageWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Dialog)
{
    // A dialog-type window with the main window as its parent stays above it without stepping in
    // front of every other program.
    setAttribute(Qt::WA_DeleteOnClose);
}

void WizardPageWindow::closeEvent(QCloseEvent* event)
{
    // A hidden page is not part of a running wizard, so closing it cancels nothing.
    if (isVisible() && OnUnload) {
        // This runs before the close is accepted, while the page and its controls still hold what
        // the user entered.
        OnUnload();
    }
    // Accepting lets the close go ahead, and the delete-on-close attribute then destroys the
    // window.
    event->accept();
    if (OnClosed) {
        // The object still exists here, because its deletion follows only after the close
        // completes.
        OnClosed();
    }
}

QPushButton* WizardPageWindow::MakeButton(std::string_view name, std::string_view caption,
                                          std::string_view toolTip)
{
    QPushButton* button = forms::PushButton(caption, name, this);
    button->setToolTip(ToQString(toolTip));
    return button;
}

void WizardPageWindow::LayOutWithButtonRow(std::initializer_list<QWidget*> content,
                                           std::string_view backToolTip, std::string_view forwardCaption,
                                           std::string_view forwardToolTip, const ButtonRowHandlers& handlers)
{
    QPushButton* back = MakeButton(wizard::cmdBack, wizard::BackCaption, backToolTip);
    QPushButton* cancel = MakeButton(wizard::cmdCancel, wizard::CancelCaption, wizard::CancelToolTip);
    QPushButton* forward = MakeButton(wizard::cmdOk, forwardCaption, forwardToolTip);
    // Each connection uses the page as its context, so the handlers are dropped together with the
    // page.
    connect(back, &QPushButton::clicked, this, handlers.Back);
    connect(cancel, &QPushButton::clicked, this, handlers.Cancel);
    connect(forward, &QPushButton::clicked, this, handlers.Forward);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    // The stretch keeps Back at the left edge and pushes Cancel and the forward button to the
    // right.
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(forward);
    auto* page = new QVBoxLayout(this);
    // The page is fixed at its layout's size hint, so the user cannot resize it.
    page->setSizeConstraint(QLayout::SetFixedSize);
    for (QWidget* part : content) {
        page->addWidget(part);
    }
    page->addLayout(buttons);
}

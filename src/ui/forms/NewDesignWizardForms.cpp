/*
 * Backs the new-design wizard with four Qt windows, one per WizardPage, each made only when first
 * needed. The wizard logic, built in the constructor from the globals with this object as its
 * forms interface, drives the pages by name. Window creates a page on demand, while Page only
 * reports one that exists. The control helpers find a child widget by object name and act on it
 * when its type fits.
 */
#include "ui/forms/NewDesignWizardForms.h"

#include "platform/Files.h"
#include "platform/qt/QtText.h"
#include "ui/Globals.h"
#include "ui/forms/frmGetProblemDimensions.h"
#include "ui/forms/frmGetProblemFamilyDetails.h"
#include "ui/forms/frmGetProblemPaverSelection.h"
#include "ui/forms/frmProblemDefined.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using platform::qt::ToQString;

namespace {

// Made on first use; when the user closes it, forgotten at once so that the next use makes a new
// one while the old one waits to be destroyed.
template <typename Form, typename... Arguments>
Form& MakeOnce(QPointer<Form>& window, Arguments&&... arguments)
{
    // isNull is true before the first use, after OnClosed has cleared the pointer, and after the
    // form is deleted. The lambda keeps the address of the caller's QPointer, so that pointer must
    // stay in place while the form can still close.
    if (window.isNull()) {
        auto* made = new Form(std::forward<Arguments>(arguments)...);
        QPointer<Form>* slot = &window;
        made->OnClosed = [slot] { *slot = nullptr; };
        window = made;
    }
    return *window;
}

} // namespace

NewDesignWizardForms::NewDesignWizardForms(Globals& globals, WizardHost& host, QWidget* mainWindow)
    : TheGlobals(globals), MainWindow(mainWindow),
      Wizard(globals.WizardProblem, globals.CurrentProblem, globals.ThePerimeter, globals.TheSolution,
             globals.CommandLine, globals.ThePlatform.TheDialogs, host, *this)
{
}

NewDesignWizardForms::~NewDesignWizardForms()
{
    // Only windows still tracked are deleted; data() of a null QPointer gives null, which delete
    // ignores, and a window already forgotten through OnClosed is not deleted here.
    delete ProblemDefinedWindow.data();
    delete DimensionsWindow.data();
    delete PaverSelectionWindowPointer.data();
    delete FamilyDetailsWindow.data();
}

void NewDesignWizardForms::ShowFirstPage()
{
    Wizard.Start();
}

QWidget* NewDesignWizardForms::Page(WizardPage page) const
{
    // Never creates a window: a page not yet made, or already closed, gives null, so HidePage on
    // such a page does nothing.
    switch (page) {
    case WizardPage::FamilyDetails:
        return FamilyDetailsWindow.data();
    case WizardPage::PaverSelection:
        return PaverSelectionWindowPointer.data();
    case WizardPage::Dimensions:
        return DimensionsWindow.data();
    case WizardPage::ProblemDefined:
        return ProblemDefinedWindow.data();
    }
    return nullptr;
}

WizardPageWindow& NewDesignWizardForms::Window(WizardPage page)
{
    // ProblemDefined breaks out of the switch to the final return, so it, and any value without a
    // case, gets the summary window.
    switch (page) {
    case WizardPage::FamilyDetails:
        return MakeOnce(FamilyDetailsWindow, Wizard.FamilyDetails,
                        TheGlobals.ThePlatform.TheFiles.ProgramFolder(), MainWindow);
    case WizardPage::PaverSelection:
        return PaverSelectionWindow();
    case WizardPage::Dimensions:
        return MakeOnce(DimensionsWindow, Wizard.Dimensions, MainWindow);
    case WizardPage::ProblemDefined:
        break;
    }
    return MakeOnce(ProblemDefinedWindow, Wizard.Summary, MainWindow);
}

frmGetProblemPaverSelection& NewDesignWizardForms::PaverSelectionWindow()
{
    return MakeOnce(PaverSelectionWindowPointer, Wizard.PaverSelection, MainWindow);
}

QWidget* NewDesignWizardForms::Control(WizardPage page, std::string_view control)
{
    // Builds the page window if needed, then finds the first descendant widget with this object
    // name, or null.
    return Window(page).findChild<QWidget*>(ToQString(control));
}

void NewDesignWizardForms::ShowPage(WizardPage page)
{
    WizardPageWindow& window = Window(page);
    window.show();
    window.activateWindow();
}

void NewDesignWizardForms::HidePage(WizardPage page)
{
    if (QWidget* window = Page(page)) {
        window->hide();
    }
}

void NewDesignWizardForms::SetCaption(WizardPage page, std::string_view control, const std::string& caption)
{
    QWidget* widget = Control(page, control);
    // A group box takes the caption as its title and a label as its text; any other widget type,
    // or a name not found, is ignored.
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        frame->setTitle(ToQString(caption));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(platform::qt::ToShownText(caption));
    }
}

void NewDesignWizardForms::SetText(WizardPage page, std::string_view control, const std::string& text)
{
    if (auto* box = qobject_cast<QLineEdit*>(Control(page, control))) {
        box->setText(QString::fromStdString(text));
    }
}

std::string NewDesignWizardForms::GetText(WizardPage page, std::string_view control)
{
    // A missing control, or one that is not a line edit, reads as an empty string, the same as an
    // empty box.
    if (auto* box = qobject_cast<QLineEdit*>(Control(page, control))) {
        return box->text().toStdString();
    }
    return {};
}

void NewDesignWizardForms::SetFocus(WizardPage page, std::string_view control)
{
    if (QWidget* widget = Control(page, control)) {
        widget->setFocus();
    }
}

void NewDesignWizardForms::SetPaverBox(int16_t index, const std::string& caption, bool ticked, bool visible)
{
    // Every paver-box call goes through PaverSelectionWindow, so each one builds the selection
    // window first if it was never made or has been closed.
    PaverSelectionWindow().SetPaverBox(index, caption, ticked, visible);
}

bool NewDesignWizardForms::IsPaverBoxTicked(int16_t index)
{
    return PaverSelectionWindow().IsPaverBoxTicked(index);
}

bool NewDesignWizardForms::IsPaverBoxVisible(int16_t index)
{
    return PaverSelectionWindow().IsPaverBoxVisible(index);
}

void NewDesignWizardForms::ArrangePaverBoxes(int16_t count, int16_t minNumberBesideBox)
{
    PaverSelectionWindow().ArrangePaverBoxes(count, minNumberBesideBox);
}

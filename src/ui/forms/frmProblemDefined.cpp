/*
 * Builds step 4 of the new-design wizard: a bold heading above a label for the design summary.
 * Both sit over the shared button row, which gets this page's back tool tip and the Finish caption
 * and tool tip. Unloading the window calls the handlers' Form_Unload.
 */
#include "ui/forms/frmProblemDefined.h"

#include "platform/qt/QtText.h"
#include "ui/WizardPageTexts.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using platform::qt::ToQString;

frmProblemDefined::frmProblemDefined(NewDesignWizard::ProblemDefinedPage& handlers, QWidget* mainWindow)
    : WizardPageWindow(mainWindow), Handlers(handlers)
{
    setObjectName("frmProblemDefined");
    setWindowTitle(ToQString(wizard::ProblemDefinedCaption));
    setWindowModality(Qt::ApplicationModal);
    OnUnload = [this] { Handlers.Form_Unload(); };

    auto* heading = new QLabel(ToQString(wizard::SummaryCaption), this);
    heading->setObjectName(ToQString(wizard::Label1));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* summary = new QLabel(this);
    summary->setObjectName(ToQString(wizard::lblDisplay));
    // Plain text, so no character of the summary is read as markup.
    summary->setTextFormat(Qt::PlainText);
    summary->setMinimumWidth(320);

    LayOutWithButtonRow({heading, summary}, Handlers, wizard::ProblemDefinedBackToolTip,
                        wizard::FinishCaption, wizard::FinishToolTip);
}

/*
 * Switches the main window's four command buttons through the attached view: all off for a long
 * operation, or each according to the layout's and the perimeter's state.
 */
#include "ui/ClassButtonHandler.h"

#include "layout/ClassTheSolution.h"
#include "model/ClassThePerimeter.h"
#include "model/PaverRecord.h"
#include "ui/MainWindowView.h"

ClassButtonHandler::ClassButtonHandler(const ClassTheSolution& theSolution,
                                       const ClassThePerimeter& thePerimeter)
    : TheSolution(theSolution), ThePerimeter(thePerimeter)
{
}

void ClassButtonHandler::DisableMainFormButtons()
{
    // With no view attached, nothing is switched and no state is read.
    if (View == nullptr) {
        return;
    }
    View->SetButtonEnabled(MainButton::cmdButtonNew, false);
    View->SetButtonEnabled(MainButton::cmdButtonRun, false);
    View->SetButtonEnabled(MainButton::cmdButtonPrint, false);
    View->SetButtonEnabled(MainButton::cmdQuestionSizeEstimate, false);
}

void ClassButtonHandler::SelectivelyEnableMainWindowButtons()
{
    if (View == nullptr) {
        return;
    }
    const bool solved = TheSolution.getState() == SolutionStateSolved;
    // A solved layout counts as having a grid even when the perimeter's state is not 1.
    const bool gridBuilt = solved || ThePerimeter.getState() == 1;
    View->SetButtonEnabled(MainButton::cmdButtonNew, true);
    View->SetButtonEnabled(MainButton::cmdButtonRun, gridBuilt);
    // Print also needs pavers beyond the perimeter ones.
    View->SetButtonEnabled(MainButton::cmdButtonPrint,
                           solved && TheSolution.GetNotPerimeterPaverCount() != 0);
    View->SetButtonEnabled(MainButton::cmdQuestionSizeEstimate, gridBuilt);
}

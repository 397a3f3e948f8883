#include "app/Globals.h"

Globals::Globals(const platform::Platform& platform)
    : ThePlatform(platform), CurrentProblem(ThePlatform, SiblingOperationInForce),
      WizardProblem(ThePlatform, SiblingOperationInForce), TheSolution(CurrentProblem)
{
    // Only the design in use keeps undo steps; the wizard's copy never does.
    CurrentProblem.AttachUndoParticipants({&TheSolution});
}

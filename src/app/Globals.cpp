#include "app/Globals.h"

Globals::Globals(const platform::Platform& platform)
    : ThePlatform(platform), CurrentProblem(ThePlatform, SiblingOperationInForce),
      WizardProblem(ThePlatform, SiblingOperationInForce), TheSolution(CurrentProblem),
      ThePerimeter(ThePlatform, CurrentProblem, TheSolution.FlagHandler, ThinClientMode),
      TheDisplay(ThePlatform.Surface, CurrentProblem, PaverColour)
{
    // Only the design in use keeps undo steps; the wizard's copy never does. The perimeter (with its
    // boundaries) is saved and restored before the layout.
    CurrentProblem.AttachUndoParticipants({&ThePerimeter, &TheSolution});
    ThePerimeter.AttachDisplay(&TheDisplay, &PaverColour);
    TheSolution.AttachPlatform(ThePlatform);
    TheSolution.AttachDisplay(&TheDisplay, &PaverColour);
    TheSolution.AttachPerimeter(&ThePerimeter);
    TheDisplay.AttachSolution(&TheSolution);
    TheDisplay.AttachPerimeter(&ThePerimeter);
    TheDisplay.AttachBoundary(&ThePerimeter.Boundary);
}

/*
 * Builds the one set of program-wide objects in their declaration order, giving each the platform,
 * the command line and the members built before it, then makes the links that could not be passed
 * in yet.
 */
#include "ui/Globals.h"

#include <utility>

Globals::Globals(const platform::Platform& platform, ClassCommandLine commandLine)
    : ThePlatform(platform), CommandLine(std::move(commandLine)),
      Semaphores(ThePlatform.TheFiles, ThePlatform.TheClock), CurrentProblem(ThePlatform, CommandLine),
      WizardProblem(ThePlatform, CommandLine), TheSolution(CurrentProblem),
      ThePerimeter(ThePlatform, CurrentProblem, TheSolution.FlagHandler, ThinClientMode),
      TheDisplay(ThePlatform.Surface, CurrentProblem, PaverColour),
      FileHandler(ThePlatform, CurrentProblem, ThePerimeter, TheSolution, CommandLine, Semaphores),
      ButtonHandler(TheSolution, ThePerimeter), SillyHandler(ThePlatform.TheDialogs),
      MouseHandler(CurrentProblem, TheSolution, ThePerimeter, TheDisplay, ContextState, SillyHandler,
                   ThePlatform.TheDialogs, ThePlatform.TheFiles)
{
    // Only the design in use keeps undo steps; the wizard's copy never does. The perimeter (with its
    // boundaries) is saved and restored before the layout.
    CurrentProblem.AttachUndoParticipants({&ThePerimeter, &TheSolution});
    // The solution is declared before the perimeter and the display, so it cannot receive them in
    // its constructor. These links, and the display's own, are made here once every member exists.
    ThePerimeter.AttachDisplay(&TheDisplay, &PaverColour);
    TheSolution.AttachPlatform(ThePlatform);
    TheSolution.AttachThinClientMode(&ThinClientMode);
    TheSolution.AttachDisplay(&TheDisplay, &PaverColour);
    TheSolution.AttachPerimeter(&ThePerimeter);
    TheDisplay.AttachSolution(&TheSolution);
    TheDisplay.AttachPerimeter(&ThePerimeter);
    TheDisplay.AttachBoundary(&ThePerimeter.Boundary);
}

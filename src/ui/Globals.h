#pragma once

#include "draw/ClassPaverColour.h"
#include "io/ClassCommandLine.h"
#include "io/ClassFileHandler.h"
#include "io/ClassSemaphore.h"
#include "layout/ClassTheSolution.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "platform/Platform.h"
#include "ui/ClassButtonHandler.h"
#include "ui/ClassContextState.h"
#include "ui/ClassDisplay.h"
#include "ui/ClassMouseHandler.h"
#include "ui/ClassSilly.h"

#include <cstdint>
#include <string>

// The program's global objects, one of each, living from start-up to the end of the process.
// Built once with the platform they should use and the command line the program was started with;
// a test builds its own.
class Globals
{
public:
    explicit Globals(const platform::Platform& platform, ClassCommandLine commandLine = ClassCommandLine());
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    platform::Platform ThePlatform;

    // Read once, before anything asks whether the sibling program is in charge.
    const ClassCommandLine CommandLine;
    ClassSemaphore Semaphores;

    bool FormLoadComplete = false;
    // Long operations draw less as they go when the display is slow to update.
    bool ThinClientMode = false;
    double PrinterJobNumber = 0.0;
    std::string PrinterDeviceName;
    // The main help page, named at start-up.
    std::string HelpFile;

    ClassPaverColour PaverColour;
    ClassTheProblem CurrentProblem;
    ClassTheProblem WizardProblem;
    ClassTheSolution TheSolution;
    ClassThePerimeter ThePerimeter;
    ClassDisplay TheDisplay;
    // Design files, the recent-file list and the export.
    ClassFileHandler FileHandler;
    // The main window's command buttons and the editing on its drawing surface; the window attaches
    // itself to both.
    ClassButtonHandler ButtonHandler;
    // Where the last right click landed, for the popup command chosen after it.
    ClassContextState ContextState;
    ClassSilly SillyHandler;
    ClassMouseHandler MouseHandler;

    // How many operations that give the event loop turns are under way. While any is, the menus,
    // the editing keys and closing the window wait, so that nothing can save, undo or end a design
    // that is half built.
    int32_t YieldingOperations = 0;
};

#pragma once

#include "layout/ClassTheSolution.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/Platform.h"
#include "ui/ClassDisplay.h"
#include "ui/ClassPaverColour.h"

// The program's global objects, one of each, living from start-up to the end of the process.
// Built once with the platform they should use; a test builds its own.
class Globals
{
public:
    explicit Globals(const platform::Platform& platform);
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    platform::Platform ThePlatform;

    // Answers "no sibling program" until the command line is read.
    FixedSiblingOperation SiblingOperationInForce;

    // Long operations draw less as they go when the display is slow to update.
    bool ThinClientMode = false;

    ClassPaverColour PaverColour;
    ClassTheProblem CurrentProblem;
    ClassTheProblem WizardProblem;
    ClassTheSolution TheSolution;
    ClassThePerimeter ThePerimeter;
    ClassDisplay TheDisplay;
};

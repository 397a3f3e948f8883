#include "ui/ClassMouseHandler.h"

void ClassMouseHandler::EnableMouseHandler()
{
    Enabled = true;
}

void ClassMouseHandler::DisableMouseHandler()
{
    Enabled = false;
}

bool ClassMouseHandler::IsMouseHandlerEnabled() const
{
    return Enabled;
}

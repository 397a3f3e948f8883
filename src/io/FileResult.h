#pragma once

#include <cstdint>

// How a file command ended. The main window turns each into its message; the numbers are fixed.
enum FileResult : int32_t
{
    FileResultCorrupt = 0, // the design read does not validate; nothing was changed
    FileResultOpened = 1,
    FileResultIncompatible = 2, // not a design file of this program, or one that does not end properly
    FileResultSaved = 3,
    FileResultOpenError = 4, // the file broke off or held a value that is not one
    FileResultNotFound = 5,
    FileResultSaveError = 6,
    FileResultCancelled = 7
};

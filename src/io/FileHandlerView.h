#pragma once

#include <cstdint>
#include <string>

// The parts of the main window that the file handler keeps up to date: the caption, which names the
// current design file, the number of recent-file entries the File menu shows, and the status
// panel's progress bar while a file is read or written. The main window implements it; until one is
// attached the file handler shows nothing.
class FileHandlerView
{
public:
    virtual ~FileHandlerView() = default;

    virtual void SetCaption(const std::string& caption) = 0;
    // Shows the first `count` recent-file entries and hides the rest (all of them, with their
    // separator, when count is 0).
    virtual void SetFileListCountVisible(int16_t count) = 0;

    // The progress bar runs from 0 to 100.
    virtual void WriteFileSaveProgressBar(int16_t value) = 0;
    // Runs the bar up to its end, then back to its start: the file is done.
    virtual void GraduallyFinishProgressBar() = 0;
    virtual void ClearProgressBar() = 0;
};

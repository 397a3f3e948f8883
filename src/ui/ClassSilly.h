#pragma once

#include <cstdint>
#include <functional>

namespace platform {
class Dialogs;
}

// Watches the characters typed on the drawing surface for a fixed word; when it has been typed in
// one go, asks for the password and, given it, shows the hidden form. It only watches: the keys do
// their editing work all the same.
class ClassSilly
{
public:
    explicit ClassSilly(platform::Dialogs& dialogs);

    // Shows the hidden form and returns when it is closed; an empty function detaches. Until one is
    // attached, the right password shows nothing.
    void AttachFormLauncher(std::function<void()> showForm) { ShowForm = std::move(showForm); }

    void SwallowKeys(int16_t KeyAscii);

private:
    platform::Dialogs& TheDialogs;
    std::function<void()> ShowForm;
    // 1-based place in the word of the next character expected.
    int16_t Position = 1;
};

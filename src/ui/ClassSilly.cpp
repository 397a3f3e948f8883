#include "ui/ClassSilly.h"

#include "platform/Dialogs.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view KeyWord = "wimbrel";
constexpr std::string_view Password = "TOADFERN";

} // namespace

ClassSilly::ClassSilly(platform::Dialogs& dialogs) : TheDialogs(dialogs) {}

void ClassSilly::SwallowKeys(int16_t KeyAscii)
{
    const bool inWord = Position >= 1 && Position <= static_cast<int16_t>(KeyWord.size());
    // Codes outside 1..255 are no single character of the word; the word itself is plain ASCII, so
    // comparing codes is exact.
    const bool matches = inWord && KeyAscii >= 1 && KeyAscii <= 255 &&
                         KeyAscii == static_cast<unsigned char>(KeyWord[Position - 1]);
    if (!matches) {
        // The mistyped key is not taken as a fresh start of the word.
        Position = 1;
        return;
    }
    ++Position;
    if (Position <= static_cast<int16_t>(KeyWord.size())) {
        return;
    }

    const std::optional<std::string> answer =
        TheDialogs.ShowInputBox({"What's the magic word?", "Tkngd", ""});
    // Whatever the answer, the next attempt types the whole word again.
    Position = 1;
    if (answer && *answer == Password && ShowForm) {
        ShowForm();
    }
}

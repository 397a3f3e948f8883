// The key listener on the drawing surface: which typings ask for the password, what the answer
// does, and that every attempt starts again from the first letter.

#include "ui/ClassSilly.h"
#include "platform/headless/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::headless::ScriptedDialogs;

// Each input box the listener raises must carry this prompt and this title to meet the
// expectations queued with ExpectInputBox.
constexpr const char* Prompt = "What's the magic word?";
constexpr const char* Title = "Tkngd";

// Goes through unsigned char before widening, so a byte above 127 becomes a code from 128 to 255
// rather than a negative one; 'w' gives 119.
std::vector<int16_t> Keys(std::string_view typed)
{
    std::vector<int16_t> keys;
    for (const char c : typed) {
        keys.push_back(static_cast<int16_t>(static_cast<unsigned char>(c)));
    }
    return keys;
}

// Puts one code ahead of the letters that no char of the typed text could give, such as 256 + 'w'
// = 375 or -256 + 'w' = -137.
std::vector<int16_t> Keys(int16_t first, std::string_view rest)
{
    std::vector<int16_t> keys{first};
    const std::vector<int16_t> more = Keys(rest);
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// Dialogs is declared before Silly, so it is built first and already exists when Silly takes it in
// its initialiser.
struct SillyWorld
{
    ScriptedDialogs Dialogs;
    ClassSilly Silly{Dialogs};
    int FormsShown = 0;

    SillyWorld()
    {
        // The lambda captures this, so a copied or moved world would still count forms in the
        // original; each test builds its world in place.
        Silly.AttachFormLauncher([this] { ++FormsShown; });
    }

    // One SwallowKeys call per code, in the order given, as the keys arrive from the keyboard.
    void Type(const std::vector<int16_t>& keys)
    {
        for (const int16_t key : keys) {
            Silly.SwallowKeys(key);
        }
    }
    void Type(std::string_view typed) { Type(Keys(typed)); }
};

TEST(ClassSilly, TheWordTypedInOneGoAsksOnceAndTheRightPasswordShowsTheFormOnce)
{
    SillyWorld w;
    w.Dialogs.ExpectInputBox(Prompt, Title, "TOADFERN");
    // All but the last letter: no box yet.
    w.Type("wimbre");
    EXPECT_TRUE(w.Dialogs.InputBoxesShown().empty()) << "not before the last letter";

    w.Type("l");
    ASSERT_EQ(w.Dialogs.InputBoxesShown().size(), 1u);
    // The box opens with no text filled in.
    EXPECT_EQ(w.Dialogs.InputBoxesShown()[0].DefaultText, "");
    // Streams the first mismatch only when there is one, so a failure says what differed.
    EXPECT_TRUE(w.Dialogs.AllMet()) << (w.Dialogs.Mismatches().empty() ? "" : w.Dialogs.Mismatches()[0]);
    EXPECT_EQ(w.FormsShown, 1);
    EXPECT_TRUE(w.Dialogs.Shown().empty()) << "no message box besides";
}

TEST(ClassSilly, OnlyTheWholeWordTypedExactlyAndInOneGoAsksForThePassword)
{
    struct Case
    {
        const char* Name;
        std::vector<int16_t> Keys;
        std::size_t Prompts;
    };
    // Prompts is how many boxes each typing must raise. The word only counts from a fresh start:
    // after the prompt in "wimbrelimbrel" the tail "imbrel" asks nothing, and in "wimbwimbrel" the
    // second w arrives mid-attempt, so the rest never matches. A code of 375 shares 'w''s low byte
    // (375 & 0xFF = 119) yet does not count, so codes are compared whole.
    const Case cases[] = {
        {"the word", Keys("wimbrel"), 1},
        {"after stray keys", Keys("qx wimbrel"), 1},
        {"the word twice", Keys("wimbrelwimbrel"), 2},
        {"all but the last letter", Keys("wimbre"), 0},
        {"a capital letter in it", Keys("wimBrel"), 0},
        {"capitalised", Keys("Wimbrel"), 0},
        {"a wrong letter inserted mid-way", Keys("wimzbrel"), 0},
        {"a wrong letter in place of one", Keys("wimzrel"), 0},
        {"the first letter twice", Keys("wwimbrel"), 0},
        {"a restart mid-way is not taken as a new start", Keys("wimbwimbrel"), 0},
        {"the tail again after a prompt", Keys("wimbrelimbrel"), 1},
        {"a code above 255 sharing the first letter's low byte", Keys(256 + 'w', "imbrel"), 0},
        {"a negative code sharing the first letter's low byte", Keys(-256 + 'w', "imbrel"), 0},
        {"a code of nothing before the word", Keys(0, "wimbrel"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SillyWorld w;
        for (std::size_t i = 0; i < c.Prompts; ++i) {
            // A nullopt answer is the cancelled box, so no case here can reach the form.
            w.Dialogs.ExpectInputBox(Prompt, Title, std::nullopt);
        }
        w.Type(c.Keys);
        EXPECT_EQ(w.Dialogs.InputBoxesShown().size(), c.Prompts);
        EXPECT_TRUE(w.Dialogs.AllMet());
        EXPECT_EQ(w.FormsShown, 0);
    }
}

TEST(ClassSilly, AnyOtherAnswerShowsNoFormAndTheNextAttemptStartsFromTheFirstLetter)
{
    struct Case
    {
        const char* Name;
        std::optional<std::string> Answer;
    };
    // Only the exact answer the first test uses opens the form; case, length, a trailing space, an
    // empty answer and a cancel are all refused.
    const Case cases[] = {
        {"wrong", "FROGMOSS"},
        {"lower case", "toadfern"},
        {"one letter short", "TOADFER"},
        {"a trailing space", "TOADFERN "},
        {"empty", ""},
        {"cancelled", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SillyWorld w;
        w.Dialogs.ExpectInputBox(Prompt, Title, c.Answer);
        w.Type("wimbrel");
        EXPECT_EQ(w.FormsShown, 0);

        // Only the letters after the first: the attempt is over, so they ask nothing.
        w.Type("imbrel");
        // Still the single box from the first attempt.
        EXPECT_EQ(w.Dialogs.InputBoxesShown().size(), 1u);

        // A fresh attempt from the first letter asks again, and the right answer now shows the
        // form once.
        w.Dialogs.ExpectInputBox(Prompt, Title, "TOADFERN");
        w.Type("wimbrel");
        EXPECT_EQ(w.Dialogs.InputBoxesShown().size(), 2u);
        EXPECT_TRUE(w.Dialogs.AllMet());
        EXPECT_EQ(w.FormsShown, 1);
    }
}

TEST(ClassSilly, WithNoFormAttachedTheRightPasswordShowsNothing)
{
    ScriptedDialogs dialogs;
    ClassSilly silly{dialogs};
    dialogs.ExpectInputBox(Prompt, Title, "TOADFERN");
    dialogs.ExpectInputBox(Prompt, Title, "TOADFERN");
    // The word twice with the right answer each time: two boxes, and nothing to launch.
    for (const int16_t key : Keys("wimbrelwimbrel")) {
        silly.SwallowKeys(key);
    }
    EXPECT_TRUE(dialogs.AllMet()) << "asked each time all the same";

    int formsShown = 0;
    silly.AttachFormLauncher([&formsShown] { ++formsShown; });
    // An empty function replaces the counting launcher, so attaching {} detaches it.
    silly.AttachFormLauncher({});
    dialogs.ExpectInputBox(Prompt, Title, "TOADFERN");
    for (const int16_t key : Keys("wimbrel")) {
        silly.SwallowKeys(key);
    }
    EXPECT_TRUE(dialogs.AllMet());
    EXPECT_EQ(formsShown, 0) << "detached";
}

} // namespace

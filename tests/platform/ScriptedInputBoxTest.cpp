// The scripted input box: answers come from the script, every box is recorded, and a box that
// differs from its expectation or that nobody scripted is reported.

#include "platform/headless/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using platform::InputBoxRequest;
using platform::headless::ScriptedDialogs;

// Prompt, title and an empty default text, the box every case below shows.
const InputBoxRequest MagicWord{"What's the magic word?", "Tkngd", ""};

TEST(ScriptedInputBox, AnswersInScriptOrderAndRecordsEveryBox)
{
    ScriptedDialogs dialogs;
    // Each expectation is checked against the prompt and title of the next box; a nullopt answer
    // stands for Cancel.
    dialogs.ExpectInputBox("What's the magic word?", "Tkngd", "TOADFERN");
    dialogs.ExpectInputBox("What's the magic word?", "Tkngd", std::nullopt);
    // An answer with nothing to check: the third box takes it whatever its prompt and title are.
    dialogs.AnswerInputBox("");

    EXPECT_EQ(dialogs.ShowInputBox(MagicWord), std::optional<std::string>("TOADFERN"));
    EXPECT_EQ(dialogs.ShowInputBox(MagicWord), std::nullopt) << "cancelled";
    EXPECT_EQ(dialogs.ShowInputBox({"Anything", "Else", "x"}), std::optional<std::string>(""));

    // Every box is recorded, the unchecked one too, with its own prompt and default text.
    ASSERT_EQ(dialogs.InputBoxesShown().size(), 3u);
    EXPECT_EQ(dialogs.InputBoxesShown()[2].Prompt, "Anything");
    EXPECT_EQ(dialogs.InputBoxesShown()[2].DefaultText, "x");
    EXPECT_TRUE(dialogs.AllMet());
    // Message boxes are kept in a record of their own, so input boxes never add to it.
    EXPECT_TRUE(dialogs.Shown().empty()) << "input boxes are no message boxes";
}

TEST(ScriptedInputBox, ReportsWhatDiffersWhatNobodyScriptedAndWhatWasNeverShown)
{
    struct Case
    {
        const char* Name;
        std::optional<std::string> ExpectedPrompt;
        std::optional<std::string> ExpectedTitle;
        bool Show;
        std::optional<std::string> Answer;
        bool Met;
    };
    // A wrong prompt or title still gets the scripted answer but makes AllMet false; an unscripted
    // box is answered as a cancel; an expectation that is never used leaves AllMet false.
    const Case cases[] = {
        {"as expected", "What's the magic word?", "Tkngd", true, "ok", true},
        {"another prompt", "Password?", "Tkngd", true, "ok", false},
        {"another title", "What's the magic word?", "Quarnel Tessaly 2005", true, "ok", false},
        {"unscripted: cancelled", std::nullopt, std::nullopt, true, std::nullopt, false},
        {"scripted, never shown", "What's the magic word?", "Tkngd", false, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ScriptedDialogs dialogs;
        if (c.ExpectedPrompt) {
            dialogs.ExpectInputBox(*c.ExpectedPrompt, *c.ExpectedTitle, "ok");
        }
        if (c.Show) {
            EXPECT_EQ(dialogs.ShowInputBox(MagicWord), c.Answer);
        }
        EXPECT_EQ(dialogs.AllMet(), c.Met);
        // An expectation is used up when its box is shown, even when the box does not match it, so
        // only an unshown one stays pending.
        EXPECT_EQ(dialogs.Pending(), c.Show ? 0u : 1u);
    }
}

} // namespace

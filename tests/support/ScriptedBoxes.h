#pragma once

#include "platform/headless/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace support {

// Every box the test expected came, with the text, icon and buttons it expected: what a test world
// checks when it goes.
inline void ExpectEveryScriptedBoxMet(const platform::headless::ScriptedDialogs& dialogs)
{
    for (const std::string& mismatch : dialogs.Mismatches()) {
        ADD_FAILURE() << mismatch;
    }
    EXPECT_EQ(dialogs.Pending(), 0U);
}

} // namespace support

/*
 * Checks the colour and show settings of ClassPaverColour through its getters and setters. The
 * tests cover which show switches are on at creation, that each switch sets only itself, and the
 * stored start values of the fixed and settable colours. They also check that the user-defined
 * colour follows the clear colour, that every family reads one normal colour, and that
 * SetAllDefaultColor brings back colours but leaves switches as set. Each test makes its own
 * objects, so no state passes between tests.
 */
#include "draw/ClassPaverColour.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Getter = platform::Colour (ClassPaverColour::*)() const;

// One row of the colour table: a name printed when the row fails, the getter to call on a new
// object, and the value it must return.
struct FixedColourCase
{
    std::string Name;
    // A pointer to a const member returning platform::Colour, so every colour getter fits one
    // column and is called with .* on the same object.
    Getter Get;
    platform::Colour Expected; // written as the stored 0x00BBGGRR value, not through Rgb()
};

} // namespace

TEST(ClassPaverColour, ShowsUserDefinedCellsAndGridButHidesFrameBlocksAtCreation)
{
    // No setter is called, so only the start values are read.
    const ClassPaverColour colours;
    EXPECT_TRUE(colours.DoWeShowUserDefinedPerimeterPavers());
    EXPECT_TRUE(colours.DoWeShowPerimeterGridLines());
    EXPECT_FALSE(colours.DoWeShowPerimeterPavers());
    EXPECT_FALSE(colours.DoWeShowDummyPerimeterPavers());
}

TEST(ClassPaverColour, EachSwitchKeepsWhatItWasGivenAndTouchesNoOther)
{
    // std::function lets each setter and its getter sit in one list although they are different
    // member pointers.
    struct SwitchCase
    {
        std::string Name;
        std::function<void(ClassPaverColour&, bool)> Set;
        std::function<bool(const ClassPaverColour&)> Get;
    };
    const std::vector<SwitchCase> cases = {
        {"user-defined", &ClassPaverColour::SetShowUserDefinedPerimeterPavers,
         &ClassPaverColour::DoWeShowUserDefinedPerimeterPavers},
        {"grid lines", &ClassPaverColour::SetShowPerimeterGridLines,
         &ClassPaverColour::DoWeShowPerimeterGridLines},
        {"frame blocks", &ClassPaverColour::SetShowPerimeterPavers,
         &ClassPaverColour::DoWeShowPerimeterPavers},
        {"dummy blocks", &ClassPaverColour::SetShowDummyPerimeterPavers,
         &ClassPaverColour::DoWeShowDummyPerimeterPavers},
    };
    for (const SwitchCase& flipped : cases) {
        for (const bool value : {true, false}) {
            // For every switch and both values, one object is flipped while a second new one stays
            // as made; every other switch must read the same on both, so a setter that moves a
            // neighbour fails naming both switches.
            ClassPaverColour colours;
            const ClassPaverColour untouched;
            flipped.Set(colours, value);
            EXPECT_EQ(flipped.Get(colours), value) << flipped.Name;
            for (const SwitchCase& other : cases) {
                if (other.Name != flipped.Name) {
                    EXPECT_EQ(other.Get(colours), other.Get(untouched))
                        << flipped.Name << " moved " << other.Name;
                }
            }
        }
    }
}

TEST(ClassPaverColour, FixedColoursHaveRedInTheLowByte)
{
    const std::vector<FixedColourCase> cases = {
        {"default clear", &ClassPaverColour::GetDefaultClearPaverDisplayColor, 0x9A690D},
        {"default normal", &ClassPaverColour::GetDefaultNormalPaverDisplayColour, 0xBEEFFF},
        {"unmovable", &ClassPaverColour::GetUnmovablePaverColor, 0x00FFFF},
        {"perimeter", &ClassPaverColour::GetPerimeterPaverColor, 0x00FFFF},
        {"dummy perimeter", &ClassPaverColour::GetDummyPerimeterPaverColor, 0x00D0D0},
        {"grid", &ClassPaverColour::GetPerimeterGridColor, 0x0080FF},
        {"deleted", &ClassPaverColour::GetDeletedPaverColor, 0x808080},
        {"deleted highlighted", &ClassPaverColour::GetDeletedHighlightedPaverColor, 0x0000A0},
        {"highlighted", &ClassPaverColour::GetHighlightedPaverColor, 0x0000FF},
        {"selection box", &ClassPaverColour::GetMouseSelectionBoxColor, 0xFF0000},
        {"clear form", &ClassPaverColour::GetClearFormColor, 0x8000000F},
        {"boundary vertex", &ClassPaverColour::GetBoundaryVerticeColor, 0xFFFF00},
        {"boundary line", &ClassPaverColour::GetBoundaryLineColor, 0xFFFFFF},
        {"outer edge", &ClassPaverColour::GetOuterEdgeColor, 0xE0E6BE},
        // At creation the settable colours hold their defaults.
        {"clear", &ClassPaverColour::GetClearPaverDisplayColor, 0x9A690D},
        {"user-defined", &ClassPaverColour::GetUserDefinedPerimeterColor, 0x9A690D},
    };
    // Every row reads from this one object, so a getter that changed it would show up in the rows
    // after it.
    const ClassPaverColour colours;
    for (const FixedColourCase& c : cases) {
        EXPECT_EQ((colours.*c.Get)(), c.Expected) << c.Name;
    }
}

TEST(ClassPaverColour, ExcludedCellsAlwaysTakeTheBackgroundOfTheGrid)
{
    ClassPaverColour colours;
    // The last value equals the clear default in the table above, so setting a value back to that
    // default is checked along with two others.
    for (const platform::Colour background : {platform::Rgb(1, 2, 3), platform::Rgb(0, 0, 0), 0x9A690Du}) {
        colours.SetClearPaverDisplayColor(background);
        EXPECT_EQ(colours.GetClearPaverDisplayColor(), background);
        // After each set the user-defined colour reads exactly the clear colour just given.
        EXPECT_EQ(colours.GetUserDefinedPerimeterColor(), background);
    }
}

TEST(ClassPaverColour, EveryFamilyIsDrawnInTheOneNormalColour)
{
    ClassPaverColour colours;
    const platform::Colour initial = colours.GetNormalPaverColor(0);
    // Families below zero, zero and far above it all read what family 0 reads, so the family
    // number picks no colour of its own.
    for (const int32_t family : {-1, 0, 5, 12, 99}) {
        EXPECT_EQ(colours.GetNormalPaverColor(family), initial) << family;
    }
    // Setting family 3 changes what every family reads, -1 and 12 included.
    colours.SetNormalPaverColor(3, platform::Rgb(10, 20, 30));
    for (const int32_t family : {-1, 0, 3, 12}) {
        EXPECT_EQ(colours.GetNormalPaverColor(family), platform::Rgb(10, 20, 30)) << family;
    }
}

TEST(ClassPaverColour, SetAllDefaultColorBringsBackBothSettableColoursOnly)
{
    ClassPaverColour colours;
    colours.SetClearPaverDisplayColor(platform::Rgb(1, 1, 1));
    colours.SetNormalPaverColor(0, platform::Rgb(2, 2, 2));
    colours.SetShowPerimeterPavers(true);
    // The frame-block switch was set to true above, so the check after the reset shows that
    // SetAllDefaultColor leaves switches alone.
    colours.SetAllDefaultColor();
    EXPECT_EQ(colours.GetClearPaverDisplayColor(), colours.GetDefaultClearPaverDisplayColor());
    EXPECT_EQ(colours.GetNormalPaverColor(0), colours.GetDefaultNormalPaverDisplayColour());
    EXPECT_TRUE(colours.DoWeShowPerimeterPavers());
}

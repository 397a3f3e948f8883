/*
 * Checks the request ClassCommandLine reads from a list of arguments: whether it is switched on,
 * its operation and its path. A table of cases covers switches in any letter case and order, /Edit
 * prevailing over /New, path pieces joined, and switches that are not whole arguments. It also
 * covers lists that must give no request at all. Two further tests check that main's argv skips
 * its first entry and that a default-built command line asks for nothing.
 */
#include "io/ClassCommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CommandLineCase
{
    // Used as the test's name, so it holds only letters, digits and underscores.
    const char* Name;
    std::vector<std::string> Arguments;
    bool Active;
    int32_t Operation;
    std::string Path;
};

class CommandLineTable : public ::testing::TestWithParam<CommandLineCase>
{
};

// All three values are checked for every case, so a request that is not switched on must also
// report no operation and an empty path.
TEST_P(CommandLineTable, GivesTheRequestOrNothing)
{
    const CommandLineCase& c = GetParam();
    const ClassCommandLine commandLine(c.Arguments);
    EXPECT_EQ(commandLine.isHWZ6Active(), c.Active);
    EXPECT_EQ(commandLine.getHWZ6Operation(), c.Operation);
    EXPECT_EQ(commandLine.getHWZ6FullPathAndFilename(), c.Path);
}

// The path is everything after the chosen operation switch, joined with single blanks. In
// SwitchesInAnyOrder, the later /ACTIVATE therefore ends up in the path "/srv/p /ACTIVATE" and
// still switches the request on. /Edit is chosen whenever it is present: after /New it takes only
// what follows it, and before /New it swallows "/New /srv/b". In
// EditLastWithNothingAfterItIsNoRequest, /Edit is chosen, leaving an empty path, so the whole
// request is void even though /New had a path.
const CommandLineCase Cases[] = {
    {"NoArguments", {}, false, SiblingOperationNone, ""},
    {"NewDesign",
     {"/ACTIVATE", "/New", "/home/ann/Plots/Smith"},
     true,
     SiblingOperationNew,
     "/home/ann/Plots/Smith"},
    {"EditDesign",
     {"/ACTIVATE", "/Edit", "/home/ann/Plots/Smith.kvx"},
     true,
     SiblingOperationEdit,
     "/home/ann/Plots/Smith.kvx"},
    {"LowerCaseSwitches", {"/activate", "/edit", "/srv/p.kvx"}, true, SiblingOperationEdit, "/srv/p.kvx"},
    {"MixedCaseSwitches", {"/AcTiVaTe", "/nEW", "/srv/p"}, true, SiblingOperationNew, "/srv/p"},
    {"SwitchesInAnyOrder", {"/New", "/srv/p", "/ACTIVATE"}, true, SiblingOperationNew, "/srv/p /ACTIVATE"},
    {"EditWinsOverNew",
     {"/ACTIVATE", "/New", "/srv/first", "/Edit", "/srv/second"},
     true,
     SiblingOperationEdit,
     "/srv/second"},
    {"EditBeforeNewTakesTheRestAsItsPath",
     {"/ACTIVATE", "/Edit", "/srv/a.kvx", "/New", "/srv/b"},
     true,
     SiblingOperationEdit,
     "/srv/a.kvx /New /srv/b"},
    {"PathSplitOverArgumentsIsJoinedWithOneBlank",
     {"/ACTIVATE", "/New", "/home/ann/My", "Plots/Smith"},
     true,
     SiblingOperationNew,
     "/home/ann/My Plots/Smith"},
    {"PathKeepsQuotesAndTrailingBlanks",
     {"/ACTIVATE", "/New", "\"/srv/p\" "},
     true,
     SiblingOperationNew,
     "\"/srv/p\" "},
    {"PathHoldingNewIsNotASwitch",
     {"/ACTIVATE", "/Edit", "/home/ann/new/plot.kvx"},
     true,
     SiblingOperationEdit,
     "/home/ann/new/plot.kvx"},
    {"PathHoldingEditIsNotASwitch",
     {"/ACTIVATE", "/New", "/srv/edit/NEW/plot"},
     true,
     SiblingOperationNew,
     "/srv/edit/NEW/plot"},
    {"PathEndingInNewIsNotASwitch",
     {"/ACTIVATE", "/Edit", "/srv/plots/new"},
     true,
     SiblingOperationEdit,
     "/srv/plots/new"},
    {"SwitchGluedToPathIsNoSwitch", {"/ACTIVATE", "/New/srv/p"}, false, SiblingOperationNone, ""},
    {"ActivateInsideAnArgumentIsNoSwitch",
     {"/srv/ACTIVATE", "/New", "/srv/p"},
     false,
     SiblingOperationNone,
     ""},
    {"NewWithoutActivate", {"/New", "/srv/p"}, false, SiblingOperationNone, ""},
    {"EditWithoutActivate", {"/Edit", "/srv/p.kvx"}, false, SiblingOperationNone, ""},
    {"ActivateAlone", {"/ACTIVATE"}, false, SiblingOperationNone, ""},
    {"ActivateWithAPathButNoOperation", {"/ACTIVATE", "/srv/p"}, false, SiblingOperationNone, ""},
    {"NewWithNothingAfterIt", {"/ACTIVATE", "/New"}, false, SiblingOperationNone, ""},
    {"NewWithAnEmptyArgument", {"/ACTIVATE", "/New", ""}, false, SiblingOperationNone, ""},
    {"NewWithOnlyBlanks", {"/ACTIVATE", "/New", " ", ""}, false, SiblingOperationNone, ""},
    {"EditLastWithNothingAfterItIsNoRequest",
     {"/ACTIVATE", "/New", "/srv/p", "/Edit"},
     false,
     SiblingOperationNone,
     ""},
};

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTable, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<CommandLineCase>& info) {
                             // Each case's Name gives the test's name.
                             return info.param.Name;
                         });

TEST(ClassCommandLine, MainArgumentsSkipTheProgramName)
{
    const char* argv[] = {"/ACTIVATE", "/ACTIVATE", "/Edit", "/srv/p.kvx", nullptr};
    // The count 4 leaves out the closing nullptr. argv[0] is taken as the program's name and
    // skipped, so only the second "/ACTIVATE" switches the request on.
    const ClassCommandLine fromMain(4, argv);
    EXPECT_TRUE(fromMain.isHWZ6Active());
    EXPECT_EQ(fromMain.getHWZ6FullPathAndFilename(), "/srv/p.kvx");

    // A program named like the switch does not activate anything by its name alone.
    const char* alone[] = {"/ACTIVATE", "/Edit", "/srv/p.kvx", nullptr};
    // Here the only "/ACTIVATE" is argv[0], so no switch is seen and there is no request.
    EXPECT_FALSE(ClassCommandLine(3, alone).isHWZ6Active());
}

TEST(ClassCommandLine, StartedByTheUserAsksForNothing)
{
    // Built with no arguments at all, as when the user starts the program directly.
    const ClassCommandLine commandLine;
    EXPECT_FALSE(commandLine.isHWZ6Active());
    EXPECT_EQ(commandLine.getHWZ6Operation(), SiblingOperationNone);
    EXPECT_EQ(commandLine.getHWZ6FullPathAndFilename(), "");
}

} // namespace

// The design file: a small file written by hand opens into exactly the design it describes and is
// written back byte for byte; every kind of damage, and every value no design can hold, ends with its
// result code and leaves the design exactly as it was, never half-loaded.

#include "io/DesignFile.h"

#include "io/FileWorld.h"
#include "model/ClassFamilyDetails.h"
#include "support/Designs.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>

#include <sys/resource.h>

namespace {

using support::DesignSnapshot;
using support::Replaced;
using support::SmallDesignFile;

// W holds the world, the headless platform, the sibling state and the view that records progress,
// and it is built anew for each test. Format constructs a fresh DesignFile on every call, so
// nothing carries over from a Write to the next Read.
class DesignFileTest : public ::testing::Test
{
protected:
    DesignFile Format()
    {
        return DesignFile(W.World.ThePlatform, W.World.CurrentProblem, W.World.ThePerimeter,
                          W.World.TheSolution, W.Sibling, &W.View);
    }

    // Writes text to design.kvx in the scratch folder and reads it back, returning the read's
    // result code.
    FileResult Open(const std::string& text) { return Format().Read(W.Put("design.kvx", text)); }

    // A design that differs from the small one everywhere, so that a change is plain to see, with
    // an undo step and a paver on the clipboard.
    void BuildPreviousDesign()
    {
        // This grid is 2310 by 2310, unlike the small design's 3000 by 2000, so an open that
        // leaked any part of the file would show in the snapshot.
        ASSERT_TRUE(support::DefineDesign(W.World.CurrentProblem, FamilyEssolt, {9}, 2310, 2310));
        W.World.ThePerimeter.NewPerimeter();
        W.World.ThePerimeter.AddNewUserDefinedPerimeterPaver(750, 750, 750, 750);
        W.World.TheSolution.AddNewPaver(0, 0, 750, 750);
        W.World.TheSolution.setState(SolutionStateSolved);
        // The undo step is pushed before the circle is added. With one circle present (index 1),
        // popping it must bring the circle index back to 0.
        W.World.CurrentProblem.PushUndo();
        W.World.ThePerimeter.Boundary.AddNewCircleBoundary(600, 1125, 1125);
        // Highlighting the single layout paver before copying puts one entry on the clipboard,
        // which a failed open must keep.
        W.World.TheSolution.HighlightAllPavers();
        ASSERT_TRUE(W.World.TheSolution.CopyOperation());
        // Marks the design changed, a flag that a failed open must not clear.
        W.World.TheSolution.FlagHandler.ChangedSolution();
    }

    // Everything BuildPreviousDesign made is there as it was made.
    void ExpectPreviousDesign(const DesignSnapshot& before)
    {
        // The snapshot does not cover the perimeter state, the clipboard, the change flag or the
        // undo stack, so each is checked on its own below.
        EXPECT_EQ(support::Snapshot(W.World), before);
        EXPECT_EQ(W.World.ThePerimeter.getState(), PerimeterBuilt);
        EXPECT_EQ(W.World.ThePerimeter.GetMaxWidth(), 2250);
        EXPECT_EQ(W.World.TheSolution.CountCopyPasteList(), 1);
        EXPECT_TRUE(W.World.TheSolution.FlagHandler.IsDataChanged());
        ASSERT_FALSE(W.World.CurrentProblem.isUndoEmpty());
        // Popping the undo step changes the world, so this must be the last check in any test that
        // calls ExpectPreviousDesign.
        W.World.CurrentProblem.PopUndo();
        EXPECT_EQ(W.World.ThePerimeter.Boundary.getLastCircleBoundaryIndex(), 0)
            << "the undo step taken before";
        EXPECT_TRUE(W.World.CurrentProblem.isUndoEmpty());
    }

    // Built in a separate FileWorld so that computing the expected design never touches W.
    DesignSnapshot SmallDesign()
    {
        support::FileWorld other;
        support::BuildSmallDesign(other.World);
        return support::Snapshot(other.World);
    }

    support::FileWorld W;
};

// A file opened over a different design must replace all of it. The progress is "10" then
// "finish", and no dialog is shown.
TEST_F(DesignFileTest, AHandWrittenFileOpensIntoTheDesignItDescribes)
{
    BuildPreviousDesign();
    EXPECT_EQ(Open(SmallDesignFile()), FileResultOpened);
    EXPECT_EQ(support::Snapshot(W.World), SmallDesign());
    EXPECT_EQ(W.View.Progress, (std::vector<std::string>{"10", "finish"}));
    EXPECT_TRUE(W.Headless.Dialogs.Shown().empty());
}

// The written bytes equal the hand-written file once its date lines are swapped for the fixed
// clock's.
TEST_F(DesignFileTest, TheSmallDesignIsWrittenAsTheHandWrittenFile)
{
    support::BuildSmallDesign(W.World);
    const std::string path = W.PathOf("written.kvx");
    EXPECT_EQ(Format().Write(path), FileResultSaved);
    EXPECT_EQ(W.Bytes(path),
              Replaced(SmallDesignFile(), support::SmallDesignDateLines(), support::FixedClockDateLines()));
    EXPECT_EQ(W.View.Progress, (std::vector<std::string>{"10", "finish"}));
}

// Each reopening rebuilds the frame; the file's own copy of it is not added again, so the bytes
// stay the same however often the design goes round.
TEST_F(DesignFileTest, OpenedAndSavedAgainGivesTheSameBytesEveryTime)
{
    // Each round reads the bytes the previous round wrote, so any drift between reading and
    // writing would grow and show by the second round.
    std::string text = SmallDesignFile();
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(Open(text), FileResultOpened);
        const std::string path = W.PathOf("round.kvx");
        ASSERT_EQ(Format().Write(path), FileResultSaved);
        text = W.Bytes(path);
        EXPECT_EQ(text, Replaced(SmallDesignFile(), support::SmallDesignDateLines(),
                                 support::FixedClockDateLines()))
            << "round " << round;
    }
}

TEST_F(DesignFileTest, ValuesOfEveryWidthComeBackAsTheyWere)
{
    support::BuildSmallDesign(W.World);
    ClassBoundary& boundary = W.World.ThePerimeter.Boundary;
    // A third and a value near 40000 test float precision. 32767 and the 32-bit extremes test the
    // integer fields.
    boundary.WriteNewPolyBoundaryVerticeItem(1.0F / 3.0F, 39999.99F);
    boundary.WriteNewCircleBoundaryList(2);
    boundary.WriteNewCircleBoundaryData(1, BoundaryFinished, 0.5F, -0.25F, 32767.0F, -7, 2147483647);
    boundary.WriteNewCircleBoundaryData(2, BoundaryFinished, 100.0F, 100.0F, 1.0F, -2147483647 - 1, 0);
    // What a record is moved by is kept whatever it is; nothing reads it.
    W.World.TheSolution.AddNewUserDefinedPaver(2400, 1500, 300, 300, 0, 1, -2147483647 - 1, PaverKindField);
    W.World.TheSolution.AddNewUserDefinedPaver(2400, 1200, 300, 300, 1, 0, 2147483647, PaverKindField);
    const DesignSnapshot saved = support::Snapshot(W.World);

    const std::string path = W.PathOf("widths.kvx");
    ASSERT_EQ(Format().Write(path), FileResultSaved);
    ASSERT_EQ(Format().Read(path), FileResultOpened);
    const DesignSnapshot read = support::Snapshot(W.World);
    // Seven digits are what a single keeps in the file.
    EXPECT_NE(read.Vertices.back().X, 1.0F / 3.0F);
    EXPECT_FLOAT_EQ(read.Vertices.back().X, 1.0F / 3.0F);
    EXPECT_EQ(read, support::AsSaved(saved));
}

// ---- the header --------------------------------------------------------------------------------

struct HeaderCase
{
    // From is a piece of the small file and To the text that replaces it. The definition table
    // reuses this struct.
    const char* Name;
    std::string From;
    std::string To;
};

// Lets googletest print a case by its name instead of its raw bytes.
void PrintTo(const HeaderCase& c, std::ostream* os)
{
    *os << c.Name;
}

// The file's first four lines: 8, 3 and 9, then the format number 200. Each number has a blank on
// either side and ends in CRLF.
const std::string HeaderStart = " 8 \r\n 3 \r\n 9 \r\n 200 \r\n";

class RefusedHeaderTable : public DesignFileTest, public ::testing::WithParamInterface<HeaderCase>
{
};

// A refused header ends with only "clear" in the progress, without the "10" that damage found
// later in the file produces.
TEST_P(RefusedHeaderTable, IsIncompatibleAndChangesNothing)
{
    BuildPreviousDesign();
    const DesignSnapshot before = support::Snapshot(W.World);
    EXPECT_EQ(Open(Replaced(SmallDesignFile(), GetParam().From, GetParam().To)), FileResultIncompatible);
    EXPECT_EQ(support::Snapshot(W.World), before);
    EXPECT_EQ(W.View.Progress, (std::vector<std::string>{"clear"}));
}

// Formats 100 and 201 lie outside the readable range, and 40000 is beyond 16 bits. The company,
// the legal notice and the date and time lines are compared as text, so case, a trailing blank, a
// missing point or an empty line are all refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedHeaderTable,
    ::testing::Values(
        HeaderCase{"FormatTooOld", HeaderStart, " 8 \r\n 3 \r\n 9 \r\n 100 \r\n"},
        HeaderCase{"FormatTooNew", HeaderStart, " 8 \r\n 3 \r\n 9 \r\n 201 \r\n"},
        HeaderCase{"FormatBeyond16Bits", HeaderStart, " 8 \r\n 3 \r\n 9 \r\n 40000 \r\n"},
        HeaderCase{"FormatNotNumeric", HeaderStart, " 8 \r\n 3 \r\n 9 \r\ntwo hundred\r\n"},
        HeaderCase{"RevisionNotNumeric", HeaderStart, " 8 \r\n 3 \r\n 9a \r\n 200 \r\n"},
        HeaderCase{"MajorEmpty", HeaderStart, "\r\n 3 \r\n 9 \r\n 200 \r\n"},
        HeaderCase{"CompanyInOtherCase", "Quarnel Paving Systems\r\n", "Quarnel Paving systems\r\n"},
        HeaderCase{"CompanyWithATrailingBlank", "Quarnel Paving Systems\r\n", "Quarnel Paving Systems \r\n"},
        HeaderCase{"LegalNoticeWithoutItsPoint", "reserved.\r\n", "reserved\r\n"},
        HeaderCase{"DateLineEmpty", "Date saved: 2004-11-30\r\n", "\r\n"},
        HeaderCase{"TimeLineEmpty", "Time saved: 09:15:00\r\n", "\r\n"}));

// A folder, a missing path, an empty file, unrelated text and the first 30 bytes of a good file
// all read as incompatible, never as corrupt.
TEST_F(DesignFileTest, FilesThatAreNoDesignsAtAllAreIncompatible)
{
    std::filesystem::create_directory(W.Scratch / "a folder.kvx");
    const std::string folder = W.PathOf("a folder.kvx");
    const std::string missing = W.PathOf("missing.kvx");
    const std::string empty = W.Put("empty.kvx", "");
    const std::string text = W.Put("notes.kvx", "Shopping list\r\nmilk, eggs\r\n");
    const std::string cut = W.Put("cut.kvx", SmallDesignFile().substr(0, 30));
    for (const std::string& path : {folder, missing, empty, text, cut}) {
        EXPECT_EQ(Format().Read(path), FileResultIncompatible) << path;
    }
}

// Header lines are read as numbers, so "8.5", "+3", "1E1" and "200.4" pass. A file naming version
// 1.0.0 with format 150 opens too, and the date line's text is not parsed.
TEST_F(DesignFileTest, HeaderLinesOnlyNeedToBeNumbersAndFormatsFrom101AreRead)
{
    for (const std::string& header :
         {std::string(" 8 \r\n 3 \r\n 9 \r\n 101 \r\n"), std::string("8.5\r\n+3\r\n 1E1 \r\n 200.4 \r\n"),
          std::string(" 1 \r\n 0 \r\n 0 \r\n 150 \r\n")}) {
        EXPECT_EQ(Open(Replaced(SmallDesignFile(), HeaderStart, header)), FileResultOpened) << header;
    }
    const std::string otherDate = Replaced(SmallDesignFile(), "2004-11-30", "30/11/2004");
    EXPECT_EQ(Open(otherDate), FileResultOpened);
}

// ---- the definition ----------------------------------------------------------------------------

const std::string Sizes =
    " 3 \r\n 300 \r\n 300 \r\n 0 \r\n 300 \r\n 600 \r\n 0 \r\n 600 \r\n 600 \r\n 1 \r\n";
// The width 3000 and the length 2000 stand just before the perimeter heading. Sizes is a count of
// 3 followed by three records of two sizes and a flag.
const std::string Dimensions = " 3000 \r\n 2000 \r\nPerimeter";

class CorruptDefinitionTable : public DesignFileTest, public ::testing::WithParamInterface<HeaderCase>
{
};

// A definition that reads but is refused gives "10" then "clear", and the earlier design comes
// back whole.
TEST_P(CorruptDefinitionTable, IsCorruptAndChangesNothing)
{
    BuildPreviousDesign();
    const DesignSnapshot before = support::Snapshot(W.World);
    EXPECT_EQ(Open(Replaced(SmallDesignFile(), GetParam().From, GetParam().To)), FileResultCorrupt);
    ExpectPreviousDesign(before);
    EXPECT_EQ(W.View.Progress, (std::vector<std::string>{"10", "clear"}));
}

// The widths 1999 and 20001 lie just past the allowed range. The family line " 12 " is followed by
// the size count, so 13 and -1 name no family. A family's sizes must each appear exactly once, and
// every size must have area.
INSTANTIATE_TEST_SUITE_P(
    Values, CorruptDefinitionTable,
    ::testing::Values(
        HeaderCase{"WidthBelowTheMinimum", Dimensions, " 1999 \r\n 2000 \r\nPerimeter"},
        HeaderCase{"LengthAboveTheMaximum", Dimensions, " 3000 \r\n 20001 \r\nPerimeter"},
        HeaderCase{"FewerSizesThanTheFamilyHas", Sizes,
                   " 2 \r\n 300 \r\n 300 \r\n 0 \r\n 300 \r\n 600 \r\n 0 \r\n"},
        HeaderCase{"NoSizeUsed", Sizes,
                   " 3 \r\n 300 \r\n 300 \r\n 1 \r\n 300 \r\n 600 \r\n 1 \r\n 600 \r\n 600 \r\n 1 \r\n"},
        HeaderCase{"ASizeWithoutArea", Sizes,
                   " 3 \r\n 0 \r\n 300 \r\n 0 \r\n 300 \r\n 600 \r\n 0 \r\n 600 \r\n 600 \r\n 1 \r\n"},
        HeaderCase{"ASizeTheFamilyDoesNotHave", Sizes,
                   " 3 \r\n 299 \r\n 300 \r\n 0 \r\n 300 \r\n 600 \r\n 0 \r\n 600 \r\n 600 \r\n 1 \r\n"},
        HeaderCase{"AnUnusedSizeTheFamilyDoesNotHave", Sizes,
                   " 3 \r\n 300 \r\n 300 \r\n 0 \r\n 300 \r\n 600 \r\n 0 \r\n 600 \r\n 601 \r\n 1 \r\n"},
        HeaderCase{"ASizeListedTwiceAndAnotherMissing", Sizes,
                   " 3 \r\n 300 \r\n 300 \r\n 0 \r\n 300 \r\n 300 \r\n 0 \r\n 600 \r\n 600 \r\n 1 \r\n"},
        HeaderCase{"NoSuchFamily", " 12 \r\n 3 \r\n", " 13 \r\n 3 \r\n"},
        HeaderCase{"NoFamily", " 12 \r\n 3 \r\n", "-1 \r\n 3 \r\n"}));

// The records come in reverse order, and the first is written 600 by 300 instead of 300 by 600.
TEST_F(DesignFileTest, TheFamilysSizesMayStandInAnyOrderAndEitherWayRound)
{
    const std::string reordered =
        Replaced(SmallDesignFile(), Sizes,
                 " 3 \r\n 600 \r\n 600 \r\n 1 \r\n 600 \r\n 300 \r\n 0 \r\n 300 \r\n 300 \r\n 0 \r\n");
    EXPECT_EQ(Open(reordered), FileResultOpened);
}

TEST_F(DesignFileTest, AWidthSmallerThanTheLengthIsTakenAsStoredWithoutAQuestion)
{
    // No sibling operation is pending, so nothing else can supply or question the turned grid.
    ASSERT_EQ(W.World.CommandLine.getHWZ6Operation(), SiblingOperationNone);
    // The grid stands the other way round, so the file carries no frame of its own.
    const std::string frame =
        "Perimeter Object Data\r\n 6 \r\n"
        " 0 \r\n-100 \r\n 2700 \r\n 100 \r\n 0 \r\n 0 \r\n 1800 \r\n 2700 \r\n 100 \r\n 0 \r\n"
        "-100 \r\n-100 \r\n 100 \r\n 2000 \r\n 0 \r\n 2700 \r\n-100 \r\n 100 \r\n 2000 \r\n 0 \r\n";
    // Drops the four frame records, five values each, and lowers the count from 6 to 2 for the two
    // records left.
    const std::string text = Replaced(SmallDesignFile(), frame, "Perimeter Object Data\r\n 2 \r\n");
    EXPECT_EQ(Open(Replaced(text, Dimensions, " 2000 \r\n 3000 \r\nPerimeter")), FileResultOpened);
    EXPECT_TRUE(W.Headless.Dialogs.Shown().empty());
    EXPECT_EQ(W.World.CurrentProblem.GetProblemWidthInMM(), 2000);
    EXPECT_EQ(W.World.CurrentProblem.GetProblemHeightInMM(), 3000);
}

// ---- damage after the header -------------------------------------------------------------------

struct DamageCase
{
    // Result is the code a damage case must return, since damage may read as an open error,
    // corruption or incompatibility.
    const char* Name;
    std::string From;
    std::string To;
    FileResult Result;
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.Name;
}

class DamagedFileTable : public DesignFileTest, public ::testing::WithParamInterface<DamageCase>
{
};

// Nothing of the new design is half there: the design the user had comes back whole, its undo
// steps and clipboard with it.
TEST_P(DamagedFileTable, LeavesTheDesignAsItWas)
{
    // Like a corrupt definition, any damage found after the header must leave the earlier design,
    // its undo step and its clipboard intact.
    BuildPreviousDesign();
    const DesignSnapshot before = support::Snapshot(W.World);
    EXPECT_EQ(Open(Replaced(SmallDesignFile(), GetParam().From, GetParam().To)), GetParam().Result);
    ExpectPreviousDesign(before);
    EXPECT_EQ(W.View.Progress, (std::vector<std::string>{"10", "clear"}));
}

// These pieces are exact substrings of the small file, used as anchors for Replaced.
const std::string Layout = "Solution Object Data\r\n 3 \r\n";
const std::string SecondLayoutRecord = " 300 \r\n 0 \r\n 300 \r\n 600 \r\n 0 \r\n 5 \r\n";
const std::string CircleCount = "Boundary vertice list\r\n 1 \r\nCircle";
const std::string Diameter = " 600 \r\n 0 \r\n 0 \r\n 1 \r\n 1500 ";

// Text that cannot be read as a number, a count beyond 16 bits or past the records present, a
// negative count, a count of 31 sizes and a missing last line give an open error. A last line with
// other text, another case or a trailing blank is incompatible. EndsInTheLayout cuts the file two
// values into the second layout record.
INSTANTIATE_TEST_SUITE_P(
    Broken, DamagedFileTable,
    ::testing::Values(
        DamageCase{"EndsInTheLayout", SmallDesignFile().substr(SmallDesignFile().find(SecondLayoutRecord)),
                   " 300 \r\n 0 \r\n", FileResultOpenError},
        DamageCase{"LetterInASize", SecondLayoutRecord, " 300 \r\n 0 \r\n 3O0 \r\n 600 \r\n 0 \r\n 5 \r\n",
                   FileResultOpenError},
        DamageCase{"LetterInTheWidth", Dimensions, " 3OOO \r\n 2000 \r\nPerimeter", FileResultOpenError},
        DamageCase{"CountBeyond16Bits", Layout, "Solution Object Data\r\n 40000 \r\n", FileResultOpenError},
        DamageCase{"MoreRecordsCountedThanThere", Layout, "Solution Object Data\r\n 4 \r\n",
                   FileResultOpenError},
        DamageCase{"NegativePerimeterCount", "Perimeter Object Data\r\n 6 \r\n",
                   "Perimeter Object Data\r\n-1 \r\n", FileResultOpenError},
        DamageCase{"NegativeLayoutCount", Layout, "Solution Object Data\r\n-3 \r\n", FileResultOpenError},
        DamageCase{"NegativeCircleCount", CircleCount, "Boundary vertice list\r\n-1 \r\nCircle",
                   FileResultOpenError},
        DamageCase{"NegativeSizeCount", Sizes, "-3 \r\n", FileResultOpenError},
        DamageCase{"MoreSizesThanADefinitionHolds", Sizes, " 31 \r\n", FileResultOpenError},
        DamageCase{"DiameterBeyond16Bits", Diameter, " 40000 \r\n 0 \r\n 0 \r\n 1 \r\n 1500 ",
                   FileResultOpenError},
        // The fields after the comma shift: the polygon's state reads 9, which no boundary has.
        DamageCase{"DecimalCommaShiftsTheFields", " 18.9 ", " 18,9 ", FileResultCorrupt},
        DamageCase{"NoLastLine", "END OF FILE\r\n", "", FileResultOpenError},
        DamageCase{"LastLineInOtherCase", "END OF FILE\r\n", "End Of File\r\n", FileResultIncompatible},
        DamageCase{"LastLineWithATrailingBlank", "END OF FILE\r\n", "END OF FILE \r\n",
                   FileResultIncompatible},
        DamageCase{"SomethingElseAtTheEnd", "END OF FILE\r\n", "THE END\r\n", FileResultIncompatible}));

// Values that read, but that no design of this program can hold.
const std::string FirstFrameBlock =
    "Perimeter Object Data\r\n 6 \r\n 0 \r\n-100 \r\n 2700 \r\n 100 \r\n 0 \r\n";
const std::string FirstCell = " 600 \r\n 300 \r\n 300 \r\n 300 \r\n 2 \r\n";
const std::string FirstLayoutRecord = Layout + " 0 \r\n 0 \r\n 300 \r\n 300 \r\n 1 \r\n 0 \r\n 0 \r\n 3 \r\n";
const std::string LayoutState = "Solution GetState Var\r\n 1 \r\n";
const std::string PolygonValues = "Boundary Static data\r\n 18.9 \r\n 2 \r\n";
const std::string FirstVertex = "Boundary vertice list\r\n 3 \r\n 100.5 \r\n";
const std::string PolygonCell = "paver list\r\n 1 \r\n 600 \r\n";
const std::string CircleValues = "Circle 1 static data\r\n 2 \r\n 1500 \r\n";
const std::string CircleCell = " 1 \r\n 1500 \r\n 900 \r\nEND";

// Keeps the layout heading and count in front of the replaced first record.
std::string LayoutRecord(const char* fields)
{
    return Layout + fields;
}

// Each value here reads as a number but no design can hold it, so each gives corruption rather
// than an open error. This covers frame blocks and cells off the grid or between cells, pavers of
// no size of the definition, unknown kinds, states and highlights, a negative snap tolerance, zero
// or negative diameters, and coordinates of 1E+38 or far off.
INSTANTIATE_TEST_SUITE_P(
    NoDesignHoldsThem, DamagedFileTable,
    ::testing::Values(
        DamageCase{"AFrameBlockBeyondTheFrame", FirstFrameBlock,
                   "Perimeter Object Data\r\n 6 \r\n 0 \r\n-200 \r\n 2700 \r\n 100 \r\n 0 \r\n",
                   FileResultCorrupt},
        DamageCase{"ACellOffTheGrid", FirstCell, " 9000 \r\n 9000 \r\n 300 \r\n 300 \r\n 2 \r\n",
                   FileResultCorrupt},
        DamageCase{"ACellOfAnotherSize", FirstCell, " 600 \r\n 300 \r\n 300 \r\n 600 \r\n 2 \r\n",
                   FileResultCorrupt},
        DamageCase{"ACellBetweenCells", FirstCell, " 650 \r\n 300 \r\n 300 \r\n 300 \r\n 2 \r\n",
                   FileResultCorrupt},
        DamageCase{"AGridRecordOfNoKind", FirstCell, " 600 \r\n 300 \r\n 300 \r\n 300 \r\n 7 \r\n",
                   FileResultCorrupt},
        DamageCase{"APaverFarOff", FirstLayoutRecord,
                   LayoutRecord(" 2000000000 \r\n 0 \r\n 300 \r\n 300 \r\n 1 \r\n 0 \r\n 0 \r\n 3 \r\n"),
                   FileResultCorrupt},
        DamageCase{"APaverOverTheGridsEdge", FirstLayoutRecord,
                   LayoutRecord(" 2600 \r\n 0 \r\n 300 \r\n 300 \r\n 1 \r\n 0 \r\n 0 \r\n 3 \r\n"),
                   FileResultCorrupt},
        DamageCase{"APaverOfNoSizeOfTheDefinition", FirstLayoutRecord,
                   LayoutRecord(" 0 \r\n 0 \r\n 32000 \r\n 32000 \r\n 1 \r\n 0 \r\n 0 \r\n 3 \r\n"),
                   FileResultCorrupt},
        DamageCase{"APaverOfAnotherSize", FirstLayoutRecord,
                   LayoutRecord(" 0 \r\n 0 \r\n 300 \r\n 900 \r\n 1 \r\n 0 \r\n 0 \r\n 3 \r\n"),
                   FileResultCorrupt},
        DamageCase{"ALayoutRecordOfNoKind", FirstLayoutRecord,
                   LayoutRecord(" 0 \r\n 0 \r\n 300 \r\n 300 \r\n 1 \r\n 0 \r\n 0 \r\n 4 \r\n"),
                   FileResultCorrupt},
        DamageCase{"ADeleteStateOfNoMeaning", FirstLayoutRecord,
                   LayoutRecord(" 0 \r\n 0 \r\n 300 \r\n 300 \r\n 2 \r\n 0 \r\n 0 \r\n 3 \r\n"),
                   FileResultCorrupt},
        DamageCase{"AHighlightOfNoMeaning", FirstLayoutRecord,
                   LayoutRecord(" 0 \r\n 0 \r\n 300 \r\n 300 \r\n 1 \r\n 0 \r\n-1 \r\n 3 \r\n"),
                   FileResultCorrupt},
        DamageCase{"ALayoutState99", LayoutState, "Solution GetState Var\r\n 99 \r\n", FileResultCorrupt},
        DamageCase{"APolygonStateOfNoMeaning", PolygonValues, "Boundary Static data\r\n 18.9 \r\n 3 \r\n",
                   FileResultCorrupt},
        DamageCase{"ANegativeSnapTolerance", PolygonValues, "Boundary Static data\r\n-18.9 \r\n 2 \r\n",
                   FileResultCorrupt},
        DamageCase{"AVertexAt1E38", FirstVertex, "Boundary vertice list\r\n 3 \r\n 1E+38 \r\n",
                   FileResultCorrupt},
        DamageCase{"APolygonCellAKilometreOff", PolygonCell, "paver list\r\n 1 \r\n-1E+06 \r\n",
                   FileResultCorrupt},
        DamageCase{"ANegativeDiameter", Diameter, "-1500 \r\n 0 \r\n 0 \r\n 1 \r\n 1500 ", FileResultCorrupt},
        DamageCase{"ANoughtDiameter", Diameter, " 0 \r\n 0 \r\n 0 \r\n 1 \r\n 1500 ", FileResultCorrupt},
        DamageCase{"ACircleStateOfNoMeaning", CircleValues, "Circle 1 static data\r\n-1 \r\n 1500 \r\n",
                   FileResultCorrupt},
        DamageCase{"ACircleCentreAt1E38", CircleValues, "Circle 1 static data\r\n 2 \r\n 1E+38 \r\n",
                   FileResultCorrupt},
        DamageCase{"ACircleCellFarOff", CircleCell, " 1 \r\n 1500 \r\n 9E+09 \r\nEND", FileResultCorrupt}));

// A boundary kept from a larger design may lie beyond the grid in use: only points that no design
// reaches are refused.
TEST_F(DesignFileTest, ABoundaryBeyondTheGridOpens)
{
    // A vertex at 19500 and a circle centre at -15000 lie beyond the 3000 by 2000 grid yet still
    // open, unlike the 1E+38 cases above.
    std::string text =
        Replaced(SmallDesignFile(), FirstVertex, "Boundary vertice list\r\n 3 \r\n 19500 \r\n");
    text = Replaced(text, CircleValues, "Circle 1 static data\r\n 2 \r\n-15000 \r\n");
    ASSERT_EQ(Open(text), FileResultOpened);
    EXPECT_EQ(support::Snapshot(W.World).Vertices.front().X, 19500.0F);
    EXPECT_EQ(support::Snapshot(W.World).Circles.front().CentreX, -15000.0F);
}

// ---- what a file may leave out or hold beyond the design ------------------------------------------

TEST_F(DesignFileTest, AFileWithoutBoundariesClearsThePolygonAndTheCircles)
{
    BuildPreviousDesign();
    // The previous design has a circle, so a file without boundaries must visibly remove it.
    ASSERT_EQ(W.World.ThePerimeter.Boundary.getLastCircleBoundaryIndex(), 1);
    // Everything from the boundary heading to the end is cut and only the last line put back; the
    // header is also set to format 150.
    const std::string boundaryPart = SmallDesignFile().substr(SmallDesignFile().find("Boundary Static data"));
    const std::string text = Replaced(SmallDesignFile(), boundaryPart, "END OF FILE\r\n");
    EXPECT_EQ(Open(Replaced(text, HeaderStart, " 8 \r\n 3 \r\n 9 \r\n 150 \r\n")), FileResultOpened);
    const DesignSnapshot read = support::Snapshot(W.World);
    EXPECT_EQ(read.PolygonState, BoundaryNotStarted);
    EXPECT_TRUE(read.Vertices.empty());
    EXPECT_TRUE(read.PolygonCells.empty());
    EXPECT_TRUE(read.Circles.empty());
    EXPECT_EQ(read.Layout, SmallDesign().Layout);
}

TEST_F(DesignFileTest, PerimeterRecordsOfOtherKindsAreSkipped)
{
    const std::string extra = "Perimeter Object Data\r\n 8 \r\n"
                              " 300 \r\n 300 \r\n 300 \r\n 300 \r\n 1 \r\n"
                              " 600 \r\n 600 \r\n 300 \r\n 300 \r\n 3 \r\n";
    // The count rises from 6 to 8 for two records of kinds 1 and 3, which are skipped without
    // changing the perimeter.
    ASSERT_EQ(Open(Replaced(SmallDesignFile(), "Perimeter Object Data\r\n 6 \r\n", extra)), FileResultOpened);
    EXPECT_EQ(support::Snapshot(W.World).Perimeter, SmallDesign().Perimeter);
}

TEST_F(DesignFileTest, AFrameBlockThatIsNotTheNewGridsFrameIsKept)
{
    // A seventh record, a frame-like block 1350 wide, is added at the front of the perimeter
    // section.
    const std::string odd = "Perimeter Object Data\r\n 7 \r\n 0 \r\n-100 \r\n 1350 \r\n 100 \r\n 0 \r\n";
    ASSERT_EQ(Open(Replaced(SmallDesignFile(), "Perimeter Object Data\r\n 6 \r\n", odd)), FileResultOpened);
    const std::vector<PaverRecord> perimeter = support::Snapshot(W.World).Perimeter;
    ASSERT_EQ(perimeter.size(), 7U);
    // It is kept as a perimeter block and ends up at index 4 of seven, so it is not taken for the
    // rebuilt frame.
    EXPECT_EQ(perimeter[4], (PaverRecord{0, -100, 1350, 100, 0, 0, PaverKindPerimeter, 0}));
}

struct SiblingCase
{
    // Active and Operation set the sibling state before the open. PolygonLoaded says whether the
    // file's polygon should end up in the design.
    const char* Name;
    bool Active;
    int32_t Operation;
    bool PolygonLoaded;
};

void PrintTo(const SiblingCase& c, std::ostream* os)
{
    *os << c.Name;
}

class SiblingPolygonTable : public DesignFileTest, public ::testing::WithParamInterface<SiblingCase>
{
};

// When the sibling program brings its own outline the file's polygon is read and dropped; the
// circles are the design's in every case.
TEST_P(SiblingPolygonTable, ThePolygonIsLoadedUnlessTheSiblingBringsItsOwn)
{
    W.Sibling.Active = GetParam().Active;
    W.Sibling.Operation = GetParam().Operation;
    ASSERT_EQ(Open(SmallDesignFile()), FileResultOpened);
    DesignSnapshot expected = SmallDesign();
    if (!GetParam().PolygonLoaded) {
        const DesignSnapshot read = support::Snapshot(W.World);
        // Without the file's polygon the tolerance is the new grid's own, so it is copied from the
        // result rather than predicted.
        expected.Tolerance = read.Tolerance; // the new grid's own
        expected.PolygonState = BoundaryNotStarted;
        expected.PolygonPpw = 0;
        expected.PolygonPph = 0;
        expected.Vertices.clear();
        expected.PolygonCells.clear();
    }
    EXPECT_EQ(support::Snapshot(W.World), expected);
}

// Only a sibling session that creates a new design drops the file's polygon; editing keeps it.
INSTANTIATE_TEST_SUITE_P(Sessions, SiblingPolygonTable,
                         ::testing::Values(SiblingCase{"UserStarted", false, SiblingOperationNone, true},
                                           SiblingCase{"SiblingEdit", true, SiblingOperationEdit, true},
                                           SiblingCase{"SiblingNew", true, SiblingOperationNew, false}));

// ---- writing ------------------------------------------------------------------------------------

TEST_F(DesignFileTest, AFailedSaveLeavesTheOldFileAndSaysSo)
{
    support::BuildSmallDesign(W.World);
    const std::string path = W.Put("design.kvx", "the last good design\r\n");
    // One more paver makes the design differ from anything on disk.
    W.World.TheSolution.AddNewPaver(1500, 1500, 300, 300);

    struct rlimit saved
    {
    };
    // The file-size limit is lowered to 512 bytes so the write fails partway. SIGXFSZ is ignored
    // so the process gets an error instead of being killed. Both are restored at once so later
    // tests write normally.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileResult result = Format().Write(path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result, FileResultSaveError);
    // The old file must survive the failed save byte for byte.
    EXPECT_EQ(W.Bytes(path), "the last good design\r\n");
    EXPECT_EQ(W.View.Progress, (std::vector<std::string>{"10", "clear"}));
    // A path inside a folder that does not exist also fails to save.
    EXPECT_EQ(Format().Write(W.PathOf("no such folder/design.kvx")), FileResultSaveError);
}

// A definition whose size list does not match its family would give a file that never reads back.
TEST_F(DesignFileTest, ADefinitionThatDoesNotMatchItsFamilyIsNotWritten)
{
    support::BuildSmallDesign(W.World);
    // This size is not one of the family's, so a written file would never read back; the write is
    // refused and the old file left as it was.
    W.World.CurrentProblem.AddNewPaver(900, 900, PaverStatusUse);
    const std::string path = W.Put("design.kvx", "old\r\n");
    EXPECT_EQ(Format().Write(path), FileResultSaveError);
    EXPECT_EQ(W.Bytes(path), "old\r\n");
}

} // namespace

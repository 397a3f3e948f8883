// The outline the sibling landscape program leaves in its boundary file: reading it whole or not at
// all, the area's size less the joints, and the finished polygon made from it.

#include "model/ClassBoundary.h"

#include "model/ClassFlagHandler.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "model/SiblingOperation.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Prints a point as (X, Y) in failure messages; being static, it has internal linkage, so it
// cannot collide with a matching definition in another test file linked into the same binary.
static void PrintTo(const BoundaryXY& p, std::ostream* os)
{
    *os << "(" << p.X << ", " << p.Y << ")";
}

namespace {

using Points = std::vector<BoundaryXY>;

// The sibling writes its header, the count, the sizes and the box on lines of their own, a vertex
// with its two labels per line, and a closing text; numbers may come with or without blanks round
// them and texts with or without quotes.
const std::string FiveMetreSquare = " 1 \r\n"
                                    "Hollvane boundary\r\n"
                                    "\"Smith, garden\"\r\n"
                                    " 4 \r\n"
                                    " 0 \r\n"
                                    " 0 \r\n"
                                    " 2 \r\n"
                                    " 5000 \r\n"
                                    " 4000 \r\n"
                                    " 0 \r\n"
                                    " 0 \r\n"
                                    " 5000 \r\n"
                                    " 4000 \r\n"
                                    "640,960,Corner 1,\"edge, north\"\r\n"
                                    " 1280 , 960 ,Corner 2,x\r\n"
                                    "1280.5,3000,Corner 3,\r\n"
                                    "0,3000,Corner 4,last\r\n"
                                    "End of boundary\r\n";

// Builds a boundary file with the given count text and vertex lines after a fixed header of
// thirteen lines laid out as in FiveMetreSquare, with sizes 3000 and 2500. The count is a string
// so broken counts such as three or -1 can be written, and an empty closing leaves the file ending
// right after the last vertex.
std::string BoundaryFile(const std::string& count, const std::vector<std::string>& vertexLines,
                         const std::string& closing = "End\r\n")
{
    std::string text =
        "1\r\nHdr\r\nHdr\r\n" + count + "\r\n0\r\n0\r\n0\r\n3000\r\n2500\r\n0\r\n0\r\n3000\r\n2500\r\n";
    for (const std::string& line : vertexLines) {
        text += line + "\r\n";
    }
    return text + closing;
}

// A sound three-vertex outline reused by the broken cases, so that each of them damages only one
// other part of the file.
const std::vector<std::string> Triangle = {"100,100,a,b", "900,100,c,d", "500,700,e,f"};

class ClassBoundaryImportTest : public ::testing::Test
{
protected:
    // mkdtemp replaces the XXXXXX in place with a unique suffix and creates the directory, so each
    // test gets an empty folder of its own; a null result stops the test before anything is
    // written.
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "tessaly-boundary-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        Folder = pattern;
    }
    // Removes the folder and everything written to it; the error_code overload keeps a failed
    // removal from throwing out of TearDown.
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(Folder, ignored);
    }

    // Writes in binary mode so the CR LF line ends reach the file as given. The stream is a
    // temporary closed at the end of the statement, so the file is complete before its path is
    // returned; writing the same name again replaces it.
    std::string Write(const std::string& contents, const std::string& name = "Smith.BND")
    {
        std::ofstream(Folder / name, std::ios::binary) << contents;
        return (Folder / name).string();
    }

    // Reads the committed polygon back as points, pairing the two parallel lists
    // GetPolyBoundaryVerticeList fills.
    Points Vertices() const
    {
        std::vector<float> xs;
        std::vector<float> ys;
        Boundary.GetPolyBoundaryVerticeList(xs, ys);
        Points points;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            points.push_back({xs[i], ys[i]});
        }
        return points;
    }

    // Members are built in declaration order, and each later one takes an earlier one (the bundle
    // from Headless, Problem from Bundle and Sibling, Perimeter from all before it), so reordering
    // these fields would hand a constructor an unbuilt member. Boundary is a reference into
    // Perimeter and lives as long as it.
    fs::path Folder;
    platform::headless::HeadlessPlatform Headless;
    platform::Platform Bundle = Headless.Bundle();
    FixedSiblingOperation Sibling{SiblingOperationNew};
    ClassTheProblem Problem{Bundle, Sibling};
    ClassFlagHandler Flags;
    bool ThinClient = false;
    ClassThePerimeter Perimeter{Bundle, Problem, Flags, ThinClient};
    ClassBoundary& Boundary = Perimeter.Boundary;
};

TEST_F(ClassBoundaryImportTest, TheOutlineBecomesAFinishedPolygonOnTheGrid)
{
    // Reading only loads the file; CommitHollvaneData then makes the polygon, its first argument
    // setting the module along X and its second along Y.
    ASSERT_TRUE(Boundary.ReadPerimeterSurroundingBoxAndVerticeDataFromHollvane(Write(FiveMetreSquare)));
    Boundary.CommitHollvaneData(300, 150);

    EXPECT_EQ(Boundary.getPolyBoundaryState(), BoundaryFinished);
    // X on a 320 mm module, Y on a 170 mm module; each whole module gives back 20 mm.
    const Points expected = {{600, 860}, {1200, 860}, {1200.5F, 2660}, {0, 2660}};
    // Worked through: x 640 holds two 320 mm modules and becomes 600; y 3000 holds seventeen 170
    // mm modules and becomes 3000 - 340 = 2660; 1280.5 keeps its half because only whole modules
    // count.
    EXPECT_EQ(Vertices(), expected);
}

TEST_F(ClassBoundaryImportTest, EveryLaterNewDesignGetsTheSameOutlineForItsOwnCells)
{
    ASSERT_TRUE(Boundary.ReadPerimeterSurroundingBoxAndVerticeDataFromHollvane(Write(FiveMetreSquare)));
    Boundary.CommitHollvaneData(300, 150);
    // The file's outline survives the deleted polygon, and each commit works from those read
    // values rather than from the last polygon: with 5020 mm modules no coordinate holds a whole
    // one, so all come back as read.
    Boundary.DeletePolyBoundary();
    Boundary.CommitHollvaneData(5000, 5000);
    const Points expected = {{640, 960}, {1280, 960}, {1280.5F, 3000}, {0, 3000}};
    EXPECT_EQ(Vertices(), expected);
    EXPECT_EQ(Boundary.getPolyBoundaryState(), BoundaryFinished);
}

// One size case: Width and Length are written as text into the header, Cell is the size handed to
// HollvaneDataMaxWidth and HollvaneDataMaxHeight, and the Proposed fields are what those must
// return.
struct SizeCase
{
    const char* Name;
    std::string Width;
    std::string Length;
    int32_t Cell;
    float ProposedWidth;
    float ProposedLength;
};

class HollvaneSizeTable : public ClassBoundaryImportTest, public ::testing::WithParamInterface<SizeCase>
{
};

TEST_P(HollvaneSizeTable, TheProposedSizeLosesOneJointPerWholeModule)
{
    const SizeCase& c = GetParam();
    // A header with a count of three and three plain vertices; only the width and length lines
    // vary between cases.
    std::string text = "1\r\nH\r\nH\r\n3\r\n0\r\n0\r\n0\r\n" + c.Width + "\r\n" + c.Length +
                       "\r\n0\r\n0\r\n0\r\n0\r\n0,0,a,b\r\n1,0,a,b\r\n0,1,a,b\r\nEnd\r\n";
    ASSERT_TRUE(Boundary.ReadPerimeterSurroundingBoxAndVerticeDataFromHollvane(Write(text)));
    EXPECT_EQ(Boundary.HollvaneDataMaxWidth(c.Cell), c.ProposedWidth);
    EXPECT_EQ(Boundary.HollvaneDataMaxHeight(c.Cell), c.ProposedLength);
}

// Each proposed size is the read size less 20 mm per whole module of Cell + 20: 5000 holds fifteen
// 320 mm modules and gives 4700; 4620 holds six 770 mm modules and gives 4500, while 2000 holds
// two and gives 1960; 319.5 holds none and stays; 2E+07 holds 62500 and loses 1250000.
const SizeCase SizeCases[] = {
    {"FifteenModules", "5000", "5000", 300, 4700, 4700},
    {"LessThanOneModule", "250", "319.5", 300, 250, 319.5F},
    {"ExactlyOneModule", "320", "640", 300, 300, 600},
    {"WidthAndLengthApart", "4620", "2000", 750, 4500, 1960},
    {"Nothing", "0", "0", 300, 0, 0},
    {"FractionKept", "1000.25", "330.75", 150, 900.25F, 310.75F},
    // More modules than 16 bits count: the reduction goes on, the user of the size refuses it.
    {"FarBeyondAnyDesign", "2E+07", "1E+07", 300, 18750000, 9375000},
};

INSTANTIATE_TEST_SUITE_P(Sizes, HollvaneSizeTable, ::testing::ValuesIn(SizeCases),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.Name; });

TEST_F(ClassBoundaryImportTest, ThreeVerticesMakeATriangleWhateverTheirLabelsHold)
{
    // The labels hold quotes, commas, blanks, tabs and odd bytes; only the two numbers at the
    // front of each line count.
    const std::vector<std::string> labelled = {"100,100,\x80\xFF odd bytes ~$%&,\"\"", "900,100,,",
                                               "500,700,  \t,\"a, b\""};
    ASSERT_TRUE(
        Boundary.ReadPerimeterSurroundingBoxAndVerticeDataFromHollvane(Write(BoundaryFile("3", labelled))));
    // With 1020 mm modules no coordinate here reaches a whole module, so the vertices come back as
    // written.
    Boundary.CommitHollvaneData(1000, 1000);
    const Points expected = {{100, 100}, {900, 100}, {500, 700}};
    EXPECT_EQ(Vertices(), expected);
    EXPECT_EQ(Boundary.getPolyBoundaryState(), BoundaryFinished);
}

// Named file contents that the reader must reject.
struct BrokenCase
{
    const char* Name;
    std::string Contents;
};

class BrokenBoundaryTable : public ClassBoundaryImportTest, public ::testing::WithParamInterface<BrokenCase>
{
};

// Whatever breaks, nothing of the file is kept: no outline, no size, and a polygon drawn before
// goes without a new one taking its place.
TEST_P(BrokenBoundaryTable, LeavesNoOutlineAndNoSize)
{
    // A good file is read first, so the test shows that a failed read throws away what the earlier
    // read left, not merely that a broken file adds nothing.
    ASSERT_TRUE(
        Boundary.ReadPerimeterSurroundingBoxAndVerticeDataFromHollvane(Write(FiveMetreSquare, "Good.BND")));
    EXPECT_FALSE(Boundary.ReadPerimeterSurroundingBoxAndVerticeDataFromHollvane(Write(GetParam().Contents)));

    EXPECT_EQ(Boundary.HollvaneDataMaxWidth(300), 0.0F);
    EXPECT_EQ(Boundary.HollvaneDataMaxHeight(300), 0.0F);
    // A polygon is drawn by hand; committing after the failed read removes it and puts nothing in
    // its place.
    Boundary.WriteNewPolyBoundaryVerticeItem(10, 10);
    Boundary.setPolyBoundaryState(BoundaryIncomplete);
    Boundary.CommitHollvaneData(300, 300);
    EXPECT_EQ(Boundary.getPolyBoundaryState(), BoundaryNotStarted);
    EXPECT_TRUE(Vertices().empty());
}

// Each case breaks one thing: a missing, non-numeric or negative count, 32768 above the list's
// 32767, fewer vertex lines than counted, a letter O inside a number, a quoted comma where a
// decimal point belongs, no closing text, an empty width line, and a coordinate above the largest
// float.
const BrokenCase BrokenCases[] = {
    {"Empty", ""},
    {"EndsBeforeTheCount", "1\r\nHdr\r\nHdr\r\n"},
    {"CountNotANumber", BoundaryFile("three", Triangle)},
    {"NegativeCount", BoundaryFile("-1", Triangle)},
    {"CountBeyondAnyList", BoundaryFile("32768", Triangle)},
    {"FewerVerticesThanCounted", BoundaryFile("4", Triangle)},
    {"LetterInAVertex", BoundaryFile("3", {"100,100,a,b", "9O0,100,c,d", "500,700,e,f"})},
    {"DecimalComma", BoundaryFile("3", {"100,100,a,b", "\"900,5\",100,c,d", "500,700,e,f"})},
    {"NoClosingText", BoundaryFile("3", Triangle, "")},
    {"WidthMissing", "1\r\nH\r\nH\r\n3\r\n0\r\n0\r\n0\r\n\r\n2500\r\n0\r\n0\r\n0\r\n0\r\n0,0,a,b\r\n1,0,a,"
                     "b\r\n0,1,a,b\r\nEnd\r\n"},
    {"VertexBeyondSinglePrecision", BoundaryFile("3", {"100,100,a,b", "1E+39,100,c,d", "500,700,e,f"})},
};

INSTANTIATE_TEST_SUITE_P(Files, BrokenBoundaryTable, ::testing::ValuesIn(BrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.Name; });

TEST_F(ClassBoundaryImportTest, AFileThatIsNotThereOrNotAFileGivesNoOutline)
{
    const std::string missing = (Folder / "Nobody.BND").string();
    EXPECT_FALSE(Boundary.ReadPerimeterSurroundingBoxAndVerticeDataFromHollvane(missing));
    // A directory with a boundary file's name cannot be read as one and fails like a missing file.
    fs::create_directory(Folder / "Folder.BND");
    EXPECT_FALSE(
        Boundary.ReadPerimeterSurroundingBoxAndVerticeDataFromHollvane((Folder / "Folder.BND").string()));
    // A commit after only failed reads leaves the polygon not started and the size zero.
    Boundary.CommitHollvaneData(300, 300);
    EXPECT_EQ(Boundary.getPolyBoundaryState(), BoundaryNotStarted);
    EXPECT_EQ(Boundary.HollvaneDataMaxWidth(300), 0.0F);
}

TEST_F(ClassBoundaryImportTest, ASoundFileWithTooFewVerticesGivesItsSizeButNoOutline)
{
    // Each count comes with as many vertex lines, so the file is complete but holds fewer than
    // three vertices. The fixture is not reset between rounds, so each read replaces the one
    // before.
    for (const char* count : {"0", "1", "2"}) {
        SCOPED_TRACE(count);
        const int n = std::atoi(count);
        const std::vector<std::string> lines(Triangle.begin(), Triangle.begin() + n);
        EXPECT_FALSE(Boundary.ReadPerimeterSurroundingBoxAndVerticeDataFromHollvane(
            Write(BoundaryFile(count, lines))));
        // 3000 holds nine 320 mm modules and 2500 holds seven, so the sizes are kept although the
        // read as a whole reports failure.
        EXPECT_EQ(Boundary.HollvaneDataMaxWidth(300), 3000.0F - 9 * 20);
        EXPECT_EQ(Boundary.HollvaneDataMaxHeight(300), 2500.0F - 7 * 20);
        Boundary.CommitHollvaneData(300, 300);
        EXPECT_EQ(Boundary.getPolyBoundaryState(), BoundaryNotStarted);
        EXPECT_TRUE(Vertices().empty());
    }
}

} // namespace

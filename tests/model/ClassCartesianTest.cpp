/*
 * Exercises the 2D geometry helpers of ClassCartesian: segment crossing, self-crossing outlines,
 * whether a point is near a segment, lines given by a point and a slope, and small measures such
 * as lengths, slopes, intercepts, centres, angles and parity. Each table-driven suite pairs a case
 * struct with a PrintTo overload and a name generator, so every row runs and reports as its own
 * named test. Point and Segment only bundle the float coordinates that the ClassCartesian calls
 * take one by one. ScriptedRandomSource stands in for the platform random source so that
 * RandomiseDiameter sees known draws.
 */
#include "model/ClassCartesian.h"

#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Point
{
    float X;
    float Y;
};

struct Segment
{
    Point Start;
    Point End;
};

// Swaps the ends to give the same segment drawn the other way; the crossing and on-line suites run
// every row in both directions with it.
Segment Reversed(const Segment& s)
{
    return {s.End, s.Start};
}

// Unpacks the two segments into the eight coordinates IntersectionBetweenTwoLines2 takes, R's
// start and end followed by T's, so swapping r and t is enough to swap the arguments.
bool Crosses(const ClassCartesian& geometry, const Segment& r, const Segment& t)
{
    return geometry.IntersectionBetweenTwoLines2(r.Start.X, r.Start.Y, r.End.X, r.End.Y, t.Start.X, t.Start.Y,
                                                 t.End.X, t.End.Y);
}

// Hands out the given values in turn and counts the draws.
class ScriptedRandomSource final : public platform::RandomSource
{
public:
    explicit ScriptedRandomSource(std::vector<float> values) : Values(std::move(values)) {}

    // at() throws std::out_of_range once the script is used up, so a call that draws more values
    // than were scripted fails the test instead of reading past the vector; Draws, bumped on each
    // call, is also the index of the next value.
    float NextSingle() override { return Values.at(Draws++); }
    // Reseeding has no effect, so the scripted values come out unchanged whatever reseeds the
    // source.
    void Reseed() override {}

    std::size_t Draws = 0;

private:
    std::vector<float> Values;
};

// ---- segment crossing ---------------------------------------------------------------------------

struct CrossingCase
{
    // Also serves as the row's test name through the generator given to INSTANTIATE_TEST_SUITE_P,
    // so it may hold only letters, digits and underscores, as GoogleTest requires.
    std::string Name;
    Segment R;
    Segment T;
    bool Expected;
};

// Failures name the row rather than dumping its bytes.
void PrintTo(const CrossingCase& c, std::ostream* os)
{
    *os << c.Name;
}

class CartesianCrossingTest : public testing::TestWithParam<CrossingCase>
{
};

// The answer must not depend on which segment is R or on the direction either is drawn in: the
// boundary code passes polygon edges and cell edges in whatever order they come.
TEST_P(CartesianCrossingTest, AnswerHoldsForEitherOrderAndDirection)
{
    const CrossingCase& c = GetParam();
    const ClassCartesian geometry;
    // Each row is checked in four direction combinations, and inside the loop in both argument
    // orders, so a wrong answer for any of the eight calls fails the row.
    for (const Segment& r : {c.R, Reversed(c.R)}) {
        for (const Segment& t : {c.T, Reversed(c.T)}) {
            // In MeetingWithinATenthOfAnEndIsNotACrossing the lines meet at (5, 5), only 0.05
            // along each axis from T's end at (5.05, 4.95), and the expected false treats that as
            // touching; from (5.2, 4.8) the gap is 0.2 and the meeting counts as a crossing.
            EXPECT_EQ(Crosses(geometry, r, t), c.Expected) << "R then T";
            EXPECT_EQ(Crosses(geometry, t, r), c.Expected) << "T then R";
        }
    }
}

// The rows fix the rules for contact: segments that only share or reach an end point never cross,
// and neither does a single point lying on a segment. Collinear segments cross only when one lies
// wholly within the other, including the same segment twice; partial overlap, end-to-end contact
// and distinct parallels do not cross.
INSTANTIATE_TEST_SUITE_P(
    Cartesian, CartesianCrossingTest,
    testing::Values(
        // Sloped and horizontal segments.
        CrossingCase{"DiagonalsCrossInTheInterior", {{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, true},
        CrossingCase{"SlopedThroughHorizontal", {{0, 0}, {10, 10}}, {{0, 4}, {10, 4}}, true},
        CrossingCase{"LinesMeetBeyondBothSegments", {{0, 0}, {1, 1}}, {{10, 0}, {9, 1}}, false},
        CrossingCase{"LinesMeetBeyondOneSegment", {{0, 0}, {10, 10}}, {{10, 0}, {7, 3}}, false},
        CrossingCase{
            "MeetingWithinATenthOfAnEndIsNotACrossing", {{0, 0}, {10, 10}}, {{5.05F, 4.95F}, {0, 10}}, false},
        CrossingCase{
            "MeetingTwoTenthsFromAnEndIsACrossing", {{0, 0}, {10, 10}}, {{5.2F, 4.8F}, {0, 10}}, true},
        CrossingCase{"SinglePointOnASegmentIsNotACrossing", {{0, 0}, {10, 10}}, {{5, 5}, {5, 5}}, false},
        // One segment vertical.
        CrossingCase{"SharedCornerOfHorizontalAndVertical", {{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, false},
        CrossingCase{"VerticalTouchingWithItsEnd", {{0, 0}, {10, 0}}, {{5, 0}, {5, 10}}, false},
        CrossingCase{"HorizontalTouchingVerticalWithItsEnd", {{0, 5}, {5, 5}}, {{5, 0}, {5, 10}}, false},
        CrossingCase{"VerticalThroughHorizontal", {{0, 5}, {10, 5}}, {{5, 0}, {5, 10}}, true},
        CrossingCase{"VerticalThroughSloped", {{0, 0}, {10, 10}}, {{4, -5}, {4, 20}}, true},
        CrossingCase{"VerticalBesideSloped", {{0, 0}, {10, 10}}, {{12, 0}, {12, 20}}, false},
        CrossingCase{"VerticalStoppingShortOfSloped", {{0, 0}, {10, 10}}, {{5, 6}, {5, 20}}, false},
        // Both vertical.
        CrossingCase{"VerticalContainment", {{5, 0}, {5, 10}}, {{5, 2}, {5, 8}}, true},
        CrossingCase{"VerticalSameSegment", {{5, 0}, {5, 10}}, {{5, 0}, {5, 10}}, true},
        CrossingCase{"VerticalPartialOverlap", {{5, 0}, {5, 10}}, {{5, 5}, {5, 15}}, false},
        CrossingCase{"VerticalEndToEnd", {{5, 0}, {5, 10}}, {{5, 10}, {5, 20}}, false},
        CrossingCase{"VerticalParallelDistinct", {{5, 0}, {5, 10}}, {{6, 2}, {6, 8}}, false},
        // Same slope.
        CrossingCase{"CollinearSlopedContainment", {{0, 0}, {10, 10}}, {{2, 2}, {4, 4}}, true},
        CrossingCase{"CollinearSlopedPartialOverlap", {{0, 0}, {4, 4}}, {{2, 2}, {10, 10}}, false},
        CrossingCase{"CollinearSlopedApart", {{0, 0}, {2, 2}}, {{5, 5}, {8, 8}}, false},
        CrossingCase{"CollinearHorizontalContainment", {{0, 3}, {10, 3}}, {{3, 3}, {7, 3}}, true},
        CrossingCase{"CollinearHorizontalPartialOverlap", {{0, 3}, {6, 3}}, {{4, 3}, {10, 3}}, false},
        CrossingCase{"ParallelSlopedDistinct", {{0, 0}, {10, 10}}, {{0, 1}, {10, 11}}, false},
        CrossingCase{"ParallelHorizontalDistinct", {{0, 0}, {10, 0}}, {{2, 1}, {8, 1}}, false}),
    [](const testing::TestParamInfo<CrossingCase>& info) { return info.param.Name; });

// ---- closed polygons ----------------------------------------------------------------------------

struct PolygonCase
{
    // X and Y give the corners in order, and the last corner joins back to the first.
    std::string Name;
    std::vector<float> X;
    std::vector<float> Y;
    bool Expected;
};
// As with the crossing rows, a failure prints the row's name instead of its point lists.
void PrintTo(const PolygonCase& c, std::ostream* os)
{
    *os << c.Name;
}

class CartesianPolygonTest : public testing::TestWithParam<PolygonCase>
{
};

TEST_P(CartesianPolygonTest, FindsCrossingEdges)
{
    const PolygonCase& c = GetParam();
    EXPECT_EQ(ClassCartesian().isAnyIntersectingLines(c.X, c.Y), c.Expected);
}

// EdgeDoublingBack and TwoPointsFoldBackOnThemselves follow the collinear rule of the crossing
// suite: (10, 0) to (5, 0) lies wholly within (0, 0) to (10, 0), and a closing edge that retraces
// the only edge is the same segment, so both count as crossings. In StraightThroughVertex the
// corner (5, 0) sits on a straight run, where the adjoining edges only share an end.
INSTANTIATE_TEST_SUITE_P(
    Cartesian, CartesianPolygonTest,
    testing::Values(PolygonCase{"Square", {0, 10, 10, 0}, {0, 0, 10, 10}, false},
                    PolygonCase{"BowTie", {0, 10, 10, 0}, {0, 10, 0, 10}, true},
                    // The same bow-tie entered from another corner: the crossing edge is the closing one.
                    PolygonCase{"BowTieCrossingOnTheClosingEdge", {10, 10, 0, 0}, {10, 0, 10, 0}, true},
                    PolygonCase{"ConcaveArrowHead", {0, 10, 10, 5, 0}, {0, 0, 10, 5, 10}, false},
                    PolygonCase{"StraightThroughVertex", {0, 5, 10, 10, 0}, {0, 0, 0, 10, 10}, false},
                    PolygonCase{"EdgeDoublingBack", {0, 10, 5}, {0, 0, 0}, true},
                    PolygonCase{"Pentagram", {50, 79, 2, 98, 21}, {0, 90, 35, 35, 90}, true},
                    // With two points the closing edge retraces the only edge.
                    PolygonCase{"TwoPointsFoldBackOnThemselves", {0, 10}, {0, 10}, true},
                    PolygonCase{"OnePoint", {3}, {4}, false}, PolygonCase{"NoPoints", {}, {}, false},
                    // The x list's extra points have no y; without them the square stays a square.
                    PolygonCase{"ListsOfDifferentLengths", {0, 10, 10, 0, 10, 0}, {0, 0, 10, 10}, false}),
    [](const testing::TestParamInfo<PolygonCase>& info) { return info.param.Name; });

// ---- point on a segment -------------------------------------------------------------------------

struct OnLineCase
{
    std::string Name;
    Segment Line;
    Point Test;
    // Allowed distance from the line, measured along one axis only; a point exactly that far away
    // still counts, as the row 7 below a horizontal line with proximity 7 shows.
    float Proximity;
    bool Expected;
};
void PrintTo(const OnLineCase& c, std::ostream* os)
{
    *os << c.Name;
}

class CartesianOnLineTest : public testing::TestWithParam<OnLineCase>
{
};

TEST_P(CartesianOnLineTest, DecidesWhetherThePointIsOnTheSegment)
{
    // On the steep line (0, 0) to (10, 100) the line is at x = 5 for y = 50, so (9, 50) is 4 off
    // along x; at y = 20 it is at x = 2, so (10, 20) is 8 off and fails with proximity 7. The
    // falling line from (0, 100) to (10, 0) is also at x = 5 for y = 50, so (0, 50) is 5 off and
    // fails with proximity 4.
    const OnLineCase& c = GetParam();
    const ClassCartesian geometry;
    // The answer must not change with direction, so the extent checks cannot depend on which end
    // comes first.
    for (const Segment& s : {c.Line, Reversed(c.Line)}) {
        EXPECT_EQ(
            geometry.isVerticeOnLine(s.Start.X, s.Start.Y, s.End.X, s.End.Y, c.Test.X, c.Test.Y, c.Proximity),
            c.Expected);
    }
}

// On the shallow line (0, 0) to (100, 10) the line is at y = 5 for x = 50, so (50, 9) is 4 off and
// passes; at x = 80 it is at y = 8, so (80, 0) is 8 off and fails. (50, 12) is exactly 7 off along
// y, so the distance alone would pass, and its refusal rests on y = 12 lying beyond the segment's
// y range of 0 to 10. The ends get no slack: (101, 0) is refused although it is only 1 mm past the
// end.
INSTANTIATE_TEST_SUITE_P(
    Cartesian, CartesianOnLineTest,
    testing::Values(OnLineCase{"HorizontalWithinProximity", {{0, 0}, {100, 0}}, {50, 6}, 7, true},
                    OnLineCase{"HorizontalAtProximityOnTheOtherSide", {{0, 0}, {100, 0}}, {50, -7}, 7, true},
                    OnLineCase{"HorizontalBeyondProximity", {{0, 0}, {100, 0}}, {50, 8}, 7, false},
                    OnLineCase{"HorizontalAtTheEnd", {{0, 0}, {100, 0}}, {100, 3}, 7, true},
                    OnLineCase{"HorizontalPastTheEnd", {{0, 0}, {100, 0}}, {101, 0}, 7, false},
                    OnLineCase{"VerticalWithinProximity", {{20, 0}, {20, 100}}, {26, 50}, 7, true},
                    OnLineCase{"VerticalBeyondProximity", {{20, 0}, {20, 100}}, {12, 50}, 7, false},
                    OnLineCase{"VerticalPastTheEnd", {{20, 0}, {20, 100}}, {20, 101}, 7, false},
                    OnLineCase{"VerticalBeforeTheStart", {{20, 0}, {20, 100}}, {20, -1}, 7, false},
                    // A zero-length segment is read as vertical: only its own y counts.
                    OnLineCase{"SinglePointItself", {{5, 5}, {5, 5}}, {5, 5}, 0, true},
                    OnLineCase{"SinglePointSideways", {{5, 5}, {5, 5}}, {6, 5}, 2, true},
                    OnLineCase{"SinglePointAbove", {{5, 5}, {5, 5}}, {5, 6}, 2, false},
                    // Shallow line: the distance is measured along y.
                    OnLineCase{"ShallowOnTheLine", {{0, 0}, {100, 10}}, {50, 5}, 7, true},
                    OnLineCase{"ShallowFourAlongY", {{0, 0}, {100, 10}}, {50, 9}, 7, true},
                    OnLineCase{"ShallowEightAlongY", {{0, 0}, {100, 10}}, {80, 0}, 7, false},
                    OnLineCase{"ShallowOutsideTheExtent", {{0, 0}, {100, 10}}, {50, 12}, 7, false},
                    OnLineCase{"ShallowPastTheEnd", {{0, 0}, {100, 10}}, {101, 10}, 7, false},
                    // Steep line: the distance is measured along x. (9, 50) is 40 from the line along y.
                    OnLineCase{"SteepFourAlongX", {{0, 0}, {10, 100}}, {9, 50}, 7, true},
                    OnLineCase{"SteepEightAlongX", {{0, 0}, {10, 100}}, {10, 20}, 7, false},
                    OnLineCase{"SteepFallingOnTheLine", {{0, 100}, {10, 0}}, {5, 50}, 0, true},
                    OnLineCase{"SteepFallingFourAlongX", {{0, 100}, {10, 0}}, {1, 50}, 7, true},
                    OnLineCase{"SteepFallingFiveAlongX", {{0, 100}, {10, 0}}, {0, 50}, 4, false}),
    [](const testing::TestParamInfo<OnLineCase>& info) { return info.param.Name; });

// ---- lines through a point with a slope ---------------------------------------------------------

TEST(CartesianLines, DifferentSlopesMeetAtTheirCommonPoint)
{
    // x and y start at a value the call must overwrite, and overlay starts opposite to its
    // expected value, so all three outputs are shown to be written.
    double x = -1;
    double y = -1;
    bool overlay = true;
    // Each line is a point and a slope: (0, 0) with slope 1 is y = x, and (0, 10) with slope -1 is
    // y = 10 - x, so they meet at x = 5, y = 5 and the call answers true.
    EXPECT_TRUE(ClassCartesian().IntersectionBetweenTwoLines(0, 0, 1, 0, 10, -1, x, y, overlay));
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_DOUBLE_EQ(y, 5.0);
    EXPECT_FALSE(overlay);
}

TEST(CartesianLines, SameLineThroughDifferentPointsOverlays)
{
    double x = -1;
    double y = -1;
    bool overlay = false;
    // (0, 2) and (8, 6) both lie on y = 2 + 0.5x, so the lines coincide: the call answers false,
    // raises overlay and writes 0 to both coordinates.
    EXPECT_FALSE(ClassCartesian().IntersectionBetweenTwoLines(0, 2, 0.5F, 8, 6, 0.5F, x, y, overlay));
    EXPECT_TRUE(overlay);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
}

TEST(CartesianLines, ParallelDistinctLinesNeitherMeetNorOverlay)
{
    double x = -1;
    double y = -1;
    bool overlay = true;
    // (8, 7) lies 1 above that line at the same slope, so the lines are parallel and distinct:
    // false, overlay cleared and both coordinates again set to 0.
    EXPECT_FALSE(ClassCartesian().IntersectionBetweenTwoLines(0, 2, 0.5F, 8, 7, 0.5F, x, y, overlay));
    EXPECT_FALSE(overlay);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
}

TEST(CartesianLines, MeetingLostToRoundingIsRefusedButStillReported)
{
    // Lines through points 1e20 mm from the origin: the intercepts carry rounding errors far larger
    // than a millimetre, so the two lines disagree about the height of their meeting point.
    double x = 0;
    double y = 0;
    bool overlay = true;
    // The meeting x is still written: the intercepts come to about 1 - 0.1 * 1e20 = -1e19 and 3 +
    // 0.7 * 1e20 = 7e19, and (7e19 + 1e19) / (0.1 - 0.7) is about -1.333e20, which the ratio check
    // allows to within one part in a million.
    EXPECT_FALSE(
        ClassCartesian().IntersectionBetweenTwoLines(1e20F, 1, 0.1F, -1e20F, 3, 0.7F, x, y, overlay));
    EXPECT_FALSE(overlay);
    EXPECT_NEAR(x / -1.3333333e20, 1.0, 1e-6);
    EXPECT_NE(y, 0.0);
}

// ---- lengths, slopes and intercepts -------------------------------------------------------------

TEST(CartesianMeasures, LengthOfHorizontalVerticalSlopedAndNullSegments)
{
    const ClassCartesian geometry;
    // The arguments are the two end points as x1, y1, x2, y2; the sloped case is a 3-4-5 triangle
    // from (-1, 7) to (2, 3), so its length is exactly 5.
    EXPECT_EQ(geometry.DetermineLength(10, 2, 4, 2), 6.0F);
    EXPECT_EQ(geometry.DetermineLength(1, 9, 1, 2), 7.0F);
    EXPECT_EQ(geometry.DetermineLength(-1, 7, 2, 3), 5.0F);
    EXPECT_EQ(geometry.DetermineLength(3, 3, 3, 3), 0.0F);
}

struct SlopeCase
{
    std::string Name;
    Segment Line;
    double Slope;
    bool Vertical;
};
void PrintTo(const SlopeCase& c, std::ostream* os)
{
    *os << c.Name;
}

class CartesianSlopeTest : public testing::TestWithParam<SlopeCase>
{
};

TEST_P(CartesianSlopeTest, GivesSlopeAndVerticalFlag)
{
    const SlopeCase& c = GetParam();
    // vertical starts opposite to the expected flag, so the check below shows that DetermineM
    // writes it on every path.
    bool vertical = !c.Vertical;
    const double m =
        ClassCartesian().DetermineM(c.Line.Start.X, c.Line.Start.Y, c.Line.End.X, c.Line.End.Y, vertical);
    EXPECT_EQ(m, c.Slope);
    EXPECT_EQ(vertical, c.Vertical);
}

INSTANTIATE_TEST_SUITE_P(Cartesian, CartesianSlopeTest,
                         testing::Values(SlopeCase{"SinglePoint", {{4, 4}, {4, 4}}, 0.0, false},
                                         SlopeCase{"Horizontal", {{0, 3}, {9, 3}}, 0.0, false},
                                         SlopeCase{"Vertical", {{3, 0}, {3, 9}}, 0.0, true},
                                         SlopeCase{"Rising", {{4, 2}, {0, 0}}, 0.5, false},
                                         SlopeCase{"Falling", {{0, 10}, {4, 0}}, -2.5, false},
                                         // Held in double, not rounded to single precision.
                                         SlopeCase{"Third", {{0, 0}, {3, 1}}, 1.0 / 3.0, false}),
                         [](const testing::TestParamInfo<SlopeCase>& info) { return info.param.Name; });

TEST(CartesianMeasures, InterceptIsWhereTheLineCrossesTheYAxis)
{
    const ClassCartesian geometry;
    // The arguments are a point and a slope, and the result is y - m * x: 7 - 3 * 2 = 1, and 1 -
    // (-0.5) * (-4) = -1.
    EXPECT_EQ(geometry.DetermineC(2, 7, 3), 1.0);
    EXPECT_EQ(geometry.DetermineC(-4, 1, -0.5F), -1.0);
}

TEST(CartesianMeasures, MinAndMax)
{
    const ClassCartesian geometry;
    // Both argument orders and equal arguments are covered, so neither helper depends on which
    // side the smaller value is on.
    EXPECT_EQ(geometry.Min(3, -2), -2.0F);
    EXPECT_EQ(geometry.Min(-2, 3), -2.0F);
    EXPECT_EQ(geometry.Max(3, -2), 3.0F);
    EXPECT_EQ(geometry.Max(-2, 3), 3.0F);
    EXPECT_EQ(geometry.Min(1.5F, 1.5F), 1.5F);
    EXPECT_EQ(geometry.Max(1.5F, 1.5F), 1.5F);
}

TEST(CartesianMeasures, CentreOfASegmentWhicheverWayItRuns)
{
    const ClassCartesian geometry;
    float x = 0;
    float y = 0;
    // The end points go in as x1, y1, x2, y2, and the second call overwrites the first's outputs:
    // (-4 + 2) / 2 = -1 and (6 - 2) / 2 = 2.
    geometry.DetermineCentreXY(10, 2, 4, 8, x, y);
    EXPECT_EQ(x, 7.0F);
    EXPECT_EQ(y, 5.0F);
    geometry.DetermineCentreXY(-4, 6, 2, -2, x, y);
    EXPECT_EQ(x, -1.0F);
    EXPECT_EQ(y, 2.0F);
}

// ---- four-sided outlines ------------------------------------------------------------------------

TEST(CartesianOutline, RectangleNeedsExactlyFourPointsWithMatchingOppositeSides)
{
    const ClassCartesian geometry;
    // Corners listed from any start are accepted, but there must be exactly four: three fail, and
    // so do five that close the outline by repeating the first. The trapezoid fails because its
    // opposite sides differ, 10 along the bottom against 6 along the top.
    EXPECT_TRUE(geometry.isSquareOrRectangle({0, 20, 20, 0}, {0, 0, 10, 10}));
    EXPECT_TRUE(geometry.isSquareOrRectangle({20, 20, 0, 0}, {0, 10, 10, 0}));
    EXPECT_FALSE(geometry.isSquareOrRectangle({0, 10, 8, 2}, {0, 0, 5, 5}));
    EXPECT_FALSE(geometry.isSquareOrRectangle({0, 20, 20}, {0, 0, 10}));
    EXPECT_FALSE(geometry.isSquareOrRectangle({0, 20, 20, 0, 0}, {0, 0, 10, 10, 0}));
}

TEST(CartesianOutline, SmallestAndLargestOfTheFirstTwoSides)
{
    const ClassCartesian geometry;
    const std::vector<float> x{0, 30, 30, 0};
    const std::vector<float> y{0, 0, 40, 40};
    // The first side runs 30 from (0, 0) to (30, 0) and the second 40 from there up to (30, 40),
    // giving 30 as the smaller and 40 as the larger.
    EXPECT_EQ(geometry.getSmallestDimension(x, y), 30.0F);
    EXPECT_EQ(geometry.getLargestDimension(x, y), 40.0F);
}

TEST(CartesianOutline, FewerThanThreePointsHaveNoDimensions)
{
    const ClassCartesian geometry;
    // With two points, or with none, both measures answer 0.
    EXPECT_EQ(geometry.getSmallestDimension({0, 30}, {0, 0}), 0.0F);
    EXPECT_EQ(geometry.getLargestDimension({0, 30}, {0, 0}), 0.0F);
    EXPECT_EQ(geometry.getLargestDimension({}, {}), 0.0F);
}

// ---- angles and whole numbers -------------------------------------------------------------------

TEST(CartesianAngles, ConversionsUseTheProgramsPi)
{
    const ClassCartesian geometry;
    // EXPECT_DOUBLE_EQ allows only four units in the last place, so the pi in use must be
    // 3.1415927 itself; a value nearer true pi would fail here.
    EXPECT_DOUBLE_EQ(geometry.Degrees2Rads(180), 3.1415927);
    EXPECT_DOUBLE_EQ(geometry.Rads2Degrees(3.1415927 / 2), 90.0);
    EXPECT_DOUBLE_EQ(geometry.Rads2Degrees(geometry.Degrees2Rads(37.5)), 37.5);
}

TEST(CartesianAngles, ArcSinAndArcCos)
{
    const ClassCartesian geometry;
    // Exact equality at plus and minus 1 ties the end results to 3.1415927, not to std::asin and
    // std::acos, which differ from it there by far more than the 1e-12 allowed for the inner
    // samples.
    EXPECT_EQ(geometry.ArcSin(1), 3.1415927 / 2);
    EXPECT_EQ(geometry.ArcSin(-1), -3.1415927 / 2);
    EXPECT_EQ(geometry.ArcCos(1), 0.0);
    EXPECT_EQ(geometry.ArcCos(-1), 3.1415927);
    for (const double v : {-0.9, -0.5, 0.0, 0.25, 0.8}) {
        EXPECT_NEAR(geometry.ArcSin(v), std::asin(v), 1e-12) << v;
        EXPECT_NEAR(geometry.ArcCos(v), std::acos(v), 1e-12) << v;
    }
}

TEST(CartesianAngles, NoAngleOutsideMinusOneToOne)
{
    const ClassCartesian geometry;
    // Even 0.0001 outside the domain gives NaN rather than a clamped angle.
    EXPECT_TRUE(std::isnan(geometry.ArcSin(1.5)));
    EXPECT_TRUE(std::isnan(geometry.ArcSin(-1.0001)));
    EXPECT_TRUE(std::isnan(geometry.ArcCos(2)));
    EXPECT_TRUE(std::isnan(geometry.ArcCos(-1.0001)));
}

TEST(CartesianNumbers, EvenAndOdd)
{
    const ClassCartesian geometry;
    struct Row
    {
        int32_t Number;
        bool Even;
    };
    // Negative values and the most negative int32_t are covered; the rows around 2^24 check the
    // value after it passes through single precision, where 16777215 is still exact and stays odd.
    const Row rows[] = {
        {0, true},
        {1, false},
        {2, true},
        {-1, false},
        {-2, true},
        {-7, false},
        {16777215, false},
        // 2^24 + 1 is not representable in single precision and rounds to 2^24.
        {16777217, true},
        {std::numeric_limits<int32_t>::min(), true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(geometry.Even(row.Number), row.Even) << row.Number;
        EXPECT_EQ(geometry.Odd(row.Number), !row.Even) << row.Number;
    }
}

// ---- random sizes -------------------------------------------------------------------------------

TEST(CartesianRandom, DiameterShrinksByTheDrawnShareOfAFifth)
{
    // Each call takes one draw u and returns the diameter less u fifths of it: 100 with u = 0
    // stays 100, 100 with 0.5 gives 100 * (1 - 0.1) = 90, and 40 with 0.75 gives 40 * (1 - 0.15) =
    // 34; Draws shows exactly one draw per call.
    ScriptedRandomSource random({0.0F, 0.5F, 0.75F});
    const ClassCartesian geometry(&random);
    EXPECT_EQ(geometry.RandomiseDiameter(100), 100.0F);
    EXPECT_EQ(geometry.RandomiseDiameter(100), 90.0F);
    EXPECT_EQ(geometry.RandomiseDiameter(40), 34.0F);
    EXPECT_EQ(random.Draws, 3U);
}

TEST(CartesianRandom, WithoutARandomSourceTheDiameterIsKept)
{
    // With no random source the diameter comes back unchanged.
    EXPECT_EQ(ClassCartesian().RandomiseDiameter(250), 250.0F);
}

} // namespace

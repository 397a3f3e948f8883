/*
 * Implements the plane geometry helpers on single-precision design coordinates, doing slope and
 * intercept sums in double. Crossing tests run from isAnyIntersectingLines through
 * IntersectionBetweenTwoLines2. That function handles vertical segments itself, because DetermineM
 * gives them no slope. It passes the other cases to IntersectionBetweenTwoLines to find where the
 * two infinite lines meet. It then checks that point against both segments' extents and against
 * isNearAnyEndPoint. The only member is the optional random source, read only by
 * RandomiseDiameter.
 */
#include "model/ClassCartesian.h"

#include "common/Rounding.h"
#include "platform/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Edges of a polygon meet at shared vertices; a meeting this close to an end point is such a vertex,
// not a crossing.
constexpr float EndPointTolerance = 0.1F;

// Two lines with different slopes always meet; a miss larger than this means the meeting point was
// lost to rounding (nearly parallel lines far from the origin).
constexpr double MeetingTolerance = 1.0;

// Inclusive, with the bounds in either order, so segment ends can be passed as they come: 5 lies
// within (10, 0).
bool IsWithin(float value, float a, float b)
{
    return std::min(a, b) <= value && value <= std::max(a, b);
}

// Exclusive: a value equal to either bound is not within.
bool IsStrictlyWithin(float value, float a, float b)
{
    return std::min(a, b) < value && value < std::max(a, b);
}

// The range innerA..innerB must lie wholly inside outerA..outerB, each pair in either order;
// partly overlapping ranges answer false.
bool IsRangeWithin(float innerA, float innerB, float outerA, float outerB)
{
    return std::min(innerA, innerB) >= std::min(outerA, outerB) &&
           std::max(innerA, innerB) <= std::max(outerA, outerB);
}

} // namespace

ClassCartesian::ClassCartesian(platform::RandomSource* random) : Random(random) {}

// Axis-parallel segments skip the square root, so their length is exact; otherwise (0,0)-(3,4)
// gives sqrt(9 + 16) = 5.
float ClassCartesian::DetermineLength(float Xs, float Ys, float Xe, float Ye) const
{
    if (Ys == Ye) {
        return std::fabs(Xe - Xs);
    }
    if (Xs == Xe) {
        return std::fabs(Ye - Ys);
    }
    const double dx = Xe - Xs;
    const double dy = Ye - Ys;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// The horizontal test comes first, so a segment whose ends coincide gives slope 0 with the flag
// clear. For example, (0,0)-(2,4) gives 4 / 2 = 2.
double ClassCartesian::DetermineM(float Xs, float Ys, float Xe, float Ye, bool& VerticalLineFlag) const
{
    VerticalLineFlag = false;
    if (Ys == Ye) {
        return 0.0;
    }
    if (Xs == Xe) {
        VerticalLineFlag = true;
        return 0.0;
    }
    return static_cast<double>(Ye - Ys) / static_cast<double>(Xe - Xs);
}

// The intercept c of y = Mx + c through the point: (2, 5) with slope 2 gives 5 - 4 = 1.
double ClassCartesian::DetermineC(float X, float Y, float M) const
{
    return static_cast<double>(Y) - static_cast<double>(X) * static_cast<double>(M);
}

float ClassCartesian::Min(float X, float Y) const
{
    return X >= Y ? Y : X;
}

float ClassCartesian::Max(float X, float Y) const
{
    return X <= Y ? Y : X;
}

double ClassCartesian::Degrees2Rads(double Degree) const
{
    return Degree * (PI / 180.0);
}

double ClassCartesian::Rads2Degrees(double Rads) const
{
    return Rads / (PI / 180.0);
}

// Halving 7 gives 3.5, which differs from common::IntFloor(3.5), so 7 is not even; halving 8 gives
// 4, which matches.
bool ClassCartesian::Even(int32_t Number) const
{
    const float half = static_cast<float>(Number) / 2.0F;
    return static_cast<double>(half) == common::IntFloor(half);
}

bool ClassCartesian::Odd(int32_t Number) const
{
    return !Even(Number);
}

double ClassCartesian::ArcSin(double SineValue) const
{
    // At ±1 the formula below would divide by zero, so those two answers are given directly as
    // ±PI/2.
    if (SineValue == 1.0 || SineValue == -1.0) {
        return SineValue * PI / 2.0;
    }
    // Uses atan(s / sqrt(1 - s²)): for 0.5 this is atan(0.57735), about 0.5236 radians, or 30
    // degrees.
    return std::atan(SineValue / std::sqrt(1.0 - SineValue * SineValue));
}

double ClassCartesian::ArcCos(double CosineValue) const
{
    // At ±1 the formula would divide by zero. Note that the general case adds 2·atan(1), the
    // full-precision pi/2, not half of the class's PI.
    if (CosineValue == 1.0) {
        return 0.0;
    }
    if (CosineValue == -1.0) {
        return PI;
    }
    return std::atan(-CosineValue / std::sqrt(1.0 - CosineValue * CosineValue)) + 2.0 * std::atan(1.0);
}

bool ClassCartesian::isSquareOrRectangle(const std::vector<float>& XList,
                                         const std::vector<float>& YList) const
{
    // Side lengths are compared with exact float equality, so any difference in the last bit
    // answers false.
    if (XList.size() != 4 || YList.size() != 4) {
        return false;
    }
    return std::fabs(XList[0] - XList[1]) == std::fabs(XList[2] - XList[3]) &&
           std::fabs(YList[0] - YList[3]) == std::fabs(YList[1] - YList[2]);
}

float ClassCartesian::getSmallestDimension(const std::vector<float>& XList,
                                           const std::vector<float>& YList) const
{
    if (XList.size() < 3 || YList.size() < 3) {
        return 0.0F;
    }
    // Only sides 1-2 and 2-3 are measured; for a rectangle listed corner by corner these are its
    // two side lengths.
    return Min(DetermineLength(XList[0], YList[0], XList[1], YList[1]),
               DetermineLength(XList[1], YList[1], XList[2], YList[2]));
}

float ClassCartesian::getLargestDimension(const std::vector<float>& XList,
                                          const std::vector<float>& YList) const
{
    if (XList.size() < 3 || YList.size() < 3) {
        return 0.0F;
    }
    return Max(DetermineLength(XList[0], YList[0], XList[1], YList[1]),
               DetermineLength(XList[1], YList[1], XList[2], YList[2]));
}

float ClassCartesian::RandomiseDiameter(float BaseSize) const
{
    if (Random == nullptr) {
        return BaseSize;
    }
    // Takes away a fifth of BaseSize scaled by the source's next value: a base of 100 with a value
    // of 0.5 gives 90.
    return BaseSize - (BaseSize / 5.0F) * Random->NextSingle();
}

bool ClassCartesian::isAnyIntersectingLines(const std::vector<float>& XList,
                                            const std::vector<float>& YList) const
{
    const std::size_t n = std::min(XList.size(), YList.size());
    if (n < 2) {
        return false;
    }
    // Each pair of edges is tested once, with i < j. Edge i never reaches the closing edge, which
    // appears only as edge j = n - 1.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            // Edge j runs from point j to the next one; the last edge closes back to the first point.
            const std::size_t jEnd = (j == n - 1) ? 0 : j + 1;
            if (IntersectionBetweenTwoLines2(XList[i], YList[i], XList[i + 1], YList[i + 1], XList[j],
                                             YList[j], XList[jEnd], YList[jEnd])) {
                return true;
            }
        }
    }
    return false;
}

bool ClassCartesian::IntersectionBetweenTwoLines2(float XR1, float YR1, float XR2, float YR2, float XT1,
                                                  float YT1, float XT2, float YT2) const
{
    bool verticalR = false;
    bool verticalT = false;
    const double m1 = DetermineM(XR1, YR1, XR2, YR2, verticalR);
    const double m2 = DetermineM(XT1, YT1, XT2, YT2, verticalT);

    // Two vertical segments meet only on the same x, and then the shorter one must lie inside the
    // longer one's y range. For example, x = 0 with y 0..5 against y 3..8 answers false.
    if (verticalR && verticalT) {
        if (XR1 != XT1) {
            return false;
        }
        if (DetermineLength(XR1, YR1, XR2, YR2) <= DetermineLength(XT1, YT1, XT2, YT2)) {
            return IsRangeWithin(YR1, YR2, YT1, YT2);
        }
        return IsRangeWithin(YT1, YT2, YR1, YR2);
    }

    // With one segment vertical the meeting point is found directly; strict bounds keep a segment
    // that only touches the other with an end from counting.
    if (verticalR) {
        const double c2 = DetermineC(XT1, YT1, static_cast<float>(m2));
        const auto y = static_cast<float>(XR1 * m2 + c2);
        return IsStrictlyWithin(y, YR1, YR2) && IsStrictlyWithin(XR1, XT1, XT2);
    }
    if (verticalT) {
        const double c1 = DetermineC(XR1, YR1, static_cast<float>(m1));
        const auto y = static_cast<float>(XT1 * m1 + c1);
        return IsStrictlyWithin(y, YT1, YT2) && IsStrictlyWithin(XT1, XR1, XR2);
    }

    double intersectX = 0.0;
    double intersectY = 0.0;
    bool parallelOverlay = false;
    // Neither slope is vertical here; both are narrowed to float for the call, as its parameters
    // require.
    const bool met =
        IntersectionBetweenTwoLines(XR1, YR1, static_cast<float>(m1), XT1, YT1, static_cast<float>(m2),
                                    intersectX, intersectY, parallelOverlay);
    // Collinear, non-vertical segments follow the same rule as vertical ones: the shorter must lie
    // inside the longer in both x and y.
    if (parallelOverlay) {
        if (DetermineLength(XR1, YR1, XR2, YR2) <= DetermineLength(XT1, YT1, XT2, YT2)) {
            return IsRangeWithin(XR1, XR2, XT1, XT2) && IsRangeWithin(YR1, YR2, YT1, YT2);
        }
        return IsRangeWithin(XT1, XT2, XR1, XR2) && IsRangeWithin(YT1, YT2, YR1, YR2);
    }
    if (!met) {
        return false;
    }

    const auto ix = static_cast<float>(intersectX);
    const auto iy = static_cast<float>(intersectY);
    // The meeting point must lie inside both segments' extents and more than 0.1 mm from every
    // end. This is why neighbouring polygon edges, which meet at their shared vertex, do not count
    // as crossing.
    return IsWithin(ix, XR1, XR2) && IsWithin(ix, XT1, XT2) && IsWithin(iy, YR1, YR2) &&
           IsWithin(iy, YT1, YT2) && !isNearAnyEndPoint(ix, iy, XR1, YR1, XR2, YR2, XT1, YT1, XT2, YT2);
}

bool ClassCartesian::IntersectionBetweenTwoLines(float x1, float y1, float M1, float x2, float y2, float M2,
                                                 double& IntersectX, double& IntersectY,
                                                 bool& ParallelOverlay) const
{
    const double c1 = DetermineC(x1, y1, M1);
    const double c2 = DetermineC(x2, y2, M2);

    // Slopes are compared exactly. Parallel but distinct lines answer false with ParallelOverlay
    // false.
    if (M1 == M2) {
        ParallelOverlay = (c1 == c2);
        IntersectX = 0.0;
        IntersectY = 0.0;
        return false;
    }

    // Solves M1·x + c1 = M2·x + c2. For y = x and y = -x + 4, x = (4 - 0) / (1 - -1) = 2, and then
    // y = 2.
    const double x = (c2 - c1) / (static_cast<double>(M1) - static_cast<double>(M2));
    const double y = static_cast<double>(M1) * x + c1;
    IntersectX = x;
    IntersectY = y;
    ParallelOverlay = false;
    // Puts the point back into the second line's equation; a residue of 1.0 or more answers false.
    return std::fabs(y - (static_cast<double>(M2) * x + c2)) < MeetingTolerance;
}

void ClassCartesian::DetermineCentreXY(float Xs, float Ys, float Xe, float Ye, float& CentreX,
                                       float& CentreY) const
{
    // The smaller coordinate plus half the span: ends at 10 and 4 give 4 + 3 = 7.
    CentreX = Min(Xs, Xe) + std::fabs(Xe - Xs) / 2.0F;
    CentreY = Min(Ys, Ye) + std::fabs(Ye - Ys) / 2.0F;
}

bool ClassCartesian::isVerticeOnLine(float Xs, float Ys, float Xe, float Ye, float Xt, float Yt,
                                     float Proximity) const
{
    // For a vertical segment only the horizontal distance is measured, with the point's y inside
    // the segment's y range.
    if (Xs == Xe) {
        return std::fabs(Xt - Xs) <= Proximity && IsWithin(Yt, Ys, Ye);
    }
    if (Ys == Ye) {
        return std::fabs(Yt - Ys) <= Proximity && IsWithin(Xt, Xs, Xe);
    }

    // A point near the line but beyond either end of the segment misses.
    if (!IsWithin(Xt, Xs, Xe) || !IsWithin(Yt, Ys, Ye)) {
        return false;
    }
    const bool startIsLeft = Xs < Xe;
    const float xl = startIsLeft ? Xs : Xe;
    const float yl = startIsLeft ? Ys : Ye;
    const float xr = startIsLeft ? Xe : Xs;
    const float yr = startIsLeft ? Ye : Ys;
    // Neither difference is zero here, and for a steep line |m| > 1, so the division by m is safe.
    const double m = static_cast<double>(yr - yl) / static_cast<double>(xr - xl);
    const double c = static_cast<double>(yr) - static_cast<double>(xr) * m;
    // Steep lines solve for x and compare along x; shallow ones compare along y. For example, with
    // segment (0,0)-(10,5), m is 0.5 and c is 0, so point (4,3) is |3 - 2| = 1 away.
    if (std::fabs(xr - xl) < std::fabs(yr - yl)) {
        return std::fabs(static_cast<double>(Xt) - (static_cast<double>(Yt) - c) / m) <= Proximity;
    }
    return std::fabs(static_cast<double>(Yt) - (static_cast<double>(Xt) * m + c)) <= Proximity;
}

bool ClassCartesian::isNearAnyEndPoint(float ix, float iy, float XR1, float YR1, float XR2, float YR2,
                                       float XT1, float YT1, float XT2, float YT2) const
{
    // The tolerance forms a square around each end, not a circle: both coordinate differences must
    // be within 0.1.
    const auto isNear = [ix, iy](float x, float y) {
        return std::fabs(ix - x) <= EndPointTolerance && std::fabs(iy - y) <= EndPointTolerance;
    };
    return isNear(XR1, YR1) || isNear(XR2, YR2) || isNear(XT1, YT1) || isNear(XT2, YT2);
}

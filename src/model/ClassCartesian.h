#pragma once

#include <cstdint>
#include <vector>

namespace platform {
class RandomSource;
}

// Plane geometry on design millimetres (x to the right, y downwards): lengths, slopes, whether two
// segments cross and whether a point lies on a segment. It keeps no state; make one where it is needed.
class ClassCartesian
{
public:
    // The program's own pi, to eight figures. Angles round-trip through this value, not through the
    // full-precision constant.
    static constexpr double PI = 3.1415927;

    // The random source is used only by RandomiseDiameter; without one that call leaves the size as it is.
    explicit ClassCartesian(platform::RandomSource* random = nullptr);

    float DetermineLength(float Xs, float Ys, float Xe, float Ye) const;
    // A vertical segment has no slope: it gives 0 with VerticalLineFlag set. A single point counts as
    // horizontal.
    double DetermineM(float Xs, float Ys, float Xe, float Ye, bool& VerticalLineFlag) const;
    double DetermineC(float X, float Y, float M) const;
    float Min(float X, float Y) const;
    float Max(float X, float Y) const;

    double Degrees2Rads(double Degree) const;
    double Rads2Degrees(double Rads) const;
    // Decided in single precision, so from 2^24 upwards every odd number that single precision cannot
    // hold counts as even.
    bool Even(int32_t Number) const;
    bool Odd(int32_t Number) const;
    // These take a sine or a cosine and give the angle in radians; outside [-1, 1] the answer is NaN.
    double ArcSin(double SineValue) const;
    double ArcCos(double CosineValue) const;

    // The lists hold points 1..n at indices 0..n-1.
    // Compares only the x extents of sides 1-2 and 3-4 and the y extents of sides 1-4 and 2-3.
    bool isSquareOrRectangle(const std::vector<float>& XList, const std::vector<float>& YList) const;
    // The shorter and the longer of sides 1-2 and 2-3; 0 when there are fewer than three points.
    float getSmallestDimension(const std::vector<float>& XList, const std::vector<float>& YList) const;
    float getLargestDimension(const std::vector<float>& XList, const std::vector<float>& YList) const;

    // BaseSize shrunk by a random amount of up to a fifth.
    float RandomiseDiameter(float BaseSize) const;

    // Does any edge of the closed polygon (the last point joins back to the first) cross another?
    // Edges that only share a vertex do not count. Lists of different lengths are read as far as the
    // shorter one goes.
    bool isAnyIntersectingLines(const std::vector<float>& XList, const std::vector<float>& YList) const;

    // Do segment R and segment T cross? A meeting within 0.1 mm of an end point of either is not a
    // crossing; collinear segments cross only when one lies wholly within the other.
    bool IntersectionBetweenTwoLines2(float XR1, float YR1, float XR2, float YR2, float XT1, float YT1,
                                      float XT2, float YT2) const;

    // Where the line through (x1, y1) with slope M1 meets the one through (x2, y2) with slope M2.
    // Lines with equal slopes have no meeting point: the answer is false with the point at 0, 0 and
    // ParallelOverlay telling whether they are the same line.
    bool IntersectionBetweenTwoLines(float x1, float y1, float M1, float x2, float y2, float M2,
                                     double& IntersectX, double& IntersectY, bool& ParallelOverlay) const;

    void DetermineCentreXY(float Xs, float Ys, float Xe, float Ye, float& CentreX, float& CentreY) const;

    // Is (Xt, Yt) within Proximity of the segment? The point must lie within the segment's extent; the
    // distance is measured along y for lines up to 45 degrees and along x for steeper ones.
    bool isVerticeOnLine(float Xs, float Ys, float Xe, float Ye, float Xt, float Yt, float Proximity) const;

private:
    bool isNearAnyEndPoint(float ix, float iy, float XR1, float YR1, float XR2, float YR2, float XT1,
                           float YT1, float XT2, float YT2) const;

    platform::RandomSource* Random;
};

/*
 * Captures everything of a design held in the global objects into one comparable value, and rounds
 * its single-precision fields the way a saved design file would. Snapshot reads the problem's
 * paver sizes, the perimeter records, the layout records, the polygon boundary and each circle
 * boundary in turn, each through a Goto-then-GetNext cursor walk, so the vectors keep the order
 * those walks give. AsSaved passes every float through its text form and back, so that a design
 * written and read again can be compared with == against one read from a file.
 */
#include "support/DesignSnapshot.h"

#include "common/NumberText.h"
#include "ui/Globals.h"

#include <optional>
#include <string>

namespace support {

DesignSnapshot Snapshot(Globals& world)
{
    DesignSnapshot snapshot;
    ClassTheProblem& problem = world.CurrentProblem;
    snapshot.Family = problem.GetFamily();
    problem.GotoStartPaver();
    DesignSnapshot::Size size{};
    while (problem.GetNextPaverSize(size.Width, size.Height, size.Status)) {
        snapshot.Sizes.push_back(size);
    }
    problem.GetErrorReport(); // the walk's end leaves a report behind; it is no part of the design
    snapshot.WidthInMM = problem.GetProblemWidthInMM();
    snapshot.HeightInMM = problem.GetProblemHeightInMM();

    ClassThePerimeter& perimeter = world.ThePerimeter;
    snapshot.PerimeterState = perimeter.getState();
    perimeter.GotoFirstPaver();
    // One record is reused for both walks and copied on each push; fields a walk does not set keep
    // whatever the record held before.
    PaverRecord record;
    while (perimeter.GetNextPaver(record.X, record.Y, record.Width, record.Height, record.PerimState)) {
        snapshot.Perimeter.push_back(record);
    }

    ClassTheSolution& layout = world.TheSolution;
    snapshot.LayoutState = layout.getState();
    layout.GotoFirstPaver();
    while (layout.GetNextPaver(record.X, record.Y, record.Width, record.Height, record.DeleState,
                               record.MoveState, record.DispState, record.PerimState)) {
        snapshot.Layout.push_back(record);
    }

    ClassBoundary& boundary = perimeter.Boundary;
    boundary.ReadPolyBoundaryData(snapshot.Tolerance, snapshot.PolygonState, snapshot.PolygonPpw,
                                  snapshot.PolygonPph);
    BoundaryXY point;
    boundary.GotoFirstPolyBoundaryVerticeList();
    while (boundary.GetNextPolyBoundaryVerticeListItem(point.X, point.Y)) {
        snapshot.Vertices.push_back(point);
    }
    boundary.GotoFirstPolyBoundaryUserDefinedPerimeterPaverList();
    while (boundary.GetNextPolyBoundaryUserDefinedPerimeterPaverListItem(point.X, point.Y)) {
        snapshot.PolygonCells.push_back(point);
    }
    // Circles are numbered from 1 up to and including the last index, so a last index of 0 reads
    // none.
    for (int32_t i = 1; i <= boundary.getLastCircleBoundaryIndex(); ++i) {
        CircleBoundaryRecord circle;
        float diameter = 0.0F;
        boundary.ReadCircleBoundaryData(i, circle.State, circle.CentreX, circle.CentreY, diameter, circle.ppw,
                                        circle.pph);
        // The float diameter is truncated toward zero, so 12.9 is stored as 12.
        circle.Diameter = static_cast<int32_t>(diameter);
        boundary.GotoFirstCircleBoundaryUserDefinedPerimeterPaverList(i);
        while (boundary.GetNextCircleBoundaryUserDefinedPerimeterPaverListItem(i, point.X, point.Y)) {
            circle.UserDefinedPerimeterPaverList.push_back(point);
        }
        snapshot.Circles.push_back(circle);
    }
    return snapshot;
}

namespace {

float AsSaved(float value)
{
    // A value with no text form, or whose text does not parse back, is kept unchanged.
    const std::optional<std::string> text = common::SingleText(value);
    if (!text) {
        return value;
    }
    return common::ParseSingle(*text).value_or(value);
}

void AsSaved(std::vector<BoundaryXY>& points)
{
    for (BoundaryXY& point : points) {
        point.X = AsSaved(point.X);
        point.Y = AsSaved(point.Y);
    }
}

} // namespace

// Only the floats a file stores as text are rounded; integer fields, states and paver records pass
// through untouched, and the caller's snapshot is a copy.
DesignSnapshot AsSaved(DesignSnapshot snapshot)
{
    snapshot.Tolerance = AsSaved(snapshot.Tolerance);
    AsSaved(snapshot.Vertices);
    AsSaved(snapshot.PolygonCells);
    for (CircleBoundaryRecord& circle : snapshot.Circles) {
        circle.CentreX = AsSaved(circle.CentreX);
        circle.CentreY = AsSaved(circle.CentreY);
        AsSaved(circle.UserDefinedPerimeterPaverList);
    }
    return snapshot;
}

} // namespace support

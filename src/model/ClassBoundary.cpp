/*
 * Keeps one polygon boundary and a list of circle boundaries over the perimeter grid, and draws
 * them. Each figure also holds the cells it recorded against ThePerimeter, and gives them back
 * when it is cleared. Every outside index is 1-based and goes through Slot, Circle or
 * IsVertexIndex, so a bad index is ignored rather than faulting. Points from the user are matched
 * against SnapTolerance, which NewPerimeterNotification derives from the grid's size. Design files
 * are walked through one ListCursor shared by every list, so a GotoFirst call must come before its
 * GetNext calls, and only one walk can run at a time. The sibling program's outline is read into
 * the Hollvane fields first, and CommitHollvaneData later converts it into the polygon.
 */
#include "model/ClassBoundary.h"

#include "common/Rounding.h"
#include "common/TextFieldReader.h"
#include "model/ClassCartesian.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "platform/Canvas.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace {

// Handed back through the error-description outputs of WriteVertice and
// ValidateCurrentPolyBoundaryList.
const char* const TooFewVerticesText = "A boundary must contain a minimum of three perimeter points";
const char* const CrossingLinesText = "One or more lines in this boundary design cross over each other";
const char* const TooManyVerticesText = "A boundary cannot hold more than 32767 perimeter points";

// The snap tolerance is laid either side of the point in double precision and each bound is then
// taken to single precision, the precision the boundary is held in.
bool IsWithinTolerance(int32_t point, float value, float tolerance)
{
    // The int is first taken to float and then widened, so the tolerance is laid around the point
    // as single precision holds it. Example: point 100 with tolerance 2.8 gives bounds 97.2 and
    // 102.8, and both ends count as hits.
    const double centre = static_cast<float>(point);
    const auto low = static_cast<float>(centre - tolerance);
    const auto high = static_cast<float>(centre + tolerance);
    return low <= value && value <= high;
}

std::size_t Slot(int32_t oneBasedIndex)
{
    // Maps a 1-based index to a vector slot. Callers must range-check first, because index 0 would
    // wrap to a huge size_t.
    return static_cast<std::size_t>(oneBasedIndex - 1);
}

// The sibling program draws with a joint between its modules that this program's grid does not
// have: every whole module of cell plus joint that a length spans gives back one joint's 20 mm.
// The count of modules is not held to 16 bits, so an absurd length is reduced like any other and
// left for the range checks of its user to refuse.
double LessHollvaneJoints(double length, int32_t cellSize)
{
    constexpr double Joint = 20.0;
    const double module = static_cast<double>(cellSize) + Joint;
    // A module of zero or less, from a cell size of -20 or below, would make the division
    // meaningless, so the length is returned unchanged.
    if (!(module > 0.0)) {
        return length;
    }
    // Example: cell size 400 gives a module of 420. A length of 1000 spans floor(1000/420) = 2
    // whole modules, so 40 is taken off, giving 960.
    return length - std::floor(length / module) * Joint;
}

} // namespace

// Both are held by reference, so the perimeter and the problem must outlive this object.
ClassBoundary::ClassBoundary(ClassThePerimeter& perimeter, const ClassTheProblem& currentProblem)
    : ThePerimeter(perimeter), CurrentProblem(currentProblem)
{
}

// ---- resets and the grid ------------------------------------------------------------------------

void ClassBoundary::ClearAllPolys(bool blnSupressClearUDPPOnPolyBoundary)
{
    // CommitHollvaneData passes true, so the polygon's recorded cells stay in ThePerimeter while
    // the list that names them is dropped.
    if (!blnSupressClearUDPPOnPolyBoundary) {
        ClearAllUserDefinedPerimeterPaversOnPolyBoundary(false);
    }
    // Replaces the whole record with a default one: vertices, recorded cells, state, ppw and pph
    // all go.
    PolyBoundary = PolyBoundaryRecord{};
}

void ClassBoundary::ClearAllCircles()
{
    // The count is read once because each pass shrinks the list. Removing index 1 every time
    // empties it from the front. Cells are given back only for finished circles, but every circle
    // is deleted.
    const int32_t count = getLastCircleBoundaryIndex();
    for (int32_t i = 0; i < count; ++i) {
        ClearUserDefinedPerimeterPaversOnCircleBoundary(1, false);
        DeleteCircleBoundary(1);
    }
}

void ClassBoundary::NewPerimeterNotification()
{
    int16_t width = 0;
    int16_t height = 0;
    int16_t hCount = 0;
    int16_t vCount = 0;
    // On failure everything is zero, so SnapTolerance becomes 0 and only exact hits will snap.
    if (!CurrentProblem.GetPerimeterPaverDescription(width, height, hCount, vCount)) {
        width = height = hCount = vCount = 0;
    }
    // The int16 factors are promoted to int before multiplying, so a product such as 400 * 10
    // cannot wrap at 16 bits.
    const int32_t gridWidth = width * hCount;
    const int32_t gridHeight = height * vCount;
    const float larger = ClassCartesian().Max(static_cast<float>(gridWidth), static_cast<float>(gridHeight));
    // The tolerance is 0.7% of the grid's longer side. Example: a 4000 by 3600 grid gives 28.
    SnapTolerance = static_cast<float>(static_cast<double>(larger) * 0.007);
}

// ---- the polygon ----------------------------------------------------------------------------------

bool ClassBoundary::AddNewSquareBoundary(int32_t Width, int32_t Height, int32_t CentreX, int32_t CentreY)
{
    if (PolyBoundary.PolyBoundaryState != BoundaryNotStarted) {
        // Deleting gives back the old polygon's cells before the new rectangle replaces it.
        DeletePolyBoundary();
    }
    const double maxWidth = ThePerimeter.GetMaxWidth();
    const double maxHeight = ThePerimeter.GetMaxHeight();
    const double halfWidth = Width / 2.0;
    const double halfHeight = Height / 2.0;
    const double left = CentreX - halfWidth;
    const double top = CentreY - halfHeight;
    const double right = CentreX + halfWidth;
    const double bottom = CentreY + halfHeight;
    const auto point = [](double x, double y) {
        return BoundaryXY{static_cast<float>(x), static_cast<float>(y)};
    };
    // The centred rectangle is used only when it lies wholly inside 0..max on both axes. Odd sizes
    // give half-unit corners: width 201 centred on 100 puts the left side at -0.5, which fails.
    if (left >= 0 && top >= 0 && right <= maxWidth && bottom <= maxHeight) {
        PolyBoundary.PolyBoundaryVerticeList = {point(left, top), point(right, top), point(right, bottom),
                                                point(left, bottom)};
    } else {
        // Kept just inside the grid's top-left corner, clear of the frame.
        const double far = Width + 1.0;
        const double low = Height + 1.0;
        // Example: 200 by 100 centred on (50, 50) fails on the left, so the corners become (1,1),
        // (201,1), (201,101), (1,101). This fallback is not checked against the maximum sizes.
        PolyBoundary.PolyBoundaryVerticeList = {point(1, 1), point(far, 1), point(far, low), point(1, low)};
    }
    PolyBoundary.PolyBoundaryState = BoundaryFinished;
    // Returns false on both paths, so the caller cannot tell which placement was used.
    return false;
}

int32_t ClassBoundary::getPolyBoundaryState() const
{
    return PolyBoundary.PolyBoundaryState;
}

void ClassBoundary::setPolyBoundaryState(int32_t state)
{
    PolyBoundary.PolyBoundaryState = state;
}

int32_t ClassBoundary::WriteVertice(float X, float Y, std::string& strErrorDescription)
{
    const std::vector<BoundaryXY>& vertices = PolyBoundary.PolyBoundaryVerticeList;
    // Closing is only possible once three vertices exist.
    if (vertices.size() >= 3) {
        const BoundaryXY& first = vertices.front();
        const float t = SnapTolerance;
        // A click within SnapTolerance of the first vertex on both axes closes the outline instead
        // of adding a point. Example: with tolerance 28 and first vertex (100,100), a click at
        // (120,90) closes it. The closing click is not stored, and the state is left for the
        // caller to set.
        if (X - t <= first.X && first.X <= X + t && Y - t <= first.Y && first.Y <= Y + t) {
            return ValidateCurrentPolyBoundaryList(strErrorDescription) ? WriteVerticeClosed
                                                                        : WriteVerticeInvalid;
        }
    }
    // AppendPoint refuses once ListCapacity vertices are held.
    if (!AppendPoint(PolyBoundary.PolyBoundaryVerticeList, X, Y)) {
        strErrorDescription = TooManyVerticesText;
        return WriteVerticeInvalid;
    }
    return WriteVerticeAdded;
}

void ClassBoundary::GetPolyBoundaryVerticeList(std::vector<float>& X, std::vector<float>& Y) const
{
    const std::vector<BoundaryXY>& vertices = PolyBoundary.PolyBoundaryVerticeList;
    // The outputs are resized to the vertex count, so anything they held before is overwritten or
    // cut off.
    X.resize(vertices.size());
    Y.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        X[i] = vertices[i].X;
        Y[i] = vertices[i].Y;
    }
}

bool ClassBoundary::isVerticeOnPolyBoundaryVertice(int32_t Xs, int32_t Ys, int16_t& BoundaryIndex) const
{
    // Only a finished polygon snaps. The first vertex within tolerance on both axes wins, and its
    // 1-based index is returned.
    if (PolyBoundary.PolyBoundaryState != BoundaryFinished) {
        BoundaryIndex = 0;
        return false;
    }
    const std::vector<BoundaryXY>& vertices = PolyBoundary.PolyBoundaryVerticeList;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (IsWithinTolerance(Xs, vertices[i].X, SnapTolerance) &&
            IsWithinTolerance(Ys, vertices[i].Y, SnapTolerance)) {
            BoundaryIndex = static_cast<int16_t>(i + 1);
            return true;
        }
    }
    return false;
}

int16_t ClassBoundary::NumberOfPolyBoundaryVertices() const
{
    // The count is narrowed to int16.
    return static_cast<int16_t>(PolyBoundary.PolyBoundaryVerticeList.size());
}

bool ClassBoundary::isVerticeOnPolyBoundaryLine(int32_t Xs, int32_t Ys, int16_t& ai, int16_t& bi) const
{
    if (PolyBoundary.PolyBoundaryState != BoundaryFinished) {
        return false;
    }
    const std::vector<BoundaryXY>& v = PolyBoundary.PolyBoundaryVerticeList;
    const int32_t n = static_cast<int32_t>(v.size());
    const ClassCartesian geometry;
    const auto x = static_cast<float>(Xs);
    const auto y = static_cast<float>(Ys);
    // Edge i runs from vertex i to the next; edge n closes the polygon back to vertex 1.
    for (int32_t i = 1; i <= n; ++i) {
        // For the closing edge, next wraps to 1, so the pair returned is (n, 1).
        // InsertNewPolyBoundaryVertice relies on exactly this pair.
        const int32_t next = (i == n) ? 1 : i + 1;
        const BoundaryXY& start = v[Slot(i)];
        const BoundaryXY& end = v[Slot(next)];
        if (geometry.isVerticeOnLine(start.X, start.Y, end.X, end.Y, x, y, SnapTolerance)) {
            ai = static_cast<int16_t>(i);
            bi = static_cast<int16_t>(next);
            return true;
        }
    }
    // Both outputs are zeroed on a miss, and IsVertexIndex then rejects them on insertion.
    ai = 0;
    bi = 0;
    return false;
}

void ClassBoundary::InsertNewPolyBoundaryVertice(float X, float Y, int16_t ai, int16_t bi)
{
    std::vector<BoundaryXY>& vertices = PolyBoundary.PolyBoundaryVerticeList;
    const auto n = static_cast<int32_t>(vertices.size());
    // A full list drops the point silently.
    if (!IsVertexIndex(ai) || static_cast<int32_t>(vertices.size()) >= ListCapacity) {
        return;
    }
    // ai equal to n can only be the closing edge (n, 1). Appending places the point between vertex
    // n and vertex 1.
    if (ai == n) {
        vertices.push_back({X, Y});
        return;
    }
    if (!IsVertexIndex(bi)) {
        return;
    }
    // Inserting before vertex bi puts the point between ai and bi. Example: with ai 2 and bi 3,
    // the new point becomes vertex 3, and the old vertex 3 becomes vertex 4.
    vertices.insert(vertices.begin() + (bi - 1), BoundaryXY{X, Y});
}

void ClassBoundary::DeletePolyBoundaryVertice(int16_t bi)
{
    if (!IsVertexIndex(bi)) {
        return;
    }
    std::vector<BoundaryXY>& vertices = PolyBoundary.PolyBoundaryVerticeList;
    // No check follows, so the outline can drop below three vertices while its state stays as it
    // was.
    vertices.erase(vertices.begin() + (bi - 1));
}

void ClassBoundary::UpdatePolyBoundaryVertice(int16_t BoundaryVerticeIndex, int32_t Xs, int32_t Ys)
{
    if (!IsVertexIndex(BoundaryVerticeIndex)) {
        return;
    }
    // The move is taken as given. No crossing check is made here; ValidateCurrentPolyBoundaryList
    // is the separate test.
    PolyBoundary.PolyBoundaryVerticeList[Slot(BoundaryVerticeIndex)] = {static_cast<float>(Xs),
                                                                        static_cast<float>(Ys)};
}

void ClassBoundary::BackupCurrentPolyBoundary()
{
    // There is one level of backup, kept apart from the undo slots and from the circle backup.
    PolyBoundaryBackup = PolyBoundary;
}

void ClassBoundary::RestoreBackupPolyBoundary()
{
    // Only this object's record comes back. Cells already given to or taken from ThePerimeter
    // since the backup stay as they are.
    PolyBoundary = PolyBoundaryBackup;
}

void ClassBoundary::OffsetAllPolyBoundaryVertices(int32_t Dx, int32_t Dy)
{
    for (BoundaryXY& vertex : PolyBoundary.PolyBoundaryVerticeList) {
        // The shift is done in double and rounded back to float. It applies whatever the state and
        // is not held to the grid.
        vertex.X = static_cast<float>(static_cast<double>(vertex.X) + Dx);
        vertex.Y = static_cast<float>(static_cast<double>(vertex.Y) + Dy);
    }
}

bool ClassBoundary::ValidateCurrentPolyBoundaryList(std::string& ErrDescription) const
{
    // The state is not consulted, so this can check an outline that is still being drawn.
    if (PolyBoundary.PolyBoundaryVerticeList.size() < 3) {
        ErrDescription = TooFewVerticesText;
        return false;
    }
    std::vector<float> xs;
    std::vector<float> ys;
    GetPolyBoundaryVerticeList(xs, ys);
    // The crossing test runs on copies taken by GetPolyBoundaryVerticeList.
    if (ClassCartesian().isAnyIntersectingLines(xs, ys)) {
        ErrDescription = CrossingLinesText;
        return false;
    }
    return true;
}

bool ClassBoundary::CheckForIntersection(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye) const
{
    // Only a finished polygon is tested. Every edge is tried, including the closing one, and the
    // first crossing ends the search.
    if (PolyBoundary.PolyBoundaryState != BoundaryFinished) {
        return false;
    }
    const std::vector<BoundaryXY>& v = PolyBoundary.PolyBoundaryVerticeList;
    const int32_t n = static_cast<int32_t>(v.size());
    const ClassCartesian geometry;
    for (int32_t i = 1; i <= n; ++i) {
        const BoundaryXY& start = v[Slot(i)];
        const BoundaryXY& end = v[Slot(i == n ? 1 : i + 1)];
        if (geometry.IntersectionBetweenTwoLines2(static_cast<float>(Xs), static_cast<float>(Ys),
                                                  static_cast<float>(Xe), static_cast<float>(Ye), start.X,
                                                  start.Y, end.X, end.Y)) {
            return true;
        }
    }
    return false;
}

void ClassBoundary::AddNewUserDefinedPerimeterPaverOnBoundary(int32_t X, int32_t Y, int32_t W, int32_t H)
{
    // Cells are recorded only against a finished polygon.
    if (PolyBoundary.PolyBoundaryState != BoundaryFinished) {
        return;
    }
    RecordCell(PolyBoundary.UserDefinedPerimeterPaverList, X, Y, W, H);
}

void ClassBoundary::ClearAllUserDefinedPerimeterPaversOnPolyBoundary(bool blnSkipClearingPerimeterObjectData)
{
    // For an unfinished polygon nothing happens, and its list is kept.
    if (PolyBoundary.PolyBoundaryState != BoundaryFinished) {
        return;
    }
    // When the skip flag is set, the list is emptied but ThePerimeter keeps the pavers it named.
    if (!blnSkipClearingPerimeterObjectData) {
        GiveCellsBack(PolyBoundary.UserDefinedPerimeterPaverList);
    }
    PolyBoundary.UserDefinedPerimeterPaverList.clear();
}

void ClassBoundary::DeletePolyBoundary()
{
    // Cells are given back only if the polygon was finished, because the clear call checks the
    // state.
    ClearAllUserDefinedPerimeterPaversOnPolyBoundary(false);
    PolyBoundary = PolyBoundaryRecord{};
}

// ---- the circles ----------------------------------------------------------------------------------

int16_t ClassBoundary::AddNewCircleBoundary(int32_t Diameter, int32_t CentreX, int32_t CentreY)
{
    // Returns the new circle's 1-based index, or 0 when the list is full.
    if (static_cast<int32_t>(CircleBoundaryList.size()) >= ListCapacity) {
        return 0;
    }
    CircleBoundaryRecord circle;
    circle.CentreX = static_cast<float>(CentreX);
    circle.CentreY = static_cast<float>(CentreY);
    // The centre is held as float, while the diameter stays a whole number.
    circle.Diameter = Diameter;
    // A new circle is finished at once and can be snapped and recorded against immediately.
    circle.State = BoundaryFinished;
    CircleBoundaryList.push_back(circle);
    return static_cast<int16_t>(CircleBoundaryList.size());
}

void ClassBoundary::BackupCircleBoundary()
{
    // The whole list is copied, recorded cells included. As with the polygon, a restore leaves
    // ThePerimeter untouched.
    CircleBoundaryBackup = CircleBoundaryList;
}

void ClassBoundary::RestoreCircleBoundary()
{
    CircleBoundaryList = CircleBoundaryBackup;
}

int32_t ClassBoundary::getNewestCircleBoundaryState() const
{
    // BoundaryNotStarted stands in for the state when there are no circles.
    return CircleBoundaryList.empty() ? BoundaryNotStarted : CircleBoundaryList.back().State;
}

void ClassBoundary::setLastCircleBoundaryState(int32_t state)
{
    if (!CircleBoundaryList.empty()) {
        CircleBoundaryList.back().State = state;
    }
}

int32_t ClassBoundary::getLastCircleBoundaryIndex() const
{
    // With 1-based indices the count is also the last index, so 0 means there are no circles.
    return static_cast<int32_t>(CircleBoundaryList.size());
}

bool ClassBoundary::isVerticeOnAnyCircleBoundary(int32_t Xs, int32_t Ys, int16_t& CircleIndex) const
{
    const ClassCartesian geometry;
    for (std::size_t i = 0; i < CircleBoundaryList.size(); ++i) {
        const CircleBoundaryRecord& circle = CircleBoundaryList[i];
        // Unfinished circles are not hit-tested.
        if (circle.State != BoundaryFinished) {
            continue;
        }
        const float distance = geometry.DetermineLength(static_cast<float>(Xs), static_cast<float>(Ys),
                                                        circle.CentreX, circle.CentreY);
        // The tolerance is laid on the diameter, so the line is hit within half of it from the radius.
        const float twice = 2.0F * distance;
        const auto low = static_cast<float>(static_cast<double>(circle.Diameter) - SnapTolerance);
        const auto high = static_cast<float>(static_cast<double>(circle.Diameter) + SnapTolerance);
        // Example: diameter 1000 with tolerance 28 accepts distances from the centre of 486 to
        // 514, that is radius 500 plus or minus 14. On a miss CircleIndex is left as it was
        // passed.
        if (low <= twice && twice <= high) {
            CircleIndex = static_cast<int16_t>(i + 1);
            return true;
        }
    }
    return false;
}

bool ClassBoundary::isVerticeOnAnyCircleCentre(int32_t Xs, int32_t Ys, int16_t& CircleIndex) const
{
    for (std::size_t i = 0; i < CircleBoundaryList.size(); ++i) {
        const CircleBoundaryRecord& circle = CircleBoundaryList[i];
        // The first finished circle whose centre is within tolerance on both axes wins.
        if (circle.State == BoundaryFinished && IsWithinTolerance(Xs, circle.CentreX, SnapTolerance) &&
            IsWithinTolerance(Ys, circle.CentreY, SnapTolerance)) {
            CircleIndex = static_cast<int16_t>(i + 1);
            return true;
        }
    }
    CircleIndex = 0;
    return false;
}

void ClassBoundary::OffsetCircleVertice(int32_t CircleIndex, int32_t Dx, int32_t Dy)
{
    if (CircleBoundaryRecord* circle = Circle(CircleIndex)) {
        // The shift is done in double and rounded back to float, with no bound check.
        circle->CentreX = static_cast<float>(static_cast<double>(circle->CentreX) + Dx);
        circle->CentreY = static_cast<float>(static_cast<double>(circle->CentreY) + Dy);
    }
}

void ClassBoundary::DeleteCircleBoundary(int32_t CircleIndex)
{
    if (Circle(CircleIndex) != nullptr) {
        // Later circles shift down, so their indices drop by one. Recorded cells are not given
        // back here; ClearAllCircles clears them first.
        CircleBoundaryList.erase(CircleBoundaryList.begin() + (CircleIndex - 1));
    }
}

int32_t ClassBoundary::getCircleBoundaryDiameter(int32_t CircleIndex) const
{
    const CircleBoundaryRecord* circle = Circle(CircleIndex);
    // An index out of range reads as a diameter of 0.
    return circle != nullptr ? circle->Diameter : 0;
}

void ClassBoundary::setCircleBoundaryDiameter(int32_t CircleIndex, int32_t Diameter)
{
    if (CircleBoundaryRecord* circle = Circle(CircleIndex)) {
        circle->Diameter = Diameter;
    }
}

void ClassBoundary::GetCircleBoundary(int32_t CircleIndex, int32_t& Xcircle, int32_t& YCircle,
                                      int32_t& CircleDiameter) const
{
    // On a bad index the outputs are left as they were passed.
    if (const CircleBoundaryRecord* circle = Circle(CircleIndex)) {
        Xcircle = common::ToInt32Saturated(circle->CentreX);
        YCircle = common::ToInt32Saturated(circle->CentreY);
        CircleDiameter = circle->Diameter;
    }
}

void ClassBoundary::AddNewUserDefinedPerimeterPaverOnCircleBoundary(int32_t CircleIndex, int32_t X, int32_t Y,
                                                                    int32_t W, int32_t H)
{
    CircleBoundaryRecord* circle = Circle(CircleIndex);
    // A bad index or an unfinished circle records nothing.
    if (circle != nullptr && circle->State == BoundaryFinished) {
        RecordCell(circle->UserDefinedPerimeterPaverList, X, Y, W, H);
    }
}

void ClassBoundary::ClearAllUserDefinedPerimeterPaversOnAllCircleBoundarys(
    bool blnSkipClearingPerimeterObjectData)
{
    // Clearing removes no circles, so the count re-read on each pass stays the same.
    for (int32_t i = 1; i <= getLastCircleBoundaryIndex(); ++i) {
        ClearUserDefinedPerimeterPaversOnCircleBoundary(i, blnSkipClearingPerimeterObjectData);
    }
}

void ClassBoundary::ClearUserDefinedPerimeterPaversOnCircleBoundary(int32_t CircleIndex,
                                                                    bool blnSkipClearingPerimeterObjectData)
{
    CircleBoundaryRecord* circle = Circle(CircleIndex);
    // An unfinished circle keeps its list, as on the polygon.
    if (circle == nullptr || circle->State != BoundaryFinished) {
        return;
    }
    if (!blnSkipClearingPerimeterObjectData) {
        GiveCellsBack(circle->UserDefinedPerimeterPaverList);
    }
    circle->UserDefinedPerimeterPaverList.clear();
}

// ---- the design file ------------------------------------------------------------------------------

void ClassBoundary::PrepareForWriteFromFileData()
{
    // Only the polygon's two lists are emptied, without giving cells back. State, ppw, pph,
    // tolerance and circles come later from WritePolyBoundaryData and the circle writers.
    PolyBoundary.PolyBoundaryVerticeList.clear();
    PolyBoundary.UserDefinedPerimeterPaverList.clear();
}

void ClassBoundary::ReadPolyBoundaryData(float& P, int32_t& bcs, int32_t& ppw, int32_t& pph) const
{
    // P carries the snap tolerance, so saving and reloading a design restores it through
    // WritePolyBoundaryData.
    P = SnapTolerance;
    bcs = PolyBoundary.PolyBoundaryState;
    ppw = PolyBoundary.ppw;
    pph = PolyBoundary.pph;
}

void ClassBoundary::ReadCircleBoundaryData(int32_t CircleIndex, int32_t& bcs, float& Xc, float& Yc,
                                           float& Diameter, int32_t& ppw, int32_t& pph) const
{
    // On a bad index the outputs are left as they were passed.
    if (const CircleBoundaryRecord* circle = Circle(CircleIndex)) {
        bcs = circle->State;
        Xc = circle->CentreX;
        Yc = circle->CentreY;
        Diameter = static_cast<float>(circle->Diameter);
        ppw = circle->ppw;
        pph = circle->pph;
    }
}

int16_t ClassBoundary::GotoFirstCircleBoundaryUserDefinedPerimeterPaverList(int32_t CircleIndex)
{
    // The cursor is shared by every list, so starting one walk restarts any other. It is reset
    // even when the index is bad and 0 is returned.
    ListCursor = 1;
    const CircleBoundaryRecord* circle = Circle(CircleIndex);
    return circle != nullptr ? static_cast<int16_t>(circle->UserDefinedPerimeterPaverList.size())
                             : int16_t{0};
}

bool ClassBoundary::GetNextCircleBoundaryUserDefinedPerimeterPaverListItem(int32_t CircleIndex, float& X,
                                                                           float& Y)
{
    const CircleBoundaryRecord* circle = Circle(CircleIndex);
    // A bad index returns false without moving the cursor.
    return circle != nullptr && GetNextListItem(circle->UserDefinedPerimeterPaverList, X, Y);
}

int16_t ClassBoundary::GotoFirstPolyBoundaryUserDefinedPerimeterPaverList()
{
    ListCursor = 1;
    return static_cast<int16_t>(PolyBoundary.UserDefinedPerimeterPaverList.size());
}

bool ClassBoundary::GetNextPolyBoundaryUserDefinedPerimeterPaverListItem(float& X, float& Y)
{
    return GetNextListItem(PolyBoundary.UserDefinedPerimeterPaverList, X, Y);
}

int16_t ClassBoundary::GotoFirstPolyBoundaryVerticeList()
{
    ListCursor = 1;
    // The returned count tells the caller how many GetNext calls will succeed.
    return NumberOfPolyBoundaryVertices();
}

bool ClassBoundary::GetNextPolyBoundaryVerticeListItem(float& X, float& Y)
{
    return GetNextListItem(PolyBoundary.PolyBoundaryVerticeList, X, Y);
}

void ClassBoundary::WritePolyBoundaryData(float P, int32_t bcs, int32_t ppw, int32_t pph)
{
    SnapTolerance = P;
    // The state is taken as read, with no check that the vertices support it.
    PolyBoundary.PolyBoundaryState = bcs;
    PolyBoundary.ppw = ppw;
    PolyBoundary.pph = pph;
}

void ClassBoundary::WriteNewPolyBoundaryUserDefinedPerimeterPaverListItem(float X, float Y)
{
    // Only the list is written. Unlike RecordCell, nothing is added to ThePerimeter, and an entry
    // beyond ListCapacity is dropped silently.
    AppendPoint(PolyBoundary.UserDefinedPerimeterPaverList, X, Y);
}

void ClassBoundary::WriteNewPolyBoundaryVerticeItem(float X, float Y)
{
    AppendPoint(PolyBoundary.PolyBoundaryVerticeList, X, Y);
}

void ClassBoundary::WriteNewCircleBoundaryList(int32_t CircleCount)
{
    // An out-of-range count leaves the existing list untouched.
    if (CircleCount < 0 || CircleCount > ListCapacity) {
        return;
    }
    // Fills the list with default records, which WriteNewCircleBoundaryData then completes by
    // index 1..CircleCount.
    CircleBoundaryList.assign(static_cast<std::size_t>(CircleCount), CircleBoundaryRecord{});
}

void ClassBoundary::WriteNewCircleBoundaryData(int32_t CircleIndex, int32_t bcs, float Xc, float Yc,
                                               float Diameter, int32_t ppw, int32_t pph)
{
    CircleBoundaryRecord* circle = Circle(CircleIndex);
    if (circle == nullptr) {
        return;
    }
    circle->State = bcs;
    circle->CentreX = Xc;
    circle->CentreY = Yc;
    // The diameter is taken only when the float converts to a whole int32. Otherwise the circle
    // keeps its previous value.
    if (const auto whole = common::ToInt32(Diameter)) {
        circle->Diameter = *whole;
    }
    circle->ppw = ppw;
    circle->pph = pph;
}

void ClassBoundary::WriteNewCircleBoundaryUserDefinedPerimeterPaverListItem(int32_t CircleIndex, float X,
                                                                            float Y)
{
    if (CircleBoundaryRecord* circle = Circle(CircleIndex)) {
        AppendPoint(circle->UserDefinedPerimeterPaverList, X, Y);
    }
}

// ---- undo -------------------------------------------------------------------------------------------

ClassBoundary::Snapshot ClassBoundary::TakeSnapshot() const
{
    // A snapshot holds the polygon with its cells, the circles and the tolerance. The backups, the
    // Hollvane data and the cursor are not part of it.
    return {PolyBoundary, CircleBoundaryList, SnapTolerance};
}

void ClassBoundary::RestoreSnapshot(const Snapshot& snapshot)
{
    PolyBoundary = snapshot.Poly;
    CircleBoundaryList = snapshot.CircleBoundaryList;
    SnapTolerance = snapshot.SnapTolerance;
}

void ClassBoundary::PushUndo(int32_t Index)
{
    // An index that IsUndoSlotIndex rejects is ignored without notice.
    if (IsUndoSlotIndex(Index)) {
        UndoSlots[static_cast<std::size_t>(Index)] = TakeSnapshot();
    }
}

void ClassBoundary::PopUndo(int32_t Index)
{
    if (IsUndoSlotIndex(Index)) {
        // As with the backups, ThePerimeter's cells are not put back.
        RestoreSnapshot(UndoSlots[static_cast<std::size_t>(Index)]);
    }
}

// ---- helpers ----------------------------------------------------------------------------------------

bool ClassBoundary::AppendPoint(std::vector<BoundaryXY>& list, float X, float Y)
{
    // This single capacity rule bounds every list: vertices, recorded cells, and the vertex and
    // cell entries read from file.
    if (static_cast<int32_t>(list.size()) >= ListCapacity) {
        return false;
    }
    list.push_back({X, Y});
    return true;
}

bool ClassBoundary::GetNextListItem(const std::vector<BoundaryXY>& list, float& X, float& Y)
{
    // Once the cursor runs past the end, every call returns false until a GotoFirst call resets
    // it.
    if (ListCursor < 1 || ListCursor > static_cast<int32_t>(list.size())) {
        return false;
    }
    X = list[Slot(ListCursor)].X;
    Y = list[Slot(ListCursor)].Y;
    ++ListCursor;
    return true;
}

CircleBoundaryRecord* ClassBoundary::Circle(int32_t CircleIndex)
{
    // Every circle accessor goes through this check, which turns any out-of-range index into null.
    if (CircleIndex < 1 || CircleIndex > static_cast<int32_t>(CircleBoundaryList.size())) {
        return nullptr;
    }
    return &CircleBoundaryList[Slot(CircleIndex)];
}

const CircleBoundaryRecord* ClassBoundary::Circle(int32_t CircleIndex) const
{
    if (CircleIndex < 1 || CircleIndex > static_cast<int32_t>(CircleBoundaryList.size())) {
        return nullptr;
    }
    return &CircleBoundaryList[Slot(CircleIndex)];
}

bool ClassBoundary::IsVertexIndex(int32_t index) const
{
    return index >= 1 && index <= static_cast<int32_t>(PolyBoundary.PolyBoundaryVerticeList.size());
}

void ClassBoundary::GiveCellsBack(const std::vector<BoundaryXY>& cells)
{
    for (const BoundaryXY& cell : cells) {
        // Positions were stored from ints in RecordCell, so converting back gives the same cell.
        // An entry that does not convert is skipped.
        const auto x = common::ToInt32(cell.X);
        const auto y = common::ToInt32(cell.Y);
        if (x && y) {
            ThePerimeter.DeleteUserDefinedPerimeterPaver(*x, *y);
        }
    }
}

void ClassBoundary::RecordCell(std::vector<BoundaryXY>& cells, int32_t X, int32_t Y, int32_t W, int32_t H)
{
    // A cell that cannot be recorded is not excluded either: it could never be given back.
    if (!AppendPoint(cells, static_cast<float>(X), static_cast<float>(Y))) {
        return;
    }
    int32_t kind = 0;
    // A cell that already holds a paver stays recorded, but no second paver is added.
    if (ThePerimeter.IsPaverPresent(X, Y, kind)) {
        return;
    }
    const auto width = common::ToInt16(W);
    const auto height = common::ToInt16(H);
    // The new paver is added only when both sizes fit in int16.
    if (width && height) {
        ThePerimeter.AddNewUserDefinedPerimeterPaver(X, Y, *width, *height);
    }
}

void ClassBoundary::DrawBoundary(bool UseXOR)
{
    DisplayHost* display = ThePerimeter.GetDisplay();
    // Without a display nothing is drawn, and the drawing state is not touched.
    if (display == nullptr) {
        return;
    }
    platform::Canvas& surface = display->GetSurface();
    // The state saved here is restored at the end, so the pens and modes set below do not leak to
    // later drawing.
    const platform::DrawingState saved = surface.GetDrawingState();
    // In XOR mode every figure is drawn in black not-XOR, so drawing it again restores the picture.
    const auto useColour = [&surface, display, UseXOR](void (DisplayHost::*setColour)()) {
        if (UseXOR) {
            surface.SetPenColour(platform::Rgb(0, 0, 0));
            surface.SetDrawMode(platform::DrawModeNotXorPen);
        } else {
            (display->*setColour)();
        }
    };
    const auto plainPen = [&surface] {
        surface.SetPenWidth(1);
        surface.SetPenStyle(platform::PenStyleSolid);
        surface.SetFillStyle(platform::FillStyleTransparent);
    };
    // Rounds float millimetres to the int coordinates the display takes.
    const auto mm = [](float value) { return common::ToInt32Saturated(value); };

    const std::vector<BoundaryXY>& vertices = PolyBoundary.PolyBoundaryVerticeList;
    // Nothing is drawn for a polygon that has not started or has no vertices.
    if (PolyBoundary.PolyBoundaryState != BoundaryNotStarted && !vertices.empty()) {
        plainPen();
        useColour(&DisplayHost::SetBoundaryVerticeColor);
        for (const BoundaryXY& vertex : vertices) {
            display->DrawBoundaryVertice(mm(vertex.X), mm(vertex.Y));
        }
        // An outline still being drawn is shown dashed between consecutive vertices, with no
        // closing edge.
        if (PolyBoundary.PolyBoundaryState == BoundaryIncomplete) {
            surface.SetPenStyle(platform::PenStyleDashDotDot);
            useColour(&DisplayHost::SetBoundaryLineColor);
            for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
                display->DrawBoundaryLineDashed(mm(vertices[i].X), mm(vertices[i].Y), mm(vertices[i + 1].X),
                                                mm(vertices[i + 1].Y), UseXOR);
            }
        } else if (PolyBoundary.PolyBoundaryState == BoundaryFinished) {
            surface.SetPenWidth(1);
            useColour(&DisplayHost::SetBoundaryLineColor);
            for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
                display->DrawBoundaryLine(mm(vertices[i].X), mm(vertices[i].Y), mm(vertices[i + 1].X),
                                          mm(vertices[i + 1].Y), UseXOR);
            }
            // The closing edge, from the first vertex to the last, is drawn only for a finished
            // polygon.
            display->DrawBoundaryLine(mm(vertices.front().X), mm(vertices.front().Y), mm(vertices.back().X),
                                      mm(vertices.back().Y), UseXOR);
        }
    }

    // Circles are drawn whatever their state.
    for (const CircleBoundaryRecord& circle : CircleBoundaryList) {
        // The pen is set afresh before each figure. Centres are drawn in one pass and outlines in
        // a second.
        plainPen();
        useColour(&DisplayHost::SetBoundaryVerticeColor);
        display->DrawBoundaryVertice(mm(circle.CentreX), mm(circle.CentreY));
    }
    for (const CircleBoundaryRecord& circle : CircleBoundaryList) {
        plainPen();
        useColour(&DisplayHost::SetBoundaryLineColor);
        display->DrawBoundaryCircle(mm(circle.CentreX), mm(circle.CentreY),
                                    static_cast<float>(circle.Diameter), UseXOR);
    }
    surface.SetDrawingState(saved);
}

// ---- the sibling program's outline -------------------------------------------------------------------

bool ClassBoundary::ReadPerimeterSurroundingBoxAndVerticeDataFromHollvane(
    const std::string& FullPathAndFilename)
{
    // Read into locals and taken over only after the closing field, so a broken file can never leave
    // half an outline behind: as a polygon that would cut every cell out of the new design.
    HollvaneMaxWidth = 0.0F;
    // The fields are cleared first, so a failed read leaves no stale outline for
    // CommitHollvaneData.
    HollvaneMaxHeight = 0.0F;
    HollvaneBox = {};
    HollvaneVerticeList.clear();

    float width = 0.0F;
    float height = 0.0F;
    std::array<float, 4> box{};
    std::vector<BoundaryXY> outline;
    try {
        common::TextFieldReader file = common::TextFieldReader::FromFile(FullPathAndFilename);
        file.ReadInt16();
        file.ReadText();
        file.ReadText();
        // The file's field order: an int16, two texts, the vertex count, three int16s, width,
        // height and four box values. Then each vertex gives X, Y and two texts, and one closing
        // text follows.
        const int32_t count = file.ReadInt32();
        // A count outside 0..ListCapacity is refused before any vertex is read.
        if (count < 0 || count > ListCapacity) {
            return false;
        }
        file.ReadInt16();
        file.ReadInt16();
        file.ReadInt16();
        width = file.ReadSingle();
        height = file.ReadSingle();
        for (float& side : box) {
            side = file.ReadSingle();
        }
        outline.reserve(static_cast<std::size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            BoundaryXY vertex;
            vertex.X = file.ReadSingle();
            vertex.Y = file.ReadSingle();
            file.ReadText();
            file.ReadText();
            outline.push_back(vertex);
        }
        file.ReadText();
    } catch (const common::TextFileError&) {
        return false;
    }

    // Width, height and box are kept even when the outline is too short, so the size queries still
    // answer.
    HollvaneMaxWidth = width;
    HollvaneMaxHeight = height;
    HollvaneBox = box;
    // With fewer than three vertices false is returned, and HollvaneVerticeList stays empty.
    if (outline.size() < 3) {
        return false;
    }
    HollvaneVerticeList = std::move(outline);
    return true;
}

float ClassBoundary::HollvaneDataMaxWidth(int32_t UserDefinedPerimeterPaverWidth) const
{
    // Example: a width of 1000 read from file, with paver width 400, gives 960.
    return static_cast<float>(LessHollvaneJoints(HollvaneMaxWidth, UserDefinedPerimeterPaverWidth));
}

float ClassBoundary::HollvaneDataMaxHeight(int32_t UserDefinedPerimeterPaverHeight) const
{
    return static_cast<float>(LessHollvaneJoints(HollvaneMaxHeight, UserDefinedPerimeterPaverHeight));
}

void ClassBoundary::CommitHollvaneData(int32_t UserDefinedPerimeterPaverWidth,
                                       int32_t UserDefinedPerimeterPaverHeight)
{
    // The polygon is cleared without giving its cells back, and it stays cleared even when there
    // is no outline to take.
    ClearAllPolys(true);
    if (HollvaneVerticeList.size() < 3) {
        return;
    }
    std::vector<BoundaryXY> vertices;
    vertices.reserve(HollvaneVerticeList.size());
    for (const BoundaryXY& vertex : HollvaneVerticeList) {
        BoundaryXY converted;
        ConvertHollvaneVertice(UserDefinedPerimeterPaverWidth, UserDefinedPerimeterPaverHeight, vertex.X,
                               vertex.Y, converted.X, converted.Y);
        vertices.push_back(converted);
    }
    // Taken as the sibling drew it: the outline is the sibling's to get right.
    PolyBoundary.PolyBoundaryVerticeList = std::move(vertices);
    // The state is set to finished directly. ppw and pph keep the defaults left by the reset.
    PolyBoundary.PolyBoundaryState = BoundaryFinished;
}

void ClassBoundary::ConvertHollvaneVertice(int32_t w, int32_t h, float X, float Y, float& XOut, float& YOut)
{
    // Each axis is reduced with its own cell size. Example: vertex (1000, 500) with w 400 and h
    // 300 gives 1000 - 2*20 = 960 and 500 - 1*20 = 480.
    XOut = static_cast<float>(LessHollvaneJoints(X, w));
    YOut = static_cast<float>(LessHollvaneJoints(Y, h));
}

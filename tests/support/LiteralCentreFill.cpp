#include "support/LiteralCentreFill.h"

#include "model/ClassTheProblem.h"
#include "model/PaverRecord.h"
#include "platform/Platform.h"
#include "support/PlainRandom.h"

#include <limits>

namespace support {

namespace {

int32_t RightOf(const CentreFillPaverRecord& r)
{
    return r.X + r.Width;
}

int32_t BottomOf(const CentreFillPaverRecord& r)
{
    return r.Y + r.Height;
}

bool IsDummy(const CentreFillPaverRecord& r)
{
    return r.PerimState == PaverKindDummyPerimeter;
}

} // namespace

LiteralCentreFill::LiteralCentreFill(const platform::Platform& platform, ClassTheProblem& currentProblem,
                                     const ClassThePerimeter& thePerimeter, ClassTheSolution& theSolution,
                                     const ClassPaverColour& paverColour, CentreFillWindow* window)
    : ClassCentreFill(platform, currentProblem, thePerimeter, theSolution, paverColour, window),
      Problem(currentProblem), Random(platform.Random)
{
}

bool LiteralCentreFill::GetRandomVertice(int32_t& X, int32_t& Y, int32_t& VerticeType)
{
    ClassVertice& vertices = GetVerticeList();
    const int32_t count = vertices.GetNumberOfVertices();
    // Past the 16-bit range of a plain draw the list picks by its own wider draw.
    if (count > std::numeric_limits<int16_t>::max()) {
        return vertices.GetRandomVertice(X, Y, VerticeType);
    }
    PlainRandom random(Random);
    if (count == 0) {
        X = 0;
        Y = 0;
        return false;
    }
    const int16_t number = random.GetRnd(static_cast<int16_t>(count));
    const VerticeRecord& vertice = vertices.GetVertices()[static_cast<std::size_t>(number - 1)];
    X = vertice.X;
    Y = vertice.Y;
    VerticeType = vertice.VerticeType;
    return true;
}

void LiteralCentreFill::GotoStartRandomSelectedPaver()
{
    const int16_t n = Problem.GetNumberOfSelectedPavers();
    PlainRandom random(Random);
    random.BuildCompleteRandomList(n);
    for (int16_t i = 1; i <= n; ++i) {
        ProblemPaverRecord& entry = SelectedList[static_cast<std::size_t>(i)];
        Problem.GetSelectedPaver(i, entry.Width, entry.Height);
        entry.RandomOrder = random.GetNextRandomIndex();
    }
    RandomReadIndex = 1;
}

bool LiteralCentreFill::GetNextRandomSelectedPaver(int16_t& W, int16_t& H)
{
    const int16_t n = Problem.GetNumberOfSelectedPavers();
    if (RandomReadIndex <= n) {
        for (int16_t i = 1; i <= n; ++i) {
            const ProblemPaverRecord& entry = SelectedList[static_cast<std::size_t>(i)];
            if (entry.RandomOrder == RandomReadIndex) {
                W = entry.Width;
                H = entry.Height;
                ++RandomReadIndex;
                return true;
            }
        }
    }
    W = 0;
    H = 0;
    return false;
}

bool LiteralCentreFill::IsPaverSpaceClash(int32_t X, int32_t Y, int16_t W, int16_t H) const
{
    const int64_t right = int64_t{X} + W;
    const int64_t bottom = int64_t{Y} + H;
    for (const CentreFillPaverRecord& r : GetPaverRecords()) {
        if (IsDummy(r)) {
            continue;
        }
        if (r.X < right && RightOf(r) > X && r.Y < bottom && BottomOf(r) > Y) {
            return true;
        }
    }
    return false;
}

bool LiteralCentreFill::IsDeadEnd()
{
    int16_t width = 0;
    int16_t height = 0;
    Problem.GetSmallestPaver(width, height);
    ClassVertice& vertices = GetVerticeList();
    vertices.GotoFirstVertice();
    int32_t x = 0;
    int32_t y = 0;
    int32_t type = 0;
    while (vertices.GetNextVertice(x, y, type)) {
        bool dead = false;
        if (width == height) {
            dead = !TryPaverAtVertice(x, y, type, width, height, 2);
        } else {
            const bool fitsAsListed = TryPaverAtVertice(x, y, type, width, height, 2);
            const bool fitsTurned = TryPaverAtVertice(x, y, type, height, width, 2);
            dead = !fitsAsListed && !fitsTurned;
        }
        if (dead) {
            return true;
        }
    }
    return false;
}

bool LiteralCentreFill::IsNoPaverTopLeftAt(int32_t x, int32_t y) const
{
    for (const CentreFillPaverRecord& r : GetPaverRecords()) {
        if (r.X == x && r.Y == y) {
            return false;
        }
    }
    return true;
}

bool LiteralCentreFill::IsNoPaverBottomLeftAt(int32_t x, int32_t y) const
{
    for (const CentreFillPaverRecord& r : GetPaverRecords()) {
        if (r.X == x && BottomOf(r) == y) {
            return false;
        }
    }
    return true;
}

bool LiteralCentreFill::IsNoPaverTopRightAt(int32_t x, int32_t y) const
{
    for (const CentreFillPaverRecord& r : GetPaverRecords()) {
        if (RightOf(r) == x && r.Y == y) {
            return false;
        }
    }
    return true;
}

bool LiteralCentreFill::IsNoPaverBottomRightAt(int32_t x, int32_t y) const
{
    for (const CentreFillPaverRecord& r : GetPaverRecords()) {
        if (RightOf(r) == x && BottomOf(r) == y) {
            return false;
        }
    }
    return true;
}

// Each scanner pairs every record A with every record B, dummy frame blocks left out of both. For
// A's named corner P, strictly inside the patch, each B is given both of the scanner's tests; the
// walk over B ends after the first B that added a vertex, which may have added two.

void LiteralCentreFill::ScanTopRightCorners(int32_t PW, int32_t PH)
{
    const std::vector<CentreFillPaverRecord>& pavers = GetPaverRecords();
    for (const CentreFillPaverRecord& a : pavers) {
        if (IsDummy(a)) {
            continue;
        }
        const int32_t px = RightOf(a);
        const int32_t py = a.Y;
        bool added = false;
        for (const CentreFillPaverRecord& b : pavers) {
            if (added || !(0 < px && px < PW && 0 < py && py < PH)) {
                break;
            }
            if (IsDummy(b)) {
                continue;
            }
            // B lies on A's top edge and reaches past A's right edge: open to the right and below.
            if (BottomOf(b) == a.Y && b.X <= px && px < RightOf(b) && IsNoPaverTopLeftAt(px, py)) {
                GetVerticeList().AddNewVertice(px, py, 1);
                added = true;
            }
            // B stands against A's right edge and reaches above A's top: open to the left and above.
            if (b.X == px && b.Y < a.Y && a.Y <= BottomOf(b) && IsNoPaverBottomRightAt(px, py)) {
                GetVerticeList().AddNewVertice(px, py, 8);
                added = true;
            }
        }
    }
}

void LiteralCentreFill::ScanBottomRightCorners(int32_t PW, int32_t PH)
{
    const std::vector<CentreFillPaverRecord>& pavers = GetPaverRecords();
    for (const CentreFillPaverRecord& a : pavers) {
        if (IsDummy(a)) {
            continue;
        }
        const int32_t px = RightOf(a);
        const int32_t py = BottomOf(a);
        bool added = false;
        for (const CentreFillPaverRecord& b : pavers) {
            if (added || !(0 < px && px < PW && 0 < py && py < PH)) {
                break;
            }
            if (IsDummy(b)) {
                continue;
            }
            // B lies under A and reaches past A's right edge: open to the right and above.
            if (b.Y == py && b.X <= px && px < RightOf(b) && IsNoPaverBottomLeftAt(px, py)) {
                GetVerticeList().AddNewVertice(px, py, 2);
                added = true;
            }
            // B stands against A's right edge and reaches below A's bottom: open to the left and below.
            if (b.X == px && b.Y <= py && py < BottomOf(b) && IsNoPaverTopRightAt(px, py)) {
                GetVerticeList().AddNewVertice(px, py, 7);
                added = true;
            }
        }
    }
}

void LiteralCentreFill::ScanBottomLeftCorners(int32_t PW, int32_t PH)
{
    const std::vector<CentreFillPaverRecord>& pavers = GetPaverRecords();
    for (const CentreFillPaverRecord& a : pavers) {
        if (IsDummy(a)) {
            continue;
        }
        const int32_t px = a.X;
        const int32_t py = BottomOf(a);
        bool added = false;
        for (const CentreFillPaverRecord& b : pavers) {
            if (added || !(0 < px && px < PW && 0 < py && py < PH)) {
                break;
            }
            if (IsDummy(b)) {
                continue;
            }
            // B lies under A and reaches past A's left edge: open to the left and above.
            if (b.Y == py && b.X < px && px <= RightOf(b) && IsNoPaverBottomRightAt(px, py)) {
                GetVerticeList().AddNewVertice(px, py, 6);
                added = true;
            }
            // B stands against A's left edge and reaches below A's bottom: open to the right and below.
            if (RightOf(b) == px && b.Y <= py && py < BottomOf(b) && IsNoPaverTopLeftAt(px, py)) {
                GetVerticeList().AddNewVertice(px, py, 3);
                added = true;
            }
        }
    }
}

void LiteralCentreFill::ScanTopLeftCorners(int32_t PW, int32_t PH)
{
    const std::vector<CentreFillPaverRecord>& pavers = GetPaverRecords();
    for (const CentreFillPaverRecord& a : pavers) {
        if (IsDummy(a)) {
            continue;
        }
        const int32_t px = a.X;
        const int32_t py = a.Y;
        bool added = false;
        for (const CentreFillPaverRecord& b : pavers) {
            if (added || !(0 < px && px < PW && 0 < py && py < PH)) {
                break;
            }
            if (IsDummy(b)) {
                continue;
            }
            // B lies on A's top edge and reaches past A's left edge: open to the left and below.
            if (BottomOf(b) == py && b.X < px && px <= RightOf(b) && IsNoPaverTopRightAt(px, py)) {
                GetVerticeList().AddNewVertice(px, py, 5);
                added = true;
            }
            // B stands against A's left edge and reaches above A's top: open to the right and above.
            if (RightOf(b) == px && b.Y < py && py <= BottomOf(b) && IsNoPaverBottomLeftAt(px, py)) {
                GetVerticeList().AddNewVertice(px, py, 4);
                added = true;
            }
        }
    }
}

} // namespace support

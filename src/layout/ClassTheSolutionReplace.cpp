// Replace: the highlighted pavers and those touching them framed as a block of their own, the
// highlighted ones taken out and their ground filled afresh by the centre fill until the user accepts
// a result, which goes back into the layout. Of the layout's parts only this one knows the fill engine.

#include "layout/ClassTheSolution.h"

#include "common/MessageText.h"
#include "common/Rounding.h"
#include "layout/CentreFillWindow.h"
#include "layout/CentreFillWindowControl.h"
#include "layout/ClassCentreFill.h"
#include "layout/SolutionRecords.h"
#include "model/ClassCatalogToPatch.h"
#include "model/ClassTheProblem.h"
#include "platform/BusyIndicator.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using common::FitsInt16;
using common::FitsInt32;
using layout::IsSelectedField;
using layout::MakeRecord;

namespace {

// The frame round a block being replaced: enough to close the block for the fill, little enough to
// keep the fill's list short.
constexpr int32_t FrameThickness = 100;
// Highlighted pavers covering this many square millimetres or more make a fill long enough that the
// user is asked first.
constexpr double LargeReplaceArea = 4500000.0;
// Where the progress window goes, in twips from the main window's corner, until the user has put it
// somewhere of their own.
constexpr int32_t FillWindowOffsetLeft = 50;
constexpr int32_t FillWindowOffsetTop = 800;

const char* const NothingToReplaceText = "You haven't highlighted any pavers to replace?";
const char* const SolutionOkText = "Is this solution Ok?";
const char* const WorkingText = "Working...";

std::string LargeAreaText()
{
    return common::JoinLines(
        {"You are trying to solve a large area and so the solution could take some time.", "",
         "Do you want to continue?"});
}

std::string CannotReplaceText()
{
    return common::JoinLines(
        {"The pavers you selected can't be replaced.", "",
         "There are certain combinations of pavers that the software simply cannot replace.",
         "In general, if the software fails it will be because...",
         "  (1) The highlighted pavers are not clustered together",
         "  (2) The highlighted pavers touch a cleared (deleted) area", "",
         "Try selecting a different group of pavers."});
}

struct Rectangle64
{
    int64_t Left = 0;
    int64_t Top = 0;
    int64_t Right = 0;
    int64_t Bottom = 0;
};

Rectangle64 RectangleOf(const PaverRecord& r)
{
    return Rectangle64{r.X, r.Y, int64_t{r.X} + r.Width, int64_t{r.Y} + r.Height};
}

bool RectanglesOverlap(const Rectangle64& a, const Rectangle64& b)
{
    return a.Left < b.Right && a.Right > b.Left && a.Top < b.Bottom && a.Bottom > b.Top;
}

bool AnyPresentRecordIn(const std::vector<PaverRecord>& list, const Rectangle64& area)
{
    return std::any_of(list.begin(), list.end(), [&area](const PaverRecord& r) {
        return r.DeleState == 1 && RectanglesOverlap(RectangleOf(r), area);
    });
}

enum class Side
{
    Above,
    Right,
    Below,
    Left
};

// The gap between record i and the nearest present record on that side that spans the whole of i's
// side; nothing when no record does.
std::optional<int64_t> NearestSpanningGap(const std::vector<PaverRecord>& list, std::size_t i, Side side)
{
    const Rectangle64 a = RectangleOf(list[i]);
    std::optional<int64_t> nearest;
    for (const PaverRecord& record : list) {
        if (record.DeleState != 1) {
            continue;
        }
        const Rectangle64 b = RectangleOf(record);
        const bool vertical = side == Side::Above || side == Side::Below;
        const bool spans =
            vertical ? b.Left <= a.Left && b.Right >= a.Right : b.Top <= a.Top && b.Bottom >= a.Bottom;
        int64_t gap = 0;
        switch (side) {
        case Side::Above:
            gap = a.Top - b.Bottom;
            break;
        case Side::Below:
            gap = b.Top - a.Bottom;
            break;
        case Side::Right:
            gap = b.Left - a.Right;
            break;
        case Side::Left:
            gap = a.Left - b.Right;
            break;
        }
        // The first of equally near records wins, though any of them would give the same stretch.
        if (spans && gap > 0 && (!nearest || gap < *nearest)) {
            nearest = gap;
        }
    }
    return nearest;
}

// Stretches record i across the gap to the nearest record spanning its side. A gap with anything in it
// is not closed: the stretched paver would lie over what stands there, and the fill would take the
// ground under it for ground of the block.
bool StretchAcrossGap(std::vector<PaverRecord>& list, std::size_t i, Side side)
{
    const std::optional<int64_t> gap = NearestSpanningGap(list, i, side);
    if (!gap) {
        return false;
    }
    PaverRecord& paver = list[i];
    const Rectangle64 a = RectangleOf(paver);
    Rectangle64 between = a;
    switch (side) {
    case Side::Above:
        between.Top = a.Top - *gap;
        between.Bottom = a.Top;
        break;
    case Side::Below:
        between.Top = a.Bottom;
        between.Bottom = a.Bottom + *gap;
        break;
    case Side::Right:
        between.Left = a.Right;
        between.Right = a.Right + *gap;
        break;
    case Side::Left:
        between.Left = a.Left - *gap;
        between.Right = a.Left;
        break;
    }
    if (AnyPresentRecordIn(list, between)) {
        return false;
    }
    const bool vertical = side == Side::Above || side == Side::Below;
    const int64_t stretched = (vertical ? paver.Height : paver.Width) + *gap;
    if (!FitsInt16(stretched)) {
        return false;
    }
    // The spanning record lies inside the block, so the moved edge stays within 32 bits.
    if (side == Side::Above) {
        paver.Y = static_cast<int32_t>(between.Top);
    } else if (side == Side::Left) {
        paver.X = static_cast<int32_t>(between.Left);
    }
    (vertical ? paver.Height : paver.Width) = static_cast<int16_t>(stretched);
    return true;
}

// True when the new pavers cover the freed ground exactly once and nothing else: the freed ground is
// what the removed pavers covered and no staying record covers. The plane is cut along every edge that
// matters, so that each piece of the cut lies wholly inside or wholly outside every rectangle.
bool CoversFreedGroundExactly(const std::vector<Rectangle64>& removed,
                              const std::vector<Rectangle64>& staying, const std::vector<Rectangle64>& fresh)
{
    if (removed.empty()) {
        return fresh.empty();
    }
    Rectangle64 bounds = removed.front();
    const auto widen = [&bounds](const Rectangle64& r) {
        bounds.Left = std::min(bounds.Left, r.Left);
        bounds.Top = std::min(bounds.Top, r.Top);
        bounds.Right = std::max(bounds.Right, r.Right);
        bounds.Bottom = std::max(bounds.Bottom, r.Bottom);
    };
    std::for_each(removed.begin(), removed.end(), widen);
    std::for_each(fresh.begin(), fresh.end(), widen);
    const auto clip = [&bounds](Rectangle64 r) {
        r.Left = std::clamp(r.Left, bounds.Left, bounds.Right);
        r.Right = std::clamp(r.Right, bounds.Left, bounds.Right);
        r.Top = std::clamp(r.Top, bounds.Top, bounds.Bottom);
        r.Bottom = std::clamp(r.Bottom, bounds.Top, bounds.Bottom);
        return r;
    };

    std::vector<int64_t> xs{bounds.Left, bounds.Right};
    std::vector<int64_t> ys{bounds.Top, bounds.Bottom};
    const auto addEdges = [&](const Rectangle64& r) {
        const Rectangle64 c = clip(r);
        xs.insert(xs.end(), {c.Left, c.Right});
        ys.insert(ys.end(), {c.Top, c.Bottom});
    };
    std::for_each(removed.begin(), removed.end(), addEdges);
    std::for_each(staying.begin(), staying.end(), addEdges);
    std::for_each(fresh.begin(), fresh.end(), addEdges);
    for (std::vector<int64_t>* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    const std::size_t across = xs.size() - 1;
    const std::size_t down = ys.size() - 1;
    if (across == 0 || down == 0) {
        return fresh.empty();
    }

    constexpr uint8_t Freed = 1;
    constexpr uint8_t Kept = 2;
    constexpr uint8_t Filled = 4;
    std::vector<uint8_t> pieces(across * down, 0);
    bool filledTwice = false;
    const auto paint = [&](const Rectangle64& r, uint8_t mark) {
        const Rectangle64 c = clip(r);
        const auto first = [](const std::vector<int64_t>& edges, int64_t value) {
            return static_cast<std::size_t>(std::lower_bound(edges.begin(), edges.end(), value) -
                                            edges.begin());
        };
        for (std::size_t row = first(ys, c.Top); row < first(ys, c.Bottom); ++row) {
            for (std::size_t column = first(xs, c.Left); column < first(xs, c.Right); ++column) {
                uint8_t& piece = pieces[row * across + column];
                filledTwice = filledTwice || (mark == Filled && (piece & Filled) != 0);
                piece |= mark;
            }
        }
    };
    for (const Rectangle64& r : removed) {
        paint(r, Freed);
    }
    for (const Rectangle64& r : staying) {
        paint(r, Kept);
    }
    for (const Rectangle64& r : fresh) {
        paint(r, Filled);
    }
    return !filledTwice && std::all_of(pieces.begin(), pieces.end(), [](uint8_t piece) {
        const bool freed = (piece & Freed) != 0 && (piece & Kept) == 0;
        return freed == ((piece & Filled) != 0);
    });
}

} // namespace

void ClassTheSolution::GetHighlightedXYClosestToOrigin(int32_t& X, int32_t& Y) const
{
    HighlightedCornerClosestToOrigin(X, Y);
}

ReplaceResult ClassTheSolution::ReplaceHighlightedPavers()
{
    if (CountAllHighlightedPavers() == 0) {
        if (TheDialogs != nullptr) {
            platform::ShowProgramMessage(*TheDialogs, NothingToReplaceText,
                                         platform::MessageIcon::Exclamation, platform::MessageButtons::OK);
        }
        return ReplaceDone;
    }
    // The fill needs the whole platform, the perimeter and the colours; a layout not yet wired to them
    // has nothing to fill with.
    if (!ThePlatform || ThePerimeter == nullptr || PaverColour == nullptr) {
        return ReplaceRefused;
    }
    CurrentProblem.PushUndo();
    BackupCurrentList();

    const std::optional<std::pair<int32_t, int32_t>> corner = KeepHighlightedAndTouchingPavers();
    if (!corner || !CloseGapsAroundHighlightedPavers()) {
        return RefuseReplace();
    }
    const int32_t right = GetMaxRightOfAllPavers();
    const int32_t bottom = GetMaxBottomOfAllPavers();
    OffsetAllPavers(FrameThickness, FrameThickness);
    if (!CheckRoomForPavers(4)) {
        RestoreCurrentListBackup();
        return ReplaceRefused;
    }
    // Four pieces laid like the blades of a pinwheel, none over another, round the block that now
    // lies from (100, 100) to (right + 100, bottom + 100). The block was measured to leave them room
    // in 16 bits.
    const auto across = static_cast<int16_t>(right + FrameThickness);
    const auto down = static_cast<int16_t>(bottom + FrameThickness);
    const auto thickness = static_cast<int16_t>(FrameThickness);
    AddNewPaver(0, 0, across, thickness);
    AddNewPaver(right + FrameThickness, 0, thickness, down);
    AddNewPaver(FrameThickness, bottom + FrameThickness, across, thickness);
    AddNewPaver(0, FrameThickness, thickness, down);

    if (GetHighlightedPaversArea() >= LargeReplaceArea) {
        const platform::MessageAnswer answer = platform::ShowProgramMessage(
            ThePlatform->TheDialogs, LargeAreaText(), platform::MessageIcon::Exclamation,
            platform::MessageButtons::YesNoCancel);
        if (answer != platform::MessageAnswer::Yes) {
            RestoreCurrentListBackup();
            if (TheDisplay != nullptr) {
                TheDisplay->MasterDisplayDraw(true, true, true, true, false);
            }
            return ReplaceRefused;
        }
    }
    DeleteHighlightedPavers();
    return FillBlockUntilAnswered(corner->first - FrameThickness, corner->second - FrameThickness);
}

ReplaceResult ClassTheSolution::FillBlockUntilAnswered(int32_t OffsetX, int32_t OffsetY)
{
    platform::Platform& platform = *ThePlatform;
    const bool thinClient = IsThinClient();
    ClassCentreFill engine(platform, CurrentProblem, *ThePerimeter, *this, *PaverColour, FillWindow);
    engine.ThinClientOperation(thinClient);
    PlaceFillWindow();
    if (thinClient) {
        ShowWorkingInFillWindow();
    }
    for (;;) {
        engine.NewCentreFill();
        // The whole block is fixed ground to the fill. Given as frame pieces, it stays out of the progress
        // window unless the frame is shown, so the user sees the new pavers alone.
        for (const PaverRecord& record : PaverList) {
            engine.AddNewUserDefinedPaver(record.X, record.Y, record.Width, record.Height, 1,
                                          PaverKindPerimeter);
        }
        if (IsFillStuckAtOnce(engine)) {
            HideFillWindow();
            return RefuseReplace();
        }
        const CentreFillOutcome outcome = engine.CentreFill();
        if (outcome == CentreFillStopped || outcome == CentreFillStoppedPartial) {
            HideFillWindow();
            RestoreCurrentListBackup();
            return ReplaceStopped;
        }
        if (outcome != CentreFillComplete) {
            HideFillWindow();
            return RefuseReplace();
        }

        if (FillWindow != nullptr && !FillWindow->IsVisible()) {
            PlaceFillWindow();
        }
        // The user judges the arrangement by the picture, so it is drawn even where the fill drew nothing.
        engine.ThinClientOperation(false);
        engine.Draw();
        engine.ThinClientOperation(thinClient);
        platform.Busy.StopBusy();
        const platform::MessageAnswer answer = platform::ShowProgramMessage(
            platform.TheDialogs, SolutionOkText, platform::MessageIcon::Exclamation,
            platform::MessageButtons::YesNoCancel);
        if (answer == platform::MessageAnswer::Yes) {
            return AcceptFill(engine, OffsetX, OffsetY);
        }
        if (answer != platform::MessageAnswer::No) {
            RestoreCurrentListBackup();
            HideFillWindow();
            FlagHandler.ChangedSolution();
            return ReplaceDone;
        }
        platform.Busy.StartBusy();
        if (thinClient) {
            ShowWorkingInFillWindow();
        }
    }
}

bool ClassTheSolution::IsFillStuckAtOnce(ClassCentreFill& engine)
{
    // The search takes a step back at every dead end and returns to the block after a few, and a step
    // that fits nothing changes nothing. So a block that is a dead end as it stands, or where no selected
    // size fits at any corner, is never changed, and its fill would run until the user stopped it.
    // These questions only look: they place nothing and draw no random numbers, so a fill that can make
    // progress runs exactly as it would have without them.
    if (engine.FindVertices() == 0) {
        return false; // the fill reports that itself
    }
    if (engine.IsDeadEnd()) {
        return true;
    }
    const ClassCatalogToPatch converter;
    const int32_t family = CurrentProblem.GetFamily();
    std::vector<std::pair<int16_t, int16_t>> sizes;
    CurrentProblem.GotoStartPaver();
    int16_t width = 0;
    int16_t height = 0;
    while (CurrentProblem.GetNextSelectedPaver(width, height)) {
        if (converter.Catalog2Patch(family, width, height)) {
            sizes.emplace_back(width, height);
        }
    }
    ClassVertice& vertices = engine.GetVerticeList();
    vertices.GotoFirstVertice();
    int32_t x = 0;
    int32_t y = 0;
    int32_t type = 0;
    while (vertices.GetNextVertice(x, y, type)) {
        for (const auto& [w, h] : sizes) {
            if (engine.TryPaverAtVertice(x, y, type, w, h, 2)) {
                return false;
            }
        }
    }
    return true;
}

ReplaceResult ClassTheSolution::AcceptFill(ClassCentreFill& engine, int32_t OffsetX, int32_t OffsetY)
{
    RestoreCurrentListBackup();
    HideFillWindow();

    // Back by the block's own shift, not by where the new pavers happen to start: only so does each
    // land on the ground it was filled into.
    std::vector<PaverRecord> fresh;
    std::vector<Rectangle64> freshGround;
    engine.GotoFirstPaver();
    int32_t x = 0;
    int32_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    int32_t kind = 0;
    while (engine.GetNextPaver(x, y, width, height, kind)) {
        if (kind != PaverKindField) {
            continue;
        }
        const int64_t layoutX = int64_t{x} + OffsetX;
        const int64_t layoutY = int64_t{y} + OffsetY;
        if (!FitsInt32(layoutX) || !FitsInt32(layoutY)) {
            return RefuseReplace();
        }
        fresh.push_back(MakeRecord(static_cast<int32_t>(layoutX), static_cast<int32_t>(layoutY), width,
                                   height, 1, 1, 0, PaverKindField));
        freshGround.push_back(RectangleOf(fresh.back()));
    }

    std::vector<Rectangle64> removed;
    for (const PaverRecord& record : PaverList) {
        if (IsSelectedField(record) && record.DeleState == 1) {
            removed.push_back(RectangleOf(record));
        }
    }
    DeleteHighlightedPavers();
    std::vector<Rectangle64> staying;
    for (const PaverRecord& record : PaverList) {
        if (record.DeleState == 1 && record.PerimState != PaverKindDummyPerimeter) {
            staying.push_back(RectangleOf(record));
        }
    }
    // The fill paves whatever the block leaves open. Where that is more than the freed ground (a gap
    // that was bare before, say), the new pavers would spill onto it; such a group is not replaced.
    if (!CoversFreedGroundExactly(removed, staying, freshGround)) {
        return RefuseReplace();
    }
    if (!CheckRoomForPavers(static_cast<int32_t>(fresh.size()))) {
        RestoreCurrentListBackup();
        return ReplaceRefused;
    }
    for (const PaverRecord& record : fresh) {
        AddNewHighlightedPaver(record.X, record.Y, record.Width, record.Height);
    }
    if (TheDisplay != nullptr) {
        TheDisplay->MasterDisplayDraw(true, true, true, true, false);
    }
    FlagHandler.ChangedSolution();
    return ReplaceDone;
}

ReplaceResult ClassTheSolution::RefuseReplace()
{
    RestoreCurrentListBackup();
    platform::ShowProgramMessage(ThePlatform->TheDialogs, CannotReplaceText(),
                                 platform::MessageIcon::Exclamation, platform::MessageButtons::OKCancel);
    return ReplaceRefused;
}

void ClassTheSolution::PlaceFillWindow()
{
    if (FillWindowControl == nullptr) {
        return;
    }
    const int32_t left = GetCentreFillWindowCoordleft();
    const int32_t top = GetCentreFillWindowCoordTop();
    if (left != 0 && top != 0) {
        FillWindowControl->ShowAt(left, top);
    } else {
        FillWindowControl->ShowBesideMainWindow(FillWindowOffsetLeft, FillWindowOffsetTop);
    }
}

void ClassTheSolution::ShowWorkingInFillWindow()
{
    if (FillWindowControl != nullptr) {
        FillWindowControl->ClearPaverDisplay();
    }
    if (FillWindow != nullptr) {
        FillWindow->DisplayCenteredMessage(WorkingText);
    }
}

void ClassTheSolution::HideFillWindow()
{
    if (FillWindowControl != nullptr) {
        FillWindowControl->Hide();
    }
}

std::optional<std::pair<int32_t, int32_t>> ClassTheSolution::KeepHighlightedAndTouchingPavers()
{
    std::vector<std::size_t> highlighted;
    for (std::size_t i = 0; i < PaverList.size(); ++i) {
        if (PaverList[i].DispState == 1 && PaverList[i].DeleState == 1) {
            highlighted.push_back(i);
        }
    }
    // Only a shared stretch of edge makes a neighbour; a paver that meets the group at a corner alone
    // is left out.
    for (std::size_t i = 0; i < PaverList.size(); ++i) {
        PaverRecord& record = PaverList[i];
        if (record.DispState == 1 || record.DeleState != 1) {
            continue;
        }
        const bool touching = std::any_of(highlighted.begin(), highlighted.end(), [this, i](std::size_t h) {
            return IsPaverTouchingTop(i, h) || IsPaverTouchingRight(i, h) || IsPaverTouchingBottom(i, h) ||
                   IsPaverTouchingLeft(i, h);
        });
        if (!touching) {
            record.DeleState = 0;
        }
    }
    PurgeRemovedPavers();

    int32_t minX = 0;
    int32_t minY = 0;
    GetMinXYOfAllPavers(minX, minY);
    // The frame round the block has 16-bit sizes: a block reaching further than a frame piece can is
    // not framed, and nothing is moved.
    int64_t farX = 0;
    int64_t farY = 0;
    for (const PaverRecord& record : PaverList) {
        const Rectangle64 r = RectangleOf(record);
        farX = std::max({farX, r.Left - minX, r.Right - minX});
        farY = std::max({farY, r.Top - minY, r.Bottom - minY});
    }
    if (!FitsInt16(farX + FrameThickness) || !FitsInt16(farY + FrameThickness)) {
        return std::nullopt;
    }
    OffsetAllPavers(-minX, -minY);

    const int32_t right = GetMaxRightOfAllPavers();
    const int32_t bottom = GetMaxBottomOfAllPavers();
    for (PaverRecord& record : PaverList) {
        if (record.DispState == 1) {
            continue;
        }
        int32_t x = record.X;
        int32_t y = record.Y;
        int32_t w = record.Width;
        int32_t h = record.Height;
        // Out of the list while it is tested, so that it does not stand in its own way.
        record.DeleState = 0;
        if (!IsAnyPaverInArea(x, 0, w, y + h)) {
            h = y + h;
            y = 0;
        }
        if (!IsAnyPaverInArea(x, y, right - x, h)) {
            w = right - x;
        }
        if (!IsAnyPaverInArea(x, y, w, bottom - y)) {
            h = bottom - y;
        }
        if (!IsAnyPaverInArea(0, y, x + w, h)) {
            w = x + w;
            x = 0;
        }
        // Every stretch stays within the block, which was measured to fit 16 bits.
        record.X = x;
        record.Y = y;
        record.Width = static_cast<int16_t>(w);
        record.Height = static_cast<int16_t>(h);
        record.DeleState = 1;
    }
    return std::make_pair(minX, minY);
}

bool ClassTheSolution::CloseGapsAroundHighlightedPavers()
{
    const int32_t right = GetMaxRightOfAllPavers();
    const int32_t bottom = GetMaxBottomOfAllPavers();
    using Touching = bool (ClassTheSolution::*)(std::size_t, std::size_t) const;
    using Closing = bool (ClassTheSolution::*)(std::size_t);
    const auto pass = [this](const auto& open, Touching touching, Closing closing) {
        // Every open side is tried, even after one has failed, as the list is left to the caller whole.
        bool closedAll = true;
        for (std::size_t i = 0; i < PaverList.size(); ++i) {
            if (PaverList[i].DispState != 1 && open(PaverList[i]) && !IsTouchedOnSide(i, touching)) {
                closedAll = (this->*closing)(i) && closedAll;
            }
        }
        return closedAll;
    };
    const bool top = pass([](const PaverRecord& r) { return r.Y > 0; }, &ClassTheSolution::IsPaverTouchingTop,
                          &ClassTheSolution::ClosePaverGapAbove);
    const bool rightSide =
        pass([right](const PaverRecord& r) { return int64_t{r.X} + r.Width < right; },
             &ClassTheSolution::IsPaverTouchingRight, &ClassTheSolution::ClosePaverGapRight);
    const bool bottomSide =
        pass([bottom](const PaverRecord& r) { return int64_t{r.Y} + r.Height < bottom; },
             &ClassTheSolution::IsPaverTouchingBottom, &ClassTheSolution::ClosePaverGapBelow);
    const bool left = pass([](const PaverRecord& r) { return r.X > 0; },
                           &ClassTheSolution::IsPaverTouchingLeft, &ClassTheSolution::ClosePaverGapLeft);
    return top && rightSide && bottomSide && left;
}

bool ClassTheSolution::IsTouchedOnSide(std::size_t i,
                                       bool (ClassTheSolution::*touching)(std::size_t, std::size_t)
                                           const) const
{
    for (std::size_t j = 0; j < PaverList.size(); ++j) {
        if ((this->*touching)(i, j)) {
            return true;
        }
    }
    return false;
}

bool ClassTheSolution::ClosePaverGapAbove(std::size_t i)
{
    return StretchAcrossGap(PaverList, i, Side::Above);
}

bool ClassTheSolution::ClosePaverGapRight(std::size_t i)
{
    return StretchAcrossGap(PaverList, i, Side::Right);
}

bool ClassTheSolution::ClosePaverGapBelow(std::size_t i)
{
    return StretchAcrossGap(PaverList, i, Side::Below);
}

bool ClassTheSolution::ClosePaverGapLeft(std::size_t i)
{
    return StretchAcrossGap(PaverList, i, Side::Left);
}

bool ClassTheSolution::IsAnyPaverInArea(int32_t X, int32_t Y, int32_t W, int32_t H) const
{
    return AnyPresentRecordIn(PaverList, Rectangle64{X, Y, int64_t{X} + W, int64_t{Y} + H});
}

int32_t ClassTheSolution::GetMaxRightOfAllPavers() const
{
    int64_t right = 0;
    for (const PaverRecord& record : PaverList) {
        right = std::max(right, int64_t{record.X} + record.Width);
    }
    return static_cast<int32_t>(std::min<int64_t>(right, std::numeric_limits<int32_t>::max()));
}

int32_t ClassTheSolution::GetMaxBottomOfAllPavers() const
{
    int64_t bottom = 0;
    for (const PaverRecord& record : PaverList) {
        bottom = std::max(bottom, int64_t{record.Y} + record.Height);
    }
    return static_cast<int32_t>(std::min<int64_t>(bottom, std::numeric_limits<int32_t>::max()));
}

void ClassTheSolution::GetMinXYOfAllPavers(int32_t& X, int32_t& Y) const
{
    // From the first record rather than from a fixed large value, so that a block lying further out
    // than that value still comes to the origin.
    constexpr int32_t NothingFound = 32000;
    X = PaverList.empty() ? NothingFound : PaverList.front().X;
    Y = PaverList.empty() ? NothingFound : PaverList.front().Y;
    for (const PaverRecord& record : PaverList) {
        X = std::min(X, record.X);
        Y = std::min(Y, record.Y);
    }
}

void ClassTheSolution::OffsetAllPavers(int32_t dX, int32_t dY)
{
    // Only the replace's block is offset, whose extent was measured first.
    for (PaverRecord& record : PaverList) {
        record.X += dX;
        record.Y += dY;
    }
}

bool ClassTheSolution::IsPaverTouchingTop(std::size_t i, std::size_t j) const
{
    const Rectangle64 a = RectangleOf(PaverList[i]);
    const Rectangle64 b = RectangleOf(PaverList[j]);
    return b.Bottom == a.Top && b.Left < a.Right && b.Right > a.Left;
}

bool ClassTheSolution::IsPaverTouchingBottom(std::size_t i, std::size_t j) const
{
    const Rectangle64 a = RectangleOf(PaverList[i]);
    const Rectangle64 b = RectangleOf(PaverList[j]);
    return b.Top == a.Bottom && b.Left < a.Right && b.Right > a.Left;
}

bool ClassTheSolution::IsPaverTouchingRight(std::size_t i, std::size_t j) const
{
    const Rectangle64 a = RectangleOf(PaverList[i]);
    const Rectangle64 b = RectangleOf(PaverList[j]);
    return b.Left == a.Right && b.Top < a.Bottom && b.Bottom > a.Top;
}

bool ClassTheSolution::IsPaverTouchingLeft(std::size_t i, std::size_t j) const
{
    const Rectangle64 a = RectangleOf(PaverList[i]);
    const Rectangle64 b = RectangleOf(PaverList[j]);
    return b.Right == a.Left && b.Top < a.Bottom && b.Bottom > a.Top;
}

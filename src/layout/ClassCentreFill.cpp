// The centre-fill engine: its paver list, frames and snapshots, the hand-over to the layout, and the
// search. It stays one file because the search's loop, its vertex scans and its clash and dead-end
// tests are the fill's hot path, and the helpers they call are inlined within this unit, which a split
// across files would turn into calls.

#include "layout/ClassCentreFill.h"

#include "common/MessageText.h"
#include "common/Rounding.h"
#include "draw/ClassPaverColour.h"
#include "layout/CentreFillLattice.h"
#include "layout/CentreFillRows.h"
#include "layout/CentreFillWindow.h"
#include "layout/ClassTheSolution.h"
#include "model/ClassCatalogToPatch.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "model/PaverRecord.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"

#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>

using common::FitsInt16;
using common::FitsInt32;

namespace {

// The thickness of the frame Build4BlockPerimeter puts round a box.
constexpr int64_t FourBlockThickness = 100;

CentreFillPaverRecord MakeRecord(int32_t X, int32_t Y, int16_t W, int16_t H, int32_t PerimState,
                                 int32_t DeleState)
{
    return CentreFillPaverRecord{X, Y, W, H, PerimState, DeleState};
}

// Append refuses records whose far edges would not fit 32 bits, so these never overflow.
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

ClassCentreFill::ClassCentreFill(const platform::Platform& platform, ClassTheProblem& currentProblem,
                                 const ClassThePerimeter& thePerimeter, ClassTheSolution& theSolution,
                                 const ClassPaverColour& paverColour, CentreFillWindow* window)
    : ThePlatform(platform), CurrentProblem(currentProblem), ThePerimeter(thePerimeter),
      TheSolution(theSolution), PaverColour(paverColour), Window(window), VerticeList(ThePlatform.Random),
      Lattice(std::make_unique<CentreFillLattice>()), Rows(std::make_unique<CentreFillRows>())
{
}

ClassCentreFill::~ClassCentreFill() = default;

// ---- the paver list ---------------------------------------------------------------------------

bool ClassCentreFill::NewCentreFill()
{
    Pavers.clear();
    PaverUndoSnapshot.clear();
    PaverUndoIsPrefix = false;
    PerimeterSnapshot.clear();
    PaverCursor = 1;
    ListChanged();
    return false;
}

void ClassCentreFill::ListChanged()
{
    Lattice->Forget();
    SearchOnRows = false;
    PatchExtent.reset();
}

bool ClassCentreFill::GetPerimeterPaverSize(int16_t& Width, int16_t& Height) const
{
    int16_t hCount = 0;
    int16_t vCount = 0;
    return CurrentProblem.GetPerimeterPaverDescription(Width, Height, hCount, vCount);
}

bool ClassCentreFill::Append(const CentreFillPaverRecord& record)
{
    if (!FitsInt32(int64_t{record.X} + record.Width) || !FitsInt32(int64_t{record.Y} + record.Height)) {
        return false;
    }
    if (Pavers.size() >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        return false;
    }
    Lattice->Appended(record);
    if (SearchOnRows && !Rows->Appended(record)) {
        SearchOnRows = false;
    }
    Keep(record.X, record.Y, record.Width, record.Height, record.PerimState, record.DeleState);
    return true;
}

// The list's side of an append. The record is made where it is kept: copied from a record just
// written field by field, it was read before its fields had landed.
void ClassCentreFill::Keep(int32_t X, int32_t Y, int16_t W, int16_t H, int32_t PerimState, int32_t DeleState)
{
    CentreFillPaverRecord& record = Pavers.emplace_back();
    record.X = X;
    record.Y = Y;
    record.Width = W;
    record.Height = H;
    record.PerimState = PerimState;
    record.DeleState = DeleState;
    if (PatchExtent) {
        PatchExtent->first = MaximumOf(PatchExtent->first, RightOf(record));
        PatchExtent->second = MaximumOf(PatchExtent->second, BottomOf(record));
    }
}

int32_t ClassCentreFill::GetPaverCount() const
{
    return static_cast<int32_t>(Pavers.size());
}

bool ClassCentreFill::AddNewPerimeterPaver(int32_t X, int32_t Y, int32_t PaverType)
{
    int16_t width = 0;
    int16_t height = 0;
    if (!GetPerimeterPaverSize(width, height)) {
        return false;
    }
    if (!Append(MakeRecord(X, Y, width, height, PaverType, 1))) {
        return false;
    }
    SavePerimeterSnapshot();
    return true;
}

bool ClassCentreFill::AddNewDummyPerimeterPaver(int32_t X, int32_t Y, int32_t W, int32_t H)
{
    if (!FitsInt16(W) || !FitsInt16(H)) {
        return false;
    }
    if (!Append(
            MakeRecord(X, Y, static_cast<int16_t>(W), static_cast<int16_t>(H), PaverKindDummyPerimeter, 1))) {
        return false;
    }
    SavePerimeterSnapshot();
    return true;
}

bool ClassCentreFill::AddNewPaver(int32_t X, int32_t Y, int16_t W, int16_t H)
{
    return Append(MakeRecord(X, Y, W, H, PaverKindField, 1));
}

bool ClassCentreFill::AddNewUserDefinedPaver(int32_t X, int32_t Y, int16_t W, int16_t H, int32_t DelStat,
                                             int32_t PerimStat)
{
    if (!Append(MakeRecord(X, Y, W, H, PerimStat, DelStat))) {
        return false;
    }
    // Only the frame and the excluded cells belong to the restart point, never a placed paver.
    if (PerimStat != PaverKindField) {
        SavePerimeterSnapshot();
    }
    return true;
}

void ClassCentreFill::GotoFirstPaver()
{
    PaverCursor = 1;
}

bool ClassCentreFill::GetNextPaver(int32_t& X, int32_t& Y, int16_t& Width, int16_t& Height,
                                   int32_t& Perimeter)
{
    if (PaverCursor < 1 || PaverCursor > static_cast<int64_t>(Pavers.size())) {
        return false;
    }
    const CentreFillPaverRecord& record = Pavers[static_cast<std::size_t>(PaverCursor - 1)];
    X = record.X;
    Y = record.Y;
    Width = record.Width;
    Height = record.Height;
    Perimeter = record.PerimState;
    ++PaverCursor;
    return true;
}

// ---- frames and the copy from the grid ----------------------------------------------------------

bool ClassCentreFill::BuildRegularPerimeter(int16_t hc, int16_t vc)
{
    int16_t pw = 0;
    int16_t ph = 0;
    if (!GetPerimeterPaverSize(pw, ph)) {
        return false;
    }
    const int64_t across = (int64_t{hc} + 1) * pw;
    const int64_t down = (int64_t{vc} + 1) * ph;
    if (!FitsInt16(across) || !FitsInt16(down)) {
        return false;
    }
    const auto frameWidth = static_cast<int16_t>(across);
    const auto frameHeight = static_cast<int16_t>(down);
    // Each strip takes one corner cell, so the four never overlap.
    AddNewUserDefinedPaver(0, 0, frameWidth, ph, 1, PaverKindPerimeter);
    AddNewUserDefinedPaver(static_cast<int32_t>(across), 0, pw, frameHeight, 1, PaverKindPerimeter);
    AddNewUserDefinedPaver(pw, static_cast<int32_t>(down), frameWidth, ph, 1, PaverKindPerimeter);
    AddNewUserDefinedPaver(0, ph, pw, frameHeight, 1, PaverKindPerimeter);
    return true;
}

bool ClassCentreFill::BuildRegularPerimeter1(int16_t hc, int16_t vc)
{
    int16_t pw = 0;
    int16_t ph = 0;
    if (!GetPerimeterPaverSize(pw, ph)) {
        return false;
    }
    const int64_t right = (int64_t{hc} + 1) * pw;
    const int64_t bottom = (int64_t{vc} + 1) * ph;
    if (!FitsInt32(right) || !FitsInt32(bottom)) {
        return false;
    }
    // Clockwise from the top-left corner, one cell at a time.
    for (int64_t i = 0; i <= hc; ++i) {
        AddNewPerimeterPaver(static_cast<int32_t>(i * pw), 0, PaverKindPerimeter);
    }
    for (int64_t j = 0; j <= vc; ++j) {
        AddNewPerimeterPaver(static_cast<int32_t>(right), static_cast<int32_t>(j * ph), PaverKindPerimeter);
    }
    for (int64_t i = hc + 1; i >= 1; --i) {
        AddNewPerimeterPaver(static_cast<int32_t>(i * pw), static_cast<int32_t>(bottom), PaverKindPerimeter);
    }
    for (int64_t j = vc + 1; j >= 1; --j) {
        AddNewPerimeterPaver(0, static_cast<int32_t>(j * ph), PaverKindPerimeter);
    }
    return true;
}

bool ClassCentreFill::Build4BlockPerimeter(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye)
{
    const int64_t across = int64_t{Xe} - Xs;
    const int64_t down = int64_t{Ye} - Ys + 2 * FourBlockThickness;
    const int64_t above = int64_t{Ys} - FourBlockThickness;
    const int64_t left = int64_t{Xs} - FourBlockThickness;
    if (!FitsInt16(across) || !FitsInt16(down) || !FitsInt32(above) || !FitsInt32(left)) {
        return false;
    }
    const auto thickness = static_cast<int16_t>(FourBlockThickness);
    const auto width = static_cast<int16_t>(across);
    const auto height = static_cast<int16_t>(down);
    AddNewUserDefinedPaver(Xs, static_cast<int32_t>(above), width, thickness, 1, PaverKindPerimeter);
    AddNewUserDefinedPaver(Xs, Ye, width, thickness, 1, PaverKindPerimeter);
    AddNewUserDefinedPaver(static_cast<int32_t>(left), static_cast<int32_t>(above), thickness, height, 1,
                           PaverKindPerimeter);
    AddNewUserDefinedPaver(Xe, static_cast<int32_t>(above), thickness, height, 1, PaverKindPerimeter);
    return false;
}

bool ClassCentreFill::CopyPerimeterSection(int32_t X, int32_t Y, int16_t hc, int16_t vc, int16_t pw,
                                           int16_t ph)
{
    // As AddNewPerimeterPaver cell by cell, with the cell size asked once and the frame's snapshot
    // taken once at the end: taken after every cell, it copied the growing list each time.
    int16_t width = 0;
    int16_t height = 0;
    const bool sized = GetPerimeterPaverSize(width, height);
    bool added = false;
    int64_t visited = 0;
    int64_t excluded = 0;
    for (int64_t j = 1; j <= vc; ++j) {
        for (int64_t i = 1; i <= hc; ++i) {
            ++visited;
            const int64_t gridX = X + (i - 1) * pw;
            const int64_t gridY = Y + (j - 1) * ph;
            // A cell beyond the 32-bit plane cannot be on the grid.
            if (!FitsInt32(gridX) || !FitsInt32(gridY) || !FitsInt32(i * pw) || !FitsInt32(j * ph)) {
                continue;
            }
            int32_t perimeterState = 0;
            if (ThePerimeter.IsPaverPresent(static_cast<int32_t>(gridX), static_cast<int32_t>(gridY),
                                            perimeterState)) {
                if (sized && Append(MakeRecord(static_cast<int32_t>(i * pw), static_cast<int32_t>(j * ph),
                                               width, height, perimeterState, 1))) {
                    added = true;
                }
                if (perimeterState == PaverKindUserDefinedPerimeter) {
                    ++excluded;
                }
            }
        }
    }
    if (added) {
        SavePerimeterSnapshot();
    }
    return visited == excluded;
}

// ---- snapshots ----------------------------------------------------------------------------------

// The search saves before every step and a step adds one record at most, so the snapshot is held
// as the length of the list it was taken from for as long as the list only grows; anything else
// that changes the list first copies it out, and the snapshot reads the same either way.
bool ClassCentreFill::SavePaverUndoSnapshot()
{
    PaverUndoSnapshot.clear();
    PaverUndoLength = Pavers.size();
    PaverUndoExtent = PatchExtent;
    PaverUndoIsPrefix = true;
    return true;
}

bool ClassCentreFill::RestorePaverUndoSnapshot()
{
    if (PaverUndoIsPrefix) {
        PaverUndoIsPrefix = false;
        Lattice->TakingBackTo(PaverUndoLength);
        if (SearchOnRows && !Rows->TakingBackTo(PaverUndoLength)) {
            SearchOnRows = false;
        }
        Pavers.resize(PaverUndoLength);
        // The extent as it was at the save belongs to exactly this list.
        PatchExtent = PaverUndoExtent;
    } else {
        ReplacePaverList(PaverUndoSnapshot);
    }
    PaverUndoSnapshot.clear();
    return true;
}

bool ClassCentreFill::HasPaverUndoSnapshot() const
{
    return PaverUndoIsPrefix ? PaverUndoLength != 0 : !PaverUndoSnapshot.empty();
}

void ClassCentreFill::KeepPaverUndoSnapshotApart()
{
    if (PaverUndoIsPrefix) {
        PaverUndoIsPrefix = false;
        PaverUndoSnapshot.assign(Pavers.begin(),
                                 Pavers.begin() + static_cast<std::ptrdiff_t>(PaverUndoLength));
    }
}

bool ClassCentreFill::SavePerimeterSnapshot()
{
    PerimeterSnapshot = Pavers;
    return true;
}

bool ClassCentreFill::RestorePerimeterSnapshot()
{
    if (SearchOnRows) {
        ReplacePaverList(PerimeterSnapshot);
        return true;
    }
    if (FrameLattice && Lattice->CanReturnTo(*FrameLattice, PerimeterSnapshot.size())) {
        KeepPaverUndoSnapshotApart();
        Lattice->StartFrom(*FrameLattice, false);
        Pavers = PerimeterSnapshot;
        PatchExtent.reset();
        return true;
    }
    ReplacePaverList(PerimeterSnapshot);
    if (OwnScanners() && Lattice->Ready(Pavers)) {
        if (!FrameLattice) {
            FrameLattice = std::make_unique<CentreFillLattice>();
        }
        *FrameLattice = *Lattice;
    }
    return true;
}

void ClassCentreFill::ReplacePaverList(const PaverList& list)
{
    KeepPaverUndoSnapshotApart();
    Lattice->Replacing(list);
    if (SearchOnRows && !Rows->Replacing(list)) {
        SearchOnRows = false;
    }
    Pavers = list;
    PatchExtent.reset();
}

// ---- normalising and handing over ---------------------------------------------------------------

int32_t ClassCentreFill::MinimumOf(int32_t first, int32_t second)
{
    return first < second ? first : second;
}

int32_t ClassCentreFill::MaximumOf(int32_t first, int32_t second)
{
    return first > second ? first : second;
}

int32_t ClassCentreFill::GetPatchWidth() const
{
    return GetPatchExtent().first;
}

int32_t ClassCentreFill::GetPatchHeight() const
{
    return GetPatchExtent().second;
}

// Every scan asks for the extent; appends keep it, anything else makes it be found again.
const std::pair<int32_t, int32_t>& ClassCentreFill::GetPatchExtent() const
{
    if (!PatchExtent) {
        std::pair<int32_t, int32_t> extent{0, 0};
        for (const CentreFillPaverRecord& record : Pavers) {
            extent.first = MaximumOf(extent.first, RightOf(record));
            extent.second = MaximumOf(extent.second, BottomOf(record));
        }
        PatchExtent = extent;
    }
    return *PatchExtent;
}

void ClassCentreFill::PurgeDeletedPavers()
{
    KeepPaverUndoSnapshotApart();
    ListChanged();
    std::erase_if(Pavers, [](const CentreFillPaverRecord& record) { return record.DeleState == 0; });
}

void ClassCentreFill::GetMinimumPaverXY(int32_t& minX, int32_t& minY) const
{
    // Started from the first record rather than from a fixed large value, so that a patch lying
    // wholly far from the origin still comes back to it.
    if (Pavers.empty()) {
        minX = 0;
        minY = 0;
        return;
    }
    minX = Pavers.front().X;
    minY = Pavers.front().Y;
    for (const CentreFillPaverRecord& record : Pavers) {
        minX = MinimumOf(minX, record.X);
        minY = MinimumOf(minY, record.Y);
    }
}

bool ClassCentreFill::OffsetAllPavers(int32_t OffsetX, int32_t OffsetY)
{
    for (const CentreFillPaverRecord& record : Pavers) {
        const int64_t x = int64_t{record.X} + OffsetX;
        const int64_t y = int64_t{record.Y} + OffsetY;
        if (!FitsInt32(x) || !FitsInt32(y) || !FitsInt32(x + record.Width) || !FitsInt32(y + record.Height)) {
            return false;
        }
    }
    KeepPaverUndoSnapshotApart();
    for (CentreFillPaverRecord& record : Pavers) {
        record.X += OffsetX;
        record.Y += OffsetY;
    }
    ListChanged();
    return true;
}

bool ClassCentreFill::DeletePerimeterAndNormalise()
{
    KeepPaverUndoSnapshotApart();
    for (CentreFillPaverRecord& record : Pavers) {
        if (record.PerimState == PaverKindPerimeter || record.PerimState == PaverKindDummyPerimeter) {
            record.DeleState = 0;
        }
    }
    ListChanged();
    PurgeDeletedPavers();
    int32_t minX = 0;
    int32_t minY = 0;
    GetMinimumPaverXY(minX, minY);
    // Negating the smallest 32-bit number would overflow; no patch lies there, so leave it be.
    if (minX == std::numeric_limits<int32_t>::min() || minY == std::numeric_limits<int32_t>::min()) {
        return false;
    }
    return OffsetAllPavers(-minX, -minY);
}

void ClassCentreFill::TransferPatchToSolution(int32_t Offset_H, int32_t Offset_V)
{
    GotoFirstPaver();
    int32_t x = 0;
    int32_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    int32_t kind = 0;
    while (GetNextPaver(x, y, width, height, kind)) {
        const int64_t layoutX = int64_t{x} + Offset_H;
        const int64_t layoutY = int64_t{y} + Offset_V;
        // A record that would land beyond the 32-bit plane is not handed over.
        if (!FitsInt32(layoutX) || !FitsInt32(layoutY)) {
            continue;
        }
        if (kind == PaverKindUserDefinedPerimeter) {
            TheSolution.AddNewUserDefinedPerimeterPaver(static_cast<int32_t>(layoutX),
                                                        static_cast<int32_t>(layoutY), width, height);
        } else if (kind == PaverKindField) {
            TheSolution.AddNewPaver(static_cast<int32_t>(layoutX), static_cast<int32_t>(layoutY), width,
                                    height);
        }
    }
}

// ---- drawing and diagnostics ----------------------------------------------------------------------

void ClassCentreFill::Draw()
{
    if (Window == nullptr || !Window->IsVisible() || !Drawer) {
        return;
    }
    Drawer->ClearPaverDisplay();
    const int32_t family = CurrentProblem.GetFamily();
    for (const CentreFillPaverRecord& record : Pavers) {
        switch (record.PerimState) {
        case PaverKindField:
            Drawer->SetNormalPaverColor(family);
            Drawer->DrawRawBlock(record.X, record.Y, record.Width, record.Height);
            break;
        case PaverKindPerimeter:
            if (PaverColour.DoWeShowPerimeterPavers()) {
                Drawer->SetPerimeterPaverColor();
                Drawer->DrawRawBlock(record.X, record.Y, record.Width, record.Height);
            }
            break;
        case PaverKindUserDefinedPerimeter:
            if (PaverColour.DoWeShowUserDefinedPerimeterPavers()) {
                Drawer->SetUserDefinedPerimeterColor();
                Drawer->DrawRawBlock(record.X, record.Y, record.Width, record.Height);
            }
            break;
        default:
            break; // a dummy frame block is never drawn
        }
    }
}

void ClassCentreFill::DrawStep()
{
    if (Window != nullptr && Window->IsTimeForFrame()) {
        Draw();
    }
}

void ClassCentreFill::DisplayVerticeList()
{
    BuildPendingVertices();
    std::string text = "Start of vertice list display";
    text += common::CrLf;
    VerticeList.GotoFirstVertice();
    int32_t x = 0;
    int32_t y = 0;
    int32_t type = 0;
    while (VerticeList.GetNextVertice(x, y, type)) {
        text += "X,Y=" + std::to_string(x) + "," + std::to_string(y) + " - Type=" + std::to_string(type);
        text += common::CrLf;
    }
    text += "End of vertice list display";
    platform::MessageBoxRequest request;
    request.Text = text;
    request.Icon = platform::MessageIcon::None;
    request.Buttons = platform::MessageButtons::OK;
    ThePlatform.TheDialogs.ShowMessage(request);
}

// ---- the search -----------------------------------------------------------------------------------

CentreFillOutcome ClassCentreFill::CentreFill()
{
    int16_t width = 0;
    int16_t height = 0;
    CurrentProblem.GetSmallestPaver(width, height);
    SmallestPaverInFill = {width, height};
    const CentreFillOutcome outcome = RunSearch();
    SmallestPaverInFill.reset();
    return outcome;
}

CentreFillOutcome ClassCentreFill::RunSearch()
{
    const CentreFillOutcome outcome = SearchSteps();
    // What follows the search asks the index.
    SearchOnRows = false;
    return outcome;
}

CentreFillOutcome ClassCentreFill::SearchSteps()
{
    Drawer = std::make_unique<ClassCentreFillDisplay>(Window, PaverColour);
    Drawer->PrepareToDraw(GetPatchWidth(), GetPatchHeight(), !ThinClient);
    // A section's first and last pictures are frames like the others: a Run lays many sections
    // between two frames of the screen.
    if (!ThinClient) {
        DrawStep();
    }
    SavePerimeterSnapshot();
    if (!StartOnRows()) {
        StartLatticeFromFrame();
    }

    // The counter runs from one return to the frame to the next; a placement does not reset it, so
    // a section that keeps failing goes back to its frame after a bounded number of take-backs.
    int32_t deadEnds = 0;
    const int32_t restartAt = 3 * int32_t{CurrentProblem.GetNumberOfSelectedPavers()};
    bool onLattice = false;
    bool anyVertex = FindVerticesForSearch(onLattice);
    if (!anyVertex) {
        BuildPendingVertices();
        return CentreFillNothingToFill;
    }
    for (;;) {
        if (!anyVertex) {
            BuildPendingVertices();
            if (!ThinClient) {
                DrawStep();
            }
            return CentreFillComplete;
        }
        if (TheSolution.FlagHandler.GetAsyncStopFlagState()) {
            BuildPendingVertices();
            return AllowPartialSolutions ? CentreFillStoppedPartial : CentreFillStopped;
        }
        ThePlatform.Events.DoEvents(); // where a click on Stop gets through

        if (onLattice && VerticesAreTheLattices() ? IsDeadEndOnLattice() : IsDeadEnd()) {
            ++deadEnds;
            // With nothing to take back (the frame itself is a dead end, so nothing has been
            // placed), restoring the empty snapshot would wipe the frame and pass for a finished
            // section: go back to the frame instead, which counts as a return to it.
            if (deadEnds < restartAt && HasPaverUndoSnapshot()) {
                RestorePaverUndoSnapshot();
            } else {
                deadEnds = 1;
                RestorePerimeterSnapshot();
            }
            if (!ThinClient) {
                DrawStep();
            }
        } else {
            SavePaverUndoSnapshot();
            if (SearchOnRows && VerticesAreTheLattices()) {
                PlaceOnRows();
            } else {
                PlaceAtRandomVertex(onLattice && VerticesAreTheLattices());
            }
            if (!ThinClient) {
                DrawStep();
            }
        }
        anyVertex = FindVerticesForSearch(onLattice);
    }
}

// A step's placement: a vertex drawn from the list, then the selected sizes tried there in a drawn
// order until one fits. `fromLattice`: the lattice index answers for the list, which need not be built.
void ClassCentreFill::PlaceAtRandomVertex(bool fromLattice)
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t type = 0;
    if (fromLattice) {
        const VerticeRecord vertice =
            Lattice->VertexAt(VerticeList.DrawRandomVerticeNumber(SearchVertexCount) - 1);
        x = vertice.X;
        y = vertice.Y;
        type = vertice.VerticeType;
    } else {
        GetRandomVertice(x, y, type);
    }
    GotoStartRandomSelectedPaver();
    const ClassCatalogToPatch converter;
    const int32_t family = CurrentProblem.GetFamily();
    int16_t width = 0;
    int16_t height = 0;
    bool placed = false;
    // Each entry in the orientation the definition lists it; the other orientation of an oblong size
    // is an entry of its own with its own place in the order.
    while (!placed && GetNextRandomSelectedPaver(width, height)) {
        if (converter.Catalog2Patch(family, width, height)) {
            placed = TryPaverAtVertice(x, y, type, width, height, 1);
        }
    }
}

bool ClassCentreFill::OwnScanners()
{
    if (!ScannersAreOwn) {
        ScannersAreOwn = typeid(*this) == typeid(ClassCentreFill);
    }
    return *ScannersAreOwn;
}

// The row masks take a section whose records, and the sizes to be placed, lie on one small lattice:
// most sections of a Run.
bool ClassCentreFill::StartOnRows()
{
    SearchOnRows = false;
    if (!OwnScanners() || !SmallestPaverInFill) {
        return false;
    }
    const ClassCatalogToPatch converter;
    const int32_t family = CurrentProblem.GetFamily();
    std::vector<std::pair<int16_t, int16_t>> sizes;
    RowSizes.assign(std::size_t{1}, SizeOnRows{});
    for (int16_t i = 1; i <= CurrentProblem.GetNumberOfSelectedPavers(); ++i) {
        SizeOnRows& size = RowSizes.emplace_back();
        if (CurrentProblem.GetSelectedPaver(i, size.Width, size.Height) &&
            converter.Catalog2Patch(family, size.Width, size.Height)) {
            size.Placeable = true;
            sizes.emplace_back(size.Width, size.Height);
        }
    }
    if (!Rows->LayOut(Pavers, sizes, GetPatchWidth(), GetPatchHeight(), *SmallestPaverInFill)) {
        return false;
    }
    // Every size to be placed is whole cells: the lattice was laid out to make it so.
    for (SizeOnRows& size : RowSizes) {
        if (size.Placeable) {
            const std::optional<std::pair<int32_t, int32_t>> cells = Rows->CellsOf(size.Width, size.Height);
            if (!cells) {
                return false;
            }
            std::tie(size.Across, size.Down) = *cells;
        }
    }
    Lattice->Forget();
    SearchOnRows = true;
    return true;
}

// A step's placement on the row masks: the one the search makes otherwise, with the same draws, worked
// out on the lattice without going to the patch's units and back for every size tried.
void ClassCentreFill::PlaceOnRows()
{
    const int32_t number = VerticeList.DrawRandomVerticeNumberOf([this] {
        const int32_t count = Rows->VertexCount();
        // The live list's reading, left for here by IsDeadEndOnLattice.
        PendingVerticesRead = static_cast<std::size_t>(count);
        return count;
    });
    // The vertex is read before the sizes' order is drawn, though neither needs the other: the step
    // measured quicker so, likely as the order's last branch, wrong about three times in ten, no longer
    // throws the reading away. Working out each size's fit there before the order as well was slower.
    const CentreFillRows::PointVertex vertex = Rows->PointVertexAt(number - 1);
    uint64_t ahead = CurrentProblem.GotoStartRandomSelectedPaverAhead();
    for (int16_t i = CurrentProblem.NextRandomSelectedIndex(ahead); i != 0;
         i = CurrentProblem.NextRandomSelectedIndex(ahead)) {
        if (static_cast<std::size_t>(i) >= RowSizes.size() ||
            !RowSizes[static_cast<std::size_t>(i)].Placeable) {
            continue;
        }
        const SizeOnRows& size = RowSizes[static_cast<std::size_t>(i)];
        CentreFillRows::Box box{};
        switch (Rows->FitAt(vertex, size.Across, size.Down, box)) {
        case CentreFillRows::Fit::Clash:
            break;
        case CentreFillRows::Fit::Free:
            Rows->PlaceFree(box);
            Keep(static_cast<int32_t>(Rows->XOf(box.Left)), static_cast<int32_t>(Rows->YOf(box.Top)),
                 size.Width, size.Height, PaverKindField, 1);
            return;
        case CentreFillRows::Fit::Beyond: {
            // Only the walk can tell, and a paver placed there leaves the masks.
            const VerticeRecord at = Rows->RecordOf(vertex);
            if (TryPaverAtVertice(at.X, at.Y, at.VerticeType, size.Width, size.Height, 1)) {
                return;
            }
            break;
        }
        }
    }
}

// A Run's sections start from the same four frame strips, most with nothing else: the index of the
// frame is laid out once and copied for each, and the section's own cells are added to it, which
// costs less than laying out every section afresh.
void ClassCentreFill::StartLatticeFromFrame()
{
    constexpr std::size_t FrameStrips = 4;
    if (!OwnScanners() || Pavers.size() < FrameStrips || Lattice->Follows(Pavers)) {
        return;
    }
    const auto frameEnd = Pavers.begin() + static_cast<std::ptrdiff_t>(FrameStrips);
    if (!std::equal(Pavers.begin(), frameEnd, BareFrame.begin(), BareFrame.end())) {
        BareFrame.assign(Pavers.begin(), frameEnd);
        int32_t width = 0;
        int32_t height = 0;
        for (const CentreFillPaverRecord& strip : BareFrame) {
            width = MaximumOf(width, RightOf(strip));
            height = MaximumOf(height, BottomOf(strip));
        }
        BareFrameLattice = std::make_unique<CentreFillLattice>();
        if (!BareFrameLattice->LayOutFrame(*Lattice, BareFrame, width, height)) {
            BareFrameLattice.reset();
        }
    }
    if (!BareFrameLattice) {
        return;
    }
    // A record the frame's lattice cannot take leaves the index to be laid out afresh. Beyond a
    // cell or two, finding once for all the cells costs less than finding cell by cell.
    constexpr std::size_t FewCells = 2;
    Lattice->StartFrom(*BareFrameLattice, Pavers.size() - FrameStrips > FewCells);
    for (auto record = frameEnd; record != Pavers.end(); ++record) {
        Lattice->Appended(*record);
    }
}

// The search's scan, and whether it found any vertex: where this class answers the search's
// questions itself and the list lies on a lattice, the index counts the vertices and the list is left
// to be built if anyone looks at it. On the row masks even the count waits until a vertex is drawn:
// a step that ends in a dead end never needs it.
bool ClassCentreFill::FindVerticesForSearch(bool& onLattice)
{
    if (SearchOnRows) {
        onLattice = true;
        VerticesPending = true;
        PendingVerticesRead = 0;
        PendingDeadEndSize.reset();
        return Rows->AnyVertex();
    }
    return FindVerticesOffRows(onLattice);
}

// The scan where the row masks do not follow the list: apart, so that the row masks' part is small enough
// to be built into the search's loop.
bool ClassCentreFill::FindVerticesOffRows(bool& onLattice)
{
    onLattice = OwnScanners() && Lattice->Ready(Pavers);
    SearchVertexCount =
        onLattice ? Lattice->CountVertices(GetPatchWidth(), GetPatchHeight()) : FindVertices();
    if (onLattice) {
        VerticesPending = true;
        PendingVerticesRead = 0;
        PendingDeadEndSize.reset();
    }
    return SearchVertexCount > 0;
}

bool ClassCentreFill::IsDeadEndOnLattice()
{
    const auto [width, height] = SmallestPaverInFill.value_or(std::pair<int16_t, int16_t>{0, 0});
    if (width <= 0 || height <= 0) {
        return IsDeadEnd();
    }
    const bool dead = SearchOnRows ? Rows->AnyDeadVertex() : Lattice->AnyDeadVertex(width, height);
    // The reading stops after the first dead vertex, found only if someone reads on.
    PendingDeadEndSize.reset();
    if (dead) {
        PendingDeadEndSize = std::pair<int16_t, int16_t>{width, height};
    } else if (!SearchOnRows || !VerticesPending) {
        PendingVerticesRead =
            static_cast<std::size_t>(SearchOnRows ? Rows->VertexCount() : Lattice->VertexCount());
    }
    // Otherwise the step goes on to PlaceOnRows, which counts the very list tested (nothing changes or
    // reads it between) and notes the count there: counted here, the last record's changes were
    // counted before the clock was stirred rather than beside it.
    if (!VerticesPending) {
        BuildPendingVerticesRead();
        VerticeList.GotoAfterVertices(PendingVerticesRead);
    }
    return dead;
}

void ClassCentreFill::BuildPendingVerticesRead()
{
    if (PendingDeadEndSize) {
        PendingVerticesRead =
            SearchOnRows ? Rows->DeadEndRead()
                         : Lattice->DeadEndRead(PendingDeadEndSize->first, PendingDeadEndSize->second);
        PendingDeadEndSize.reset();
    }
}

// Whether the list is still the one the index would build: not built yet, or built and since read
// but not changed (a look at it between steps must not change how the step is taken).
bool ClassCentreFill::VerticesAreTheLattices() const
{
    return VerticesPending || VerticeList.GetChangeCount() == BuiltVerticesChanges;
}

void ClassCentreFill::BuildPendingVertices()
{
    if (!VerticesPending) {
        return;
    }
    VerticesPending = false;
    VerticeList.NewVerticeList();
    if (SearchOnRows) {
        Rows->EmitAll(VerticeList);
    } else {
        Lattice->EmitAll(VerticeList);
    }
    BuildPendingVerticesRead();
    VerticeList.GotoAfterVertices(PendingVerticesRead);
    BuiltVerticesChanges = VerticeList.GetChangeCount();
}

bool ClassCentreFill::GetRandomVertice(int32_t& X, int32_t& Y, int32_t& VerticeType)
{
    BuildPendingVertices();
    return VerticeList.GetRandomVertice(X, Y, VerticeType);
}

void ClassCentreFill::GotoStartRandomSelectedPaver()
{
    CurrentProblem.GotoStartRandomSelectedPaver();
}

bool ClassCentreFill::GetNextRandomSelectedPaver(int16_t& W, int16_t& H)
{
    return CurrentProblem.GetNextRandomSelectedPaver(W, H);
}

int32_t ClassCentreFill::FindVertices()
{
    VerticesPending = false;
    VerticeList.NewVerticeList();
    // Where the scanners are this class's own, the index makes all four scans in one call: the
    // list is rebuilt every step, and four calls through the scanners cost more than the scans.
    if (OwnScanners() && Lattice->Ready(Pavers)) {
        Lattice->ScanAll(GetPatchWidth(), GetPatchHeight(), VerticeList);
        return VerticeList.GetNumberOfVertices();
    }
    ScanVertices(1);
    ScanVertices(2);
    ScanVertices(3);
    ScanVertices(4);
    return VerticeList.GetNumberOfVertices();
}

void ClassCentreFill::ScanVertices(int32_t d)
{
    const int32_t PW = GetPatchWidth();
    const int32_t PH = GetPatchHeight();
    switch (d) {
    case 1:
    case 8:
        ScanTopRightCorners(PW, PH);
        break;
    case 2:
    case 7:
        ScanBottomRightCorners(PW, PH);
        break;
    case 3:
    case 6:
        ScanBottomLeftCorners(PW, PH);
        break;
    case 4:
    case 5:
        ScanTopLeftCorners(PW, PH);
        break;
    default:
        break;
    }
}

bool ClassCentreFill::TryPaverAtVertice(int32_t X, int32_t Y, int32_t VerticeType, int16_t W, int16_t H,
                                        int32_t mode)
{
    if (VerticeType < 1 || VerticeType > 8) {
        return false;
    }
    // Types 5 to 8 put the paver left of the vertex, the even types above it. Worked out rather than
    // branched on: the vertex is drawn at random, and which way a branch goes could not be foreseen.
    const auto type = static_cast<uint32_t>(VerticeType);
    const int64_t leftward = -static_cast<int64_t>(type >= 5);
    const int64_t upward = -static_cast<int64_t>((type & 1U) == 0);
    const int64_t left = int64_t{X} - (int64_t{W} & leftward);
    const int64_t top = int64_t{Y} - (int64_t{H} & upward);
    if (!FitsInt32(left) || !FitsInt32(top)) {
        return false;
    }
    if (IsPaverSpaceClash(static_cast<int32_t>(left), static_cast<int32_t>(top), W, H)) {
        return false;
    }
    if (mode != 1) {
        return true;
    }
    return AddNewPaver(static_cast<int32_t>(left), static_cast<int32_t>(top), W, H);
}

bool ClassCentreFill::IsPaverSpaceClash(int32_t X, int32_t Y, int16_t W, int16_t H) const
{
    // A box without area clashes, if at all, only where it lies inside a record: the walk says.
    if (SearchOnRows && W > 0 && H > 0) {
        if (const std::optional<bool> clash = Rows->Clash(X, Y, W, H)) {
            return *clash;
        }
    }
    if (W > 0 && H > 0 && Lattice->Ready(Pavers)) {
        return Lattice->Clash(X, Y, W, H);
    }
    const int64_t right = int64_t{X} + W;
    const int64_t bottom = int64_t{Y} + H;
    // Records marked for removal still count: during a fill there are none.
    for (const CentreFillPaverRecord& r : Pavers) {
        if (IsDummy(r)) {
            continue;
        }
        if (r.X < right && RightOf(r) > X && r.Y < bottom && BottomOf(r) > Y) {
            return true;
        }
    }
    return false;
}

bool ClassCentreFill::IsDeadEnd()
{
    BuildPendingVertices();
    // The smallest size as sold, not converted: it is never larger than its grid module, and on the
    // grid's lattice it fits exactly where the module fits.
    int16_t width = 0;
    int16_t height = 0;
    if (SmallestPaverInFill) {
        std::tie(width, height) = *SmallestPaverInFill;
    } else {
        CurrentProblem.GetSmallestPaver(width, height);
    }
    if (width > 0 && height > 0 && Lattice->Ready(Pavers)) {
        return Lattice->IsDeadEnd(VerticeList, width, height);
    }
    VerticeList.GotoFirstVertice();
    int32_t x = 0;
    int32_t y = 0;
    int32_t type = 0;
    while (VerticeList.GetNextVertice(x, y, type)) {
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

bool ClassCentreFill::IsNoPaverTopLeftAt(int32_t x, int32_t y) const
{
    return IsNoPaverCornerAt(RecordCorner::TopLeft, x, y);
}

bool ClassCentreFill::IsNoPaverBottomLeftAt(int32_t x, int32_t y) const
{
    return IsNoPaverCornerAt(RecordCorner::BottomLeft, x, y);
}

bool ClassCentreFill::IsNoPaverTopRightAt(int32_t x, int32_t y) const
{
    return IsNoPaverCornerAt(RecordCorner::TopRight, x, y);
}

bool ClassCentreFill::IsNoPaverBottomRightAt(int32_t x, int32_t y) const
{
    return IsNoPaverCornerAt(RecordCorner::BottomRight, x, y);
}

bool ClassCentreFill::IsNoPaverCornerAt(RecordCorner corner, int32_t x, int32_t y) const
{
    if (Lattice->Ready(Pavers)) {
        if (const std::optional<bool> found = Lattice->HasCorner(corner, x, y)) {
            return !*found;
        }
    }
    return IsNoPaverCornerAtByWalking(corner, x, y);
}

// Every record counts, whatever its kind or removal mark.
bool ClassCentreFill::IsNoPaverCornerAtByWalking(RecordCorner corner, int32_t x, int32_t y) const
{
    for (const CentreFillPaverRecord& r : Pavers) {
        if (CornerX(r, corner) == x && CornerY(r, corner) == y) {
            return false;
        }
    }
    return true;
}

void ClassCentreFill::ScanTopRightCorners(int32_t PW, int32_t PH)
{
    ScanCorners(CornerScans[0], PW, PH);
}

void ClassCentreFill::ScanBottomRightCorners(int32_t PW, int32_t PH)
{
    ScanCorners(CornerScans[1], PW, PH);
}

void ClassCentreFill::ScanBottomLeftCorners(int32_t PW, int32_t PH)
{
    ScanCorners(CornerScans[2], PW, PH);
}

void ClassCentreFill::ScanTopLeftCorners(int32_t PW, int32_t PH)
{
    ScanCorners(CornerScans[3], PW, PH);
}

// Each scanner pairs every record A with every record B, dummy frame blocks left out of both. For
// A's corner P, strictly inside the patch, each B is given both of the scanner's tests; the walk
// over B ends after the first B that added a vertex, which may have added two. On a lattice the
// index knows that B without the walk.
void ClassCentreFill::ScanCorners(const CornerScan& scan, int32_t PW, int32_t PH)
{
    if (Lattice->Ready(Pavers)) {
        Lattice->Scan(scan, PW, PH, VerticeList);
        return;
    }
    for (const CentreFillPaverRecord& a : Pavers) {
        if (IsDummy(a)) {
            continue;
        }
        const int32_t px = CornerScanX(scan, a);
        const int32_t py = CornerScanY(scan, a);
        if (!(0 < px && px < PW && 0 < py && py < PH)) {
            continue;
        }
        for (const CentreFillPaverRecord& b : Pavers) {
            if (IsDummy(b)) {
                continue;
            }
            bool added = false;
            if (LiesAcross(scan, b, px, py) && IsNoPaverCornerAtByWalking(scan.AcrossCorner, px, py)) {
                VerticeList.AddNewVertice(px, py, scan.AcrossType);
                added = true;
            }
            if (StandsAgainst(scan, b, px, py) && IsNoPaverCornerAtByWalking(scan.AgainstCorner, px, py)) {
                VerticeList.AddNewVertice(px, py, scan.AgainstType);
                added = true;
            }
            if (added) {
                break;
            }
        }
    }
}

#pragma once

#include "layout/CentreFillRecord.h"
#include "layout/ClassCentreFillDisplay.h"
#include "layout/ClassVertice.h"
#include "platform/Platform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CentreFillLattice;
class CentreFillRows;
class CentreFillWindow;
class ClassPaverColour;
class ClassThePerimeter;
class ClassTheProblem;
class ClassTheSolution;
enum class RecordCorner;
struct CornerScan;

// The centre-fill engine. It fills one rectangular section of the grid at a time, held as a patch
// of its own surrounded by a frame one grid cell thick: interior cell (i, j), counted from 1, lies at
// (i * cell width, j * cell height). The search fills the patch with random pavers of the selected
// sizes corner by corner, takes back a step at a dead end and goes back to the frame after repeated
// dead ends; then the frame is dropped, the patch moved to its origin and handed to the layout.
//
// Records are counted from 1 in the order they were added. Sizes are 16-bit and positions 32-bit, as
// in the layout; an operation whose result would not fit refuses and changes nothing.
//
// The search's questions of the list (the corner scanners, the corner lookups, the clash test and
// the dead-end test) are answered from a lattice index that follows the list change by change (see
// CentreFillLattice), and by walking the list pair by pair where the records are not on a lattice.
// They are virtual so that an engine answering them by walking alone can be run side by side with
// this one and be seen to give the same layout.
class ClassCentreFill
{
public:
    // The window may be null: the fill then draws nothing.
    ClassCentreFill(const platform::Platform& platform, ClassTheProblem& currentProblem,
                    const ClassThePerimeter& thePerimeter, ClassTheSolution& theSolution,
                    const ClassPaverColour& paverColour, CentreFillWindow* window);
    ClassCentreFill(const ClassCentreFill&) = delete;
    ClassCentreFill& operator=(const ClassCentreFill&) = delete;
    virtual ~ClassCentreFill();

    // Empties the paver list and both snapshots; the switches and the drawer stay. Always false.
    bool NewCentreFill();
    // True when every cell of the section is excluded. Cells are copied row by row.
    bool CopyPerimeterSection(int32_t X, int32_t Y, int16_t hc, int16_t vc, int16_t pw, int16_t ph);
    void DisplayVerticeList();
    bool DeletePerimeterAndNormalise();
    bool AddNewPerimeterPaver(int32_t X, int32_t Y, int32_t PaverType);
    bool AddNewDummyPerimeterPaver(int32_t X, int32_t Y, int32_t W, int32_t H);
    bool AddNewPaver(int32_t X, int32_t Y, int16_t W, int16_t H);
    // Note the order: the record keeps PerimStat before DelStat.
    bool AddNewUserDefinedPaver(int32_t X, int32_t Y, int16_t W, int16_t H, int32_t DelStat,
                                int32_t PerimStat);
    void GotoFirstPaver();
    bool GetNextPaver(int32_t& X, int32_t& Y, int16_t& Width, int16_t& Height, int32_t& Perimeter);
    bool BuildRegularPerimeter1(int16_t hc, int16_t vc);
    // The frame round hc x vc cells as four strips; false, adding nothing, when a strip would not fit
    // its 16-bit size.
    bool BuildRegularPerimeter(int16_t hc, int16_t vc);
    bool Build4BlockPerimeter(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye);
    // Fills the open part of the patch, yielding to the event loop once per step. There is no
    // limit on steps: a section that cannot be finished is filled until the stop flag is set.
    CentreFillOutcome CentreFill();
    void TransferPatchToSolution(int32_t Offset_H, int32_t Offset_V);
    void Draw();
    // A step of the search: drawn when the window is ready for its next frame.
    void DrawStep();
    void SetAllowPartialSolutions() { AllowPartialSolutions = true; }
    void SetDontAllowPartialSolutions() { AllowPartialSolutions = false; }
    bool IsAllowPartialSolutions() const { return AllowPartialSolutions; }
    void ThinClientOperation(bool Value) { ThinClient = Value; }
    bool ThinClientOperation() const { return ThinClient; }

    int32_t GetPaverCount() const;
    int32_t GetPatchWidth() const;
    int32_t GetPatchHeight() const;

    // The steps of the search, open so that tests can drive and check them one by one.
    int32_t FindVertices();
    void ScanVertices(int32_t d);
    virtual void ScanTopRightCorners(int32_t PW, int32_t PH);
    virtual void ScanBottomRightCorners(int32_t PW, int32_t PH);
    virtual void ScanBottomLeftCorners(int32_t PW, int32_t PH);
    virtual void ScanTopLeftCorners(int32_t PW, int32_t PH);
    // mode 1 places the paver when it fits; any other mode only tests.
    bool TryPaverAtVertice(int32_t X, int32_t Y, int32_t VerticeType, int16_t W, int16_t H, int32_t mode);
    virtual bool IsPaverSpaceClash(int32_t X, int32_t Y, int16_t W, int16_t H) const;
    virtual bool IsDeadEnd();
    virtual bool IsNoPaverTopLeftAt(int32_t x, int32_t y) const;
    virtual bool IsNoPaverBottomLeftAt(int32_t x, int32_t y) const;
    virtual bool IsNoPaverTopRightAt(int32_t x, int32_t y) const;
    virtual bool IsNoPaverBottomRightAt(int32_t x, int32_t y) const;
    ClassVertice& GetVerticeList()
    {
        BuildPendingVertices();
        return VerticeList;
    }

protected:
    const std::vector<CentreFillPaverRecord>& GetPaverRecords() const { return Pavers; }

    // The step's random choices: a vertex of the list, then the order in which the selected sizes
    // are tried there. Virtual so that the plain search can make them with the plain draws.
    virtual bool GetRandomVertice(int32_t& X, int32_t& Y, int32_t& VerticeType);
    virtual void GotoStartRandomSelectedPaver();
    virtual bool GetNextRandomSelectedPaver(int16_t& W, int16_t& H);

private:
    using PaverList = std::vector<CentreFillPaverRecord>;

    bool GetPerimeterPaverSize(int16_t& Width, int16_t& Height) const;
    bool Append(const CentreFillPaverRecord& record);
    void Keep(int32_t X, int32_t Y, int16_t W, int16_t H, int32_t PerimState, int32_t DeleState);
    // SavePaverUndoSnapshot, FindVerticesForSearch and IsDeadEndOnLattice are a step's own bookkeeping,
    // called at every step from this class's file alone: defined there, inline, the step spares their
    // calls.
    inline bool SavePaverUndoSnapshot();
    bool RestorePaverUndoSnapshot();
    bool HasPaverUndoSnapshot() const;
    void KeepPaverUndoSnapshotApart();
    bool SavePerimeterSnapshot();
    bool RestorePerimeterSnapshot();
    void ReplacePaverList(const PaverList& list);
    const std::pair<int32_t, int32_t>& GetPatchExtent() const;
    void PurgeDeletedPavers();
    void GetMinimumPaverXY(int32_t& minX, int32_t& minY) const;
    bool OffsetAllPavers(int32_t OffsetX, int32_t OffsetY);
    static int32_t MinimumOf(int32_t first, int32_t second);
    static int32_t MaximumOf(int32_t first, int32_t second);

    CentreFillOutcome RunSearch();
    CentreFillOutcome SearchSteps();
    bool StartOnRows();
    void PlaceOnRows();
    void PlaceAtRandomVertex(bool fromLattice);
    inline bool FindVerticesForSearch(bool& onLattice);
    bool FindVerticesOffRows(bool& onLattice);
    bool OwnScanners();
    void StartLatticeFromFrame();
    inline bool IsDeadEndOnLattice();
    void BuildPendingVertices();
    void BuildPendingVerticesRead();
    bool VerticesAreTheLattices() const;
    void ScanCorners(const CornerScan& scan, int32_t PW, int32_t PH);
    bool IsNoPaverCornerAt(RecordCorner corner, int32_t x, int32_t y) const;
    bool IsNoPaverCornerAtByWalking(RecordCorner corner, int32_t x, int32_t y) const;
    void ListChanged();

    platform::Platform ThePlatform; // a bundle of references, cheap to keep by value
    ClassTheProblem& CurrentProblem;
    const ClassThePerimeter& ThePerimeter;
    ClassTheSolution& TheSolution;
    const ClassPaverColour& PaverColour;
    CentreFillWindow* Window;

    PaverList Pavers;
    PaverList PaverUndoSnapshot; // the snapshot when held apart from the list
    std::size_t PaverUndoLength = 0;
    std::optional<std::pair<int32_t, int32_t>> PaverUndoExtent;
    bool PaverUndoIsPrefix = false; // the snapshot is the list's first PaverUndoLength records
    PaverList PerimeterSnapshot;
    ClassVertice VerticeList;
    // The search reads its vertices from the lattice index and builds the list only when someone
    // looks at it: until then it stands for the list the last scan found, and the cursor for where
    // the last dead-end test left its reading.
    bool VerticesPending = false;
    std::size_t PendingVerticesRead = 0;
    // The dead-end size whose first dead vertex the cursor is still to be left after, if any.
    std::optional<std::pair<int16_t, int16_t>> PendingDeadEndSize;
    uint64_t BuiltVerticesChanges = 0; // the list's change count just after it was built from the index
    std::unique_ptr<ClassCentreFillDisplay> Drawer;
    bool AllowPartialSolutions = false;
    bool ThinClient = false;
    // 1-based; wider than any count so that stepping past a full list cannot overflow.
    int64_t PaverCursor = 1;

    // Derived from the list and kept in step with it; the queries, const as they are, bring them
    // up to date.
    std::unique_ptr<CentreFillLattice> Lattice;
    // Where a section's records and sizes allow, the search follows the list on row masks alone and
    // the index above is left to be laid out when next asked.
    std::unique_ptr<CentreFillRows> Rows;
    bool SearchOnRows = false;
    // Per selected size (from 1): as it is placed, and in cells of the row masks' lattice.
    struct SizeOnRows
    {
        bool Placeable = false; // converted to the patch's units
        int16_t Width = 0;
        int16_t Height = 0;
        int32_t Across = 0;
        int32_t Down = 0;
    };
    std::vector<SizeOnRows> RowSizes;
    int32_t SearchVertexCount = 0; // the vertices the search's last scan found, off the row masks
    // The index as it stood at the last return to the frame: a section that keeps failing goes back
    // to its frame every few dozen steps, and copying it back costs less than taking a dozen records
    // back one by one.
    std::unique_ptr<CentreFillLattice> FrameLattice;
    // The index of a section's frame alone, laid out once for every section with that frame (null
    // when such a frame is not worth starting from), and the frame's strips.
    std::unique_ptr<CentreFillLattice> BareFrameLattice;
    PaverList BareFrame;
    mutable std::optional<std::pair<int32_t, int32_t>> PatchExtent;
    // The smallest selected size, asked once per fill: the definition cannot change while a section
    // is filled (the only re-entry is the progress window's Stop), and asking builds the catalogue.
    std::optional<std::pair<int16_t, int16_t>> SmallestPaverInFill;
    // Whether this object's scanners are the ones of this class, found on the first scan (a
    // constructor cannot tell).
    std::optional<bool> ScannersAreOwn;
};

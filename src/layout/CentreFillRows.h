#pragma once

#include "layout/CentreFillLattice.h"
#include "layout/CentreFillRecord.h"
#include "layout/ClassVertice.h"
#include "layout/StepDivider.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The search of one section on row masks, for the common case: every record lies on one lattice of at
// most 63 cells each way, with no dummy block, and every size to be placed is a whole number of cells.
// Then one word holds a row of cells or of points, and each step of the search (a paver placed or taken
// back, the vertices counted, the dead-end test, a vertex read at its place in the list) touches only
// the few rows the step changed. The search's other state (the paver list, the snapshots, the random
// draws) stays with the engine; this follows the list change by change and answers from the masks
// what the lattice index would, record for record.
//
// The vertex masks follow from the edge and corner masks (FindVertexMasks). The list orders the vertices by
// scanner, then by the record whose corner they are, across before against.
class CentreFillRows
{
public:
    using PaverList = std::vector<CentreFillPaverRecord>;

    // A record's box in cells: columns [Left, Right), rows [Top, Bottom).
    struct Box
    {
        int32_t Left;
        int32_t Right;
        int32_t Top;
        int32_t Bottom;
    };

    // A vertex as the masks name it: its point of the lattice and its type.
    struct PointVertex
    {
        int32_t Column = 0;
        int32_t Row = 0;
        int32_t Type = 0; // 0: no vertex
    };

    // Where a paver placed at a vertex would lie.
    enum class Fit : int8_t
    {
        Clash, // over a record
        Free,  // on free cells of the lattice
        Beyond // reaching past the lattice, where only a clash is certain and the masks cannot hold it
    };

    // Lays out `frame`, the section's records before the search, on the lattice of the common measure of
    // its records and of `sizes`, every size a paver may be placed in. The dead-end test asks for
    // `deadEnd`, a size as sold. False, leaving nothing usable, when the records or the lattice do
    // not allow the row masks; the engine then searches the other way.
    bool LayOut(const PaverList& frame, const std::vector<std::pair<int16_t, int16_t>>& sizes, int32_t PW,
                int32_t PH, std::pair<int16_t, int16_t> deadEnd);
    // The record was appended to the list; false when the masks cannot follow it.
    bool Appended(const CentreFillPaverRecord& record);
    // The list is being cut back to its first `count` records; false when that reaches into the frame.
    bool TakingBackTo(std::size_t count);
    // The list is going back to the frame it was laid out from.
    void StartFromFrame();
    // The list is about to become `list`; false when the masks cannot follow it.
    bool Replacing(const PaverList& list);

    // Whether there is any vertex, without counting them.
    bool AnyVertex() const;
    int32_t VertexCount();
    // Whether some vertex cannot take the dead-end size (nor it turned, unless square).
    bool AnyDeadVertex();
    // How many vertices reading the list in order takes up to and with the first dead one; all of them
    // when there is none.
    std::size_t DeadEndRead();
    // The vertex at a place of the list, from 0; none past the list.
    PointVertex PointVertexAt(int32_t index);
    VerticeRecord RecordOf(const PointVertex& vertex) const;
    // A size in whole cells; none when it is not made of them.
    std::optional<std::pair<int32_t, int32_t>> CellsOf(int32_t W, int32_t H) const;
    // The box a paver of across x down cells placed at the vertex would take, as the types place it,
    // and whether it fits there. The types are 1 to 8; a vertex of another type fits nothing. The
    // vertex by value: it was most often just drawn, and comes in registers rather than through memory.
    Fit FitAt(PointVertex vertex, int32_t across, int32_t down, Box& box) const;
    // A record placed in a box FitAt found free, where the list gets it in patch units.
    void PlaceFree(Box box);
    int64_t XOf(int32_t column) const { return OriginX + int64_t{column} * Step; }
    int64_t YOf(int32_t row) const { return OriginY + int64_t{row} * Step; }
    // Builds the list into an empty one.
    void EmitAll(ClassVertice& vertices);
    // Whether a box of positive size shares area with a record; none when the box is not made of
    // whole cells or reaches past the lattice without a clash, as a paver the masks cannot hold.
    std::optional<bool> Clash(int32_t X, int32_t Y, int32_t W, int32_t H) const;

    // Rows laid out from now on work on the masks with code for any 64-bit processor, even where a
    // quicker build suits the processor, so that tests can hold that code to the same answers.
    static void ForcePlainCode(bool forced) { PlainCodeForced = forced; }

private:
    static constexpr int32_t MaxLines = 63; // cells each way, so that a word holds a row of points
    static constexpr int32_t Margin = 64;   // more than a dead-end size can reach past the lattice

    // One row of the masks: a row of cells (bit c: the cell right of point c) and the row of points
    // along its top edge. Rows[r + 1] holds cell row r and point row r; Rows[0] is an empty row of cells
    // above the lattice, and the row of cells under the last row of points is empty too.
    struct Row
    {
        EdgeCells Edges;
        std::array<uint64_t, 4> Corners{};  // per RecordCorner: a record's corner at the point
        std::array<uint64_t, 8> Vertices{}; // per vertex type, from 1
        uint64_t Inside = 0;                // the points strictly inside the patch
    };

    struct Masks
    {
        std::vector<Row> Rows;
        // Per row of cells, one bit per cell, with Margin free rows above the lattice and below it.
        std::vector<uint64_t> Occupied;
        // Per column of points, per RecordCorner, one bit per row: a record's corner there.
        std::vector<std::array<uint64_t, 4>> CornerColumns;
        // Per scanner, a bit per vertex in list order: bit 2k for record k's across vertex, bit 2k + 1
        // for its against one.
        std::array<std::vector<uint64_t>, 4> Finders;
        std::array<int32_t, 4> Counts{}; // per scanner, its vertices
        // All of them, kept rather than summed: the counts, just changed one by one, were read back
        // together before the changes had landed.
        int32_t Total = 0;
        // One bit per row of points: rows with a vertex opening down the page, and up it. Every type
        // opens one way or the other.
        uint64_t RowsOpeningDown = 0;
        uint64_t RowsOpeningUp = 0;
    };

    enum class Answer : int8_t
    {
        Unknown,
        Live,
        Dead
    };

    std::optional<int32_t> LineOf(int64_t offset) const;
    std::optional<Box> BoxOf(int64_t X, int64_t Y, int64_t W, int64_t H) const;
    bool IsFree(int32_t left, int32_t right, int32_t top, int32_t bottom) const;
    bool WithinLattice(const Box& box) const;
    Fit FitOf(const Box& box, bool free) const;
    bool Add(const Box& box);

    // The work on the masks, built twice: Wide for processors with the 256-bit vector unit and the bit
    // instructions, which shift, count and compare the masks in fewer steps; the other for any 64-bit
    // processor. The public members above hand each call to the one chosen when the rows are laid out.
    template <bool Wide> bool TakingBackTo(std::size_t count);
    template <bool Wide> void StartFromFrame();
    template <bool Wide> bool AnyVertex() const;
    template <bool Wide> int32_t VertexCount();
    template <bool Wide> bool AnyDeadVertex();
    template <bool Wide> std::size_t DeadEndRead();
    template <bool Wide> PointVertex PointVertexAt(int32_t index);
    template <bool Wide> Fit FitAt(PointVertex vertex, int32_t across, int32_t down, Box& box) const;
    template <bool Wide> void EmitAll(ClassVertice& vertices);
    // By value: the box was most often just worked out, and is read whole.
    template <bool Wide> void AddFree(Box box);
    // By value too: taken by reference, the box AddFree holds in registers was stored for them and
    // its fields read back from memory, in AddFree as well, around every write to the masks.
    template <bool Wide> void Toggle(Box box);
    template <bool Wide> uint64_t RowsAround(Box box) const;
    template <bool Wide> void FindAround(const Box& box);
    template <bool Wide> void FindInRow(int32_t row);
    template <bool Wide>
    void CountChanges(int32_t row, const std::array<uint64_t, 8>& was, const std::array<uint64_t, 8>& v);
    template <bool Wide>
    static void VerticesOfRow(const Row& above, const Row& here, std::array<uint64_t, 8>& v);
    template <bool Wide> void Commit();
    template <bool Wide> bool IsDeadAt(int32_t column, int32_t row, uint32_t quadrant) const;
    template <bool Wide> bool AnyDeadVertexNear(const Box* added) const;
    template <bool Wide, class Visit> bool ForEachVertex(Visit visit) const;
    template <bool Wide> PointVertex VertexOf(std::size_t scanner, std::size_t key) const;
    // The occupied cells of lattice row 0; rows reach Margin past the lattice either way.
    uint64_t* Taken() { return Now.Occupied.data() + Margin; }
    const uint64_t* Taken() const { return Now.Occupied.data() + Margin; }

    static bool PlainCodeForced;
    bool WideBuild = false; // the masks are worked on by the Wide build

    int64_t OriginX = 0;
    int64_t OriginY = 0;
    int64_t Step = 1;
    StepDivider Divider;
    int64_t BiasLines = 0; // lines of the lattice that make every offset a box can have positive
    int32_t Columns = 0;
    int32_t RowCount = 0;
    int32_t DeadAcross = 0; // the dead-end size in cells
    int32_t DeadDown = 0;
    bool DeadSquare = false;
    int32_t TallestSize = 0; // in cells, of the sizes to be placed

    Masks Now;
    Masks Frame;
    // The rows of points (and with them the rows of cells above each) and the columns of corners that
    // may differ from the frame's.
    uint64_t ChangedRows = 0;
    uint64_t ChangedColumns = 0;
    std::vector<Box> Records;
    uint64_t Toggles = 0; // records placed and taken back: names the occupied cells
    // The last box Clash found free within the lattice, and when.
    struct FreeBox
    {
        int64_t X = 0;
        int64_t Y = 0;
        int64_t Width = 0;
        int64_t Height = 0;
        uint64_t Toggles = ~uint64_t{0};
        Box Cells{};
    };
    mutable FreeBox LastFree;
    // The last record's vertex masks are written, but what they changed is counted only when a count
    // or the list is asked for: a record that makes a dead end is taken back before then, and taking
    // it back just puts the rows' masks back.
    bool Uncounted = false;
    uint64_t PendingRows = 0; // one bit per row whose masks the last record changed
    // Per row of PendingRows, its vertex masks before. Kept by row rather than in a list grown row by
    // row: with two builds placing, the compiler no longer took the list's growing code into either.
    std::array<std::array<uint64_t, 8>, MaxLines + 1> PendingWas{};
    PaverList FrameList; // the records the list starts from
    Answer FrameAnswer = Answer::Unknown;
    std::vector<Answer> Answers; // per length of the list from the frame on, the dead-end answer
    // Per RecordCorner, per point (row * 64 + column): the record with that corner there. Never
    // cleared: a corner bit set in the masks names the record that set it. In 16 bits, so that the
    // table stays nearer at hand: records do not overlap, so there are at most 63 x 63 of them.
    static_assert(MaxLines * MaxLines <= 0xFFFF);
    std::array<std::vector<uint16_t>, 4> CornerOwner;
};

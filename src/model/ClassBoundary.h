#pragma once

#include "draw/DisplayParticipant.h"
#include "model/PaverRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ClassThePerimeter;
class ClassTheProblem;

// A point of a boundary, in design millimetres.
struct BoundaryXY
{
    float X = 0.0F;
    float Y = 0.0F;

    bool operator==(const BoundaryXY&) const = default;
};

enum BoundaryState : int32_t
{
    BoundaryNotStarted = 0,
    BoundaryIncomplete = 1, // the polygon is being drawn
    BoundaryFinished = 2    // a closed polygon; every circle
};

enum WriteVerticeResult : int32_t
{
    WriteVerticeAdded = 0,
    WriteVerticeClosed = 1,
    WriteVerticeInvalid = 2
};

// The one polygon. UserDefinedPerimeterPaverList holds the corners of the grid cells placed on its
// line, so that exactly those can be given back; ppw and pph are carried through undo and design
// files unchanged.
struct PolyBoundaryRecord
{
    std::vector<BoundaryXY> UserDefinedPerimeterPaverList;
    int32_t ppw = 0;
    int32_t pph = 0;
    std::vector<BoundaryXY> PolyBoundaryVerticeList;
    int32_t PolyBoundaryState = BoundaryNotStarted;

    bool operator==(const PolyBoundaryRecord&) const = default;
};

struct CircleBoundaryRecord
{
    float CentreX = 0.0F;
    float CentreY = 0.0F;
    std::vector<BoundaryXY> UserDefinedPerimeterPaverList;
    int32_t ppw = 0;
    int32_t pph = 0;
    int32_t Diameter = 0;
    int32_t State = BoundaryNotStarted;

    bool operator==(const CircleBoundaryRecord&) const = default;
};

// The boundaries the user draws over the perimeter grid: one polygon and any number of circles.
// A boundary is geometry only; the cells it cuts are excluded by the perimeter, which hands each
// of them back here so that the boundary remembers its own cells and can free exactly those later.
//
// Vertices, circles and recorded cells are counted from 1, as the editing commands and the design
// file count them. Every index is checked: an index outside its list does nothing and answers as
// for a missing item. Each list holds at most ListCapacity items, so that its count fits the 16
// bits it is handed out in; an append beyond that is refused.
class ClassBoundary : public BoundaryDrawing
{
public:
    static constexpr int32_t ListCapacity = 32767;

    ClassBoundary(ClassThePerimeter& perimeter, const ClassTheProblem& currentProblem);
    ClassBoundary(const ClassBoundary&) = delete;
    ClassBoundary& operator=(const ClassBoundary&) = delete;

    // ---- resets and the grid --------------------------------------------------------------------
    // With the switch True the polygon's cells are forgotten but stay excluded in the perimeter.
    void ClearAllPolys(bool blnSupressClearUDPPOnPolyBoundary);
    void ClearAllCircles();
    // The snap tolerance follows the grid: 0.7 % of its larger side.
    void NewPerimeterNotification();

    // Draws the polygon's vertices and lines (dashed and open while it is being drawn) and every
    // circle with its centre, on the perimeter's display. In XOR mode a second identical call
    // erases the figures again. The surface's drawing state is left as it was found.
    void DrawBoundary(bool UseXOR) override;

    // ---- the polygon -------------------------------------------------------------------------------
    // Replaces the polygon with a finished rectangle: centred on the given point when it fits on the
    // grid, at the grid's top-left corner otherwise. Always false.
    bool AddNewSquareBoundary(int32_t Width, int32_t Height, int32_t CentreX, int32_t CentreY);
    int32_t getPolyBoundaryState() const;
    void setPolyBoundaryState(int32_t state);
    // A click near vertex 1 of a polygon with three or more vertices closes it (the click itself is
    // not stored) and answers whether the closed polygon is valid; any other click adds a vertex.
    // The polygon's state is left to the caller.
    int32_t WriteVertice(float X, float Y, std::string& strErrorDescription);
    // Vertex i goes to element i - 1.
    void GetPolyBoundaryVerticeList(std::vector<float>& X, std::vector<float>& Y) const;
    // A miss leaves BoundaryIndex as it was on a finished polygon, and sets it to 0 otherwise.
    bool isVerticeOnPolyBoundaryVertice(int32_t Xs, int32_t Ys, int16_t& BoundaryIndex) const;
    int16_t NumberOfPolyBoundaryVertices() const;
    // A miss sets ai and bi to 0 on a finished polygon and leaves them alone otherwise. The closing
    // edge is answered as (n, 1).
    bool isVerticeOnPolyBoundaryLine(int32_t Xs, int32_t Ys, int16_t& ai, int16_t& bi) const;
    // Inserts a vertex on the edge (ai, bi) as the line hit test answers it.
    void InsertNewPolyBoundaryVertice(float X, float Y, int16_t ai, int16_t bi);
    void DeletePolyBoundaryVertice(int16_t bi);
    void UpdatePolyBoundaryVertice(int16_t BoundaryVerticeIndex, int32_t Xs, int32_t Ys);
    void BackupCurrentPolyBoundary();
    void RestoreBackupPolyBoundary();
    // The recorded cells stay where they are.
    void OffsetAllPolyBoundaryVertices(int32_t Dx, int32_t Dy);
    bool ValidateCurrentPolyBoundaryList(std::string& ErrDescription) const;
    bool CheckForIntersection(int32_t Xs, int32_t Ys, int32_t Xe, int32_t Ye) const;
    // Records the cell and excludes it in the perimeter unless something is there already.
    void AddNewUserDefinedPerimeterPaverOnBoundary(int32_t X, int32_t Y, int32_t W, int32_t H);
    // Gives the polygon's recorded cells back to the paved area (only excluded cells, never a frame
    // block), or with the switch True just forgets them.
    void ClearAllUserDefinedPerimeterPaversOnPolyBoundary(bool blnSkipClearingPerimeterObjectData);
    void DeletePolyBoundary();

    // ---- the circles -------------------------------------------------------------------------------
    // Answers the new circle's index, or 0 when the list is full.
    int16_t AddNewCircleBoundary(int32_t Diameter, int32_t CentreX, int32_t CentreY);
    void BackupCircleBoundary();
    void RestoreCircleBoundary();
    int32_t getNewestCircleBoundaryState() const;
    void setLastCircleBoundaryState(int32_t state);
    int32_t getLastCircleBoundaryIndex() const;
    // Only finished circles are hit; the lowest index wins. The line is hit within half the
    // tolerance of the radius. A miss on the line leaves CircleIndex alone, a miss on the centres
    // sets it to 0.
    bool isVerticeOnAnyCircleBoundary(int32_t Xs, int32_t Ys, int16_t& CircleIndex) const;
    bool isVerticeOnAnyCircleCentre(int32_t Xs, int32_t Ys, int16_t& CircleIndex) const;
    void OffsetCircleVertice(int32_t CircleIndex, int32_t Dx, int32_t Dy);
    // The later circles move down one place; the circle's cells are not given back here.
    void DeleteCircleBoundary(int32_t CircleIndex);
    int32_t getCircleBoundaryDiameter(int32_t CircleIndex) const;
    void setCircleBoundaryDiameter(int32_t CircleIndex, int32_t Diameter);
    // The centre rounded to whole millimetres; a circle that does not exist leaves the outputs alone.
    void GetCircleBoundary(int32_t CircleIndex, int32_t& Xcircle, int32_t& YCircle,
                           int32_t& CircleDiameter) const;
    void AddNewUserDefinedPerimeterPaverOnCircleBoundary(int32_t CircleIndex, int32_t X, int32_t Y, int32_t W,
                                                         int32_t H);
    void ClearAllUserDefinedPerimeterPaversOnAllCircleBoundarys(bool blnSkipClearingPerimeterObjectData);
    void ClearUserDefinedPerimeterPaversOnCircleBoundary(int32_t CircleIndex,
                                                         bool blnSkipClearingPerimeterObjectData);

    // ---- the design file ---------------------------------------------------------------------------
    // The GotoFirst / GetNext pairs share one cursor: only one list can be walked at a time.
    void PrepareForWriteFromFileData();
    void ReadPolyBoundaryData(float& P, int32_t& bcs, int32_t& ppw, int32_t& pph) const;
    // A circle that does not exist leaves the outputs alone.
    void ReadCircleBoundaryData(int32_t CircleIndex, int32_t& bcs, float& Xc, float& Yc, float& Diameter,
                                int32_t& ppw, int32_t& pph) const;
    int16_t GotoFirstCircleBoundaryUserDefinedPerimeterPaverList(int32_t CircleIndex);
    bool GetNextCircleBoundaryUserDefinedPerimeterPaverListItem(int32_t CircleIndex, float& X, float& Y);
    int16_t GotoFirstPolyBoundaryUserDefinedPerimeterPaverList();
    bool GetNextPolyBoundaryUserDefinedPerimeterPaverListItem(float& X, float& Y);
    int16_t GotoFirstPolyBoundaryVerticeList();
    bool GetNextPolyBoundaryVerticeListItem(float& X, float& Y);
    void WritePolyBoundaryData(float P, int32_t bcs, int32_t ppw, int32_t pph);
    void WriteNewPolyBoundaryUserDefinedPerimeterPaverListItem(float X, float Y);
    void WriteNewPolyBoundaryVerticeItem(float X, float Y);
    // Replaces the circles with CircleCount zeroed ones without giving the old circles' cells back.
    // A count below 0 or above ListCapacity changes nothing.
    void WriteNewCircleBoundaryList(int32_t CircleCount);
    // The diameter is stored to the nearest whole millimetre; one that cannot be is left as it was.
    void WriteNewCircleBoundaryData(int32_t CircleIndex, int32_t bcs, float Xc, float Yc, float Diameter,
                                    int32_t ppw, int32_t pph);
    void WriteNewCircleBoundaryUserDefinedPerimeterPaverListItem(int32_t CircleIndex, float X, float Y);

    // ---- undo ----------------------------------------------------------------------------------------
    // The whole boundary but the backups and the cursor: what an undo step keeps, and what a design
    // file that fails part way puts back.
    struct Snapshot
    {
        PolyBoundaryRecord Poly;
        std::vector<CircleBoundaryRecord> CircleBoundaryList;
        float SnapTolerance = 0.0F;
    };
    Snapshot TakeSnapshot() const;
    void RestoreSnapshot(const Snapshot& snapshot);
    // Slots outside 0..UndoDepth-1 are ignored.
    void PushUndo(int32_t Index);
    void PopUndo(int32_t Index);

private:
    static bool AppendPoint(std::vector<BoundaryXY>& list, float X, float Y);
    bool GetNextListItem(const std::vector<BoundaryXY>& list, float& X, float& Y);
    // The circle at a 1-based index, or nullptr when there is none.
    CircleBoundaryRecord* Circle(int32_t CircleIndex);
    const CircleBoundaryRecord* Circle(int32_t CircleIndex) const;
    bool IsVertexIndex(int32_t index) const;
    // Gives back the perimeter's excluded cell at each recorded corner.
    void GiveCellsBack(const std::vector<BoundaryXY>& cells);
    // Records the cell and excludes it in the perimeter unless a record is there already.
    void RecordCell(std::vector<BoundaryXY>& cells, int32_t X, int32_t Y, int32_t W, int32_t H);

    ClassThePerimeter& ThePerimeter;
    const ClassTheProblem& CurrentProblem;

    PolyBoundaryRecord PolyBoundary;
    std::vector<CircleBoundaryRecord> CircleBoundaryList;
    float SnapTolerance = 0.0F;
    std::vector<CircleBoundaryRecord> CircleBoundaryBackup;
    PolyBoundaryRecord PolyBoundaryBackup;
    // 1-based; kept wider than the counts so that stepping past a full list cannot overflow.
    int32_t ListCursor = 1;
    std::array<Snapshot, UndoDepth> UndoSlots;

public:
    // ---- the sibling program's outline ---------------------------------------------------------------
    // What the user is told, with the exclamation icon and OK, when the read answers false.
    static constexpr std::string_view HollvaneBoundaryUnreadableText =
        "The boundary supplied by Hollvane could not be read, so the new design starts without it.";

    // Takes over the outline and the area's size that the sibling program left in its boundary file.
    // The file is taken whole or not at all: one that is missing or fails anywhere, up to its closing
    // field, leaves no outline and a size of 0. Answers true only when an outline of at least three
    // vertices came with it; a file that is sound but holds fewer gives its size and no outline.
    // Showing the message is the caller's part.
    bool ReadPerimeterSurroundingBoxAndVerticeDataFromHollvane(const std::string& FullPathAndFilename);
    // The sibling's width and length less one joint for every whole module of cell size and joint.
    float HollvaneDataMaxWidth(int32_t UserDefinedPerimeterPaverWidth) const;
    float HollvaneDataMaxHeight(int32_t UserDefinedPerimeterPaverHeight) const;
    // Replaces the polygon (its cells stay excluded) with the sibling's outline, converted to the grid
    // of the given cell size and finished as drawn. Without an outline the polygon is left empty and
    // not started, so no cell is excluded on its account.
    void CommitHollvaneData(int32_t UserDefinedPerimeterPaverWidth, int32_t UserDefinedPerimeterPaverHeight);

private:
    static void ConvertHollvaneVertice(int32_t w, int32_t h, float X, float Y, float& XOut, float& YOut);

    // Millimetres as the sibling measured them, joints not yet taken out.
    float HollvaneMaxWidth = 0.0F;
    float HollvaneMaxHeight = 0.0F;
    std::array<float, 4> HollvaneBox{}; // kept as read; nothing uses it
    std::vector<BoundaryXY> HollvaneVerticeList;
};

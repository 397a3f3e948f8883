/*
 * Writes a design to a text file one value per line and reads one back. Write composes the whole
 * file in memory through ComposeDesign and ComposeBoundaries and saves it only when composing
 * succeeds. Read first checks the eight header lines, then takes snapshots of the problem, the
 * perimeter and the solution. ReadDesign then reads the definition into a separate problem object,
 * takes it over, and derives a ReadGrid from it. Each perimeter record, layout record and boundary
 * point is checked against that grid. Any result other than FileResultOpened, or a TextFileError
 * or ValueRefused thrown along the way, restores all three snapshots.
 */
#include "io/DesignFile.h"

#include "common/DateText.h"
#include "common/NumberText.h"
#include "common/ProgramIdentity.h"
#include "common/TextFieldReader.h"
#include "common/TextFileWriter.h"
#include "io/FileHandlerView.h"
#include "io/SiblingSession.h"
#include "layout/ClassTheSolution.h"
#include "model/ClassBoundary.h"
#include "model/ClassCatalogToPatch.h"
#include "model/ClassFamilyDetails.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "platform/Clock.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The headings are written as text lines, but on reading they are read past without being
// compared; EndOfFileText is the only line whose text is checked.
constexpr std::string_view ProblemHeading = "Problem Object Data";
constexpr std::string_view PerimeterHeading = "Perimeter Object Data";
constexpr std::string_view SolutionHeading = "Solution Object Data";
constexpr std::string_view StateHeading = "Solution GetState Var";
constexpr std::string_view BoundaryHeading = "Boundary Static data";
// Opens the polygon's vertices, and again the list of circles.
constexpr std::string_view VerticeListHeading = "Boundary vertice list";
constexpr std::string_view PolygonCellsHeading = "Boundary user def perimeter paver list";
// The date and time lines are header lines seven and eight; HeaderAccepted only requires them to
// be non-empty.
constexpr std::string_view DateLinePrefix = "Date saved: ";
constexpr std::string_view TimeLinePrefix = "Time saved: ";

// The bar value shown when a save starts, and when a read starts once its header has been
// accepted.
constexpr int16_t ProgressAtStart = 10;

// Circles are numbered from 1, matching the loops in ComposeBoundaries and ReadCircles, e.g.
// "Circle 1 static data".
std::string CircleHeading(int32_t index)
{
    return "Circle " + std::to_string(index) + " static data";
}

// A count of records that follows in the file; one below zero can only come from damage.
int16_t ReadCount(common::TextFieldReader& file)
{
    const int16_t count = file.ReadInt16();
    // This throws TextFileError rather than ValueRefused, so Read reports a negative count as
    // FileResultOpenError, not FileResultCorrupt.
    if (count < 0) {
        throw common::TextFileError("a count below zero");
    }
    return count;
}

void Require(bool accepted, const char* what)
{
    // Throws TextFileError, which Read maps to FileResultOpenError; it is used for limits of
    // capacity, unlike Validate, whose refusals become FileResultCorrupt.
    if (!accepted) {
        throw common::TextFileError(what);
    }
}

// The eight header lines of a design of this program, in the order they are checked.
bool HeaderAccepted(const std::array<std::string, 8>& line)
{
    // The first four lines are the major, minor and revision numbers and the format number that
    // ComposeDesign writes.
    for (std::size_t i = 0; i < 4; ++i) {
        if (!common::IsNumericText(line[i])) {
            return false;
        }
    }
    for (std::size_t i = 4; i < 8; ++i) {
        if (line[i].empty()) {
            return false;
        }
    }
    // The company and legal lines must match this program's exactly; the date and time lines only
    // have to be present.
    if (line[4] != common::ProgramCompanyName || line[5] != common::ProgramLegalNotice) {
        return false;
    }
    // The format number must lie from OldestFormatNumber to FormatNumber inclusive: "150" passes,
    // while "100" and "201" are refused.
    const std::optional<int16_t> format = common::ParseInt16(line[3]);
    return format && *format >= DesignFile::OldestFormatNumber && *format <= DesignFile::FormatNumber;
}

} // namespace

DesignFile::DesignFile(const platform::Platform& platform, ClassTheProblem& currentProblem,
                       ClassThePerimeter& thePerimeter, ClassTheSolution& theSolution,
                       const SiblingSession& siblingSession, FileHandlerView* view)
    : ThePlatform(platform), CurrentProblem(currentProblem), ThePerimeter(thePerimeter),
      TheSolution(theSolution), Sibling(siblingSession), View(view)
{
}

// ---- writing ------------------------------------------------------------------------------------

FileResult DesignFile::Write(const std::string& path)
{
    ShowProgress(ProgressAtStart);
    common::TextFileWriter file;
    // The writer collects everything first; SaveTo is reached only when ComposeDesign returned
    // true.
    if (!ComposeDesign(file) || !file.SaveTo(path)) {
        ClearProgress();
        return FileResultSaveError;
    }
    FinishProgress();
    return FileResultSaved;
}

bool DesignFile::ComposeDesign(common::TextFileWriter& file)
{
    // The clock is read once, so the date line and the time line describe the same moment.
    const platform::LocalDateTime now = ThePlatform.TheClock.Now();
    file.WriteInteger(common::ProgramMajorVersion);
    file.WriteInteger(common::ProgramMinorVersion);
    file.WriteInteger(common::ProgramRevision);
    file.WriteInteger(FormatNumber);
    file.WriteText(common::ProgramCompanyName);
    file.WriteText(common::ProgramLegalNotice);
    file.WriteText(std::string(DateLinePrefix) + common::DateText(now));
    file.WriteText(std::string(TimeLinePrefix) + common::TimeText(now));

    file.WriteText(ProblemHeading);
    const int32_t family = CurrentProblem.GetFamily();
    // The size count written comes from the family's catalogue entry, not from the problem's list,
    // and the written list is checked against it below.
    const int16_t sizes = ClassFamilyDetails().GetNumberOfPavers(family);
    file.WriteInteger(family);
    file.WriteInteger(sizes);
    CurrentProblem.GotoStartPaver();
    int16_t width = 0;
    int16_t height = 0;
    int32_t status = 0;
    int32_t written = 0;
    // The bound stops a list that never ends after ListCapacity + 1 sizes; any list that long then
    // fails the count check.
    while (written <= ClassTheProblem::ListCapacity &&
           CurrentProblem.GetNextPaverSize(width, height, status)) {
        file.WriteInteger(width);
        file.WriteInteger(height);
        file.WriteInteger(status);
        ++written;
    }
    // The count comes from the catalogue; a definition holding another number of sizes would give a
    // file that can never be read back, so it is not written at all.
    if (written != sizes) {
        return false;
    }
    int32_t widthInMM = 0;
    int32_t heightInMM = 0;
    CurrentProblem.GetDimensions(widthInMM, heightInMM);
    file.WriteInteger(widthInMM);
    file.WriteInteger(heightInMM);

    file.WriteText(PerimeterHeading);
    // The count is written ahead of the records, and ReadPerimeter reads exactly that many, so it
    // must equal the number of records the loop below yields.
    file.WriteInteger(ThePerimeter.GetPaverCount());
    ThePerimeter.GotoFirstPaver();
    int32_t x = 0;
    int32_t y = 0;
    int32_t kind = 0;
    // Field order x, y, width, height, kind, as ReadPerimeter reads it.
    while (ThePerimeter.GetNextPaver(x, y, width, height, kind)) {
        file.WriteInteger(x);
        file.WriteInteger(y);
        file.WriteInteger(width);
        file.WriteInteger(height);
        file.WriteInteger(kind);
    }

    file.WriteText(SolutionHeading);
    file.WriteInteger(TheSolution.GetPaverCount());
    TheSolution.GotoFirstPaver();
    int32_t deleted = 0;
    int32_t moveable = 0;
    int32_t display = 0;
    // Field order x, y, width, height, deleted, moveable, display, kind, as ReadLayout reads it.
    while (TheSolution.GetNextPaver(x, y, width, height, deleted, moveable, display, kind)) {
        file.WriteInteger(x);
        file.WriteInteger(y);
        file.WriteInteger(width);
        file.WriteInteger(height);
        file.WriteInteger(deleted);
        file.WriteInteger(moveable);
        file.WriteInteger(display);
        file.WriteInteger(kind);
    }

    file.WriteText(StateHeading);
    file.WriteInteger(TheSolution.getState());

    // The boundaries follow the layout state; ReadDesign treats an end line in this position as a
    // file without boundaries.
    ComposeBoundaries(file);
    file.WriteText(EndOfFileText);
    return true;
}

void DesignFile::ComposeBoundaries(common::TextFileWriter& file)
{
    ClassBoundary& boundary = ThePerimeter.Boundary;
    float tolerance = 0.0F;
    int32_t state = 0;
    int32_t ppw = 0;
    int32_t pph = 0;
    // Polygon settings in the order tolerance, state, ppw, pph, which ReadPolygon reads back in
    // the same order.
    boundary.ReadPolyBoundaryData(tolerance, state, ppw, pph);
    file.WriteText(BoundaryHeading);
    file.WriteSingle(tolerance);
    file.WriteInteger(state);
    file.WriteInteger(ppw);
    file.WriteInteger(pph);

    float x = 0.0F;
    float y = 0.0F;
    file.WriteText(VerticeListHeading);
    // The value returned by GotoFirst is written as the item count that the reader loops over.
    file.WriteInteger(boundary.GotoFirstPolyBoundaryVerticeList());
    while (boundary.GetNextPolyBoundaryVerticeListItem(x, y)) {
        file.WriteSingle(x);
        file.WriteSingle(y);
    }
    file.WriteText(PolygonCellsHeading);
    file.WriteInteger(boundary.GotoFirstPolyBoundaryUserDefinedPerimeterPaverList());
    while (boundary.GetNextPolyBoundaryUserDefinedPerimeterPaverListItem(x, y)) {
        file.WriteSingle(x);
        file.WriteSingle(y);
    }

    const int32_t circles = boundary.getLastCircleBoundaryIndex();
    // The circle list reuses the vertex heading; its count is the last circle index, and circles
    // run from 1 to that index.
    file.WriteText(VerticeListHeading);
    file.WriteInteger(circles);
    for (int32_t i = 1; i <= circles; ++i) {
        float centreX = 0.0F;
        float centreY = 0.0F;
        float diameter = 0.0F;
        // state, ppw and pph are reused from the polygon and overwritten for each circle.
        boundary.ReadCircleBoundaryData(i, state, centreX, centreY, diameter, ppw, pph);
        file.WriteText(CircleHeading(i));
        file.WriteInteger(state);
        file.WriteSingle(centreX);
        file.WriteSingle(centreY);
        file.WriteSingle(diameter);
        file.WriteInteger(ppw);
        file.WriteInteger(pph);
        file.WriteInteger(boundary.GotoFirstCircleBoundaryUserDefinedPerimeterPaverList(i));
        while (boundary.GetNextCircleBoundaryUserDefinedPerimeterPaverListItem(i, x, y)) {
            file.WriteSingle(x);
            file.WriteSingle(y);
        }
    }
}

// ---- reading ------------------------------------------------------------------------------------

namespace {

// A value that reads, but that no design of this program can hold: the file is damaged.
struct ValueRefused
{
};

void Validate(bool accepted)
{
    // Throws ValueRefused, which Read maps to FileResultCorrupt.
    if (!accepted) {
        throw ValueRefused{};
    }
}

bool IsOneOf(int32_t value, int32_t lowest, int32_t highest)
{
    // Both ends are inclusive: IsOneOf(1, 0, 1) is true.
    return value >= lowest && value <= highest;
}

bool IsPaverKind(int32_t kind)
{
    // Accepts every kind from PaverKindPerimeter to PaverKindField inclusive.
    return IsOneOf(kind, PaverKindPerimeter, PaverKindField);
}

bool IsBoundaryState(int32_t state)
{
    return IsOneOf(state, BoundaryNotStarted, BoundaryFinished);
}

} // namespace

struct DesignFile::KeptDesign
{
    ClassTheProblem::Snapshot Definition;
    ClassThePerimeter::Snapshot Perimeter;
    ClassTheSolution::Snapshot Layout;
};

struct DesignFile::ReadGrid
{
    // The fields are 64-bit, so sums such as X + W of 32-bit file values cannot overflow.
    int64_t CellWidth = 0;
    int64_t CellHeight = 0;
    int64_t Width = 0;
    int64_t Height = 0;
    // Each size of the definition as a paver of the layout is measured, either way round.
    std::vector<std::pair<int16_t, int16_t>> PaverSizes;

    // On the grid, or on the frame round it.
    bool HoldsInFrame(int64_t X, int64_t Y, int64_t W, int64_t H) const
    {
        // With a frame thickness f, a record may start at -f and end at Width + f.
        constexpr int64_t frame = ClassThePerimeter::FrameThickness;
        return W > 0 && H > 0 && X >= -frame && Y >= -frame && X + W <= Width + frame &&
               Y + H <= Height + frame;
    }

    bool HoldsOnGrid(int64_t X, int64_t Y, int64_t W, int64_t H) const
    {
        return W > 0 && H > 0 && X >= 0 && Y >= 0 && X + W <= Width && Y + H <= Height;
    }

    bool IsCell(int64_t X, int64_t Y, int64_t W, int64_t H) const
    {
        // Exactly one aligned cell: with 50 by 50 cells, (100, 50, 50, 50) is a cell, but (25, 0,
        // 50, 50) is not.
        return W == CellWidth && H == CellHeight && X % CellWidth == 0 && Y % CellHeight == 0 &&
               HoldsOnGrid(X, Y, W, H);
    }

    bool IsPaverSize(int16_t W, int16_t H) const
    {
        return std::any_of(PaverSizes.begin(), PaverSizes.end(), [W, H](const auto& size) {
            // Either orientation: a 200 by 100 size also accepts a 100 by 200 paver.
            return (size.first == W && size.second == H) || (size.first == H && size.second == W);
        });
    }
};

FileResult DesignFile::Read(const std::string& path)
{
    // Optional, so the reader can be created inside the try and still outlive it.
    std::optional<common::TextFieldReader> file;
    std::array<std::string, 8> header;
    try {
        file.emplace(common::TextFieldReader::FromFile(path));
        for (std::string& line : header) {
            line = file->ReadText();
        }
    } catch (const common::TextFileError&) {
        ClearProgress();
        return FileResultIncompatible;
    }
    if (!HeaderAccepted(header)) {
        ClearProgress();
        return FileResultIncompatible;
    }

    ShowProgress(ProgressAtStart);
    // Taken before anything changes, so that a file that fails part way gives back the design the
    // user had, undo steps, clipboard and all.
    const KeptDesign kept{CurrentProblem.TakeSnapshot(), ThePerimeter.TakeSnapshot(),
                          TheSolution.TakeSnapshot()};
    // Every result other than FileResultOpened, including Corrupt from the definition and
    // Incompatible from a wrong ending, restores the snapshots below.
    FileResult result = FileResultOpenError;
    try {
        result = ReadDesign(*file);
    } catch (const common::TextFileError&) {
        result = FileResultOpenError;
    } catch (const ValueRefused&) {
        result = FileResultCorrupt;
    }
    if (result != FileResultOpened) {
        CurrentProblem.RestoreSnapshot(kept.Definition);
        ThePerimeter.RestoreSnapshot(kept.Perimeter);
        TheSolution.RestoreSnapshot(kept.Layout);
        ClearProgress();
        return result;
    }
    FinishProgress();
    return FileResultOpened;
}

FileResult DesignFile::ReadDesign(common::TextFieldReader& file)
{
    // Read apart first, so that a definition that does not validate is refused before the design
    // in use is touched.
    ClassTheProblem definition(ThePlatform, Sibling);
    if (!ReadDefinition(file, definition)) {
        // At this point nothing of the design in use has changed yet.
        return FileResultCorrupt;
    }
    // From here on the design in use is being replaced; a later failure is undone only by the
    // snapshots Read took.
    TakeOverDefinition(definition);
    const ReadGrid grid = GridOfDefinition(definition);
    ReadPerimeter(file, grid);
    ReadLayout(file, grid);

    ClassBoundary& boundary = ThePerimeter.Boundary;
    boundary.ClearAllPolys(false);
    // Files of the formats before 200 end here, straight after the layout state.
    if (file.ReadText() == EndOfFileText) {
        // A file without boundaries has no circles either; none may stay from the design before.
        boundary.WriteNewCircleBoundaryList(0);
        return FileResultOpened;
    }
    // The polygon belongs to the design unless the sibling program brings its own outline.
    const bool keepPolygon = !Sibling.isHWZ6Active() || Sibling.getHWZ6Operation() == SiblingOperationEdit;
    ReadPolygon(file, keepPolygon);
    ReadCircles(file);
    // Anything other than the end line makes Read give back the old design and report the file as
    // incompatible.
    return file.ReadText() == EndOfFileText ? FileResultOpened : FileResultIncompatible;
}

bool DesignFile::ReadDefinition(common::TextFieldReader& file, ClassTheProblem& definition)
{
    file.ReadText(); // heading
    // NewProblem and NewPaverList clear the object before the family and the sizes are set.
    definition.NewProblem();
    definition.SetFamily(file.ReadInt32());
    definition.NewPaverList();
    const int16_t sizes = ReadCount(file);
    // The limit is checked before any size is read: a count of 31 throws, which gives
    // FileResultOpenError.
    Require(sizes <= MaxDefinitionSizes, "more sizes than a definition can hold");
    for (int16_t i = 0; i < sizes; ++i) {
        const int16_t width = file.ReadInt16();
        const int16_t height = file.ReadInt16();
        const int32_t status = file.ReadInt32();
        definition.AddNewPaver(width, height, status);
    }
    const int32_t widthInMM = file.ReadInt32();
    const int32_t heightInMM = file.ReadInt32();
    definition.SetStoredDimensions(widthInMM, heightInMM);
    // Both checks run on the definition just read.
    return definition.AllParametersDefinedOk() && definition.PaverSizesAreTheFamilys();
}

void DesignFile::TakeOverDefinition(ClassTheProblem& definition)
{
    // The family and sizes are copied by one call and the dimensions by another; both are taken
    // from the validated definition.
    CurrentProblem.TakeFamilyAndSizesFrom(definition);
    int32_t widthInMM = 0;
    int32_t heightInMM = 0;
    definition.GetDimensions(widthInMM, heightInMM);
    CurrentProblem.SetStoredDimensions(widthInMM, heightInMM);
}

DesignFile::ReadGrid DesignFile::GridOfDefinition(ClassTheProblem& definition) const
{
    ReadGrid grid;
    int16_t cellWidth = 0;
    int16_t cellHeight = 0;
    int16_t across = 0;
    int16_t down = 0;
    // A definition that validates always describes its grid.
    Validate(definition.GetPerimeterPaverDescription(cellWidth, cellHeight, across, down));
    grid.CellWidth = cellWidth;
    grid.CellHeight = cellHeight;
    // The product is taken in 64 bits: 300 mm cells times 200 across makes 60000, which does not
    // fit in int16.
    grid.Width = int64_t{cellWidth} * across;
    grid.Height = int64_t{cellHeight} * down;
    const ClassCatalogToPatch converter;
    definition.GotoStartPaver();
    int16_t width = 0;
    int16_t height = 0;
    int32_t status = 0;
    while (definition.GetNextPaverSize(width, height, status)) {
        // Sizes the converter refuses for the family stay out of PaverSizes, so no field paver of
        // the layout can have them.
        if (converter.Catalog2Patch(definition.GetFamily(), width, height)) {
            grid.PaverSizes.emplace_back(width, height);
        }
    }
    return grid;
}

void DesignFile::ReadPerimeter(common::TextFieldReader& file, const ReadGrid& grid)
{
    file.ReadText(); // heading
    const int16_t count = ReadCount(file);
    // NewPerimeter builds the frame of the new definition before the file's records are read.
    ThePerimeter.NewPerimeter();

    // The frame of the new definition is built already; the file's copy of it is not added again,
    // or every save and reopen would lay one more frame round the grid.
    std::vector<PaverRecord> frame;
    ThePerimeter.GotoFirstPaver();
    PaverRecord block;
    // Only the built pavers of kind PaverKindPerimeter are collected; they are compared against
    // the file's records below.
    while (ThePerimeter.GetNextPaver(block.X, block.Y, block.Width, block.Height, block.PerimState)) {
        if (block.PerimState == PaverKindPerimeter) {
            frame.push_back(block);
        }
    }
    const auto isBuiltFrame = [&frame](int32_t X, int32_t Y, int16_t W, int16_t H) {
        return std::any_of(frame.begin(), frame.end(), [&](const PaverRecord& built) {
            return built.X == X && built.Y == Y && built.Width == W && built.Height == H;
        });
    };

    for (int16_t i = 0; i < count; ++i) {
        const int32_t x = file.ReadInt32();
        const int32_t y = file.ReadInt32();
        const int16_t width = file.ReadInt16();
        const int16_t height = file.ReadInt16();
        const int32_t kind = file.ReadInt32();
        Validate(IsPaverKind(kind) && grid.HoldsInFrame(x, y, width, height));
        // Any other kind in the accepted range is read past and not added.
        if (kind == PaverKindPerimeter && !isBuiltFrame(x, y, width, height)) {
            Require(ThePerimeter.AddNewPerimeterPaver(x, y, width, height), "the perimeter is full");
        } else if (kind == PaverKindUserDefinedPerimeter) {
            Validate(grid.IsCell(x, y, width, height));
            Require(ThePerimeter.AddNewUserDefinedPerimeterPaver(x, y, width, height),
                    "the perimeter is full");
        }
    }
}

void DesignFile::ReadLayout(common::TextFieldReader& file, const ReadGrid& grid)
{
    file.ReadText(); // heading
    const int16_t count = ReadCount(file);
    // The layout is emptied before the file's records are added.
    TheSolution.NewSolution();
    for (int16_t i = 0; i < count; ++i) {
        const int32_t x = file.ReadInt32();
        const int32_t y = file.ReadInt32();
        const int16_t width = file.ReadInt16();
        const int16_t height = file.ReadInt16();
        const int32_t deleted = file.ReadInt32();
        const int32_t moveable = file.ReadInt32();
        const int32_t display = file.ReadInt32();
        const int32_t kind = file.ReadInt32();
        // The layout keeps whatever a file says of a record's moveable state; nothing reads it.
        Validate(IsPaverKind(kind) && IsOneOf(deleted, 0, 1) && IsOneOf(display, 0, 1) &&
                 grid.HoldsInFrame(x, y, width, height));
        // Field pavers must lie wholly on the grid and have a size of the definition; other kinds
        // only have to fit within the frame.
        if (kind == PaverKindField) {
            Validate(grid.HoldsOnGrid(x, y, width, height) && grid.IsPaverSize(width, height));
        }
        Require(TheSolution.AddNewUserDefinedPaver(x, y, width, height, deleted, display, moveable, kind),
                "the layout is full");
    }
    file.ReadText(); // heading
    const int32_t state = file.ReadInt32();
    // The layout state comes last in this section and must lie from SolutionStateEmpty to
    // SolutionStateSolved.
    Validate(IsOneOf(state, SolutionStateEmpty, SolutionStateSolved));
    TheSolution.setState(state);
}

bool DesignFile::IsBoundaryPoint(float X, float Y) const
{
    // A new design keeps the boundaries of the one before, so a boundary may lie beyond the grid in
    // use; none lies beyond this.
    const double width = CurrentProblem.GetMaxPermittedProblemWidthInMM();
    const double height = CurrentProblem.GetMaxPermittedProblemHeightInMM();
    // With a largest width of 1000 mm, X values from -1000 to 2000 are accepted.
    return X >= -width && X <= 2 * width && Y >= -height && Y <= 2 * height;
}

void DesignFile::ReadPolygon(common::TextFieldReader& file, bool apply)
{
    ClassBoundary& boundary = ThePerimeter.Boundary;
    const float tolerance = file.ReadSingle();
    const int32_t state = file.ReadInt32();
    const int32_t ppw = file.ReadInt32();
    const int32_t pph = file.ReadInt32();
    // A tolerance greater than the largest permitted width is refused, as is any negative one.
    Validate(tolerance >= 0.0F &&
             tolerance <= static_cast<float>(CurrentProblem.GetMaxPermittedProblemWidthInMM()) &&
             IsBoundaryState(state));
    // When apply is false, the values are still read and checked, but the polygon of the design
    // stays as it is.
    if (apply) {
        boundary.WritePolyBoundaryData(tolerance, state, ppw, pph);
    }
    file.ReadText(); // heading
    const int16_t vertices = ReadCount(file);
    for (int16_t i = 0; i < vertices; ++i) {
        const float x = file.ReadSingle();
        const float y = file.ReadSingle();
        Validate(IsBoundaryPoint(x, y));
        if (apply) {
            boundary.WriteNewPolyBoundaryVerticeItem(x, y);
        }
    }
    file.ReadText(); // heading
    const int16_t cells = ReadCount(file);
    for (int16_t i = 0; i < cells; ++i) {
        const float x = file.ReadSingle();
        const float y = file.ReadSingle();
        Validate(IsBoundaryPoint(x, y));
        if (apply) {
            boundary.WriteNewPolyBoundaryUserDefinedPerimeterPaverListItem(x, y);
        }
    }
}

void DesignFile::ReadCircles(common::TextFieldReader& file)
{
    ClassBoundary& boundary = ThePerimeter.Boundary;
    file.ReadText(); // heading
    const int16_t circles = ReadCount(file);
    // Circles are always applied, whether or not the polygon is kept; the list is sized first and
    // then filled by index from 1.
    boundary.WriteNewCircleBoundaryList(circles);
    for (int32_t i = 1; i <= circles; ++i) {
        file.ReadText(); // heading
        const int32_t state = file.ReadInt32();
        const float centreX = file.ReadSingle();
        const float centreY = file.ReadSingle();
        // Whole millimetres: the diameter comes back rounded, halves to even.
        const int16_t diameter = file.ReadInt16();
        const int32_t ppw = file.ReadInt32();
        const int32_t pph = file.ReadInt32();
        // Circles with a diameter of zero or less are refused.
        Validate(IsBoundaryState(state) && IsBoundaryPoint(centreX, centreY) && diameter > 0);
        boundary.WriteNewCircleBoundaryData(i, state, centreX, centreY, static_cast<float>(diameter), ppw,
                                            pph);
        const int16_t cells = ReadCount(file);
        for (int16_t k = 0; k < cells; ++k) {
            const float x = file.ReadSingle();
            const float y = file.ReadSingle();
            Validate(IsBoundaryPoint(x, y));
            boundary.WriteNewCircleBoundaryUserDefinedPerimeterPaverListItem(i, x, y);
        }
    }
}

// ---- progress -----------------------------------------------------------------------------------

void DesignFile::ShowProgress(int16_t value)
{
    // The view is optional, and each progress call does nothing without one.
    if (View != nullptr) {
        View->WriteFileSaveProgressBar(value);
    }
}

void DesignFile::FinishProgress()
{
    if (View != nullptr) {
        // Called only after a save or read has succeeded; failures clear the bar instead.
        View->GraduallyFinishProgressBar();
    }
}

void DesignFile::ClearProgress()
{
    if (View != nullptr) {
        View->ClearProgressBar();
    }
}

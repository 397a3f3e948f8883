/*
 * Holds the user's paving definition: a family, up to ListCapacity sizes each with a use status,
 * and the area's width and length in millimetres. AddNewPaver writes each size to the full list
 * and each used size, in both turns, to the selected list; separate cursors read either list in
 * order, and GotoStartRandomSelectedPaver draws a random reading order over the selected list that
 * NextRandomSelectedIndex then hands out. The DefinedOk checks gate the derived queries (smallest
 * and largest paver, perimeter description, common factor). Failures leave text in ErrorReport for
 * GetErrorReport to take, and undo only moves the stack's slot and forwards it to the attached
 * participants in order.
 */
#include "model/ClassTheProblem.h"

#include "common/MessageText.h"
#include "common/Rounding.h"
#include "model/ClassCatalogToPatch.h"
#include "model/ClassFamilyDetails.h"
#include "model/ClassRandom.h"
#include "model/GridConstants.h"
#include "model/SiblingOperation.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Left in ErrorReport when the list about to be written is already full; nothing is written to
// that list.
const char* const TooManyElementsReport =
    "AddNewPaver reports: Too many elements written to paver / selected paver storage array";
const char* const NoMorePaversReport = "GetNextPaverSize reports: There are no more pavers to be read";

// Millimetres as metres for the limit messages: 20000 becomes the shortest decimal text of 20.0.
std::string MetresText(int32_t millimetres)
{
    return common::ShortestDecimal(static_cast<double>(millimetres) / 1000.0);
}

} // namespace

// The sibling-operation source is kept by reference, so it must outlive this object.
ClassTheProblem::ClassTheProblem(const platform::Platform& platform,
                                 const SiblingOperationSource& siblingOperation)
    : ThePlatform(platform), SiblingOperationInForce(siblingOperation)
{
}

// Replaces any earlier participants; this order is the order PushUndo and PopUndo call them in.
void ClassTheProblem::AttachUndoParticipants(std::vector<UndoParticipant*> participants)
{
    UndoParticipants = std::move(participants);
}

// Zeroes slots 1 to ListCapacity of both lists and stops use of the random order table; Status
// fields and all indexes are left as they are, since readers look only below the write indexes.
void ClassTheProblem::ClearBothLists()
{
    RandomSelectedByOrderInUse = false;
    for (int i = 1; i <= ListCapacity; ++i) {
        PaverList[static_cast<std::size_t>(i)].Width = 0;
        PaverList[static_cast<std::size_t>(i)].Height = 0;
        ProblemPaverRecord& selected = SelectedList[static_cast<std::size_t>(i)];
        selected.Width = 0;
        selected.Height = 0;
        selected.RandomOrder = 0;
    }
}

// Clears everything the definition holds, undo stack included; the platform, the sibling source
// and the participants stay.
void ClassTheProblem::NewProblem()
{
    Family = FamilyNone;
    PaverWriteIndex = 1;
    PaverReadIndex = 1;
    SelectedWriteIndex = 1;
    SelectedReadIndex = 1;
    RandomReadIndex = 1;
    ClearBothLists();
    WidthInMM = 0;
    HeightInMM = 0;
    ErrorReport.clear();
    UndoStack.Clear();
}

std::string ClassTheProblem::GetFamilyThumbnailImageFilename() const
{
    // The catalogue is built from the program folder on every call.
    const ClassFamilyDetails catalogue(ThePlatform.TheFiles.ProgramFolder());
    return catalogue.GetFamilyThumbnailImageFilename(Family);
}

// The source's cursors are reset and left at its end. The source must not be this object:
// NewProblem would empty the list before it is read. Every status is copied, so AddNewPaver
// rebuilds the selected list from it.
void ClassTheProblem::TakeFamilyAndSizesFrom(ClassTheProblem& source)
{
    NewProblem();
    SetFamily(source.GetFamily());
    NewPaverList();
    source.GotoStartPaver();
    int16_t width = 0;
    int16_t height = 0;
    int32_t status = 0;
    while (source.GetNextPaverSize(width, height, status)) {
        AddNewPaver(width, height, status);
    }
}

// Unlike NewProblem, keeps the family, the dimensions, the random reading place, the error report
// and undo.
void ClassTheProblem::NewPaverList()
{
    PaverWriteIndex = 1;
    PaverReadIndex = 1;
    SelectedWriteIndex = 1;
    SelectedReadIndex = 1;
    ClearBothLists();
}

void ClassTheProblem::FailTooManyElements()
{
    ErrorReport = TooManyElementsReport;
}

bool ClassTheProblem::WriteSelected(int16_t width, int16_t height)
{
    if (SelectedWriteIndex > ListCapacity) {
        FailTooManyElements();
        return false;
    }
    // Any write to the selected list ends use of the table, so NextRandomSelectedIndex falls back
    // to searching RandomOrder.
    RandomSelectedByOrderInUse = false;
    // RandomOrder stays 0 until the next draw.
    SelectedList[static_cast<std::size_t>(SelectedWriteIndex)] =
        ProblemPaverRecord{width, height, PaverStatusUse, 0};
    ++SelectedWriteIndex;
    return true;
}

// A used 300 x 150 size adds one full-list entry and two selected entries, 300 x 150 and 150 x
// 300; a used square adds one of each; a size not used goes to the full list only.
bool ClassTheProblem::AddNewPaver(int16_t width, int16_t height, int32_t status)
{
    if (PaverWriteIndex > ListCapacity) {
        FailTooManyElements();
        return false;
    }
    ProblemPaverRecord& entry = PaverList[static_cast<std::size_t>(PaverWriteIndex)];
    entry.Width = width;
    entry.Height = height;
    entry.Status = status;
    ++PaverWriteIndex;
    if (status == PaverStatusUse) {
        // Both orientations of an oblong size are offered to the fill as separate entries.
        if (!WriteSelected(width, height)) {
            return false;
        }
        if (width != height && !WriteSelected(height, width)) {
            return false;
        }
    }
    return true;
}

// The random reading place is not touched.
void ClassTheProblem::GotoStartPaver()
{
    PaverReadIndex = 1;
    SelectedReadIndex = 1;
}

// Reads the full list, unused sizes included. Reaching the end sets ErrorReport, so a loop read to
// its end, as in TakeFamilyAndSizesFrom, always leaves this report until GetErrorReport takes it.
bool ClassTheProblem::GetNextPaverSize(int16_t& width, int16_t& height, int32_t& status)
{
    if (PaverReadIndex >= 1 && PaverReadIndex < PaverWriteIndex) {
        const ProblemPaverRecord& entry = PaverList[static_cast<std::size_t>(PaverReadIndex)];
        width = entry.Width;
        height = entry.Height;
        status = entry.Status;
        ++PaverReadIndex;
        return true;
    }
    width = 0;
    height = 0;
    ErrorReport = NoMorePaversReport;
    return false;
}

// Counts selected entries: an oblong used size counts twice, an unused one not at all.
int16_t ClassTheProblem::GetPaverCount() const
{
    return GetNumberOfSelectedPavers();
}

// Unlike GetNextPaverSize, reaching the end leaves no error report.
bool ClassTheProblem::GetNextSelectedPaver(int16_t& width, int16_t& height)
{
    if (SelectedReadIndex >= 1 && SelectedReadIndex < SelectedWriteIndex) {
        const ProblemPaverRecord& entry = SelectedList[static_cast<std::size_t>(SelectedReadIndex)];
        width = entry.Width;
        height = entry.Height;
        ++SelectedReadIndex;
        return true;
    }
    width = 0;
    height = 0;
    return false;
}

int16_t ClassTheProblem::GetNumberOfSelectedPavers() const
{
    // The write index is one past the last entry, so an empty list answers 0.
    return static_cast<int16_t>(SelectedWriteIndex - 1);
}

void ClassTheProblem::GotoStartRandomSelectedPaver()
{
    GotoStartRandomSelectedPaverAhead();
}

// Draws a fresh order and answers it packed for NextRandomSelectedIndex(uint64_t&), or
// NothingAhead when it holds more than ClassRandom::ShortList entries.
uint64_t ClassTheProblem::GotoStartRandomSelectedPaverAhead()
{
    const int16_t n = GetNumberOfSelectedPavers();
    ClassRandom random(ThePlatform.Random);
    ClassRandom::ShortOrder order;
    // Cleared so a place no entry took reads 0, which ends the reading.
    RandomSelectedByOrder.fill(0);
    RandomSelectedByOrderInUse = true;
    RandomReadIndex = 1;
    // The places of the values 1 to n are the entries read in turn: the answer as it stands.
    if (const uint64_t places = random.BuildShortRandomList(n, order)) {
        // The same places as the loop below finds for a list of distinct values, without the loop,
        // stored together: past the list's end they are 0, as they stand.
        for (int16_t i = 1; i <= n; ++i) {
            SelectedList[static_cast<std::size_t>(i)].RandomOrder =
                order.ValueAt[static_cast<std::size_t>(i)];
        }
        static_assert(sizeof(places) == sizeof(int16_t) * ClassRandom::ShortList);
        // Puts the packed places into slots 1 to ShortList of the table; the assert ties the byte
        // count to that many 16-bit places.
        std::memcpy(&RandomSelectedByOrder[1], &places, sizeof(places));
        return places;
    }
    // Long path: entry i gets the i-th drawn value, and the table maps each value in 1..n to the
    // first entry holding it; values out of range or repeated leave gaps.
    random.BuildCompleteRandomList(n);
    for (int16_t i = 1; i <= n; ++i) {
        const int16_t value = random.GetNextRandomIndex();
        SelectedList[static_cast<std::size_t>(i)].RandomOrder = value;
        // For n = 3 drawing 2, 3, 1: the entries get RandomOrder 2, 3, 1, the table becomes [1] =
        // 3, [2] = 1, [3] = 2, and the reading hands out entries 3, 1, 2.
        if (value >= 1 && value <= n && RandomSelectedByOrder[static_cast<std::size_t>(value)] == 0) {
            RandomSelectedByOrder[static_cast<std::size_t>(value)] = i;
        }
    }
    // As many entries as a short list's places, sixteen bits each.
    if (n > ClassRandom::ShortList) {
        return NothingAhead;
    }
    // Place p goes into bits 16(p - 1) upwards: the table 3, 1, 2 packs as 3 | 1 << 16 | 2 << 32.
    // An empty list packs as 0, whose first field reads as the end.
    uint64_t ahead = 0;
    for (int16_t place = 1; place <= n; ++place) {
        ahead |= static_cast<uint64_t>(
                     static_cast<uint16_t>(RandomSelectedByOrder[static_cast<std::size_t>(place)]))
                 << (16 * (place - 1));
    }
    return ahead;
}

bool ClassTheProblem::GetNextRandomSelectedPaver(int16_t& W, int16_t& H)
{
    const int16_t i = NextRandomSelectedIndex();
    if (i == 0) {
        W = 0;
        H = 0;
        return false;
    }
    const ProblemPaverRecord& entry = SelectedList[static_cast<std::size_t>(i)];
    W = entry.Width;
    H = entry.Height;
    return true;
}

// Reads the table while it stands; otherwise it searches for the entry whose RandomOrder equals
// the reading place.
int16_t ClassTheProblem::NextRandomSelectedIndex()
{
    const int16_t n = GetNumberOfSelectedPavers();
    if (RandomSelectedByOrderInUse) {
        // The entry the search below would find first, without the search.
        const int16_t i = RandomReadIndex >= 1 && RandomReadIndex <= n
                              ? RandomSelectedByOrder[static_cast<std::size_t>(RandomReadIndex)]
                              : int16_t{0};
        // A 0 leaves the reading place where it is, so every later call also answers 0.
        if (i != 0) {
            ++RandomReadIndex;
            return i;
        }
    } else if (RandomReadIndex <= n) {
        // The first entry with a matching order wins; none matching answers 0 without advancing.
        for (int16_t i = 1; i <= n; ++i) {
            if (SelectedList[static_cast<std::size_t>(i)].RandomOrder == RandomReadIndex) {
                ++RandomReadIndex;
                return i;
            }
        }
    }
    // Past the end, or no order was drawn for this position.
    return 0;
}

bool ClassTheProblem::GetSelectedPaver(int16_t Index, int16_t& W, int16_t& H) const
{
    if (Index >= 1 && Index < SelectedWriteIndex) {
        const ProblemPaverRecord& entry = SelectedList[static_cast<std::size_t>(Index)];
        W = entry.Width;
        H = entry.Height;
        return true;
    }
    W = 0;
    H = 0;
    return false;
}

// Checks the limits and may ask the user whether to swap a width smaller than the length.
bool ClassTheProblem::SetDimensions(int32_t widthInMM, int32_t heightInMM)
{
    return StoreDimensions(widthInMM, heightInMM, true);
}

bool ClassTheProblem::SetStoredDimensions(int32_t widthInMM, int32_t heightInMM)
{
    return StoreDimensions(widthInMM, heightInMM, false);
}

// Every limit failure adds its own CrLf-ended line, so one message can report both sides. The swap
// question is asked only when offerSwap is set, no sibling operation is in force, both limits
// passed and width is less than length: 3000 x 5000 answered Yes stores 5000 x 3000, answered No
// fails with the extra line.
bool ClassTheProblem::StoreDimensions(int32_t widthInMM, int32_t heightInMM, bool offerSwap)
{
    std::string message;
    bool error = false;
    const auto addLine = [&message, &error](const std::string& line) {
        message += line;
        message += common::CrLf;
        error = true;
    };

    // The limits are inclusive: 2000 and 20000 both pass.
    if (widthInMM < GetMinPermittedProblemWidthInMM()) {
        addLine("The selected width must be larger than or equal to " +
                MetresText(GetMinPermittedProblemWidthInMM()) + "mtrs");
    } else if (widthInMM > GetMaxPermittedProblemWidthInMM()) {
        addLine("The selected width must be smaller than or equal to " +
                MetresText(GetMaxPermittedProblemWidthInMM()) + "mtrs");
    }
    if (heightInMM < GetMinPermittedProblemHeightInMM()) {
        addLine("The selected height must be larger than or equal to " +
                MetresText(GetMinPermittedProblemHeightInMM()) + "mtrs");
    } else if (heightInMM > GetMaxPermittedProblemHeightInMM()) {
        addLine("The selected length must be smaller than or equal to " +
                MetresText(GetMaxPermittedProblemHeightInMM()) + "mtrs");
    }

    bool swap = false;
    if (offerSwap && SiblingOperationInForce.getHWZ6Operation() == SiblingOperationNone &&
        widthInMM < heightInMM && !error) {
        // The screen is wider than tall, so a design laid out landscape uses it best.
        const std::string question = std::string("The width should always be greater than (or equal to)") +
                                     " the length in order to best match the display width / height." +
                                     std::string(common::CrLf) + std::string(common::CrLf) +
                                     "You could simply reverse the two values. Do you want to do this?";
        const platform::MessageAnswer answer =
            platform::ShowProgramMessage(ThePlatform.TheDialogs, question, platform::MessageIcon::Exclamation,
                                         platform::MessageButtons::YesNo);
        if (answer == platform::MessageAnswer::Yes) {
            swap = true;
        } else {
            addLine("The selected width must be greater than the length in order to best match the ratio of "
                    "width "
                    "to height on the display screen.");
        }
    }

    // On failure the dimensions stored before are kept.
    if (error) {
        ErrorReport = message;
        return false;
    }
    if (swap) {
        std::swap(widthInMM, heightInMM);
    }
    WidthInMM = widthInMM;
    HeightInMM = heightInMM;
    return true;
}

bool ClassTheProblem::GetDimensions(int32_t& widthInMM, int32_t& heightInMM) const
{
    // Answers false with zeros until both sides are at least 1.
    if (WidthInMM >= 1 && HeightInMM >= 1) {
        widthInMM = WidthInMM;
        heightInMM = HeightInMM;
        return true;
    }
    widthInMM = 0;
    heightInMM = 0;
    return false;
}

std::string ClassTheProblem::GetErrorReport()
{
    // Takes the report and leaves it empty, so a second call answers an empty string.
    return std::exchange(ErrorReport, std::string());
}

bool ClassTheProblem::FamilyDefinedOk() const
{
    return Family != FamilyNone;
}

bool ClassTheProblem::PaverListDefinedOk() const
{
    // Every size the family has must have been written, and at least one used size must have both
    // sides positive.
    if (PaverWriteIndex - 1 != ClassFamilyDetails::NumberOfPavers(Family)) {
        return false;
    }
    bool anyUsed = false;
    for (int16_t i = 1; i < PaverWriteIndex; ++i) {
        const ProblemPaverRecord& entry = PaverList[static_cast<std::size_t>(i)];
        if (entry.Status != PaverStatusUse) {
            continue;
        }
        // A used size without area (only from a damaged file) would divide by zero further on.
        if (entry.Width < 1 || entry.Height < 1) {
            return false;
        }
        anyUsed = true;
    }
    return anyUsed;
}

bool ClassTheProblem::PaverSizesAreTheFamilys() const
{
    ClassFamilyDetails catalogue;
    std::vector<std::pair<int16_t, int16_t>> unmatched;
    int16_t width = 0;
    int16_t height = 0;
    // An unknown family or a different count fails before any match is tried.
    if (!catalogue.GotoStartPaver(Family)) {
        return false;
    }
    while (catalogue.GetNextPaverSize(width, height)) {
        unmatched.emplace_back(width, height);
    }
    if (PaverWriteIndex - 1 != static_cast<int32_t>(unmatched.size())) {
        return false;
    }
    // Sizes standing as the catalogue has them are matched first, so that a family listing both
    // turns of an oblong size cannot have one of them taken by the other's turned entry.
    std::vector<bool> matched(static_cast<std::size_t>(PaverWriteIndex), false);
    // For a list holding 200 x 100 and 150 x 150 against a catalogue of 100 x 200 and 150 x 150,
    // the first pass matches 150 x 150 and the turned pass matches 200 x 100.
    for (const bool turned : {false, true}) {
        for (int16_t i = 1; i < PaverWriteIndex; ++i) {
            const ProblemPaverRecord& entry = PaverList[static_cast<std::size_t>(i)];
            if (matched[static_cast<std::size_t>(i)]) {
                continue;
            }
            const std::pair<int16_t, int16_t> size =
                turned ? std::pair{entry.Height, entry.Width} : std::pair{entry.Width, entry.Height};
            const auto found = std::find(unmatched.begin(), unmatched.end(), size);
            if (found != unmatched.end()) {
                unmatched.erase(found);
                matched[static_cast<std::size_t>(i)] = true;
            }
        }
    }
    return unmatched.empty();
}

bool ClassTheProblem::DimensionsDefinedOk() const
{
    return WidthInMM > 0 && HeightInMM > 0;
}

bool ClassTheProblem::AllParametersDefinedOk() const
{
    return FamilyDefinedOk() && PaverListDefinedOk() && DimensionsDefinedOk();
}

// Counts, across and down, how many of the smallest used paver fit with a joint each (a width of
// 5000 with a 100 cell gives ToInt16Saturated of 5000 / 120), then converts the cell to patch
// measure. Outputs are written only on success.
bool ClassTheProblem::GetPerimeterPaverDescription(int16_t& width, int16_t& height, int16_t& hCount,
                                                   int16_t& vCount) const
{
    int16_t cellWidth = 0;
    int16_t cellHeight = 0;
    if (!GetSmallestPaver(cellWidth, cellHeight)) {
        return false;
    }
    const double gap = AllowancePerPaverGap;
    // The counts are taken on the stone as sold, plus its joint; the cell itself is the grid module.
    const int16_t across = common::ToInt16Saturated(static_cast<double>(WidthInMM) / (cellWidth + gap));
    const int16_t down = common::ToInt16Saturated(static_cast<double>(HeightInMM) / (cellHeight + gap));
    const ClassCatalogToPatch converter;
    if (!converter.Catalog2Patch(Family, cellWidth, cellHeight)) {
        return false;
    }
    width = cellWidth;
    height = cellHeight;
    hCount = across;
    vCount = down;
    return true;
}

// The shortest side among used sizes, 1 when no size is used.
int16_t ClassTheProblem::GetSmallestPaverDimension() const
{
    bool any = false;
    int16_t smallest = 0;
    for (int16_t i = 1; i < PaverWriteIndex; ++i) {
        const ProblemPaverRecord& entry = PaverList[static_cast<std::size_t>(i)];
        if (entry.Status != PaverStatusUse) {
            continue;
        }
        const int16_t side = std::min(entry.Width, entry.Height);
        if (!any || side < smallest) {
            smallest = side;
            any = true;
        }
    }
    return any ? smallest : int16_t{1};
}

// The longest side among used sizes, 0 when none is used.
int16_t ClassTheProblem::GetLargestPaverDimension() const
{
    int16_t largest = 0;
    for (int16_t i = 1; i < PaverWriteIndex; ++i) {
        const ProblemPaverRecord& entry = PaverList[static_cast<std::size_t>(i)];
        if (entry.Status == PaverStatusUse) {
            largest = std::max({largest, entry.Width, entry.Height});
        }
    }
    return largest;
}

bool ClassTheProblem::GetSmallestPaver(int16_t& width, int16_t& height) const
{
    if (!AllParametersDefinedOk()) {
        return false;
    }
    // (largest side + 10) squared exceeds every used area, so the first used entry always beats
    // the start.
    const double start = static_cast<double>(GetLargestPaverDimension()) + 10.0;
    AnswerShortSideFirst(FindUsedPaverByArea(start * start, false), width, height);
    return true;
}

bool ClassTheProblem::GetLargestPaver(int16_t& width, int16_t& height) const
{
    if (!AllParametersDefinedOk()) {
        return false;
    }
    // A start of 0 lets any used size of positive area win; AllParametersDefinedOk has made sure
    // there is one.
    AnswerShortSideFirst(FindUsedPaverByArea(0.0, true), width, height);
    return true;
}

int16_t ClassTheProblem::FindUsedPaverByArea(double startArea, bool largest) const
{
    // Strict comparisons: the first of equal areas wins.
    double best = startArea;
    // Entry 1 is answered when no used entry beats the start.
    int16_t found = 1;
    for (int16_t i = 1; i < PaverWriteIndex; ++i) {
        const ProblemPaverRecord& entry = PaverList[static_cast<std::size_t>(i)];
        if (entry.Status != PaverStatusUse) {
            continue;
        }
        const double area = static_cast<double>(entry.Width) * static_cast<double>(entry.Height);
        if (largest ? area > best : area < best) {
            best = area;
            found = i;
        }
    }
    return found;
}

void ClassTheProblem::AnswerShortSideFirst(int16_t index, int16_t& width, int16_t& height) const
{
    const ProblemPaverRecord& entry = PaverList[static_cast<std::size_t>(index)];
    width = std::min(entry.Width, entry.Height);
    height = std::max(entry.Width, entry.Height);
}

// Resets both cursors and consumes the selected one to its end. Sides are taken after
// Catalog2Patch (whose answer is not checked): sides 100 and 150 start at 100, remainders 0 and 50
// give 50, remainders 0 and 0 answer 50.
int16_t ClassTheProblem::GetSelectedPaversHightestCommonFactor()
{
    if (!AllParametersDefinedOk()) {
        return 0;
    }
    GotoStartPaver();
    const ClassCatalogToPatch converter;
    std::vector<int32_t> values; // distinct sides in order of first appearance
    const auto collect = [&values](int32_t side) {
        if (std::find(values.begin(), values.end(), side) == values.end()) {
            values.push_back(side);
        }
    };
    int16_t width = 0;
    int16_t height = 0;
    while (GetNextSelectedPaver(width, height)) {
        converter.Catalog2Patch(Family, width, height);
        collect(width);
        collect(height);
    }
    if (values.empty()) {
        return 0;
    }
    int32_t c = *std::min_element(values.begin(), values.end());
    // A side below 1 answers 0, which also keeps the divisions below from dividing by zero.
    if (c < 1) {
        return 0;
    }
    // Not Euclid's step: the next candidate is the largest remainder. It still ends, since the
    // remainders shrink below the candidate every round.
    for (;;) {
        int32_t largestRemainder = 0;
        for (int32_t s : values) {
            const int32_t r = s - static_cast<int32_t>(common::IntFloor(static_cast<double>(s) / c)) * c;
            largestRemainder = std::max(largestRemainder, r);
        }
        if (largestRemainder == 0) {
            return static_cast<int16_t>(c);
        }
        c = largestRemainder;
    }
}

void ClassTheProblem::ClearUndo()
{
    UndoStack.Clear();
}

void ClassTheProblem::PushUndo()
{
    // The definition's own values are not saved here; only the participants save into the slot the
    // stack hands out.
    const int32_t slot = UndoStack.Push();
    for (UndoParticipant* participant : UndoParticipants) {
        participant->PushUndo(slot);
    }
}

void ClassTheProblem::PopUndo()
{
    // With the stack empty no participant is called.
    if (isUndoEmpty()) {
        return;
    }
    const int32_t slot = UndoStack.Pop();
    for (UndoParticipant* participant : UndoParticipants) {
        participant->PopUndo(slot);
    }
}

bool ClassTheProblem::isUndoEmpty() const
{
    return UndoStack.isStackEmpty();
}

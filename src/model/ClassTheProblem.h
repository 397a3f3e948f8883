#pragma once

#include "model/ClassStack.h"
#include "model/PaverRecord.h"
#include "platform/Platform.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class SiblingOperationSource;

enum PaverStatus : int32_t
{
    PaverStatusUse = 0,
    PaverStatusDontUse = 1,
    PaverStatusInvalid = -1
};

// One size of the definition, in catalogue measure.
struct ProblemPaverRecord
{
    int16_t Width = 0;
    int16_t Height = 0;
    int32_t Status = PaverStatusUse;
    int16_t RandomOrder = 0;
};

// The values a definition holds, apart from the objects it works with: kept together so that the
// whole of it can be taken and put back as one value.
struct ProblemDefinitionValues
{
    static constexpr int ListCapacity = 30;

    int32_t Family = -1;
    // Indexed 1..30 as the rest of the program counts them; element 0 is never used.
    std::array<ProblemPaverRecord, ListCapacity + 1> PaverList{};
    std::array<ProblemPaverRecord, ListCapacity + 1> SelectedList{};
    int32_t WidthInMM = 0;
    int32_t HeightInMM = 0;
    int16_t PaverWriteIndex = 1;
    int16_t PaverReadIndex = 1;
    int16_t SelectedWriteIndex = 1;
    int16_t SelectedReadIndex = 1;
    int16_t RandomReadIndex = 1;
    // Which selected entry holds each place of the random order (the first, should two), 0 for
    // none: the fill asks for the next place on every try. Kept only while the order stands as
    // GotoStartRandomSelectedPaver drew it; any change to the selected list stops its use.
    std::array<int16_t, ListCapacity + 1> RandomSelectedByOrder{};
    bool RandomSelectedByOrderInUse = false;
    std::string ErrorReport;
    ClassStack UndoStack;
};

// What the user asked for: the family, its sizes with their use flags, and the area's maximum width
// and length. Everything the grid, the fill and the edits build on is derived from it here.
class ClassTheProblem : private ProblemDefinitionValues
{
public:
    using ProblemDefinitionValues::ListCapacity;

    ClassTheProblem(const platform::Platform& platform, const SiblingOperationSource& siblingOperation);

    // The perimeter and the layout, in the order their state is saved and restored by undo.
    void AttachUndoParticipants(std::vector<UndoParticipant*> participants);

    int32_t GetMinPermittedProblemWidthInMM() const { return 2000; }
    int32_t GetMinPermittedProblemHeightInMM() const { return 2000; }
    int32_t GetMaxPermittedProblemWidthInMM() const { return 20000; }
    int32_t GetMaxPermittedProblemHeightInMM() const { return 20000; }
    int16_t GetMinNumberOfPaversMustSelect() const { return 1; }

    void NewProblem();
    void SetFamily(int32_t family) { Family = family; }
    int32_t GetFamily() const { return Family; }
    std::string GetFamilyThumbnailImageFilename() const;

    void NewPaverList();
    // Starts a new definition with another's family and every one of its sizes, each with its status,
    // read through its cursor; the dimensions are the caller's to take, checked or as stored.
    void TakeFamilyAndSizesFrom(ClassTheProblem& source);
    bool AddNewPaver(int16_t width, int16_t height, int32_t status);
    void GotoStartPaver();
    bool GetNextPaverSize(int16_t& width, int16_t& height, int32_t& status);
    int16_t GetPaverCount() const;
    bool GetNextSelectedPaver(int16_t& width, int16_t& height);
    int16_t GetNumberOfSelectedPavers() const;
    void GotoStartRandomSelectedPaver();
    bool GetNextRandomSelectedPaver(int16_t& W, int16_t& H);
    // The selected entry GetNextRandomSelectedPaver would read next, from 1, taking it; 0 past the end.
    int16_t NextRandomSelectedIndex();
    // GotoStartRandomSelectedPaver for a caller that reads the order straight away, through the
    // reading below: every step of the fill reads the order just drawn, and read from the list it
    // waited on the order's round trip through memory. Answers the entries NextRandomSelectedIndex
    // would hand out, sixteen bits each from the lowest, where they are four or fewer.
    uint64_t GotoStartRandomSelectedPaverAhead();
    // NextRandomSelectedIndex for a caller holding what GotoStartRandomSelectedPaverAhead answered:
    // the same entry, taken the same way.
    int16_t NextRandomSelectedIndex(uint64_t& ahead)
    {
        if (ahead == NothingAhead || !RandomSelectedByOrderInUse) {
            return NextRandomSelectedIndex();
        }
        const auto i = static_cast<int16_t>(ahead & 0xFFFF);
        // Once one is missing, none follows: the reading stays where it is.
        if (i != 0) {
            ahead >>= 16;
            ++RandomReadIndex;
        }
        return i;
    }
    // The selected entry at Index (from 1), without moving any reading place; false past the list.
    bool GetSelectedPaver(int16_t Index, int16_t& W, int16_t& H) const;

    bool SetDimensions(int32_t widthInMM, int32_t heightInMM);
    // The same limits and error report, but the values are taken as they are: a design read back
    // from its file keeps the width and length it was saved with, and the user is never asked to
    // swap them.
    bool SetStoredDimensions(int32_t widthInMM, int32_t heightInMM);
    bool GetDimensions(int32_t& widthInMM, int32_t& heightInMM) const;
    int32_t GetProblemWidthInMM() const { return WidthInMM; }
    int32_t GetProblemHeightInMM() const { return HeightInMM; }
    std::string GetErrorReport();

    bool FamilyDefinedOk() const;
    bool PaverListDefinedOk() const;
    // Whether the list holds the family's catalogue sizes, each once, in any order and either way
    // round. Only a damaged file gives another size: the grid would fall to a millimetre's lattice.
    bool PaverSizesAreTheFamilys() const;
    bool DimensionsDefinedOk() const;
    bool AllParametersDefinedOk() const;

    bool GetPerimeterPaverDescription(int16_t& width, int16_t& height, int16_t& hCount,
                                      int16_t& vCount) const;
    int16_t GetSmallestPaverDimension() const;
    int16_t GetLargestPaverDimension() const;
    bool GetSmallestPaver(int16_t& width, int16_t& height) const;
    bool GetLargestPaver(int16_t& width, int16_t& height) const;
    int16_t GetSelectedPaversHightestCommonFactor();

    void ClearUndo();
    void PushUndo();
    void PopUndo();
    bool isUndoEmpty() const;

    // The whole definition with the undo ring's place: a design file that fails part way puts back
    // the definition it replaced.
    using Snapshot = ProblemDefinitionValues;
    Snapshot TakeSnapshot() const { return *this; }
    void RestoreSnapshot(const Snapshot& snapshot)
    {
        static_cast<ProblemDefinitionValues&>(*this) = snapshot;
    }

private:
    void ClearBothLists();
    bool StoreDimensions(int32_t widthInMM, int32_t heightInMM, bool offerSwap);
    bool WriteSelected(int16_t width, int16_t height);
    void FailTooManyElements();
    int16_t FindUsedPaverByArea(double startArea, bool largest) const;
    void AnswerShortSideFirst(int16_t index, int16_t& width, int16_t& height) const;

    platform::Platform ThePlatform; // a bundle of references, cheap to keep by value
    const SiblingOperationSource& SiblingOperationInForce;
    std::vector<UndoParticipant*> UndoParticipants;

    // What GotoStartRandomSelectedPaverAhead answers where the order is too long to answer.
    static constexpr uint64_t NothingAhead = ~uint64_t{0};
};

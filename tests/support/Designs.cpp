/*
 * Three helpers over the model's cursor-style lists: DefineDesign resets and fills a problem,
 * while ReadRecords and ExcludedCorners rewind a list with GotoFirstPaver and pull entries until
 * GetNextPaver answers false.
 */
#include "support/Designs.h"

#include "layout/ClassTheSolution.h"
#include "model/ClassFamilyDetails.h"
#include "model/ClassThePerimeter.h"

#include <algorithm>

namespace support {

bool DefineDesign(ClassTheProblem& problem, int32_t family, const EntryNumbers& used, int32_t widthInMM,
                  int32_t heightInMM)
{
    problem.NewProblem();
    problem.SetFamily(family);
    ClassFamilyDetails catalogue;
    catalogue.GotoStartPaver(family);
    int16_t width = 0;
    int16_t height = 0;
    int entry = 0;
    // entry counts the catalogue's sizes from 1, so with used {2, 5} only the second and fifth
    // sizes read get PaverStatusUse; a number past the catalogue's end marks nothing.
    while (catalogue.GetNextPaverSize(width, height)) {
        ++entry;
        const bool isUsed = used.empty() || std::find(used.begin(), used.end(), entry) != used.end();
        problem.AddNewPaver(width, height, isUsed ? PaverStatusUse : PaverStatusDontUse);
    }
    return problem.SetDimensions(widthInMM, heightInMM);
}

std::vector<PaverRecord> ReadRecords(ClassTheSolution& solution)
{
    std::vector<PaverRecord> records;
    solution.GotoFirstPaver();
    // One record is filled by every read, and push_back stores a copy of it, so later reads leave
    // stored entries as they were.
    PaverRecord r;
    while (solution.GetNextPaver(r.X, r.Y, r.Width, r.Height, r.DeleState, r.MoveState, r.DispState,
                                 r.PerimState)) {
        records.push_back(r);
    }
    return records;
}

std::set<std::pair<int32_t, int32_t>> ExcludedCorners(ClassThePerimeter& perimeter)
{
    std::set<std::pair<int32_t, int32_t>> corners;
    perimeter.GotoFirstPaver();
    int32_t x = 0;
    int32_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    int32_t kind = 0;
    while (perimeter.GetNextPaver(x, y, width, height, kind)) {
        if (kind == PaverKindUserDefinedPerimeter) {
            corners.insert({x, y});
        }
    }
    return corners;
}

} // namespace support

#include "support/Designs.h"

#include "model/ClassFamilyDetails.h"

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
    while (catalogue.GetNextPaverSize(width, height)) {
        ++entry;
        const bool isUsed = used.empty() || std::find(used.begin(), used.end(), entry) != used.end();
        problem.AddNewPaver(width, height, isUsed ? PaverStatusUse : PaverStatusDontUse);
    }
    return problem.SetDimensions(widthInMM, heightInMM);
}

} // namespace support

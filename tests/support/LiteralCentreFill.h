#pragma once

// The centre fill's search done the plain way: every corner scan pairs every record with every
// other, every corner lookup and every clash test walks the whole list, and the dead-end test asks
// the definition for its smallest size each time. Its random choices are drawn one draw at a time
// (PlainRandom), and each next size of the random order is looked for through the whole selected
// list. It shares everything else with ClassCentreFill, and is the reference the engine's layouts
// are compared with, record for record, and the figure its speed is measured against.

#include "layout/ClassCentreFill.h"
#include "model/ClassTheProblem.h"

#include <array>
#include <cstdint>

namespace platform {
class RandomSource;
}

namespace support {

class LiteralCentreFill final : public ClassCentreFill
{
public:
    LiteralCentreFill(const platform::Platform& platform, ClassTheProblem& currentProblem,
                      const ClassThePerimeter& thePerimeter, ClassTheSolution& theSolution,
                      const ClassPaverColour& paverColour, CentreFillWindow* window);

    void ScanTopRightCorners(int32_t PW, int32_t PH) override;
    void ScanBottomRightCorners(int32_t PW, int32_t PH) override;
    void ScanBottomLeftCorners(int32_t PW, int32_t PH) override;
    void ScanTopLeftCorners(int32_t PW, int32_t PH) override;
    bool IsPaverSpaceClash(int32_t X, int32_t Y, int16_t W, int16_t H) const override;
    bool IsDeadEnd() override;
    bool IsNoPaverTopLeftAt(int32_t x, int32_t y) const override;
    bool IsNoPaverBottomLeftAt(int32_t x, int32_t y) const override;
    bool IsNoPaverTopRightAt(int32_t x, int32_t y) const override;
    bool IsNoPaverBottomRightAt(int32_t x, int32_t y) const override;

protected:
    bool GetRandomVertice(int32_t& X, int32_t& Y, int32_t& VerticeType) override;
    void GotoStartRandomSelectedPaver() override;
    bool GetNextRandomSelectedPaver(int16_t& W, int16_t& H) override;

private:
    ClassTheProblem& Problem;
    platform::RandomSource& Random;
    // The selected sizes with the random order drawn for them, as the definition keeps them.
    std::array<ProblemPaverRecord, ClassTheProblem::ListCapacity + 1> SelectedList{};
    int16_t RandomReadIndex = 1;
};

} // namespace support

#pragma once

// The centre fill's search done the plain way: every corner scan pairs every record with every
// other, every corner lookup and every clash test walks the whole list, and the dead-end test asks
// the definition for its smallest size each time. It shares everything else with ClassCentreFill,
// and is the reference the engine's layouts are compared with, record for record, and the figure
// its speed is measured against.

#include "layout/ClassCentreFill.h"

#include <cstdint>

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

private:
    ClassTheProblem& Problem;
};

} // namespace support

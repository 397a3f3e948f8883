#pragma once

// A world for the centre fill: the global objects on headless platform parts, a design, and a fill
// progress window that records what is drawn in it.

#include "layout/CentreFillWindow.h"
#include "layout/ClassCentreFill.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/Designs.h"
#include "support/LiteralCentreFill.h"
#include "ui/Globals.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Read back as points, not bytes, when a vertex list differs. Beside the record it prints, where
// the test framework looks for it.
inline std::ostream& operator<<(std::ostream& out, const VerticeRecord& v)
{
    return out << "(" << v.X << ", " << v.Y << ", type " << v.VerticeType << ")";
}

namespace support {

class RecordingFillWindow final : public CentreFillWindow
{
public:
    RecordingFillWindow(int32_t width, int32_t height) : Canvas(width, height), Width(width), Height(height)
    {
    }

    bool IsVisible() const override { return Visible; }
    platform::Canvas& Surface() override { return Canvas; }
    int32_t ClientWidth() const override { return Width; }
    int32_t ClientHeight() const override { return Height; }
    void DisplayCenteredMessage(const std::string& Text) override { Messages.push_back(Text); }
    bool IsTimeForFrame() override
    {
        ++FramesAsked;
        return FramesDue;
    }

    void Resize(int32_t width, int32_t height)
    {
        Width = width;
        Height = height;
        Canvas.Resize(width, height);
    }

    platform::headless::RecordingCanvas Canvas;
    bool Visible = true;
    int32_t Width;
    int32_t Height;
    std::vector<std::string> Messages;
    // Whether a frame is due whenever the search asks, and how often it asked.
    bool FramesDue = true;
    int FramesAsked = 0;
};

// One record of a patch or of the layout as the tests compare them.
struct Block
{
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Kind = 0;

    bool operator==(const Block&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Block& b)
{
    return out << "{" << b.X << ", " << b.Y << ", " << b.Width << ", " << b.Height << ", kind " << b.Kind
               << "}";
}

inline std::vector<Block> ReadPatch(ClassCentreFill& engine)
{
    std::vector<Block> blocks;
    engine.GotoFirstPaver();
    int32_t x = 0;
    int32_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    int32_t kind = 0;
    while (engine.GetNextPaver(x, y, width, height, kind)) {
        blocks.push_back(Block{x, y, width, height, kind});
    }
    return blocks;
}

inline std::vector<Block> ReadLayout(ClassTheSolution& solution)
{
    std::vector<Block> blocks;
    for (const PaverRecord& r : ReadRecords(solution)) {
        blocks.push_back(Block{r.X, r.Y, r.Width, r.Height, r.PerimState});
    }
    return blocks;
}

class FillWorld
{
public:
    explicit FillWorld(uint64_t seed = 20050601) : Headless(seed) {}

    // The design, with its perimeter framed and no cell excluded.
    bool Define(int32_t family, const EntryNumbers& used, int32_t widthInMM, int32_t heightInMM)
    {
        // Landscape, as the wizard would have the user turn it, so no question is asked.
        if (widthInMM < heightInMM) {
            std::swap(widthInMM, heightInMM);
        }
        if (!DefineDesign(World.CurrentProblem, family, used, widthInMM, heightInMM)) {
            return false;
        }
        World.ThePerimeter.NewPerimeter();
        World.TheSolution.NewSolution();
        return true;
    }

    std::unique_ptr<ClassCentreFill> MakeEngine(CentreFillWindow* window = nullptr)
    {
        return std::make_unique<ClassCentreFill>(World.ThePlatform, World.CurrentProblem, World.ThePerimeter,
                                                 World.TheSolution, World.PaverColour, window);
    }

    // The plain search, to run beside the engine in a world of its own with the same seed.
    std::unique_ptr<ClassCentreFill> MakeLiteralEngine(CentreFillWindow* window = nullptr)
    {
        return std::make_unique<LiteralCentreFill>(World.ThePlatform, World.CurrentProblem,
                                                   World.ThePerimeter, World.TheSolution, World.PaverColour,
                                                   window);
    }

    platform::headless::HeadlessPlatform Headless;
    Globals World{Headless.Bundle()};
};

} // namespace support

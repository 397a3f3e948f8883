// The picture puts its figures into the pixels only when it is looked at, and drops the figures a
// later opaque box covers whole. What it then shows must be, pixel for pixel, what drawing every
// figure at once gives.

#include "platform/qt/QImageCanvas.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

using platform::Rgb;
using platform::qt::QImageCanvas;

namespace {

using Step = std::function<void(QImageCanvas&)>;

// Draws the steps twice: looking at the picture after every step (so each is drawn at once), and
// looking only at the end.
void ExpectSamePicture(const std::vector<Step>& steps, int width = 120, int height = 90)
{
    QImageCanvas atOnce(width, height, Rgb(10, 20, 30));
    QImageCanvas later(width, height, Rgb(10, 20, 30));
    for (const Step& step : steps) {
        step(atOnce);
        // Reading the image makes the canvas put every waiting figure into its pixels. So `atOnce`
        // never holds more than one figure, and the returned copy is thrown away.
        static_cast<void>(atOnce.Image());
        // The same step goes to `later`, which is not looked at until the end. Its figures pile
        // up, and the canvas is free to drop any that a later opaque box covers whole.
        step(later);
    }
    // `later` is read first, so its whole backlog is drawn here. QImage equality compares size,
    // format and every pixel.
    EXPECT_EQ(later.Image(), atOnce.Image());
    // Dropping covered figures must not lose the drawing state. Both canvases end in the state set
    // by the last step.
    EXPECT_EQ(later.GetDrawingState(), atOnce.GetDrawingState()) << "the drawing state is the last one set";
}

// A random figure in a random drawing state, sometimes a box over most of the picture.
Step RandomStep(std::mt19937& random)
{
    // uniform_int_distribution includes both ends. For example, `pick(0, 3) == 0` holds one time
    // in four.
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    platform::DrawingState state;
    state.PenColour = Rgb(static_cast<uint32_t>(pick(0, 255)), static_cast<uint32_t>(pick(0, 255)), 7);
    state.FillColour = Rgb(3, static_cast<uint32_t>(pick(0, 255)), static_cast<uint32_t>(pick(0, 255)));
    // One figure in four gets a transparent fill, and one in four is drawn in not-XOR mode.
    state.Fill = pick(0, 3) == 0 ? platform::FillStyleTransparent : platform::FillStyleSolid;
    state.Mode = pick(0, 3) == 0 ? platform::DrawModeNotXorPen : platform::DrawModeCopyPen;
    // One figure in five has a wide pen of 2 to 5 pixels. The rest have width 1.
    state.PenWidth = pick(0, 4) == 0 ? pick(2, 5) : 1;
    // Each style value from 0 to 4 is tried, dashed ones included.
    state.Style = static_cast<platform::PenStyle>(pick(0, 4));
    // The kind picks the figure: 0–1 a line (2 in 10), 2–4 a box (3 in 10), 5 a filled box, 6 a
    // circle, and 7–9 a box over most of the picture (3 in 10).
    const int kind = pick(0, 9);
    // The corners range 20 pixels past each edge of the 120 x 90 picture. So figures are often cut
    // by the edge or lie wholly outside it.
    const int x1 = pick(-20, 140);
    const int y1 = pick(-20, 110);
    const int x2 = pick(-20, 140);
    const int y2 = pick(-20, 110);
    // The radius runs from 0.0 to 40.0 in steps of a tenth.
    const double radius = pick(0, 400) / 10.0;
    // Most of the picture, as a progress window's clear is.
    const QRect cover(QPoint(pick(-5, 3), pick(-5, 3)), QPoint(pick(100, 125), pick(70, 95)));
    // Everything is captured by value, so the step draws the same figure each time it is run on
    // either canvas.
    return [=](QImageCanvas& c) {
        c.SetDrawingState(state);
        switch (kind) {
        case 0:
        case 1:
            c.Line(x1, y1, x2, y2);
            break;
        case 2:
        case 3:
        case 4:
            c.Box(x1, y1, x2, y2);
            break;
        case 5:
            c.FilledBox(x1, y1, x2, y2);
            break;
        case 6:
            c.Circle(x1, y1, radius);
            break;
        default:
            // The cover uses the random state too. It may be transparent or not-XOR, so it may
            // cover nothing, and the canvas must tell which covers are opaque.
            c.Box(cover.left(), cover.top(), cover.right(), cover.bottom());
            break;
        }
    };
}

TEST(QImageCanvasDeferred, AnyRunOfFiguresEndsInThePictureDrawingThemAtOnceGives)
{
    // Fixed seeds make each run repeatable: 40 seeds with 60 figures each. The trace names the
    // seed that failed.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        std::vector<Step> steps;
        for (int i = 0; i < 60; ++i) {
            steps.push_back(RandomStep(random));
        }
        ExpectSamePicture(steps);
    }
}

TEST(QImageCanvasDeferred, CoversClearsResizesAndDirectPaintingKeepTheOrderOfDrawing)
{
    struct Case
    {
        std::string Name;
        std::vector<Step> Steps;
    };
    // Each box sets its pen, fill, fill style and mode itself, so it looks the same whatever came
    // before it.
    const auto box = [](int x1, int y1, int x2, int y2, platform::Colour fill, platform::DrawMode mode) {
        return Step([=](QImageCanvas& c) {
            c.SetPenColour(Rgb(0, 0, 0));
            c.SetFillColour(fill);
            c.SetFillStyle(platform::FillStyleSolid);
            c.SetDrawMode(mode);
            c.Box(x1, y1, x2, y2);
        });
    };
    // This diagonal runs corner to corner and is drawn twice in some cases. The second drawing
    // undoes the first only if nothing between them was dropped or reordered.
    const Step xorLine = [](QImageCanvas& c) {
        c.SetDrawMode(platform::DrawModeNotXorPen);
        c.SetPenColour(Rgb(255, 255, 255));
        c.Line(0, 0, 119, 89);
    };
    const std::vector<Case> cases = {
        {"a cover over blocks, then blocks again",
         {box(10, 10, 30, 20, Rgb(200, 0, 0), platform::DrawModeCopyPen),
          box(1, 1, 110, 80, Rgb(0, 0, 200), platform::DrawModeCopyPen),
          box(40, 40, 60, 50, Rgb(0, 200, 0), platform::DrawModeCopyPen)}},
        {"a box that covers only part of what came before",
         {box(10, 10, 100, 80, Rgb(200, 0, 0), platform::DrawModeCopyPen),
          box(20, 20, 50, 50, Rgb(0, 0, 200), platform::DrawModeCopyPen)}},
        {"a not-xor box covers nothing",
         {xorLine, box(0, 0, 119, 89, Rgb(9, 9, 9), platform::DrawModeNotXorPen), xorLine}},
        {"a rubber band drawn twice over a cover",
         {box(0, 0, 119, 89, Rgb(50, 60, 70), platform::DrawModeCopyPen), xorLine, xorLine}},
        {"a clear in between",
         {box(10, 10, 30, 20, Rgb(200, 0, 0), platform::DrawModeCopyPen),
          [](QImageCanvas& c) { c.Clear(Rgb(1, 1, 1)); }, xorLine}},
        {"a resize in between",
         {box(10, 10, 100, 80, Rgb(200, 0, 0), platform::DrawModeCopyPen),
          [](QImageCanvas& c) { c.Resize(60, 50, Rgb(5, 5, 5)); }, xorLine,
          [](QImageCanvas& c) { c.Resize(120, 90, Rgb(6, 6, 6)); }}},
        {"painting directly in between",
         {box(10, 10, 100, 80, Rgb(200, 0, 0), platform::DrawModeCopyPen),
          [](QImageCanvas& c) {
              // The direct paint must land after the red box and before the line. So any figures
              // still waiting have to reach the pixels before the painter runs.
              c.PaintDirectly([](QPainter& painter) { painter.fillRect(QRect(0, 0, 50, 50), Qt::white); });
          },
          xorLine}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectSamePicture(c.Steps);
    }
}

// 9000 lines pile up unseen. Every third one is not-XOR, so dropping or reordering any of them
// would leave a different picture.
TEST(QImageCanvasDeferred, ThousandsOfFiguresNobodyLooksAtStillComeOutRight)
{
    std::vector<Step> steps;
    for (int i = 0; i < 9000; ++i) {
        steps.push_back([i](QImageCanvas& c) {
            c.SetDrawMode(i % 3 == 0 ? platform::DrawModeNotXorPen : platform::DrawModeCopyPen);
            // The first colour part cycles through 0–255. The second is `i / 256`, from 0 to 35.
            c.SetPenColour(Rgb(static_cast<uint32_t>(i % 256), static_cast<uint32_t>(i / 256), 0));
            c.Line(i % 120, 0, 119 - i % 120, 89);
        });
    }
    ExpectSamePicture(steps);
}

} // namespace

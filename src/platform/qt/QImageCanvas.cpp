#include "platform/qt/QImageCanvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>

namespace platform::qt {

namespace {

using Wide = int64_t;

// An inclusive pixel rectangle in 64 bits, so that corners far off the picture cannot overflow.
struct Piece
{
    Wide Left;
    Wide Top;
    Wide Right;
    Wide Bottom;
};

// The part of a piece on the picture; empty when none is.
QRect Clipped(const Piece& piece, const QRect& bounds)
{
    const Wide left = std::max<Wide>(piece.Left, bounds.left());
    const Wide top = std::max<Wide>(piece.Top, bounds.top());
    const Wide right = std::min<Wide>(piece.Right, bounds.right());
    const Wide bottom = std::min<Wide>(piece.Bottom, bounds.bottom());
    if (left > right || top > bottom) {
        return QRect();
    }
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}

// The few rectangles of a box or an axis line, kept without an allocation: a redraw draws
// thousands of such figures.
struct FewPieces
{
    std::array<QRect, 4> Items;
    std::size_t Count = 0;

    void push_back(const QRect& piece) { Items[Count++] = piece; }
    operator std::span<const QRect>() const { return {Items.data(), Count}; }
};

template <typename Pieces> void AddClipped(Pieces& pieces, const Piece& piece, const QRect& bounds)
{
    const QRect clipped = Clipped(piece, bounds);
    if (!clipped.isNull()) {
        pieces.push_back(clipped);
    }
}

// Whether outer holds every pixel of inner; both are valid. Written out, as QRect's own are calls,
// and a redraw keeps thousands of figures.
bool Covers(const QRect& outer, const QRect& inner)
{
    return outer.left() <= inner.left() && outer.top() <= inner.top() && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

// The smallest rectangle holding both valid rectangles.
QRect Joined(const QRect& first, const QRect& second)
{
    return QRect(QPoint(std::min(first.left(), second.left()), std::min(first.top(), second.top())),
                 QPoint(std::max(first.right(), second.right()), std::max(first.bottom(), second.bottom())));
}

Piece Normalised(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return Piece{std::min<Wide>(x1, x2), std::min<Wide>(y1, y2), std::max<Wide>(x1, x2),
                 std::max<Wide>(y1, y2)};
}

bool HasInside(const Piece& box)
{
    return box.Right - box.Left + 1 > 2 && box.Bottom - box.Top + 1 > 2;
}

// Joins single pixels into runs along each row; duplicates collapse, so no pixel is painted twice.
std::vector<QRect> RowRuns(std::vector<std::pair<int, int>>& pixels)
{
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    std::vector<QRect> runs;
    std::size_t i = 0;
    while (i < pixels.size()) {
        const int y = pixels[i].first;
        const int start = pixels[i].second;
        int end = start;
        std::size_t j = i + 1;
        while (j < pixels.size() && pixels[j].first == y && pixels[j].second == end + 1) {
            ++end;
            ++j;
        }
        runs.push_back(QRect(QPoint(start, y), QPoint(end, y)));
        i = j;
    }
    return runs;
}

// On and off lengths along the line, in pixels, starting with "on".
std::span<const int> DashPattern(PenStyle style)
{
    static constexpr std::array<int, 2> Dash{18, 6};
    static constexpr std::array<int, 2> Dot{3, 3};
    static constexpr std::array<int, 4> DashDot{9, 6, 3, 6};
    static constexpr std::array<int, 6> DashDotDot{9, 3, 3, 3, 3, 3};
    switch (style) {
    case PenStyleDash:
        return Dash;
    case PenStyleDot:
        return Dot;
    case PenStyleDashDot:
        return DashDot;
    case PenStyleDashDotDot:
        return DashDotDot;
    default:
        return {};
    }
}

bool IsPenDown(std::span<const int> pattern, Wide step)
{
    if (pattern.empty()) {
        return true;
    }
    Wide total = 0;
    for (const int length : pattern) {
        total += length;
    }
    Wide position = step % total;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        if (position < pattern[k]) {
            return k % 2 == 0;
        }
        position -= pattern[k];
    }
    return true;
}

Wide FloorDivide(__int128 numerator, __int128 denominator)
{
    __int128 quotient = numerator / denominator;
    if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) {
        --quotient;
    }
    return static_cast<Wide>(quotient);
}

// The largest whole d >= 0 with d * d < limit, or -1 when there is none.
Wide LargestBelow(double limit)
{
    if (!(limit > 0.0)) {
        return -1;
    }
    auto candidate = static_cast<Wide>(std::floor(std::sqrt(limit)));
    while (candidate >= 0 && static_cast<double>(candidate) * static_cast<double>(candidate) >= limit) {
        --candidate;
    }
    while (static_cast<double>(candidate + 1) * static_cast<double>(candidate + 1) < limit) {
        ++candidate;
    }
    return candidate;
}

QRgb* RowOf(uchar* bits, qsizetype bytesPerLine, int y)
{
    return reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
}

// The pixels from first up to last in the colour, or, in not-XOR mode, each turned to not (colour
// xor pixel) with the picture kept opaque.
template <bool NotXor> void PaintRun(QRgb* first, QRgb* last, QRgb colour)
{
    if constexpr (NotXor) {
        for (; first != last; ++first) {
            *first = ~(colour ^ *first) | 0xFF000000u;
        }
    } else {
        // Four pixels a store: a layout's runs are a dozen pixels or so, and the plain loop, which the
        // compiler leaves unvectorised, would store them one by one.
        const std::array<QRgb, 4> four{colour, colour, colour, colour};
        for (; last - first >= 4; first += 4) {
            std::memcpy(first, four.data(), sizeof four);
        }
        for (; first != last; ++first) {
            *first = colour;
        }
    }
}

// One box's pixels on the picture: Reach is the part of the box on it; a side off it is -1.
struct BoxPixels
{
    uchar* Bits = nullptr;
    qsizetype BytesPerLine = 0;
    QRect Reach;
    QRgb Pen = 0;
    QRgb Fill = 0;
    bool AllOutline = false; // two pixels thin or less
    bool Filled = false;
    bool TopRow = false;
    bool BottomRow = false;
    int LeftSide = -1;
    int RightSide = -1;
    int InsideLeft = 0;
    int InsideRight = -1;
};

// Row by row, the outline and the inside together, each pixel painted once: a layout's boxes are a
// few pixels across, and as five rectangles their sides would take a loop a row for one pixel.
template <bool NotXor> void PaintBox(const BoxPixels& box)
{
    const QRect& reach = box.Reach;
    int y = reach.top();
    int lastInner = reach.bottom();
    if (!box.AllOutline) {
        if (box.TopRow) {
            QRgb* const line = RowOf(box.Bits, box.BytesPerLine, y++);
            PaintRun<NotXor>(line + reach.left(), line + reach.right() + 1, box.Pen);
        }
        if (box.BottomRow) {
            --lastInner;
        }
        const bool inside = box.Filled && box.InsideLeft <= box.InsideRight;
        for (; y <= lastInner; ++y) {
            QRgb* const line = RowOf(box.Bits, box.BytesPerLine, y);
            if (box.LeftSide >= 0) {
                PaintRun<NotXor>(line + box.LeftSide, line + box.LeftSide + 1, box.Pen);
            }
            if (inside) {
                PaintRun<NotXor>(line + box.InsideLeft, line + box.InsideRight + 1, box.Fill);
            }
            if (box.RightSide >= 0) {
                PaintRun<NotXor>(line + box.RightSide, line + box.RightSide + 1, box.Pen);
            }
        }
    }
    for (; y <= reach.bottom(); ++y) {
        QRgb* const line = RowOf(box.Bits, box.BytesPerLine, y);
        PaintRun<NotXor>(line + reach.left(), line + reach.right() + 1, box.Pen);
    }
}

} // namespace

QImageCanvas::QImageCanvas(int32_t width, int32_t height, Colour background)
    : Picture(std::max(0, width), std::max(0, height), QImage::Format_RGB32)
{
    Picture.fill(ToQColor(background));
}

void QImageCanvas::Resize(int32_t width, int32_t height, Colour background)
{
    ShowsLayer = false;
    Flush();
    QImage resized(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    resized.fill(ToQColor(background));
    if (!resized.isNull() && !Picture.isNull()) {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, Picture);
    }
    Picture = std::move(resized);
    Changed();
}

void QImageCanvas::PaintDirectly(const std::function<void(QPainter&)>& painting)
{
    ShowsLayer = false;
    Flush();
    if (Picture.isNull()) {
        return;
    }
    {
        QPainter painter(&Picture);
        painting(painter);
    }
    Changed();
}

int QImageCanvas::AddChangeListener(std::function<void()> listener)
{
    const int key = NextListenerKey++;
    Listeners.emplace_back(key, std::move(listener));
    return key;
}

void QImageCanvas::RemoveChangeListener(int key)
{
    std::erase_if(Listeners, [key](const auto& entry) { return entry.first == key; });
}

void QImageCanvas::Changed()
{
    for (const auto& entry : Listeners) {
        entry.second();
    }
}

QColor QImageCanvas::ToQColor(Colour colour)
{
    constexpr Colour SystemColourFlag = 0x80000000u;
    constexpr Colour ButtonFace = 0x8000000Fu;
    if (colour == ButtonFace) {
        return QGuiApplication::palette().color(QPalette::Button);
    }
    if ((colour & SystemColourFlag) != 0) {
        return QColor(Qt::black); // no other system colour is ever asked for
    }
    return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                  static_cast<int>((colour >> 16) & 0xFFu));
}

QRgb QImageCanvas::PixelOf(Colour colour)
{
    constexpr Colour SystemColourFlag = 0x80000000u;
    return (colour & SystemColourFlag) != 0
               ? ToQColor(colour).rgb() | 0xFF000000u
               : qRgb(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                      static_cast<int>((colour >> 16) & 0xFFu));
}

uchar* QImageCanvas::PixelsToDraw()
{
    return Pixels != nullptr ? Pixels : Picture.bits();
}

void QImageCanvas::Paint(std::span<const QRect> pieces, Colour colour)
{
    if (pieces.empty() || Picture.isNull()) {
        return;
    }
    // Written straight into the picture's pixels: the figures are many and small (a redraw of a large
    // grid is thousands of boxes), and a painter for each would cost more than the pixels.
    const QRgb painted = PixelOf(colour);
    uchar* const bits = PixelsToDraw();
    const qsizetype bytesPerLine = Picture.bytesPerLine();
    const bool notXor = GetDrawMode() == DrawModeNotXorPen;
    for (const QRect& piece : pieces) {
        for (int y = piece.top(); y <= piece.bottom(); ++y) {
            QRgb* const line = RowOf(bits, bytesPerLine, y);
            if (notXor) {
                PaintRun<true>(line + piece.left(), line + piece.right() + 1, painted);
            } else {
                PaintRun<false>(line + piece.left(), line + piece.right() + 1, painted);
            }
        }
    }
}

void QImageCanvas::Clear(Colour background)
{
    ShowsLayer = false;
    Pending.clear();
    PendingExtent = QRect();
    Picture.fill(ToQColor(background));
    Changed();
}

void QImageCanvas::KeepLayer()
{
    Flush();
    Layer = Picture;
    LayerState = GetDrawingState();
    ShowsLayer = true;
}

bool QImageCanvas::RestoreLayer()
{
    if (Layer.isNull() || Layer.size() != Picture.size()) {
        return false;
    }
    Pending.clear();
    PendingExtent = QRect();
    if (!ShowsLayer) {
        if (Picture.format() == Layer.format() && Picture.bytesPerLine() == Layer.bytesPerLine()) {
            // Copied into the picture's own pixels: sharing the layer's would only put off the copy
            // to the first figure after, into memory freshly taken from the system, page by page.
            std::memcpy(PixelsToDraw(), Layer.constBits(), static_cast<std::size_t>(Layer.sizeInBytes()));
        } else {
            Picture = Layer;
        }
        Changed();
    }
    SetDrawingState(LayerState);
    ShowsLayer = true;
    return true;
}

const QImage& QImageCanvas::Image() const
{
    // The kept figures belong to the picture already; only its pixels lag behind.
    const_cast<QImageCanvas*>(this)->Flush();
    return Picture;
}

void QImageCanvas::Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const Piece box = Normalised(x1, y1, x2, y2);
    const bool opaque = GetDrawMode() == DrawModeCopyPen && GetFillStyle() == FillStyleSolid;
    Record(Figure{Figure::BoxFigure, x1, y1, x2, y2, 0.0, GetDrawingState()}, Clipped(box, Bounds()), opaque);
}

void QImageCanvas::FilledBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const Piece box = Normalised(x1, y1, x2, y2);
    const bool opaque = GetDrawMode() == DrawModeCopyPen;
    Record(Figure{Figure::FilledBoxFigure, x1, y1, x2, y2, 0.0, GetDrawingState()}, Clipped(box, Bounds()),
           opaque);
}

void QImageCanvas::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // A wide pen spreads round the ideal pixel.
    const Wide spread = std::clamp(GetPenWidth(), 1, 255);
    Piece reach = Normalised(x1, y1, x2, y2);
    reach = Piece{reach.Left - spread, reach.Top - spread, reach.Right + spread, reach.Bottom + spread};
    Record(Figure{Figure::LineFigure, x1, y1, x2, y2, 0.0, GetDrawingState()}, Clipped(reach, Bounds()),
           false);
}

void QImageCanvas::Circle(int32_t centreX, int32_t centreY, double radius)
{
    if (!(radius >= 0.0) || !std::isfinite(radius)) {
        return;
    }
    const double outer = radius + std::clamp(GetPenWidth(), 1, 255) / 2.0 + 1.0;
    const Wide reach = static_cast<Wide>(std::min(std::ceil(outer), 4.0e9));
    const Piece around{Wide{centreX} - reach, Wide{centreY} - reach, Wide{centreX} + reach,
                       Wide{centreY} + reach};
    Record(Figure{Figure::CircleFigure, centreX, centreY, 0, 0, radius, GetDrawingState()},
           Clipped(around, Bounds()), false);
}

void QImageCanvas::Record(const Figure& figure, const QRect& extent, bool opaque)
{
    if (extent.isEmpty()) {
        return; // wholly off the picture
    }
    ShowsLayer = false;
    if (Pending.empty()) {
        PendingExtent = extent;
    } else if (opaque && Covers(extent, PendingExtent)) {
        Pending.clear();
        PendingExtent = extent;
    } else {
        PendingExtent = Joined(PendingExtent, extent);
    }
    // Whoever shows the picture repaints from Image, which draws every figure kept by then: the
    // first figure after a look is news to them, the others not.
    const bool news = Pending.empty();
    Pending.push_back(figure);
    // A picture nobody looks at still keeps its memory bounded.
    constexpr std::size_t MostKept = 4096;
    if (Pending.size() >= MostKept) {
        Flush();
    }
    if (news) {
        Changed();
    }
}

void QImageCanvas::Flush()
{
    if (Pending.empty()) {
        return;
    }
    const DrawingState current = GetDrawingState();
    // Asking the picture for its pixels checks whether they are shared each time: once will do.
    Pixels = Picture.isNull() ? nullptr : Picture.bits();
    for (const Figure& figure : Pending) {
        DrawNow(figure);
    }
    Pixels = nullptr;
    SetDrawingState(current);
    Pending.clear();
    PendingExtent = QRect();
}

void QImageCanvas::DrawNow(const Figure& figure)
{
    SetDrawingState(figure.State);
    switch (figure.What) {
    case Figure::LineFigure:
        LineNow(figure.X1, figure.Y1, figure.X2, figure.Y2);
        break;
    case Figure::BoxFigure:
        BoxNow(figure.X1, figure.Y1, figure.X2, figure.Y2);
        break;
    case Figure::FilledBoxFigure:
        FilledBoxNow(figure.X1, figure.Y1, figure.X2, figure.Y2);
        break;
    case Figure::CircleFigure:
        CircleNow(figure.X1, figure.Y1, figure.Radius);
        break;
    }
}

void QImageCanvas::BoxNow(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const Piece box = Normalised(x1, y1, x2, y2);
    const QRect bounds = Bounds();
    BoxPixels pixels;
    pixels.Reach = Clipped(box, bounds);
    if (pixels.Reach.isNull()) {
        return;
    }
    pixels.Bits = PixelsToDraw();
    pixels.BytesPerLine = Picture.bytesPerLine();
    pixels.Pen = PixelOf(GetPenColour());
    pixels.AllOutline = !HasInside(box);
    pixels.Filled = !pixels.AllOutline && GetFillStyle() == FillStyleSolid;
    pixels.Fill = pixels.Filled ? PixelOf(GetFillColour()) : 0;
    pixels.TopRow = box.Top >= bounds.top();
    pixels.BottomRow = box.Bottom <= bounds.bottom();
    pixels.LeftSide = box.Left >= bounds.left() ? static_cast<int>(box.Left) : -1;
    pixels.RightSide = box.Right <= bounds.right() ? static_cast<int>(box.Right) : -1;
    pixels.InsideLeft = static_cast<int>(std::max<Wide>(box.Left + 1, bounds.left()));
    pixels.InsideRight = static_cast<int>(std::min<Wide>(box.Right - 1, bounds.right()));
    if (GetDrawMode() == DrawModeNotXorPen) {
        PaintBox<true>(pixels);
    } else {
        PaintBox<false>(pixels);
    }
}

void QImageCanvas::FilledBoxNow(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    FewPieces pieces;
    AddClipped(pieces, Normalised(x1, y1, x2, y2), Bounds());
    Paint(pieces, GetPenColour());
}

void QImageCanvas::LineNow(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int width = std::clamp(GetPenWidth(), 1, 255);
    const int before = (width - 1) / 2; // a wider pen spreads round the ideal pixel
    const int after = width / 2;
    const std::span<const int> pattern = width == 1 ? DashPattern(GetPenStyle()) : std::span<const int>{};

    const Wide dx = Wide{x2} - x1;
    const Wide dy = Wide{y2} - y1;
    if (pattern.empty() && (dx == 0 || dy == 0)) {
        // A solid line along an axis is one rectangle, however wide the pen; grids are drawn of them.
        const Piece box = Normalised(x1, y1, x2, y2);
        FewPieces pieces;
        AddClipped(pieces, {box.Left - before, box.Top - before, box.Right + after, box.Bottom + after},
                   Bounds());
        Paint(pieces, GetPenColour());
        return;
    }
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const Wide steps = std::max(std::llabs(dx), std::llabs(dy));
    const Wide majorStart = alongX ? x1 : y1;
    const Wide minorStart = alongX ? y1 : x1;
    const Wide majorDirection = (alongX ? dx : dy) < 0 ? -1 : 1;
    const Wide minorDelta = alongX ? dy : dx;

    // Only the steps whose pixels can reach the picture are walked, however long the line is.
    const QRect bounds = Bounds();
    const Wide low = (alongX ? bounds.left() : bounds.top()) - before - after;
    const Wide high = (alongX ? bounds.right() : bounds.bottom()) + before + after;
    Wide firstStep = majorDirection > 0 ? low - majorStart : majorStart - high;
    Wide lastStep = majorDirection > 0 ? high - majorStart : majorStart - low;
    firstStep = std::max<Wide>(firstStep, 0);
    lastStep = std::min<Wide>(lastStep, steps);

    std::vector<std::pair<int, int>> pixels;
    for (Wide step = firstStep; step <= lastStep; ++step) {
        if (!IsPenDown(pattern, step)) {
            continue;
        }
        const Wide major = majorStart + step * majorDirection;
        // The minor coordinate nearest the ideal line, halves rounded up.
        const Wide minor = steps == 0 ? minorStart
                                      : minorStart + FloorDivide(__int128{2} * step * minorDelta + steps,
                                                                 __int128{2} * steps);
        const Wide px = alongX ? major : minor;
        const Wide py = alongX ? minor : major;
        for (Wide y = py - before; y <= py + after; ++y) {
            for (Wide x = px - before; x <= px + after; ++x) {
                if (x >= bounds.left() && x <= bounds.right() && y >= bounds.top() && y <= bounds.bottom()) {
                    pixels.emplace_back(static_cast<int>(y), static_cast<int>(x));
                }
            }
        }
    }
    Paint(RowRuns(pixels), GetPenColour());
}

void QImageCanvas::CircleNow(int32_t centreX, int32_t centreY, double radius)
{
    if (!(radius >= 0.0) || !std::isfinite(radius)) {
        return;
    }
    const double width = std::clamp(GetPenWidth(), 1, 255);
    const double outer = radius + width / 2.0;
    const double inner = radius - width / 2.0;
    const QRect bounds = Bounds();
    // A pixel belongs to the ring when its distance d from the centre has inner <= d < outer.
    const Wide reach = static_cast<Wide>(std::min(std::floor(outer), 4.0e9));
    const Wide firstRow = std::max<Wide>(Wide{centreY} - reach, bounds.top());
    const Wide lastRow = std::min<Wide>(Wide{centreY} + reach, bounds.bottom());
    std::vector<QRect> pieces;
    for (Wide y = firstRow; y <= lastRow; ++y) {
        const double dy = static_cast<double>(y - centreY);
        const Wide outside = LargestBelow(outer * outer - dy * dy);
        if (outside < 0) {
            continue;
        }
        const Wide hole = inner > 0.0 ? LargestBelow(inner * inner - dy * dy) : -1;
        if (hole < 0) {
            AddClipped(pieces, {centreX - outside, y, centreX + outside, y}, bounds);
        } else {
            AddClipped(pieces, {centreX - outside, y, centreX - hole - 1, y}, bounds);
            AddClipped(pieces, {centreX + hole + 1, y, centreX + outside, y}, bounds);
        }
    }
    Paint(pieces, GetPenColour());
}

} // namespace platform::qt

// A busy or printing animation file: it is read whole, every frame decoded, or refused with a reason,
// the same from its bytes as from the file; what is read is a player's to show without further checks.

#include "fuzz/FuzzTargets.h"

#include "fuzz/FuzzSupport.h"
#include "platform/AviFile.h"

#include <filesystem>
#include <string>

namespace fuzz {

namespace {

// Returns an empty Verdict when the animation can be played as read, or a reason. Sides must lie
// in 1 to MaxSide, and frames times width times height, worked in int64_t, must stay within
// MaxDecodedPixels; 10 frames of 100 x 100 count 100000 pixels.
Verdict Check(const platform::AviFile& animation)
{
    const int64_t width = animation.Width();
    const int64_t height = animation.Height();
    if (width < 1 || height < 1 || width > platform::AviFile::MaxSide ||
        height > platform::AviFile::MaxSide) {
        return "a picture of " + std::to_string(width) + " x " + std::to_string(height);
    }
    if (animation.FrameCount() < 1 ||
        animation.FrameCount() * width * height > platform::AviFile::MaxDecodedPixels) {
        return std::to_string(animation.FrameCount()) + " frames";
    }
    if (animation.MicrosecondsPerFrame() == 0) {
        return "no time per frame";
    }
    // Each frame must hold exactly one index per pixel.
    for (int32_t frame = 0; frame < animation.FrameCount(); ++frame) {
        if (static_cast<int64_t>(animation.FrameIndices(frame).size()) != width * height) {
            return "frame " + std::to_string(frame) + " is not a whole picture";
        }
    }
    // Only frame 0 is turned into colours here, and it too must give one value per pixel.
    if (static_cast<int64_t>(animation.FrameRgb(0).size()) != width * height) {
        return "the first frame's colours are not a whole picture";
    }
    // Frame numbers -1 and FrameCount() lie outside the animation and must give empty results.
    if (!animation.FrameIndices(-1).empty() || !animation.FrameIndices(animation.FrameCount()).empty() ||
        !animation.FrameRgb(animation.FrameCount()).empty()) {
        return "a frame beyond the animation has pixels";
    }
    return {};
}

// Compares the header fields, the palette and each frame's indices; decoded colours are not
// compared.
bool SameAnimation(const platform::AviFile& a, const platform::AviFile& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.FrameCount() != b.FrameCount() ||
        a.MicrosecondsPerFrame() != b.MicrosecondsPerFrame() || a.Compression() != b.Compression() ||
        a.Palette() != b.Palette()) {
        return false;
    }
    for (int32_t frame = 0; frame < a.FrameCount(); ++frame) {
        if (a.FrameIndices(frame) != b.FrameIndices(frame)) {
            return false;
        }
    }
    return true;
}

} // namespace

Verdict ReadAnimation(Input input)
{
    const platform::AviReadResult fromBytes = platform::AviFile::FromBytes(input);
    // A read must give exactly one of an animation or a non-empty error.
    if (fromBytes.Animation.has_value() == !fromBytes.Error.empty()) {
        return "an animation and an error together, or neither";
    }
    if (fromBytes.Animation) {
        if (Verdict verdict = Check(*fromBytes.Animation); !verdict.empty()) {
            return "read: " + verdict;
        }
    }

    // The same bytes written to a scratch file must read with the same error text and, when they
    // read, as the same animation.
    const std::filesystem::path path = Scratch() / "input.avi";
    WriteBytes(path, input);
    const platform::AviReadResult fromFile = platform::AviFile::Read(path.string());
    if (fromFile.Error != fromBytes.Error ||
        fromFile.Animation.has_value() != fromBytes.Animation.has_value() ||
        (fromFile.Animation && !SameAnimation(*fromFile.Animation, *fromBytes.Animation))) {
        return "the file reads otherwise than its bytes";
    }
    return {};
}

} // namespace fuzz

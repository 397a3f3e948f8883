#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// How the pictures of an animation are stored in its file.
enum class AviCompression
{
    Uncompressed, // whole 8-bit pictures, rows bottom-up, each padded to 4 bytes
    Rle8,         // run-length coded changes over the previous picture
};

struct AviReadResult;

// A short palette animation read from a RIFF AVI file: the busy and printing animations of the
// status panel. Every frame is decoded when the file is read, so a player only picks frames by number
// and a damaged file is refused before anything is shown, never half-way through a loop.
class AviFile
{
public:
    // The largest width or height accepted; anything beyond is a damaged header, not an animation.
    static constexpr int32_t MaxSide = 4096;
    // The most decoded pixels (all frames together) held in memory, so a small damaged file that
    // claims thousands of large frames cannot exhaust it.
    static constexpr int64_t MaxDecodedPixels = 64LL * 1024 * 1024;
    // The largest file read at all.
    static constexpr int64_t MaxFileBytes = 64LL * 1024 * 1024;

    // Reads and decodes the file at path. A missing, unreadable or damaged file gives no animation and
    // a short reason.
    static AviReadResult Read(const std::string& path);
    // The same for the bytes of a file already in memory.
    static AviReadResult FromBytes(std::span<const uint8_t> bytes);

    int32_t Width() const { return FrameWidth; }
    int32_t Height() const { return FrameHeight; }
    int32_t FrameCount() const { return static_cast<int32_t>(Frames.size()); }
    // How long each frame stays on screen.
    uint32_t MicrosecondsPerFrame() const { return FrameMicroseconds; }
    AviCompression Compression() const { return Coding; }
    // All 256 entries as 0xFFRRGGBB; entries the file does not define are opaque black.
    const std::array<uint32_t, 256>& Palette() const { return Colours; }

    // Frame i as palette indices, Width() per row, top row first; empty for a frame that does not exist.
    const std::vector<uint8_t>& FrameIndices(int32_t frame) const;
    // Frame i as 0xFFRRGGBB pixels through the palette, Width() per row, top row first (the layout of a
    // 32-bit RGB image); empty for a frame that does not exist.
    std::vector<uint32_t> FrameRgb(int32_t frame) const;

private:
    friend class AviParser;

    int32_t FrameWidth = 0;
    int32_t FrameHeight = 0;
    uint32_t FrameMicroseconds = 0;
    AviCompression Coding = AviCompression::Uncompressed;
    std::array<uint32_t, 256> Colours{};
    std::vector<std::vector<uint8_t>> Frames;
};

// The animation, or, when there is none, why not.
struct AviReadResult
{
    std::optional<AviFile> Animation;
    std::string Error; // empty exactly when Animation holds the animation
};

} // namespace platform

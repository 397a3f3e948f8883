#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace support {

// The fields and coded frames of a small palette AVI. The defaults make a sound file; tests that want a
// damaged one change a field here or patch the written bytes.
struct AviContents
{
    int32_t Width = 0;
    int32_t Height = 0; // negative: whole pictures stored top row first
    uint32_t MicrosecondsPerFrame = 100000;
    uint32_t StreamScale = 0; // the stream's pace as scale / rate seconds; 0: MicrosecondsPerFrame
    uint32_t StreamRate = 1000000;
    uint32_t Compression = 0; // 0 whole pictures ("00db"), 1 run-length codes ("00dc")
    uint16_t BitsPerPixel = 8;
    uint32_t InfoHeaderSize = 40;
    std::vector<uint32_t> Palette;                 // 0xRRGGBB; the file holds exactly these entries
    std::vector<std::vector<uint8_t>> CodedFrames; // each frame chunk's data
    // Cut the main header, the stream header or the picture format to so many bytes; 0 keeps them whole.
    size_t MainHeaderBytes = 0;
    size_t StreamHeaderBytes = 0;
    size_t FormatBytes = 0;
    bool WithIndex = true;
};

std::vector<uint8_t> WriteAvi(const AviContents& contents);

// A picture (palette indices, top row first) as a whole-picture frame: rows bottom-up, each padded to
// 4 bytes.
std::vector<uint8_t> CodeUncompressed(std::span<const uint8_t> picture, int32_t width, int32_t height);

// A picture as run-length codes. With a previous picture, only the pixels that differ are coded and
// the rest is skipped; without one, every row is coded.
std::vector<uint8_t> CodeRle8(std::span<const uint8_t> picture, std::span<const uint8_t> previous,
                              int32_t width, int32_t height);

// A whole animation of the given pictures, in either coding, with a 256-colour palette.
std::vector<uint8_t> WriteAnimation(int32_t width, int32_t height, uint32_t compression,
                                    const std::vector<std::vector<uint8_t>>& pictures);

// The palette that WriteAnimation gives every file: entry i is 0xRRGGBB = (i, 255 - i, i * 7 mod 256).
uint32_t AnimationPaletteEntry(int index);

// Sets the size field of the first chunk with this FOURCC (a list counts by its type) in written bytes.
void PatchChunkSize(std::vector<uint8_t>& bytes, const std::string& fourcc, uint32_t size);
// Replaces every occurrence of one FOURCC by another in written bytes.
void ReplaceFourCC(std::vector<uint8_t>& bytes, const std::string& from, const std::string& to);

} // namespace support

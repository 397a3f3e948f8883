/*
 * Builds AVI files in memory for tests from 8-bit palette pictures, coding each frame either as
 * bottom-up rows padded to 4 bytes or as run-length codes with escapes. WriteAvi first builds the
 * main header, stream header and bitmap format as separate byte vectors, then wraps them in nested
 * RIFF chunks and lists, followed by the frame list and an optional index. The small Put helpers
 * write little-endian values, and PutChunk and PutList nest by building the inner vector first and
 * wrapping it. WriteAnimation joins coding and writing under a fixed palette, and PatchChunkSize
 * and ReplaceFourCC edit written bytes afterwards so that tests can damage a file on purpose.
 */
#include "support/AviWriter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace support {

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t value)
{
    // Only the low 16 bits are written, little-endian: 0x1234 gives 34 12.
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    // Writing the low half first keeps the whole value little-endian, so 0x11223344 becomes 44 33
    // 22 11.
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void PutFourCC(std::vector<uint8_t>& out, const char* fourcc)
{
    // Exactly four characters are read and no terminator is written.
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(fourcc[i]));
    }
}

void PutChunk(std::vector<uint8_t>& out, const char* fourcc, const std::vector<uint8_t>& data)
{
    PutFourCC(out, fourcc);
    // The size counts only the data and not the pad byte after an odd length: 5 data bytes give
    // size 5 but take 6 bytes after the 8-byte header.
    Put32(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() % 2 == 1) {
        out.push_back(0);
    }
}

void PutList(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    // A list's data begins with its type, so the LIST size includes those four bytes.
    std::vector<uint8_t> list;
    PutFourCC(list, type);
    list.insert(list.end(), data.begin(), data.end());
    PutChunk(out, "LIST", list);
}

// Codes a stretch of one row: runs where a value repeats three times or more, the rest given pixel by
// pixel (in one absolute run when there are at least three such pixels).
void CodeStretch(std::vector<uint8_t>& out, std::span<const uint8_t> pixels)
{
    // Length of the run of equal values starting at an index, capped at 255 because the count is a
    // single byte; it is always at least 1.
    const auto runAt = [&](size_t at) {
        size_t length = 1;
        while (at + length < pixels.size() && length < 255 && pixels[at + length] == pixels[at]) {
            ++length;
        }
        return length;
    };
    size_t at = 0;
    while (at < pixels.size()) {
        const size_t run = runAt(at);
        // Encoded run: count, then value, so 7 7 7 7 becomes 4 7.
        if (run >= 3) {
            out.push_back(static_cast<uint8_t>(run));
            out.push_back(pixels[at]);
            at += run;
            continue;
        }
        // Pixels are gathered up to the next run of three or more, stepping over whole short runs
        // so that a pair is not split.
        size_t end = at;
        while (end < pixels.size() && end - at < 255 && runAt(end) < 3) {
            end += runAt(end);
        }
        // Stepping by runs can overshoot the limit: from 254 a run of 2 reaches 256, and the cap
        // pulls the end back to 255.
        end = std::min(end, at + 255);
        const size_t count = end - at;
        // Absolute mode is 0, count, then the pixels, padded to an even length; counts 0, 1 and 2
        // after a 0 are the escapes, so it needs at least three pixels.
        if (count >= 3) {
            out.push_back(0);
            out.push_back(static_cast<uint8_t>(count));
            out.insert(out.end(), pixels.begin() + static_cast<ptrdiff_t>(at),
                       pixels.begin() + static_cast<ptrdiff_t>(end));
            if (count % 2 == 1) {
                out.push_back(0);
            }
        } else {
            // One or two leftover pixels are each coded as a run of length 1.
            for (size_t i = at; i < end; ++i) {
                out.push_back(1);
                out.push_back(pixels[i]);
            }
        }
        at = end;
    }
}

// Moves right and up with skips of at most 255 each way.
void CodeSkip(std::vector<uint8_t>& out, int64_t right, int64_t up)
{
    // Delta escape 0 2 dx dy, split into steps of at most 255: right 300 and up 1 give 0 2 255 1,
    // then 0 2 45 0.
    while (right > 0 || up > 0) {
        const int64_t dx = std::min<int64_t>(right, 255);
        const int64_t dy = std::min<int64_t>(up, 255);
        out.insert(out.end(), {0, 2, static_cast<uint8_t>(dx), static_cast<uint8_t>(dy)});
        right -= dx;
        up -= dy;
    }
}

} // namespace

std::vector<uint8_t> WriteAvi(const AviContents& contents)
{
    // Compression 1 gives 00dc chunks and the mrle handler; any other value is written as whole
    // pictures, with 00db and DIB.
    const bool compressed = contents.Compression == 1;
    const char* frameId = compressed ? "00dc" : "00db";
    const uint32_t width = static_cast<uint32_t>(contents.Width);
    // A negative height, meaning a top-down picture, is made positive for the headers' sizes,
    // while the bitmap format below keeps the signed value.
    const auto height =
        static_cast<uint32_t>(contents.Height < 0 ? -int64_t{contents.Height} : contents.Height);
    // The largest coded frame sets the suggested buffer size in both headers.
    size_t largestFrame = 0;
    for (const auto& frame : contents.CodedFrames) {
        largestFrame = std::max(largestFrame, frame.size());
    }
    const auto frameCount = static_cast<uint32_t>(contents.CodedFrames.size());

    std::vector<uint8_t> mainHeader;
    Put32(mainHeader, contents.MicrosecondsPerFrame);
    Put32(mainHeader, 0);                             // no promise about the data rate
    Put32(mainHeader, 0);                             // no padding granularity
    // Flag 0x10 announces the idx1 chunk, so it is set only when one is written.
    Put32(mainHeader, contents.WithIndex ? 0x10 : 0); // has an index
    Put32(mainHeader, frameCount);
    Put32(mainHeader, 0);                                   // no initial frames
    Put32(mainHeader, 1);                                   // one stream
    Put32(mainHeader, static_cast<uint32_t>(largestFrame)); // buffer a player needs
    Put32(mainHeader, width);
    Put32(mainHeader, height);
    for (int i = 0; i < 4; ++i) {
        Put32(mainHeader, 0);
    }

    std::vector<uint8_t> streamHeader;
    PutFourCC(streamHeader, "vids");
    PutFourCC(streamHeader, compressed ? "mrle" : "DIB ");
    Put32(streamHeader, 0); // flags
    Put16(streamHeader, 0); // priority
    Put16(streamHeader, 0); // language
    Put32(streamHeader, 0); // initial frames
    // A zero scale falls back to microseconds per frame, so with the default rate of 1000000 the
    // pace is MicrosecondsPerFrame / 1000000 seconds, e.g. 100000 gives 0.1 s.
    Put32(streamHeader, contents.StreamScale == 0 ? contents.MicrosecondsPerFrame : contents.StreamScale);
    Put32(streamHeader, contents.StreamRate);
    Put32(streamHeader, 0);          // start
    Put32(streamHeader, frameCount); // length
    Put32(streamHeader, static_cast<uint32_t>(largestFrame));
    Put32(streamHeader, 0xFFFFFFFF); // default quality
    Put32(streamHeader, 0);          // sample size: frames vary
    // Frame rectangle as left, top, right, bottom.
    for (uint32_t side : {0u, 0u, width, height}) {
        Put16(streamHeader, side);
    }

    std::vector<uint8_t> format;
    Put32(format, contents.InfoHeaderSize);
    Put32(format, static_cast<uint32_t>(contents.Width));
    Put32(format, static_cast<uint32_t>(contents.Height));
    Put16(format, 1); // planes
    Put16(format, contents.BitsPerPixel);
    Put32(format, contents.Compression);
    // The image size is given only for whole pictures: rows padded to 4 bytes times height, e.g.
    // width 5 and height 3 give 8 * 3 = 24.
    Put32(format, compressed ? 0 : (width + 3) / 4 * 4 * height);
    Put32(format, 2835); // 72 dots per inch
    Put32(format, 2835);
    // A full 256-entry palette is written as 0, which for 8 bits per pixel means all colours.
    Put32(format, contents.Palette.size() == 256 ? 0 : static_cast<uint32_t>(contents.Palette.size()));
    Put32(format, 0);
    // An InfoHeaderSize above 40 pads the header with zeros before the palette; a smaller one
    // leaves all 40 bytes.
    format.resize(std::max<size_t>(format.size(), contents.InfoHeaderSize), 0);
    for (uint32_t colour : contents.Palette) {
        // Each entry is written as blue, green, red, then a zero byte: 0xRRGGBB becomes BB GG RR
        // 00.
        format.insert(format.end(), {static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                                     static_cast<uint8_t>(colour >> 16), 0});
    }

    for (auto [part, bytes] :
         {std::pair{&mainHeader, contents.MainHeaderBytes},
          std::pair{&streamHeader, contents.StreamHeaderBytes}, std::pair{&format, contents.FormatBytes}}) {
        // The cut comes after each part is complete; a byte count above the part's size extends it
        // with zeros instead.
        if (bytes > 0) {
            part->resize(bytes);
        }
    }

    std::vector<uint8_t> streamList;
    PutChunk(streamList, "strh", streamHeader);
    PutChunk(streamList, "strf", format);
    std::vector<uint8_t> headerList;
    PutChunk(headerList, "avih", mainHeader);
    PutList(headerList, "strl", streamList);

    std::vector<uint8_t> frames;
    std::vector<uint8_t> index;
    for (size_t i = 0; i < contents.CodedFrames.size(); ++i) {
        const auto& frame = contents.CodedFrames[i];
        PutFourCC(index, frameId);
        // In run-length coding only the first frame is whole, so only it gets the key-frame flag
        // 0x10.
        Put32(index, i == 0 || !compressed ? 0x10 : 0); // key frames: every whole picture, and the first
        // Offsets count from the movi list's type: the first frame is at 4, and after a 5-byte
        // frame (8 + 5 + 1 pad) the next one is at 18.
        Put32(index, static_cast<uint32_t>(frames.size() + 4)); // from the list's type
        Put32(index, static_cast<uint32_t>(frame.size()));
        PutChunk(frames, frameId, frame);
    }

    std::vector<uint8_t> body;
    PutFourCC(body, "AVI ");
    PutList(body, "hdrl", headerList);
    PutList(body, "movi", frames);
    if (contents.WithIndex) {
        PutChunk(body, "idx1", index);
    }
    std::vector<uint8_t> file;
    // The outer chunk's size covers the AVI type, both lists and the index.
    PutChunk(file, "RIFF", body);
    return file;
}

std::vector<uint8_t> CodeUncompressed(std::span<const uint8_t> picture, int32_t width, int32_t height)
{
    // The stride rounds the width up to a multiple of 4, so 5 becomes 8; the padding stays zero.
    const size_t stride = (static_cast<size_t>(width) + 3) / 4 * 4;
    std::vector<uint8_t> out(stride * static_cast<size_t>(height), 0);
    for (int32_t row = 0; row < height; ++row) {
        // Output row 0 is the picture's last row, because whole pictures are stored bottom-up.
        const auto source = picture.subspan(static_cast<size_t>(height - 1 - row) * width, width);
        std::copy(source.begin(), source.end(), out.begin() + static_cast<ptrdiff_t>(stride * row));
    }
    return out;
}

std::vector<uint8_t> CodeRle8(std::span<const uint8_t> picture, std::span<const uint8_t> previous,
                              int32_t width, int32_t height)
{
    std::vector<uint8_t> out;
    // x and y track where a decoder stands after the codes written so far.
    int64_t x = 0;
    int64_t y = 0; // counted from the bottom, as the codes count
    for (int32_t row = 0; row < height; ++row) {
        const auto pixels = picture.subspan(static_cast<size_t>(height - 1 - row) * width, width);
        int32_t start = 0;
        while (start < width) {
            int32_t end = width;
            // With a previous picture, leading unchanged pixels are skipped, and a fully unchanged
            // row produces no codes at all.
            if (!previous.empty()) {
                const auto before = previous.subspan(static_cast<size_t>(height - 1 - row) * width, width);
                while (start < width && pixels[start] == before[start]) {
                    ++start;
                }
                if (start == width) {
                    break;
                }
                // A stretch of changes ends where four unchanged pixels in a row begin: shorter gaps
                // cost more to skip than to code.
                end = start;
                int32_t unchanged = 0;
                while (end < width && unchanged < 4) {
                    unchanged = pixels[end] == before[end] ? unchanged + 1 : 0;
                    ++end;
                }
                // The trailing unchanged pixels are dropped: with changes at 0 to 2 and four
                // unchanged after them, end stops at 7 and backs off to 3.
                end -= unchanged;
            }
            // Deltas only move right and up, so a target left of x on a later row first takes an
            // end-of-line to column 0 of the next row.
            if (row > y && start < x) {
                out.insert(out.end(), {0, 0}); // to the start of the next row
                x = 0;
                ++y;
            }
            // The delta then covers the remaining distance, and none is written when the target is
            // already reached.
            CodeSkip(out, start - x, row - y);
            x = start;
            y = row;
            CodeStretch(out, pixels.subspan(start, end - start));
            x = end;
            start = end;
        }
        // Without a previous picture, every row except the last ends with an end-of-line; the last
        // row is closed by the end-of-picture code.
        if (previous.empty() && row + 1 < height) {
            out.insert(out.end(), {0, 0});
            x = 0;
            ++y;
        }
    }
    // 0 1 ends the picture, whatever rows are left unvisited.
    out.insert(out.end(), {0, 1});
    return out;
}

uint32_t AnimationPaletteEntry(int index)
{
    // Entry 10 is 0x0AF546: red 10, green 245, blue 70.
    return static_cast<uint32_t>(index) << 16 | static_cast<uint32_t>(255 - index) << 8 |
           static_cast<uint32_t>((index * 7) % 256);
}

std::vector<uint8_t> WriteAnimation(int32_t width, int32_t height, uint32_t compression,
                                    const std::vector<std::vector<uint8_t>>& pictures)
{
    AviContents contents;
    contents.Width = width;
    contents.Height = height;
    contents.Compression = compression;
    for (int i = 0; i < 256; ++i) {
        contents.Palette.push_back(AnimationPaletteEntry(i));
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (compression == 1) {
            contents.CodedFrames.push_back(
                CodeRle8(pictures[i], i == 0 ? std::span<const uint8_t>{} : pictures[i - 1], width, height));
        } else {
            contents.CodedFrames.push_back(CodeUncompressed(pictures[i], width, height));
        }
    }
    return WriteAvi(contents);
}

namespace {

size_t FindFourCC(const std::vector<uint8_t>& bytes, const std::string& fourcc)
{
    // A fourcc of any other length is rejected before searching.
    if (fourcc.size() != 4) {
        throw std::invalid_argument("a FOURCC has four characters");
    }
    // The first match anywhere in the bytes counts, including inside frame data.
    const auto found = std::search(bytes.begin(), bytes.end(), fourcc.begin(), fourcc.end());
    if (found == bytes.end()) {
        throw std::invalid_argument("no " + fourcc + " in the file");
    }
    return static_cast<size_t>(found - bytes.begin());
}

} // namespace

void PatchChunkSize(std::vector<uint8_t>& bytes, const std::string& fourcc, uint32_t size)
{
    size_t at = FindFourCC(bytes, fourcc);
    const bool listType = fourcc == "hdrl" || fourcc == "strl" || fourcc == "movi" || fourcc == "AVI ";
    // A chunk's size follows its FOURCC, while a list's size sits before its type: "movi" found at
    // 100 gets its size written to bytes 96 to 99, and for "AVI " this is the RIFF size.
    at = listType ? at - 4 : at + 4; // a list's size sits before its type
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<uint8_t>(size >> (8 * i));
    }
}

void ReplaceFourCC(std::vector<uint8_t>& bytes, const std::string& from, const std::string& to)
{
    // This throws when from never occurs, so a replacement that changes nothing cannot pass
    // unnoticed.
    FindFourCC(bytes, from);
    for (auto at = bytes.begin();
         (at = std::search(at, bytes.end(), from.begin(), from.end())) != bytes.end();) {
        // Scanning resumes after the bytes just written.
        at = std::copy(to.begin(), to.end(), at);
    }
}

} // namespace support

// The animation reader: files of both codings read back frame for frame, run-length codes draw over the
// frame before, and damaged files are refused without reading outside them. Also the resource files
// that ship beside the program: the two animations, the family thumbnails and the hand pointer.

#include "platform/AviFile.h"

#include "common/ScratchFolder.h"
#include "support/AviWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Picture = std::vector<uint8_t>;

constexpr uint32_t Whole = 0;
constexpr uint32_t RunLength = 1;

// Pictures of the kind an animation holds: long runs of one colour, some noise, and from frame to frame
// a few changed patches and scattered pixels, with now and then a frame that changes nothing.
std::vector<Picture> MovingPictures(int32_t width, int32_t height, int count, uint32_t seed)
{
    std::mt19937 rng(seed);
    const auto below = [&](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
    Picture picture(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < picture.size();) {
        const size_t run = 1 + static_cast<size_t>(below(2) == 0 ? below(3) : below(40));
        const auto value = static_cast<uint8_t>(below(256));
        for (size_t j = 0; j < run && i < picture.size(); ++j, ++i) {
            picture[i] = value;
        }
    }
    std::vector<Picture> pictures{picture};
    for (int frame = 1; frame < count; ++frame) {
        if (frame % 3 != 2) {
            for (int patch = 0; patch < 2; ++patch) {
                const int32_t x0 = below(width), y0 = below(height);
                const int32_t x1 = std::min(width, x0 + 1 + below(9)),
                              y1 = std::min(height, y0 + 1 + below(5));
                const auto value = static_cast<uint8_t>(below(256));
                for (int32_t y = y0; y < y1; ++y) {
                    for (int32_t x = x0; x < x1; ++x) {
                        picture[static_cast<size_t>(y) * width + x] = value;
                    }
                }
            }
            for (int speck = 0; speck < 5; ++speck) {
                picture[static_cast<size_t>(below(height)) * width + below(width)] =
                    static_cast<uint8_t>(below(256));
            }
        }
        pictures.push_back(picture);
    }
    return pictures;
}

Bytes SmallFile(uint32_t compression, bool withIndex = true)
{
    const std::vector<Picture> pictures = MovingPictures(5, 3, 3, 7);
    support::AviContents contents;
    contents.Width = 5;
    contents.Height = 3;
    contents.Compression = compression;
    contents.Palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    for (size_t i = 0; i < pictures.size(); ++i) {
        Picture small = pictures[i];
        for (uint8_t& p : small) {
            p %= 4;
        }
        contents.CodedFrames.push_back(compression == RunLength ? support::CodeRle8(small, {}, 5, 3)
                                                                : support::CodeUncompressed(small, 5, 3));
    }
    contents.WithIndex = withIndex;
    return support::WriteAvi(contents);
}

uint32_t Opaque(uint32_t rgb)
{
    return 0xFF000000u | rgb;
}

TEST(AviFileTest, FilesOfBothCodingsReadBackFrameForFrame)
{
    struct Case
    {
        const char* Name;
        int32_t Width, Height;
        uint32_t Compression;
        int Frames;
    };
    const std::vector<Case> cases = {
        {"one pixel", 1, 1, Whole, 2},
        {"rows padded by three bytes", 5, 3, Whole, 3},
        {"rows padded by two bytes", 6, 4, Whole, 2},
        {"rows padded by one byte", 7, 5, Whole, 2},
        {"rows without padding", 8, 2, Whole, 2},
        {"the panel's size", 80, 50, Whole, 4},
        {"one pixel, run-length", 1, 1, RunLength, 3},
        {"odd sizes, run-length", 13, 7, RunLength, 9},
        {"rows wider than one skip reaches", 300, 3, RunLength, 5},
        {"more rows than one skip climbs", 3, 300, RunLength, 5},
        {"the panel's size, run-length", 80, 50, RunLength, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<Picture> pictures = MovingPictures(c.Width, c.Height, c.Frames, 11);
        const platform::AviReadResult read =
            platform::AviFile::FromBytes(support::WriteAnimation(c.Width, c.Height, c.Compression, pictures));
        ASSERT_TRUE(read.Animation.has_value()) << read.Error;
        EXPECT_TRUE(read.Error.empty());
        const platform::AviFile& animation = *read.Animation;
        EXPECT_EQ(animation.Width(), c.Width);
        EXPECT_EQ(animation.Height(), c.Height);
        EXPECT_EQ(animation.MicrosecondsPerFrame(), 100000u);
        EXPECT_EQ(animation.Compression(), c.Compression == RunLength
                                               ? platform::AviCompression::Rle8
                                               : platform::AviCompression::Uncompressed);
        ASSERT_EQ(animation.FrameCount(), c.Frames);
        for (int32_t i = 0; i < c.Frames; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(animation.FrameIndices(i), pictures[static_cast<size_t>(i)]);
            const std::vector<uint32_t> rgb = animation.FrameRgb(i);
            ASSERT_EQ(rgb.size(), pictures[static_cast<size_t>(i)].size());
            for (size_t p = 0; p < rgb.size(); ++p) {
                ASSERT_EQ(rgb[p],
                          Opaque(support::AnimationPaletteEntry(pictures[static_cast<size_t>(i)][p])));
            }
        }
    }
}

TEST(AviFileTest, RunLengthCodesDrawOverTheFrameBefore)
{
    // A 4 x 3 picture, all colour 9, then one frame of hand-written codes. Rows are listed top first;
    // the codes count rows from the bottom.
    const Bytes allNine = {4, 9, 0, 0, 4, 9, 0, 0, 4, 9, 0, 1};
    struct Case
    {
        const char* Name;
        Bytes Codes;
        Picture Expected;
    };
    const std::vector<Case> cases = {
        {"runs fill the rows from the bottom up",
         {4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 1},
         {3, 3, 3, 3, /**/ 2, 2, 2, 2, /**/ 1, 1, 1, 1}},
        {"a skip keeps the pixels it passes",
         {0, 2, 1, 1, 2, 5, 0, 1},
         {9, 9, 9, 9, /**/ 9, 5, 5, 9, /**/ 9, 9, 9, 9}},
        {"end of line goes to the start of the row above",
         {1, 7, 0, 0, 0, 0, 1, 8, 0, 1},
         {8, 9, 9, 9, /**/ 9, 9, 9, 9, /**/ 7, 9, 9, 9}},
        {"a skip along the row, then end of line",
         {0, 2, 3, 0, 1, 1, 0, 0, 1, 2, 0, 1},
         {9, 9, 9, 9, /**/ 2, 9, 9, 9, /**/ 9, 9, 9, 1}},
        {"an absolute run of odd length is padded",
         {0, 3, 4, 5, 6, 0, 1, 7, 0, 1},
         {9, 9, 9, 9, /**/ 9, 9, 9, 9, /**/ 4, 5, 6, 7}},
        {"an absolute run of even length",
         {0, 4, 1, 2, 3, 4, 0, 1},
         {9, 9, 9, 9, /**/ 9, 9, 9, 9, /**/ 1, 2, 3, 4}},
        {"a run up to the top right corner",
         {0, 2, 0, 2, 4, 4, 0, 1},
         {4, 4, 4, 4, /**/ 9, 9, 9, 9, /**/ 9, 9, 9, 9}},
        {"codes without the end mark", {2, 6}, {9, 9, 9, 9, /**/ 9, 9, 9, 9, /**/ 6, 6, 9, 9}},
        {"nothing after the end mark is drawn", {0, 1, 4, 6}, {9, 9, 9, 9, /**/ 9, 9, 9, 9, /**/ 9, 9, 9, 9}},
        {"an empty frame repeats the one before", {}, {9, 9, 9, 9, /**/ 9, 9, 9, 9, /**/ 9, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        support::AviContents contents;
        contents.Width = 4;
        contents.Height = 3;
        contents.Compression = RunLength;
        contents.Palette.assign(256, 0x808080);
        contents.CodedFrames = {allNine, c.Codes};
        const platform::AviReadResult read = platform::AviFile::FromBytes(support::WriteAvi(contents));
        ASSERT_TRUE(read.Animation.has_value()) << read.Error;
        ASSERT_EQ(read.Animation->FrameCount(), 2);
        EXPECT_EQ(read.Animation->FrameIndices(0), Picture(12, 9));
        EXPECT_EQ(read.Animation->FrameIndices(1), c.Expected);
    }
}

TEST(AviFileTest, RunLengthCodesThatLeaveThePictureAreRefused)
{
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"a run past the end of its row", {5, 1}},
        {"a run past the end of a later row", {0, 2, 2, 1, 3, 1}},
        {"a run above the top row", {0, 2, 0, 3, 1, 1}},
        {"a run after ending the top row", {0, 0, 0, 0, 0, 0, 1, 1}},
        {"a skip beyond the right edge, then a pixel", {0, 2, 255, 0, 1, 1}},
        {"an absolute run past the end of its row", {0, 2, 3, 0, 0, 3, 1, 2, 3, 0}},
        {"an absolute run cut off", {0, 4, 1, 2}},
        {"half a code", {4}},
        {"a skip cut off", {0, 2, 1}},
    };
    for (const auto& [name, codes] : cases) {
        SCOPED_TRACE(name);
        support::AviContents contents;
        contents.Width = 4;
        contents.Height = 3;
        contents.Compression = RunLength;
        contents.Palette.assign(256, 0);
        contents.CodedFrames = {{4, 9, 0, 0, 4, 9, 0, 0, 4, 9, 0, 1}, codes};
        const platform::AviReadResult read = platform::AviFile::FromBytes(support::WriteAvi(contents));
        EXPECT_FALSE(read.Animation.has_value());
        EXPECT_FALSE(read.Error.empty());
    }
}

TEST(AviFileTest, SoundVariationsOfTheFormatAreRead)
{
    const Picture picture = {1, 2, 3, /**/ 4, 5, 6};
    struct Case
    {
        const char* Name;
        std::function<void(support::AviContents&)> Change;
        uint32_t Microseconds;
        std::vector<uint32_t> Rgb; // frame 0, top row first
    };
    const std::vector<Case> cases = {
        {"a palette of seven colours; the rest is black",
         [](support::AviContents& c) { c.Palette.resize(7); },
         100000,
         {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006}},
        {"a palette of four colours; indices beyond are black",
         [](support::AviContents& c) { c.Palette.resize(4); },
         100000,
         {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000000, 0xFF000000, 0xFF000000}},
        {"whole pictures stored top row first",
         [&](support::AviContents& c) {
             c.Height = -2;
             c.CodedFrames = {{1, 2, 3, 0, 4, 5, 6, 0}};
         },
         100000,
         {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006}},
        {"a longer picture header before the palette",
         [](support::AviContents& c) { c.InfoHeaderSize = 52; },
         100000,
         {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006}},
        {"no index",
         [](support::AviContents& c) { c.WithIndex = false; },
         100000,
         {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006}},
        {"a frame chunk of odd length, padded",
         [](support::AviContents& c) {
             c.CodedFrames[0].push_back(0);
             c.CodedFrames.push_back(c.CodedFrames[0]);
         },
         100000,
         {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006}},
        {"the pace from the stream when the file gives none",
         [](support::AviContents& c) {
             c.MicrosecondsPerFrame = 0;
             c.StreamScale = 1;
             c.StreamRate = 15;
         },
         66666,
         {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006}},
        {"no pace anywhere: ten frames a second",
         [](support::AviContents& c) {
             c.MicrosecondsPerFrame = 0;
             c.StreamRate = 0;
         },
         100000,
         {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        support::AviContents contents;
        contents.Width = 3;
        contents.Height = 2;
        for (uint32_t i = 0; i < 256; ++i) {
            contents.Palette.push_back(i);
        }
        contents.CodedFrames = {support::CodeUncompressed(picture, 3, 2)};
        c.Change(contents);
        const platform::AviReadResult read = platform::AviFile::FromBytes(support::WriteAvi(contents));
        ASSERT_TRUE(read.Animation.has_value()) << read.Error;
        EXPECT_EQ(read.Animation->Width(), 3);
        EXPECT_EQ(read.Animation->Height(), 2);
        EXPECT_EQ(read.Animation->MicrosecondsPerFrame(), c.Microseconds);
        EXPECT_EQ(read.Animation->FrameRgb(0), c.Rgb);
        for (int32_t i = 1; i < read.Animation->FrameCount(); ++i) {
            EXPECT_EQ(read.Animation->FrameRgb(i), c.Rgb);
        }
    }
}

TEST(AviFileTest, FramesThatDoNotExistAreEmpty)
{
    const platform::AviReadResult read = platform::AviFile::FromBytes(SmallFile(Whole));
    ASSERT_TRUE(read.Animation.has_value()) << read.Error;
    for (int32_t frame : {-1, 3, 1000}) {
        EXPECT_TRUE(read.Animation->FrameIndices(frame).empty());
        EXPECT_TRUE(read.Animation->FrameRgb(frame).empty());
    }
}

TEST(AviFileTest, DamagedFilesAreRefused)
{
    using ChangeContents = std::function<void(support::AviContents&)>;
    using ChangeBytes = std::function<void(Bytes&)>;
    const auto fourcc = [](const char* from, const char* to) -> ChangeBytes {
        return [=](Bytes& b) { support::ReplaceFourCC(b, from, to); };
    };
    const auto size = [](const char* chunk, uint32_t value) -> ChangeBytes {
        return [=](Bytes& b) { support::PatchChunkSize(b, chunk, value); };
    };
    const auto contents = [](ChangeContents change) { return change; };
    const auto pictureHeaderSize = [](uint32_t value) -> ChangeBytes {
        return [=](Bytes& b) {
            const std::string strf = "strf";
            const auto at = std::search(b.begin(), b.end(), strf.begin(), strf.end()) + 8;
            for (int i = 0; i < 4; ++i) {
                at[i] = static_cast<uint8_t>(value >> (8 * i));
            }
        };
    };
    struct Case
    {
        const char* Name;
        ChangeContents Contents;
        ChangeBytes File;
    };
    const std::vector<Case> cases = {
        {"not a RIFF file", {}, fourcc("RIFF", "RIFX")},
        {"a RIFF file of another kind", {}, fourcc("AVI ", "WAVE")},
        {"no header list", {}, fourcc("hdrl", "hdrx")},
        {"no main header", {}, fourcc("avih", "avix")},
        {"no stream list", {}, fourcc("strl", "strx")},
        {"no stream header", {}, fourcc("strh", "strx")},
        {"a sound stream only", {}, fourcc("vids", "auds")},
        {"no picture format", {}, fourcc("strf", "strx")},
        {"no frame list", {}, fourcc("movi", "movx")},
        {"frames of a stream that does not exist", {}, fourcc("00db", "01db")},
        {"a RIFF size beyond the file", {}, size("RIFF", 0xFFFFFFF0)},
        {"a RIFF size too small for its type", {}, size("RIFF", 2)},
        {"a header list beyond the file", {}, size("hdrl", 0x7FFFFFFF)},
        {"a frame list beyond the file", {}, size("movi", 0xFFFFFFFF)},
        {"a frame beyond its list", {}, size("00db", 0xFFFFFFF7)},
        {"a main header too short", contents([](auto& c) { c.MainHeaderBytes = 36; }), {}},
        {"a stream header too short", contents([](auto& c) { c.StreamHeaderBytes = 32; }), {}},
        {"a picture format too short", contents([](auto& c) { c.FormatBytes = 36; }), {}},
        {"a stream header cut off", {}, size("strh", 8)},
        {"a list without a type", {}, size("strl", 2)},
        {"no width", contents([](auto& c) { c.Width = 0; }), {}},
        {"a negative width", contents([](auto& c) { c.Width = -5; }), {}},
        {"a width beyond reason", contents([](auto& c) { c.Width = 4097; }), {}},
        {"no height", contents([](auto& c) { c.Height = 0; }), {}},
        {"a height beyond reason", contents([](auto& c) { c.Height = 5000; }), {}},
        {"a top-down height beyond reason", contents([](auto& c) { c.Height = -5000; }), {}},
        {"the most negative height", contents([](auto& c) { c.Height = INT32_MIN; }), {}},
        {"24-bit pictures", contents([](auto& c) { c.BitsPerPixel = 24; }), {}},
        {"4-bit pictures", contents([](auto& c) { c.BitsPerPixel = 4; }), {}},
        {"4-bit run-length compression", contents([](auto& c) { c.Compression = 2; }), {}},
        {"a compression named by FOURCC", contents([](auto& c) { c.Compression = 0x47504A4D; }), {}},
        {"a picture header shorter than its fields", contents([](auto& c) { c.InfoHeaderSize = 39; }), {}},
        {"a picture header longer than its chunk", {}, pictureHeaderSize(5000)},
        {"more than 256 colours", contents([](auto& c) { c.Palette.resize(257); }), {}},
        {"a palette cut off", contents([](auto& c) { c.Palette.clear(); }), {}},
        {"a frame shorter than its picture", contents([](auto& c) { c.CodedFrames[1].resize(23); }), {}},
        {"run-length pictures stored top-down",
         contents([](auto& c) {
             c.Compression = RunLength;
             c.Height = -3;
             c.CodedFrames = {{0, 1}};
         }),
         {}},
        {"no frames", contents([](auto& c) { c.CodedFrames.clear(); }), {}},
        {"more frames than memory should hold",
         contents([](auto& c) {
             c.Width = 4096;
             c.Height = 4096;
             c.Compression = RunLength;
             c.CodedFrames.assign(5, {0, 1});
         }),
         {}},
    };
    const auto soundFile = [] {
        support::AviContents file;
        file.Width = 5;
        file.Height = 3;
        file.Palette.assign(256, 0x102030);
        file.CodedFrames.assign(2, Bytes(24, 1)); // three rows of five pixels, each padded to eight
        return file;
    };
    ASSERT_TRUE(platform::AviFile::FromBytes(support::WriteAvi(soundFile())).Animation.has_value());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        support::AviContents file = soundFile();
        if (c.Contents) {
            c.Contents(file);
        }
        Bytes bytes = support::WriteAvi(file);
        if (c.File) {
            c.File(bytes);
        }
        const platform::AviReadResult read = platform::AviFile::FromBytes(bytes);
        EXPECT_FALSE(read.Animation.has_value());
        EXPECT_FALSE(read.Error.empty());
    }
}

TEST(AviFileTest, AFileCutShortAnywhereIsRefused)
{
    for (uint32_t compression : {Whole, RunLength}) {
        SCOPED_TRACE(compression);
        const Bytes file = SmallFile(compression);
        // With its RIFF size mended to the cut, the file is whole again only where the index began.
        const size_t withoutIndex = SmallFile(compression, false).size();
        for (size_t cut = 0; cut < file.size(); ++cut) {
            SCOPED_TRACE(cut);
            Bytes bytes(file.begin(), file.begin() + static_cast<ptrdiff_t>(cut));
            EXPECT_FALSE(platform::AviFile::FromBytes(bytes).Animation.has_value());
            if (cut >= 8) {
                support::PatchChunkSize(bytes, "RIFF", static_cast<uint32_t>(cut - 8));
                const platform::AviReadResult read = platform::AviFile::FromBytes(bytes);
                EXPECT_EQ(read.Animation.has_value(), cut == withoutIndex) << read.Error;
            }
        }
    }
}

TEST(AviFileTest, ScrambledFilesNeverReadOutsideThemselves)
{
    // Random bytes changed in sound files: whatever is accepted must still be a consistent animation.
    // Run under the address sanitizer, this is where a read past a chunk would show.
    std::mt19937 rng(2005);
    for (uint32_t compression : {Whole, RunLength}) {
        const Bytes file = support::WriteAnimation(9, 5, compression, MovingPictures(9, 5, 6, 3));
        for (int attempt = 0; attempt < 3000; ++attempt) {
            Bytes bytes = file;
            const int changes = 1 + static_cast<int>(rng() % 4);
            for (int i = 0; i < changes; ++i) {
                bytes[rng() % bytes.size()] = static_cast<uint8_t>(rng());
            }
            const platform::AviReadResult read = platform::AviFile::FromBytes(bytes);
            ASSERT_NE(read.Animation.has_value(), !read.Error.empty());
            if (read.Animation) {
                const platform::AviFile& animation = *read.Animation;
                ASSERT_GE(animation.FrameCount(), 1);
                ASSERT_GE(animation.Width(), 1);
                ASSERT_GE(animation.Height(), 1);
                for (int32_t f = 0; f < animation.FrameCount(); ++f) {
                    ASSERT_EQ(animation.FrameIndices(f).size(), static_cast<size_t>(animation.Width()) *
                                                                    static_cast<size_t>(animation.Height()));
                }
            }
        }
    }
}

TEST(AviFileTest, ReadsAFileAndRefusesOneThatIsNotThere)
{
    support::ScratchFolder folder;
    const Bytes bytes = SmallFile(RunLength);
    support::ScratchFolder::WriteBytes(folder / "small.avi", std::string(bytes.begin(), bytes.end()));
    const platform::AviReadResult read = platform::AviFile::Read((folder / "small.avi").string());
    ASSERT_TRUE(read.Animation.has_value()) << read.Error;
    EXPECT_EQ(read.Animation->FrameCount(), 3);

    for (const char* name : {"missing.avi", ""}) { // a file that is not there, and a folder
        const platform::AviReadResult missing = platform::AviFile::Read((folder / name).string());
        EXPECT_FALSE(missing.Animation.has_value());
        EXPECT_FALSE(missing.Error.empty());
    }
}

// ---- the files beside the program ----------------------------------------------------------------

std::filesystem::path ResourceFolder()
{
    return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "resources";
}

Bytes ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t Field(const Bytes& bytes, size_t at, int width)
{
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = value << 8 | bytes.at(at + static_cast<size_t>(i));
    }
    return value;
}

TEST(ResourceFilesTest, TheAnimationsPlayAsShortLoops)
{
    struct Case
    {
        const char* Name;
        platform::AviCompression Compression;
        int32_t Width, Height;
    };
    const std::vector<Case> cases = {
        {"PROGRESS.avi", platform::AviCompression::Rle8, 80, 50},
        {"printer.avi", platform::AviCompression::Uncompressed, 61, 44}, // rows padded by three bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const platform::AviReadResult read =
            platform::AviFile::Read((ResourceFolder() / "AVIs" / c.Name).string());
        ASSERT_TRUE(read.Animation.has_value()) << read.Error;
        const platform::AviFile& animation = *read.Animation;
        EXPECT_EQ(animation.Compression(), c.Compression);
        EXPECT_EQ(animation.Width(), c.Width);
        EXPECT_EQ(animation.Height(), c.Height);
        EXPECT_GE(animation.FrameCount(), 8);
        EXPECT_LE(animation.FrameCount(), 16);
        EXPECT_GE(animation.MicrosecondsPerFrame(), 50000u);
        EXPECT_LE(animation.MicrosecondsPerFrame(), 250000u);
        std::set<std::vector<uint8_t>> distinctFrames;
        for (int32_t f = 0; f < animation.FrameCount(); ++f) {
            SCOPED_TRACE(f);
            const std::vector<uint32_t> rgb = animation.FrameRgb(f);
            ASSERT_EQ(rgb.size(), static_cast<size_t>(c.Width) * static_cast<size_t>(c.Height));
            EXPECT_GE(std::set<uint32_t>(rgb.begin(), rgb.end()).size(), 3u) << "a frame with a picture";
            distinctFrames.insert(animation.FrameIndices(f));
        }
        EXPECT_GE(distinctFrames.size(), static_cast<size_t>(animation.FrameCount()) / 2)
            << "frames that move";
    }
}

TEST(ResourceFilesTest, EachFamilyHasAThumbnailAndTheSurfaceItsHandPointer)
{
    constexpr int32_t ThumbnailSide = 60;
    for (const char* family : {"Ambrel", "Corveth", "Dunmarl", "Essolt", "Fenwarl", "Gorrand", "Hathel",
                               "Isbrok", "Jurrow", "Kestle", "Lummery", "Nessick", "Morvant"}) {
        SCOPED_TRACE(family);
        const Bytes bmp =
            ReadWholeFile(ResourceFolder() / "Images" / (std::string("Thumb_") + family + ".bmp"));
        ASSERT_GE(bmp.size(), 54u) << "the file is there";
        const size_t stride = (ThumbnailSide * 3 + 3) / 4 * 4;
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(bmp[1], 'M');
        EXPECT_EQ(Field(bmp, 2, 4), bmp.size());
        EXPECT_EQ(Field(bmp, 10, 4), 54u);                     // pixels right after the headers
        EXPECT_EQ(Field(bmp, 14, 4), 40u);                     // the common picture header
        EXPECT_EQ(Field(bmp, 18, 4), uint32_t{ThumbnailSide}); // width
        EXPECT_EQ(Field(bmp, 22, 4), uint32_t{ThumbnailSide}); // height, bottom-up
        EXPECT_EQ(Field(bmp, 26, 2), 1u);                      // planes
        EXPECT_EQ(Field(bmp, 28, 2), 24u);                     // bits per pixel
        EXPECT_EQ(Field(bmp, 30, 4), 0u);                      // uncompressed
        EXPECT_EQ(bmp.size(), 54 + stride * ThumbnailSide);
        std::set<uint32_t> colours;
        for (size_t at = 54; at + 3 <= bmp.size(); at += 3) {
            colours.insert(Field(bmp, at, 3));
        }
        EXPECT_GE(colours.size(), 10u) << "a picture, not a plain square";
    }

    const Bytes ico = ReadWholeFile(ResourceFolder() / "Images" / "mouse3.ico");
    ASSERT_GE(ico.size(), 22u + 40u) << "the file is there";
    EXPECT_EQ(Field(ico, 0, 2), 0u); // reserved
    EXPECT_EQ(Field(ico, 2, 2), 1u); // an icon, not a cursor
    EXPECT_EQ(Field(ico, 4, 2), 1u); // one picture
    EXPECT_EQ(ico[6], 32);           // width
    EXPECT_EQ(ico[7], 32);           // height
    const uint32_t imageSize = Field(ico, 14, 4);
    const uint32_t imageAt = Field(ico, 18, 4);
    ASSERT_EQ(uint64_t{imageAt} + imageSize, ico.size());
    EXPECT_EQ(Field(ico, imageAt, 4), 40u);
    EXPECT_EQ(Field(ico, imageAt + 4, 4), 32u);
    EXPECT_EQ(Field(ico, imageAt + 8, 4), 64u); // the picture and its mask
    const uint32_t bits = Field(ico, imageAt + 14, 2);
    EXPECT_EQ(bits, 32u);
    EXPECT_EQ(imageSize, 40u + 32 * 32 * 4 + 32 * 4);
}

} // namespace

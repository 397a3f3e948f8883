#include "platform/AviFile.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <new>
#include <utility>

namespace platform {

namespace {

// Anything that makes a file unusable as an animation; caught once, in AviParser::Parse.
struct AviDamage
{
    const char* Reason;
};

constexpr uint32_t FourCC(const char (&text)[5])
{
    return static_cast<uint32_t>(static_cast<uint8_t>(text[0])) |
           static_cast<uint32_t>(static_cast<uint8_t>(text[1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(text[2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(text[3])) << 24;
}

// Little-endian fields; the callers have checked that the bytes are there.
uint16_t U16(std::span<const uint8_t> bytes, size_t at)
{
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

uint32_t U32(std::span<const uint8_t> bytes, size_t at)
{
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

int32_t I32(std::span<const uint8_t> bytes, size_t at)
{
    return static_cast<int32_t>(U32(bytes, at));
}

struct Chunk
{
    uint32_t Id = 0;
    uint32_t ListType = 0; // the list's own FOURCC when Id is "LIST"
    std::span<const uint8_t> Data;
};

// The chunks that fill a parent's data, one after another, each padded to an even size.
class ChunkList
{
public:
    explicit ChunkList(std::span<const uint8_t> data) : Data(data) {}

    std::optional<Chunk> Next()
    {
        if (At >= Data.size()) {
            return std::nullopt;
        }
        if (Data.size() - At < 8) {
            throw AviDamage{"a chunk header is cut off"};
        }
        Chunk chunk;
        chunk.Id = U32(Data, At);
        const uint32_t size = U32(Data, At + 4);
        if (size > Data.size() - At - 8) {
            throw AviDamage{"a chunk is larger than what holds it"};
        }
        chunk.Data = Data.subspan(At + 8, size);
        // The pad byte of an odd chunk may be missing at the very end of its parent; nothing is lost.
        At = std::min(Data.size(), At + 8 + size + (size % 2));
        if (chunk.Id == FourCC("LIST")) {
            if (size < 4) {
                throw AviDamage{"a list has no type"};
            }
            chunk.ListType = U32(chunk.Data, 0);
            chunk.Data = chunk.Data.subspan(4);
        }
        return chunk;
    }

private:
    std::span<const uint8_t> Data;
    size_t At = 0;
};

// Frames are chunks "nndb" (a whole picture) or "nndc" (a compressed one) of the video stream nn.
bool IsFrameOfStream(uint32_t id, int stream)
{
    const auto c0 = static_cast<char>(id & 0xFF);
    const auto c1 = static_cast<char>((id >> 8) & 0xFF);
    const auto c2 = static_cast<char>((id >> 16) & 0xFF);
    const auto c3 = static_cast<char>((id >> 24) & 0xFF);
    return c0 == '0' + stream / 10 && c1 == '0' + stream % 10 && c2 == 'd' && (c3 == 'b' || c3 == 'c');
}

// A whole picture: rows bottom-up, each padded to a multiple of 4 bytes.
void DecodeUncompressed(std::span<const uint8_t> data, int32_t width, int32_t height, bool topDown,
                        std::vector<uint8_t>& picture)
{
    const size_t stride = (static_cast<size_t>(width) + 3) / 4 * 4;
    if (data.size() < stride * static_cast<size_t>(height)) {
        throw AviDamage{"a frame is shorter than its picture"};
    }
    for (int32_t row = 0; row < height; ++row) {
        const int32_t target = topDown ? row : height - 1 - row;
        std::copy_n(data.begin() + static_cast<ptrdiff_t>(stride * static_cast<size_t>(row)), width,
                    picture.begin() + static_cast<ptrdiff_t>(target) * width);
    }
}

// Run-length codes drawn over the previous picture: what the codes skip keeps its pixels. Rows are
// counted from the bottom. Every write is checked against the picture's edges, so no code, however
// damaged, reaches outside it.
void DecodeRle8(std::span<const uint8_t> code, int32_t width, int32_t height, std::vector<uint8_t>& picture)
{
    int64_t x = 0;
    int64_t y = 0;
    size_t at = 0;
    const auto place = [&](int64_t count) -> uint8_t* {
        if (y >= height || x + count > width) {
            throw AviDamage{"a run goes past the edge of the picture"};
        }
        uint8_t* target = picture.data() + (height - 1 - y) * static_cast<int64_t>(width) + x;
        x += count;
        return target;
    };
    while (at < code.size()) {
        if (code.size() - at < 2) {
            throw AviDamage{"a run is cut off"};
        }
        const uint8_t count = code[at];
        const uint8_t value = code[at + 1];
        at += 2;
        if (count > 0) {
            std::fill_n(place(count), count, value);
            continue;
        }
        switch (value) {
        case 0: // end of the row
            x = 0;
            ++y;
            break;
        case 1: // end of the picture
            return;
        case 2: // move right and up, leaving what lies between
            if (code.size() - at < 2) {
                throw AviDamage{"a skip is cut off"};
            }
            x += code[at];
            y += code[at + 1];
            at += 2;
            break;
        default: // so many pixels given one by one, padded to an even count
            if (code.size() - at < value) {
                throw AviDamage{"a run is cut off"};
            }
            std::copy_n(code.begin() + static_cast<ptrdiff_t>(at), value, place(value));
            at = std::min(code.size(), at + value + (value % 2));
            break;
        }
    }
    // Codes that end without the end-of-picture mark still say all they have to say.
}

} // namespace

// Reads the container and decodes every frame into an AviFile.
class AviParser
{
public:
    static AviReadResult Parse(std::span<const uint8_t> bytes)
    {
        AviReadResult result;
        try {
            AviParser parser;
            parser.ParseFile(bytes);
            result.Animation = std::move(parser.Animation);
        } catch (const AviDamage& damage) {
            result.Error = damage.Reason;
        } catch (const std::bad_alloc&) {
            result.Error = "not enough memory for the animation";
        }
        return result;
    }

private:
    AviFile Animation;
    int Stream = -1; // the number of the video stream, which names its frame chunks
    int StreamsSeen = 0;
    bool TopDown = false;
    uint32_t StreamScale = 0;
    uint32_t StreamRate = 0;

    void ParseFile(std::span<const uint8_t> bytes)
    {
        if (bytes.size() < 12 || U32(bytes, 0) != FourCC("RIFF") || U32(bytes, 8) != FourCC("AVI ")) {
            throw AviDamage{"not a RIFF AVI file"};
        }
        const uint32_t riffSize = U32(bytes, 4);
        if (riffSize < 4 || riffSize > bytes.size() - 8) {
            throw AviDamage{"the file is shorter than its RIFF header says"};
        }
        // What follows the RIFF chunk (an extension of a very long recording) is no part of ours.
        ChunkList top(bytes.subspan(12, riffSize - 4));
        bool haveHeader = false;
        bool haveFrames = false;
        while (const std::optional<Chunk> chunk = top.Next()) {
            if (chunk->Id != FourCC("LIST")) {
                continue;
            }
            if (chunk->ListType == FourCC("hdrl") && !haveHeader) {
                ParseHeaderList(chunk->Data);
                haveHeader = true;
            } else if (chunk->ListType == FourCC("movi") && !haveFrames) {
                if (!haveHeader) {
                    throw AviDamage{"the file has no header before its frames"};
                }
                ParseFrames(chunk->Data);
                haveFrames = true;
            }
        }
        if (!haveHeader) {
            throw AviDamage{"the file has no header list"};
        }
        if (Animation.Frames.empty()) {
            throw AviDamage{"the animation has no frames"};
        }
    }

    void ParseHeaderList(std::span<const uint8_t> data)
    {
        ChunkList chunks(data);
        std::optional<uint32_t> fileMicroseconds;
        while (const std::optional<Chunk> chunk = chunks.Next()) {
            if (chunk->Id == FourCC("avih")) {
                if (chunk->Data.size() < 40) {
                    throw AviDamage{"the main header is too short"};
                }
                fileMicroseconds = U32(chunk->Data, 0);
            } else if (chunk->Id == FourCC("LIST") && chunk->ListType == FourCC("strl")) {
                ++StreamsSeen;
                if (Stream < 0) {
                    ParseStreamList(chunk->Data);
                }
            }
        }
        if (!fileMicroseconds) {
            throw AviDamage{"the file has no main header"};
        }
        if (Stream < 0) {
            throw AviDamage{"the file has no video stream"};
        }
        Animation.FrameMicroseconds = *fileMicroseconds;
        if (Animation.FrameMicroseconds == 0 && StreamScale > 0 && StreamRate > 0) {
            const uint64_t fromRate = uint64_t{StreamScale} * 1000000u / StreamRate;
            Animation.FrameMicroseconds = static_cast<uint32_t>(std::min<uint64_t>(fromRate, UINT32_MAX));
        }
        if (Animation.FrameMicroseconds == 0) {
            // A file that gives no pace still plays, at ten frames a second.
            Animation.FrameMicroseconds = 100000;
        }
    }

    void ParseStreamList(std::span<const uint8_t> data)
    {
        ChunkList chunks(data);
        std::optional<Chunk> header;
        std::optional<Chunk> format;
        while (const std::optional<Chunk> chunk = chunks.Next()) {
            if (chunk->Id == FourCC("strh") && !header) {
                header = chunk;
            } else if (chunk->Id == FourCC("strf") && !format) {
                format = chunk;
            }
        }
        if (!header || header->Data.size() < 36) {
            throw AviDamage{"a stream has no usable header"};
        }
        if (U32(header->Data, 0) != FourCC("vids")) {
            return; // sound or text: not ours to show
        }
        if (!format) {
            throw AviDamage{"the video stream has no picture format"};
        }
        if (StreamsSeen > 100) {
            throw AviDamage{"the video stream's number has more than two digits"};
        }
        Stream = StreamsSeen - 1;
        StreamScale = U32(header->Data, 20);
        StreamRate = U32(header->Data, 24);
        ParsePictureFormat(format->Data);
    }

    void ParsePictureFormat(std::span<const uint8_t> format)
    {
        if (format.size() < 40) {
            throw AviDamage{"the picture format is too short"};
        }
        const uint32_t headerSize = U32(format, 0);
        const int64_t width = I32(format, 4);
        const int64_t height = I32(format, 8);
        const uint16_t bitsPerPixel = U16(format, 14);
        const uint32_t compression = U32(format, 16);
        const uint32_t coloursUsed = U32(format, 32);
        if (headerSize < 40 || headerSize > format.size()) {
            throw AviDamage{"the picture format's size does not fit its chunk"};
        }
        if (width < 1 || width > AviFile::MaxSide || height == 0 || height < -AviFile::MaxSide ||
            height > AviFile::MaxSide) {
            throw AviDamage{"the picture size is out of range"};
        }
        if (bitsPerPixel != 8) {
            throw AviDamage{"only 8-bit palette pictures are played"};
        }
        if (compression == 0) {
            Animation.Coding = AviCompression::Uncompressed;
        } else if (compression == 1) {
            Animation.Coding = AviCompression::Rle8;
        } else {
            throw AviDamage{"the pictures use an unknown compression"};
        }
        TopDown = height < 0;
        if (TopDown && Animation.Coding == AviCompression::Rle8) {
            throw AviDamage{"run-length pictures cannot be stored top-down"};
        }
        const uint32_t colours = coloursUsed == 0 ? 256 : coloursUsed;
        if (colours > 256) {
            throw AviDamage{"the palette has more than 256 colours"};
        }
        if (format.size() - headerSize < size_t{colours} * 4) {
            throw AviDamage{"the palette is cut off"};
        }
        Animation.FrameWidth = static_cast<int32_t>(width);
        Animation.FrameHeight = static_cast<int32_t>(TopDown ? -height : height);
        Animation.Colours.fill(0xFF000000u);
        for (uint32_t i = 0; i < colours; ++i) {
            const size_t at = headerSize + size_t{i} * 4; // blue, green, red, unused
            Animation.Colours[i] = 0xFF000000u | uint32_t{format[at + 2]} << 16 |
                                   uint32_t{format[at + 1]} << 8 | uint32_t{format[at]};
        }
    }

    void ParseFrames(std::span<const uint8_t> data, int depth = 0)
    {
        // Frames may be grouped in "rec " lists; a file that nests them deeper than any writer would is
        // refused before the nesting can exhaust the stack.
        if (depth > 4) {
            throw AviDamage{"the frame lists are nested too deeply"};
        }
        ChunkList chunks(data);
        while (const std::optional<Chunk> chunk = chunks.Next()) {
            if (chunk->Id == FourCC("LIST") && chunk->ListType == FourCC("rec ")) {
                ParseFrames(chunk->Data, depth + 1);
            } else if (IsFrameOfStream(chunk->Id, Stream)) {
                AddFrame(chunk->Data);
            }
        }
    }

    void AddFrame(std::span<const uint8_t> data)
    {
        const int64_t pixels = int64_t{Animation.FrameWidth} * Animation.FrameHeight;
        if ((static_cast<int64_t>(Animation.Frames.size()) + 1) * pixels > AviFile::MaxDecodedPixels) {
            throw AviDamage{"the animation is too large to hold"};
        }
        // Each frame starts as the one before it: an empty chunk repeats it, and run-length codes only
        // change what they touch. The first starts from colour 0.
        std::vector<uint8_t> picture = Animation.Frames.empty()
                                           ? std::vector<uint8_t>(static_cast<size_t>(pixels), 0)
                                           : Animation.Frames.back();
        if (!data.empty()) {
            if (Animation.Coding == AviCompression::Uncompressed) {
                DecodeUncompressed(data, Animation.FrameWidth, Animation.FrameHeight, TopDown, picture);
            } else {
                DecodeRle8(data, Animation.FrameWidth, Animation.FrameHeight, picture);
            }
        }
        Animation.Frames.push_back(std::move(picture));
    }
};

AviReadResult AviFile::FromBytes(std::span<const uint8_t> bytes)
{
    return AviParser::Parse(bytes);
}

AviReadResult AviFile::Read(const std::string& path)
{
    AviReadResult result;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.Error = "the file cannot be opened";
        return result;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || !in) {
        result.Error = "the file cannot be read";
        return result;
    }
    if (size > MaxFileBytes) {
        result.Error = "the file is too large for an animation";
        return result;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        result.Error = "the file cannot be read";
        return result;
    }
    return FromBytes(bytes);
}

const std::vector<uint8_t>& AviFile::FrameIndices(int32_t frame) const
{
    static const std::vector<uint8_t> none;
    if (frame < 0 || frame >= FrameCount()) {
        return none;
    }
    return Frames[static_cast<size_t>(frame)];
}

std::vector<uint32_t> AviFile::FrameRgb(int32_t frame) const
{
    const std::vector<uint8_t>& indices = FrameIndices(frame);
    std::vector<uint32_t> pixels(indices.size());
    std::transform(indices.begin(), indices.end(), pixels.begin(),
                   [this](uint8_t index) { return Colours[index]; });
    return pixels;
}

} // namespace platform

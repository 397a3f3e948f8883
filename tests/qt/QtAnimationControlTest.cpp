// The status panel's animation player, on small animations written for each test.

#include "platform/qt/QtAnimationControl.h"

#include "support/AviWriter.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using platform::qt::QtAnimationControl;

namespace {

constexpr int32_t FrameWidth = 5; // rows padded to 8 bytes in a file of whole pictures
constexpr int32_t FrameHeight = 3;
constexpr int32_t Frames = 3;
// 10000 µs is a pace of 10 ms a frame, the interval the play timer is checked against.
constexpr uint32_t FrameMicroseconds = 10000;

// Frame f: every pixel a colour of its own, and no two frames alike.
uint8_t IndexAt(int32_t frame, int32_t pixel)
{
    // The pixel index runs 0..14, so values stay below 256 even for the fifth frame (4 * 40 + 42 +
    // 1 = 203). At any one pixel, frames differ by 40, so no two frames look alike.
    return static_cast<uint8_t>(frame * 40 + pixel * 3 + 1);
}

std::vector<uint8_t> Picture(int32_t frame)
{
    // The pixels are in rows, `FrameWidth * FrameHeight` = 15 palette indices in all.
    std::vector<uint8_t> picture;
    for (int32_t i = 0; i < FrameWidth * FrameHeight; ++i) {
        picture.push_back(IndexAt(frame, i));
    }
    return picture;
}

std::vector<uint8_t> AnimationBytes(uint32_t compression, int32_t frames = Frames)
{
    support::AviContents contents;
    contents.Width = FrameWidth;
    contents.Height = FrameHeight;
    contents.MicrosecondsPerFrame = FrameMicroseconds;
    contents.Compression = compression;
    // All 256 entries are written, so every index used maps to a colour.
    for (int i = 0; i < 256; ++i) {
        contents.Palette.push_back(support::AnimationPaletteEntry(i));
    }
    std::vector<uint8_t> previous;
    for (int32_t f = 0; f < frames; ++f) {
        const std::vector<uint8_t> picture = Picture(f);
        // Compression 1 gets run-length codes, given the previous frame's picture (empty for the
        // first). Any other value writes whole pictures.
        contents.CodedFrames.push_back(compression == 1
                                           ? support::CodeRle8(picture, previous, FrameWidth, FrameHeight)
                                           : support::CodeUncompressed(picture, FrameWidth, FrameHeight));
        previous = picture;
    }
    return support::WriteAvi(contents);
}

class AnimationFolder
{
public:
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        // If the file cannot be opened, the test is marked failed but the path is still returned.
        const QString path = Folder.filePath(QString::fromStdString(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path.toStdString();
    }
    // PathOf names a file in the folder without writing it. The missing-file case uses it.
    std::string PathOf(const std::string& name) const
    {
        return Folder.filePath(QString::fromStdString(name)).toStdString();
    }

private:
    // QTemporaryDir removes the folder and its files when the AnimationFolder is destroyed.
    QTemporaryDir Folder;
};

// True when the control shows exactly the given frame's picture.
bool Shows(const QtAnimationControl& control, int32_t frame)
{
    // The pixmap is converted to RGB32 so pixels compare the same whatever format the control
    // keeps. A wrong size fails at once.
    const QImage shown = control.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.width() != FrameWidth || shown.height() != FrameHeight) {
        return false;
    }
    for (int32_t y = 0; y < FrameHeight; ++y) {
        for (int32_t x = 0; x < FrameWidth; ++x) {
            // Expected pixels carry an opaque alpha, since RGB32 pixels always read back with 0xFF
            // alpha.
            const QRgb expected =
                0xFF000000u | support::AnimationPaletteEntry(IndexAt(frame, y * FrameWidth + x));
            if (shown.pixel(x, y) != expected) {
                return false;
            }
        }
    }
    return true;
}

struct Coding
{
    const char* Name;
    uint32_t Compression;
};
const std::vector<Coding> Codings = {{"whole pictures", 0}, {"run-length codes", 1}};

} // namespace

TEST(QtAnimationControl, OpensAnAnimationAtRestOnItsFirstFrame)
{
    for (const Coding& coding : Codings) {
        SCOPED_TRACE(coding.Name);
        AnimationFolder folder;
        QtAnimationControl control;
        ASSERT_TRUE(control.Open(folder.Write("a.avi", AnimationBytes(coding.Compression))))
            << control.LastError();
        EXPECT_TRUE(control.IsOpen());
        EXPECT_FALSE(control.IsPlaying());
        EXPECT_EQ(control.FrameCount(), Frames);
        EXPECT_EQ(control.CurrentFrame(), 0);
        EXPECT_TRUE(Shows(control, 0));
    }
}

TEST(QtAnimationControl, PlaysTheGivenNumberOfRunsAtTheFilesPaceThenRestsOnTheLastFrame)
{
    for (const Coding& coding : Codings) {
        for (const int32_t runs : {1, 2}) {
            SCOPED_TRACE(testing::Message() << coding.Name << ", " << runs << " runs");
            AnimationFolder folder;
            QtAnimationControl control;
            ASSERT_TRUE(control.Open(folder.Write("a.avi", AnimationBytes(coding.Compression))));
            std::vector<int> shown;
            QObject::connect(&control, &QtAnimationControl::FrameShown,
                             [&shown](int f) { shown.push_back(f); });

            control.Play(runs);
            EXPECT_TRUE(control.IsPlaying());
            // The pace is read from the control's own QTimer child, which must exist once playing
            // starts.
            const QTimer* ticker = control.findChild<QTimer*>();
            ASSERT_NE(ticker, nullptr);
            EXPECT_EQ(ticker->interval(), int{FrameMicroseconds / 1000}) << "the file's pace";
            // QTRY_VERIFY keeps the event loop running, so the timer ticks until playback ends or
            // the wait times out.
            QTRY_VERIFY(!control.IsPlaying());

            std::vector<int> expected;
            for (int32_t r = 0; r < runs; ++r) {
                expected.insert(expected.end(), {0, 1, 2});
            }
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(control.CurrentFrame(), Frames - 1);
            EXPECT_TRUE(Shows(control, Frames - 1));
        }
    }
}

TEST(QtAnimationControl, PlaysRoundAndRoundUntilStopped)
{
    AnimationFolder folder;
    QtAnimationControl control;
    ASSERT_TRUE(control.Open(folder.Write("a.avi", AnimationBytes(1))));
    std::vector<int> shown;
    QObject::connect(&control, &QtAnimationControl::FrameShown, [&shown](int f) { shown.push_back(f); });

    control.PlayRepeatedly();
    // Waiting for at least 7 frames means playback has gone past the end of two full runs.
    QTRY_VERIFY(shown.size() >= 2 * Frames + 1);
    EXPECT_TRUE(control.IsPlaying()) << "past the end of a run";
    control.Stop();
    EXPECT_FALSE(control.IsPlaying());
    for (size_t i = 0; i < shown.size(); ++i) {
        // Frames must come in order and wrap from 2 back to 0, with none skipped or repeated.
        EXPECT_EQ(shown[i], static_cast<int>(i % Frames)) << i;
    }
    EXPECT_EQ(control.CurrentFrame(), shown.back());
    EXPECT_TRUE(Shows(control, shown.back())) << "rests on the frame on show";

    control.Play(0);
    EXPECT_FALSE(control.IsPlaying()) << "no runs play nothing";
}

TEST(QtAnimationControl, AFileItCannotReadLeavesItEmpty)
{
    // Each damaged file is built from a good animation: half its bytes, a changed header, or a
    // frame chunk given a huge size.
    std::vector<uint8_t> truncated = AnimationBytes(0);
    truncated.resize(truncated.size() / 2);
    std::vector<uint8_t> notRiff = AnimationBytes(1);
    support::ReplaceFourCC(notRiff, "RIFF", "RIFX");
    std::vector<uint8_t> hugeFrames = AnimationBytes(0);
    support::PatchChunkSize(hugeFrames, "strf", 0xFFFFFFF0u);
    const std::string text = "not an animation\r\n";

    struct Case
    {
        std::string Name;
        bool Written;
        std::vector<uint8_t> Bytes;
    };
    const std::vector<Case> cases = {
        {"a missing file", false, {}},
        {"an empty file", true, {}},
        {"half a file", true, truncated},
        {"no RIFF header", true, notRiff},
        {"a chunk longer than the file", true, hugeFrames},
        {"a text file", true, std::vector<uint8_t>(text.begin(), text.end())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AnimationFolder folder;
        QtAnimationControl control;
        // A good file is open and playing first, so a failed Open must also stop playback and
        // clear the old animation.
        ASSERT_TRUE(control.Open(folder.Write("good.avi", AnimationBytes(0))));
        control.PlayRepeatedly();

        const std::string path = c.Written ? folder.Write("bad.avi", c.Bytes) : folder.PathOf("bad.avi");
        EXPECT_FALSE(control.Open(path));
        EXPECT_FALSE(control.LastError().empty());
        EXPECT_FALSE(control.IsOpen());
        EXPECT_FALSE(control.IsPlaying());
        EXPECT_EQ(control.FrameCount(), 0);
        // With nothing open, the current frame is -1 and the pixmap is null.
        EXPECT_EQ(control.CurrentFrame(), -1);
        EXPECT_TRUE(control.pixmap().isNull());

        // Play requests on an empty control must be ignored.
        control.PlayRepeatedly();
        control.Play(3);
        EXPECT_FALSE(control.IsPlaying()) << "nothing to play";
    }
}

TEST(QtAnimationControl, AFileChangedOnDiskIsReadAgainWhenOpenedAgain)
{
    AnimationFolder folder;
    QtAnimationControl control;
    const std::string path = folder.Write("a.avi", AnimationBytes(0));
    ASSERT_TRUE(control.Open(path));
    // Opening the same path twice must leave the animation open as before.
    ASSERT_TRUE(control.Open(path));
    EXPECT_EQ(control.FrameCount(), Frames);

    // The file is rewritten with run-length codes and 5 frames. Reopening must read the new
    // contents, not keep the old count.
    folder.Write("a.avi", AnimationBytes(1, Frames + 2));
    ASSERT_TRUE(control.Open(path)) << control.LastError();
    EXPECT_EQ(control.FrameCount(), Frames + 2);

    std::vector<uint8_t> truncated = AnimationBytes(0);
    truncated.resize(truncated.size() / 2);
    folder.Write("a.avi", truncated);
    // A damaged rewrite makes Open fail and leaves nothing open. A good rewrite then opens again
    // on frame 0.
    EXPECT_FALSE(control.Open(path));
    EXPECT_FALSE(control.IsOpen());

    folder.Write("a.avi", AnimationBytes(0));
    ASSERT_TRUE(control.Open(path)) << control.LastError();
    EXPECT_EQ(control.FrameCount(), Frames);
    EXPECT_TRUE(Shows(control, 0));
}

/*
 * Plays a decoded palette animation inside a label. Open either reuses the cached decoding or
 * reads the file again, then shows frame 0. Start sets the run count and starts the timer, and
 * each timer tick calls Advance, which steps to the next frame or wraps and counts down the runs.
 * ShowFrame turns one frame's palette indices into an indexed image and emits FrameShown.
 * Animation is what is on show, while Decoded and DecodedStamp outlive Close, so reopening an
 * unchanged file needs no reading.
 */
#include "platform/qt/QtAnimationControl.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace platform::qt {

QtAnimationControl::QtAnimationControl(QWidget* parent) : QLabel(parent), Ticker(new QTimer(this))
{
    setAlignment(Qt::AlignCenter);
    connect(Ticker, &QTimer::timeout, this, &QtAnimationControl::Advance);
}

std::optional<QtAnimationControl::FileStamp> QtAnimationControl::StampOf(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, error);
    if (error) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    return FileStamp{path, written, size};
}

bool QtAnimationControl::Open(const std::string& path)
{
    Close();
    const std::optional<FileStamp> stamp = StampOf(path);
    // A file whose stamp cannot be read is always decoded again. A different stamp means a
    // different path, write time or size, and any read failure also drops the cache.
    if (!stamp || stamp != DecodedStamp) {
        Decoded.reset();
        DecodedStamp.reset();
        AviReadResult read = AviFile::Read(path);
        if (!read.Animation) {
            Error = read.Error;
            return false;
        }
        Decoded = std::make_shared<const AviFile>(std::move(*read.Animation));
        DecodedStamp = stamp;
    }
    Animation = Decoded;
    Error.clear();
    // Rounded to whole milliseconds, at least one, so that a very fast file cannot spin the loop.
    const int64_t milliseconds = (int64_t{Animation->MicrosecondsPerFrame()} + 500) / 1000;
    Ticker->setInterval(static_cast<int>(std::clamp<int64_t>(milliseconds, 1, INT_MAX)));
    ShowFrame(0);
    return true;
}

void QtAnimationControl::Close()
{
    Ticker->stop();
    Animation.reset();
    // Decoded and DecodedStamp are left alone here, so a later Open of the same unchanged file
    // skips the decoding.
    Frame = -1;
    RunsLeft.reset();
    clear();
}

void QtAnimationControl::PlayRepeatedly()
{
    Start(std::nullopt);
}

void QtAnimationControl::Play(int32_t Runs)
{
    if (Runs <= 0) {
        return;
    }
    Start(Runs);
}

void QtAnimationControl::Stop()
{
    Ticker->stop();
}

bool QtAnimationControl::IsPlaying() const
{
    return Ticker->isActive();
}

void QtAnimationControl::Start(std::optional<int32_t> runs)
{
    if (!Animation) {
        return;
    }
    RunsLeft = runs;
    ShowFrame(0);
    Ticker->start();
}

void QtAnimationControl::Advance()
{
    if (!Animation) {
        Ticker->stop();
        return;
    }
    int32_t next = Frame + 1;
    if (next >= Animation->FrameCount()) {
        // Runs are counted as each pass ends. With Play(2), RunsLeft goes from 2 to 1 after the
        // first pass and the frames wrap; after the second it reaches 0, the timer stops and the
        // last frame stays on show.
        if (RunsLeft && --*RunsLeft <= 0) {
            Ticker->stop();
            return;
        }
        next = 0;
    }
    ShowFrame(next);
}

void QtAnimationControl::ShowFrame(int32_t frame)
{
    const std::vector<uint8_t>& indices = Animation->FrameIndices(frame);
    const int32_t width = Animation->Width();
    const int32_t height = Animation->Height();
    QImage picture(width, height, QImage::Format_Indexed8);
    // An image that could not be made, or a frame whose index count is not width times height,
    // leaves both the previous picture and Frame as they were.
    if (picture.isNull() || indices.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        return;
    }
    const auto& palette = Animation->Palette();
    picture.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    for (int32_t y = 0; y < height; ++y) {
        // Rows are copied one at a time because QImage pads each scan line to a four-byte
        // boundary, while the indices are packed row after row.
        std::memcpy(picture.scanLine(y), indices.data() + static_cast<size_t>(y) * width,
                    static_cast<size_t>(width));
    }
    setPixmap(QPixmap::fromImage(picture));
    Frame = frame;
    emit FrameShown(frame);
}

} // namespace platform::qt

#pragma once

#include "platform/AviFile.h"

#include <QLabel>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QTimer;

namespace platform::qt {

// The status panel's animation player: shows the frames of a small palette AVI at the file's own
// pace, over and over or a given number of times. Opening reads and decodes the whole file first, so
// a damaged file is refused before anything shows and a playing loop can never stumble on a bad
// frame. The file opened last stays decoded: a busy state opens the same file every time it begins,
// and it is read again only when it has changed on disk.
class QtAnimationControl final : public QLabel
{
    Q_OBJECT

public:
    explicit QtAnimationControl(QWidget* parent = nullptr);

    // Reads the animation and shows its first frame, at rest. A file that cannot be read leaves the
    // control empty and answers false; whatever played before is gone either way.
    bool Open(const std::string& path);
    // Back to empty: no animation, no picture.
    void Close();

    // From the first frame, round and round until stopped or another file is opened.
    void PlayRepeatedly();
    // From the first frame, Runs times through, then rests on the last frame. No runs play nothing.
    void Play(int32_t Runs);
    // Rests on the frame on show.
    void Stop();

    bool IsOpen() const { return Animation != nullptr; }
    bool IsPlaying() const;
    int32_t FrameCount() const { return Animation ? Animation->FrameCount() : 0; }
    // The frame on show, -1 when empty.
    int32_t CurrentFrame() const { return Frame; }
    // Why the last Open failed; empty after a successful one.
    const std::string& LastError() const { return Error; }

signals:
    void FrameShown(int frame);

private:
    void Start(std::optional<int32_t> runs);
    void Advance();
    void ShowFrame(int32_t frame);

    QTimer* Ticker;
    // What tells a file apart from the one decoded last.
    struct FileStamp
    {
        std::string Path;
        std::filesystem::file_time_type Written;
        std::uintmax_t Size = 0;

        bool operator==(const FileStamp&) const = default;
    };
    static std::optional<FileStamp> StampOf(const std::string& path);

    std::shared_ptr<const AviFile> Animation;
    std::optional<FileStamp> DecodedStamp;
    std::shared_ptr<const AviFile> Decoded;
    std::string Error;
    int32_t Frame = -1;
    std::optional<int32_t> RunsLeft; // none while playing repeatedly
};

} // namespace platform::qt

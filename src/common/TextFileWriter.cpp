#include "common/TextFileWriter.h"

#include "common/MessageText.h"
#include "common/NumberText.h"

#include <atomic>
#include <cerrno>
#include <cmath>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

// Keeps two saves of one process from picking the same temporary name.
std::atomic<unsigned> TemporaryNameCounter{0};
// Names longer than this are left out of the temporary file's name, which must stay within the
// file system's limit of 255 bytes.
constexpr std::size_t MaxNameKeptInTemporary = 200;

// A file descriptor closed on every way out; a temporary file is removed unless it was kept.
class TemporaryFile
{
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        Close();
        if (!Path.empty() && !Kept) {
            ::unlink(Path.c_str());
        }
    }

    bool Create(const std::filesystem::path& folder, const std::string& targetName)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            // A long target name would make the temporary one too long for the file system.
            const std::string stem = targetName.size() <= MaxNameKeptInTemporary ? targetName : "tessaly";
            const std::string name = "." + stem + ".tmp-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(TemporaryNameCounter.fetch_add(1));
            const std::filesystem::path candidate = folder / name;
            // 0666 before the user's umask, as any new file of the program gets.
            const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                Descriptor = fd;
                Path = candidate;
                return true;
            }
            if (errno != EEXIST) {
                return false;
            }
        }
        return false;
    }

    bool WriteAll(std::string_view bytes)
    {
        const char* next = bytes.data();
        std::size_t left = bytes.size();
        while (left > 0) {
            const ssize_t written = ::write(Descriptor, next, left);
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            next += written;
            left -= static_cast<std::size_t>(written);
        }
        return true;
    }

    bool FlushAndClose()
    {
        const bool synced = ::fsync(Descriptor) == 0;
        return Close() && synced;
    }

    bool Close()
    {
        if (Descriptor < 0) {
            return true;
        }
        const bool closed = ::close(Descriptor) == 0;
        Descriptor = -1;
        return closed;
    }

    int Descriptor = -1;
    std::filesystem::path Path;
    bool Kept = false;
};

// A link is followed, so that saving through it replaces the file it names and keeps the link.
std::filesystem::path ResolvedTarget(const std::filesystem::path& target)
{
    std::error_code error;
    if (std::filesystem::is_symlink(target, error)) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
        if (!error) {
            return resolved;
        }
    }
    return target;
}

void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // the rename is done; this only makes it outlast a power cut
        ::close(fd);
    }
}

} // namespace

void TextFileWriter::WriteText(std::string_view text)
{
    Bytes += text;
    Bytes += CrLf;
}

void TextFileWriter::WriteInteger(int32_t value)
{
    Bytes += IntegerField(value);
    Bytes += CrLf;
}

void TextFileWriter::WriteSingle(float value)
{
    if (!std::isfinite(value)) {
        HoldsUnwritableValue = true;
        return;
    }
    Bytes += SingleField(value);
    Bytes += CrLf;
}

bool TextFileWriter::SaveTo(const std::filesystem::path& target) const
{
    if (HoldsUnwritableValue) {
        return false;
    }
    return ReplaceFileContents(target, Bytes);
}

bool ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes)
{
    if (target.empty() || !target.has_filename()) {
        return false;
    }
    const std::filesystem::path resolved = ResolvedTarget(target);
    std::filesystem::path folder = resolved.parent_path();
    if (folder.empty()) {
        folder = ".";
    }

    TemporaryFile temporary;
    if (!temporary.Create(folder, resolved.filename().string())) {
        return false;
    }
    // A file that is replaced keeps its permissions; one its owner made read-only is not replaced,
    // just as it could not be opened for writing.
    struct stat existing
    {
    };
    if (::stat(resolved.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        if ((existing.st_mode & S_IWUSR) == 0) {
            return false;
        }
        ::fchmod(temporary.Descriptor, existing.st_mode & 07777);
    }
    if (!temporary.WriteAll(bytes) || !temporary.FlushAndClose()) {
        return false;
    }
    if (::rename(temporary.Path.c_str(), resolved.c_str()) != 0) {
        return false;
    }
    temporary.Kept = true;
    SyncFolder(folder);
    return true;
}

} // namespace common

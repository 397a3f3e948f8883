#pragma once

// A world for the design file tests: the global objects on headless parts, a scratch folder as the
// program folder and the home folder, a sibling session that can be set, a view that records what
// it is shown, and a small design file written out by hand.

#include "common/ScratchFolder.h"
#include "io/ClassFileHandler.h"
#include "io/FileHandlerView.h"
#include "io/SiblingSession.h"
#include "model/ClassBoundary.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/DesignSnapshot.h"
#include "ui/Globals.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace support {

class RecordingFileHandlerView final : public FileHandlerView
{
public:
    std::vector<std::string> Captions;
    std::vector<int16_t> VisibleCounts;
    // "10", "finish" or "clear", in order.
    std::vector<std::string> Progress;

    void SetCaption(const std::string& caption) override { Captions.push_back(caption); }
    void SetFileListCountVisible(int16_t count) override { VisibleCounts.push_back(count); }
    void WriteFileSaveProgressBar(int16_t value) override { Progress.push_back(std::to_string(value)); }
    void GraduallyFinishProgressBar() override { Progress.push_back("finish"); }
    void ClearProgressBar() override { Progress.push_back("clear"); }
};

// The small design below, as it reads in the objects (built through their own members).
void BuildSmallDesign(Globals& world);

// A Morvant design of 3000 x 2000 mm (9 x 6 cells of 300 mm): two sizes used and one not, two
// excluded cells, three layout records (one moved, one removed, one highlighted), a finished
// polygon with one recorded cell and one circle with one.
const std::string& SmallDesignFile();
// The lines 7 and 8 of SmallDesignFile, and what the headless clock makes of them.
const std::string& SmallDesignDateLines();
const std::string& FixedClockDateLines();

class FileWorld
{
public:
    FileWorld()
    {
        std::filesystem::create_directory(Scratch / "program");
        std::filesystem::create_directory(Scratch / "program" / "KVXDesigns");
        std::filesystem::create_directory(Scratch / "home");
        Headless.TheFiles.Folder = (Scratch / "program").string();
        Headless.TheFiles.Home = (Scratch / "home").string();
    }

    // The file handler, made when the sibling session is as the test wants it.
    ClassFileHandler& Handler()
    {
        if (!TheHandler) {
            TheHandler =
                std::make_unique<ClassFileHandler>(World.ThePlatform, World.CurrentProblem,
                                                   World.ThePerimeter, World.TheSolution, Sibling, Sibling);
            TheHandler->AttachView(&View);
        }
        return *TheHandler;
    }

    // Writes the text into the scratch folder and answers its full path.
    std::string Put(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path path = Scratch / name;
        ScratchFolder::WriteBytes(path, text);
        return path.string();
    }

    std::string Bytes(const std::string& path) const { return ScratchFolder::ReadBytes(path); }
    std::string PathOf(const std::string& name) const { return (Scratch / name).string(); }

    ScratchFolder Scratch;
    platform::headless::HeadlessPlatform Headless;
    Globals World{Headless.Bundle()};
    FixedSiblingSession Sibling;
    RecordingFileHandlerView View;

private:
    std::unique_ptr<ClassFileHandler> TheHandler;
};

// The text with its first occurrence of `from` replaced by `to` (the test fails when there is none).
std::string Replaced(const std::string& text, const std::string& from, const std::string& to);

} // namespace support

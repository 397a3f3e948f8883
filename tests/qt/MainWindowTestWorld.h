#pragma once

#include "common/ScratchFolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/qt/QImageCanvas.h"
#include "support/AviWriter.h"
#include "support/Designs.h"
#include "ui/Globals.h"
#include "ui/MainWindowCommands.h"
#include "ui/forms/frmKVX8.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace support {

// The main window over scripted dialogs, an in-memory settings store and a program folder of its
// own that holds the two animation files, so a start-up shows no box unless a test asks for one.
// The core draws on a picture the window shows, as in the program. Ending the program is counted
// instead of leaving the test's event loop.
class MainWindowTestWorld
{
public:
    explicit MainWindowTestWorld(const std::vector<std::string>& commandLine = {})
    {
        Platform.TheFiles.Folder = Folder.Path().string();
        Platform.TheFiles.Home = Folder.Path().string();
        std::filesystem::create_directories(Folder / "AVIs");
        const std::vector<uint8_t> picture(16 * 8, 3);
        const std::vector<uint8_t> animation = WriteAnimation(16, 8, 0, {picture, picture});
        for (const char* name : {"PROGRESS.avi", "printer.avi"}) {
            std::ofstream file(Folder / "AVIs" / name, std::ios::binary);
            file.write(reinterpret_cast<const char*>(animation.data()),
                       static_cast<std::streamsize>(animation.size()));
        }
        G = std::make_unique<Globals>(platform::Platform{Platform.Dialogs, Platform.Events, Platform.Time,
                                                         Platform.Random, Platform.TheFiles, Surface,
                                                         Platform.Busy},
                                      ClassCommandLine(commandLine));
    }

    // Builds the window, which runs the start-up.
    frmKVX8& Open()
    {
        Window = std::make_unique<frmKVX8>(*G, Settings);
        Window->SetProgramEnder([this] { ++ProgramEnds; });
        return *Window;
    }

    // A new design as the wizard's Finish leaves it, started from the New button. The wizard's pages
    // are put out of the way unanswered: the design is defined here instead.
    bool NewDesign(int32_t family, const EntryNumbers& used, int32_t widthInMM, int32_t heightInMM)
    {
        Find<QPushButton>("cmdButtonNew")->click();
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (shown != Window.get() && shown->isVisible()) {
                shown->hide();
            }
        }
        if (!DefineDesign(G->CurrentProblem, family, used, widthInMM, heightInMM)) {
            return false;
        }
        Window->ProblemDefined();
        return true;
    }

    // Opens a menu of the bar as a click on its title does.
    void OpenMenu(const char* name) const { emit Menu(name)->aboutToShow(); }

    // The texts of the boxes shown since the last call.
    std::vector<std::string> TakeShownTexts()
    {
        std::vector<std::string> texts;
        const auto& shown = Platform.Dialogs.Shown();
        for (std::size_t i = TextsTaken; i < shown.size(); ++i) {
            texts.push_back(shown[i].Text);
        }
        TextsTaken = shown.size();
        return texts;
    }

    template <typename T> T* Find(const char* name) const
    {
        return Window->findChild<T*>(QString::fromLatin1(name));
    }
    QAction* Item(const char* name) const { return Find<QAction>(name); }
    QMenu* Menu(const char* name) const { return Find<QMenu>(name); }

    ScratchFolder Folder;
    platform::headless::HeadlessPlatform Platform;
    platform::headless::MemorySettingsStore Settings;
    platform::qt::QImageCanvas Surface{800, 600};
    std::unique_ptr<Globals> G;
    std::unique_ptr<frmKVX8> Window;
    int ProgramEnds = 0;

private:
    std::size_t TextsTaken = 0;
};

} // namespace support

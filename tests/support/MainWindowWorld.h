#pragma once

// The main window's behaviour, headless: the global objects on scripted platform parts with a
// scratch program folder, a recording window, status panel, animation, pointer, progress bar, fill
// progress window and wizard, in-memory settings, and the commands wired to them all.

#include "common/ScratchFolder.h"
#include "io/ClassCommandLine.h"
#include "model/PaverRecord.h"
#include "platform/headless/CountingBusyIndicator.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/ManualClickTimer.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/headless/MemoryWindowPlacement.h"
#include "platform/headless/RecordingAnimationPlayer.h"
#include "platform/headless/RecordingHelpViewer.h"
#include "platform/headless/RecordingPrinter.h"
#include "platform/headless/RecordingProgressBar.h"
#include "support/CentreFillWorld.h"
#include "support/Designs.h"
#include "support/RecordingColourKeyWindow.h"
#include "support/RecordingInformationWindows.h"
#include "support/RecordingMainWindow.h"
#include "support/RecordingProgressWindow.h"
#include "support/RecordingStatusPanel.h"
#include "support/ScriptedBoundaryDialogs.h"
#include "support/ScriptedPrinterChoice.h"
#include "support/ScriptedWizard.h"
#include "ui/Globals.h"
#include "ui/MainWindowCommands.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace support {

// The grid cells taken out of the paved area.
inline int ExcludedCells(Globals& world)
{
    int count = 0;
    world.ThePerimeter.GotoFirstPaver();
    int32_t x = 0;
    int32_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    int32_t kind = 0;
    while (world.ThePerimeter.GetNextPaver(x, y, width, height, kind)) {
        count += kind == PaverKindUserDefinedPerimeter ? 1 : 0;
    }
    return count;
}

class MainWindowWorld
{
public:
    // The program's arguments (none: started by the user). The animation files are there unless
    // told otherwise.
    explicit MainWindowWorld(std::vector<std::string> arguments = {}, bool withAnimations = true)
        : Arguments(std::move(arguments))
    {
        if (withAnimations) {
            std::filesystem::create_directories(Program / "AVIs");
            ScratchFolder::WriteBytes(Program / "AVIs/PROGRESS.avi", "RIFF");
            ScratchFolder::WriteBytes(Program / "AVIs/printer.avi", "RIFF");
        }
    }

    // A new design through New and the wizard's Finish, as the wizard leaves it: the definition is
    // filled in and ProblemDefined is called.
    bool NewDesign(int32_t family, const EntryNumbers& used, int32_t widthInMM, int32_t heightInMM)
    {
        Commands.cmdButtonNew_Click();
        if (!DefineDesign(World.CurrentProblem, family, used, widthInMM, heightInMM)) {
            return false;
        }
        Commands.ProblemDefined();
        return true;
    }

    // Every box shown since the last call, by its text.
    std::vector<std::string> TakeShownTexts()
    {
        std::vector<std::string> texts;
        for (std::size_t i = TextsTaken; i < Headless.Dialogs.Shown().size(); ++i) {
            texts.push_back(Headless.Dialogs.Shown()[i].Text);
        }
        TextsTaken = Headless.Dialogs.Shown().size();
        return texts;
    }

    std::string ProgramPath(const std::string& relative) const { return (Program / relative).string(); }

    ScratchFolder Program;
    std::vector<std::string> Arguments;
    platform::headless::HeadlessPlatform Headless;
    // The folder is known before the global objects are built, as in the program.
    bool FolderChosen = (Headless.TheFiles.Folder = Program.Path().string(), true);
    // The user's folders lie in the scratch folder too: the file dialogs make a design folder there.
    bool HomeChosen = (Headless.TheFiles.Home = (Program.Path() / "home").string(), true);
    Globals World{Headless.Bundle(), ClassCommandLine(Arguments)};

    RecordingMainWindow Window;
    RecordingStatusPanel Panel{11, 4};
    platform::headless::RecordingAnimationPlayer Player;
    platform::headless::CountingBusyIndicator Pointer;
    platform::headless::RecordingProgressBar Bar;
    RecordingProgressWindow FillWindow;
    ScriptedWizard Wizard;
    platform::headless::MemorySettingsStore Settings;
    platform::headless::MemoryWindowPlacement Placement;
    platform::headless::ManualClickTimer MouseTimer;
    ScriptedBoundaryDialogs BoundaryDialogs{World.CurrentProblem, Headless.Dialogs};
    platform::headless::RecordingPrinters Printers;
    ScriptedPrinterChoice PrinterSelect{Printers, Headless.Dialogs};
    RecordingColourKeyWindow ColourKey;
    RecordingInformationWindows Information{&World};
    platform::headless::RecordingHelpViewer Help;
    MainWindowCommands Commands{World,
                                MainWindowParts{Window, Panel, Player, Pointer, Bar, FillWindow, FillWindow,
                                                Wizard, Settings, Placement, MouseTimer, BoundaryDialogs,
                                                Printers, PrinterSelect, ColourKey, Information, Help}};

private:
    std::size_t TextsTaken = 0;
};

} // namespace support

/*
 * Moves a SettingsSnapshot into and out of one headless run's globals and window placement, and
 * builds the ClassStateMaintenance that saves or restores them through the store the run was
 * given. Because the store is held by reference, a snapshot can be Set in one SettingsRun and
 * saved there, then restored in a second SettingsRun over the same store and read back with Get.
 * The two snapshots can then be compared with ==, and operator<< prints both sides when they
 * differ.
 */
#include "support/SettingsRun.h"

namespace support {

std::ostream& operator<<(std::ostream& os, const SettingsSnapshot& s)
{
    // Fill and key coordinates are printed left before top. Set and Get pass them top first.
    os << "fill " << s.FillLeft << "," << s.FillTop << " key " << s.KeyLeft << "," << s.KeyTop << " job "
       << s.JobNumber << " printer [" << s.DeviceName << "] recent [";
    for (const std::string& name : s.RecentFiles) {
        os << name << ";";
    }
    return os << "] window " << s.Window.Left << "," << s.Window.Top << " " << s.Window.Width << "x"
              << s.Window.Height << " state " << s.WindowState;
}

// A new maintenance object is built on every call over this run's store, window placement, files,
// random source and globals. Save and Restore each use their own.
ClassStateMaintenance SettingsRun::Maintenance()
{
    return ClassStateMaintenance(Store, Window, Headless.TheFiles, Headless.Random, World.TheSolution,
                                 World.FileHandler, World.PrinterJobNumber, World.PrinterDeviceName);
}

void SettingsRun::Set(const SettingsSnapshot& s)
{
    World.TheSolution.WriteCentreFillWindowCoords(s.FillTop, s.FillLeft);
    World.TheSolution.WriteColorKeyWindowCoords(s.KeyTop, s.KeyLeft);
    World.PrinterJobNumber = s.JobNumber;
    World.PrinterDeviceName = s.DeviceName;
    // Empties the list first, so no entry from before the snapshot remains.
    World.FileHandler.NewFileList();
    // Walks RecentFiles from its back. The snapshot holds the newest first, so the newest name is
    // added last.
    for (auto name = s.RecentFiles.rbegin(); name != s.RecentFiles.rend(); ++name) {
        World.FileHandler.AddNextFileToList(*name);
    }
    Window.Normal = s.Window;
    Window.State = s.WindowState;
}

SettingsSnapshot SettingsRun::Get()
{
    SettingsSnapshot s;
    s.FillTop = World.TheSolution.GetCentreFillWindowCoordTop();
    s.FillLeft = World.TheSolution.GetCentreFillWindowCoordleft();
    s.KeyTop = World.TheSolution.GetColorKeyWindowCoordTop();
    s.KeyLeft = World.TheSolution.GetColorKeyWindowCoordleft();
    s.JobNumber = World.PrinterJobNumber;
    s.DeviceName = World.PrinterDeviceName;
    // Rewinds first, because GetNextFileInList walks on from wherever the list stands. Only the
    // full names are kept and the shown form is discarded.
    World.FileHandler.GotoFirstFileInList();
    std::string full;
    std::string shown;
    while (World.FileHandler.GetNextFileInList(full, shown)) {
        s.RecentFiles.push_back(full);
    }
    s.Window = Window.Normal;
    s.WindowState = Window.State;
    return s;
}

} // namespace support

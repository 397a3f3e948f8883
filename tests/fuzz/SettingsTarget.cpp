// The saved settings: restored at start-up from whatever the store holds, saved on leaving and
// restored by the next run. A damaged value costs only itself, the window always comes back on the
// screen, nothing outside the program's own section is touched, and what one run leaves the next
// gets back.

#include "fuzz/FuzzTargets.h"

#include "io/ClassStateMaintenance.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/headless/MemoryWindowPlacement.h"
#include "support/SettingsRun.h"

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

namespace {

using platform::headless::MemorySettingsStore;
using Sections = std::map<std::string, std::map<std::string, std::string>>;

const std::string App(ClassStateMaintenance::ApplicationName);
const std::string ProgramSection(ClassStateMaintenance::SectionName);

Sections ReadStore(Input input)
{
    Sections sections;
    std::string section = ProgramSection;
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos) {
            sections[section][std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
        }
    }
    return sections;
}

// What one run restores, for comparing with the next: the window's sides in single precision, as the
// store keeps them.
support::SettingsSnapshot InSingles(support::SettingsSnapshot s)
{
    for (double* side : {&s.Window.Left, &s.Window.Top, &s.Window.Width, &s.Window.Height}) {
        *side = static_cast<float>(*side);
    }
    return s;
}

// One run of the program over a store that outlives it, and what no store may leave it with.
class ProgramRun : public support::SettingsRun
{
public:
    using SettingsRun::SettingsRun;

    // What no store, however damaged, may leave.
    Verdict Check()
    {
        const platform::WindowRectangle& normal = Window.Normal;
        const platform::WindowRectangle& screen = Window.Screen;
        const auto within = [](double start, double length, double spanStart, double spanLength) {
            const double slack = 1e-9 * (std::abs(spanStart) + spanLength);
            return length > 0.0 && length <= spanLength && start >= spanStart &&
                   start + length <= spanStart + spanLength + slack;
        };
        if (!within(normal.Left, normal.Width, screen.Left, screen.Width) ||
            !within(normal.Top, normal.Height, screen.Top, screen.Height)) {
            return "the window is not on the screen";
        }
        if (Window.State != platform::WindowStateNormal && Window.State != platform::WindowStateMaximised) {
            return "the window comes back in state " + std::to_string(Window.State);
        }
        const std::vector<std::string> files = Get().RecentFiles;
        if (files.size() > static_cast<std::size_t>(World.FileHandler.GetMaxPossibleFileListEntries())) {
            return "more recent files than the menu has places";
        }
        const std::set<std::string> distinct(files.begin(), files.end());
        if (distinct.size() != files.size() || distinct.count("") != 0 || distinct.count("BLANK") != 0) {
            return "a recent file is listed twice, empty or a place holder";
        }
        return {};
    }
};

Verdict OtherSectionsKept(const MemorySettingsStore& store, const Sections& sections)
{
    for (const auto& [section, values] : sections) {
        if (section != ProgramSection && store.SectionValues(App, section) != values) {
            return "the section [" + section + "] was changed";
        }
    }
    return {};
}

} // namespace

Verdict RestoreSettings(Input input)
{
    const Sections sections = ReadStore(input);
    MemorySettingsStore store;
    for (const auto& [section, values] : sections) {
        for (const auto& [key, value] : values) {
            store.SaveSetting(App, section, key, value);
        }
    }

    ProgramRun first(store);
    first.Maintenance().RestoreState();
    if (Verdict verdict = first.Check(); !verdict.empty()) {
        return "restored: " + verdict;
    }
    first.Maintenance().SaveState();
    if (Verdict verdict = OtherSectionsKept(store, sections); !verdict.empty()) {
        return verdict;
    }

    ProgramRun next(store);
    next.Maintenance().RestoreState();
    if (Verdict verdict = next.Check(); !verdict.empty()) {
        return "restored again: " + verdict;
    }
    if (InSingles(next.Get()) != InSingles(first.Get())) {
        return "the next run did not get back what the first left";
    }
    return {};
}

} // namespace fuzz

// The folders of src/ are floors, and every include runs down them:
// common < platform < draw < model < layout < io < ui < ui/forms < app. A lower floor that needs
// something of a higher one declares a small interface that the higher one implements. Qt stays in
// the desktop's folders, and no two files include each other, directly or round a loop, but for the
// perimeter and its boundaries, which own and serve each other.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Longer folders first, so that ui/forms is not taken for ui.
const std::vector<std::pair<std::string, int>> Floors = {{"ui/forms/", 7}, {"common/", 0}, {"platform/", 1},
                                                         {"draw/", 2},     {"model/", 3},  {"layout/", 4},
                                                         {"io/", 5},       {"ui/", 6},     {"app/", 8}};

const std::set<std::string> QtFolders = {"platform/qt/", "ui/forms/", "app/"};

// The one pair that may include each other.
const std::set<std::string> AllowedLoop = {"model/ClassBoundary", "model/ClassThePerimeter"};

struct Include
{
    std::string From; // the including file, relative to src/
    int Line = 0;
    std::string Target; // as written
    bool Angled = false;
};

std::optional<int> FloorOf(const std::string& path)
{
    for (const auto& [folder, floor] : Floors) {
        if (path.rfind(folder, 0) == 0) {
            return floor;
        }
    }
    return std::nullopt;
}

bool IsInQtFolder(const std::string& path)
{
    return std::any_of(QtFolders.begin(), QtFolders.end(),
                       [&path](const std::string& folder) { return path.rfind(folder, 0) == 0; });
}

// A file and its header are one part: the path without its ending.
std::string PartOf(const std::string& path)
{
    return fs::path(path).replace_extension().generic_string();
}

const fs::path& SourceFolder()
{
    static const fs::path folder = TESSALY_SOURCE_FOLDER;
    return folder;
}

// Every source file under src/, relative to it.
std::vector<std::string> SourceFiles()
{
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceFolder())) {
        const std::string ending = entry.path().extension().string();
        if (entry.is_regular_file() && (ending == ".h" || ending == ".cpp" || ending == ".inc")) {
            files.push_back(fs::relative(entry.path(), SourceFolder()).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Include> IncludesOf(const std::string& file)
{
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::ifstream in(SourceFolder() / file);
    std::vector<Include> includes;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::smatch match;
        if (std::regex_search(line, match, directive)) {
            includes.push_back({file, number, match[2].str(), match[1].str() == "<"});
        }
    }
    return includes;
}

std::vector<Include> AllIncludes()
{
    std::vector<Include> all;
    for (const std::string& file : SourceFiles()) {
        const std::vector<Include> includes = IncludesOf(file);
        all.insert(all.end(), includes.begin(), includes.end());
    }
    return all;
}

// An include of one of the program's own files, by its path from src/.
bool IsOwnFile(const Include& include)
{
    return !include.Angled && fs::is_regular_file(SourceFolder() / include.Target);
}

std::string Where(const Include& include)
{
    return include.From + ":" + std::to_string(include.Line) + " includes " + include.Target;
}

TEST(Layering, EveryFileLiesOnAFloor)
{
    const std::vector<std::string> files = SourceFiles();
    ASSERT_GT(files.size(), 100U) << "no sources found under " << SourceFolder();
    for (const std::string& file : files) {
        EXPECT_TRUE(FloorOf(file).has_value()) << file << " lies in no floor's folder";
    }
}

TEST(Layering, EveryIncludeRunsDownTheFloors)
{
    for (const Include& include : AllIncludes()) {
        if (!IsOwnFile(include)) {
            continue;
        }
        const std::optional<int> from = FloorOf(include.From);
        const std::optional<int> to = FloorOf(include.Target);
        ASSERT_TRUE(from && to) << Where(include);
        EXPECT_LE(*to, *from) << Where(include) << ", a floor above it";
    }
}

TEST(Layering, QtStaysInTheDesktopsFolders)
{
    static const std::regex qt(R"(^Qt?[A-Z])");
    for (const Include& include : AllIncludes()) {
        if (include.Angled && std::regex_search(include.Target, qt)) {
            EXPECT_TRUE(IsInQtFolder(include.From)) << Where(include) << " outside the desktop's folders";
        }
    }
}

TEST(Layering, NoTwoPartsIncludeEachOther)
{
    std::map<std::string, std::set<std::string>> edges;
    for (const Include& include : AllIncludes()) {
        const std::string from = PartOf(include.From);
        const std::string to = PartOf(include.Target);
        if (IsOwnFile(include) && from != to) {
            edges[from].insert(to);
        }
    }

    // Tarjan's strongly connected parts: every loop lies within one of more than one part.
    std::map<std::string, int> index;
    std::map<std::string, int> lowest;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::set<std::string>> loops;
    int next = 0;
    const auto visit = [&](const auto& self, const std::string& part) -> void {
        index[part] = lowest[part] = next++;
        stack.push_back(part);
        onStack.insert(part);
        for (const std::string& to : edges[part]) {
            if (index.find(to) == index.end()) {
                self(self, to);
                lowest[part] = std::min(lowest[part], lowest[to]);
            } else if (onStack.count(to) != 0) {
                lowest[part] = std::min(lowest[part], index[to]);
            }
        }
        if (lowest[part] == index[part]) {
            std::set<std::string> loop;
            std::string member;
            do {
                member = stack.back();
                stack.pop_back();
                onStack.erase(member);
                loop.insert(member);
            } while (member != part);
            if (loop.size() > 1) {
                loops.push_back(loop);
            }
        }
    };
    std::vector<std::string> parts;
    for (const auto& [part, targets] : edges) {
        parts.push_back(part);
    }
    for (const std::string& part : parts) {
        if (index.find(part) == index.end()) {
            visit(visit, part);
        }
    }

    for (const std::set<std::string>& loop : loops) {
        if (loop == AllowedLoop) {
            continue;
        }
        std::string names;
        for (const std::string& part : loop) {
            names += (names.empty() ? "" : ", ") + part;
        }
        ADD_FAILURE() << "these include each other round a loop: " << names;
    }
}

} // namespace

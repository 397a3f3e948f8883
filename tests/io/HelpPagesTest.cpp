// The help pages the build places beside the program: both are there, every element is closed, and
// every link and picture in them leads somewhere. The test program lives in the program's folder, so
// the pages are looked for beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The two pages under test. LinksToTheOtherPage takes whichever entry is not the current one as
// "the other page", and HelpPageText reads only the first.
const char* const PageNames[] = {"kvx8.html", "kvx8Boundary.html"};

fs::path ProgramFolder()
{
    // On Linux, /proc/self/exe is a link to the running test program. Its parent is the folder the
    // build fills, so this only works where /proc exists.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path HelpFolder()
{
    return ProgramFolder() / "help";
}

std::string Lower(std::string text)
{
    // The cast to unsigned char keeps std::tolower from getting a negative value for bytes above
    // 127, which would be undefined.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// One tag as ReadTag reads it. The name and attribute names are lower-cased, attribute values are
// kept as written, and "</x>" sets Closing.
struct Tag
{
    std::string Name;
    bool Closing = false;
    bool SelfClosed = false;
    // A map, so an attribute given twice keeps its last value.
    std::map<std::string, std::string> Attributes;
};

// What the help window needs of a page: its elements, in order, and the faults found on the way.
struct ScannedPage
{
    std::vector<Tag> Tags;
    std::vector<std::string> Faults;

    // Collects id from every opening tag, but name only from <a>. For example, <a name='here'>
    // yields "here", while <div name='x'> yields nothing.
    std::set<std::string> Anchors() const
    {
        std::set<std::string> anchors;
        for (const Tag& tag : Tags) {
            for (const char* attribute : {"name", "id"}) {
                if (tag.Closing || (std::string_view(attribute) == "name" && tag.Name != "a")) {
                    continue;
                }
                if (const auto found = tag.Attributes.find(attribute); found != tag.Attributes.end()) {
                    anchors.insert(found->second);
                }
            }
        }
        return anchors;
    }
};

bool IsVoidElement(const std::string& name)
{
    static const std::set<std::string> voids = {"area", "base", "br", "col", "hr", "img", "input", "link",
                                                "meta", "param"};
    return voids.contains(name);
}

// Reads the text between '<' and '>'. For example, "IMG SRC='x.png' /" gives Name "img",
// Attributes {src: "x.png"} and SelfClosed true.
Tag ReadTag(std::string_view inside)
{
    Tag tag;
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < inside.size() && std::isspace(static_cast<unsigned char>(inside[at])) != 0) {
            ++at;
        }
    };
    const auto readName = [&] {
        const std::size_t start = at;
        while (at < inside.size() && std::isspace(static_cast<unsigned char>(inside[at])) == 0 &&
               inside[at] != '=' && inside[at] != '/') {
            ++at;
        }
        return Lower(std::string(inside.substr(start, at - start)));
    };
    if (at < inside.size() && inside[at] == '/') {
        tag.Closing = true;
        ++at;
    }
    tag.Name = readName();
    // Each pass either consumes a '/', an '=' with its value, or at least one name character, so
    // the loop always reaches the end of the text.
    for (;;) {
        skipBlanks();
        if (at >= inside.size()) {
            break;
        }
        // A slash anywhere between attributes marks the tag self-closed, not only one at the end.
        if (inside[at] == '/') {
            tag.SelfClosed = true;
            ++at;
            continue;
        }
        const std::string attribute = readName();
        skipBlanks();
        std::string value;
        if (at < inside.size() && inside[at] == '=') {
            ++at;
            skipBlanks();
            if (at < inside.size() && (inside[at] == '"' || inside[at] == '\'')) {
                const char quote = inside[at++];
                // With no closing quote, end is npos. The value then takes the rest of the text,
                // and reading stops.
                const std::size_t end = inside.find(quote, at);
                value = std::string(inside.substr(at, end - at));
                at = end == std::string_view::npos ? inside.size() : end + 1;
            } else {
                // An unquoted value runs to the next blank, so it keeps any '/' or '=' inside it.
                const std::size_t start = at;
                while (at < inside.size() && std::isspace(static_cast<unsigned char>(inside[at])) == 0) {
                    ++at;
                }
                value = std::string(inside.substr(start, at - start));
            }
        }
        // A lone '=' yields an empty name and is dropped. An attribute without '=', such as
        // "checked", is kept with an empty value.
        if (!attribute.empty()) {
            tag.Attributes[attribute] = value;
        }
    }
    return tag;
}

// Every element but the void ones must be closed, in the order it was opened.
ScannedPage Scan(const std::string& text)
{
    ScannedPage page;
    std::vector<std::string> open;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string::npos) {
        // Comment text is skipped whole, so a "<p>" inside it is never read as a tag.
        if (text.compare(at, 4, "<!--") == 0) {
            const std::size_t end = text.find("-->", at + 4);
            if (end == std::string::npos) {
                page.Faults.push_back("a comment is never closed");
                break;
            }
            at = end + 3;
            continue;
        }
        const std::size_t end = text.find('>', at);
        if (end == std::string::npos) {
            page.Faults.push_back("a tag is never closed");
            break;
        }
        // text[at + 1] exists, because a '>' was found after at. Any other "<!" form is skipped
        // without becoming a tag.
        if (text[at + 1] == '!') { // the document type
            at = end + 1;
            continue;
        }
        Tag tag = ReadTag(std::string_view(text).substr(at + 1, end - at - 1));
        at = end + 1;
        // The style body may hold '>', as in "p > b { }", so it cannot go through the tag loop.
        // The lower-cased copy lets "</STYLE>" match.
        if (tag.Name == "style" && !tag.Closing) {
            // Its text is no markup; it runs to its own end tag.
            const std::size_t close = Lower(text).find("</style", at);
            if (close == std::string::npos) {
                page.Faults.push_back("<style> is never closed");
                break;
            }
            // Both tags are stored but nothing is pushed onto the open stack, so a style element
            // can never be left open.
            page.Tags.push_back(tag);
            page.Tags.push_back(Tag{"style", true, false, {}});
            at = text.find('>', close) + 1;
            continue;
        }
        if (tag.Closing) {
            // A mismatched end tag is reported and the stack is left as it was. In
            // "<p><b>a</p></b>", the "</p>" closes <b>, which is a fault. The "</b>" then pops b,
            // and p is reported unclosed at the end, giving two faults.
            if (open.empty() || open.back() != tag.Name) {
                page.Faults.push_back("</" + tag.Name + "> closes " +
                                      (open.empty() ? std::string("nothing") : "<" + open.back() + ">"));
            } else {
                open.pop_back();
            }
        } else if (!IsVoidElement(tag.Name) && !tag.SelfClosed) {
            open.push_back(tag.Name);
        }
        page.Tags.push_back(std::move(tag));
    }
    // Anything still open is reported outermost first.
    for (const std::string& name : open) {
        page.Faults.push_back("<" + name + "> is never closed");
    }
    return page;
}

std::string ReadWhole(const fs::path& path)
{
    // Binary mode keeps the bytes as stored, with no newline translation.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The faults of one page's links and pictures: a target that is missing, or an anchor that is not on
// the page it names. Pages are looked up in `folder`; their anchors come from `scanned`.
std::vector<std::string> LinkFaults(const fs::path& folder, const std::string& pageName,
                                    const std::map<std::string, ScannedPage>& scanned)
{
    std::vector<std::string> faults;
    // at() throws if pageName was not scanned, so the caller must scan the page itself.
    const ScannedPage& page = scanned.at(pageName);
    for (const Tag& tag : page.Tags) {
        if (tag.Closing) {
            continue;
        }
        // Only href on <a> and src on <img> are checked; every other tag passes through.
        const char* attribute = tag.Name == "a" ? "href" : tag.Name == "img" ? "src" : nullptr;
        if (attribute == nullptr) {
            continue;
        }
        const auto found = tag.Attributes.find(attribute);
        if (found == tag.Attributes.end()) {
            // An <a> without href is an anchor target and is fine; a picture without a source is a
            // fault.
            if (tag.Name == "img") {
                faults.push_back("a picture without src");
            }
            continue;
        }
        const std::string& target = found->second;
        if (target.find("://") != std::string::npos || target.starts_with("mailto:")) {
            faults.push_back(target + ": the pages must work without a network");
            continue;
        }
        // "b.html#there" splits into file "b.html" and anchor "there". "#here" gives an empty
        // file, so the anchor is looked for on this page.
        const std::size_t hash = target.find('#');
        const std::string file = target.substr(0, hash);
        const std::string anchor = hash == std::string::npos ? std::string() : target.substr(hash + 1);
        const std::string targetPage = file.empty() ? pageName : file;
        // The file is checked first. A link to a missing page reports "no such file" and never
        // gets to its anchor.
        if (!file.empty() && !fs::is_regular_file(folder / file)) {
            faults.push_back(target + ": no such file");
            continue;
        }
        if (tag.Name == "a" && !anchor.empty()) {
            const auto other = scanned.find(targetPage);
            // The file exists but was not scanned, so its anchors are unknown.
            if (other == scanned.end()) {
                faults.push_back(target + ": an anchor in a page that is not a help page");
            } else if (!other->second.Anchors().contains(anchor)) {
                faults.push_back(target + ": no such anchor");
            }
        }
    }
    return faults;
}

// Puts each fault on its own indented line for a failure message. No faults gives an empty string.
std::string Joined(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& fault : faults) {
        text += "\n  " + fault;
    }
    return text;
}

// Reads and scans every page on each call. LinkFaults needs all of them to check anchors on the
// other page.
std::map<std::string, ScannedPage> ScanHelpPages()
{
    std::map<std::string, ScannedPage> scanned;
    for (const char* name : PageNames) {
        scanned[name] = Scan(ReadWhole(HelpFolder() / name));
    }
    return scanned;
}

// ---- the checker itself ---------------------------------------------------------------------------

struct MarkupCase
{
    // Used as the test's name, so it must be a valid gtest name: letters, digits and underscores
    // only.
    const char* Name;
    const char* Text;
    bool WellFormed;
};

class HelpMarkupCheck : public ::testing::TestWithParam<MarkupCase>
{
};

TEST_P(HelpMarkupCheck, FindsWhatIsLeftOpen)
{
    const MarkupCase& c = GetParam();
    // Scans twice: once for the check and once for the message that lists the faults.
    EXPECT_EQ(Scan(c.Text).Faults.empty(), c.WellFormed) << Joined(Scan(c.Text).Faults);
}

// UpperCaseClosesLowerCase passes because ReadTag lower-cases names, so "</TD>" closes "<td>".
const MarkupCase MarkupCases[] = {
    {"Closed", "<html><body><p>a<br>b</p><img src='x.png'></body></html>", true},
    {"CommentAndStyleHoldNoMarkup", "<html><!-- <p> --><style>p > b { }</style></html>", true},
    {"UnclosedParagraph", "<html><body><p>a</body></html>", false},
    {"Misnested", "<p><b>a</p></b>", false},
    {"StrayEndTag", "<p>a</p></td>", false},
    {"UpperCaseClosesLowerCase", "<TABLE><tr><td>a</TD></tr></table>", true},
};

INSTANTIATE_TEST_SUITE_P(Pages, HelpMarkupCheck, ::testing::ValuesIn(MarkupCases),
                         [](const ::testing::TestParamInfo<MarkupCase>& info) { return info.param.Name; });

TEST(HelpLinkCheck, FindsMissingFilesAndAnchors)
{
    std::map<std::string, ScannedPage> scanned;
    // Faults come out in tag order. <a name='here'> has no href and is skipped, "#here" resolves
    // on this page, and the next four targets each give one fault.
    scanned["a.html"] = Scan("<a name='here'>x</a><a href='#here'>ok</a><a href='#gone'>no anchor</a>"
                             "<a href='b.html#there'>other page</a><img src='nothing.png'>"
                             "<a href='http://example.com/'>web</a>");
    // b.html is scanned but not written to the folder: a link to it finds no file.
    scanned["b.html"] = Scan("<a name='there'>y</a>");
    // The test relies on this folder not existing. Every named file is then missing, while
    // same-page anchors still resolve from the scan.
    const std::vector<std::string> faults = LinkFaults(fs::temp_directory_path() / "no-such-help-folder",
                                                       "a.html", scanned);
    const std::vector<std::string> expected = {"#gone: no such anchor", "b.html#there: no such file",
                                               "nothing.png: no such file",
                                               "http://example.com/: the pages must work without a network"};
    EXPECT_EQ(faults, expected);
}

// ---- the pages ------------------------------------------------------------------------------------

class HelpPage : public ::testing::TestWithParam<const char*>
{
};

TEST_P(HelpPage, StandsBesideTheProgram)
{
    const fs::path page = HelpFolder() / GetParam();
    // ASSERT stops the test here, so file_size, which throws on a missing file, is never reached.
    ASSERT_TRUE(fs::is_regular_file(page)) << page << " is missing: the build copies resources/ beside it";
    EXPECT_GT(fs::file_size(page), 1000U);
}

TEST_P(HelpPage, IsWellFormedHtml)
{
    const fs::path page = HelpFolder() / GetParam();
    ASSERT_TRUE(fs::is_regular_file(page)) << page;
    const ScannedPage scanned = Scan(ReadWhole(page));
    EXPECT_TRUE(scanned.Faults.empty()) << Joined(scanned.Faults);

    // Only opening tags are counted, so "<html>" and "</html>" count once.
    std::map<std::string, int> count;
    for (const Tag& tag : scanned.Tags) {
        if (!tag.Closing) {
            ++count[tag.Name];
        }
    }
    for (const char* element : {"html", "head", "title", "body"}) {
        EXPECT_EQ(count[element], 1) << "<" << element << ">";
    }
    // A contents list at the top leads into the page.
    EXPECT_GE(count["a"], 10);
}

TEST_P(HelpPage, EveryLinkAndPictureResolves)
{
    // Both pages must exist, because a link into the other page is checked against that page's
    // scan.
    for (const char* name : PageNames) {
        ASSERT_TRUE(fs::is_regular_file(HelpFolder() / name)) << name;
    }
    const std::vector<std::string> faults = LinkFaults(HelpFolder(), GetParam(), ScanHelpPages());
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST_P(HelpPage, LinksToTheOtherPage)
{
    ASSERT_TRUE(fs::is_regular_file(HelpFolder() / GetParam()));
    // The other page is whichever of the two entries this one is not.
    const std::string other = std::string_view(GetParam()) == PageNames[0] ? PageNames[1] : PageNames[0];
    const ScannedPage page = ScanHelpPages().at(GetParam());
    const bool linked = std::any_of(page.Tags.begin(), page.Tags.end(), [&other](const Tag& tag) {
        const auto href = tag.Attributes.find("href");
        // starts_with lets "kvx8Boundary.html#perimeter" count as a link to that page. "kvx8.html"
        // is not a prefix of "kvx8Boundary.html", so the two are never confused.
        return tag.Name == "a" && href != tag.Attributes.end() && href->second.starts_with(other);
    });
    EXPECT_TRUE(linked) << "no link to " << other;
}

// A new design keeps the outline and circles of the one before, which surprises a user whose new
// area is smaller. The page's New section says so and names the Perimeter Menu's items, word for
// word as the menu shows them, that give a clean grid.
TEST(HelpPageText, TheNewDesignSectionTellsHowToStartWithoutTheOldBoundaries)
{
    const fs::path page = HelpFolder() / PageNames[0];
    ASSERT_TRUE(fs::is_regular_file(page)) << page;
    std::string text;
    // Collapses every run of blanks into one space and drops leading blanks. "Boundary\n    tools"
    // becomes "Boundary tools", so line breaks in the page cannot split a phrase.
    for (const char c : ReadWhole(page)) {
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (!blank || (!text.empty() && text.back() != ' ')) {
            text += blank ? ' ' : c;
        }
    }
    const std::size_t start = text.find("<a name=\"wizard\">");
    ASSERT_NE(start, std::string::npos);
    // The section runs from the wizard anchor to the next <h2>. If there is none, find returns
    // npos and substr takes the rest of the page.
    const std::string section = text.substr(start, text.find("<h2>", start) - start);
    // Compared against the page's source, so entities such as "&gt;" must appear as written.
    for (const char* words : {"<a href=\"kvx8Boundary.html#perimeter\">Perimeter Menu</a>",
                              "<b>Boundary tools &gt; Delete all boundaries</b>",
                              "<b>Restore all active paver positions in design</b>"}) {
        EXPECT_NE(section.find(words), std::string::npos) << words;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, HelpPage, ::testing::ValuesIn(PageNames),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // Cuts at the first dot, so "kvx8.html" becomes "kvx8" and
                             // "kvx8Boundary.html" becomes "kvx8Boundary". gtest names may not
                             // contain dots.
                             name.erase(name.find('.'));
                             return name;
                         });

} // namespace

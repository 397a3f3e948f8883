/*
 * Holds the fixed paver catalogue and answers questions about it: each family's name, thumbnail
 * path and size count, the key letter for a size, and a walk through a family's sizes. Every
 * instance reads the one catalogue that Shared builds on first use; only the folder and the walk
 * position belong to an instance. A walk starts with GotoStartPaver, then calls GetNextPaverSize
 * until it answers false.
 */
#include "model/ClassFamilyDetails.h"

#include "platform/Files.h"

#include <utility>

ClassFamilyDetails::ClassFamilyDetails(std::string programFolder) : ProgramFolder(std::move(programFolder)) {}

const ClassFamilyDetails::Catalogue& ClassFamilyDetails::Shared()
{
    // A function-local static is built once, on the first call, and is then the same object for
    // every instance.
    static const Catalogue catalogue;
    return catalogue;
}

ClassFamilyDetails::Catalogue::Catalogue()
{
    // Each family's sizes are stored in the order written here, and GetNextPaverSize returns them
    // in that order.
    Fill(FamilyAmbrel, "Ambrel", "Thumb_Ambrel.bmp",
         {{290, 290, "A"}, {290, 600, "B"}, {450, 600, "C"}, {600, 600, "D"}, {600, 900, "E"}});
    Fill(FamilyCorveth, "Corveth", "Thumb_Corveth.bmp",
         {{300, 300, "F"},
          {300, 450, "E"},
          {450, 450, "D"},
          {300, 600, "C"},
          {450, 600, "B"},
          {600, 600, "A"}});
    Fill(FamilyDunmarl, "Dunmarl", "Thumb_Dunmarl.bmp",
         {{215, 440, "A"}, {215, 665, "D"}, {440, 440, "B"}, {440, 665, "C"}});
    Fill(FamilyEssolt, "Essolt", "Thumb_Essolt.bmp",
         {{300, 300, "I"},
          {300, 450, "H"},
          {450, 450, "G"},
          {300, 600, "F"},
          {450, 600, "E"},
          {600, 600, "D"},
          {600, 750, "C"},
          {600, 900, "B"},
          {750, 750, "A"}});
    Fill(FamilyFenwarl, "Fenwarl", "Thumb_Fenwarl.bmp", {{300, 450, "A"}, {450, 450, "B"}, {450, 600, "C"}});
    Fill(FamilyGorrand, "Gorrand", "Thumb_Gorrand.bmp", {{300, 450, "A"}, {450, 450, "B"}, {450, 600, "C"}});
    Fill(FamilyHathel, "Hathel", "Thumb_Hathel.bmp", {{225, 450, "A"}, {450, 450, "B"}, {450, 675, "C"}});
    Fill(FamilyIsbrok, "Isbrok", "Thumb_Isbrok.bmp",
         {{225, 450, "A"}, {300, 300, "D"}, {450, 450, "B"}, {300, 600, "E"}, {600, 600, "F"}});
    Fill(FamilyJurrow, "Jurrow", "Thumb_Jurrow.bmp",
         {{300, 300, "F"},
          {300, 450, "E"},
          {450, 450, "D"},
          {300, 600, "C"},
          {450, 600, "B"},
          {600, 600, "A"}});
    Fill(FamilyKestle, "Kestle", "Thumb_Kestle.bmp", {{300, 450, "A"}, {450, 450, "B"}, {450, 600, "C"}});
    Fill(FamilyLummery, "Lummery", "Thumb_Lummery.bmp",
         {{200, 200, "G"}, {200, 400, "H"}, {400, 400, "I"}, {400, 600, "J"}});
    Fill(FamilyNessick, "Nessick", "Thumb_Nessick.bmp",
         {{200, 200, "A"}, {200, 400, "B"}, {400, 400, "C"}, {400, 600, "D"}});
    Fill(FamilyMorvant, "Morvant", "Thumb_Morvant.bmp", {{300, 300, "A"}, {300, 600, "B"}, {600, 600, "C"}});
}

void ClassFamilyDetails::Catalogue::Fill(int32_t family, const char* name, const char* thumbnail,
                                         std::initializer_list<FamilyPaverRecord> entries)
{
    FamilyTable& table = Tables[static_cast<std::size_t>(family)];
    table.Name = name;
    table.Thumbnail = thumbnail;
    // Count is raised before each write, so the entries land at 1 to Count and slot 0 stays empty.
    table.Count = 0;
    for (const FamilyPaverRecord& entry : entries) {
        ++table.Count;
        table.Entries[static_cast<std::size_t>(table.Count)] = entry;
    }
    // MaxPavers ends as the largest family's count, which is Essolt's nine.
    if (table.Count > MaxPavers) {
        MaxPavers = table.Count;
    }
}

std::string ClassFamilyDetails::GetFamilyName(int32_t family) const
{
    if (!IsFamily(family)) {
        return "Invalid Family";
    }
    return Table(family).Name;
}

std::string ClassFamilyDetails::GetFamilyThumbnailImageFilename(int32_t family) const
{
    if (!IsFamily(family)) {
        return {};
    }
    // Builds ProgramFolder/Images/<thumbnail>; an invalid family answers an empty string instead
    // of a path.
    return platform::JoinPath(platform::JoinPath(ProgramFolder, "Images"), Table(family).Thumbnail);
}

std::string ClassFamilyDetails::GetQuarnelConsumerHelpline() const
{
    return "0345 600 2005";
}

int16_t ClassFamilyDetails::NumberOfPavers(int32_t family)
{
    if (!IsFamily(family)) {
        return 0;
    }
    return Table(family).Count;
}

bool ClassFamilyDetails::GotoStartPaver(int32_t family)
{
    // A family with no sizes, or an index that is no family, leaves any earlier walk where it was.
    if (GetNumberOfPavers(family) < 1) {
        return false;
    }
    IterFamily = family;
    IterIndex = 1;
    return true;
}

bool ClassFamilyDetails::GetNextPaverSize(int16_t& width, int16_t& height)
{
    if (IsFamily(IterFamily)) {
        const FamilyTable& table = Table(IterFamily);
        // Once the index passes Count it stays there, so every later call fails until
        // GotoStartPaver runs again. With no walk started, IterFamily is -1 and fails IsFamily.
        if (IterIndex >= 1 && IterIndex <= table.Count) {
            const FamilyPaverRecord& entry = table.Entries[static_cast<std::size_t>(IterIndex)];
            width = entry.Width;
            height = entry.Height;
            ++IterIndex;
            return true;
        }
    }
    // On failure both sizes are set to zero.
    width = 0;
    height = 0;
    return false;
}

std::string ClassFamilyDetails::PaverToKeyLetter(int32_t family, int16_t width, int16_t height) const
{
    if (!IsFamily(family)) {
        return {};
    }
    const FamilyTable& table = Table(family);
    for (int16_t i = 1; i <= table.Count; ++i) {
        const FamilyPaverRecord& entry = table.Entries[static_cast<std::size_t>(i)];
        // Either orientation matches: Dunmarl 665 by 215 gives "D", just as 215 by 665 does.
        if ((width == entry.Width && height == entry.Height) ||
            (width == entry.Height && height == entry.Width)) {
            return entry.KeyLetter;
        }
    }
    // A known family without that size answers "?", which differs from the empty string given for
    // an unknown family.
    return "?";
}

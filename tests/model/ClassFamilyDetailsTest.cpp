/*
 * Checks the paver catalogue in ClassFamilyDetails against a table of every family: its name, its
 * sizes in order, its thumbnail path under the directory given to the constructor, and the key
 * letter for each size in both orientations. SizesOf walks a family through the catalogue's
 * cursor, calling GotoStartPaver and then GetNextPaverSize until it answers false. The
 * ClassCatalogToPatch tests convert catalogue stone sizes to patch sizes and back, and expect
 * every catalogue size to survive the round trip.
 */
#include "model/ClassFamilyDetails.h"
#include "model/ClassCatalogToPatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Size
{
    int16_t W;
    int16_t H;
    // The defaulted comparison lets whole size lists be compared with EXPECT_EQ.
    bool operator==(const Size&) const = default;
};

std::vector<Size> SizesOf(ClassFamilyDetails& catalogue, int32_t family)
{
    std::vector<Size> sizes;
    // A refused family gives an empty list rather than reading from a cursor that was never set.
    if (!catalogue.GotoStartPaver(family)) {
        return sizes;
    }
    Size s{};
    while (catalogue.GetNextPaverSize(s.W, s.H)) {
        sizes.push_back(s);
    }
    return sizes;
}

struct FamilyCase
{
    int32_t Family;
    std::string Name;
    std::vector<Size> Sizes;
    std::string Letters;
};

// Letters holds one key letter per size, at the same index as Sizes; families share stone sizes
// but not letters.
const std::vector<FamilyCase> TheCatalogue = {
    {0, "Ambrel", {{290, 290}, {290, 600}, {450, 600}, {600, 600}, {600, 900}}, "ABCDE"},
    {1, "Corveth", {{300, 300}, {300, 450}, {450, 450}, {300, 600}, {450, 600}, {600, 600}}, "FEDCBA"},
    {2, "Dunmarl", {{215, 440}, {215, 665}, {440, 440}, {440, 665}}, "ADBC"},
    {3,
     "Essolt",
     {{300, 300},
      {300, 450},
      {450, 450},
      {300, 600},
      {450, 600},
      {600, 600},
      {600, 750},
      {600, 900},
      {750, 750}},
     "IHGFEDCBA"},
    {4, "Fenwarl", {{300, 450}, {450, 450}, {450, 600}}, "ABC"},
    {5, "Gorrand", {{300, 450}, {450, 450}, {450, 600}}, "ABC"},
    {6, "Hathel", {{225, 450}, {450, 450}, {450, 675}}, "ABC"},
    {7, "Isbrok", {{225, 450}, {300, 300}, {450, 450}, {300, 600}, {600, 600}}, "ADBEF"},
    {8, "Jurrow", {{300, 300}, {300, 450}, {450, 450}, {300, 600}, {450, 600}, {600, 600}}, "FEDCBA"},
    {9, "Kestle", {{300, 450}, {450, 450}, {450, 600}}, "ABC"},
    {10, "Lummery", {{200, 200}, {200, 400}, {400, 400}, {400, 600}}, "GHIJ"},
    {11, "Nessick", {{200, 200}, {200, 400}, {400, 400}, {400, 600}}, "ABCD"},
    {12, "Morvant", {{300, 300}, {300, 600}, {600, 600}}, "ABC"},
};

TEST(FamilyCatalogue, EveryFamilyInTableOrder)
{
    ClassFamilyDetails catalogue("/opt/tessaly");
    for (const FamilyCase& c : TheCatalogue) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(catalogue.GetFamilyName(c.Family), c.Name);
        EXPECT_EQ(catalogue.GetNumberOfPavers(c.Family), static_cast<int16_t>(c.Sizes.size()));
        EXPECT_EQ(SizesOf(catalogue, c.Family), c.Sizes);
        EXPECT_EQ(catalogue.GetFamilyThumbnailImageFilename(c.Family),
                  "/opt/tessaly/Images/Thumb_" + c.Name + ".bmp");
        for (std::size_t i = 0; i < c.Sizes.size(); ++i) {
            const std::string letter(1, c.Letters[i]);
            EXPECT_EQ(catalogue.PaverToKeyLetter(c.Family, c.Sizes[i].W, c.Sizes[i].H), letter);
            // Swapping width and height must give the same letter, so a stone turned on its side
            // keeps its key.
            EXPECT_EQ(catalogue.PaverToKeyLetter(c.Family, c.Sizes[i].H, c.Sizes[i].W), letter);
        }
    }
    // 9 is Essolt's count, the longest list in the table.
    EXPECT_EQ(catalogue.GetMaxPaversAcrossAllFamilies(), 9);
    EXPECT_EQ(catalogue.GetRealWorldGapBetweenPavers(), 20);
    EXPECT_FALSE(catalogue.GetQuarnelConsumerHelpline().empty());
}

TEST(FamilyCatalogue, OutsideTheCatalogue)
{
    ClassFamilyDetails catalogue;
    for (int32_t family : {-1, 13, 1000}) {
        EXPECT_EQ(catalogue.GetFamilyName(family), "Invalid Family");
        EXPECT_EQ(catalogue.GetFamilyThumbnailImageFilename(family), "");
        EXPECT_EQ(catalogue.GetNumberOfPavers(family), 0);
        EXPECT_EQ(catalogue.PaverToKeyLetter(family, 300, 300), "");
    }
    // A size the family lacks gives "?", while a family outside the catalogue gives an empty
    // string; 600 x 300 is Essolt's 300 x 600 turned, letter F.
    EXPECT_EQ(catalogue.PaverToKeyLetter(3, 333, 333), "?");
    EXPECT_EQ(catalogue.PaverToKeyLetter(3, 600, 300), "F");
    // Patch sizes must be converted back first: Ambrel's 300 x 600 module is the 290 x 600 stone.
    EXPECT_EQ(catalogue.PaverToKeyLetter(0, 300, 600), "?");
    EXPECT_EQ(catalogue.PaverToKeyLetter(0, 290, 600), "B");
}

TEST(FamilyCatalogue, IterationCursor)
{
    ClassFamilyDetails catalogue;
    int16_t w = 5;
    int16_t h = 5;
    EXPECT_FALSE(catalogue.GetNextPaverSize(w, h)); // no start yet
    // A failed read zeroes both outputs, here from their starting 5.
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);

    ASSERT_TRUE(catalogue.GotoStartPaver(3));
    ASSERT_TRUE(catalogue.GetNextPaverSize(w, h));
    EXPECT_FALSE(catalogue.GotoStartPaver(13)); // refused, the running walk goes on
    ASSERT_TRUE(catalogue.GetNextPaverSize(w, h));
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 450);
    // Seven more reads take the walk from the second size to the ninth and last, 750 x 750.
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(catalogue.GetNextPaverSize(w, h));
    }
    EXPECT_EQ(w, 750);
    EXPECT_FALSE(catalogue.GetNextPaverSize(w, h));
    // Past the end, every read keeps failing and zeroing the outputs.
    EXPECT_FALSE(catalogue.GetNextPaverSize(w, h));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

struct ConversionCase
{
    int32_t Family;
    Size Catalogue;
    Size Patch;
};

TEST(CatalogToPatch, ConversionTable)
{
    // Ambrel's 290 sides become 300, and Dunmarl's 215, 440 and 665 each gain 10, while sizes
    // already on the module and family -1 pass through unchanged; every conversion answers true,
    // and the reverse gives back the catalogue size.
    const std::vector<ConversionCase> cases = {
        {0, {290, 600}, {300, 600}}, {0, {290, 290}, {300, 300}},  {0, {450, 600}, {450, 600}},
        {2, {215, 665}, {225, 675}}, {2, {440, 440}, {450, 450}},  {5, {300, 450}, {300, 450}},
        {3, {750, 750}, {750, 750}}, {-1, {290, 215}, {290, 215}},
    };
    const ClassCatalogToPatch converter;
    for (const ConversionCase& c : cases) {
        Size s = c.Catalogue;
        EXPECT_TRUE(converter.Catalog2Patch(c.Family, s.W, s.H));
        EXPECT_EQ(s, c.Patch) << "family " << c.Family;
        EXPECT_TRUE(converter.Patch2Catalog(c.Family, s.W, s.H));
        EXPECT_EQ(s, c.Catalogue) << "family " << c.Family;
    }
}

TEST(CatalogToPatch, EveryCatalogueSizeGoesThereAndBack)
{
    ClassFamilyDetails catalogue;
    const ClassCatalogToPatch converter;
    // The return values are ignored; only the round trip is checked, for every size of every
    // family.
    for (int32_t family = 0; family < FamilyCount; ++family) {
        for (const Size& original : SizesOf(catalogue, family)) {
            Size s = original;
            converter.Catalog2Patch(family, s.W, s.H);
            converter.Patch2Catalog(family, s.W, s.H);
            EXPECT_EQ(s, original) << "family " << family;
        }
    }
}

TEST(CatalogToPatch, RefusesASideThatWouldOverflow)
{
    const ClassCatalogToPatch converter;
    int16_t w = 32760;
    int16_t h = 300;
    // Dunmarl adds 10 to a side in the table above, which would take 32760 past 32767; the call is
    // refused and neither side changes, so a refusal never leaves a half-converted size.
    EXPECT_FALSE(converter.Catalog2Patch(2, w, h));
    EXPECT_EQ(w, 32760);
    EXPECT_EQ(h, 300);
}

} // namespace

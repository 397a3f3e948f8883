#pragma once

#include <array>
#include <cstdint>
#include <string>

// A paver family index into the catalogue; -1 when none is chosen.
enum PaverFamily : int32_t
{
    FamilyNone = -1,
    FamilyAmbrel = 0,
    FamilyCorveth = 1,
    FamilyDunmarl = 2,
    FamilyEssolt = 3,
    FamilyFenwarl = 4,
    FamilyGorrand = 5,
    FamilyHathel = 6,
    FamilyIsbrok = 7,
    FamilyJurrow = 8,
    FamilyKestle = 9,
    FamilyLummery = 10,
    FamilyNessick = 11,
    FamilyMorvant = 12
};

inline constexpr int32_t FamilyCount = 13;

// One size of the catalogue, as the stone is sold.
struct FamilyPaverRecord
{
    int16_t Width = 0;
    int16_t Height = 0;
    std::string KeyLetter;
};

// The fixed catalogue of stone ranges: names, sizes with their key letters, thumbnails.
class ClassFamilyDetails
{
public:
    // The program folder is where the thumbnails live; it may be empty when no caller asks for them.
    explicit ClassFamilyDetails(std::string programFolder = {});

    int16_t GetMaxPaversAcrossAllFamilies() const { return Shared().MaxPavers; }
    std::string GetFamilyName(int32_t family) const;
    std::string GetFamilyThumbnailImageFilename(int32_t family) const;
    std::string GetQuarnelConsumerHelpline() const;
    int16_t GetNumberOfPavers(int32_t Value) const { return NumberOfPavers(Value); }
    // The same count without an instance: the fill asks for it on every check of the definition.
    static int16_t NumberOfPavers(int32_t family);
    bool GotoStartPaver(int32_t family);
    bool GetNextPaverSize(int16_t& width, int16_t& height);
    int16_t GetRealWorldGapBetweenPavers() const { return 20; }
    std::string PaverToKeyLetter(int32_t family, int16_t width, int16_t height) const;

private:
    struct FamilyTable
    {
        std::string Name;
        std::string Thumbnail;
        int16_t Count = 0;
        std::array<FamilyPaverRecord, 11> Entries{}; // 1-based; room for the largest family
    };

    // The catalogue never changes, so it is built once and shared; an instance is only a folder and a
    // reading position, cheap to make wherever one is wanted.
    struct Catalogue
    {
        std::array<FamilyTable, FamilyCount> Tables{};
        int16_t MaxPavers = 0;

        Catalogue();
        void Fill(int32_t family, const char* name, const char* thumbnail,
                  std::initializer_list<FamilyPaverRecord> entries);
    };

    static const Catalogue& Shared();
    static const FamilyTable& Table(int32_t family)
    {
        return Shared().Tables[static_cast<std::size_t>(family)];
    }
    static bool IsFamily(int32_t family) { return family >= 0 && family < FamilyCount; }

    std::string ProgramFolder;
    int32_t IterFamily = -1;
    int16_t IterIndex = 0;
};

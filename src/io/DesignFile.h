#pragma once

#include "io/FileResult.h"
#include "platform/Platform.h"

#include <cstdint>
#include <string>
#include <string_view>

class ClassTheProblem;
class ClassThePerimeter;
class ClassTheSolution;
class FileHandlerView;
class SiblingSession;

namespace common {
class TextFieldReader;
class TextFileWriter;
} // namespace common

// The design file (".kvx"): the definition, the perimeter grid with its excluded cells, the layout
// with its state, and the polygon and circle boundaries, one value per line. It reaches the design
// only through the public members of the design objects.
//
// A file is written whole or not at all: a failed save leaves the file that was there before. A
// read either loads the whole design or leaves the design in use exactly as it was, never
// half-loaded: a file that breaks off, ends wrongly or holds a value no design of this program can
// hold gives back the design it had begun to replace.
class DesignFile
{
public:
    static constexpr int16_t FormatNumber = 200;
    // Files of the formats 101 to 199 are read alike; those end after the layout state.
    static constexpr int16_t OldestFormatNumber = 101;
    // The most sizes a definition can hold; a file that claims more is damaged.
    static constexpr int16_t MaxDefinitionSizes = 30;
    static constexpr std::string_view EndOfFileText = "END OF FILE";

    // The view shows the progress bar; it may be null.
    DesignFile(const platform::Platform& platform, ClassTheProblem& currentProblem,
               ClassThePerimeter& thePerimeter, ClassTheSolution& theSolution,
               const SiblingSession& siblingSession, FileHandlerView* view);

    // FileResultSaved or FileResultSaveError.
    FileResult Write(const std::string& path);
    // FileResultOpened, FileResultCorrupt, FileResultIncompatible or FileResultOpenError.
    FileResult Read(const std::string& path);

private:
    // Everything a read may change.
    struct KeptDesign;
    // The grid of the definition read, and its sizes as the layout holds them.
    struct ReadGrid;

    // False when the design cannot be put into the file truthfully.
    bool ComposeDesign(common::TextFileWriter& file);
    void ComposeBoundaries(common::TextFileWriter& file);
    // The read after the header: the result, having changed the design only when it is
    // FileResultOpened or FileResultCorrupt from the definition.
    FileResult ReadDesign(common::TextFieldReader& file);
    // False when the definition read does not validate; throws when the file breaks off.
    bool ReadDefinition(common::TextFieldReader& file, ClassTheProblem& definition);
    void TakeOverDefinition(ClassTheProblem& definition);
    ReadGrid GridOfDefinition(ClassTheProblem& definition) const;
    void ReadPerimeter(common::TextFieldReader& file, const ReadGrid& grid);
    void ReadLayout(common::TextFieldReader& file, const ReadGrid& grid);
    void ReadPolygon(common::TextFieldReader& file, bool apply);
    void ReadCircles(common::TextFieldReader& file);
    // A point of a boundary: within the largest area any design can have, widened by that area on
    // every side.
    bool IsBoundaryPoint(float X, float Y) const;

    void ShowProgress(int16_t value);
    void FinishProgress();
    void ClearProgress();

    platform::Platform ThePlatform; // a bundle of references, cheap to keep by value
    ClassTheProblem& CurrentProblem;
    ClassThePerimeter& ThePerimeter;
    ClassTheSolution& TheSolution;
    const SiblingSession& Sibling;
    FileHandlerView* View;
};

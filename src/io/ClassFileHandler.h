#pragma once

#include "io/DesignFile.h"
#include "io/FileResult.h"
#include "platform/Platform.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ClassTheProblem;
class ClassThePerimeter;
class ClassTheSolution;
class FileHandlerView;
class SiblingDataChangeNotice;
class SiblingSession;

// The design file in use and everything about files that the main window's commands need: the
// Open and Save As dialogs, reading and writing designs, the list of recent files for the File menu,
// the export report for the sibling program, and where the busy animations are. It shows no message
// of its own; the commands turn its FileResult into one.
class ClassFileHandler
{
public:
    static constexpr std::string_view DesignFolderName = "KVXDesigns";
    static constexpr std::string_view ExportFileName = "RND_QRNL.DAT";
    static constexpr std::string_view DesignFilter = "2005 Tessaly Files (*.kvx *.KVX)";
    static constexpr std::string_view AllFilesFilter = "All Files (*)";
    static constexpr std::string_view DesignExtension = "kvx";
    // File names longer than this are shortened in the caption and the File menu.
    static constexpr std::size_t ShownNameLength = 25;

    // Started by the sibling program to make a new design, the file at the path it gave is deleted
    // and made the current file, so that the first Save writes the new design there.
    ClassFileHandler(const platform::Platform& platform, ClassTheProblem& currentProblem,
                     ClassThePerimeter& thePerimeter, ClassTheSolution& theSolution,
                     const SiblingSession& siblingSession, SiblingDataChangeNotice& dataChangeNotice);
    ClassFileHandler(const ClassFileHandler&) = delete;
    ClassFileHandler& operator=(const ClassFileHandler&) = delete;

    // The main window's caption, recent-file entries and progress bar. On attaching, the view is
    // brought up to date at once.
    void AttachView(FileHandlerView* view);

    // ---- animations -------------------------------------------------------------------------------
    std::string StandardAVIPathAndFilename() const;
    std::string PrinterAVIPathAndFilename() const;
    bool IsStandardAVIAvailable() const;
    bool IsPrinterAVIAvailable() const;

    // ---- the current file -------------------------------------------------------------------------
    bool IsThereAValidSaveFilename() const;
    const std::string& GetCurrentFile() const { return CurrentFile; }
    // The caption the main window should show now.
    const std::string& GetCaption() const { return Caption; }
    // A new design has been defined: it has no file yet (unless the sibling program named one).
    void NewCurrentWorkingFile();

    // ---- design files -----------------------------------------------------------------------------
    // The design folder under the user's documents, made when missing; the documents folder itself
    // when it cannot be made.
    std::string DesignFolder() const;

    // A file the reader refuses leaves the design and the current file as they were; its name still
    // goes to the recent files.
    FileResult FileOpen();
    FileResult FileOpenWithGivenFilename(const std::string& fname);
    FileResult FileSave();
    FileResult FileSaveAs();

    // ---- the recent-file list ---------------------------------------------------------------------
    int16_t getHowManyFilesInList() const;
    int16_t GetMaxPossibleFileListEntries() const { return MaxListEntries; }
    // At least one entry is always kept.
    void SetMaxFileListEntries(int16_t value);
    // The walk starts at the newest name.
    void GotoFirstFileInList();
    // The name under the cursor and its text for the File menu, then one step towards the oldest;
    // false with two empty texts after the oldest.
    bool GetNextFileInList(std::string& FullPathAndFilename, std::string& DisplayFilename);
    void NewFileList();
    // Adds the name as the newest, or moves it there when it is listed already (taking the letter
    // case of this call); the oldest drops out of a full list.
    void AddNextFileToList(const std::string& fname);

    // ---- the export report for the sibling program ------------------------------------------------
    // Written to ExportFileName in the user's home folder: FileResultSaved or FileResultSaveError.
    FileResult FileExport();
    std::string ExportPathAndFilename() const;

    // Exact: a regular file of that name (no wildcards, not a folder).
    static bool FileExists(const std::string& path);
    static void DeleteFileQuietly(const std::string& path);
    // The last part of a path; the whole text when it has no folder.
    static std::string GetFileNamePart(const std::string& path);
    // What a recent file's menu text shows before its name: "…/" for the folders left out, "/" for
    // a name in the root folder, nothing for a bare name.
    static std::string ShownFolderPart(const std::string& path);
    // The first n characters and " ..." when the text is longer than n.
    static std::string AbbreviateText(const std::string& text, std::size_t n);

private:
    // The outcome of a dialog: a name, or the user cancelled, or the dialog failed.
    struct ChosenFile
    {
        FileResult Failure = FileResultCancelled;
        std::string Path;
        bool Chosen = false;
    };

    ChosenFile AskForFile(bool forSaving, FileResult failure);
    DesignFile DesignFormat();
    FileResult ReadDesignFile(const std::string& path);
    FileResult WriteDesignFile(const std::string& path);
    void SetCurrentFile(const std::string& path);
    void SetCaptionForFile(const std::string& name);
    std::string ComposeExport();

    int32_t FindFileInList(const std::string& name) const;
    bool IsFileInList(const std::string& name) const { return FindFileInList(name) > 0; }
    bool MoveFileToNewestPlace(const std::string& name);
    void DropOldestFile();
    void ShowFileListCount();

    platform::Platform ThePlatform; // a bundle of references, cheap to keep by value
    ClassTheProblem& CurrentProblem;
    ClassThePerimeter& ThePerimeter;
    ClassTheSolution& TheSolution;
    const SiblingSession& Sibling;
    SiblingDataChangeNotice& DataChangeNotice;
    FileHandlerView* View = nullptr;

    std::string CurrentFile;
    std::string Caption;
    // Oldest first, newest last.
    std::vector<std::string> FileList;
    // 1-based, counted from the oldest; 0 once the walk has passed the oldest.
    int32_t ListCursor = 1;
    int16_t MaxListEntries = 4;
};

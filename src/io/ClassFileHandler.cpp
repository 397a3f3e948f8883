/*
 * Keeps the current design file and the window caption, runs the Open and Save As dialogs, reads
 * and writes designs through a DesignFile built fresh for each call, keeps a bounded recent-file
 * list and composes the export report. The sibling session, read in the constructor and again for
 * each new design, decides which file is current and whether a save raises the data-change notice
 * instead of entering the recent files. The attached view may be null; when present it gets every
 * caption, list-count and progress-bar change as it happens. A walk through the recent files must
 * begin with GotoFirstFileInList; each GetNextFileInList then steps from the newest name towards
 * the oldest.
 */
#include "io/ClassFileHandler.h"

#include "common/DateText.h"
#include "common/MessageText.h"
#include "common/TextFileWriter.h"
#include "io/FileHandlerView.h"
#include "io/SiblingSession.h"
#include "layout/ClassTheSolution.h"
#include "model/ClassFamilyDetails.h"
#include "model/ClassThePerimeter.h"
#include "model/ClassTheProblem.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace {

constexpr std::string_view SiblingCaptionName = "Hollvane";
constexpr std::string_view OpenDialogTitle = " - File Open...";
constexpr std::string_view SaveDialogTitle = " - Save As...";
constexpr char PathSeparator = '/';

// A byte of the form 10xxxxxx continues a multi-byte UTF-8 character; AbbreviateText skips such
// bytes, so only bytes that start a character are counted.
bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// Two names of the same file. Letter case tells files apart on this system, but not on Windows.
bool SameFileName(const std::string& a, const std::string& b)
{
#ifdef _WIN32
    // The lambda takes its text by value, so both names are upper-cased as copies and the listed
    // entries keep the letter case they were added with; toupper works byte by byte, so only
    // single-byte letters are folded.
    auto upper = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return text;
    };
    return upper(a) == upper(b);
#else
    return a == b;
#endif
}

// The family as the sibling program knows it: two families go by their older names there.
std::string ExportFamilyText(int32_t family)
{
    if (family == FamilyDunmarl) {
        return "Four Block";
    }
    if (family == FamilyEssolt) {
        return "Essolt (nine sizes)";
    }
    // Every other family uses the name ClassFamilyDetails gives it, from a temporary details
    // object made for each call.
    return ClassFamilyDetails().GetFamilyName(family);
}

} // namespace

ClassFileHandler::ClassFileHandler(const platform::Platform& platform, ClassTheProblem& currentProblem,
                                   ClassThePerimeter& thePerimeter, ClassTheSolution& theSolution,
                                   const SiblingSession& siblingSession,
                                   SiblingDataChangeNotice& dataChangeNotice)
    : ThePlatform(platform), CurrentProblem(currentProblem), ThePerimeter(thePerimeter),
      TheSolution(theSolution), Sibling(siblingSession), DataChangeNotice(dataChangeNotice),
      Caption(common::ProgramTitle)
{
    // Only a sibling start changes the caption here; a user start keeps the plain program title
    // set in the initialiser list.
    if (Sibling.isHWZ6Active()) {
        SetCaptionForFile(std::string(SiblingCaptionName));
        if (Sibling.getHWZ6Operation() == SiblingOperationNew) {
            // The old file is removed before the new design exists, so the path holds no file
            // until the first Save writes one; an Edit request leaves the file alone and sets no
            // current file here.
            DeleteFileQuietly(Sibling.getHWZ6FullPathAndFilename());
            CurrentFile = Sibling.getHWZ6FullPathAndFilename();
        }
    }
}

void ClassFileHandler::AttachView(FileHandlerView* view)
{
    View = view;
    // A null view detaches; every later caption and count update checks for null, so the handler
    // keeps working without a window.
    if (View != nullptr) {
        View->SetCaption(Caption);
        ShowFileListCount();
    }
}

// ---- animations ---------------------------------------------------------------------------------

std::string ClassFileHandler::StandardAVIPathAndFilename() const
{
    // Both animations sit in the AVIs folder under the program folder; the availability checks
    // only ask whether that regular file exists.
    return platform::JoinPath(platform::JoinPath(ThePlatform.TheFiles.ProgramFolder(), "AVIs"),
                              "PROGRESS.avi");
}

std::string ClassFileHandler::PrinterAVIPathAndFilename() const
{
    return platform::JoinPath(platform::JoinPath(ThePlatform.TheFiles.ProgramFolder(), "AVIs"),
                              "printer.avi");
}

bool ClassFileHandler::IsStandardAVIAvailable() const
{
    return FileExists(StandardAVIPathAndFilename());
}

bool ClassFileHandler::IsPrinterAVIAvailable() const
{
    return FileExists(PrinterAVIPathAndFilename());
}

// ---- the current file ---------------------------------------------------------------------------

bool ClassFileHandler::IsThereAValidSaveFilename() const
{
    return !CurrentFile.empty();
}

void ClassFileHandler::NewCurrentWorkingFile()
{
    // The file and caption are cleared first; with the sibling active the caption then becomes the
    // sibling name and a blank, and a New or Edit request names the current file again so Save
    // goes back to the sibling's path. Any other operation leaves the design without a file.
    CurrentFile.clear();
    SetCaptionForFile("");
    if (Sibling.isHWZ6Active()) {
        SetCaptionForFile(std::string(SiblingCaptionName) + " ");
        const int32_t operation = Sibling.getHWZ6Operation();
        if (operation == SiblingOperationNew || operation == SiblingOperationEdit) {
            CurrentFile = Sibling.getHWZ6FullPathAndFilename();
        }
    }
}

void ClassFileHandler::SetCurrentFile(const std::string& path)
{
    CurrentFile = path;
    SetCaptionForFile(CurrentFile);
}

void ClassFileHandler::SetCaptionForFile(const std::string& name)
{
    // The caption is rebuilt from the program title each time, so names never pile up: an empty
    // name gives the title alone, and a name of 30 characters shows its first 25 followed by "
    // ...".
    Caption = std::string(common::ProgramTitle);
    if (!name.empty()) {
        Caption += " - " + AbbreviateText(GetFileNamePart(name), ShownNameLength);
    }
    if (View != nullptr) {
        View->SetCaption(Caption);
    }
}

// ---- design files -------------------------------------------------------------------------------

DesignFile ClassFileHandler::DesignFormat()
{
    return DesignFile(ThePlatform, CurrentProblem, ThePerimeter, TheSolution, Sibling, View);
}

FileResult ClassFileHandler::ReadDesignFile(const std::string& path)
{
    return DesignFormat().Read(path);
}

FileResult ClassFileHandler::WriteDesignFile(const std::string& path)
{
    return DesignFormat().Write(path);
}

std::string ClassFileHandler::DesignFolder() const
{
    // The user's own folder, never the program's: an installed program's folder is not writable.
    const std::string documents = ThePlatform.TheFiles.DocumentsFolder();
    const std::string designs = platform::JoinPath(documents, std::string(DesignFolderName));
    // Both calls take an error code, so neither throws; when the folder cannot be made, or the
    // path is a file, is_directory is false and the documents folder is used instead.
    std::error_code error;
    std::filesystem::create_directories(designs, error);
    return std::filesystem::is_directory(designs, error) ? designs : documents;
}

ClassFileHandler::ChosenFile ClassFileHandler::AskForFile(bool forSaving, FileResult failure)
{
    platform::FileDialogRequest request;
    request.Title =
        std::string(common::ProgramTitle) + std::string(forSaving ? SaveDialogTitle : OpenDialogTitle);
    request.Filters = {std::string(AllFilesFilter), std::string(DesignFilter)};
    request.SelectedFilter = 1;
    request.DefaultExtension = std::string(DesignExtension);
    request.InitialFolder = DesignFolder();
    // Open starts with an empty name; Save As offers the design's own name, if it has one.
    if (forSaving && !CurrentFile.empty()) {
        request.InitialFileName = GetFileNamePart(CurrentFile);
    }

    const platform::FileDialogAnswer answer = forSaving ? ThePlatform.TheDialogs.ShowSaveDialog(request)
                                                        : ThePlatform.TheDialogs.ShowOpenDialog(request);
    ChosenFile chosen;
    // A Chosen answer with an empty path counts as the caller's failure, not a cancel; Cancelled
    // always gives FileResultCancelled, and Failed falls through to the caller's failure value,
    // FileResultOpenError for Open and FileResultSaveError for Save As.
    switch (answer.Outcome) {
    case platform::FileDialogOutcome::Chosen:
        if (answer.Path.empty()) {
            chosen.Failure = failure;
            return chosen;
        }
        chosen.Chosen = true;
        chosen.Path = answer.Path;
        return chosen;
    case platform::FileDialogOutcome::Cancelled:
        chosen.Failure = FileResultCancelled;
        return chosen;
    case platform::FileDialogOutcome::Failed:
        break;
    }
    chosen.Failure = failure;
    return chosen;
}

FileResult ClassFileHandler::FileOpen()
{
    const ChosenFile chosen = AskForFile(false, FileResultOpenError);
    if (!chosen.Chosen) {
        return chosen.Failure;
    }
    const FileResult result = ReadDesignFile(chosen.Path);
    // A file refused leaves the design as it was, and with it the file it came from.
    if (result == FileResultOpened) {
        SetCurrentFile(chosen.Path);
    }
    // The name enters the recent files whatever the reader answered.
    AddNextFileToList(chosen.Path);
    return result;
}

FileResult ClassFileHandler::FileOpenWithGivenFilename(const std::string& fname)
{
    // Checked first, so a missing name reaches neither the reader nor the recent files.
    if (!FileExists(fname)) {
        return FileResultNotFound;
    }
    const FileResult result = ReadDesignFile(fname);
    // While the sibling program is in charge the caption keeps its name, and its file stays out of
    // the user's own recent files.
    const bool siblingActive = Sibling.isHWZ6Active();
    if (result == FileResultOpened) {
        CurrentFile = fname;
        if (!siblingActive) {
            SetCaptionForFile(CurrentFile);
        }
    }
    if (!siblingActive) {
        AddNextFileToList(fname);
    }
    return result;
}

FileResult ClassFileHandler::FileSave()
{
    // Without a name there is nothing to save to, and no empty name may enter the recent files.
    const FileResult result = CurrentFile.empty() ? FileResultSaveError : WriteDesignFile(CurrentFile);
    if (Sibling.isHWZ6Active()) {
        // The sibling program watches for this notice after every save it asked for. A failed save
        // leaves the old file whole, so rereading it is harmless.
        DataChangeNotice.ApplicationDataChange();
    } else if (!CurrentFile.empty()) {
        // The save result is not consulted: a named file moves to the newest place even when the
        // write failed.
        AddNextFileToList(CurrentFile);
    }
    return result;
}

FileResult ClassFileHandler::FileSaveAs()
{
    const ChosenFile chosen = AskForFile(true, FileResultSaveError);
    if (!chosen.Chosen) {
        return chosen.Failure;
    }
    // The chosen name becomes current and the caption changes before the write, so it stays the
    // current file whatever the write answers; the sibling notice and the recent-file entry follow
    // in either case.
    SetCurrentFile(chosen.Path);
    const FileResult result = WriteDesignFile(CurrentFile);
    if (Sibling.isHWZ6Active()) {
        DataChangeNotice.ApplicationDataChange();
    }
    AddNextFileToList(CurrentFile);
    return result;
}

// ---- the recent-file list -----------------------------------------------------------------------

int16_t ClassFileHandler::getHowManyFilesInList() const
{
    // AddNextFileToList keeps the list within MaxListEntries, itself a 16-bit value, so the
    // narrowing cast keeps the count.
    return static_cast<int16_t>(FileList.size());
}

void ClassFileHandler::SetMaxFileListEntries(int16_t value)
{
    // Zero or a negative value becomes 1; the list is trimmed only at the next addition, so a
    // lowered limit can leave more names listed until then.
    MaxListEntries = std::max<int16_t>(value, 1);
}

void ClassFileHandler::GotoFirstFileInList()
{
    // The cursor is 1-based from the oldest, so the list's size points at the newest name; an
    // empty list gives 0 and the first GetNextFileInList answers false.
    ListCursor = static_cast<int32_t>(FileList.size());
}

bool ClassFileHandler::GetNextFileInList(std::string& FullPathAndFilename, std::string& DisplayFilename)
{
    // With three names the cursor goes 3, 2, 1, giving the newest, the middle and the oldest, then
    // 0 ends the walk; the upper check catches a cursor left from a longer list after NewFileList.
    if (ListCursor < 1 || ListCursor > static_cast<int32_t>(FileList.size())) {
        FullPathAndFilename.clear();
        DisplayFilename.clear();
        return false;
    }
    FullPathAndFilename = FileList[static_cast<std::size_t>(ListCursor - 1)];
    // A path three folders deep shows the ellipsis and a slash, then its name cut to
    // ShownNameLength characters; the folder names themselves never appear.
    DisplayFilename = ShownFolderPart(FullPathAndFilename) +
                      AbbreviateText(GetFileNamePart(FullPathAndFilename), ShownNameLength);
    --ListCursor;
    return true;
}

void ClassFileHandler::NewFileList()
{
    FileList.clear();
}

void ClassFileHandler::AddNextFileToList(const std::string& fname)
{
    // A listed name is moved rather than added twice, so no two entries match under SameFileName;
    // only a new name makes room by dropping the oldest, so with a limit of 4 and four names, the
    // oldest goes and the new name becomes the fourth.
    if (!fname.empty() && !MoveFileToNewestPlace(fname)) {
        // The limit may have been lowered since the list filled up.
        while (!FileList.empty() && static_cast<int32_t>(FileList.size()) >= MaxListEntries) {
            DropOldestFile();
        }
        FileList.push_back(fname);
    }
    // The count is shown after every call, even one with an empty name that changes nothing.
    ShowFileListCount();
}

int32_t ClassFileHandler::FindFileInList(const std::string& name) const
{
    for (std::size_t i = 0; i < FileList.size(); ++i) {
        if (SameFileName(FileList[i], name)) {
            // Positions are 1-based so that 0 can mean not found.
            return static_cast<int32_t>(i) + 1;
        }
    }
    return 0;
}

bool ClassFileHandler::MoveFileToNewestPlace(const std::string& name)
{
    const int32_t found = FindFileInList(name);
    if (found == 0) {
        return false;
    }
    // Erasing and appending keeps the other names in their order and gives the entry this call's
    // spelling.
    FileList.erase(FileList.begin() + (found - 1));
    FileList.push_back(name);
    return true;
}

void ClassFileHandler::DropOldestFile()
{
    // The front is the oldest; the only caller checks that the list is not empty first.
    FileList.erase(FileList.begin());
}

void ClassFileHandler::ShowFileListCount()
{
    if (View != nullptr) {
        View->SetFileListCountVisible(getHowManyFilesInList());
    }
}

// ---- the export report --------------------------------------------------------------------------

std::string ClassFileHandler::ExportPathAndFilename() const
{
    return platform::JoinPath(ThePlatform.TheFiles.HomeFolder(), std::string(ExportFileName));
}

FileResult ClassFileHandler::FileExport()
{
    if (View != nullptr) {
        // The bar shows 10 before composing; a failed write clears it and a successful one
        // finishes it gradually.
        View->WriteFileSaveProgressBar(10);
    }
    const std::string report = ComposeExport();
    // Without a home folder the name alone would land wherever the program happened to start.
    const bool written = !ThePlatform.TheFiles.HomeFolder().empty() &&
                         common::ReplaceFileContents(ExportPathAndFilename(), report);
    if (!written) {
        if (View != nullptr) {
            View->ClearProgressBar();
        }
        return FileResultSaveError;
    }
    if (View != nullptr) {
        View->GraduallyFinishProgressBar();
    }
    return FileResultSaved;
}

std::string ClassFileHandler::ComposeExport()
{
    const auto text = [](int64_t value) { return std::to_string(value); };
    common::TextFileWriter file;
    file.WriteText("Quarnel Kelvatch - Version 1.00 dated 12th December 1999");
    file.WriteText(std::string(72, '-'));
    file.WriteText("");
    file.WriteText("Client design requested");
    int32_t widthInMM = 0;
    int32_t heightInMM = 0;
    CurrentProblem.GetDimensions(widthInMM, heightInMM);
    file.WriteText("\tWidth(mm)=" + text(widthInMM));
    file.WriteText("\tHeight(mm)=" + text(heightInMM));
    file.WriteText("\tStone family=" + ExportFamilyText(CurrentProblem.GetFamily()));
    file.WriteText("");
    file.WriteText("Solution design estimates");
    // Each estimate is reported as a range of 10 mm either side: an estimated width of 3000 gives
    // a minimum of 2990 and a maximum of 3010.
    const int64_t width = TheSolution.GetEstimatedWidth();
    const int64_t height = TheSolution.GetEstimatedHeight();
    file.WriteText("\tEstimated Width Min(mm)=" + text(width - 10));
    file.WriteText("\tEstimated Width Max(mm)=" + text(width + 10));
    file.WriteText("\tEstimated Height Min(mm)=" + text(height - 10));
    file.WriteText("\tEstimated Height Max(mm)=" + text(height + 10));
    file.WriteText("");
    file.WriteText("Note that all measurements are in MM, and should be read with respect to the top left");
    file.WriteText(
        "of the screen display. Taking this corner as 0,0 - this list uses cartessian coordinates");
    file.WriteText("which increment to the right and below this corner.");
    file.WriteText("");
    file.WriteText("Patio list output");
    file.WriteText(std::string(17, '='));
    // The patio section always lists one patch starting at index 1, whatever the design holds.
    file.WriteText("Patch (1)\t-> First block of this patch found at linked list index 1");
    file.WriteText("Patio list complete");
    file.WriteText("");
    file.WriteText("");
    file.WriteText("Linked list output");
    file.WriteText(std::string(18, '='));

    // Every field paver in drawing order, deleted or not; the numbers count only those written.
    int64_t number = 1;
    TheSolution.GotoFirstPaver();
    int32_t x = 0;
    int32_t y = 0;
    int16_t paverWidth = 0;
    int16_t paverHeight = 0;
    int32_t deleted = 0;
    int32_t moveable = 0;
    int32_t display = 0;
    int32_t kind = 0;
    while (TheSolution.GetNextPaver(x, y, paverWidth, paverHeight, deleted, moveable, display, kind)) {
        // Pavers of other kinds are skipped without using a number, so numbers run 1, 2, 3 over
        // field pavers only and each entry's Nxt names the next; after two field pavers the end
        // marker is entry 3.
        if (kind != PaverKindField) {
            continue;
        }
        file.WriteText("\t(" + text(number) + ")\tX=" + text(x) + "\tY=" + text(y) +
                       "\tW=" + text(paverWidth) + "\tH=" + text(paverHeight) + "\tNxt=" + text(number + 1));
        ++number;
    }
    file.WriteText("\t(" + text(number) + ")\t<<< END OF PAVER MARKER ENTRY");
    file.WriteText("Linked list complete");
    file.WriteText("That completes all data lists for this design.");
    // The save stamp is the platform clock's time when the report is composed, not when it is
    // written.
    file.WriteText("File saved " + common::GeneralDateText(ThePlatform.TheClock.Now()));
    file.WriteText("");
    file.WriteText("");
    file.WriteText("");
    return file.Contents();
}

// ---- file names ---------------------------------------------------------------------------------

bool ClassFileHandler::FileExists(const std::string& path)
{
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    // A failed status check sets the error and answers false, so a path that cannot be examined
    // counts as missing.
    return std::filesystem::is_regular_file(path, error) && !error;
}

void ClassFileHandler::DeleteFileQuietly(const std::string& path)
{
    // unlink, not remove: a folder of that name is never taken away.
    if (!path.empty()) {
        ::unlink(path.c_str());
    }
}

std::string ClassFileHandler::GetFileNamePart(const std::string& path)
{
    // Only '/' separates: "a/b/c.kvx" gives "c.kvx", "c.kvx" comes back whole, and "a/" gives an
    // empty name.
    const std::size_t last = path.rfind(PathSeparator);
    return last == std::string::npos ? path : path.substr(last + 1);
}

std::string ClassFileHandler::ShownFolderPart(const std::string& path)
{
    // There are no drives here: the folders a name lies in are left out as "…", as this platform's
    // programs show them; a name in the root folder keeps its "/", a bare name has nothing before it.
    static constexpr std::string_view LeftOut = "\xE2\x80\xA6"; // an ellipsis, in UTF-8
    const std::size_t last = path.rfind(PathSeparator);
    if (last == std::string::npos) {
        return {};
    }
    if (last == 0) {
        return std::string(1, PathSeparator);
    }
    // "/plan.kvx" gives "/" from the branch above, while "/home/plan.kvx" and deeper paths all
    // give the ellipsis and a slash.
    return std::string(LeftOut) + PathSeparator;
}

std::string ClassFileHandler::AbbreviateText(const std::string& text, std::size_t n)
{
    // Characters, not bytes: a name is never cut inside a character.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsUtf8Continuation(text[i])) {
            continue;
        }
        // Checked before counting, so the cut falls where character n+1 starts: with n = 3,
        // "abcdef" gives "abc ..." while "abc" comes back whole.
        if (characters == n) {
            return text.substr(0, i) + " ...";
        }
        ++characters;
    }
    return text;
}

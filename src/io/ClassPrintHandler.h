#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ClassThePerimeter;
class ClassTheProblem;
class ClassTheSolution;
class PrintHandlerView;

namespace platform {
class Clock;
class Dialogs;
class Printer;
class Printers;
} // namespace platform

// Prints the design as one job of two pages: a portrait summary (the picture, the family, how many
// pavers of each size with their key letters, the estimated size, the note, the helpline and two
// calibration shapes) and a landscape plan of the layout drawn to scale with each paver's key letter,
// the polygon and the circles. One handler serves one Print command.
//
// Text goes down the page line by line from a print position that each piece of text moves on: a TAB
// takes it to the next print zone of 14 average character widths, and every line break and the end
// of every printed line start a new line one text height lower at the left edge.
class ClassPrintHandler
{
public:
    // The design printed is the definition, the layout and the perimeter given; `printerJobNumber` is
    // the program's job number, which a job sent advances. `view` is the window held still meanwhile.
    // `pictureFile` is the picture at the top of the summary page, `pictureWidthInPixels` its width on
    // the main window.
    ClassPrintHandler(ClassTheProblem& currentProblem, ClassTheSolution& theSolution,
                      ClassThePerimeter& thePerimeter, platform::Dialogs& dialogs, platform::Clock& clock,
                      double& printerJobNumber, PrintHandlerView& view, platform::Printers& printers,
                      std::string pictureFile, int32_t pictureWidthInPixels);
    ~ClassPrintHandler();
    ClassPrintHandler(const ClassPrintHandler&) = delete;
    ClassPrintHandler& operator=(const ClassPrintHandler&) = delete;

    void SetSelectedPrinterDeviceName(const std::string& name) { SelectedPrinterDeviceName = name; }
    std::string GetSelectedPrinterDeviceName() const { return SelectedPrinterDeviceName; }
    // Whether the plan marks the grid cells taken out of the paved area.
    void EnablePrintUserDefinedPavers() { PrintUserDefinedPavers = true; }
    void DisablePrintUserDefinedPavers() { PrintUserDefinedPavers = false; }
    bool IsThereAnyPrinters() const { return CountPrinters() > 0; }
    // Where a job on the PDF entry is written.
    void SetPdfFile(const std::string& file) { PdfFile = file; }
    // Takes the window's input for the job and gives it back afterwards. A job that fails on either
    // page is thrown away with the printer-error message and leaves the job number as it was; a job
    // sent is reported and takes the next number.
    void PrintPatio();
    // "Ref: " and the job number in at least ten digits with leading zeros: "Ref: 0000000042". The
    // number is whole; a larger one shows all its digits, a negative one its sign before the zeros.
    std::string GetJobNumber() const;

private:
    struct PaverCountRecord
    {
        int16_t Width = 0; // catalogue millimetres
        int16_t Height = 0;
        int16_t Count = 0;
        std::string KeyLetter;
    };

    // False when the printer failed; the job is then left for the caller to throw away.
    bool PrintSummaryPage();
    void PrintCalibrationShapes();
    static void SortPaverCountsByKeyLetter(std::vector<PaverCountRecord>& counts);
    std::vector<PaverCountRecord> CountPaversOfEachSize();
    void PrintPatioPlan();
    void PrintPolygon(double scale);
    void PrintCircles(double scale);
    void StartNewPage();
    void FinishPrintJob();
    void PrepareForPrinting();
    // The pointer, the buttons and the editing back as they were before the job.
    void RestoreWindowInput();
    void ReportPrintSent();
    // Kills the job, gives the window back and tells the user.
    void AbandonPrintJob();
    std::size_t CountPrinters() const;
    std::string GetPageHeader();
    void SelectPrinterByDeviceName(const std::string& name);

    // The text at the print position, then a new line.
    void Print(const std::string& text);
    void PrintAt(double x, double y, const std::string& text);
    // A square of 2 mm round a printed point.
    void MarkPoint(double x, double y);

    ClassTheProblem& CurrentProblem;
    ClassTheSolution& TheSolution;
    ClassThePerimeter& ThePerimeter;
    platform::Dialogs& TheDialogs;
    platform::Clock& TheClock;
    double& PrinterJobNumber;
    PrintHandlerView& View;
    platform::Printers& Printers;
    std::string PictureFile;
    int32_t PictureWidthInPixels;
    std::string PdfFile;

    // The job under way; none before PrintPatio starts it.
    std::unique_ptr<platform::Printer> Printer;
    // The printer asked for, and the one the job went to: the current printer when the one asked for
    // is not listed.
    std::string RequestedDeviceName;
    std::string JobDeviceName;
    int16_t PageNumber = 1;
    bool PrintUserDefinedPavers = true;
    std::string SelectedPrinterDeviceName;
    double CurrentX = 0.0;
    double CurrentY = 0.0;
};

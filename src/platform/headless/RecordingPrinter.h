#pragma once

#include "platform/Printer.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace platform::headless {

// The sheet a recording printer prints on, in portrait; landscape swaps both pairs. The default is an
// 8 x 12 inch sheet with 200 x 290 mm of it printable: the calibration shapes then come out at
// exactly 1/64 mm per twip across and down, and a plan has 270 x 180 mm inside its 10 mm margins.
struct RecordingPage
{
    int32_t WidthInTwips = 11520;
    int32_t HeightInTwips = 17280;
    double ScaleWidth = 200.0;
    double ScaleHeight = 290.0;
};

// What one job received, in order, as readable lines:
//   "orientation portrait", "font 10", "text 35,0 Quarnel...", "line x1,y1 x2,y2", "box x1,y1 x2,y2",
//   "circle x,y radius", "picture file x,y", "newpage", "enddoc", "killdoc".
// Millimetres are rounded to 4 decimals with trailing zeros dropped, so hand-worked figures compare
// as text.
struct RecordedPrintJob
{
    std::string RequestedDeviceName; // as StartJob was asked
    std::string DeviceName;          // the entry the job went to
    std::string PdfFile;
    std::vector<std::string> Entries;
    // The orientation each page had when its first drawing started it.
    std::vector<PageOrientation> Pages;
};

// A printer that draws nothing and records every call. Its text is measured as if every character
// were a quarter of a millimetre wide per point of the font size and a line half a millimetre high
// per point: 2.5 x 5 mm at 10 points, 2 x 4 mm at 8. The font starts at 10 points.
class RecordingPrinter final : public Printer
{
public:
    static constexpr double CharWidthPerPoint = 0.25;
    static constexpr double LineHeightPerPoint = 0.5;

    // The recording lives in `job`, which must outlast the printer, so that a test reads it after
    // the job has gone. The drawing call numbered `failAtDrawingCall` (from 1; 0 for none) throws
    // PrinterError, and so does EndDoc with `failAtEndDoc`.
    RecordingPrinter(RecordedPrintJob& job, RecordingPage page, int failAtDrawingCall = 0,
                     bool failAtEndDoc = false);

    std::string DeviceName() const override { return Job.DeviceName; }

    void SetOrientation(PageOrientation orientation) override;
    int32_t WidthInTwips() const override;
    int32_t HeightInTwips() const override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;

    void SetFontSize(double points) override;
    double TextWidth(const std::string& text) const override;
    double TextHeight() const override;
    double AverageCharWidth() const override;

    void DrawText(double x, double y, const std::string& text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawBox(double x1, double y1, double x2, double y2) override;
    void DrawCircle(double x, double y, double radius) override;
    void DrawPicture(const std::string& file, double x, double y) override;

    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;

    // Drawing calls so far, the failing one included.
    // Whether a recorded entry draws on the page (text, a line, a box, a circle, a picture).
    static bool IsDrawingEntry(const std::string& entry);

private:
    bool IsLandscape() const { return Orientation == PageOrientation::Landscape; }
    // Counts the call, throws when it is the one to fail, and starts the page it draws on.
    void Draw(const std::string& entry);

    RecordedPrintJob& Job;
    RecordingPage Page;
    int FailAtDrawingCall;
    bool FailAtEndDoc;
    PageOrientation Orientation = PageOrientation::Portrait;
    double FontPoints = 10.0;
    int Drawings = 0;
    bool PageStarted = false;
};

// The printers a test sets up: the entries listed and the current one, as told. Every job started is
// kept in Jobs, in order, for the test to read.
class RecordingPrinters final : public Printers
{
public:
    std::vector<std::string> Names{"Office laser", std::string(PdfFileEntry)};
    std::string Current = "Office laser";
    // For the jobs started from now on.
    RecordingPage Page;
    int FailAtDrawingCall = 0;
    bool FailAtEndDoc = false;
    bool FailToStart = false;

    std::vector<std::string> DeviceNames() const override { return Names; }
    std::string CurrentDeviceName() const override { return Current; }
    // Throws PrinterError with FailToStart, recording nothing.
    std::unique_ptr<Printer> StartJob(const std::string& deviceName, const std::string& pdfFile) override;

    // A deque, so that the records stay where the printers handed out point.
    std::deque<RecordedPrintJob> Jobs;
};

} // namespace platform::headless

/*
 * Records each request of a print job as a short text entry in a RecordedPrintJob and draws
 * nothing. RecordingPrinters::StartJob appends a job, settles its device name and gives a
 * RecordingPrinter the job, the page sizes and the failure points. Every drawing member formats an
 * entry and passes it to Draw. Draw counts drawing calls and throws at the chosen one. On the
 * first drawing after the start or after NewPage, Draw opens a page in the orientation set at that
 * moment. Text sizes grow in step with the font size, so a test can work out the layout in
 * advance.
 */
#include "platform/headless/RecordingPrinter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform::headless {

namespace {

// Millimetres to 4 decimals, trailing zeros and a bare point dropped: "35", "16.925", "-2.5".
std::string Millimetres(double value)
{
    // Rounding first removes float noise: 16.92499999 becomes 169250 ten-thousandths, printed as
    // 16.925.
    double rounded = std::nearbyint(value * 10000.0) / 10000.0;
    if (rounded == 0.0) {
        rounded = 0.0; // no "-0"
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", rounded);
    std::string text(buffer);
    // "%.4f" always prints a point, so only fractional zeros go: "350.0000" becomes "350.", then
    // "350".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string Point(double x, double y)
{
    return Millimetres(x) + "," + Millimetres(y);
}

// Characters, not bytes, of UTF-8 text.
std::size_t Characters(const std::string& text)
{
    // Skips UTF-8 continuation bytes (10xxxxxx), so a letter written in two bytes counts once.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

} // namespace

RecordingPrinter::RecordingPrinter(RecordedPrintJob& job, RecordingPage page, int failAtDrawingCall,
                                   bool failAtEndDoc)
    : Job(job), Page(page), FailAtDrawingCall(failAtDrawingCall), FailAtEndDoc(failAtEndDoc)
{
}

void RecordingPrinter::SetOrientation(PageOrientation orientation)
{
    Orientation = orientation;
    Job.Entries.push_back(IsLandscape() ? "orientation landscape" : "orientation portrait");
}

int32_t RecordingPrinter::WidthInTwips() const
{
    // Landscape swaps the sheet's sides; the four size members read the stored portrait sizes
    // crosswise.
    return IsLandscape() ? Page.HeightInTwips : Page.WidthInTwips;
}

int32_t RecordingPrinter::HeightInTwips() const
{
    return IsLandscape() ? Page.WidthInTwips : Page.HeightInTwips;
}

double RecordingPrinter::ScaleWidth() const
{
    return IsLandscape() ? Page.ScaleHeight : Page.ScaleWidth;
}

double RecordingPrinter::ScaleHeight() const
{
    return IsLandscape() ? Page.ScaleWidth : Page.ScaleHeight;
}

void RecordingPrinter::SetFontSize(double points)
{
    FontPoints = points;
    Job.Entries.push_back("font " + Millimetres(points));
}

double RecordingPrinter::TextWidth(const std::string& text) const
{
    // For example, 10 characters at 12 points give 120 times CharWidthPerPoint millimetres.
    return static_cast<double>(Characters(text)) * AverageCharWidth();
}

double RecordingPrinter::TextHeight() const
{
    return FontPoints * LineHeightPerPoint;
}

double RecordingPrinter::AverageCharWidth() const
{
    return FontPoints * CharWidthPerPoint;
}

void RecordingPrinter::Draw(const std::string& entry)
{
    ++Drawings;
    // Counting starts at 1, so a value below 1 never fails. The failing call is counted but
    // records nothing and opens no page.
    if (Drawings == FailAtDrawingCall) {
        throw PrinterError("The recording printer failed at drawing call " + std::to_string(Drawings));
    }
    // Pages takes the orientation in force at a page's first drawing; setting an orientation later
    // affects only the next page.
    if (!PageStarted) {
        PageStarted = true;
        Job.Pages.push_back(Orientation);
    }
    Job.Entries.push_back(entry);
}

bool RecordingPrinter::IsDrawingEntry(const std::string& entry)
{
    // These are the prefixes the drawing members give their entries. They set drawings apart from
    // orientation, font, newpage and end entries.
    for (const char* kind : {"text ", "line ", "box ", "circle ", "picture "}) {
        if (entry.starts_with(kind)) {
            return true;
        }
    }
    return false;
}

void RecordingPrinter::DrawText(double x, double y, const std::string& text)
{
    Draw("text " + Point(x, y) + " " + text);
}

void RecordingPrinter::DrawLine(double x1, double y1, double x2, double y2)
{
    Draw("line " + Point(x1, y1) + " " + Point(x2, y2));
}

void RecordingPrinter::DrawBox(double x1, double y1, double x2, double y2)
{
    Draw("box " + Point(x1, y1) + " " + Point(x2, y2));
}

void RecordingPrinter::DrawCircle(double x, double y, double radius)
{
    Draw("circle " + Point(x, y) + " " + Millimetres(radius));
}

void RecordingPrinter::DrawPicture(const std::string& file, double x, double y)
{
    Draw("picture " + file + " " + Point(x, y));
}

void RecordingPrinter::NewPage()
{
    // Only closes the page: a NewPage with no drawing after it adds nothing to Pages.
    PageStarted = false;
    Job.Entries.push_back("newpage");
}

void RecordingPrinter::EndDoc()
{
    // No enddoc entry is written on failure, so the record shows the job was never sent.
    if (FailAtEndDoc) {
        throw PrinterError("The recording printer failed to send the job");
    }
    Job.Entries.push_back("enddoc");
}

void RecordingPrinter::KillDoc()
{
    // Only records; it throws nothing, so a caller can clean up with it after a PrinterError.
    Job.Entries.push_back("killdoc");
}

std::unique_ptr<Printer> RecordingPrinters::StartJob(const std::string& deviceName,
                                                     const std::string& pdfFile)
{
    if (FailToStart) {
        throw PrinterError("The recording printer could not start a job");
    }
    RecordedPrintJob& job = Jobs.emplace_back();
    job.RequestedDeviceName = deviceName;
    // A name not in Names falls back to Current, as the interface says, while RequestedDeviceName
    // keeps the name that was asked for.
    job.DeviceName = std::find(Names.begin(), Names.end(), deviceName) != Names.end() ? deviceName : Current;
    job.PdfFile = pdfFile;
    return std::make_unique<RecordingPrinter>(job, Page, FailAtDrawingCall, FailAtEndDoc);
}

} // namespace platform::headless

#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class PageOrientation
{
    Portrait,
    Landscape
};

// A print job that failed: the printer is off line, refused the job, or the file could not be
// written.
class PrinterError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One print job, drawn in millimetres from the top-left corner of the printable area. A page starts
// with its first drawing, in the orientation set by then; NewPage ends it. Every member that draws,
// starts a page or ends the job may throw PrinterError.
class Printer
{
public:
    virtual ~Printer() = default;

    virtual std::string DeviceName() const = 0;

    // For the page not started yet; the sizes below follow it at once.
    virtual void SetOrientation(PageOrientation orientation) = 0;
    // The sheet, in twips (1440 to the inch), and its printable area, in millimetres.
    virtual int32_t WidthInTwips() const = 0;
    virtual int32_t HeightInTwips() const = 0;
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    virtual void SetFontSize(double points) = 0;
    // In millimetres, for the font size set.
    virtual double TextWidth(const std::string& text) const = 0;
    virtual double TextHeight() const = 0;
    virtual double AverageCharWidth() const = 0;

    // The text's top-left corner at (x, y).
    virtual void DrawText(double x, double y, const std::string& text) = 0;
    // Thin solid outlines, never filled.
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void DrawBox(double x1, double y1, double x2, double y2) = 0;
    virtual void DrawCircle(double x, double y, double radius) = 0;
    // A picture file at its own size (pixels of 15 twips), its top-left corner at (x, y); a file that
    // gives no picture draws nothing.
    virtual void DrawPicture(const std::string& file, double x, double y) = 0;

    virtual void NewPage() = 0;
    // Sends the job; a job ended or killed draws nothing more.
    virtual void EndDoc() = 0;
    // Throws the job away, never throwing itself.
    virtual void KillDoc() = 0;
};

// The printers installed, and the one more entry that writes a job to a PDF file.
class Printers
{
public:
    // The entry that prints to a PDF file; always listed last.
    static constexpr std::string_view PdfFileEntry = "PDF file";

    virtual ~Printers() = default;
    // Every entry by its device name, in the platform's order: the installed printers, then
    // PdfFileEntry (a platform that can write no file leaves it out).
    virtual std::vector<std::string> DeviceNames() const = 0;
    // The current (default) printer; the PDF entry when no printer is installed; empty when there is
    // no entry at all.
    virtual std::string CurrentDeviceName() const = 0;
    // A job on the entry with this device name (the current printer when none has it). The PDF
    // entry writes to `pdfFile`.
    virtual std::unique_ptr<Printer> StartJob(const std::string& deviceName, const std::string& pdfFile) = 0;
};

} // namespace platform

#pragma once

#include "platform/Printer.h"

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace platform::qt {

// One job on a QPrinter: an installed printer at its own resolution, or a PDF file. Millimetres are
// turned into device pixels here rather than by scaling the painter, so fonts keep their point size.
class QtPrinter final : public Printer
{
public:
    // A job on the installed printer of this name; one that is gone fails on the first drawing.
    static std::unique_ptr<QtPrinter> OnPrinter(const QString& printerName);
    // A job written as a PDF file; an empty file name fails on the first drawing.
    static std::unique_ptr<QtPrinter> ToPdfFile(const std::string& pdfFile);
    // A job left unfinished is thrown away.
    ~QtPrinter() override;

    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    std::string DeviceName() const override;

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

private:
    enum class JobState
    {
        NothingDrawn, // the painter has not begun
        OnPage,
        BetweenPages, // the last page is ended; the next one starts when it is drawn on
        Failed,       // every drawing fails again until the job is killed
        Sent,
        Killed
    };

    QtPrinter();

    // The layout the next page gets: the printer's own, in the orientation set.
    QPageLayout PageLayout() const;
    // Starts the page when none is open; false when the job is over and draws nothing.
    bool ReadyToDraw();
    [[noreturn]] void Fail(const char* reason);
    void ApplyDrawingTools();
    double ToPixels(double millimetres) const;
    QPointF ToPixels(double x, double y) const;
    double ToMillimetres(double pixels) const;

    QPrinter Device;
    QPainter Painter; // after Device, so that it lets go of the printer first
    QString Name;
    QString PdfFile;
    bool WritesPdf = false;
    bool FileOpened = false;
    PageOrientation Orientation = PageOrientation::Portrait;
    QFont Font;
    JobState State = JobState::NothingDrawn;
};

// The printers installed, as the platform lists them, and the PDF file entry last.
class QtPrinters final : public Printers
{
public:
    std::vector<std::string> DeviceNames() const override;
    std::string CurrentDeviceName() const override;
    std::unique_ptr<Printer> StartJob(const std::string& deviceName, const std::string& pdfFile) override;

private:
    // The installed printers; one that takes the PDF entry's name could never be chosen, so it is left out.
    static std::vector<QString> InstalledNames();
};

} // namespace platform::qt

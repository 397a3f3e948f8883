/*
 * Runs one print job on a QPrinter, either an installed printer or a PDF file, and lists the
 * printers a job can go to. A job moves through JobState: nothing happens on the device until the
 * first drawing, when ReadyToDraw begins the painter. NewPage only closes the page, and the next
 * drawing opens the next one. EndDoc ends the painter and KillDoc aborts it. Any failure sets
 * Failed and throws PrinterError, and every later drawing throws again. Callers work in
 * millimetres, which are turned into device pixels through the device's resolution, and text
 * metrics are turned back the same way.
 */
#include "platform/qt/QtPrinter.h"

#include "platform/qt/QtText.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPen>
#include <QPrinterInfo>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr double TwipsPerInch = 1440.0;
// A picture's pixel is 15 twips: 96 to the inch.
constexpr double PicturePixelsPerInch = 96.0;
constexpr double PenWidthMillimetres = 0.2;

QPageLayout::Orientation ToQtOrientation(PageOrientation orientation)
{
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Example: an A4 width of 210 mm gives 210 * 1440 / 25.4 = 11905.5, rounded to 11906 twips.
int32_t MillimetresToTwips(double millimetres)
{
    return static_cast<int32_t>(std::lround(millimetres * TwipsPerInch / MillimetresPerInch));
}

} // namespace

// HighResolution makes the device work at the printer's own resolution, which every millimetre
// conversion below divides by.
QtPrinter::QtPrinter() : Device(QPrinter::HighResolution), Font(QStringLiteral("Arial"))
{
    // The summary's longest line fits an A4 page only in a face as narrow as Arial (Liberation Sans,
    // of the same widths, stands in where Arial is not installed).
    Font.setStyleHint(QFont::SansSerif);
    Font.setPointSizeF(10.0);
}

// Name is kept apart from the device's printer name so that ReadyToDraw can notice when the device
// settled on a different printer.
std::unique_ptr<QtPrinter> QtPrinter::OnPrinter(const QString& printerName)
{
    std::unique_ptr<QtPrinter> job(new QtPrinter());
    job->Name = printerName;
    job->Device.setPrinterName(printerName);
    return job;
}

// Name becomes the PDF entry, so DeviceName reports the PDF entry rather than the file name.
std::unique_ptr<QtPrinter> QtPrinter::ToPdfFile(const std::string& pdfFile)
{
    std::unique_ptr<QtPrinter> job(new QtPrinter());
    job->Name = ToQString(Printers::PdfFileEntry);
    job->WritesPdf = true;
    job->PdfFile = ToQString(pdfFile);
    // The format goes after the name: an empty name (or one without ".pdf") would otherwise send the
    // job to the default printer.
    job->Device.setOutputFileName(job->PdfFile);
    job->Device.setOutputFormat(QPrinter::PdfFormat);
    return job;
}

// From NothingDrawn there is nothing to undo, and Sent and Killed are already finished; a Failed
// job may still hold an active painter or a half-written file.
QtPrinter::~QtPrinter()
{
    if (State == JobState::OnPage || State == JobState::BetweenPages || State == JobState::Failed) {
        KillDoc();
    }
}

std::string QtPrinter::DeviceName() const
{
    return Name.toStdString();
}

void QtPrinter::SetOrientation(PageOrientation orientation)
{
    Orientation = orientation;
}

// The device keeps the orientation of the last page it started, so the chosen orientation is
// applied to a copy; sizes then describe the next page before it opens.
QPageLayout QtPrinter::PageLayout() const
{
    QPageLayout layout = Device.pageLayout();
    layout.setOrientation(ToQtOrientation(Orientation));
    return layout;
}

int32_t QtPrinter::WidthInTwips() const
{
    // The full rectangle includes the margins, so portrait A4 gives 11906 twips.
    return MillimetresToTwips(PageLayout().fullRect(QPageLayout::Millimeter).width());
}

int32_t QtPrinter::HeightInTwips() const
{
    return MillimetresToTwips(PageLayout().fullRect(QPageLayout::Millimeter).height());
}

// The paint rectangle lies inside the margins: this is the drawable width in millimetres.
double QtPrinter::ScaleWidth() const
{
    return PageLayout().paintRect(QPageLayout::Millimeter).width();
}

double QtPrinter::ScaleHeight() const
{
    return PageLayout().paintRect(QPageLayout::Millimeter).height();
}

// The painter takes the font at once only while a page is open; otherwise ApplyDrawingTools gives
// it the new size when the next page opens.
void QtPrinter::SetFontSize(double points)
{
    Font.setPointSizeF(points);
    if (State == JobState::OnPage) {
        Painter.setFont(Font);
    }
}

double QtPrinter::TextWidth(const std::string& text) const
{
    // Measured against the device, so the width matches the printer's resolution before it is
    // turned into millimetres.
    return ToMillimetres(QFontMetricsF(Font, &Device).horizontalAdvance(ToQString(text)));
}

double QtPrinter::TextHeight() const
{
    return ToMillimetres(QFontMetricsF(Font, &Device).lineSpacing());
}

double QtPrinter::AverageCharWidth() const
{
    return ToMillimetres(QFontMetricsF(Font, &Device).averageCharWidth());
}

void QtPrinter::DrawText(double x, double y, const std::string& text)
{
    if (!ReadyToDraw()) {
        return;
    }
    // y is the top of the text; adding the ascent gives the baseline that drawText expects.
    const QPointF top = ToPixels(x, y);
    Painter.drawText(QPointF(top.x(), top.y() + QFontMetricsF(Font, &Device).ascent()), ToQString(text));
}

void QtPrinter::DrawLine(double x1, double y1, double x2, double y2)
{
    if (ReadyToDraw()) {
        Painter.drawLine(ToPixels(x1, y1), ToPixels(x2, y2));
    }
}

void QtPrinter::DrawBox(double x1, double y1, double x2, double y2)
{
    if (ReadyToDraw()) {
        // normalized makes the box the same whichever two opposite corners are given, in either
        // order.
        Painter.drawRect(QRectF(ToPixels(x1, y1), ToPixels(x2, y2)).normalized());
    }
}

void QtPrinter::DrawCircle(double x, double y, double radius)
{
    if (ReadyToDraw()) {
        // A negative radius draws the same circle as its absolute value.
        const double pixels = ToPixels(std::abs(radius));
        Painter.drawEllipse(ToPixels(x, y), pixels, pixels);
    }
}

void QtPrinter::DrawPicture(const std::string& file, double x, double y)
{
    if (!ReadyToDraw()) {
        return;
    }
    const QImage picture(ToQString(file));
    if (picture.isNull()) {
        return;
    }
    // The picture's own size, whatever resolution its file claims.
    const double width = picture.width() * MillimetresPerInch / PicturePixelsPerInch;
    const double height = picture.height() * MillimetresPerInch / PicturePixelsPerInch;
    Painter.drawImage(QRectF(ToPixels(x, y), ToPixels(x + width, y + height)), picture);
}

void QtPrinter::NewPage()
{
    // A page that nothing was drawn on still counts: it comes out blank.
    if (State != JobState::OnPage && !ReadyToDraw()) {
        // From NothingDrawn or BetweenPages, ReadyToDraw opens the empty page, so that it exists
        // before it is closed; a finished job returns here and changes nothing.
        return;
    }
    State = JobState::BetweenPages;
}

void QtPrinter::EndDoc()
{
    switch (State) {
    case JobState::NothingDrawn:
        // No painter was begun, so nothing reaches the printer and no PDF file is written.
        State = JobState::Sent;
        return;
    case JobState::OnPage:
    case JobState::BetweenPages: {
        const bool ended = Painter.end();
        if (!ended || Device.printerState() == QPrinter::Error) {
            // Fail throws and leaves the state at Failed, so the next line runs only when the job
            // was accepted.
            Fail("The printer did not accept the job.");
        }
        State = JobState::Sent;
        return;
    }
    case JobState::Failed:
        throw PrinterError("The print job has already failed.");
    case JobState::Sent:
    case JobState::Killed:
        return;
    }
}

void QtPrinter::KillDoc()
{
    // A job already finished is left alone, so calling this again, or after EndDoc, does nothing.
    if (State == JobState::Sent || State == JobState::Killed) {
        return;
    }
    if (Painter.isActive()) {
        // Engines that cannot abort (PDF and CUPS among them) still need their painter ended; a printer
        // among those is sent the pages drawn so far.
        Device.abort();
        if (Painter.isActive()) {
            Painter.end();
        }
    }
    // FileOpened is set only once the painter has begun on a PDF, so a file is removed only when
    // this job could have written it.
    if (WritesPdf && FileOpened) {
        QFile::remove(PdfFile);
    }
    State = JobState::Killed;
}

bool QtPrinter::ReadyToDraw()
{
    switch (State) {
    case JobState::Sent:
    case JobState::Killed:
        return false;
    case JobState::Failed:
        throw PrinterError("The print job has already failed.");
    case JobState::NothingDrawn:
        // Each check throws through Fail, so the painter is never begun on a device that is known
        // to be wrong.
        if (WritesPdf && PdfFile.isEmpty()) {
            Fail("No file was named for the PDF.");
        }
        // A printer taken away since it was listed leaves the device on another one.
        if (!WritesPdf && Device.printerName() != Name) {
            Fail("The printer is no longer installed.");
        }
        // Set before begin, so the first page takes the chosen orientation.
        Device.setPageOrientation(ToQtOrientation(Orientation));
        if (!Painter.begin(&Device)) {
            Fail("The printer could not start the job.");
        }
        FileOpened = WritesPdf;
        break;
    case JobState::BetweenPages:
        // Set again before each newPage, so the orientation can change from one page to the next.
        Device.setPageOrientation(ToQtOrientation(Orientation));
        if (!Device.newPage()) {
            Fail("The printer could not start a new page.");
        }
        break;
    case JobState::OnPage:
        break;
    }
    // Checked on every drawing, even on an open page, so a printer that stops during a job throws
    // at the next call.
    if (!Painter.isActive() || Device.printerState() == QPrinter::Error) {
        Fail("The printer stopped printing.");
    }
    // Pen, brush and font are set each time a page opens, so a font size set between pages applies
    // to the new page.
    if (State != JobState::OnPage) {
        ApplyDrawingTools();
        State = JobState::OnPage;
    }
    return true;
}

void QtPrinter::Fail(const char* reason)
{
    // The state is set before the throw, so every later call sees the failure.
    State = JobState::Failed;
    throw PrinterError(reason);
}

void QtPrinter::ApplyDrawingTools()
{
    const QPen pen(Qt::black, ToPixels(PenWidthMillimetres), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    Painter.setPen(pen);
    Painter.setBrush(Qt::NoBrush);
    Painter.setFont(Font);
}

double QtPrinter::ToPixels(double millimetres) const
{
    // Example: at 600 dpi, 25.4 mm is 600 pixels.
    return millimetres * Device.resolution() / MillimetresPerInch;
}

QPointF QtPrinter::ToPixels(double x, double y) const
{
    return {ToPixels(x), ToPixels(y)};
}

double QtPrinter::ToMillimetres(double pixels) const
{
    return pixels * MillimetresPerInch / Device.resolution();
}

std::vector<QString> QtPrinters::InstalledNames()
{
    const QString pdfEntry = ToQString(PdfFileEntry);
    // A printer named exactly like the PDF entry is skipped, so that the name always stands for
    // the PDF file.
    std::vector<QString> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
        if (name != pdfEntry) {
            names.push_back(name);
        }
    }
    return names;
}

std::vector<std::string> QtPrinters::DeviceNames() const
{
    std::vector<std::string> names;
    for (const QString& name : InstalledNames()) {
        names.push_back(name.toStdString());
    }
    names.emplace_back(PdfFileEntry);
    return names;
}

std::string QtPrinters::CurrentDeviceName() const
{
    const std::vector<QString> installed = InstalledNames();
    // With no printer installed, the PDF entry is the only choice.
    if (installed.empty()) {
        return std::string(PdfFileEntry);
    }
    // A default that is gone, or none chosen at all, leaves the first printer current.
    const QString preferred = QPrinterInfo::defaultPrinterName();
    const bool listed = std::find(installed.begin(), installed.end(), preferred) != installed.end();
    return (listed ? preferred : installed.front()).toStdString();
}

std::unique_ptr<Printer> QtPrinters::StartJob(const std::string& deviceName, const std::string& pdfFile)
{
    const std::vector<QString> installed = InstalledNames();
    QString chosen = ToQString(deviceName);
    // A name that is neither the PDF entry nor installed is replaced by the current device: the
    // default printer, otherwise the first listed, otherwise the PDF entry when none is installed.
    if (deviceName != PdfFileEntry &&
        std::find(installed.begin(), installed.end(), chosen) == installed.end()) {
        chosen = ToQString(CurrentDeviceName());
    }
    if (chosen == ToQString(PdfFileEntry)) {
        return QtPrinter::ToPdfFile(pdfFile);
    }
    return QtPrinter::OnPrinter(chosen);
}

} // namespace platform::qt

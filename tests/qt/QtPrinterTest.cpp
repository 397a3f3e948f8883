// Print jobs through the Qt printer, written as real PDF files and read back with poppler-utils where
// the machine has them.

#include "platform/qt/QtPrinter.h"

#include "PdfPages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::PageOrientation;
using platform::Printer;
using platform::PrinterError;
using platform::Printers;
using platform::qt::QtPrinters;

using support::pdf::HasTool;
using support::pdf::InkBounds;
using support::pdf::MillimetresPerRenderedPixel;
using support::pdf::PageSizes;
using support::pdf::RenderPage;

// Each test gets a fresh temporary folder and printer list; PDF jobs write there, and the folder
// is removed with the fixture.
class QtPrinterTest : public ::testing::Test
{
protected:
    // Without the temporary folder no job has anywhere to write, so the test stops here.
    void SetUp() override { ASSERT_TRUE(Folder.isValid()); }

    std::string PdfPath(const char* name) const
    {
        return Folder.filePath(QString::fromLatin1(name)).toStdString();
    }

    std::unique_ptr<Printer> PdfJob(const std::string& path) { return Printers.StartJob("PDF file", path); }

    // ASSERT here returns only from this helper; the check is just that the file starts with the
    // four bytes "%PDF".
    static void ExpectPdfFile(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        EXPECT_EQ(file.read(4), QByteArray("%PDF"));
    }

    QTemporaryDir Folder;
    QtPrinters Printers;
};

TEST_F(QtPrinterTest, PrintsASummaryPageAndALandscapePlanToAPdfFile)
{
    const std::string path = PdfPath("design.pdf");
    const auto job = PdfJob(path);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->DeviceName(), "PDF file");

    job->SetOrientation(PageOrientation::Portrait);
    // The sheet size is read after choosing the orientation, so these twips are the portrait sheet
    // later compared with the file.
    const int32_t portraitWidth = job->WidthInTwips();
    const int32_t portraitHeight = job->HeightInTwips();
    job->SetFontSize(10);
    job->DrawText(10, 10, "Quarnel Tessaly 2005 - Page 1");
    // The second line sits one text height below the first; positions and measures are in
    // millimetres.
    job->DrawText(10, 10 + job->TextHeight(), "You selected Cobbles paving.");
    job->DrawBox(80, 200, 115.3, 235.3);
    // The circle is centred in the 35.3 mm box, (80+115.3)/2 = 97.65 and (200+235.3)/2 = 217.65,
    // with radius 17.2 just inside its half-width of 17.65.
    job->DrawCircle(97.65, 217.65, 17.2);
    // The new page comes before the turn to landscape, since an orientation only takes effect on a
    // page before its first drawing.
    job->NewPage();

    job->SetOrientation(PageOrientation::Landscape);
    // Ten millimetres is kept clear on each side of the printable area, so the frame runs from 10
    // to 10 + usable.
    const double usableWidth = job->ScaleWidth() - 20;
    const double usableHeight = job->ScaleHeight() - 20;
    job->SetFontSize(8);
    job->DrawBox(10, 10, 10 + usableWidth, 10 + usableHeight);
    job->DrawLine(10, 10, 10 + usableWidth, 10 + usableHeight);
    job->DrawText(20, 20, "A");
    job->EndDoc();

    ExpectPdfFile(path);
    // Skipping comes after the file was written and checked, so those checks still count without
    // poppler-utils.
    if (!HasTool("pdfinfo") || !HasTool("pdftoppm")) {
        GTEST_SKIP() << "poppler-utils is not installed: the pages were not read back";
    }
    const QString pdf = QString::fromStdString(path);
    const std::vector<QSizeF> sizes = PageSizes(pdf);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_LT(sizes[0].width(), sizes[0].height());
    EXPECT_GT(sizes[1].width(), sizes[1].height());
    // A point is 20 twips: the sheet the job reported is the sheet in the file.
    EXPECT_NEAR(sizes[0].width() * 20, portraitWidth, 20);
    EXPECT_NEAR(sizes[0].height() * 20, portraitHeight, 20);

    // The plan's frame spans the usable area in millimetres, 10 mm in from the printable area.
    const QRect ink = InkBounds(RenderPage(pdf, 2, Folder.path()));
    ASSERT_FALSE(ink.isEmpty()) << "the plan page is blank";
    EXPECT_NEAR(ink.width() * MillimetresPerRenderedPixel, usableWidth, 2.0);
    EXPECT_NEAR(ink.height() * MillimetresPerRenderedPixel, usableHeight, 2.0);
    // sheetWidth minus the full ScaleWidth (usable + 20) is the total unprintable margin, the most
    // the printable area can be offset from the sheet's left edge.
    const double sheetWidth = sizes[1].width() * 25.4 / 72;
    const double margins = sheetWidth - (usableWidth + 20);
    // The frame's left edge must lie at least 10 mm in, and at most 10 mm plus all margins, with 1
    // mm allowed for rounding.
    EXPECT_GE(ink.left() * MillimetresPerRenderedPixel, 10 - 1.0);
    EXPECT_LE(ink.left() * MillimetresPerRenderedPixel, 10 + margins + 1.0);
}

TEST_F(QtPrinterTest, EachPageTakesTheOrientationSetBeforeItsFirstDrawing)
{
    using Steps = std::function<void(Printer&)>;
    struct Case
    {
        const char* Name;
        Steps Print;
        std::vector<bool> Landscape;
    };
    // One short text is the drawing that fixes a page's orientation in each case.
    const auto text = [](Printer& job) { job.DrawText(20, 20, "Tessaly"); };
    const Case cases[] = {
        {"landscape then portrait",
         [&](Printer& job) {
             job.SetOrientation(PageOrientation::Landscape);
             text(job);
             job.NewPage();
             job.SetOrientation(PageOrientation::Portrait);
             text(job);
         },
         {true, false}},
        {"a change on a page started waits for the next",
         [&](Printer& job) {
             // The page is already begun by this text, so the landscape setting applies only to
             // the page after NewPage.
             text(job);
             job.SetOrientation(PageOrientation::Landscape);
             text(job);
             job.NewPage();
             text(job);
         },
         {false, true}},
        {"a blank page between",
         [&](Printer& job) {
             // The middle page has no drawing, yet it is still emitted and takes the landscape set
             // before the second NewPage.
             text(job);
             job.NewPage();
             job.SetOrientation(PageOrientation::Landscape);
             job.NewPage();
             job.SetOrientation(PageOrientation::Portrait);
             text(job);
         },
         {false, true, false}},
        {"no page after the last",
         [&](Printer& job) {
             // A NewPage with nothing drawn after it adds no page, so the file holds one page.
             text(job);
             job.NewPage();
         },
         {false}},
    };
    // The whole table needs pdfinfo to count and measure pages, so it is skipped before any job is
    // started.
    if (!HasTool("pdfinfo")) {
        GTEST_SKIP() << "poppler-utils is not installed: the pages cannot be read back";
    }
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case writes its own file, turns1.pdf to turns4.pdf, so results cannot mix.
        const std::string path = PdfPath(("turns" + std::to_string(++n) + ".pdf").c_str());
        const auto job = PdfJob(path);
        c.Print(*job);
        job->EndDoc();
        const std::vector<QSizeF> sizes = PageSizes(QString::fromStdString(path));
        ASSERT_EQ(sizes.size(), c.Landscape.size());
        for (size_t page = 0; page < sizes.size(); ++page) {
            // A page counts as landscape when it is wider than it is tall.
            EXPECT_EQ(sizes[page].width() > sizes[page].height(), c.Landscape[page]) << "page " << page + 1;
        }
    }
}

TEST_F(QtPrinterTest, SizesFollowTheOrientationAtOnce)
{
    const auto job = PdfJob(PdfPath("sizes.pdf"));
    job->SetOrientation(PageOrientation::Portrait);
    const int32_t width = job->WidthInTwips();
    const int32_t height = job->HeightInTwips();
    const double scaleWidth = job->ScaleWidth();
    const double scaleHeight = job->ScaleHeight();
    EXPECT_LT(width, height);
    EXPECT_LT(scaleWidth, scaleHeight);
    // The printable area lies within the sheet.
    EXPECT_GT(scaleWidth, 0.0);
    // Twips to millimetres is times 25.4/1440; a sheet of 11906 twips is about 210 mm, and the
    // printable width cannot exceed it.
    EXPECT_LE(scaleWidth, width * 25.4 / 1440);
    EXPECT_LE(scaleHeight, height * 25.4 / 1440);

    job->SetOrientation(PageOrientation::Landscape);
    // Sheet sizes swap exactly in twips; the printable area only has to swap to within half a
    // millimetre.
    EXPECT_EQ(job->WidthInTwips(), height);
    EXPECT_EQ(job->HeightInTwips(), width);
    EXPECT_GT(job->ScaleWidth(), job->ScaleHeight());
    EXPECT_NEAR(job->ScaleWidth(), scaleHeight, 0.5);
    EXPECT_NEAR(job->ScaleHeight(), scaleWidth, 0.5);
    // The job is killed rather than ended, so no file is left behind.
    job->KillDoc();
}

TEST_F(QtPrinterTest, TextIsMeasuredInMillimetresAtTheFontSize)
{
    const auto job = PdfJob(PdfPath("text.pdf"));
    job->SetFontSize(10);
    const double height = job->TextHeight();
    // Ten points is about 3.53 mm, so the height must be at least that and allow up to 5 mm for
    // line spacing.
    EXPECT_GE(height, 3.5);
    EXPECT_LE(height, 5.0);
    const double average = job->AverageCharWidth();
    EXPECT_GT(average, 1.0);
    EXPECT_LT(average, 3.0);
    EXPECT_EQ(job->TextWidth(""), 0.0);
    // Widths add up: ten digits measure about twice five, within 0.3 mm.
    EXPECT_NEAR(job->TextWidth("0123456789"), 2 * job->TextWidth("01234"), 0.3);

    job->SetFontSize(20);
    // Doubling the font size must roughly double both measures, within 15 percent.
    EXPECT_NEAR(job->TextHeight(), 2 * height, 0.15 * height);
    EXPECT_NEAR(job->AverageCharWidth(), 2 * average, 0.15 * average);
    // Measures do not change with the page's turn.
    job->SetOrientation(PageOrientation::Landscape);
    EXPECT_NEAR(job->AverageCharWidth(), 2 * average, 0.15 * average);
    job->KillDoc();
}

TEST_F(QtPrinterTest, APictureIsDrawnAtNinetySixPixelsToTheInch)
{
    // Its file claims 300 dots to the inch, which must not shrink it.
    QImage picture(96, 48, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // 11811 dots per metre is about 300 per inch; the drawing must ignore it and use 96 pixels per
    // inch, so 96×48 pixels print as 25.4×12.7 mm.
    picture.setDotsPerMeterX(11811);
    picture.setDotsPerMeterY(11811);
    const QString pictureFile = Folder.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(picture.save(pictureFile));

    const std::string path = PdfPath("picture.pdf");
    const auto job = PdfJob(path);
    // Drawing a missing picture must not throw or end the job; only the second picture should
    // leave ink.
    job->DrawPicture(Folder.filePath(QStringLiteral("missing.png")).toStdString(), 0, 0);
    job->DrawPicture(pictureFile.toStdString(), 40, 60);
    job->EndDoc();

    ExpectPdfFile(path);
    if (!HasTool("pdftoppm")) {
        GTEST_SKIP() << "poppler-utils is not installed: the page was not read back";
    }
    const QRect ink = InkBounds(RenderPage(QString::fromStdString(path), 1, Folder.path()));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.width() * MillimetresPerRenderedPixel, 25.4, 1.8);
    EXPECT_NEAR(ink.height() * MillimetresPerRenderedPixel, 12.7, 1.8);
}

TEST_F(QtPrinterTest, AFileThatCannotBeWrittenFailsOnTheFirstDrawing)
{
    using Step = std::function<void(Printer&)>;
    const std::pair<const char*, Step> firstSteps[] = {
        {"text", [](Printer& job) { job.DrawText(10, 10, "Tessaly"); }},
        {"line", [](Printer& job) { job.DrawLine(10, 10, 20, 20); }},
        {"box", [](Printer& job) { job.DrawBox(10, 10, 20, 20); }},
        {"circle", [](Printer& job) { job.DrawCircle(10, 10, 5); }},
        {"new page", [](Printer& job) { job.NewPage(); }},
    };
    // Two files that cannot be written: one under a folder that does not exist, and an empty path.
    const std::string files[] = {PdfPath("no such folder/design.pdf"), ""};
    for (const std::string& file : files) {
        for (const auto& [name, step] : firstSteps) {
            SCOPED_TRACE(std::string(name) + " to \"" + file + "\"");
            const auto job = PdfJob(file);
            job->SetFontSize(10);
            // Measuring text needs no file, so it works on a job whose file cannot be written.
            EXPECT_GT(job->TextHeight(), 0.0);
            EXPECT_THROW(step(*job), PrinterError);
            // A failed job stays failed until it is thrown away.
            EXPECT_THROW(job->DrawLine(0, 0, 1, 1), PrinterError);
            EXPECT_THROW(job->EndDoc(), PrinterError);
            EXPECT_NO_THROW(job->KillDoc());
            EXPECT_NO_THROW(job->DrawLine(0, 0, 1, 1));
            EXPECT_NO_THROW(job->EndDoc());
        }
    }
    // No failed job may create the missing folder.
    EXPECT_FALSE(QDir(Folder.filePath(QStringLiteral("no such folder"))).exists());
}

TEST_F(QtPrinterTest, AKilledJobLeavesNoFileAndDrawsNothingMore)
{
    const std::string path = PdfPath("killed.pdf");
    const auto job = PdfJob(path);
    job->DrawText(10, 10, "Tessaly");
    job->NewPage();
    job->DrawLine(10, 10, 100, 100);
    // Killing after drawing on two pages leaves no file; later drawing, EndDoc and a second kill
    // do nothing.
    EXPECT_NO_THROW(job->KillDoc());
    EXPECT_NO_THROW(job->DrawText(10, 10, "after"));
    EXPECT_NO_THROW(job->EndDoc());
    EXPECT_NO_THROW(job->KillDoc());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));

    // Killing a job already sent keeps what was sent.
    const std::string sentPath = PdfPath("sent.pdf");
    const auto sent = PdfJob(sentPath);
    sent->DrawText(10, 10, "Tessaly");
    sent->EndDoc();
    // Once EndDoc has written the file, KillDoc must not remove it.
    EXPECT_NO_THROW(sent->KillDoc());
    ExpectPdfFile(sentPath);
}

TEST_F(QtPrinterTest, ThePdfEntryComesLastAndAnUnknownNamePrintsOnTheCurrentPrinter)
{
    // The PDF entry appears exactly once and last; the current device is always one of the listed
    // names, and with no printers it is the PDF entry.
    const std::vector<std::string> names = Printers.DeviceNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), Printers::PdfFileEntry);
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string(Printers::PdfFileEntry)), 1);
    const std::string current = Printers.CurrentDeviceName();
    EXPECT_NE(std::find(names.begin(), names.end(), current), names.end());
    if (names.size() == 1) {
        EXPECT_EQ(current, Printers::PdfFileEntry);
    }

    // An unknown device name still gives a job, on the current device; it is killed so nothing is
    // printed.
    const auto job = Printers.StartJob("No Such Printer", PdfPath("unknown.pdf"));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->DeviceName(), current);
    job->KillDoc();
}

} // namespace

// Printing from the real main window to a PDF file: the Print button, the printer choice with its
// "PDF file" entry, the file name, and the two pages the file then holds, read back with
// poppler-utils where the machine has them.

#include "MainWindowTestWorld.h"
#include "PdfPages.h"

#include "model/ClassFamilyDetails.h"
#include "ui/forms/PrinterChoiceForm.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

TEST(MainWindowPrintToPdf, ThePrintButtonWritesAPortraitSummaryAndALandscapePlanToTheFileChosen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("plan.pdf"));

    support::MainWindowTestWorld world;
    world.Open();
    ASSERT_TRUE(world.NewDesign(FamilyEssolt, {1, 2, 3}, 4100, 3100));
    world.Platform.Dialogs.Expect("We now advise you to edit your patio to improve it - see Help for details",
                                  MessageIcon::Information, MessageButtons::OK, MessageAnswer::OK);
    world.Find<QPushButton>("cmdButtonRun")->click();
    ASSERT_EQ(world.G->TheSolution.getState(), SolutionStateSolved);

    int choices = 0;
    world.Window->PrinterChoiceForms().SetModalRunner([&choices](QDialog& dialog) {
        ++choices;
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("drpPrinters"));
        ASSERT_NE(printers, nullptr);
        // The file entry comes last.
        ASSERT_EQ(printers->itemText(printers->count() - 1), QStringLiteral("PDF file"));
        printers->setCurrentIndex(printers->count() - 1);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
        EXPECT_TRUE(dialog.isHidden());
    });
    world.Platform.Dialogs.ChooseFile(pdf.toStdString());
    world.Platform.Dialogs.Expect("Design details have been sent to your printer (PDF file)",
                                  MessageIcon::Exclamation, MessageButtons::OK, MessageAnswer::OK);
    world.Find<QPushButton>("cmdButtonPrint")->click();

    EXPECT_EQ(choices, 1);
    EXPECT_TRUE(world.Platform.Dialogs.AllMet())
        << ::testing::PrintToString(world.Platform.Dialogs.Mismatches());
    EXPECT_EQ(world.G->PrinterDeviceName, "PDF file");
    EXPECT_TRUE(world.Find<QPushButton>("cmdButtonPrint")->isEnabled());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");

    if (!support::pdf::HasTool("pdfinfo") || !support::pdf::HasTool("pdftoppm")) {
        GTEST_SKIP() << "poppler-utils are not installed: the pages were not read back";
    }
    const std::vector<QSizeF> pages = support::pdf::PageSizes(pdf);
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_LT(pages[0].width(), pages[0].height()) << "the summary is portrait";
    EXPECT_GT(pages[1].width(), pages[1].height()) << "the plan is landscape";
    // Every summary line ends inside the paper, the longest included.
    const QImage summary = support::pdf::RenderPage(pdf, 1, folder.path());
    ASSERT_FALSE(summary.isNull());
    EXPECT_LT(support::pdf::InkBounds(summary).right(), summary.width() - 3);
    // The plan fills most of its page with the layout.
    const QImage plan = support::pdf::RenderPage(pdf, 2, folder.path());
    ASSERT_FALSE(plan.isNull());
    const QRect ink = support::pdf::InkBounds(plan);
    EXPECT_GT(ink.width(), plan.width() / 2);
    EXPECT_GT(ink.height(), plan.height() / 2);
}

} // namespace

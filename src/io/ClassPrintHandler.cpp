/*
 * Prints the current design as a single printer job. PrintPatio takes the window's input and
 * records the requested device. PrintSummaryPage then opens the job and fills a portrait page,
 * PrintPatioPlan fills a second landscape page, and FinishPrintJob ends the job. Every drawing
 * call goes through the one Printer member, so the job must be open before any page method runs,
 * and it is released by FinishPrintJob or AbandonPrintJob. Text placement is kept in CurrentX and
 * CurrentY, which Print and PrintAt move on line by line. A PrinterError on either page kills the
 * job and reports it, and the shared job number rises only for a job that was sent.
 */
#include "io/ClassPrintHandler.h"

#include "app/Globals.h"
#include "common/DateText.h"
#include "common/MessageText.h"
#include "model/ClassCatalogToPatch.h"
#include "model/ClassFamilyDetails.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// Width of one tab zone in average character widths of the current font; Print multiplies it by
// the printer's AverageCharWidth.
constexpr double PrintZoneCharacters = 14.0;
// Divides twip widths into centimetres, which PrintSummaryPage then multiplies by ten to place the
// picture in millimetres.
constexpr double TwipsPerCentimetre = 567.0;
// Pixels of the main window's pictures are 15 twips.
constexpr double TwipsPerPixel = 15.0;
// Round the summary's shapes and round the plan.
constexpr double PageMargin = 10.0;
// A crossed box stands this far (design millimetres) inside its grid cell.
constexpr double ExcludedCellInset = 50.0;

// Print splits text at these characters and never draws them: a tab moves to the next print zone
// and CrLf starts a new line.
const std::string Tab = "\t";
const std::string CrLf(common::CrLf);

} // namespace

// Only stores its collaborators; Printer stays empty until PrintSummaryPage starts a job.
ClassPrintHandler::ClassPrintHandler(Globals& globals, platform::Printers& printers, std::string pictureFile,
                                     int32_t pictureWidthInPixels)
    : G(globals), Printers(printers), PictureFile(std::move(pictureFile)),
      PictureWidthInPixels(pictureWidthInPixels)
{
}

ClassPrintHandler::~ClassPrintHandler() = default;

// The order matters. Input is taken before anything can fail, so AbandonPrintJob always has
// something to give back. The device name must be recorded before PrintSummaryPage passes it to
// StartJob.
void ClassPrintHandler::PrintPatio()
{
    PrepareForPrinting();
    SelectPrinterByDeviceName(SelectedPrinterDeviceName);
    if (!PrintSummaryPage()) {
        AbandonPrintJob();
        return;
    }
    // A failure on the plan is the same failure as one on the summary: the job must not be left
    // open for the next print to continue.
    try {
        StartNewPage();
        PrintPatioPlan();
        FinishPrintJob();
    } catch (const platform::PrinterError&) {
        AbandonPrintJob();
        return;
    }
    // The number rises only after the job was sent, so both page headers, built earlier by
    // GetPageHeader, show the same reference, and a failed job leaves the number for the next try.
    ReportPrintSent();
    G.PrinterJobNumber += 1;
}

// Rounds with nearbyint, prints the magnitude without decimals and pads it to ten digits with any
// sign in front. So 42.4 gives "Ref: 0000000042" and -7 gives "Ref: -0000000007". An eleven-digit
// number is kept whole, and -0.3 rounds to minus zero, which is not below zero, so no sign shows.
std::string ClassPrintHandler::GetJobNumber() const
{
    const double whole = std::nearbyint(G.PrinterJobNumber);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(whole));
    std::string digits(buffer);
    if (digits.size() < 10) {
        digits.insert(0, 10 - digits.size(), '0');
    }
    return std::string("Ref: ") + (whole < 0.0 ? "-" : "") + digits;
}

// A null job from StartJob and any PrinterError both return false; in the second case Printer may
// still hold an open job, which PrintPatio's AbandonPrintJob kills.
bool ClassPrintHandler::PrintSummaryPage()
{
    try {
        Printer = Printers.StartJob(RequestedDeviceName, PdfFile);
        if (!Printer) {
            return false;
        }
        // Read from the open job so that ReportPrintSent names the device actually used.
        JobDeviceName = Printer->DeviceName();
        Printer->SetOrientation(platform::PageOrientation::Portrait);
        Printer->SetFontSize(10);
        CurrentX = 0.0;
        CurrentY = 0.0;
        Print(GetPageHeader());

        // Page width is cut to whole centimetres and given in millimetres. For example, 11906
        // twips is 20.99 cm, floored to 20, giving 200. A 378-pixel picture is 378 × 15 / 567 × 10
        // = 100 wide, so its left edge lands at 100 − 50 = 50.
        const double pageWidth = std::floor(Printer->WidthInTwips() / TwipsPerCentimetre) * 10.0;
        const double pictureWidth = PictureWidthInPixels * TwipsPerPixel / TwipsPerCentimetre * 10.0;
        Printer->DrawPicture(PictureFile, pageWidth / 2.0 - pictureWidth / 2.0, 10.0);
        // Down below the picture.
        for (int i = 0; i < 8; ++i) {
            // Each call ends on CrLf and Print adds its own line end, so one call moves down two
            // text lines and the loop moves sixteen; the lone blank is never drawn.
            Print(" " + CrLf);
        }

        const int32_t family = G.CurrentProblem.GetFamily();
        const ClassFamilyDetails details;
        Print(Tab + "You selected " + details.GetFamilyName(family) + " paving." + CrLf);
        Print(Tab + "Paving counts are as follows (sorted in key letter order)");
        // Counts arrive in the problem's size order and are re-sorted by key letter; sizes with no
        // pavers in the design are left off the page.
        std::vector<PaverCountRecord> counts = CountPaversOfEachSize();
        SortPaverCountsByKeyLetter(counts);
        for (const PaverCountRecord& record : counts) {
            if (record.Count > 0) {
                Print(Tab + "Total number of paving sized " + std::to_string(record.Width) + " x " +
                      std::to_string(record.Height) + "mm (shown as " + record.KeyLetter +
                      " on the diagram) is " + Tab + std::to_string(record.Count));
            }
        }

        // An empty Print still ends a line, so each one leaves a blank line between sections.
        Print("");
        Print("");
        Print(Tab + "Estimated size");
        int32_t widthInMM = 0;
        int32_t heightInMM = 0;
        G.CurrentProblem.GetDimensions(widthInMM, heightInMM);
        Print(Tab + "You asked for a size of " + std::to_string(widthInMM) + "mm by " +
              std::to_string(heightInMM) + "mm - the solution has an estimated size of " +
              std::to_string(G.TheSolution.GetEstimatedWidth()) + "mm by " +
              std::to_string(G.TheSolution.GetEstimatedHeight()) + "mm");

        Print("");
        Print(Tab + "Important Note");
        Print(Tab + "Please note that the estimated size of the solution is intended as a guide only.");
        Print(Tab + "When laying the paving in a random pattern, the joint widths will be variable - from");
        Print(Tab + "approximately 10mm to 30mm. Therefore the length and width of the solution that");
        Print(Tab + "is generated can only be estimated and dry laying first is always recommended.");

        Print("");
        Print(Tab + "For further help call the Quarnel Consumer Helpline on " +
              details.GetQuarnelConsumerHelpline() + ".");
        Print("");

        // The shapes are placed at a fixed fraction down the page, not from the current text
        // position.
        PrintCalibrationShapes();
        return true;
    } catch (const platform::PrinterError&) {
        return false;
    }
}

// f is the smaller of the two page ratios, so a square in twips stays square on paper. The box is
// 2000 twips across, centred on the page width, with its top at 0.8 of the page height. The circle
// shares the box's centre with radius 975, so it sits just inside the box. Both text lines are
// centred on the page and start 200 twips below the box.
void ClassPrintHandler::PrintCalibrationShapes()
{
    const double w = Printer->WidthInTwips();
    const double h = Printer->HeightInTwips();
    // Millimetres per twip; the same both ways, so a squashed shape shows a printer that is not.
    const double f = std::min((Printer->ScaleWidth() - 2.0 * PageMargin) / w,
                              (Printer->ScaleHeight() - 2.0 * PageMargin) / h);

    const double left = (w / 2.0 - 1000.0) * f + PageMargin;
    const double top = 0.8 * h * f + PageMargin;
    Printer->DrawBox(left, top, left + 2000.0 * f, top + 2000.0 * f);
    const double centreX = w / 2.0 * f + PageMargin;
    Printer->DrawCircle(centreX, (0.8 * h + 1000.0) * f + PageMargin, 975.0 * f);

    Printer->SetFontSize(8);
    const std::string first = "Verify that your printer is working correctly by checking that the";
    const std::string second = "circle and square shapes above are regular and not squashed";
    const double y = (0.8 * h + 2200.0) * f + PageMargin;
    PrintAt(centreX - Printer->TextWidth(first) / 2.0, y, first);
    PrintAt(centreX - Printer->TextWidth(second) / 2.0, y + Printer->TextHeight(), second);
}

// Walks the problem's paver sizes from the start and skips any whose status is not PaverStatusUse.
// Each size is turned into grid units because the solution counts pavers by grid size. The key
// letter is looked up from the catalogue size that the summary prints.
std::vector<ClassPrintHandler::PaverCountRecord> ClassPrintHandler::CountPaversOfEachSize()
{
    std::vector<PaverCountRecord> counts;
    const int32_t family = G.CurrentProblem.GetFamily();
    const ClassFamilyDetails details;
    const ClassCatalogToPatch converter;
    int16_t width = 0;
    int16_t height = 0;
    int32_t status = PaverStatusUse;
    G.CurrentProblem.GotoStartPaver();
    while (G.CurrentProblem.GetNextPaverSize(width, height, status)) {
        if (status != PaverStatusUse) {
            continue;
        }
        // The record keeps the width and height as read; only these copies go to Catalog2Patch.
        int16_t gridWidth = width;
        int16_t gridHeight = height;
        converter.Catalog2Patch(family, gridWidth, gridHeight);
        PaverCountRecord record;
        record.Width = width;
        record.Height = height;
        record.KeyLetter = details.PaverToKeyLetter(family, width, height);
        // The pavers the plan draws: a removed one a design file still holds is no part of the design.
        record.Count = G.TheSolution.CountPresentFieldPavers(gridWidth, gridHeight);
        counts.push_back(record);
    }
    // The print ends with no paver highlighted, so the screen shows the design as the plan does.
    G.TheSolution.ClearAllHighlightedPavers();
    return counts;
}

// Bubble sort that repeats passes until one changes nothing. Only a strictly greater letter swaps,
// so sizes sharing a letter keep the problem's order. Letters compare as strings, so "AA" comes
// before "B".
void ClassPrintHandler::SortPaverCountsByKeyLetter(std::vector<PaverCountRecord>& counts)
{
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < counts.size(); ++i) {
            if (counts[i].KeyLetter > counts[i + 1].KeyLetter) {
                std::swap(counts[i], counts[i + 1]);
                swapped = true;
            }
        }
    }
}

// Orientation is set before the header so the second page is landscape. The header starts at the
// margin, and the design is then scaled by s, the largest factor at which the whole grid fits
// inside the margins both ways.
void ClassPrintHandler::PrintPatioPlan()
{
    Printer->SetOrientation(platform::PageOrientation::Landscape);
    CurrentX = PageMargin;
    CurrentY = 0.0;
    Print(GetPageHeader());
    CurrentX = 0.0;
    CurrentY = 0.0;

    const double usableWidth = Printer->ScaleWidth() - 2.0 * PageMargin;
    const double usableHeight = Printer->ScaleHeight() - 2.0 * PageMargin;
    const double maxWidth = G.TheSolution.GetMaxWidth();
    const double maxHeight = G.TheSolution.GetMaxHeight();
    // Without a grid there is nothing to draw to any scale.
    if (maxWidth <= 0.0 || maxHeight <= 0.0) {
        return;
    }
    // Usable 277 by 190 against a 5000 by 3000 grid gives 0.0554 and 0.0633, so s is 0.0554 and
    // the width fills the page.
    const double s = std::min(usableWidth / maxWidth, usableHeight / maxHeight);

    Printer->SetFontSize(8);
    const int32_t family = G.CurrentProblem.GetFamily();
    const ClassFamilyDetails details;
    const ClassCatalogToPatch converter;
    int32_t x = 0;
    int32_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    int32_t deleted = 0;
    int32_t moveable = 0;
    int32_t display = 0;
    int32_t kind = 0;
    // Each paver's grid position and size are scaled by s and offset by the margin; x and y are
    // widened to double before the size is added.
    G.TheSolution.GotoFirstPaver();
    while (G.TheSolution.GetNextPaver(x, y, width, height, deleted, moveable, display, kind)) {
        // Removed records are no part of the design.
        if (deleted != 1) {
            continue;
        }
        const double x1 = x * s + PageMargin;
        const double y1 = y * s + PageMargin;
        const double x2 = (static_cast<double>(x) + width) * s + PageMargin;
        const double y2 = (static_cast<double>(y) + height) * s + PageMargin;
        // Field pavers get an outline with their key letter centred in it. The grid size is turned
        // back into catalogue size because key letters are looked up by catalogue size, as in
        // CountPaversOfEachSize.
        if (kind == PaverKindField) {
            Printer->DrawBox(x1, y1, x2, y2);
            int16_t catalogueWidth = width;
            int16_t catalogueHeight = height;
            converter.Patch2Catalog(family, catalogueWidth, catalogueHeight);
            const std::string keyLetter = details.PaverToKeyLetter(family, catalogueWidth, catalogueHeight);
            PrintAt((x1 + x2) / 2.0 - Printer->TextWidth(keyLetter) / 2.0,
                    (y1 + y2) / 2.0 - Printer->TextHeight() / 2.0, keyLetter);
        } else if (kind == PaverKindUserDefinedPerimeter && PrintUserDefinedPavers) {
            const double inset = ExcludedCellInset * s;
            const double left = x1 + inset;
            const double top = y1 + inset;
            const double right = x2 - inset;
            const double bottom = y2 - inset;
            Printer->DrawBox(left, top, right, bottom);
            Printer->DrawLine(left, top, right, bottom);
            Printer->DrawLine(left, bottom, right, top);
        }
    }

    // The polygon and circles use the same scale and margin as the pavers, so they line up with
    // the grid.
    PrintPolygon(s);
    PrintCircles(s);
}

// Draws nothing until the boundary is finished. Vertices are gathered first so the modulo can join
// the last one back to the first, closing the outline, and each vertex gets a point mark. With no
// vertices the loop never runs; a single vertex draws a zero-length line and its mark.
void ClassPrintHandler::PrintPolygon(double scale)
{
    ClassBoundary& boundary = G.ThePerimeter.Boundary;
    if (boundary.getPolyBoundaryState() != BoundaryFinished) {
        return;
    }
    std::vector<std::pair<double, double>> vertices;
    float x = 0.0F;
    float y = 0.0F;
    boundary.GotoFirstPolyBoundaryVerticeList();
    while (boundary.GetNextPolyBoundaryVerticeListItem(x, y)) {
        vertices.emplace_back(x * scale + PageMargin, y * scale + PageMargin);
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto& [fromX, fromY] = vertices[i];
        const auto& [toX, toY] = vertices[(i + 1) % vertices.size()];
        Printer->DrawLine(fromX, fromY, toX, toY);
        MarkPoint(fromX, fromY);
    }
}

// Indexes run from 1 up to and including the last circle index. The radius is half the diameter at
// scale, rounded to the nearest whole unit, so a diameter of 3000 at scale 0.05 gives 75.
void ClassPrintHandler::PrintCircles(double scale)
{
    const ClassBoundary& boundary = G.ThePerimeter.Boundary;
    for (int32_t i = 1; i <= boundary.getLastCircleBoundaryIndex(); ++i) {
        int32_t x = 0;
        int32_t y = 0;
        int32_t diameter = 0;
        boundary.GetCircleBoundary(i, x, y, diameter);
        const double centreX = x * scale + PageMargin;
        const double centreY = y * scale + PageMargin;
        Printer->DrawCircle(centreX, centreY, std::nearbyint(diameter / 2.0 * scale));
        MarkPoint(centreX, centreY);
    }
}

void ClassPrintHandler::StartNewPage()
{
    Printer->NewPage();
}

// Dropping the printer after EndDoc means a later AbandonPrintJob has no job to kill. If EndDoc
// throws, Printer is still held and PrintPatio's catch kills it.
void ClassPrintHandler::FinishPrintJob()
{
    Printer->EndDoc();
    Printer.reset();
    RestoreWindowInput();
}

// These settings stay for the whole job; RestoreWindowInput undoes each of them on both the sent
// and the failed path.
void ClassPrintHandler::PrepareForPrinting()
{
    G.MouseHandler.ChangeMouseToHourGlass();
    G.ButtonHandler.DisableMainFormButtons();
    G.MouseHandler.DisableMouseHandler();
}

void ClassPrintHandler::RestoreWindowInput()
{
    G.MouseHandler.ChangeMouseToNormal();
    G.ButtonHandler.SelectivelyEnableMainWindowButtons();
    G.MouseHandler.EnableMouseHandler();
}

// Gives input back, then names the device the job went to.
void ClassPrintHandler::ReportPrintSent()
{
    RestoreWindowInput();
    platform::ShowProgramMessage(G.ThePlatform.TheDialogs,
                                 "Design details have been sent to your printer (" + JobDeviceName + ")",
                                 platform::MessageIcon::Exclamation, platform::MessageButtons::OK);
}

// Printer is empty when StartJob gave no job, so only a held job is killed; the message is shown
// in every case.
void ClassPrintHandler::AbandonPrintJob()
{
    if (Printer) {
        Printer->KillDoc();
        Printer.reset();
    }
    RestoreWindowInput();
    platform::ShowProgramMessage(
        G.ThePlatform.TheDialogs,
        common::JoinLines({"A printer error has occurred", "",
                           "Either the printer has failed, or you do not have the necessary permissions to "
                           "access it.",
                           "", "The printout has been cancelled."}),
        platform::MessageIcon::Critical, platform::MessageButtons::OK);
}

// Counts the device names the platform lists; IsThereAnyPrinters compares this with zero.
std::size_t ClassPrintHandler::CountPrinters() const
{
    return Printers.DeviceNames().size();
}

// Each header carries the current date, time and job number, then moves PageNumber on, so on a
// handler's first job the summary reads Page 1 and the plan Page 2. The leading tab starts it one
// zone in. Its two line ends plus Print's own leave two blank lines below it.
std::string ClassPrintHandler::GetPageHeader()
{
    const platform::LocalDateTime now = G.ThePlatform.TheClock.Now();
    std::string header = Tab + std::string(common::ProgramTitle) + " - " + common::DateText(now) + " at " +
                         common::TimeText(now) + " - " + GetJobNumber() + "   - Page " +
                         std::to_string(PageNumber) + CrLf + CrLf;
    ++PageNumber;
    return header;
}

// Only records the name; nothing checks it before StartJob receives it.
void ClassPrintHandler::SelectPrinterByDeviceName(const std::string& name)
{
    // The platform puts a job for a name it does not list on the current printer.
    RequestedDeviceName = name;
}

// Draws each piece between tabs and line breaks at the current position and adds its width to
// CurrentX. A tab jumps to the next multiple of the zone: with a zone of 28, it goes from 10 to 28
// and from 28 to 56. CR, LF or a CR LF pair each count as one break, and a line end is always
// added after the last piece.
void ClassPrintHandler::Print(const std::string& text)
{
    std::size_t start = 0;
    while (true) {
        const std::size_t stop = text.find_first_of("\t\r\n", start);
        const std::string piece =
            text.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
        // Blanks show nothing; they only move the print position on.
        if (piece.find_first_not_of(' ') != std::string::npos) {
            Printer->DrawText(CurrentX, CurrentY, piece);
        }
        CurrentX += Printer->TextWidth(piece);
        if (stop == std::string::npos) {
            break;
        }
        if (text[stop] == '\t') {
            const double zone = PrintZoneCharacters * Printer->AverageCharWidth();
            // With no positive average width there is no zone, so the tab only skips its
            // character.
            if (zone > 0.0) {
                // The tolerance keeps a position that is on a zone boundary but for rounding from
                // stopping short of the next one.
                CurrentX = (std::floor(CurrentX / zone + 1e-9) + 1.0) * zone;
            }
            start = stop + 1;
        } else {
            CurrentX = 0.0;
            CurrentY += Printer->TextHeight();
            start = stop + (text.compare(stop, 2, "\r\n") == 0 ? 2 : 1);
        }
    }
    CurrentX = 0.0;
    CurrentY += Printer->TextHeight();
}

// Afterwards the position sits at the left edge one line below y, because Print ends a line.
void ClassPrintHandler::PrintAt(double x, double y, const std::string& text)
{
    CurrentX = x;
    CurrentY = y;
    Print(text);
}

void ClassPrintHandler::MarkPoint(double x, double y)
{
    Printer->DrawBox(x - 1.0, y - 1.0, x + 1.0, y + 1.0);
}

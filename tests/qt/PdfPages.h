#pragma once

// Reading back a PDF file the program printed, with poppler-utils where the machine has them: the
// pages' sizes, and a page rendered to a grey picture.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace support::pdf {

inline constexpr int RenderDotsPerInch = 30;
inline constexpr double MillimetresPerRenderedPixel = 25.4 / RenderDotsPerInch;

inline bool HasTool(const char* name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

inline QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Each page's size in points, as the file declares it.
inline std::vector<QSizeF> PageSizes(const QString& pdf)
{
    const QString info = Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                         QStringLiteral("-l"), QStringLiteral("1000"), pdf});
    const QRegularExpression pageLine(QStringLiteral(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)"));
    std::vector<QSizeF> sizes;
    for (auto match = pageLine.globalMatch(info); match.hasNext();) {
        const QRegularExpressionMatch page = match.next();
        sizes.emplace_back(page.captured(1).toDouble(), page.captured(2).toDouble());
    }
    return sizes;
}

inline QImage RenderPage(const QString& pdf, int page, const QString& folder)
{
    const QString number = QString::number(page);
    const QString stem = QDir(folder).filePath(QStringLiteral("page"));
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                     QStringLiteral("-r"), QString::number(RenderDotsPerInch),
                                     QStringLiteral("-gray"), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".pgm"));
}

// The smallest rectangle holding every dark pixel; empty on a blank page.
inline QRect InkBounds(const QImage& page)
{
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 160) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

} // namespace support::pdf

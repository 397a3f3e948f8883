// Before any design exists the drawing surface is one colour, the background the picture is
// cleared with, at whatever size the window first takes and after every resize.

#include "MainWindowTestWorld.h"

#include "platform/qt/QImageCanvas.h"
#include "ui/forms/FrameStore.h"

#include <QImage>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QSet<QRgb> ColoursShown(QWidget& surface)
{
    const QImage shown = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            colours.insert(shown.pixel(x, y));
        }
    }
    return colours;
}

TEST(EmptySurface, ShowsOnlyTheBackgroundAtEverySize)
{
    support::MainWindowTestWorld world;
    frmKVX8& window = world.Open();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* surface = world.Find<FrameStore>("FrameStore");
    ASSERT_NE(surface, nullptr);
    const QRgb background =
        platform::qt::QImageCanvas::ToQColor(world.G->PaverColour.GetClearPaverDisplayColor()).rgb();

    for (const QSize size : {window.size(), QSize(1200, 900), QSize(900, 700), QSize(1400, 1000)}) {
        window.resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(ColoursShown(*surface), QSet<QRgb>{background}) << size.width() << " x " << size.height();
    }
}

} // namespace

/*
 * Checks a group box that keeps a drawn picture of itself. Panel builds the window, box and label
 * arrangement both tests use, and Grab paints a widget into an image in one pixel format so that
 * pixels compare directly. The first test holds the cached box to within one colour level of a
 * plain QGroupBox. The second changes each thing the picture is drawn from after a picture has
 * been kept, then compares the result with a box that was changed before it was ever drawn.
 */
#include "ui/forms/CachedGroupBox.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

QImage Grab(QWidget& widget)
{
    // grab paints the widget even when it is not on screen; converting to RGB32 gives both
    // pictures the same pixel format before they are compared.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A box over a label on a window of its own, as the status panel has them.
struct Panel
{
    QWidget Window;
    CachedGroupBox* Box;
    QLabel* Label;

    // Window is declared first, so it exists when Box and Label are given it as parent, and as
    // their parent it deletes them.
    explicit Panel(const QString& title) : Box(new CachedGroupBox(title, &Window)), Label(new QLabel(&Window))
    {
        Window.resize(240, 120);
        Box->setGeometry(10, 10, 200, 90);
        // The label is moved inside the box, so changing the label makes the box repaint.
        Label->setParent(Box);
        Label->setGeometry(8, 24, 170, 18);
        Label->setText(QStringLiteral("300 x 300: 0"));
        Window.show();
    }
};

TEST(CachedGroupBox, LooksAsAPlainGroupBoxToTheEye)
{
    Panel cached(QStringLiteral("Pavers"));
    QWidget plainWindow;
    plainWindow.resize(240, 120);
    auto* plain = new QGroupBox(QStringLiteral("Pavers"), &plainWindow);
    plain->setGeometry(10, 10, 200, 90);
    auto* label = new QLabel(QStringLiteral("300 x 300: 0"), plain);
    label->setGeometry(8, 24, 170, 18);
    plainWindow.show();

    const QImage expected = Grab(plainWindow);
    const QImage shown = Grab(cached.Window);
    ASSERT_EQ(shown.size(), expected.size());
    // Drawn once into a picture of its own, the frame's shading may round a level apart.
    int largest = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
        }
    }
    // One level in any channel is tolerated, for the rounding of the frame's shading; anything
    // more counts as a different look.
    EXPECT_LE(largest, 1);
}

// Another style than the application's, kept for the whole run: a widget does not own its style.
QStyle* Windows()
{
    // The static unique_ptr deletes the style when the program ends, since the widgets it is set
    // on do not own it.
    static const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Windows")));
    return style.get();
}

TEST(CachedGroupBox, ShowsEveryChangeOfWhatItIsDrawnFrom)
{
    struct Case
    {
        std::string Name;
        std::function<void(CachedGroupBox&)> Change;
    };
    const std::vector<Case> cases = {
        {"title", [](CachedGroupBox& box) { box.setTitle(QStringLiteral("Maximum size")); }},
        {"disabled", [](CachedGroupBox& box) { box.setEnabled(false); }},
        {"size", [](CachedGroupBox& box) { box.resize(150, 70); }},
        {"font",
         [](CachedGroupBox& box) {
             QFont font = box.font();
             font.setPointSize(font.pointSize() + 4);
             box.setFont(font);
         }},
        {"palette",
         [](CachedGroupBox& box) {
             QPalette palette = box.palette();
             palette.setColor(QPalette::WindowText, Qt::red);
             box.setPalette(palette);
         }},
        {"flat", [](CachedGroupBox& box) { box.setFlat(true); }},
        {"style", [](CachedGroupBox& box) { box.setStyle(Windows()); }},
    };
    for (const Case& c : cases) {
        Panel changed(QStringLiteral("Pavers"));
        (void)Grab(changed.Window); // the picture is kept
        c.Change(*changed.Box);
        changed.Label->setText(QStringLiteral("300 x 300: 12")); // a label's change repaints the box

        Panel fresh(QStringLiteral("Pavers"));
        c.Change(*fresh.Box);
        fresh.Label->setText(QStringLiteral("300 x 300: 12"));
        // The fresh panel was never drawn before its change, so it shows the right picture, and
        // the cached box must match it exactly.
        EXPECT_TRUE(Grab(changed.Window) == Grab(fresh.Window)) << "after a change of " << c.Name;
    }
}

} // namespace

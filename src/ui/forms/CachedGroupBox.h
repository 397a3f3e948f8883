#pragma once

#include <QGroupBox>
#include <QPixmap>
#include <QStyleOptionGroupBox>

// A group box that keeps the picture of its frame and title and repaints from it while nothing they
// are drawn from has changed. The status panel's labels change after every Run, and a change to a
// label repaints the box beneath it, whose style lays out the title and looks up the frame's image
// each time.
class CachedGroupBox final : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A change of font, palette or style (the last not seen in the style's option at all) comes as a
    // change event: any such lets the kept picture go.
    void changeEvent(QEvent* event) override;

private:
    // Whether the picture kept was drawn from this option and at the box's present scale.
    bool IsKeptFor(const QStyleOptionGroupBox& option) const;

    QPixmap Kept;
    QStyleOptionGroupBox KeptOption;
    qreal KeptRatio = 0.0;
};

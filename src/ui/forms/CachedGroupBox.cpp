/*
 * Paints the group box's frame and title once into a pixmap at the widget's device pixel ratio,
 * then copies that pixmap on each paint until the style option or the scale changes. paintEvent
 * builds the present option, IsKeptFor compares it field by field with the option the pixmap was
 * drawn from, and changeEvent drops the pixmap on any change event.
 */
#include "ui/forms/CachedGroupBox.h"

#include <QPainter>
#include <QStyle>

bool CachedGroupBox::IsKeptFor(const QStyleOptionGroupBox& option) const
{
    // An empty pixmap never matches, so the first paint always draws.
    return !Kept.isNull() && KeptRatio == devicePixelRatioF() && KeptOption.rect == option.rect &&
           KeptOption.state == option.state && KeptOption.direction == option.direction &&
           KeptOption.text == option.text && KeptOption.textAlignment == option.textAlignment &&
           KeptOption.textColor == option.textColor && KeptOption.lineWidth == option.lineWidth &&
           KeptOption.midLineWidth == option.midLineWidth && KeptOption.features == option.features &&
           KeptOption.subControls == option.subControls &&
           KeptOption.activeSubControls == option.activeSubControls;
}

void CachedGroupBox::changeEvent(QEvent* event)
{
    Kept = QPixmap();
    QGroupBox::changeEvent(event);
}

void CachedGroupBox::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    if (!IsKeptFor(option)) {
        const qreal ratio = devicePixelRatioF();
        // The pixmap is sized in device pixels: a 100x50 box at ratio 2 gets a 200x100 pixmap,
        // which setDevicePixelRatio then paints back at 100x50.
        QPixmap picture(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        // A transparent fill lets whatever the style leaves unpainted show the parent behind it.
        picture.fill(Qt::transparent);
        {
            // Set up as a painter on the widget itself would be.
            QPainter painter(&picture);
            painter.setFont(font());
            painter.setPen(palette().color(foregroundRole()));
            painter.setBackground(palette().brush(backgroundRole()));
            style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
        }
        Kept = std::move(picture);
        KeptOption = option;
        KeptRatio = ratio;
    }
    QPainter painter(this);
    // The whole pixmap is drawn whatever area the paint event covers; the painter is clipped to
    // the exposed region.
    painter.drawPixmap(0, 0, Kept);
}

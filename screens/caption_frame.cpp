#include "screens/caption_frame.h"

#include <QPainter>

namespace korvane {

namespace {
constexpr int kCaptionLeft = 8;  // where the caption starts on the top line
constexpr int kCaptionGap = 2;   // the line stops this far either side of the caption
}  // namespace

int CaptionFrame::outlineTop() const { return title().isEmpty() ? 0 : fontMetrics().height() / 2; }

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An etched outline: a dark line with a light one beside it, one pixel in and down.
    // The dark one goes on last, so it runs unbroken where the two cross.
    const int top = outlineTop();
    const int across = width() - 2, down = height() - 2 - top;  // a stroked rectangle is one wider
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(1, top + 1, across, down);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(0, top, across, down);
    if (title().isEmpty()) return;

    const QFontMetrics metrics = fontMetrics();
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionGap, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

}  // namespace korvane

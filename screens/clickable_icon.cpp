/*
 * Turns a label into something to press: mouse presses and the acting keys all end in the clicked
 * signal, and painting adds the focus frame.
 */
#include "screens/clickable_icon.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace korvane {

ClickableIcon::ClickableIcon(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

// Any mouse button counts, and the signal goes out on the press, without waiting for the release.
void ClickableIcon::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    emit clicked();
}

void ClickableIcon::keyPressEvent(QKeyEvent* event) {
    const bool acts = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A held key clicks once, as a button's does.
    if (!acts || event->isAutoRepeat()) {
        // The repeat is still accepted, so it does not travel up to the parent widget as an
        // unhandled key.
        if (acts) return event->accept();
        return QLabel::keyPressEvent(event);
    }
    event->accept();
    emit clicked();
}

void ClickableIcon::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect();
    focus.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

}  // namespace korvane

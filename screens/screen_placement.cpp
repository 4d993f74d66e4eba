#include "screens/screen_placement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace korvane {

namespace {
const QScreen* screenOf(const QWidget& window) {
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// Centred on the screen by `centredBy` (the window's inner or outer size); but a window whose
// outer size is larger than the screen's available area, along either way, starts at that
// area's edge along it, so that its title bar and its top left are never off the screen (a
// scale factor of 2 on an 800 x 600 screen makes the selection screen larger than it).
void centre(QWidget& window, QSize centredBy) {
    const QScreen* screen = screenOf(window);
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
    const QSize outer = window.frameGeometry().size();
    const int x = outer.width() > available.width() ? available.left() : size.width() / 2 - centredBy.width() / 2;
    const int y = outer.height() > available.height() ? available.top() : size.height() / 2 - centredBy.height() / 2;
    window.move(x, y);
}
}  // namespace

namespace {
// Where along one way a window of `length` starting at `start` goes to lie in [first, first + room).
int keptWithin(int start, int length, int first, int room) {
    if (length >= room) return first;
    return std::clamp(start, first, first + room - length);
}
}  // namespace

void keepOnScreen(QWidget& window) {
    const QScreen* screen = screenOf(window);
    if (!screen || !window.isVisible()) return;
    const QRect available = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (available.contains(frame)) return;
    const QPoint to(keptWithin(frame.left(), frame.width(), available.left(), available.width()),
                    keptWithin(frame.top(), frame.height(), available.top(), available.height()));
    // move() places the frame's corner, as frameGeometry() reports it.
    window.move(to);
}

void centreByInnerSize(QWidget& window) { centre(window, window.size()); }

void centreByOuterSize(QWidget& window) { centre(window, window.frameGeometry().size()); }

Qt::WindowFlags noTitleBarFlags() {
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) flags |= Qt::FramelessWindowHint;
    return flags;
}

namespace {
// Close events are delivered inside close() itself, so a count of the game's own closes under
// way tells them from everyone else's.
int ownClosesUnderWay = 0;
}  // namespace

bool isWindowSystemClose(const QCloseEvent&) { return ownClosesUnderWay == 0; }

void closeByGame(QWidget& window) {
    ++ownClosesUnderWay;
    window.close();
    --ownClosesUnderWay;
}

void useScreenFace(QFont& font) {
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"});
}

void useScreenFont(QWidget& window) {
    QFont font;
    useScreenFace(font);
    font.setPixelSize(11);
    window.setFont(font);
}

}  // namespace korvane

namespace korvane {

void bringToFront(QWidget& window) {
    // Without a window system (offscreen) there is no stacking order to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) window.raise();
    window.activateWindow();
}

}  // namespace korvane

namespace korvane {

void paintDialogBorder(QWidget& window) {
    QPainter painter(&window);
    // The outermost lines lie on the window's last column and row.
    const QRect r = window.rect();
    const QColor light = window.palette().color(QPalette::Light);
    const QColor dark = window.palette().color(QPalette::Dark);
    const QColor shadow = window.palette().color(QPalette::Shadow);
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(shadow);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    painter.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
}

}  // namespace korvane

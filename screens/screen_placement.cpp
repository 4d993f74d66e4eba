#include "screens/screen_placement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace korvane {

namespace {
QSize screenSize(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}
}  // namespace

void centreByInnerSize(QWidget& window) {
    const QSize screen = screenSize(window);
    window.move(screen.width() / 2 - window.width() / 2, screen.height() / 2 - window.height() / 2);
}

void centreByOuterSize(QWidget& window) {
    const QSize screen = screenSize(window);
    const QRect outer = window.frameGeometry();
    window.move(screen.width() / 2 - outer.width() / 2, screen.height() / 2 - outer.height() / 2);
}

Qt::WindowFlags noTitleBarFlags() {
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) flags |= Qt::FramelessWindowHint;
    return flags;
}

bool isWindowSystemClose(const QCloseEvent& event) { return event.spontaneous(); }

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

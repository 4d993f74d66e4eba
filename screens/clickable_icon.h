#pragma once
#include <QLabel>

namespace korvane {

// A picture that answers a click, and the keyboard as a button does: it takes the focus by
// Tab (a click leaves the focus where it was, so the mouse changes nothing of its look),
// shows the focus with the style's frame, and Space or Return on it is a click.
class ClickableIcon : public QLabel {
    Q_OBJECT
public:
    explicit ClickableIcon(QWidget* parent);
    // What a click does, from the keys and from the pads.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace korvane

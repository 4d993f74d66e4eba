#pragma once
#include <QGroupBox>

namespace korvane {

// A frame with its caption on its top line, drawn by the game itself: the platform's
// style pushes the line down below the caption, above the controls placed just under
// the frame's top. Here the outline's top lies half the caption's height down and the
// caption sits on it, so the outline encloses everything laid out inside the frame.
class CaptionFrame : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    // The y of the outline's top line, within the frame.
    int outlineTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace korvane

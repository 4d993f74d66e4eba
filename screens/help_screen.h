#pragma once
#include <QWidget>

namespace korvane {

class ScreenDirector;

// The object of the game, the keys and the ship selection; open beside the other
// screens without blocking them, until its Close button.
class HelpScreen : public QWidget {
    Q_OBJECT
public:
    explicit HelpScreen(ScreenDirector& director);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ScreenDirector& director_;
    bool centred_ = false;
};

}  // namespace korvane

#pragma once
#include "screens/screen_commands.h"

#include <QWidget>

namespace korvane {

class ScreenDirector;

// The object of the game, the keys and the ship selection; open beside the other
// screens without blocking them, until its Close button (or Escape or Return).
class HelpScreen : public QWidget {
    Q_OBJECT
public:
    explicit HelpScreen(ScreenDirector& director);

    QWidget* control(HelpCommand command) const { return controls_[static_cast<std::size_t>(command)]; }
    // Gives the command as a click on its control does.
    bool give(HelpCommand command);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ScreenDirector& director_;
    bool centred_ = false;
    std::array<QWidget*, kHelpCommandCount> controls_{};
};

}  // namespace korvane

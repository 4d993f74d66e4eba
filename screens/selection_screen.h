#pragma once
#include "battle/battle_model.h"
#include "fleet/selection.h"
#include "screens/screen_commands.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <array>

class QPushButton;

namespace korvane {

class ClickableIcon;
class ScreenDirector;

// The black box that holds a chosen ship's picture and, for a player with no ship left, the red cross.
class ShipBox : public QWidget {
    Q_OBJECT
public:
    ShipBox(QWidget* parent, Side side);
    void setCrossShown(bool shown);
    bool crossShown() const { return crossShown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Side side_;
    bool crossShown_ = false;
};

// The screen between rounds: both players step through the ships they still have.
// The widgets only show the SelectionModel; the model's routines decide everything.
class SelectionScreen : public QWidget {
    Q_OBJECT
public:
    explicit SelectionScreen(ScreenDirector& director);

    void runActivation();
    const PictureId& choicePicture(Side side) const { return model_.panel[index(side)].choice; }
    const SelectionModel& model() const { return model_; }

    // The button or icon that gives the command: to click it, or to see it.
    QWidget* control(SelectionCommand command) const { return controls_[static_cast<std::size_t>(command)]; }
    // Gives the command as a click on its control does; does nothing, and says so, while the
    // control is disabled or hidden.
    bool give(SelectionCommand command);

protected:
    bool event(QEvent* event) override;
    // Return presses the button that has the focus, and Play! when none has.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct PanelWidgets {
        ShipBox* box = nullptr;
        QLabel* choice = nullptr;
        QPushButton* previous = nullptr;
        QPushButton* next = nullptr;
        std::array<QLabel*, 9> info{};
    };

    void buildPanel(Side side);
    void step(Side side, int direction);
    void refresh();
    void showModel();

    ScreenDirector& director_;
    SelectionModel model_;
    std::array<PanelWidgets, 2> panels_;
    QPushButton* play_ = nullptr;
    ClickableIcon* computerIcon_ = nullptr;
    std::array<QWidget*, kSelectionCommandCount> controls_{};
    QTimer timer1_;
};

}  // namespace korvane

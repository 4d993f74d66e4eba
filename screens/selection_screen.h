#pragma once
#include "battle/battle_model.h"
#include "fleet/selection.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <array>

class QPushButton;

namespace korvane {

class ScreenDirector;

// A picture label that answers clicks: the help and computer icons.
class ClickableIcon : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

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
    const Picture& choicePicture(Side side) const { return model_.panel[index(side)].choice; }
    const SelectionModel& model() const { return model_; }

protected:
    bool event(QEvent* event) override;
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
    QTimer timer1_;
};

}  // namespace korvane

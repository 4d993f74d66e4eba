#pragma once
#include "battle/battle_model.h"
#include "battle/screen_flow.h"
#include "screens/battle_painter.h"
#include "screens/paced_ticker.h"

#include <QTimer>
#include <QWidget>

#include <memory>

namespace korvane {

class BattleInputPort;
class ScreenDirector;

// The window a round is played in. It paints the battle model, feeds key and timer
// events to the rules, and paces the ticks; it holds no game logic of its own.
class BattleScreen : public QWidget {
    Q_OBJECT
public:
    BattleScreen(ScreenDirector& director, BattleInputPort& input, std::shared_ptr<BattleModel> model);
    ~BattleScreen() override;

    void showRound();    // shows the screen maximised; its activation starts the round
    void startTicking();  // the round is set up: run its ticks
    void setTimer(BattleTimer timer, bool on);
    // Closed by the game: no timer fires, no tick runs and nothing is drawn any more.
    void markClosed();
    bool isClosed() const { return closed_; }
    // How long the round waits for the window manager, from the moment the screen is shown:
    // for the maximised size (then it sizes itself to the screen's available area) and for
    // the activation (then it starts without one).
    static constexpr int kLayoutWaitMs = 500;
    static constexpr int kActivationWaitMs = 1000;
    const PacedTicker& ticker() const { return ticker_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs StartRound, once, as soon as the screen is active and laid out, or the waits for
    // either are over.
    void startRoundWhenReady();
    void layoutWaitOver();
    void followScreen(const QRect& available);
    bool isLaidOut() const;
    // Whether the round takes the window's new size; when the window manager resized it
    // mid-round and the screen itself did not change, it asks for the round's size back.
    bool takesNewSize(const QResizeEvent& event);
    void rememberRoundSize();
    bool runTick();
    void releaseAllKeys();
    // Repaints what the last ticks moved: where things are now and where they were.
    void showFrame();

    ScreenDirector& director_;
    BattleInputPort& input_;
    std::shared_ptr<BattleModel> model_;
    BattlePainter painter_;
    PacedTicker ticker_;
    QTimer timer1_, timer2_;
    QTimer layoutWait_, activationWait_;
    bool activated_ = false;  // once per launch, never again on a return from the help screen
    bool layoutWaitOver_ = false;
    bool activationWaitOver_ = false;
    bool roundStarted_ = false;
    // What the round was laid out in: the window's place and size, and the screen's.
    QRect roundGeometry_, roundScreen_, roundScreenAvailable_;
    int refusedResizes_ = 0;
    bool closed_ = false;
    bool wholeFrameDue_ = true;
    QRegion lastFrameArea_;
};

}  // namespace korvane

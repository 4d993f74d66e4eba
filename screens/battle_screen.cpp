#include "screens/battle_screen.h"

#include "battle/routines.h"
#include "common/builtin_art.h"
#include "common/upside_down.h"
#include "screens/battle_input_port.h"
#include "screens/key_codes.h"
#include "screens/picture_store.h"
#include "screens/screen_director.h"
#include "screens/screen_placement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace korvane {

BattleScreen::BattleScreen(ScreenDirector& director, BattleInputPort& input, std::shared_ptr<BattleModel> model)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint),
      director_(director),
      input_(input),
      model_(std::move(model)),
      ticker_([this] { return runTick(); }, [this] { showFrame(); }, this) {
    setObjectName("Form1");
    setWindowTitle("Korvane");
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted each frame
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setFont(BattlePainter::battleFont());

    // The pictures of the screen's design: the star field and the missiles.
    model_->Back = gamePictures().add(art::starField(), "star field");
    const QImage missile = art::missile();
    model_->Mis1().picture = gamePictures().add(missile, "missile");
    model_->Mis2().picture = gamePictures().add(upsideDown(missile), "missile, nose down");

    for (auto [timer, interval, name] : {std::tuple{&timer1_, 500, "Timer1"}, std::tuple{&timer2_, 1000, "Timer2"}}) {
        timer->setObjectName(name);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(interval);
    }
    connect(&timer1_, &QTimer::timeout, this, [this] {
        director_.runGuarded([this] { OnTimer1(director_.world()); });
        update(BattlePainter::statusArea(*model_));
    });
    connect(&timer2_, &QTimer::timeout, this, [this] { director_.runGuarded([this] { OnTimer2(director_.world()); }); });

    for (auto [timer, interval] : {std::pair{&layoutWait_, kLayoutWaitMs}, std::pair{&activationWait_, kActivationWaitMs}}) {
        timer->setSingleShot(true);
        timer->setInterval(interval);
    }
    connect(&layoutWait_, &QTimer::timeout, this, &BattleScreen::layoutWaitOver);
    connect(&activationWait_, &QTimer::timeout, this, [this] {
        activationWaitOver_ = true;
        if (!activated_ && !closed_) bringToFront(*this);  // asked once more: the keys belong here
        startRoundWhenReady();
    });
}

BattleScreen::~BattleScreen() { markClosed(); }

void BattleScreen::showRound() {
    // The window must stay resizable as far as the window manager knows: a window whose
    // minimum and maximum sizes are equal is never maximised.
    showMaximized();
    bringToFront(*this);
    // A window manager may maximise late, never, or not activate the window at all: the
    // round waits a bounded time for each and then goes on with what it has.
    layoutWait_.start();
    activationWait_.start();
    if (QScreen* s = screen()) connect(s, &QScreen::availableGeometryChanged, this, &BattleScreen::followScreen);
}

void BattleScreen::followScreen(const QRect& available) {
    // A window manager refits a maximised window to a screen that changed its size; where the
    // window is not maximised (the game sized it itself), the screen takes the new area itself,
    // once the window manager has had its time.
    if (closed_ || director_.ending()) return;
    QTimer::singleShot(kLayoutWaitMs, this, [this, available] {
        if (closed_ || !screen() || screen()->availableGeometry() != available) return;
        if (!isMaximized() && geometry() != available) setGeometry(available);
    });
}

bool BattleScreen::isLaidOut() const {
    // On X11 the maximised size can arrive after the first activation.
    const QScreen* s = screen();
    if (!s) return true;
    const QSize available = s->availableGeometry().size();
    return width() >= available.width() * 3 / 4 && height() >= available.height() * 3 / 4;
}

void BattleScreen::layoutWaitOver() {
    layoutWaitOver_ = true;
    if (!isLaidOut() && !closed_) {
        // No maximised size came (a rule of the window manager, or none running): the
        // screen takes the available area itself.
        if (const QScreen* s = screen()) setGeometry(s->availableGeometry());
    }
    startRoundWhenReady();
}

void BattleScreen::startRoundWhenReady() {
    if (roundStarted_ || closed_ || director_.ending()) return;
    if (!activated_ && !activationWaitOver_) return;
    if (!isLaidOut() && !layoutWaitOver_) return;
    roundStarted_ = true;
    layoutWait_.stop();
    activationWait_.stop();
    rememberRoundSize();
    model_->W = static_cast<float>(width());
    model_->H = static_cast<float>(height());
    director_.runGuarded([this] { StartRound(director_.world()); });
}

void BattleScreen::rememberRoundSize() {
    roundGeometry_ = geometry();
    if (const QScreen* s = screen()) {
        roundScreen_ = s->geometry();
        roundScreenAvailable_ = s->availableGeometry();
    }
}

bool BattleScreen::takesNewSize(const QResizeEvent& event) {
    // Only the window system's resizes are refused; the game's own setting back is not one.
    if (!event.spontaneous() || size() == roundGeometry_.size()) return true;
    // A screen that changes its own size takes the round with it: the walls follow W and H.
    const QScreen* s = screen();
    if (s && (s->geometry() != roundScreen_ || s->availableGeometry() != roundScreenAvailable_)) return true;
    // A window manager that insists on its size is given it in the end, rather than
    // answered for ever.
    if (++refusedResizes_ > 5) return true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (closed_ || size() == roundGeometry_.size()) return;
            setGeometry(roundGeometry_);
        },
        Qt::QueuedConnection);
    return false;
}

void BattleScreen::startTicking() {
    if (closed_) return;
    wholeFrameDue_ = true;  // the set-up has laid out the star field and the panels
    ticker_.start(60);
}

void BattleScreen::showFrame() {
    // Painted and flushed at once, not at the next turn of the event loop: a key's effect
    // reaches the screen as soon as the tick that read it has run.
    const QRegion now = BattlePainter::movingArea(*model_);
    if (wholeFrameDue_) {
        repaint();
        wholeFrameDue_ = false;
    } else {
        repaint(now.united(lastFrameArea_));
    }
    lastFrameArea_ = now;
}

bool BattleScreen::runTick() {
    if (closed_) return false;
    bool over = true;
    input_.beforeTick(isActiveWindow());
    director_.runGuarded([&] { over = Tick(director_.world()); });
    input_.afterTick();
    return !over && !closed_ && !director_.ending();
}

void BattleScreen::setTimer(BattleTimer timer, bool on) {
    QTimer& t = timer == BattleTimer::Timer1 ? timer1_ : timer2_;
    if (on && !closed_)
        t.start();
    else
        t.stop();
}

void BattleScreen::markClosed() {
    closed_ = true;
    model_->closed = true;
    ticker_.stop();
    timer1_.stop();
    timer2_.stop();
    layoutWait_.stop();
    activationWait_.stop();
    releaseAllKeys();
}

void BattleScreen::releaseAllKeys() { input_.releaseAll(); }

bool BattleScreen::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (director_.isActivation(this) && !activated_ && !closed_) {
            activated_ = true;
            QMetaObject::invokeMethod(this, &BattleScreen::startRoundWhenReady, Qt::QueuedConnection);
        }
        break;
    case QEvent::WindowDeactivate:
        // Its releases now go elsewhere: no key may count as held that no finger holds.
        releaseAllKeys();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void BattleScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    wholeFrameDue_ = true;
    if (roundStarted_) {
        // Mid-round the window keeps the size its round was laid out in: nothing of the
        // round may end up outside it.
        if (!takesNewSize(*event)) return;
        if (event->spontaneous()) refusedResizes_ = 0;  // the window manager has agreed
        rememberRoundSize();
        director_.runGuarded(
            [this] { FollowDrawingArea(director_.world(), static_cast<float>(width()), static_cast<float>(height())); });
        return;
    }
    model_->W = static_cast<float>(width());
    model_->H = static_cast<float>(height());
    if (!roundStarted_ && isLaidOut())
        QMetaObject::invokeMethod(this, &BattleScreen::startRoundWhenReady, Qt::QueuedConnection);
}

void BattleScreen::paintEvent(QPaintEvent* event) {
    if (closed_) return;
    QPainter painter(this);
    painter_.paint(painter, *model_, event->region());
}

void BattleScreen::keyPressEvent(QKeyEvent* event) {
    input_.keyDown(VirtualKeyFromQt(event->key()));
}

void BattleScreen::keyReleaseEvent(QKeyEvent* event) {
    // X11 repeats a held key as release/press pairs: the key stays down.
    if (event->isAutoRepeat()) return;
    input_.keyUp(VirtualKeyFromQt(event->key()));
}

void BattleScreen::mouseMoveEvent(QMouseEvent* event) {
    const Sprite& p2 = model_->P2();
    const QRectF over(p2.left, p2.top, p2.width, p2.height);
    if (over.contains(event->position()))
        setCursor(Qt::ForbiddenCursor);
    else
        unsetCursor();
}

void BattleScreen::closeEvent(QCloseEvent* event) {
    if (isWindowSystemClose(*event)) director_.quit(0);
    event->accept();
}

}  // namespace korvane

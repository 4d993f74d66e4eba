/*
 * Lays out the splash window, plays the start sound and, when a single-shot timer runs out, asks
 * the director to put the selection screen in its place. All the work of building is done in the
 * constructor; after that the window reacts to the timer, to painting and to being activated or
 * closed. A close from the window system ends the whole program instead of moving on.
 */
#include "screens/splash_screen.h"

#include "common/builtin_art.h"
#include "common/game_sounds.h"
#include "common/sound_player.h"
#include "screens/screen_director.h"
#include "screens/screen_placement.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace korvane {

namespace {
// Makes a label owned by its parent. Text stays on one line unless wrap is set.
QLabel* label(QWidget* parent, const char* name, QRect place, const QString& text, bool wrap = false) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}
}  // namespace

SplashScreen::SplashScreen(ScreenDirector& director, SoundPlayer& sound, std::chrono::milliseconds shownFor)
    : QWidget(nullptr, noTitleBarFlags()), director_(director), sound_(sound) {
    setObjectName("Form2");
    setFixedSize(259, 214);
    useScreenFont(*this);

    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    frame->setGeometry(24, 0, 209, 65);
    auto* icon = new QLabel(frame);
    icon->setObjectName("Image1");
    icon->setGeometry(8, 16, 32, 32);
    icon->setPixmap(QPixmap::fromImage(art::shuttleIcon()));
    QLabel* title = label(frame, "Label1", {48, 16, 105, 17}, "Korvane v1.00 Demo");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    // Measured after the bold font is set, as bold text is wider: a hint of 120 gives 120, a hint
    // of 90 keeps 105.
    title->resize(std::max(105, title->sizeHint().width()), 17);  // the name is never cut short

    // The notice is long for its box: a size smaller, and the box grows downwards to hold it.
    QLabel* demo = label(this, "Label3", {48, 72, 169, 57},
                         "This only a demo version of the final product. There are a lot of features that have "
                         "been cut out or not put in yet, but will be there in the full game",
                         true);
    QFont smaller = demo->font();
    smaller.setPixelSize(10);
    demo->setFont(smaller);
    // heightForWidth() uses the label's current font and word wrap, so both must be set first. The
    // width stays 169 and the height is at least 57.
    demo->resize(169, std::max(57, demo->heightForWidth(169)));

    // Our copyright and licence, in the gap above the address.
    const int rightsTop = demo->geometry().bottom() + 3;
    // Fills what is left down to y = 160, where the address starts. With the notice at its least
    // height, bottom() is 72 + 57 - 1 = 128, so this starts at 131 and is 29 high.
    QLabel* rights = label(this, "Label5", {48, rightsTop, 169, 160 - rightsTop},
                           QString::fromUtf8("\u00a9 2026 the Korvane developers. Free software under the GPL, version 3 or later."), true);
    QFont small = rights->font();
    small.setPixelSize(9);
    rights->setFont(small);
    label(this, "Label4", {48, 160, 161, 41},
          "Please report any problems or suggestions to: korvane@example.com", true)
        ->setFont(smaller);

    timer1_.setObjectName("Timer1");
    timer1_.setTimerType(Qt::PreciseTimer);
    // Without this the timer would ask for the end of the splash again after each interval.
    timer1_.setSingleShot(true);
    timer1_.setInterval(shownFor);
    connect(&timer1_, &QTimer::timeout, this, &SplashScreen::timeUp);
    timer1_.start();

    centreByInnerSize(*this);
    sound_.play(sounds::kStart);
}

// The selection screen loads pictures while it is built, so the change runs under the guard, which
// reports one that cannot be loaded.
void SplashScreen::timeUp() {
    director_.runGuarded([this] { director_.endSplash(); });
}

bool SplashScreen::event(QEvent* event) {
    // The answer is not needed here, but the director is still asked about this window's
    // activation.
    if (event->type() == QEvent::WindowActivate) director_.isActivation(this);
    return QWidget::event(event);
}

void SplashScreen::closeEvent(QCloseEvent* event) {
    if (isWindowSystemClose(*event)) director_.quit(0);
    event->accept();
}

// The window has no title bar, so it draws its own raised edge.
void SplashScreen::paintEvent(QPaintEvent*) { paintDialogBorder(*this); }

}  // namespace korvane

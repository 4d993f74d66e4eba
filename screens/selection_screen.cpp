/*
 * Builds the widgets of the ship selection and keeps them in step with a SelectionModel that the
 * rules' routines change. The constructor lays out both panels, files the controls by command,
 * lets CreateSelection fill the model and starts a 50 ms timer. From then on a step, a toggle, an
 * activation or a tick changes the model first, and showModel() then copies it to the widgets.
 * Return and give() press the same controls the mouse does. Once the director is ending, give(),
 * ticks and activations do nothing.
 */
#include "screens/selection_screen.h"

#include "common/builtin_art.h"
#include "screens/caption_frame.h"
#include "screens/clickable_icon.h"
#include "screens/command_control.h"
#include "screens/picture_store.h"
#include "screens/screen_director.h"
#include "screens/screen_placement.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>
#include <QPainter>
#include <QPushButton>

namespace korvane {

namespace {

// Added to the picture's offset and to the cross layer's place, both being given inside the
// border: a choiceLeft of 0 puts the picture at x = 2 of the box.
constexpr int kBoxBorder = 2;  // 113 x 81 outside, 109 x 77 inside

// The per-player differences of the screen, in one place.
struct PanelDesign {
    // The caption is handed to the CaptionFrame; the other three are object names.
    const char *frame, *caption, *box, *choice;
    const char* choiceSaid;  // what a screen reader says of the ship's picture
    std::array<const char*, 9> captionNames;
    // The text of the ninth row, held per player since the two differ in the case of one letter.
    const char* laserCaption;
    // Each frame is 257 wide, so the panels cover x 8 to 264 and 280 to 536 of the 545 pixel
    // window.
    int frameX;
    // The cross, in the box's inner coordinates.
    QLineF line1, line2;
};

// Looked up by index(side), so the entries must stand in that order.
const std::array<PanelDesign, 2> kPanels = {{
    {"Frame1", "Player1", "Picture1", "Choice1", "Player 1's ship",
     {"label0", "Label1", "Label2", "Label3", "Label4", "Label5", "Label12", "Label14", "Label16"},
     "Type of Laser:", 8, QLineF(0, 0, 109, 77), QLineF(109, 0, 0, 77)},
    {"Frame2", "Player2", "Picture2", "Choice2", "Player 2's ship",
     {"Label6", "Label7", "Label8", "Label9", "Label10", "Label11", "Label13", "Label15", "Label17"},
     "Type of laser:", 280, QLineF(0, 0, 109, 76), QLineF(109, -1, 0, 77)},
}};

// Rows 0 to 7 of both panels; row 8 takes laserCaption. showModel() puts info entry k beside
// caption k, so this order must match the model's.
constexpr std::array<const char*, 8> kRowCaptions = {
    "Name:", "Weight:", "Number of Thrusters:", "Laser Power:", "No. of shield generators:",
    "No. of shield re-gens:", "Number of heat sinks:", "Number of Projectiles:",
};

}  // namespace

// A plain child widget does not fill its own background, so without the auto-fill the black would
// not show. Qt fills it before paintEvent(), which then has just the border to draw.
ShipBox::ShipBox(QWidget* parent, Side side) : QWidget(parent), side_(side) {
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

// showModel() calls this on every tick, and the test spares a repaint when nothing changed. The
// update also redraws the cross layer, which lies over the box and reads crossShown() as it
// paints.
void ShipBox::setCrossShown(bool shown) {
    if (shown == crossShown_) return;
    crossShown_ = shown;
    update();
}

void ShipBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A sunken border around the black inside.
    painter.setPen(QColor(128, 128, 128));
    // Two rings one pixel wide make up kBoxBorder. Order matters at the corners: the light lines
    // come after the dark ones of their ring and cover the ends they share.
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(1, 1, width() - 2, 1);
    painter.drawLine(1, 1, 1, height() - 2);
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    painter.setPen(QColor(212, 208, 200));
    painter.drawLine(1, height() - 2, width() - 2, height() - 2);
    painter.drawLine(width() - 2, 1, width() - 2, height() - 2);
}

// The cross lies above the ship's picture, so it is drawn by a see-through layer on top.
class CrossLayer : public QWidget {
public:
    // Covers the inside of the box, so the lines use inner coordinates. Mouse events pass through
    // to what lies below.
    CrossLayer(ShipBox* box, QLineF a, QLineF b) : QWidget(box), box_(box), a_(a), b_(b) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(kBoxBorder, kBoxBorder, 109, 77);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!box_->crossShown()) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 0, 0), 2));
        painter.drawLine(a_);
        painter.drawLine(b_);
    }

private:
    ShipBox* box_;
    QLineF a_, b_;
};

SelectionScreen::SelectionScreen(ScreenDirector& director)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), director_(director) {
    setObjectName("Form4");
    setWindowTitle("Ship Selection Screen");
    setFixedSize(545, 349);
    useScreenFont(*this);

    // Must come before the controls are filed below: it makes computerIcon_ and files the four
    // Previous and Next buttons.
    for (Side side : kBothSides) buildPanel(side);

    play_ = new QPushButton("Play!", this);
    play_->setGeometry(192, 312, 73, 25);
    connect(play_, &QPushButton::clicked, this, [this] { director_.launchRound(); });

    auto* quit = new QPushButton("Quit", this);
    quit->setGeometry(280, 312, 73, 25);
    connect(quit, &QPushButton::clicked, this, [this] { director_.quit(0); });

    auto* help = new ClickableIcon(this);
    help->setGeometry(8, 304, 32, 32);
    help->setPixmap(QPixmap::fromImage(art::helpIcon()));
    connect(help, &ClickableIcon::clicked, this, [this] { director_.openHelp(); });

    controls_[static_cast<std::size_t>(SelectionCommand::Play)] = play_;
    controls_[static_cast<std::size_t>(SelectionCommand::Quit)] = quit;
    controls_[static_cast<std::size_t>(SelectionCommand::Help)] = help;
    controls_[static_cast<std::size_t>(SelectionCommand::ComputerPlayer)] = computerIcon_;
    // Every slot must be filled by now, as each pointer is dereferenced. Control c gets entry c of
    // the table, so a new command needs a control, a table entry and a higher count together.
    for (std::size_t c = 0; c < kSelectionCommandCount; ++c) nameControl(*controls_[c], kSelectionControls[c]);
    // Return plays from the start: the focus begins on Play!, not on the first control.
    play_->setFocus();

    auto* helpText = new QLabel("Click here for help.", this);
    helpText->setObjectName("Label18");
    helpText->setGeometry(48, 312, 89, 17);
    helpText->resize(std::max(89, helpText->sizeHint().width()), 17);  // never cut the sentence short

    timer1_.setObjectName("Timer1");
    timer1_.setTimerType(Qt::PreciseTimer);
    timer1_.setInterval(50);
    connect(&timer1_, &QTimer::timeout, this, &SelectionScreen::refresh);

    // Creation: MaxShip, centring, the catalogue and both entry-0 pictures.
    director_.world().game.MaxShip = 1;
    // Uses the window's size, so it has to follow setFixedSize().
    centreByInnerSize(*this);
    CreateSelection(director_.world(), model_, loadGamePicture);
    showModel();
    // Started after showModel(), which may stop the timer. The first tick thus comes even if
    // refreshRunning is false now, and its own showModel() stops the timer then.
    timer1_.start();
}

void SelectionScreen::buildPanel(Side side) {
    const PanelDesign& d = kPanels[index(side)];
    PanelWidgets& w = panels_[index(side)];

    auto* frame = new CaptionFrame(d.caption, this);
    frame->setObjectName(d.frame);
    frame->setGeometry(d.frameX, 8, 257, 289);

    w.box = new ShipBox(frame, side);
    w.box->setObjectName(d.box);
    w.box->setGeometry(72, 16, 113, 81);
    // A child of the box, so the picture is placed in the box's coordinates and clipped at its
    // edge.
    w.choice = new QLabel(w.box);
    w.choice->setObjectName(d.choice);
    w.choice->setAccessibleName(d.choiceSaid);
    // Made after the picture's label, since a later sibling is stacked above an earlier one. The
    // box owns it.
    new CrossLayer(w.box, d.line1, d.line2);

    w.previous = new QPushButton("Previous", frame);
    w.previous->setGeometry(72, 96, 57, 25);
    connect(w.previous, &QPushButton::clicked, this, [this, side] { step(side, -1); });
    w.next = new QPushButton("Next", frame);
    w.next->setGeometry(128, 96, 57, 25);
    connect(w.next, &QPushButton::clicked, this, [this, side] { step(side, +1); });
    controls_[static_cast<std::size_t>(previousShip(side))] = w.previous;
    controls_[static_cast<std::size_t>(nextShip(side))] = w.next;

    // Rows are 16 pixels apart: row 0 starts at y = 136 and row 8 at 136 + 128 = 264, ending
    // inside the frame's height of 289.
    for (int k = 0; k < 9; ++k) {
        auto* caption = new QLabel(k < 8 ? kRowCaptions[static_cast<std::size_t>(k)] : d.laserCaption, frame);
        caption->setObjectName(d.captionNames[static_cast<std::size_t>(k)]);
        caption->setGeometry(8, 136 + 16 * k, 121, 17);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* info = new QLabel(frame);
        // Counts players from 1 and rows from 0: index 0 with row 8 gives Info1_8.
        info->setObjectName(QString("Info%1_%2").arg(index(side) + 1).arg(k));
        info->setGeometry(136, 136 + 16 * k, 113, 17);
        w.info[static_cast<std::size_t>(k)] = info;
    }

    // The screen has a single computer icon, in player 2's panel. Its line width shows once
    // showModel() gives it a box frame.
    if (side == Side::Two) {
        computerIcon_ = new ClickableIcon(frame);
        computerIcon_->setGeometry(216, 16, 32, 32);
        computerIcon_->setPixmap(QPixmap::fromImage(art::computerIcon()));
        computerIcon_->setAlignment(Qt::AlignCenter);
        computerIcon_->setLineWidth(1);
        connect(computerIcon_, &ClickableIcon::clicked, this, [this] {
            ToggleComputer(director_.world(), model_);
            showModel();
        });
    }
}

bool SelectionScreen::give(SelectionCommand command) { return !director_.ending() && pressControl(control(command)); }

void SelectionScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return QWidget::keyPressEvent(event);
    event->accept();
    // A held Return presses once; its repeats are accepted but do nothing.
    if (event->isAutoRepeat()) return;
    // The buttons leave Return to the screen; the icons take it themselves.
    QWidget* focused = focusWidget();
    // When the focused control refuses the press, as a disabled Next button does, Return falls
    // through to Play!.
    if (focused && focused != this && pressControl(focused)) return;
    give(SelectionCommand::Play);
}

// Shows the result at once instead of leaving it to the next tick, as the timer may have stopped.
void SelectionScreen::runActivation() {
    ActivateSelection(director_.world(), model_, loadGamePicture);
    showModel();
}

void SelectionScreen::step(Side side, int direction) {
    // Stepping can load a picture, which may fail, so it runs under the director's guard.
    director_.runGuarded([&] { StepChoice(director_.world(), model_, side, direction, loadGamePicture); });
    // The guard can return with the program ending; the widgets are then left as they are.
    if (!director_.ending()) showModel();
}

void SelectionScreen::refresh() {
    if (director_.ending()) return;
    RefreshInfo(director_.world(), model_);
    showModel();
}

// Copies the whole model to the widgets and can be called at any time after construction. It runs
// on every tick, so the costlier settings are made just when their value differs.
void SelectionScreen::showModel() {
    for (Side side : kBothSides) {
        const SelectionPanel& p = model_.panel[index(side)];
        PanelWidgets& w = panels_[index(side)];
        const QImage& choice = gamePictures().image(p.choice);
        // The key changes when a file is read again into the same slot, so a reloaded picture is
        // shown anew. An unset property reads as 0, the key of a null image, so a missing picture
        // leaves the label empty.
        if (w.choice->property("pictureKey").toLongLong() != choice.cacheKey()) {
            w.choice->setPixmap(QPixmap::fromImage(choice));
            w.choice->setProperty("pictureKey", choice.cacheKey());
        }
        w.choice->setGeometry(kBoxBorder + static_cast<int>(p.choiceLeft), kBoxBorder + static_cast<int>(p.choiceTop),
                              choice.width(), choice.height());
        w.box->setCrossShown(p.crossShown);
        w.previous->setEnabled(p.previousEnabled);
        w.next->setEnabled(p.nextEnabled);
        // The model's info must not have more entries than the nine labels.
        for (std::size_t k = 0; k < p.info.size(); ++k) {
            const QString text = QString::fromStdString(p.info[k]);
            if (w.info[k]->text() != text) w.info[k]->setText(text);
        }
    }
    play_->setEnabled(model_.playEnabled);
    computerIcon_->setVisible(model_.computerIconShown);
    // Only on a change: setting a frame repaints the icon, and this runs every 50 ms.
    const int iconFrame = model_.computerIconBorder ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame;
    // The spoken description changes together with the frame, so the two agree.
    if (computerIcon_->frameStyle() != iconFrame) {
        computerIcon_->setFrameStyle(iconFrame);
        computerIcon_->setAccessibleDescription(model_.computerIconBorder
                                                    ? kComputerIconOnDescription
                                                    : controlOf(SelectionCommand::ComputerPlayer).accessibleDescription);
    }
    // Nothing in this class starts the timer again; later changes are shown by the calls that make
    // them.
    if (!model_.refreshRunning) timer1_.stop();
}

bool SelectionScreen::event(QEvent* event) {
    // Centred as shown, for a window system that activates the window late or never; the
    // activation then finds them centred already.
    if (event->type() == QEvent::Show && !director_.ending()) {
        // Changes the model, so showModel() has to follow for the pictures to move.
        CentreChoices(model_);
        showModel();
    }
    // The director decides whether this counts: a return from another application does not.
    // QWidget still gets the event.
    if (event->type() == QEvent::WindowActivate && !director_.ending() && director_.isActivation(this)) runActivation();
    return QWidget::event(event);
}

// The zero timer restores the window from the event loop, after this state change has been
// handled; it is dropped if the screen is destroyed first.
void SelectionScreen::changeEvent(QEvent* event) {
    // The screen has no minimise button of its own and no task-bar entry to come back by,
    // but some window managers add the button anyway: a minimised screen comes straight back.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QTimer::singleShot(0, this, [this] { showNormal(); });
    QWidget::changeEvent(event);
}

// A close made through closeByGame() just closes the window; any other also ends the program with
// status 0.
void SelectionScreen::closeEvent(QCloseEvent* event) {
    if (isWindowSystemClose(*event)) director_.quit(0);
    event->accept();
}

}  // namespace korvane

/*
 * Builds a fixed-size help window from a table of texts and one Close button, and leaves closing
 * to the director. The closing keys go through give, which clicks the button; the button's signal
 * and the window's own close request call closeHelp directly. The screen does not hide or delete
 * itself here.
 */
#include "screens/help_screen.h"

#include "screens/command_control.h"
#include "screens/screen_director.h"
#include "screens/screen_placement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace korvane {

namespace {

// One label: its object name, its place and size in the window, and the kind that decides its
// font, colour and sizing.
struct HelpText {
    const char* name;
    int x, y, width, height;
    enum Kind { Title, Heading, Text } kind;
    const char* text;
};

constexpr HelpText kTexts[] = {
    {"Label1", 85, 8, 215, 29, HelpText::Title, "Korvane v1.00 Help"},
    {"Label7", 24, 48, 97, 25, HelpText::Heading, "The Object:"},
    {"Label8", 24, 72, 305, 39, HelpText::Text,
     "The object of the game is to wipe out ALL of your opponents ships, be it a computer player or a normal "
     "player. Very simple realy."},
    {"Label2", 24, 120, 81, 25, HelpText::Heading, "Controls:"},
    {"Label3", 24, 144, 305, 26, HelpText::Text,
     "For player one the controls are 'Z' to move left, 'X' to move right, 'C' to use your laser, and 'F' to use "
     "misiles."},
    {"Label4", 24, 176, 329, 39, HelpText::Text,
     "For player two the controls are 'Cursor Left' to move left, 'Cursor Right' to move right, 'Cursor Up' to use "
     "your laser, and 'Cursor Down' to use misiles."},
    {"Label5", 24, 224, 129, 25, HelpText::Heading, "Ship Selection:"},
    {"Label6", 24, 248, 337, 78, HelpText::Text,
     "Each player must choose one ship per round. With that ship you must destroy your opponent's ship using your "
     "weapons. At any time in the game the second player may be chosen as a 'Computer Player' by pressing the "
     "computer icon. Once you have chosen the second player as a computer player it can't be changed back until "
     "the game is restarted."},
};

}  // namespace

HelpScreen::HelpScreen(ScreenDirector& director) : QWidget(nullptr, noTitleBarFlags()), director_(director) {
    setObjectName("Form3");
    setFixedSize(381, 374);
    useScreenFont(*this);
    QPalette palette = this->palette();
    // The labels inherit this black as children of the window; the title then sets blue on its own
    // palette.
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    for (const HelpText& t : kTexts) {
        auto* label = new QLabel(t.text, this);
        label->setObjectName(t.name);
        QFont font = label->font();
        if (t.kind != HelpText::Text) {
            font.setBold(true);
            font.setPointSize(t.kind == HelpText::Title ? 18 : 12);
        }
        label->setFont(font);
        label->move(t.x, t.y);
        if (t.kind == HelpText::Title) {
            QPalette blue = label->palette();
            blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
            label->setPalette(blue);
            label->setAlignment(Qt::AlignCenter);
            label->adjustSize();  // the title sizes itself to its text
        } else if (t.kind == HelpText::Text) {
            // Wrapped within its width, growing downwards to fit its text.
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // The table's height is a minimum: Label3 asks for 26, so if its text needs 39 at 305
            // wide it gets 39, and if it needs 20 it stays at 26.
            label->resize(t.width, std::max(t.height, label->heightForWidth(t.width)));
        } else {
            label->resize(t.width, t.height);
        }
    }

    auto* close = new QPushButton("Close", this);
    nameControl(*close, controlOf(HelpCommand::Close));
    close->setGeometry(152, 336, 81, 25);
    connect(close, &QPushButton::clicked, this, [this] { director_.closeHelp(); });
    // Kept under the command's value, which is how control finds it; the window owns the button as
    // its parent.
    controls_[static_cast<std::size_t>(HelpCommand::Close)] = close;
    setAccessibleName("Korvane help");
}

// While the director is ending, nothing is pressed and the answer is false; that test comes first,
// so the control is not even looked up.
bool HelpScreen::give(HelpCommand command) { return !director_.ending() && pressControl(control(command)); }

void HelpScreen::keyPressEvent(QKeyEvent* event) {
    // Escape and Return close it, as its Close button does; the button leaves both to the screen.
    const int key = event->key();
    if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter) return QWidget::keyPressEvent(event);
    event->accept();
    // A repeat is accepted without acting, so a key held down asks for the close once.
    if (!event->isAutoRepeat()) give(HelpCommand::Close);
}

bool HelpScreen::event(QEvent* event) {
    // Only the first show centres the window; later ones leave its position alone.
    if (event->type() == QEvent::Show && !centred_) {
        centred_ = true;
        centreByOuterSize(*this);
    }
    if (event->type() == QEvent::WindowActivate) director_.isActivation(this);
    return QWidget::event(event);
}

void HelpScreen::closeEvent(QCloseEvent* event) {
    // Whoever asks, closing the help screen is what its Close button does.
    event->ignore();
    // Ignoring the event keeps Qt from hiding the window by itself, so what happens next is up to
    // this call.
    director_.closeHelp();
}

void HelpScreen::paintEvent(QPaintEvent*) { paintDialogBorder(*this); }

}  // namespace korvane

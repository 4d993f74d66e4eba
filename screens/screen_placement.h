#pragma once
#include <QtCore/qnamespace.h>

class QCloseEvent;
class QFont;
class QWidget;

namespace korvane {

// The splash and selection screens are centred by their inner size: the window's outer
// corner goes where the inner one would be, so the whole window sits off centre by half
// its frame. The help screen is centred by its outer size, exactly.
void centreByInnerSize(QWidget& window);
void centreByOuterSize(QWidget& window);

// Moves a window that a change of the screen's size left partly or wholly off the screen's
// available area back onto it, by as little as it takes; one larger than the area starts at
// its edge. A window that is on the screen stays where it is.
void keepOnScreen(QWidget& window);

// The flags of a window without a title bar (the splash and help screens). On X11 the window
// manager is asked for no title; a Wayland compositor leaves the frame to the program, whose
// own frame would bring one, so none is drawn there at all.
Qt::WindowFlags noTitleBarFlags();

// Ends the program on a close request from the window system (Alt+F4, a window manager's
// close button, a Wayland compositor's close) and never on the game's own closing of a screen.
// Qt's wayland plugin hands the compositor's close in as the window's own close(), which Qt
// then delivers exactly as it delivers a close the program asked for: not spontaneous. So a
// close counts as the game's only when the game asked for it through closeByGame, whatever
// Qt says of how it arrived.
bool isWindowSystemClose(const QCloseEvent& event);
// Closes a window as the game itself: its close event is not the window system's.
void closeByGame(QWidget& window);

// The fixed dialog border of a window that has no title bar: where the window manager
// draws no frame, the window draws a raised one of its own inside its edge.
void paintDialogBorder(QWidget& window);

// Raises and activates a window, as far as the platform can.
void bringToFront(QWidget& window);

// The face every screen writes in: the classic dialog face where the system has it,
// else the metric-compatible free one.
void useScreenFace(QFont& font);

// The small sans-serif face of the screens' texts, sized in pixels so that every
// caption fits the place it was laid out for, whatever the display's dots per inch.
void useScreenFont(QWidget& window);

}  // namespace korvane

#pragma once
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace korvane {

class ScreenDirector;
class SoundPlayer;

// The first window: the game's name, the maker's notices and the start sound; after
// 3.5 seconds it gives way to the ship selection screen.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kShownFor{3500};

    SplashScreen(ScreenDirector& director, SoundPlayer& sound, std::chrono::milliseconds shownFor = kShownFor);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void timeUp();

    ScreenDirector& director_;
    SoundPlayer& sound_;
    QTimer timer1_;
};

}  // namespace korvane

// korvane_bench_reference: the cheapest honest way we know to do the battle screen's work in
// plain Qt Widgets, for the bench to hold the game against. A maximised black window in which,
// sixty times a second from a precise timer re-armed against deadlines, two 64 x 72 pictures
// glide from side to side and a few shots fly up and down; each frame repaints only what they
// covered before and cover now.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cmath>

namespace {

constexpr qint64 kFrameNs = 1'000'000'000 / 60;
constexpr int kPictureWidth = 64, kPictureHeight = 72;
constexpr int kShotLength = 24, kShotWidth = 2;

QImage picture(QColor body, QColor trim) {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(body);
    p.setPen(QPen(trim, 3));
    p.drawPolygon(QPolygonF({{32, 4}, {60, 68}, {32, 52}, {4, 68}}));
    return image;
}

struct Mover {
    QPointF at;
    QPointF step;  // pixels a frame
};

class ReferenceWindow : public QWidget {
public:
    ReferenceWindow() {
        setWindowTitle("Korvane bench reference");
        setAttribute(Qt::WA_OpaquePaintEvent);
        pictures_ = {picture(QColor(60, 140, 220), Qt::white), picture(QColor(220, 90, 60), Qt::yellow)};
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { frame(); });
    }

protected:
    void showEvent(QShowEvent*) override {
        clock_.start();
        next_ = 0;
        timer_.start(0);
    }
    void resizeEvent(QResizeEvent*) override {
        const qreal w = width(), h = height();
        ships_ = {Mover{{w - 10 - kPictureWidth, h - 100 - kPictureHeight}, {-3, 0}}, Mover{{10, 70}, {3, 0}}};
        for (std::size_t i = 0; i < shots_.size(); ++i)
            shots_[i] = Mover{{w * (i + 1) / (shots_.size() + 1), h * i / shots_.size()}, {0, i % 2 ? 12.0 : -12.0}};
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        for (const QRect& r : event->region()) p.fillRect(r, Qt::black);
        for (std::size_t i = 0; i < ships_.size(); ++i) p.drawImage(ships_[i].at, pictures_[i]);
        p.setPen(QPen(Qt::cyan, kShotWidth, Qt::SolidLine, Qt::FlatCap));
        for (const Mover& s : shots_) p.drawLine(s.at, s.at + QPointF(0, kShotLength));
    }

private:
    static QRect shipArea(const Mover& m) { return QRectF(m.at, QSizeF(kPictureWidth, kPictureHeight)).toAlignedRect(); }
    static QRect shotArea(const Mover& m) {
        return QRectF(m.at - QPointF(kShotWidth, 1), QSizeF(2 * kShotWidth, kShotLength + 2)).toAlignedRect();
    }
    QRegion movingArea() const {
        QRegion area;
        for (const Mover& m : ships_) area += shipArea(m);
        for (const Mover& m : shots_) area += shotArea(m);
        return area;
    }
    void move() {
        for (Mover& m : ships_) {
            m.at += m.step;
            if (m.at.x() < 0 || m.at.x() + kPictureWidth > width()) m.step = -m.step;
        }
        for (Mover& m : shots_) {
            m.at += m.step;
            if (m.at.y() < 0) m.at.setY(height() - kShotLength);
            if (m.at.y() + kShotLength > height()) m.at.setY(0);
        }
    }
    void frame() {
        const QRegion before = movingArea();
        move();
        repaint(before.united(movingArea()));
        next_ += kFrameNs;
        const qint64 now = clock_.nsecsElapsed();
        if (now >= next_) next_ = now + kFrameNs;
        timer_.start(static_cast<int>((next_ - now + 999'999) / 1'000'000));
    }

    std::array<QImage, 2> pictures_;
    std::array<Mover, 2> ships_;
    std::array<Mover, 6> shots_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ReferenceWindow window;
    window.showMaximized();
    return app.exec();
}

#include "screens/battle_painter.h"

#include "common/builtin_art.h"
#include "screens/battle_watcher.h"
#include "screens/picture_store.h"
#include "screens/screen_placement.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace korvane {

namespace {

QColor qColour(int paletteNumber) {
    const Rgb c = paletteColour(paletteNumber);
    return QColor(c.r, c.g, c.b);
}

const QColor kPanelBack(28, 32, 44);
const QColor kPanelEdge(92, 104, 132);
const QColor kBoxBack(8, 8, 14);

struct PanelLabel {
    float x, y, w, h;
    const char* text;
};
constexpr PanelLabel kPanelLabels[] = {
    {128, 8, 25, 17, "Hull"}, {128, 24, 49, 17, "Shields"}, {128, 40, 33, 17, "Heat"},
};

// The star field's white pixels, a run of them along a row at a time, row by row; the rest
// of it is black. Filling the few runs a frame's rectangles cut costs less than copying the
// picture, and they hold a few kilobytes where the picture held 2 MB (8 MB at twice the
// pixels). The field is the same for every round and every window: read once.
struct StarRuns {
    QSize size;
    QColor space, star;
    std::vector<QRect> runs;
    std::vector<std::size_t> rowStarts;  // where each row's runs begin, and where the last ends

    StarRuns() {
        const QImage sky = art::starField();
        size = sky.size();
        space = QColor(sky.color(0));
        star = QColor(sky.color(1));
        for (int y = 0; y < sky.height(); ++y) {
            rowStarts.push_back(runs.size());
            for (int x = 0; x < sky.width();) {
                int end = x;
                while (end < sky.width() && sky.pixelIndex(end, y) == 1) ++end;
                if (end > x) runs.emplace_back(x, y, end - x, 1);
                x = end + 1;
            }
        }
        rowStarts.push_back(runs.size());
    }
    // Where the runs of the rows from `first` to `last` begin and end among the runs.
    std::pair<std::size_t, std::size_t> rowSpan(int first, int last) const {
        return {rowStarts[static_cast<std::size_t>(first)], rowStarts[static_cast<std::size_t>(last) + 1]};
    }
};

constexpr std::size_t kLinesPerPlayer = std::tuple_size_v<decltype(BattleModel::lines)::value_type>;

const StarRuns& starRuns() {
    static const StarRuns runs;
    return runs;
}

}  // namespace

QFont BattlePainter::battleFont() {
    QFont font;
    useScreenFace(font);
    font.setBold(true);
    font.setPointSizeF(8.25);
    return font;
}

BattlePainter::BattlePainter() : missileIcon_(art::missile()), font_(battleFont()) {
    useRatio(1);
}

namespace {

// A pixel of margin all round: positions are fractional and drawing rounds them.
QRect covering(const QRectF& r, float margin) { return r.adjusted(-margin, -margin, margin, margin).toAlignedRect(); }

QRect lineArea(const Line& line) {
    return covering(QRectF(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2)).normalized(), line.width / 2 + 1);
}
QRect spriteArea(const Sprite& s) { return covering(QRectF(s.left, s.top, s.width, s.height), 1); }
QRect panelArea(const StatusPanel& p) {
    return covering(QRectF(p.left, p.top, StatusPanel::kWidth, StatusPanel::kHeight), 0);
}

QRegion shotsArea(const BattleModel& m) {
    QRegion area;
    for (const auto& lines : m.lines)
        for (const Line& line : lines)
            if (line.shown) area += lineArea(line);
    return area;
}

}  // namespace

QRegion BattlePainter::movingArea(const BattleModel& m) {
    QRegion area = shotsArea(m);
    for (const auto* sprites : {&m.missile, &m.ship})
        for (const Sprite& s : *sprites)
            if (s.shown) area += spriteArea(s);
    return area;
}

QRegion BattlePainter::statusArea(const BattleModel& m) {
    QRegion area = shotsArea(m);
    for (const StatusPanel& p : m.panel) area += panelArea(p);
    return area;
}

void BattlePainter::paint(QPainter& painter, const BattleModel& m) const {
    paint(painter, m, QRect(0, 0, static_cast<int>(std::ceil(m.W)), static_cast<int>(std::ceil(m.H))));
}

// Where each object of the model lies, in the window's pixels, worked out once a frame for all
// the exposed rectangles it is painted in. Objects not shown have no area.
struct BattlePainter::Areas {
    std::array<std::array<QRect, kLinesPerPlayer>, 2> lines;
    std::array<QRect, 2> missiles, ships, panels;

    explicit Areas(const BattleModel& m) {
        for (std::size_t side = 0; side < 2; ++side) {
            for (std::size_t i = 0; i < kLinesPerPlayer; ++i)
                if (m.lines[side][i].shown) lines[side][i] = lineArea(m.lines[side][i]);
            if (m.missile[side].shown) missiles[side] = spriteArea(m.missile[side]);
            if (m.ship[side].shown) ships[side] = spriteArea(m.ship[side]);
            panels[side] = panelArea(m.panel[side]);
        }
    }
};

struct BattlePainter::Pass {
    QPainter& painter;
    const Areas& areas;
    qreal ratio;    // device pixels to the window's
    QRect exposed;  // in the window's pixels
    QRect device;   // the same in the device's
};

namespace {

QRect devicePixels(const QRect& r, qreal ratio) {
    if (ratio == 1) return r;
    return QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio).toAlignedRect();
}

// An upright shot's pen fills whole pixels: those whose centres lie inside its outline or on
// its right or bottom edge, as the raster engine fills a wide line's outline and as it draws
// a line one pixel wide. Filling them as a rectangle costs a fraction of stroking the line.
std::optional<QRect> uprightBox(const Line& l, qreal ratio) {
    const bool vertical = l.X1 == l.X2, horizontal = l.Y1 == l.Y2;
    if (vertical == horizontal || !(l.width > 0)) return std::nullopt;  // slanted, or a point
    const qreal half = qreal(l.width) / 2;
    const qreal left = vertical ? l.X1 - half : std::min(l.X1, l.X2), right = vertical ? l.X1 + half : std::max(l.X1, l.X2);
    const qreal top = horizontal ? l.Y1 - half : std::min(l.Y1, l.Y2), bottom = horizontal ? l.Y1 + half : std::max(l.Y1, l.Y2);
    auto edge = [ratio](qreal at) { return static_cast<int>(std::floor(at * ratio + 0.5)); };
    return QRect(QPoint(edge(left), edge(top)), QPoint(edge(right) - 1, edge(bottom) - 1));
}

// Pictures are placed on whole pixels: one placed between pixels and cut by the clip comes out
// a pixel off from the same picture drawn whole, and rounding first is what drawing it whole does.
QPoint onPixels(float x, float y, qreal ratio) { return QPoint(qRound(qreal(x) * ratio), qRound(qreal(y) * ratio)); }

QImage enlarged(const QImage& picture, qreal ratio) {
    if (ratio == 1) return picture;
    // Pixel by pixel: the pictures are drawn a pixel at a time, and stay so larger.
    return picture.scaled(qRound(picture.width() * ratio), qRound(picture.height() * ratio), Qt::IgnoreAspectRatio,
                          Qt::FastTransformation);
}

}  // namespace

void BattlePainter::paint(QPainter& painter, const BattleModel& m, const QRegion& exposed) const {
    const qreal ratio = painter.device()->devicePixelRatio();
    useRatio(ratio);
    painter.save();
    // Everything is placed in the device's own pixels, so that every picture is copied as it
    // is, never scaled on the way. One exposed rectangle at a time, the painter clipped to
    // just that one: under a clip of several rectangles the raster engine cuts every row of
    // every picture into spans, and hands copies to its pool of threads, waking them all on
    // nearly every frame.
    painter.scale(1 / ratio, 1 / ratio);
    const Areas areas(m);
    for (const QRect& r : exposed) {
        const Pass pass{painter, areas, ratio, r, devicePixels(r, ratio)};
        painter.setClipRect(pass.device);
        paintBackground(pass, m);
        paintShots(pass, m);
        paintSprites(pass, m);
        for (std::size_t i = 0; i < m.panel.size(); ++i)
            if (r.intersects(areas.panels[i])) paintPanel(pass, m.panel[i], i);
    }
    painter.restore();
    if (gBattleWatcher) gBattleWatcher->painted(m);
}

void BattlePainter::paintBackground(const Pass& pass, const BattleModel& m) const {
    // The star field is opaque: the back colour shows only where the window is larger.
    const StarRuns& stars = starRuns();
    const qreal r = pass.ratio;
    const QRect sky = m.showsStarField ? devicePixels(QRect(QPoint(0, 0), stars.size), r) : QRect();
    const QRect starry = pass.device.intersected(sky);
    if (!starry.isEmpty()) {
        pass.painter.fillRect(starry, stars.space);
        const int firstRow = std::max(0, static_cast<int>(starry.top() / r));
        const int lastRow = std::min(stars.size.height() - 1, static_cast<int>(starry.bottom() / r));
        const auto [from, to] = stars.rowSpan(firstRow, lastRow);
        // Only the runs of the rows the rectangle crosses, already in the device's pixels.
        for (std::size_t i = from; i < to; ++i) {
            const QRect& run = starRunsOnDevice_[i];
            const int left = std::max(run.left(), starry.left()), right = std::min(run.right(), starry.right());
            const int top = std::max(run.top(), starry.top()), bottom = std::min(run.bottom(), starry.bottom());
            if (left <= right && top <= bottom) pass.painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), stars.star);
        }
    }
    if (starry != pass.device)
        for (const QRect& bare : QRegion(pass.device).subtracted(starry)) pass.painter.fillRect(bare, qColour(m.backColour));
}

void BattlePainter::paintShots(const Pass& pass, const BattleModel& m) const {
    for (std::size_t side = 0; side < 2; ++side)
        for (std::size_t i = 0; i < kLinesPerPlayer; ++i) {
            const Line& line = m.lines[side][i];
            if (!line.shown || !pass.exposed.intersects(pass.areas.lines[side][i])) continue;
            const QColor colour = qColour(line.colour);
            if (const auto box = uprightBox(line, pass.ratio)) {
                pass.painter.fillRect(*box, colour);
                continue;
            }
            pass.painter.setPen(QPen(colour, line.width * pass.ratio, Qt::SolidLine, Qt::FlatCap));
            pass.painter.drawLine(QPointF(line.X1, line.Y1) * pass.ratio, QPointF(line.X2, line.Y2) * pass.ratio);
        }
}

void BattlePainter::paintSprites(const Pass& pass, const BattleModel& m) const {
    // The missiles first: a ship is drawn over a missile leaving it.
    for (const auto& [sprites, areas] : {std::pair{&m.missile, &pass.areas.missiles}, std::pair{&m.ship, &pass.areas.ships}})
        for (std::size_t side = 0; side < 2; ++side) {
            const Sprite& s = (*sprites)[side];
            if (s.shown && !s.picture.isNull() && pass.exposed.intersects((*areas)[side]))
                pass.painter.drawImage(onPixels(s.left, s.top, pass.ratio), devicePicture(gamePictures().image(s.picture)));
        }
}

void BattlePainter::paintPanel(const Pass& pass, const StatusPanel& p, std::size_t which) const {
    QPainter& painter = pass.painter;
    const qreal r = pass.ratio;
    painter.drawImage(onPixels(p.left, p.top, r), panelFace(painter, p, which));

    const qreal left = p.left, top = p.top;
    for (const BarBox* box : {&p.hull, &p.shield, &p.heat}) {
        const qreal x = left + box->left, y = top + box->top;
        painter.fillRect(QRectF(x * r, y * r, BarBox::kWidth * r, BarBox::kHeight * r), kBoxBack);
        painter.fillRect(QRectF(x * r, y * r, box->shownBarPixels() * r, BarBox::kHeight * r), qColour(box->barColour));
    }
    // The boxes sit one above the other, so a thin dark rule keeps the bars apart.
    QPen rule(kPanelBack);
    rule.setWidthF(r);
    painter.setPen(rule);
    for (const qreal y : {24.0, 40.0})
        painter.drawLine(QPointF(left + 8, top + y) * r, QPointF(left + 8 + BarBox::kWidth, top + y) * r);
}

void BattlePainter::useRatio(qreal ratio) const {
    if (ratio == ratio_) return;
    ratio_ = ratio;
    starRunsOnDevice_.clear();
    for (const QRect& run : starRuns().runs) starRunsOnDevice_.push_back(devicePixels(run, ratio));
    enlarged_.clear();
    for (PanelFace& face : faces_) face.image = QImage();
}

const QImage& BattlePainter::devicePicture(const QImage& picture) const {
    if (ratio_ == 1) return picture;
    auto found = enlarged_.find(picture.cacheKey());
    if (found == enlarged_.end()) {
        // The round's pictures are a few dozen; a picture made anew each time would pile up.
        if (enlarged_.size() > 256) enlarged_.clear();
        found = enlarged_.emplace(picture.cacheKey(), enlarged(picture, ratio_)).first;
    }
    return found->second;
}

const QImage& BattlePainter::panelFace(const QPainter& target, const StatusPanel& p, std::size_t which) const {
    PanelFace& face = faces_.at(which);
    const QPaintDevice* device = target.device();
    if (!face.image.isNull() && face.missileCount == p.missileCount && face.ratio == ratio_ &&
        face.image.logicalDpiY() == device->logicalDpiY())
        return face.image;

    face.missileCount = p.missileCount;
    face.ratio = ratio_;
    // Drawn at the device's resolution, its text laid out at the window's size and set in
    // the device's pixels.
    face.image = QImage(qRound(StatusPanel::kWidth * ratio_), qRound(StatusPanel::kHeight * ratio_), QImage::Format_RGB32);
    face.image.setDevicePixelRatio(ratio_);
    // The same resolution as the screen's, so the text comes out the size it would there.
    face.image.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
    face.image.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
    QPainter painter(&face.image);
    painter.fillRect(QRectF(0, 0, StatusPanel::kWidth, StatusPanel::kHeight), kPanelBack);
    painter.setPen(kPanelEdge);
    painter.drawRect(QRectF(0, 0, StatusPanel::kWidth - 1, StatusPanel::kHeight - 1));
    painter.setFont(font_);
    painter.setPen(Qt::white);
    for (const PanelLabel& label : kPanelLabels)
        painter.drawText(QRectF(label.x, label.y, label.w + 20, label.h), Qt::AlignLeft | Qt::AlignVCenter, label.text);
    painter.drawImage(QPointF(176, 24), missileIcon_);
    painter.drawText(QRectF(192, 24, 33, 17), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(p.missileCount));
    painter.end();
    face.image.setDevicePixelRatio(1);  // copied pixel for pixel
    return face.image;
}

}  // namespace korvane

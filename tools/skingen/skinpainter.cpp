/*
 * Turns manifest rows into painted skin images. parseManifest splits the manifest text into Row
 * records holding a path, a size, a kind and key=value options, and it rejects the whole text at
 * the first bad line. paint then creates a transparent image of the row's size and hands it to the
 * one painter function for the row's kind. The painters share a few building blocks (fillSurface,
 * bevel, keyBody, slot, arrowGlyph) and a built-in stroke font drawn by drawText. They read their
 * options through colour, number and text, each of which falls back to a default when an option is
 * missing or unparsable.
 */
#include "skinpainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace skingen
{

// ---------------------------------------------------------------------------
// Manifest rows: "path | WxH | kind | key=value key=value ...". Blank lines and
// lines starting with '#' are skipped. In values '_' stands for a blank.

bool parseManifest(const QString &text, QList<Row> *rows, QString *error)
{
    // Lines are split on '\n' only; trimmed() also removes a trailing '\r'. i + 1 is the 1-based
    // line number used in errors and stored in row.line.
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // A row has three cells, or four when options follow; any extra '|' in the line, even
        // inside an option value, makes five cells and fails.
        const QStringList cells = line.split('|');
        if (cells.size() < 3 || cells.size() > 4) {
            *error = QString("line %1: expected path | size | kind | options").arg(i + 1);
            return false;
        }
        Row row;
        row.line = i + 1;
        row.path = cells.at(0).trimmed();
        // The size is WxH with a lower-case x. Anything that does not split into exactly two parts
        // leaves okw and okh false, which the check below reports as a bad size.
        const QStringList wh = cells.at(1).trimmed().split('x');
        bool okw = false, okh = false;
        if (wh.size() == 2)
            row.size = QSize(wh.at(0).toInt(&okw), wh.at(1).toInt(&okh));
        row.kind = cells.at(2).trimmed();
        static const QStringList kinds = {"panel", "key",   "switch", "groove", "handle",
                                          "edit",  "drop",  "label",  "meter",  "lock",
                                          "logo",  "point", "line"};
        // The kind is checked before the path and size, so a line with both an unknown kind and a
        // bad size reports the kind.
        if (!kinds.contains(row.kind)) {
            *error = QString("line %1: unknown kind %2").arg(i + 1).arg(row.kind);
            return false;
        }
        // QSize::isEmpty is true when either side is zero or negative, so 0x10 or -4x8 is rejected
        // even though both numbers parse.
        if (row.path.isEmpty() || !okw || !okh || row.size.isEmpty()) {
            *error = QString("line %1: bad path or size").arg(i + 1);
            return false;
        }
        if (cells.size() == 4) {
            // Options are separated by blanks, so a value cannot hold one directly. '_' becomes a
            // blank only after the split, so text=LOW_CUT gives LOW CUT.
            const QStringList opts = cells.at(3).split(' ', Qt::SkipEmptyParts);
            for (const QString &opt : opts) {
                const int eq = opt.indexOf('=');
                // eq <= 0 rejects an option without '=' (eq is -1) and one with an empty key such
                // as =5; an empty value such as text= is accepted.
                if (eq <= 0) {
                    *error = QString("line %1: bad option %2").arg(i + 1).arg(opt);
                    return false;
                }
                row.opts.insert(opt.left(eq), opt.mid(eq + 1).replace('_', ' '));
            }
        }
        rows->append(row);
    }
    return true;
}

namespace
{

// ---------------------------------------------------------------------------
// A small stroke font, so that captions look the same on every machine and
// the generator needs no font files. Glyphs live on a 4 x 6 grid; each stroke
// is a run of digit pairs "xy".

const char *glyph(QChar c)
{
    // Lower-case letters use the upper-case glyph. J, the blank and any character not listed get
    // an empty stroke list, which still takes a full cell in the width.
    switch (c.toUpper().unicode()) {
    case 'A':
        return "0602204246 0444";
    case 'B':
        return "003041423303 334445360600";
    case 'C':
        return "4130100105163645";
    case 'D':
        return "00304145360600";
    case 'E':
        return "40000646 0333";
    case 'F':
        return "400006 0333";
    case 'G':
        return "41301001051636454323";
    case 'H':
        return "0006 4046 0343";
    case 'I':
        return "1030 2026 1636";
    case 'K':
        return "0006 4004 1346";
    case 'L':
        return "000646";
    case 'M':
        return "0600234046";
    case 'N':
        return "06004640";
    case 'O':
        return "103041453616050110";
    case 'P':
        return "06003041423303";
    case 'Q':
        return "103041453616050110 2446";
    case 'R':
        return "06003041423303 2346";
    case 'S':
        return "413010010213334445361605";
    case 'T':
        return "0040 2026";
    case 'U':
        return "000516364540";
    case 'V':
        return "002640";
    case 'W':
        return "0016233640";
    case 'X':
        return "0046 4006";
    case 'Y':
        return "0023 4023 2326";
    case 'Z':
        return "00400646";
    case '0':
        return "103041453616050110 4105";
    case '1':
        return "112026 1636";
    case '2':
        return "01103041420646";
    case '3':
        return "01103041423313 334445361605";
    case '4':
        return "36300444";
    case '5':
        return "4000033344453606";
    case '6':
        return "30100105163645443303";
    case '7':
        return "004016";
    case '8':
        return "13020110304142331304051636454433";
    case '9':
        return "43130201103041453616";
    case '-':
        return "0333";
    case '+':
        return "0343 2125";
    case '.':
        return "2526";
    case '/':
        return "0640";
    case ':':
        return "2122 2425";
    default:
        return "";
    }
}

// Width of a caption in grid units: 4 per glyph and 2 between glyphs.
qreal textUnits(const QString &text)
{
    // Each glyph advances 6 units (4 wide plus a 2-unit gap), and the gap after the last glyph is
    // not counted: AB is 2 * 6 - 2 = 10 units.
    return text.isEmpty() ? 0 : text.size() * 6 - 2;
}

// Draws text centred in box with the given cap height; shrinks it to fit.
void drawText(QPainter &p, const QRectF &box, const QString &text, const QColor &ink,
              qreal capHeight, qreal weight = 0)
{
    if (text.isEmpty())
        return;
    // Six grid rows make the cap height, so one unit is capHeight / 6. The width limit keeps the
    // text inside 84% of the box less 2 px. Example: cap 12, a 40-px box and GAIN (22 units) give
    // 2 from the height but (33.6 - 2) / 22 ≈ 1.44 from the width, so 1.44 is used.
    qreal unit = capHeight / 6.0;
    const qreal maxUnit = (box.width() * 0.84 - 2) / textUnits(text);
    unit = std::min(unit, maxUnit);
    // Stroke width follows the unit unless weight is given, and it never falls below 1 px.
    const qreal pen = weight > 0 ? weight : std::max(1.0, unit * 0.9);
    const qreal width = textUnits(text) * unit;
    // origin is the top-left of the glyph grid: the text block is centred horizontally, and its
    // 6-unit height is centred vertically.
    const QPointF origin(box.center().x() - width / 2, box.center().y() - 3 * unit);
    QPainterPath path;
    for (int i = 0; i < text.size(); ++i) {
        const QString strokes = QString::fromLatin1(glyph(text.at(i)));
        const qreal x0 = origin.x() + i * 6 * unit;
        for (const QString &stroke : strokes.split(' ', Qt::SkipEmptyParts)) {
            // Each digit pair is one point. The first pair of a stroke moves the pen and later
            // pairs draw lines, so strokes separated by blanks are not joined; a final unpaired
            // digit is ignored.
            for (int k = 0; k + 1 < stroke.size(); k += 2) {
                const QPointF pt(x0 + stroke.at(k).digitValue() * unit,
                                 origin.y() + stroke.at(k + 1).digitValue() * unit);
                if (k == 0)
                    path.moveTo(pt);
                else
                    path.lineTo(pt);
            }
        }
    }
    // The painter state is restored so that a caller's later fills do not inherit this pen or the
    // empty brush.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

// ---------------------------------------------------------------------------
// Options

QColor colour(const Row &row, const QString &key, const QColor &fallback)
{
    // An absent key, an empty value and a string QColor::fromString cannot parse (fill=nope, say)
    // all give the fallback.
    const QString v = row.opts.value(key);
    if (v.isEmpty())
        return fallback;
    const QColor c = QColor::fromString(v);
    return c.isValid() ? c : fallback;
}

// A missing or non-numeric value gives the fallback, while an explicit 0 is kept, which groove's
// ticks treat as off.
int number(const Row &row, const QString &key, int fallback)
{
    bool ok = false;
    const int v = row.opts.value(key).toInt(&ok);
    return ok ? v : fallback;
}

QString text(const Row &row)
{
    return row.opts.value("text");
}

// Cap height that suits an image: about a third of its height, at most 14 px.
qreal capFor(const QSizeF &s, const Row &row)
{
    // The default is 30% of the height clamped to 5..12 and cut to an int, so a 24-px image gives
    // 7.2 and then 7. A cap option replaces it unclamped.
    return number(row, "cap", int(std::clamp(s.height() * 0.3, 5.0, 12.0)));
}

// ---------------------------------------------------------------------------
// Building blocks of the look: a dark, slightly brushed surface; bevelled
// keys lit from the top left; recessed slots.

const QColor kInk(200, 200, 200);
const QColor kAccent(255, 174, 74); // amber: pressed captions, lit keys

// The gradient runs from 18% lighter at the top to 18% darker at the bottom. With texture, a black
// line of alpha 14 covers every second pixel row, starting at the top.
void fillSurface(QPainter &p, const QRectF &r, const QColor &base, bool texture)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(118));
    g.setColorAt(1, base.darker(118));
    p.fillRect(r, g);
    if (texture) {
        // Fine horizontal brushing: every other row a touch darker.
        for (int y = int(r.top()); y < int(r.bottom()); y += 2)
            p.fillRect(QRectF(r.left(), y, r.width(), 1), QColor(0, 0, 0, 14));
    }
}

// in is inset by 1.5 px so the 1-px edge lines fall on pixel centres inside the outline, and
// radius shortens each line to stop where the rounded corner begins. A raised key gets a light
// top-left and a dark bottom-right; sunken swaps them and uses alphas 28 and 110 instead of 70 and
// 90.
void bevel(QPainter &p, const QRectF &r, bool sunken, qreal radius)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    const QRectF in = r.adjusted(1.5, 1.5, -1.5, -1.5);
    QColor light(255, 255, 255, sunken ? 28 : 70), dark(0, 0, 0, sunken ? 110 : 90);
    // Highlight along top and left, shadow along bottom and right.
    p.setPen(QPen(sunken ? dark : light, 1));
    p.drawLine(QPointF(in.left(), in.bottom() - radius), QPointF(in.left(), in.top() + radius));
    p.drawLine(QPointF(in.left() + radius, in.top()), QPointF(in.right() - radius, in.top()));
    p.setPen(QPen(sunken ? light : dark, 1));
    p.drawLine(QPointF(in.right(), in.top() + radius), QPointF(in.right(), in.bottom() - radius));
    p.drawLine(QPointF(in.left() + radius, in.bottom()), QPointF(in.right() - radius, in.bottom()));
    // Outline.
    p.setPen(QPen(QColor(8, 9, 11), 1));
    // The outline is drawn last, over the edge lines, and inset by half a pixel so that its 1-px
    // pen stays inside r.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

void keyBody(QPainter &p, const QRectF &r, const QColor &fill, bool sunken, qreal radius)
{
    // The body runs from light at the top to dark at the bottom for a raised key, and the reverse
    // for a sunken one, through fill at the middle, before bevel draws the edges over it.
    QPainterPath shape;
    shape.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, sunken ? fill.darker(125) : fill.lighter(135));
    g.setColorAt(0.5, fill);
    g.setColorAt(1, sunken ? fill.lighter(112) : fill.darker(140));
    p.fillPath(shape, g);
    bevel(p, r, sunken, radius);
}

// A recessed place is a flat fill under a sunken bevel; panel boxes, edit fields, labels, groove
// channels and dark lamp windows all use it.
void slot(QPainter &p, const QRectF &r, const QColor &fill, qreal radius)
{
    QPainterPath shape;
    shape.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.fillPath(shape, fill);
    bevel(p, r, true, radius);
}

void arrowGlyph(QPainter &p, const QRectF &box, const QString &dir, const QColor &ink)
{
    // The triangle's size is 42% of the box's shorter side, centred on the box; up and down move
    // the base 1 px toward the centre. Any direction other than left, right or up draws down.
    const qreal s = std::min(box.width(), box.height()) * 0.42;
    const QPointF c = box.center();
    QPolygonF tri;
    if (dir == "left")
        tri << QPointF(c.x() - s / 2, c.y()) << QPointF(c.x() + s / 2, c.y() - s / 2)
            << QPointF(c.x() + s / 2, c.y() + s / 2);
    else if (dir == "right")
        tri << QPointF(c.x() + s / 2, c.y()) << QPointF(c.x() - s / 2, c.y() - s / 2)
            << QPointF(c.x() - s / 2, c.y() + s / 2);
    else if (dir == "up")
        tri << QPointF(c.x(), c.y() - s / 2) << QPointF(c.x() - s / 2, c.y() + s / 2 - 1)
            << QPointF(c.x() + s / 2, c.y() + s / 2 - 1);
    else
        tri << QPointF(c.x(), c.y() + s / 2) << QPointF(c.x() - s / 2, c.y() - s / 2 + 1)
            << QPointF(c.x() + s / 2, c.y() - s / 2 + 1);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(tri);
    p.restore();
}

// ---------------------------------------------------------------------------
// Kinds

// Backgrounds of pages, strips and panels. Options: fill, frame=1, flat=1,
// boxes=x,y,w,h,CAPTION;... (recessed places with a caption, for the keys that
// are transparent in their normal state), meter=x,y,w,h (a lit level meter),
// text (a title), ink.
void panel(QPainter &p, const Row &row, const QRectF &r)
{
    // The surface is brushed unless flat=1 and framed only with frame=1; any other value counts as
    // off.
    const QColor base = colour(row, "fill", QColor(43, 46, 51));
    fillSurface(p, r, base, row.opts.value("flat") != "1");
    if (row.opts.value("frame") == "1")
        bevel(p, r, false, 3);
    const QColor ink = colour(row, "ink", kInk);
    for (const QString &box : row.opts.value("boxes").split(';', Qt::SkipEmptyParts)) {
        const QStringList f = box.split(',');
        if (f.size() < 4)
            continue;
        const QRectF br(f[0].toDouble(), f[1].toDouble(), f[2].toDouble(), f[3].toDouble());
        // Box places are 50% darker than the panel base so they read as recesses; the caption
        // height is 36% of the box height, but at most 9.
        slot(p, br, base.darker(150), 3);
        if (f.size() > 4)
            drawText(p, br, f[4], ink, std::min(9.0, br.height() * 0.36));
    }
    const QStringList m = row.opts.value("meter").split(',');
    if (m.size() == 4) {
        const QRectF mr(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble());
        // Segments are 5 px apart and 3 px tall. A 60-px meter has 12 segments: with f = i / 11,
        // segments 0-1 are red, 2-3 yellow and 4-11 green.
        const int segments = int(mr.height() / 5);
        for (int i = 0; i < segments; ++i) {
            // max(1, ...) keeps a one-segment meter from dividing by zero; that segment gets f = 0
            // and is red.
            const qreal f = qreal(i) / std::max(1, segments - 1); // 0 top .. 1 bottom
            const QColor c = f < 0.15   ? QColor(235, 60, 50)
                             : f < 0.35 ? QColor(240, 200, 50)
                                        : QColor(70, 210, 90);
            p.fillRect(QRectF(mr.left() + 2, mr.top() + i * 5 + 1, mr.width() - 4, 3), c);
        }
    }
    // The title uses the whole panel as its box, so it is centred on the panel.
    if (row.opts.contains("text"))
        drawText(p, r, text(row), ink, capFor(r.size(), row));
}

// Bevelled keys. Options: state (normal, hover, pressed, checked), fill, ink,
// text, arrow (left, right, up, down), radius, cap.
void key(QPainter &p, const Row &row, const QRectF &r)
{
    // Every state starts from the normal defaults, and hover, pressed and checked swap in their
    // own default colours. An explicit fill or ink option wins in every state, and an unknown
    // state paints like normal.
    const QString state = row.opts.value("state", "normal");
    const bool sunken = state == "pressed" || state == "checked";
    QColor fill = colour(row, "fill", QColor(60, 64, 70));
    QColor ink = colour(row, "ink", kInk);
    if (state == "hover") {
        fill = colour(row, "fill", QColor(74, 92, 120));
        ink = colour(row, "ink", Qt::white);
    } else if (state == "pressed") {
        fill = colour(row, "fill", QColor(34, 37, 41));
        ink = colour(row, "ink", kAccent);
    } else if (state == "checked") {
        fill = colour(row, "fill", QColor(232, 150, 44));
        ink = colour(row, "ink", QColor(26, 26, 26));
    }
    // The default corner radius is a sixth of the height, at most 4, cut to an int: a 20-px key
    // gets 3.
    const qreal radius = number(row, "radius", int(std::min(4.0, r.height() / 6)));
    keyBody(p, r, fill, sunken, radius);
    if (state == "checked") {
        // A soft glow in the middle: the key is lit.
        QRadialGradient glow(r.center(), std::max(r.width(), r.height()) * 0.6);
        glow.setColorAt(0, QColor(255, 255, 255, 60));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        QPainterPath shape;
        // The glow is clipped to a shape 2 px inside the key so that it stays within the bevel.
        shape.addRoundedRect(r.adjusted(2, 2, -2, -2), radius, radius);
        p.fillPath(shape, glow);
    }
    // Sunken keys move their arrow and caption 1 px down and right so the content looks pressed
    // in.
    const QRectF content = sunken ? r.translated(1, 1) : r;
    if (row.opts.contains("arrow"))
        arrowGlyph(p, content, row.opts.value("arrow"), ink);
    // drawText returns at once for an empty caption, so an arrow-only key draws no text.
    drawText(p, content, text(row), ink, capFor(r.size(), row));
}

// Switches and lamps: a key with a lamp window that is lit in the row's lamp
// colour (state=on) or dark (state=off), and the caption on the lamp.
void switchKey(QPainter &p, const Row &row, const QRectF &r)
{
    // Without a lamp option, state=on defaults to green and any other state to red. lit defaults
    // to 1, so any other value of lit darkens the window.
    const bool on = row.opts.value("state") == "on";
    const QColor lamp = colour(row, "lamp", on ? QColor(60, 220, 90) : QColor(230, 50, 40));
    const bool lit = row.opts.value("lit", "1") == "1";
    keyBody(p, r, QColor(52, 55, 60), false, 3);
    // The lamp window is inset by 16% of the shorter side, at least 3 px: a 30x60 switch gets a
    // 4.8-px margin.
    const qreal m = std::max(3.0, std::min(r.width(), r.height()) * 0.16);
    const QRectF window = r.adjusted(m, m, -m, -m);
    if (lit) {
        QRadialGradient g(window.center(), std::max(window.width(), window.height()) * 0.7);
        g.setColorAt(0, lamp.lighter(140));
        g.setColorAt(1, lamp.darker(130));
        QPainterPath shape;
        shape.addRoundedRect(window, 2, 2);
        p.fillPath(shape, g);
        bevel(p, window, true, 2);
    } else {
        // darker(420) divides the lamp's brightness by 4.2, so an unlit window keeps only a hint
        // of its hue.
        slot(p, window, lamp.darker(420), 2);
    }
    const QColor ink = colour(row, "ink", lit ? QColor(20, 20, 20) : QColor(120, 120, 120));
    // A switch more than 1.6 times as tall as it is wide, with a caption of two or more
    // characters, stacks one character per cell. For ON in a 50-px window, each cell is 25 px tall
    // and the cap is min(15, 0.7 × window width).
    if (r.height() > r.width() * 1.6 && text(row).size() > 1) {
        // Tall switch: letters stacked.
        const QString t = text(row);
        const qreal cell = window.height() / t.size();
        for (int i = 0; i < t.size(); ++i)
            drawText(p, QRectF(window.left(), window.top() + i * cell, window.width(), cell),
                     t.mid(i, 1), ink, std::min(cell * 0.6, window.width() * 0.7));
    } else {
        drawText(p, window, text(row), ink, capFor(window.size(), row));
    }
}

// Slider grooves: a recessed channel along the long side, with tick marks.
void groove(QPainter &p, const Row &row, const QRectF &r)
{
    // The orientation comes from the shape: taller than wide is vertical, and a square counts as
    // horizontal.
    const bool vertical = r.height() > r.width();
    const QColor fill = colour(row, "fill", QColor(20, 22, 25));
    // back=none leaves the ground transparent; otherwise it is filled, with the back option as the
    // colour when it parses.
    if (row.opts.value("back") != "none")
        fillSurface(p, r, colour(row, "back", QColor(40, 43, 48)), false);
    // The channel is 22% of the short side thick, at least 4 px, and it runs along the long side
    // with 2 px free at each end.
    const qreal t = std::max(4.0, (vertical ? r.width() : r.height()) * 0.22);
    const QRectF channel = vertical
                               ? QRectF(r.center().x() - t / 2, r.top() + 2, t, r.height() - 4)
                               : QRectF(r.left() + 2, r.center().y() - t / 2, r.width() - 4, t);
    // ticks=N draws a tick on each side of the channel every N px, and every third tick (n = 0, 3,
    // 6, ...) is 1.6 times longer. 0, a negative value or no option draws none.
    const int every = number(row, "ticks", 0);
    if (every > 0) {
        p.save();
        p.setPen(QPen(QColor(150, 150, 150), 1));
        const qreal len = (vertical ? r.width() : r.height()) * 0.2;
        int n = 0;
        // The loop stops at length - 1 so that the last tick lies on a pixel inside the image, and
        // +0.5 centres each 1-px line on a pixel.
        for (qreal s = 0; s <= (vertical ? r.height() : r.width()) - 1; s += every, ++n) {
            const qreal l = n % 3 == 0 ? len * 1.6 : len;
            if (vertical) {
                const qreal y = r.top() + s + 0.5;
                p.drawLine(QPointF(channel.left() - 2 - l, y), QPointF(channel.left() - 2, y));
                p.drawLine(QPointF(channel.right() + 2, y), QPointF(channel.right() + 2 + l, y));
            } else {
                const qreal x = r.left() + s + 0.5;
                p.drawLine(QPointF(x, channel.top() - 2 - l), QPointF(x, channel.top() - 2));
                p.drawLine(QPointF(x, channel.bottom() + 2), QPointF(x, channel.bottom() + 2 + l));
            }
        }
        p.restore();
    }
    // The channel is drawn after the ticks, with a corner radius of a third of its thickness.
    slot(p, channel, fill, t / 3);
    // QColor() is invalid, so the filled part appears only when a parsable lit colour is given; it
    // stays 2 px inside the channel's bevel.
    const QColor lit = colour(row, "lit", QColor());
    if (lit.isValid()) {
        // Filled part of the channel (the add-page of a gain slider).
        p.fillRect(channel.adjusted(2, 2, -2, -2), lit);
    }
}

// Slider handles and fader caps: a dark cap with light bands at both ends and
// a centre line, which is red while pressed (line=...). fit=W paints the cap
// in the left W columns only and leaves the rest clear, for a handle image
// wider than the slider that shows it (the slider cuts it at its own edge).
void handle(QPainter &p, const Row &row, const QRectF &image)
{
    // fit is clamped to 1..image width, so fit=0 gives a 1-px cap and an oversized fit gives the
    // full width; without fit the cap fills the image.
    const QRectF r(image.topLeft(), QSizeF(std::clamp<qreal>(number(row, "fit", int(image.width())),
                                                             1, image.width()),
                                           image.height()));
    // orient=v or orient=h overrides the shape, which otherwise makes a square handle vertical;
    // any other orient value counts as horizontal.
    const bool vertical = row.opts.value("orient", r.height() >= r.width() ? "v" : "h") == "v";
    keyBody(p, r, colour(row, "fill", QColor(58, 61, 66)), false, 3);
    const QColor band(210, 212, 215);
    const QColor line = colour(row, "line", QColor(15, 15, 15));
    p.save();
    if (vertical) {
        // The handle slides vertically: horizontal grip bands.
        const qreal b = std::max(2.0, r.height() * 0.12);
        // Bands are 12% of the handle's length, at least 2 px, and start 3 px in from each end;
        // the 2-px centre line crosses the middle.
        p.fillRect(QRectF(r.left() + 3, r.top() + 3, r.width() - 6, b), band);
        p.fillRect(QRectF(r.left() + 3, r.bottom() - 3 - b, r.width() - 6, b), band);
        p.fillRect(QRectF(r.left() + 2, r.center().y() - 1, r.width() - 4, 2), line);
    } else {
        const qreal b = std::max(2.0, r.width() * 0.12);
        p.fillRect(QRectF(r.left() + 3, r.top() + 3, b, r.height() - 6), band);
        p.fillRect(QRectF(r.right() - 3 - b, r.top() + 3, b, r.height() - 6), band);
        p.fillRect(QRectF(r.center().x() - 1, r.top() + 2, 2, r.height() - 4), line);
    }
    p.restore();
}

// Value boxes: a dark recessed field.
void edit(QPainter &p, const Row &row, const QRectF &r)
{
    // The default corner radius is 3, and text, ink and cap work as on keys.
    slot(p, r, colour(row, "fill", QColor(18, 20, 23)), number(row, "radius", 3));
    drawText(p, r, text(row), colour(row, "ink", kInk), capFor(r.size(), row));
}

// Drop-down arrows: a light triangle on a transparent ground.
void drop(QPainter &p, const Row &row, const QRectF &r)
{
    // The arrow points down unless arrow= says otherwise, and the ground stays transparent because
    // nothing else is painted.
    arrowGlyph(p, r.adjusted(1, 1, -1, -1), row.opts.value("arrow", "down"),
               colour(row, "ink", QColor(220, 220, 220)));
}

// Channel labels and status labels: a plate with a bright caption.
void label(QPainter &p, const Row &row, const QRectF &r)
{
    const QColor fill = colour(row, "fill", QColor(30, 32, 36));
    slot(p, r, fill, number(row, "radius", 3));
    // Captions of one or two characters are drawn 1.6 times taller than capFor gives, and drawText
    // still shrinks them to fit the box inset by 2 px.
    drawText(p, r.adjusted(2, 2, -2, -2), text(row), colour(row, "ink", Qt::white),
             capFor(r.size(), row) * (text(row).size() <= 2 ? 1.6 : 1.0));
}

// Level meters: segments lit (lit=1) or dark, the unlit cover of the gain view.
void meter(QPainter &p, const Row &row, const QRectF &r)
{
    p.fillRect(r, QColor(14, 15, 17));
    const bool lit = row.opts.value("lit") == "1";
    // The segment layout and colour bands match the panel's meter option; unlit segments keep
    // their hue with the brightness divided by 5.2.
    const int segments = int(r.height() / 5);
    for (int i = 0; i < segments; ++i) {
        const qreal f = qreal(i) / std::max(1, segments - 1);
        QColor c = f < 0.15   ? QColor(235, 60, 50)
                   : f < 0.35 ? QColor(240, 200, 50)
                              : QColor(70, 210, 90);
        if (!lit)
            c = c.darker(520);
        p.fillRect(QRectF(r.left() + 2, r.top() + i * 5 + 1, r.width() - 4, 3), c);
    }
}

// Lock overlays: transparent, with LOCK in large half-transparent capitals.
void lock(QPainter &p, const Row &row, const QRectF &r)
{
    // shade is the alpha of a black veil over the whole overlay; 0 or no option leaves it clear
    // outside the text.
    const int shade = number(row, "shade", 0);
    if (shade > 0)
        p.fillRect(r, QColor(0, 0, 0, shade));
    // The cap height is 30% of the overlay height up to 140 px, and the stroke weight is a seventh
    // of that: a 200-px overlay gives cap 60 and strokes of about 8.57 px.
    drawText(p, r, row.opts.value("text", "LOCK"), QColor(255, 255, 255, 110),
             std::min(r.height() * 0.3, 140.0), std::min(r.height() * 0.3, 140.0) / 7);
}

// The logo: a round badge with a sound wave.
void logo(QPainter &p, const Row &, const QRectF &r)
{
    const QRectF c = r.adjusted(1, 1, -1, -1);
    // The gradient centre is moved up and left by 20% of the badge size, so the badge looks lit
    // from the top left.
    QRadialGradient g(c.center() - QPointF(c.width() * 0.2, c.height() * 0.2), c.width() * 0.8);
    g.setColorAt(0, QColor(255, 196, 110));
    g.setColorAt(1, QColor(170, 80, 20));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(g);
    p.drawEllipse(c);
    QPainterPath wave;
    const int n = 48;
    // The wave spans 18% to 82% of the badge width in 48 segments and covers two full sine
    // periods. Its amplitude falls from 22% of the height at the left to 11% at the right, since 1
    // - t * 0.5 reaches 0.5.
    for (int i = 0; i <= n; ++i) {
        const qreal t = qreal(i) / n;
        const qreal x = c.left() + c.width() * (0.18 + 0.64 * t);
        const qreal y = c.center().y() - std::sin(t * 4 * M_PI) * c.height() * 0.22 * (1 - t * 0.5);
        if (i == 0)
            wave.moveTo(x, y);
        else
            wave.lineTo(x, y);
    }
    p.setBrush(Qt::NoBrush);
    // The stroke is a fourteenth of the badge width, but at least 1.5 px.
    p.setPen(QPen(QColor(25, 25, 25), std::max(1.5, c.width() / 14), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave);
}

// Graph points: a ring with a filled centre.
void point(QPainter &p, const Row &row, const QRectF &r)
{
    const QColor c = colour(row, "fill", QColor(240, 200, 60));
    p.setPen(QPen(QColor(10, 10, 10), 1));
    // The shading runs from a lighter centre to a darker rim; its radius is half the image width.
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, c.lighter(130));
    g.setColorAt(1, c.darker(150));
    p.setBrush(g);
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Separator lines: a dark band with a bright hairline through the middle.
void line(QPainter &p, const Row &row, const QRectF &r)
{
    fillSurface(p, r, colour(row, "fill", QColor(22, 24, 27)), false);
    // The hairline is 1 px tall through the vertical centre, in the amber accent, fading from
    // transparent at both ends to alpha 200 in the middle.
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(255, 174, 74, 0));
    g.setColorAt(0.5, QColor(255, 174, 74, 200));
    g.setColorAt(1, QColor(255, 174, 74, 0));
    p.fillRect(QRectF(r.left(), r.center().y() - 0.5, r.width(), 1), g);
}

} // namespace

QImage paint(const Row &row)
{
    // Painting starts on a fully transparent premultiplied image, so pixels a painter leaves
    // untouched stay clear; the result is converted to plain ARGB32 before it is returned.
    QImage image(row.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(row.size));
    // parseManifest admits only these kinds, so a row with any other kind gets back a fully
    // transparent image.
    if (row.kind == "panel")
        panel(p, row, r);
    else if (row.kind == "key")
        key(p, row, r);
    else if (row.kind == "switch")
        switchKey(p, row, r);
    else if (row.kind == "groove")
        groove(p, row, r);
    else if (row.kind == "handle")
        handle(p, row, r);
    else if (row.kind == "edit")
        edit(p, row, r);
    else if (row.kind == "drop")
        drop(p, row, r);
    else if (row.kind == "label")
        label(p, row, r);
    else if (row.kind == "meter")
        meter(p, row, r);
    else if (row.kind == "lock")
        lock(p, row, r);
    else if (row.kind == "logo")
        logo(p, row, r);
    else if (row.kind == "point")
        point(p, row, r);
    else if (row.kind == "line")
        line(p, row, r);
    // end() releases the painter before the image is converted and returned.
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace skingen

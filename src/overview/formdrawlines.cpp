/*
 * Draws the routing lines of the channel overview: for each input-output pair that a route source
 * reports as routed, a filled dot, three straight segments and a second filled dot, all in that
 * input's colour. Geometry and colours come from two constant tables indexed by input 0..3 and
 * output 0..7, and route() and inputColour() clamp their indices, so any int yields a table entry.
 * paintRoutes() takes the routing answer as a function, so paintEvent() feeds it the current
 * device's flags while another caller can pass a source of its own.
 */
#include "overview/formdrawlines.h"

#include "device/appstate.h"
#include "device/devicedata.h"

#include <QPainter>
#include <QPen>

namespace
{

// One table entry in the strip's pixels: top-left of the start dot, four path points (start, two
// bends, end), top-left of the end dot. For input A to OUT1 the line runs right along y 115 to x
// 53, up to y 11, then right to x 95; the 10 x 6 dot at (3, 112) is centred on (8, 115), and the
// 13 x 7 dot at (95, 8) sits on y 11.
struct RouteRow {
    int startX, startY;
    int path[4][2];
    int endX, endY;
};

// Hand-placed so that every vertical leg of one input has its own x and
// the lines of one input never run on top of each other.
constexpr RouteRow routeTable[FormDrawLines::inputCount][FormDrawLines::outputCount] = {
    // input A
    {{3, 112, {{8, 115}, {53, 115}, {53, 11}, {95, 11}}, 95, 8},
     {8, 122, {{13, 125}, {58, 125}, {58, 84}, {95, 84}}, 95, 81},
     {13, 132, {{18, 135}, {69, 135}, {69, 157}, {95, 157}}, 95, 154},
     {14, 142, {{19, 145}, {66, 145}, {66, 230}, {95, 230}}, 95, 227},
     {14, 152, {{19, 155}, {61, 155}, {61, 303}, {95, 303}}, 95, 300},
     {13, 162, {{18, 165}, {57, 165}, {57, 376}, {95, 376}}, 95, 373},
     {8, 171, {{13, 174}, {52, 174}, {52, 449}, {95, 449}}, 95, 446},
     {3, 180, {{8, 183}, {47, 183}, {47, 522}, {95, 522}}, 95, 519}},
    // input B
    {{3, 192, {{8, 195}, {33, 195}, {33, 25}, {92, 25}}, 92, 22},
     {8, 202, {{13, 205}, {40, 205}, {40, 98}, {92, 98}}, 92, 95},
     {13, 212, {{17, 215}, {51, 215}, {51, 171}, {92, 171}}, 92, 168},
     {14, 222, {{18, 225}, {49, 225}, {49, 244}, {92, 244}}, 92, 241},
     {14, 232, {{18, 235}, {46, 235}, {46, 317}, {92, 317}}, 92, 314},
     {13, 242, {{17, 245}, {42, 245}, {42, 390}, {92, 390}}, 92, 387},
     {8, 251, {{13, 254}, {38, 254}, {38, 463}, {92, 463}}, 92, 460},
     {3, 260, {{8, 263}, {33, 263}, {33, 536}, {92, 536}}, 92, 533}},
    // input C
    {{3, 272, {{8, 275}, {70, 275}, {70, 40}, {92, 40}}, 92, 37},
     {8, 282, {{13, 285}, {75, 285}, {75, 113}, {92, 113}}, 92, 110},
     {13, 292, {{18, 295}, {79, 295}, {79, 186}, {92, 186}}, 92, 183},
     {14, 302, {{18, 304}, {83, 304}, {83, 259}, {92, 259}}, 92, 256},
     {14, 312, {{18, 315}, {83, 315}, {83, 332}, {92, 332}}, 92, 329},
     {13, 322, {{17, 325}, {80, 325}, {80, 405}, {92, 405}}, 92, 402},
     {8, 331, {{13, 334}, {76, 334}, {76, 478}, {92, 478}}, 92, 475},
     {3, 340, {{8, 343}, {70, 343}, {70, 551}, {92, 551}}, 92, 548}},
    // input D
    {{2, 352, {{7, 355}, {62, 355}, {62, 54}, {95, 54}}, 95, 51},
     {7, 362, {{13, 365}, {66, 364}, {66, 127}, {95, 127}}, 95, 124},
     {12, 372, {{18, 375}, {70, 375}, {70, 200}, {95, 200}}, 95, 197},
     {13, 382, {{18, 385}, {75, 385}, {75, 273}, {95, 273}}, 95, 270},
     {13, 392, {{18, 395}, {78, 395}, {78, 346}, {95, 346}}, 95, 343},
     {12, 402, {{17, 405}, {75, 405}, {75, 419}, {95, 419}}, 95, 416},
     {7, 411, {{13, 414}, {70, 414}, {70, 492}, {95, 492}}, 95, 489},
     {2, 420, {{8, 423}, {65, 423}, {65, 565}, {95, 565}}, 95, 562}},
};

// RGB per input, indexed like the first index of routeTable; one colour serves both the pen and
// the dot fill.
constexpr int inputRgb[FormDrawLines::inputCount][3] = {
    {252, 213, 82}, // A
    {4, 228, 7},    // B
    {228, 4, 4},    // C
    {79, 100, 205}, // D
};

} // namespace

FormDrawLines::FormDrawLines(QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FormDrawLines"));
    setWindowTitle(QStringLiteral("Form"));
    // 115 x 571 holds every table entry: the farthest end dot, at (95, 562) and 13 x 7, ends at x
    // 108 and y 569.
    resize(115, 571);
}

// False with no AppState, no current device or an index out of range; otherwise any nonzero flag
// counts as routed.
bool FormDrawLines::currentDeviceRoutes(int input, int output)
{
    const AppState *state = appstate();
    if (!state || !state->curdevice || input < 0 || input >= inputCount || output < 0 ||
        output >= outputCount)
        return false;
    return state->curdevice->routinglines[input][output] != 0;
}

FormDrawLines::Route FormDrawLines::route(int input, int output)
{
    // Out-of-range indices are clamped, not refused: route(5, -2) gives the geometry of input D to
    // OUT1.
    input = qBound(0, input, inputCount - 1);
    output = qBound(0, output, outputCount - 1);
    const RouteRow &row = routeTable[input][output];
    Route r;
    r.startDot = QRect(row.startX, row.startY, 10, 6);
    for (int i = 0; i < 4; ++i)
        r.path[i] = QPoint(row.path[i][0], row.path[i][1]);
    r.endDot = QRect(row.endX, row.endY, 13, 7);
    return r;
}

QColor FormDrawLines::inputColour(int input)
{
    // Clamped like route(): input 9 gets input D's colour.
    input = qBound(0, input, inputCount - 1);
    return QColor(inputRgb[input][0], inputRgb[input][1], inputRgb[input][2]);
}

void FormDrawLines::paintRoutes(QPainter &painter, const RouteSource &source)
{
    // An empty source draws nothing.
    if (!source)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int input = 0; input < inputCount; ++input) {
        const QColor colour = inputColour(input);
        painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter.setBrush(QBrush(colour, Qt::SolidPattern));
        for (int output = 0; output < outputCount; ++output) {
            // The source is asked once per pair, 32 times per paint, and pairs it rejects are
            // skipped.
            if (!source(input, output))
                continue;
            const Route r = route(input, output);
            painter.drawEllipse(r.startDot);
            painter.drawLine(r.path[0], r.path[1]);
            painter.drawLine(r.path[1], r.path[2]);
            painter.drawLine(r.path[2], r.path[3]);
            painter.drawEllipse(r.endDot);
        }
    }
}

void FormDrawLines::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The static function converts to a RouteSource, so the flags are read while painting and a
    // repaint() shows the device current at that moment.
    paintRoutes(painter, &FormDrawLines::currentDeviceRoutes);
}

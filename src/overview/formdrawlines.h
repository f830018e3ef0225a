#pragma once
// The routing-line painter of the channel overview: for every input routed
// to an output, a coloured line from a dot beside the input to a dot beside
// the output, one colour per input.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>

class QPainter;

class FormDrawLines : public QWidget
{
    Q_OBJECT
public:
    // Answers whether input 0..3 (A..D) feeds output 0..7 (OUT1..OUT8).
    using RouteSource = std::function<bool(int input, int output)>;

    // One route in the strip's own pixel coordinates.
    struct Route {
        QRect startDot;             // 10 x 6
        std::array<QPoint, 4> path; // start, first bend, second bend, end
        QRect endDot;               // 13 x 7
    };

    static constexpr int inputCount = 4;
    static constexpr int outputCount = 8;

    explicit FormDrawLines(QWidget *parent = nullptr);

    // Geometry of the route from input (0..3) to output (0..7).
    static Route route(int input, int output);
    static QColor inputColour(int input);

    // The routing-line flags of the current device, read at each call;
    // nothing is routed while no device is current.
    static bool currentDeviceRoutes(int input, int output);

    // Draws every route that the source reports, inputs A to D in turn, so
    // that later inputs lie over earlier ones where lines cross.
    static void paintRoutes(QPainter &painter, const RouteSource &source);

protected:
    // Draws the routing-line flags of the current device as they are now.
    void paintEvent(QPaintEvent *event) override;
};

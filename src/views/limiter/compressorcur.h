#pragma once
// The limiter's transfer curve for one channel, with two handles that the
// user drags: the threshold handle where the curve leaves the diagonal and the
// ratio handle at the right edge. The widget knows nothing of channels or
// devices: the page loads knee, ratio index and threshold into it, and takes a
// dragged value over when the widget emits updateholdvalues().
//
// Each setter asks for one repaint; painting itself never asks for another.
// The picture is drawn into a cached image, which a paint draws afresh only
// when a value that the picture shows has changed since it was drawn; the
// frame and grid, which no value changes, are drawn once and copied under
// every redraw.

#include "views/limiter/transfercurve.h"

#include <QWidget>

#include <memory>
#include <optional>

class QImage;

class CompressorCur : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kImageSize = 283;

    explicit CompressorCur(QWidget *parent = nullptr);
    ~CompressorCur() override;

    // Knee byte of the shown channel: 0 off, 1 hard knee, 2..6 soft knees,
    // 7 and above draw no curve.
    quint8 knee() const { return kneebyte; }
    void setknee(quint8 knee);

    // Ratio index 0..9 (1.2:1 .. 128:1); above 9 counts as 128:1.
    quint8 ratioindex() const { return ratio; }
    void setratioindex(quint8 index);

    // Threshold in dBu, drawn as it is set.
    float threshold() const { return thresholddb; }
    void setthreshold(float db);

    // Limits of a threshold drag, in dBu (16 and -20 after construction).
    float thresholdmaximum() const { return thresholdmax; }
    void setthresholdmaximum(float db);
    float thresholdminimum() const { return thresholdmin; }
    void setthresholdminimum(float db);

    // While on, the ratio handle is drawn and can be dragged and the curve
    // rises by 1/ratio above the threshold; while off, it runs flat from the
    // threshold (off after construction).
    bool ratiohandle() const { return ratiohandleon; }
    void setratiohandle(bool on);

    // Handle held by the mouse: -1 none, 0 threshold, 1 ratio.
    int activehandle() const { return active; }

    // Handle whose drag last changed a value (0 after construction); taking it
    // leaves -1 behind.
    int lastmovedhandle() const { return lastmoved; }
    int takelastmovedhandle();

    // Handle points as the last paint, press or ratio drag worked them out.
    QPoint thresholdpoint() const { return handles.threshold; }
    QPoint ratiopoint() const { return handles.ratio; }

signals:
    void updateholdvalues();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Everything the picture depends on: equal values draw equal pixels.
    struct Picture {
        QPoint threshold;
        QPoint ratio;
        quint8 knee = 0;
        qint8 active = -1;
        bool ratiohandle = false;
        bool operator==(const Picture &o) const
        {
            return threshold == o.threshold && ratio == o.ratio && knee == o.knee &&
                   active == o.active && ratiohandle == o.ratiohandle;
        }
        bool operator!=(const Picture &o) const { return !(*this == o); }
    };

    transfercurve::Points currentpoints() const;
    // The cached image redrawn for the current values: the grid copied in,
    // then curve, handles and fill, in that order.
    void drawcurve();
    // One drag step of handle h to the (pulled-down) point.
    void dragstep(int h, QPoint pos);

    qint8 active = -1;
    qint8 lastmoved = 0;
    quint8 kneebyte = 0;
    std::unique_ptr<QImage> cache;
    // The cleared image with the frame and grid on it (made at the first
    // paint), and what the cached image shows (none before the first paint).
    std::unique_ptr<QImage> grid;
    std::optional<Picture> drawn;
    transfercurve::Points handles;
    quint8 ratio = 0;
    bool ratiohandleon = false;
    float thresholdmax = 16.0f;
    float thresholdmin = -20.0f;
    float thresholddb = 10.0f;
};

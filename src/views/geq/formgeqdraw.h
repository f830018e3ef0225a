#pragma once
// The graph frame of the graphic EQ page (860 x 260): the shared response
// graph background, the dB and frequency scale labels, and the curve widget
// `widgetgeqshow` at (30, 13).

#include <QWidget>

#include <memory>

namespace Ui
{
class FormGeqDraw;
}

class FormShowDraw;

class FormGeqDraw : public QWidget
{
    Q_OBJECT
public:
    explicit FormGeqDraw(QWidget *parent = nullptr);
    ~FormGeqDraw() override;

    // Passes band and text on to the curve widget's marker.
    void setbandmarker(int band, const QString &text);

    FormShowDraw *showdraw() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui::FormGeqDraw> ui;
};

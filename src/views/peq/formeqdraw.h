#pragma once
// The frame of the parametric response graph (860 x 260): the shared graph
// background, the scale labels and the curve widget `widgetshow` at (30, 13),
// whose three edit signals it passes on under the same names.

#include <QWidget>

class CCurveWidget;

namespace Ui
{
class FormEqDraw;
}

class FormEqDraw : public QWidget
{
    Q_OBJECT
public:
    explicit FormEqDraw(QWidget *parent = nullptr);
    ~FormEqDraw() override;

    CCurveWidget *curve() const;

signals:
    void btnschangevalue(int btnnum, int freqvalue, int gainvalue);
    void btnschanged(int btn);
    void btnscutchangevalue(int btnnum, int freqvalue);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::FormEqDraw *ui;
};

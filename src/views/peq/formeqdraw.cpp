/*
 * Hosts the curve widget from the generated form and re-emits its three edit signals as its own,
 * with the same arguments. Each repaint draws the shared graph background, which the child curve
 * widget then covers.
 */
#include "views/peq/formeqdraw.h"

#include "ui_formeqdraw.h"
#include "views/peq/ccurvewidget.h"
#include "views/peq/graphbackground.h"

#include <QPainter>

FormEqDraw::FormEqDraw(QWidget *parent) : QWidget(parent), ui(new Ui::FormEqDraw)
{
    ui->setupUi(this);
    // Signal-to-signal connections let listeners of the frame get curve edits without reaching
    // into the child widget.
    connect(ui->widgetshow, &CCurveWidget::btnschangevalue, this, &FormEqDraw::btnschangevalue);
    connect(ui->widgetshow, &CCurveWidget::btnschanged, this, &FormEqDraw::btnschanged);
    connect(ui->widgetshow, &CCurveWidget::btnscutchangevalue, this,
            &FormEqDraw::btnscutchangevalue);
}

FormEqDraw::~FormEqDraw()
{
    delete ui;
}

CCurveWidget *FormEqDraw::curve() const
{
    return ui->widgetshow;
}

void FormEqDraw::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawgraphbackground(painter);
}

/*
 * Paints the shared response-graph background under the graphic EQ graph on every paint, and
 * passes band markers through to the curve widget that the form builds.
 */
#include "views/geq/formgeqdraw.h"

#include "ui_formgeqdraw.h"
#include "views/geq/formshowdraw.h"
#include "views/peq/graphbackground.h"

#include <QPainter>

FormGeqDraw::FormGeqDraw(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::FormGeqDraw>())
{
    ui->setupUi(this);
}

FormGeqDraw::~FormGeqDraw() = default;

void FormGeqDraw::setbandmarker(int band, const QString &text)
{
    ui->widgetgeqshow->setbandmarker(band, text);
}

FormShowDraw *FormGeqDraw::showdraw() const
{
    return ui->widgetgeqshow;
}

void FormGeqDraw::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawgraphbackground(painter);
}

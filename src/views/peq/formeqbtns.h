#pragma once
// The seven parametric band strips of one channel, embedded in the PEQ page
// as `widgeteqbtn` and scrolled there in whole strips. For now it builds its
// form (src/forms/formeqbtns.ui) and nothing else: the controls' behaviour
// comes with the page.

#include <QWidget>

namespace Ui
{
class Formeqbtns;
}

class Formeqbtns : public QWidget
{
    Q_OBJECT
public:
    explicit Formeqbtns(QWidget *parent = nullptr);
    ~Formeqbtns() override;

private:
    Ui::Formeqbtns *ui;
};

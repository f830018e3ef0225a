#pragma once
// Stand-in for the device and program view: it builds its form and carries
// the signals and operations that the main window and the tool bar use, so
// that every connection is made; the status display, the program list and the
// program operations come with the real view.

#include <QWidget>

namespace Ui
{
class FormSetView;
}

class FormSetView : public QWidget
{
    Q_OBJECT
public:
    explicit FormSetView(QWidget *parent = nullptr);
    ~FormSetView() override;

    // Reached only through the refprogram() signals of the main window and
    // the tool bar: no widget of the form is named btn_ref1, so it is a plain
    // member function, which connection by name does not look at.
    void on_btn_ref1_clicked();

signals:
    void updataallviews();

public slots:
    void refreshdata();

private:
    Ui::FormSetView *ui;
};

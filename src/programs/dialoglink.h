#pragma once
// Stand-in for the link dialog: it builds its form, closes on its exit button
// and carries the operations that its openers use, so that every connection
// is made; the requests to the processor come with the real dialog.

#include <QDialog>

namespace Ui
{
class DialogLink;
}

class DialogLink : public QDialog
{
    Q_OBJECT
public:
    explicit DialogLink(QWidget *parent = nullptr);
    ~DialogLink() override;
    void initlinkdlg(quint8 modelcode);

signals:
    void updataallviews();

private slots:
    void on_pushButton_close_clicked();

private:
    Ui::DialogLink *ui;
};

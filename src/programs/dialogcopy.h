#pragma once
// Stand-in for the copy dialog: it builds its form, closes on its exit button
// and carries the operations that its openers use, so that every connection
// is made; the requests to the processor come with the real dialog.

#include <QDialog>

namespace Ui
{
class DialogCopy;
}

class DialogCopy : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCopy(QWidget *parent = nullptr);
    ~DialogCopy() override;
    void initcopydlg(quint8 modelcode);

signals:
    void updataallviews();

private slots:
    void on_pushButton_copy_clicked();

private:
    Ui::DialogCopy *ui;
};

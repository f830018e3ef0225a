#pragma once
// Asks for the name of a program before the tool bar writes it to a file.
// The caller runs it with exec(), ignores exec's result and reads
// isaccepted() (true only after OK) and name() (empty unless OK was pressed).

#include <QDialog>
#include <QString>

namespace Ui
{
class DialogStr;
}

class DialogStr : public QDialog
{
    Q_OBJECT
public:
    explicit DialogStr(QWidget *parent = nullptr);
    ~DialogStr() override;

    bool isaccepted() const { return m_accepted; }
    QString name() const { return m_name; }

private slots:
    void on_pushButton_ok1_clicked();
    void on_pushButton_cancel2_clicked();

private:
    bool m_accepted = false;
    QString m_name;
    Ui::DialogStr *ui;
};

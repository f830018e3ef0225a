#pragma once
// Asks for the user program number ("ID: 01" to "ID: 30") and the name under
// which Save Program stores the running settings. The caller prepares it
// (setnewid, setnewname), runs it with exec(), ignores exec's result and reads
// isaccepted() (true only after OK), index() (0 to 29 for program 1 to 30)
// and name(); index and name stay 0 and empty unless OK was pressed.

#include <QDialog>
#include <QString>

namespace Ui
{
class DialogInputStr;
}

class DialogInputStr : public QDialog
{
    Q_OBJECT
public:
    explicit DialogInputStr(QWidget *parent = nullptr);
    ~DialogInputStr() override;

    // Preselects the entry of cbxnewid (0 to 29); other values change nothing.
    void setnewid(int index);
    // Shows the name without its leading and trailing blanks.
    void setnewname(const QString &name);

    bool isaccepted() const { return m_accepted; }
    QString name() const { return m_name; }
    int index() const { return m_index; }

private slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_2_clicked();

private:
    bool m_accepted = false;
    QString m_name;
    int m_index = 0;
    Ui::DialogInputStr *ui;
};

#pragma once
// The about box: family logo, served models, maker, version, build date and
// revision, with OK and Cancel that both just close it. Built once at start-up
// as a child of the main window and shown modally from "Help", "About".

#include <QDialog>

namespace Ui
{
class DialogAbout;
}

class DialogAbout : public QDialog
{
    Q_OBJECT

public:
    explicit DialogAbout(QWidget *parent = nullptr);
    ~DialogAbout() override;

private:
    Ui::DialogAbout *ui;
};

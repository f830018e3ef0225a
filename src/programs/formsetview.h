#pragma once
// The device and program view ("Set Device View"): shows the selected
// processor as its DeviceData describes it (model, ID, connection, lock state,
// running program, where the views' data came from) and lists its 30 user and
// 10 preset programs by name. Showing never writes the store and sends
// nothing.

#include <QWidget>

#include <array>

class QCloseEvent;
class QPushButton;
class QTableWidget;
class DeviceData;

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
    // Status fields, program buttons and both program tables from the current
    // DeviceData.
    void refreshdata();

private slots:
    // Both program tables from the name table of the current DeviceData.
    void refreshprogram();
    // Row `index` (0..29) of the user table from the entry of program index + 1.
    void refreshsaveedprogram(int index);

protected:
    // Closing only hides the view's sub-window.
    void closeEvent(QCloseEvent *event) override;

private:
    // Clears model, ID and program number and shows the idle status text.
    void resetstatusedits();
    // Shows or hides the program buttons by the online flag and LockState.
    void updateprogrambtns(const DeviceData &device);
    // User-table row `row` from the name table of `device`.
    void showuserprogram(const DeviceData &device, int row);

    Ui::FormSetView *ui;
    // The eight program buttons whose visibility follows the device state;
    // the first one (Load Program) stays visible while a locked device is
    // online.
    std::array<QPushButton *, 8> m_programbtns{};
};

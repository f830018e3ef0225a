#pragma once
// The device and program view ("Set Device View"): shows the selected
// processor as its DeviceData describes it (model, ID, connection, lock state,
// running program, where the views' data came from) and lists its 30 user and
// 10 preset programs by name. Showing never writes the store and sends
// nothing.
//
// Its operations (formsetview_programs.cpp) connect and disconnect the
// device, read the program list, recall, store, delete and reset programs and
// read the running program. Each asks the processor in bounded waits or
// request cycles (device/connection.h, device/requestcycle.h), holds the busy
// state while it waits (no second operation, no device switch; it keeps the
// DeviceData it started on), shows progress only through the dialog seam and
// closes it, and restores the cursor, on every way out.
//
// Like every view of the current device it owns a DeviceView: closing the
// view hides its sub-window. Its operations refuse to start while a busy
// operation runs; the helper enables and disables none of its widgets.

#include "views/deviceview.h"

#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>

class QKeyEvent;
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
    // member function, which connection by name does not look at. Reads the
    // program list unless it is valid already.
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

    // Connect or disconnect the current device, by the button's caption.
    void on_btnconnect_clicked();
    // Reads the names of all 40 programs, always.
    void on_btn_ref_clicked();
    // Reads the running program into the working program ("Load Data").
    void on_btnloadcurdata_clicked();
    // Recalls the selected program, then reads it back.
    void on_btn_loadprogram_clicked();
    // Stores the running settings as a user program under a new name.
    void on_btnloadcurdata_2_clicked();
    // Deletes the selected user program.
    void on_btndelete_clicked();
    // Resets all programs, re-reads the names and the running program.
    void on_btnreset_clicked();

private:
    // Clears model, ID and program number and shows the idle status text.
    void resetstatusedits();
    // Shows or hides the program buttons by the online flag and LockState.
    void updateprogrambtns(const DeviceData &device);
    // User-table row `row` from the name table of `device`.
    void showuserprogram(const DeviceData &device, int row);

    // --- Program operations (formsetview_programs.cpp).
    // The program list refresh; `onlyifinvalid`: nothing while the list is
    // valid.
    void refreshlist(bool onlyifinvalid);
    // Reads the running program of `device` into its working program and
    // refreshes every view; false when not every block came (nothing is
    // unpacked then). The caller reports the failure.
    bool loadrunningprogram(DeviceData &device);
    // Re-reads the name of program p (1..40) after a store, delete or
    // reset; false (the list marked invalid, the box shown) when it does not
    // come. `aftercycle` gets the cycle number.
    bool rereadname(DeviceData &device, int program,
                    const std::function<void(int cycle)> &aftercycle = {});
    // Program 1..40 of the current row of the table on the current tab.
    int selectedprogram() const;

    Ui::FormSetView *ui;
    DeviceView m_view;
    // The eight program buttons whose visibility follows the device state;
    // the first one (Load Program) stays visible while a locked device is
    // online.
    std::array<QPushButton *, 8> m_programbtns{};

    // --- The link, copy, device-lock and project-lock dialogs, and the
    // hidden gesture that opens the project-lock dialog
    // (formsetview_lock.cpp).
public:
    // The gesture: these three keys pressed in this order, other keys in
    // between ignored, no time limit.
    static constexpr std::array<int, 3> kProjectLockKeys = {Qt::Key_P, Qt::Key_L, Qt::Key_K};

protected:
    // Follows the gesture; the view consumes every key press that reaches it.
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_pushButton1_clicked();   // copy dialog
    void on_pushButton_21_clicked(); // link dialog
    void on_pushButton_31_clicked(); // device-lock dialog
    void on_pushButton_41_clicked(); // project-lock dialog (the button stays hidden)

private:
    int m_gesturestep = 0; // 0, then 10, 20, 30 as the gesture's keys come

    // --- Program files on the PC and the logo (formsetview_files.cpp).
private slots:
    // Save to PC: the selected program, read from the processor, to a
    // single-program file.
    void on_btnloadcurdata_3_clicked();
    // Load from PC: a single-program file into the selected user program.
    void on_btnloadFromPc_clicked();
    // Save all to PC: user programs 1..30 to an all-programs file.
    void on_btnloadcurdata_4_clicked();
    // Load all from PC: an all-programs file into user programs 1..30.
    void on_btnloadcurdata_5_clicked();
    // Load Log: a picture file reduced to the logo bitmap and previewed.
    void on_pushButton_51_clicked();
    // Mody: the logo bitmap sent to the processor.
    void on_pushButton_61_clicked();

private:
    // Writes the staged image into `program` under a progress window
    // labelled `label`, pauses 100 ms before each value of `after` (-1: a
    // pause without a value), then re-reads the program's name. A failure
    // gets its box; false when the operation cannot go on.
    bool writestagedprogram(DeviceData &device, int program, const QString &label,
                            std::initializer_list<int> after);
};

#include "programs/formsetview.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/models.h"
#include "programs/programnames.h"

#include "ui_formsetview.h"

#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <algorithm>
#include <initializer_list>

namespace
{
constexpr int kUserPrograms = 30;   // programs 1..30, rows 0..29 of the user table
constexpr int kPresetPrograms = 10; // programs 31..40, rows 0..9 of the preset table
constexpr int kFirstPreset = 31;
constexpr int kRowHeight = 20;

DeviceData *current()
{
    AppState *state = appstate();
    return state ? state->curdevice : nullptr;
}

// Writes `text` into cell (row, column), creating the cell's item when it
// has none.
void setcell(QTableWidget *table, int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = table->item(row, column))
        item->setText(text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
}

// Keeps the last column of a table inside the table's viewport: it has its
// own width, or what the other columns leave when that is less (the user
// table's name column once the vertical scroll bar takes its room). So the
// table never scrolls sideways, not even to show a clicked name, and the row
// numbers in column 0 always show.
class LastColumnFit : public QObject
{
public:
    LastColumnFit(QTableWidget *table, int width) : QObject(table), m_table(table), m_width(width)
    {
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const int last = m_table->columnCount() - 1;
            int others = 0;
            for (int c = 0; c < last; ++c)
                others += m_table->columnWidth(c);
            const int room = m_table->viewport()->width() - others;
            m_table->setColumnWidth(last, std::max(1, std::min(m_width, room)));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableWidget *m_table;
    int m_width;
};

// Column widths, hidden headers, the row numbers in column 0, empty items in
// columns 1..emptycolumns and the row height.
void preparetable(QTableWidget *table, std::initializer_list<int> widths, int rows,
                  int emptycolumns)
{
    // Qt clamps a section to the header's minimum size, which follows the
    // font; the program-number column is meant to be 1 pixel wide.
    table->horizontalHeader()->setMinimumSectionSize(1);
    int column = 0;
    for (int width : widths)
        table->setColumnWidth(column++, width);
    new LastColumnFit(table, *(widths.end() - 1));
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    for (int row = 0; row < rows; ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        for (int c = 1; c <= emptycolumns; ++c)
            table->setItem(row, c, new QTableWidgetItem());
        table->setRowHeight(row, kRowHeight);
    }
    table->selectRow(0);
}

// Name of program p (1..40) as the tables show it.
QString shownentryname(const DeviceData &device, int program)
{
    return printablename(device.nameentry(program - 1));
}
} // namespace

FormSetView::FormSetView(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormSetView), m_view(this, ViewSet)
{
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral("/gain/skin/crcone1.png")));

    m_programbtns = {ui->btn_loadprogram,  ui->btnloadcurdata_2, ui->btndelete,
                     ui->btnreset,         ui->btnloadcurdata_3, ui->btnloadFromPc,
                     ui->btnloadcurdata_4, ui->btnloadcurdata_5};
    for (QPushButton *b : m_programbtns)
        Q_ASSERT(b);

    resetstatusedits();
    preparetable(ui->progwidget, {25, 1, 45, 170}, kUserPrograms, 2);
    preparetable(ui->effectwidget, {25, 1, 190}, kPresetPrograms, 1);

    ui->Editdata->setText(QStringLiteral("   PC Init Data"));
    ui->Editname1->setText(QStringLiteral("   TARVELCOMBRIX"));

    const std::initializer_list<QWidget *> hidden = {
        ui->pushButton_61,    ui->btnloadcurdata,   ui->btn_loadprogram, ui->btndelete,
        ui->btnreset,         ui->btnloadcurdata_3, ui->btnloadFromPc,   ui->btnloadcurdata_4,
        ui->btnloadcurdata_5, ui->label_2,          ui->label_15,        ui->pushButton_41,
        ui->Editsettimes};
    for (QWidget *w : hidden)
        w->hide();
    ui->pushButton_21->show();

    // No control of the view counts as an edit, so the busy state disables
    // none (its operations refuse to start while another runs), and the
    // status fields stay disabled as the form made them.
    m_view.seteditcontrols({});
    m_view.keepdisabled({ui->Editsettype, ui->Editsetid, ui->Editsetstatus, ui->Editsetproid,
                         ui->Editdata, ui->Editname1, ui->Editsettimes},
                        true);

    // Key presses reach the view (the hidden project-lock gesture).
    setFocusPolicy(Qt::StrongFocus);
}

FormSetView::~FormSetView()
{
    delete ui;
}

void FormSetView::resetstatusedits()
{
    ui->Editsettype->clear();
    ui->Editsetid->clear();
    ui->Editsetstatus->setText(QStringLiteral("   disconnect"));
    ui->Editsetproid->clear();
}

void FormSetView::updateprogrambtns(const DeviceData &device)
{
    const bool online = device.online;
    const bool unlocked = device.lockstate == 0;
    m_programbtns[0]->setVisible(online);
    for (size_t i = 1; i < m_programbtns.size(); ++i)
        m_programbtns[i]->setVisible(online && unlocked);
}

void FormSetView::refreshdata()
{
    const DeviceData *device = current();
    if (!device)
        return;
    refreshprogram();
    updateprogrambtns(*device);
    ui->Editname1->setText(QStringLiteral("    ") + printablename(device->programname()));
    resetstatusedits();
    ui->Editsettype->setText(modelname(device->modelcode));
    ui->Editsetid->setText(QString::number(device->deviceid));
    if (device->online) {
        ui->Editsetstatus->setText(QStringLiteral("   Connecting"));
        ui->btnconnect->setText(QStringLiteral("Disconnect"));
        ui->pushButton_31->setText(device->lockstate != 0 ? QStringLiteral("UNLOCK")
                                                          : QStringLiteral("LOCK"));
        ui->pushButton_41->setText(device->projectlockstate == 1 ? QStringLiteral("UNLOCK")
                                                                 : QStringLiteral("LOCK"));
        ui->Editsettimes->setText(QString::number(device->restartcount));
        ui->Editsetproid->setText(QStringLiteral("     ") + QString::number(device->curprogram));
        ui->Editdata->setText(QStringLiteral("   Online Data"));
    } else {
        // The lock captions and the restart count keep what they show.
        ui->Editdata->setText(QStringLiteral("    PC Init Data"));
        ui->Editsetstatus->setText(QStringLiteral("   Disconnect"));
        ui->btnconnect->setText(QStringLiteral("   Connect"));
        ui->Editsetproid->clear();
    }
}

void FormSetView::showuserprogram(const DeviceData &device, int row)
{
    const ProgramNameEntry &entry = device.nametable[size_t(row)];
    setcell(ui->progwidget, row, 1, QString::number(entry.number));
    setcell(ui->progwidget, row, 2,
            entry.exists != 0 ? QStringLiteral("have") : QStringLiteral("no"));
    setcell(ui->progwidget, row, 3, shownentryname(device, row + 1));
}

void FormSetView::refreshprogram()
{
    const DeviceData *device = current();
    if (!device)
        return;
    for (int row = 0; row < kUserPrograms; ++row)
        showuserprogram(*device, row);
    for (int row = 0; row < kPresetPrograms; ++row) {
        const int program = kFirstPreset + row;
        const ProgramNameEntry &entry = device->nametable[size_t(program - 1)];
        setcell(ui->effectwidget, row, 1, QString::number(entry.number));
        setcell(ui->effectwidget, row, 2, shownentryname(*device, program));
    }
}

void FormSetView::refreshsaveedprogram(int index)
{
    const DeviceData *device = current();
    if (!device || index < 0 || index >= kUserPrograms)
        return;
    showuserprogram(*device, index);
}

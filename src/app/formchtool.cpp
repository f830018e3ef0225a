#include "app/formchtool.h"

#include "device/appstate.h"
#include "device/models.h"
#include "protocol/hextext.h"

#include "ui_formchtool.h"

namespace
{
// A button's own style sheet wins over the window's in every state, so it
// names the colours of both looks: cyan (online) or light grey (offline) on
// the dark key, dark teal (online) or black (offline) on the orange key that
// the window's style gives a checked button and one under the mouse.
constexpr QLatin1String
    kOnlineStyle("QPushButton { color:rgb(0,200,200); } "
                 "QPushButton:checked, QPushButton:hover { color:rgb(0,80,80); }");
constexpr QLatin1String kOfflineStyle("QPushButton { color:rgb(200,200,200); } "
                                      "QPushButton:checked, QPushButton:hover { color:black; }");
} // namespace

QString devicecaption(std::uint8_t modelcode, std::uint8_t deviceid)
{
    const QString digits = QStringLiteral("%1").arg(deviceid, 2, 16, QLatin1Char('0'));
    const QString name = modelname(modelcode);
    return name.isEmpty() ? digits : name + QLatin1Char(':') + digits;
}

FormChTool::FormChTool(QWidget *parent) : QWidget(parent), ui(new Ui::FormChTool)
{
    ui->setupUi(this);
    m_buttons = {ui->btnleftmvl,   ui->btnlefttsk,   ui->btnlefttsk_2, ui->btnleftmvl_2,
                 ui->btnleftmvl_3, ui->btnleftmvl_4, ui->btnleftmvl_5, ui->btnleftmvl_6,
                 ui->btnleftmvl_7, ui->btnleftmvl_8, ui->btnleftmvl_9, ui->btnleftmvl_10,
                 ui->btnleftmvl_11};
    AppState *state = appstate();
    state->btnused.fill(0);
    state->btnonline.fill(0);
    for (QPushButton *b : m_buttons)
        b->hide();
}

FormChTool::~FormChTool()
{
    delete ui;
}

QPushButton *FormChTool::button(int slot) const
{
    return slot >= 0 && slot < kButtonCount ? m_buttons[static_cast<size_t>(slot)] : nullptr;
}

void FormChTool::refreshguibtns(int btnnums)
{
    const AppState *state = appstate();
    for (QPushButton *b : m_buttons)
        b->hide();
    for (int k = 0; k < kButtonCount; ++k) {
        const auto i = static_cast<size_t>(k);
        if (!state->btnused[i])
            continue;
        m_buttons[i]->setStyleSheet(state->btnonline[i] ? QString(kOnlineStyle)
                                                        : QString(kOfflineStyle));
        m_buttons[i]->setText(state->btncaption(k));
        m_buttons[i]->show();
    }
    if (btnnums >= 1 && btnnums <= kButtonCount) {
        m_buttons[static_cast<size_t>(btnnums - 1)]->setChecked(true);
        selectslot(btnnums - 1);
    }
}

void FormChTool::selectslot(int slot)
{
    AppState *state = appstate();
    if (state->busy) {
        // A search or connect is running: the current device stays, and so
        // does the check mark on its button.
        keepcurrentcheck();
        return;
    }
    // The pair read from the caption is only asked for: startgui makes that
    // device current, store, model code and ID at once, when no refill is in
    // progress any more.
    const QString text = m_buttons[static_cast<size_t>(slot)]->text();
    const QString key = text.mid(2, 3);
    std::uint8_t model = state->askedmodel();
    for (const ModelInfo *m : allmodels()) {
        if (key == QString::fromLatin1(m->name).mid(2, 3)) {
            model = m->modelcode;
            break;
        }
    }
    const QByteArray id = hextobytes(text.right(2));
    state->askfordevice(model, id.isEmpty() ? state->curid : static_cast<std::uint8_t>(id.at(0)));
    emit startgui();
}

void FormChTool::keepcurrentcheck()
{
    const AppState *state = appstate();
    const QString current = devicecaption(state->curmodel, state->curid);
    for (int k = 0; k < kButtonCount; ++k) {
        const auto i = static_cast<size_t>(k);
        if (state->btnused[i] && m_buttons[i]->text() == current) {
            m_buttons[i]->setChecked(true);
            return;
        }
    }
    for (QPushButton *b : m_buttons) {
        const bool exclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(exclusive);
    }
}

void FormChTool::on_btnleftmvl_clicked()
{
    selectslot(0);
}
void FormChTool::on_btnlefttsk_clicked()
{
    selectslot(1);
}
void FormChTool::on_btnlefttsk_2_clicked()
{
    selectslot(2);
}
void FormChTool::on_btnleftmvl_2_clicked()
{
    selectslot(3);
}
void FormChTool::on_btnleftmvl_3_clicked()
{
    selectslot(4);
}
void FormChTool::on_btnleftmvl_4_clicked()
{
    selectslot(5);
}
void FormChTool::on_btnleftmvl_5_clicked()
{
    selectslot(6);
}
void FormChTool::on_btnleftmvl_6_clicked()
{
    selectslot(7);
}
void FormChTool::on_btnleftmvl_7_clicked()
{
    selectslot(8);
}
void FormChTool::on_btnleftmvl_8_clicked()
{
    selectslot(9);
}
void FormChTool::on_btnleftmvl_9_clicked()
{
    selectslot(10);
}
void FormChTool::on_btnleftmvl_10_clicked()
{
    selectslot(11);
}
void FormChTool::on_btnleftmvl_11_clicked()
{
    selectslot(12);
}

/*
 * Builds the program-wide objects and tears them down; each is owned by a unique_ptr member and
 * also published through a global setter. The constructor publishes each object as soon as it
 * exists. The destructor clears each global before resetting its owner, in reverse order, so no
 * global ever points at a destroyed object. The about box and the serial dialog have the main
 * window as parent and are reset before it.
 */
#include "app/startup.h"

#include "app/dialogabout.h"
#include "app/mainwindow.h"
#include "device/appstate.h"
#include "device/devicedata.h"
#include "protocol/comctrl.h"
#include "serial/comports.h"
#include "serial/dialogcom.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>

// The skin lives in a static library; naming its initialiser keeps it.
static void initskin()
{
    Q_INIT_RESOURCE(skin);
}

static void cleanupskin()
{
    Q_CLEANUP_RESOURCE(skin);
}

ProgramObjects::ProgramObjects()
{
    setcomlist(QStringList());
    setcurrentcom(QString());
    m_comctrl = std::make_unique<CComCtrl>();
    setcomctrl(m_comctrl.get());
    m_registry = std::make_unique<DeviceRegistry>();
    setdeviceregistry(m_registry.get());
    initskin();

    m_appstate = std::make_unique<AppState>();
    setappstate(m_appstate.get());
    m_mainwindow = std::make_unique<MainWindow>();
    m_about = std::make_unique<DialogAbout>(m_mainwindow.get());
    setaboutdlg(m_about.get());
    m_comdlg = std::make_unique<DialogCom>(m_mainwindow.get());
    setcomdlg(m_comdlg.get());
}

ProgramObjects::~ProgramObjects()
{
    setcomdlg(nullptr);
    m_comdlg.reset();
    setaboutdlg(nullptr);
    m_about.reset();
    m_mainwindow.reset();
    setappstate(nullptr);
    m_appstate.reset();

    cleanupskin();
    setdeviceregistry(nullptr);
    m_registry.reset();
    setcomctrl(nullptr);
    m_comctrl.reset();
    setcomlist(QStringList());
    setcurrentcom(QString());
}

QPoint centredposition(const QSize &desktop, const QSize &window)
{
    // A 1920x1080 desktop and a 919x700 window give (1001/2, 380/2) = (500, 190).
    return QPoint((desktop.width() - window.width()) / 2, (desktop.height() - window.height()) / 2);
}

void ProgramObjects::centre()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    m_mainwindow->move(centredposition(screen->virtualGeometry().size(), m_mainwindow->size()));
}

void ProgramObjects::applystyle()
{
    QFile file(QStringLiteral(":/style/style.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Latin-1 maps each byte to the code point of the same value, so the style sheet should be
    // ASCII or Latin-1.
    m_mainwindow->setStyleSheet(QString::fromLatin1(file.readAll()));
}

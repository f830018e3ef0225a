#include "protocol/comctrlports.h"

#include "protocol/comctrl.h"
#include "serial/comports.h"
#include "serial/portsearch.h"

QString comname(const CComCtrl &ctrl)
{
    return ctrl.portname();
}

QString findfirstcom(CComCtrl &ctrl)
{
    int index = ctrl.portindex();
    const QString name = portsearch::findfirstcom(*ctrl.serialport(), index);
    if (name == QLatin1String("nocom"))
        return name;
    ctrl.setportindex(index);
    emit ctrl.refreshcomdlg();
    return name;
}

QString findnextcom(CComCtrl &ctrl)
{
    int index = ctrl.portindex();
    const QString name = portsearch::findnextcom(*ctrl.serialport(), index);
    ctrl.setportindex(index);
    if (name != QLatin1String("endcom"))
        emit ctrl.refreshcomdlg();
    return name;
}

bool opendevicecom(CComCtrl &ctrl)
{
    // The received chunks reach the protocol object through the one
    // connection its constructor made, however often the port is reopened.
    if (!portsearch::opendevicecom(*ctrl.serialport()))
        return false;
    ctrl.setportopen(true);
    ctrl.setportname(currentcom());
    return true;
}

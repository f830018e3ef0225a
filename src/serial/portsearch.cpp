#include "serial/portsearch.h"

#include "serial/comports.h"
#include "serial/myserialport.h"

namespace portsearch
{

namespace
{
// From `from` on, the index of the first listed port that opens, or -1.
int firstthatopens(MySerialPort &port, const QStringList &list, int from)
{
    for (int i = std::max(from, 0); i < list.size(); ++i) {
        const bool opened = port.opencom(list.at(i));
        port.closecom();
        if (opened)
            return i;
    }
    return -1;
}
} // namespace

QString findfirstcom(MySerialPort &port, int &portindex)
{
    const QStringList list = getcomlist();
    const int found = firstthatopens(port, list, 0);
    if (found < 0)
        return QStringLiteral("nocom");
    portindex = found;
    setcurrentcom(list.at(found));
    return list.at(found);
}

QString findnextcom(MySerialPort &port, int &portindex)
{
    const QStringList list = getcomlist();
    // A port that refuses to open (busy, or a legacy node closed to normal
    // users) does not end the search: the next one is tried.
    const int found = firstthatopens(port, list, portindex + 1);
    if (found < 0) {
        portindex = static_cast<int>(list.size());
        return QStringLiteral("endcom");
    }
    portindex = found;
    setcurrentcom(list.at(found));
    return list.at(found);
}

bool opendevicecom(MySerialPort &port)
{
    if (!port.opencom(currentcom()))
        return false;
    port.applysettings(serialsettingsfromindices(comsettings()));
    port.createreceivethread();
    port.createsendthread();
    port.startreceivethread();
    return true;
}

} // namespace portsearch

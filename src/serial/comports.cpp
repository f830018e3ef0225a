/*
 * Keeps the process-wide port list, current port name and serial setting indices, lists the ports
 * the program may use, and turns setting indices into serial settings. The port list comes from a
 * source installed by setcomportsource, or else from the system's ports merged with entries from
 * an environment variable. Every count or lookup reads the list anew, so an index taken from one
 * call can name a different port in a later one if ports appear or vanish.
 */
#include "serial/comports.h"

#include <QDir>
#include <QSerialPortInfo>

#include <algorithm>

namespace
{
// State shared through the setters and getters below; an empty g_source means the system list is
// read.
QStringList g_comlist;
QString g_currentcom;
ComSettingIndices g_settings;
ComPortSource g_source;

// The colon-separated entries of MAVREL_EXTRA_PORTS come first, then the system port names.
QStringList systemportlist()
{
    QStringList names;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos)
        names << info.portName();
    return composeportlist(qEnvironmentVariable("MAVREL_EXTRA_PORTS"), names);
}

QStringList readports()
{
    return g_source ? g_source() : systemportlist();
}

// Absolute names are kept and others are placed under /dev/, so "ttyUSB0" becomes "/dev/ttyUSB0".
QString systemlocation(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')))
        return name;
    return QDir::cleanPath(QStringLiteral("/dev/") + name);
}
} // namespace

void setcomlist(const QStringList &list)
{
    g_comlist = list;
}

QStringList getcomlist()
{
    return g_comlist;
}

void setcurrentcom(const QString &name)
{
    g_currentcom = name;
}

QString currentcom()
{
    return g_currentcom;
}

ComSettingIndices comsettings()
{
    return g_settings;
}

void setcomsettings(const ComSettingIndices &settings)
{
    g_settings = settings;
}

const QStringList &baudrateitems()
{
    static const QStringList items{
        QStringLiteral("50"),    QStringLiteral("75"),     QStringLiteral("110"),
        QStringLiteral("134"),   QStringLiteral("150"),    QStringLiteral("200"),
        QStringLiteral("300"),   QStringLiteral("600"),    QStringLiteral("1200"),
        QStringLiteral("1800"),  QStringLiteral("2400"),   QStringLiteral("4800"),
        QStringLiteral("9600"),  QStringLiteral("14400"),  QStringLiteral("19200"),
        QStringLiteral("38400"), QStringLiteral("56000"),  QStringLiteral("57600"),
        QStringLiteral("76800"), QStringLiteral("115200"), QStringLiteral("128000"),
        QStringLiteral("256000")};
    return items;
}

const QStringList &databitsitems()
{
    static const QStringList items{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                   QStringLiteral("8")};
    return items;
}

const QStringList &parityitems()
{
    static const QStringList items{QStringLiteral("none"), QStringLiteral("odd"),
                                   QStringLiteral("even")};
    return items;
}

const QStringList &stopbitsitems()
{
    static const QStringList items{QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")};
    return items;
}

SerialSettings serialsettingsfromindices(const ComSettingIndices &indices)
{
    // An index outside its list yields an empty string, so toInt fails or no name matches and the
    // default stays. For example, baudindex 12 gives "9600" and baudRate 9600.
    SerialSettings s; // the fixed settings, kept where an index names nothing
    auto item = [](const QStringList &items, int index) {
        return index >= 0 && index < items.size() ? items.at(index) : QString();
    };

    bool ok = false;
    const int baud = item(baudrateitems(), indices.baudindex).toInt(&ok);
    if (ok)
        s.baudRate = baud;

    const int bits = item(databitsitems(), indices.databitsindex).toInt(&ok);
    // The range check keeps the cast within the enum's values 5 to 8, which every list item
    // satisfies.
    if (ok && bits >= 5 && bits <= 8)
        s.dataBits = static_cast<QSerialPort::DataBits>(bits);

    const QString parity = item(parityitems(), indices.parityindex);
    if (parity == QLatin1String("none"))
        s.parity = QSerialPort::NoParity;
    else if (parity == QLatin1String("odd"))
        s.parity = QSerialPort::OddParity;
    else if (parity == QLatin1String("even"))
        s.parity = QSerialPort::EvenParity;

    const QString stop = item(stopbitsitems(), indices.stopbitsindex);
    if (stop == QLatin1String("1"))
        s.stopBits = QSerialPort::OneStop;
    else if (stop == QLatin1String("1.5"))
        s.stopBits = QSerialPort::OneAndHalfStop;
    else if (stop == QLatin1String("2"))
        s.stopBits = QSerialPort::TwoStop;

    // 0 none, 1 hardware, 2 software (XON/XOFF).
    switch (indices.flowcontrol) {
    case 1:
        s.flowControl = QSerialPort::HardwareControl;
        break;
    case 2:
        s.flowControl = QSerialPort::SoftwareControl;
        break;
    default:
        s.flowControl = QSerialPort::NoFlowControl;
        break;
    }

    // A timeout of zero or less keeps the default read period.
    if (indices.timeout > 0)
        s.readPeriodMs = indices.timeout;
    return s;
}

QStringList composeportlist(const QString &extraPorts, QStringList systemPorts)
{
    QStringList out;
    // Extras come first in their own order, with blanks and repeats dropped; the system names are
    // then sorted and appended unless already present by name or by /dev path. With extras
    // "/dev/ttyS0:ptyA" and system ports ttyS1 and ttyS0, the result is /dev/ttyS0, ptyA, ttyS1.
    const QStringList extras = extraPorts.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &e : extras) {
        const QString name = e.trimmed();
        if (!name.isEmpty() && !out.contains(name))
            out << name;
    }
    std::sort(systemPorts.begin(), systemPorts.end());
    for (const QString &name : std::as_const(systemPorts)) {
        // An extra entry may name a system port by its full path.
        if (!out.contains(name) && !out.contains(systemlocation(name)))
            out << name;
    }
    return out;
}

void setcomportsource(ComPortSource source)
{
    // Installing an empty source switches back to the system list.
    g_source = std::move(source);
}

QStringList readcomports()
{
    return readports();
}

int registrycomcount()
{
    return static_cast<int>(readports().size());
}

QString readregistrycom(int index, const QString &what)
{
    const QStringList ports = readports();
    // An index outside the freshly read list gives "nokey"; "value" gives the port name, "key" its
    // path, and any other word an empty string.
    if (index < 0 || index >= ports.size())
        return QStringLiteral("nokey");
    if (what == QLatin1String("value"))
        return ports.at(index);
    if (what == QLatin1String("key"))
        return systemlocation(ports.at(index));
    return QString();
}

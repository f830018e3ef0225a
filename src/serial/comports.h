#pragma once
// The serial-port name list, the current port name and the serial settings,
// held for the whole run and touched only on the GUI thread.
//
// Linux keeps no registry of serial ports. The port list is read instead from
// two sources, in this order: every path named in the environment variable
// MAVREL_EXTRA_PORTS (colon-separated; virtual ports such as
// pseudo-terminals, which the system list never shows, and ports the user
// names explicitly), then the system's serial ports as Qt Serial Port lists
// them, sorted by name. readregistrycom() serves that list value by value.

#include "serial/myserialport.h"

#include <QString>
#include <QStringList>

#include <functional>

// Port-name list and current port name.
void setcomlist(const QStringList &list);
QStringList getcomlist();
void setcurrentcom(const QString &name);
QString currentcom();

// The serial settings as indices into the settings boxes' item lists, plus
// flow control and the read time-out in milliseconds.
struct ComSettingIndices {
    int baudindex = 15;    // "38400"
    int databitsindex = 3; // "8"
    int parityindex = 0;   // "none"
    int stopbitsindex = 0; // "1"
    int flowcontrol = 0;   // none
    int timeout = 10;      // milliseconds
};
ComSettingIndices comsettings();
void setcomsettings(const ComSettingIndices &settings);

// Item lists of the settings boxes, index 0 first (the dialog's form lists
// the same items).
const QStringList &baudrateitems();
const QStringList &databitsitems();
const QStringList &parityitems();
const QStringList &stopbitsitems();

// Turns the indices into Qt Serial Port values through the item lists (Qt's
// enum order is not the boxes' order); an index outside a list falls back to
// the program's fixed setting. The time-out becomes the read period.
SerialSettings serialsettingsfromindices(const ComSettingIndices &indices);

// Ports named by MAVREL_EXTRA_PORTS first (empty entries dropped), then the
// system ports sorted by name; a name that appears twice is listed once.
QStringList composeportlist(const QString &extraPorts, QStringList systemPorts);

// Source of the port list. The default reads MAVREL_EXTRA_PORTS and the
// system's serial ports. Tests set their own source so that the machine's
// real serial ports are never listed or opened; an empty function restores
// the default.
using ComPortSource = std::function<QStringList()>;
void setcomportsource(ComPortSource source);

// The listed ports, read afresh from the source.
QStringList readcomports();
// Number of listed ports, read afresh from the source.
int registrycomcount();
// For what = "value" the port name of entry `index`, for "key" the name of
// that entry (its system location), for any other word an empty text; "nokey"
// when there is no entry of that index.
QString readregistrycom(int index, const QString &what);

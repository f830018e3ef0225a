/*
 * Works on a copy, so the caller's name keeps its raw characters.
 */
#include "programs/programnames.h"

QString printablename(const QString &name)
{
    QString shown = name;
    for (QChar &c : shown) {
        if (!c.isPrint())
            c = QLatin1Char('?');
    }
    return shown;
}

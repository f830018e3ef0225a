#include "app/fonts.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

void installfonts()
{
    // A substitute is only consulted when the requested family itself is not
    // installed, so a machine with the real fonts keeps them.
    for (const QString &family : {QStringLiteral("Arial"), QStringLiteral("宋体")}) {
        if (!QFont::substitutes(family).contains(standinfamily()))
            QFont::insertSubstitution(family, standinfamily());
    }
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Arial")});
    QApplication::setFont(font);
}

/*
 * Runs the serial-port dialog modally, titled and refreshed first; nothing happens when no dialog
 * exists.
 */
#include "serial/showcomdlg.h"

#include "serial/dialogcom.h"

void showcomdlg()
{
    DialogCom *dialog = comdlg();
    if (!dialog)
        return;
    dialog->setWindowTitle(QStringLiteral("COM INFO"));
    dialog->refreshcomdlg();
    dialog->exec();
}

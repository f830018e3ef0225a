/*
 * Loads the skin resources, installs the fonts before any window is built, creates the program
 * objects, shows the main window and runs the event loop; a thrown QString ends in a message box.
 */
#include "app/fonts.h"
#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(skin);
    QApplication app(argc, argv);
    installfonts();
    try {
        ProgramObjects objects;
        objects.centre();
        objects.applystyle();
        objects.mainwindow().show();
        return app.exec();
    } catch (const QString &text) {
        // Last resort only: no part of the program raises an error text.
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Error"), text);
        box.setIconPixmap(QApplication::windowIcon().pixmap(32));
        box.exec();
        return 0;
    }
}

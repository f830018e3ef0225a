#pragma once
// The process-wide objects of the program, created after the application
// object in a fixed order and destroyed in reverse:
//   the serial-port name list, the protocol object (CComCtrl with its serial
//   port), the device registry, the compiled-in resources; then the AppState,
//   the main window, the about box and the serial-port dialog.
// Nothing with a port or a thread exists before the application object.

#include <QPoint>
#include <QSize>

#include <memory>

class AppState;
class CComCtrl;
class DeviceRegistry;
class DialogAbout;
class DialogCom;
class MainWindow;

class ProgramObjects
{
public:
    ProgramObjects();
    ~ProgramObjects();
    ProgramObjects(const ProgramObjects &) = delete;
    ProgramObjects &operator=(const ProgramObjects &) = delete;

    MainWindow &mainwindow() const { return *m_mainwindow; }

    // Centres the main window on the whole virtual desktop without changing
    // its size (integer division; a desktop smaller than the window gives
    // negative coordinates).
    void centre();
    // Applies ":/style/style.txt" as the main window's style sheet; when the
    // resource does not open the window keeps the default look.
    void applystyle();

private:
    std::unique_ptr<CComCtrl> m_comctrl;
    std::unique_ptr<DeviceRegistry> m_registry;
    std::unique_ptr<AppState> m_appstate;
    std::unique_ptr<MainWindow> m_mainwindow;
    std::unique_ptr<DialogAbout> m_about;
    std::unique_ptr<DialogCom> m_comdlg;
};

// Top-left corner that centres a window of `window` size on a desktop of
// `desktop` size (C++ integer division rounds towards zero).
QPoint centredposition(const QSize &desktop, const QSize &window);

#pragma once
// Talking to the user: every message box, file dialog and progress dialog of
// the program goes through UserDialogs, so that tests can answer dialogs and
// read their texts. The program installs QtUserDialogs (the default); tests
// install a scripted implementation (tests/support/scripteddialogs.h).

#include <QString>
#include <Qt>

#include <memory>

class QDialog;
class QWidget;

// Options of a progress dialog, created anew for every operation that shows
// one (a QProgressDialog built once and kept would pop up by itself).
struct ProgressOptions {
    QString title;
    QString label;
    int minimum = 0;
    int maximum = 100;
    int value = 0;
    bool cancelButton = true; // the button is shown; no caller consults it
    Qt::WindowFlags flags = {};
    Qt::WindowModality modality = Qt::NonModal;
};

// One running progress display: shown when it is made and kept up until its
// value is set to the maximum, which resets and hides it for good.
class UserProgress
{
public:
    virtual ~UserProgress();
    virtual void setValue(int value) = 0;
    virtual void setLabelText(const QString &text) = 0;
};

class UserDialogs
{
public:
    virtual ~UserDialogs();

    // Modal boxes with one OK button: information, warning and critical icon.
    virtual void inform(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void warn(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void critical(QWidget *parent, const QString &title, const QString &text) = 0;
    // A warning box with the two buttons "Yes" (accept) and "No" (reject);
    // true only for "Yes" (No, Escape and closing the box give false).
    virtual bool ask(QWidget *parent, const QString &title, const QString &text) = 0;
    // File dialogs. The filter is one entry such as "Program File (*.KPA)";
    // extensions match case-insensitively and, when a filter applies and the
    // user typed no suffix, its suffix is added. Empty text: cancelled.
    virtual QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter) = 0;
    virtual QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter) = 0;
    // A progress display for one operation; it goes away with the object.
    virtual std::unique_ptr<UserProgress> progress(QWidget *parent,
                                                   const ProgressOptions &options) = 0;
    // Runs one of the program's own dialogs (program name, link, copy,
    // locks) modally, as exec() does. Its result is not returned: the caller
    // reads what the dialog holds afterwards (its accepted flag, its texts).
    virtual void rundialog(QDialog &dialog) = 0;
};

// The Qt implementation used by the program.
class QtUserDialogs : public UserDialogs
{
public:
    void inform(QWidget *parent, const QString &title, const QString &text) override;
    void warn(QWidget *parent, const QString &title, const QString &text) override;
    void critical(QWidget *parent, const QString &title, const QString &text) override;
    bool ask(QWidget *parent, const QString &title, const QString &text) override;
    QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &dir,
                           const QString &filter) override;
    QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &dir,
                           const QString &filter) override;
    std::unique_ptr<UserProgress> progress(QWidget *parent,
                                           const ProgressOptions &options) override;
    void rundialog(QDialog &dialog) override;
};

// The one accessor: the installed implementation, QtUserDialogs unless a test
// installed another.
UserDialogs &userdialogs();
// Installs an implementation (not owned); nullptr goes back to QtUserDialogs.
void setuserdialogs(UserDialogs *dialogs);

// The suffix of a one-entry filter, "Program File (*.KPA)" -> "KPA"; empty
// when the filter names no single plain suffix.
QString filtersuffix(const QString &filter);

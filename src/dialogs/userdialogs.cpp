#include "dialogs/userdialogs.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>

UserProgress::~UserProgress() = default;
UserDialogs::~UserDialogs() = default;

namespace
{

UserDialogs *g_installed = nullptr;

// Shown as soon as it is made, whatever its values, and up until its value
// reaches the maximum: QProgressDialog's own rule would show it only once
// the operation has run 4 s or promises to, so short operations and those
// whose values jump showed nothing, or showed it for their last moment.
class QtProgress : public UserProgress
{
public:
    QtProgress(QWidget *parent, const ProgressOptions &o) : dialog(parent)
    {
        if (o.flags != Qt::WindowFlags())
            dialog.setWindowFlags(o.flags);
        dialog.setWindowModality(o.modality);
        if (!o.cancelButton)
            dialog.setCancelButton(nullptr);
        dialog.setWindowTitle(o.title);
        dialog.setLabelText(o.label);
        dialog.setMinimumDuration(0);
        dialog.setRange(o.minimum, o.maximum);
        dialog.setValue(o.value);
        m_closed = o.value == o.maximum;
        if (!m_closed)
            dialog.show();
    }
    void setValue(int value) override
    {
        // At its maximum it resets and hides; a later value would show it
        // again after the operation closed it.
        if (m_closed)
            return;
        dialog.setValue(value);
        m_closed = value == dialog.maximum();
    }
    void setLabelText(const QString &text) override { dialog.setLabelText(text); }

private:
    QProgressDialog dialog;
    bool m_closed = false;
};

QString runFileDialog(QWidget *parent, const QString &caption, const QString &dir,
                      const QString &filter, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    // Program files come from Windows machines too: list "x.kpa" under
    // "*.KPA" as well.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    const QString suffix = filtersuffix(filter);
    if (!suffix.isEmpty())
        dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

void QtUserDialogs::rundialog(QDialog &dialog)
{
    dialog.exec();
}

void QtUserDialogs::inform(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text);
}

void QtUserDialogs::warn(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text);
}

void QtUserDialogs::critical(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::critical(parent, title, text);
}

bool QtUserDialogs::ask(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(QStringLiteral("Yes"), QMessageBox::AcceptRole);
    QPushButton *no = box.addButton(QStringLiteral("No"), QMessageBox::RejectRole);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

QString QtUserDialogs::chooseOpenFile(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter)
{
    return runFileDialog(parent, caption, dir, filter, QFileDialog::AcceptOpen);
}

QString QtUserDialogs::chooseSaveFile(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter)
{
    return runFileDialog(parent, caption, dir, filter, QFileDialog::AcceptSave);
}

std::unique_ptr<UserProgress> QtUserDialogs::progress(QWidget *parent,
                                                      const ProgressOptions &options)
{
    return std::make_unique<QtProgress>(parent, options);
}

UserDialogs &userdialogs()
{
    if (g_installed)
        return *g_installed;
    static QtUserDialogs qtDialogs;
    return qtDialogs;
}

void setuserdialogs(UserDialogs *dialogs)
{
    g_installed = dialogs;
}

QString filtersuffix(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\s*\\*\\.(\\w+)\\s*\\)"));
    const QRegularExpressionMatch m = pattern.match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

/*
 * Extends ScriptedDialogs so that each progress request opens a real Qt progress window. That
 * window is wrapped in a SeenProgress, which writes its title, label, values and on-screen state
 * into `seen`. A process-wide message handler drops the offscreen raise() warning and forwards
 * every other message to the handler installed before.
 */
#include "realprogress.h"

#include <QApplication>
#include <QProgressDialog>

namespace
{

// The handler is a plain function pointer, so the handler to forward to must be kept globally.
QtMessageHandler g_forward = nullptr;

void dropoffscreenraise(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    // Only this exact text is dropped.
    if (type == QtWarningMsg && msg == QLatin1String("This plugin does not support raise()"))
        return;
    if (g_forward)
        g_forward(type, context, msg);
}

// Forwards to the real progress window and notes after each value whether
// it is on screen.
class SeenProgress : public UserProgress
{
public:
    SeenProgress(std::unique_ptr<UserProgress> real, QList<RealProgressDialogs::Seen> *list,
                 qsizetype index)
        : m_real(std::move(real)), m_list(list), m_index(index)
    {
    }
    // The wrapper writes through a pointer to the list plus a position, so `seen` must keep its
    // entries while a wrapper lives.
    ~SeenProgress() override
    {
        // The real window goes first, so `destroyed` is only set once it is gone.
        m_real.reset();
        (*m_list)[m_index].destroyed = true;
    }
    void setValue(int value) override
    {
        m_real->setValue(value);
        (*m_list)[m_index].values.append(value);
        (*m_list)[m_index].shown.append(mavreltest::shownprogress() != nullptr);
    }
    void setLabelText(const QString &text) override
    {
        m_real->setLabelText(text);
        (*m_list)[m_index].label = text;
    }

private:
    std::unique_ptr<UserProgress> m_real;
    QList<RealProgressDialogs::Seen> *m_list;
    qsizetype m_index;
};

} // namespace

RealProgressDialogs::RealProgressDialogs()
{
    m_previous = qInstallMessageHandler(dropoffscreenraise);
    g_forward = m_previous;
}

RealProgressDialogs::~RealProgressDialogs()
{
    qInstallMessageHandler(m_previous);
    g_forward = nullptr;
}

std::unique_ptr<UserProgress> RealProgressDialogs::progress(QWidget *parent,
                                                            const ProgressOptions &options)
{
    // A Record is still added, so of(Kind::Progress) finds real windows too; `progresses` is not
    // filled here.
    records.append({Kind::Progress, parent, options.title, options.label, {}});
    auto real = m_qt.progress(parent, options);
    Seen s;
    s.title = options.title;
    s.label = options.label;
    s.shownatopen = mavreltest::shownprogress() != nullptr;
    seen.append(s);
    return std::make_unique<SeenProgress>(std::move(real), &seen, seen.size() - 1);
}

QProgressDialog *mavreltest::shownprogress()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        // The first visible QProgressDialog among the top-level windows is returned.
        if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->isVisible())
            return p;
    }
    return nullptr;
}

/*
 * Routes each request for a file name through one process-wide pointer, which is null until a
 * replacement is set. While it is null, current() falls back to a single Qt-backed object built on
 * first use; a scripted object takes the pointer over from construction to destruction.
 */
#include "common/report/FileDialogs.h"

#include "common/ui/FileDialog.h"

namespace tarvelo::report {

namespace {
FileDialogs *g_current = nullptr;
}

FileDialogs &FileDialogs::current()
{
    static QtFileDialogs qtDialogs;
    return g_current ? *g_current : qtDialogs;
}

void FileDialogs::setCurrent(FileDialogs *dialogs)
{
    // The pointer is borrowed: whoever sets it must reset it before the object dies.
    g_current = dialogs;
}

QString QtFileDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                                    const QString &filter)
{
    return ui::saveFileName(parent, caption, suggested, filter);
}

QString QtFileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                    const QString &filter)
{
    return ui::openFileName(parent, caption, folder, filter);
}

// m_previous must be read before setCurrent() overwrites the pointer. Nested instances therefore
// unwind correctly only when destroyed in reverse order.
ScriptedFileDialogs::ScriptedFileDialogs() : m_previous(g_current)
{
    FileDialogs::setCurrent(this);
}

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    FileDialogs::setCurrent(m_previous);
}

QString ScriptedFileDialogs::next()
{
    return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
}

QString ScriptedFileDialogs::saveFileName(QWidget *, const QString &caption, const QString &, const QString &)
{
    asked << caption;
    // As Qt's save dialog does: a database of the data folder is refused and
    // the dialog stays open, so the next answer is the user's next try.
    QString answer = next();
    while (ui::refuseDatabaseFile(answer, ui::FileUse::Write))
        answer = next();
    return answer;
}

QString ScriptedFileDialogs::openFileName(QWidget *, const QString &caption, const QString &, const QString &)
{
    asked << caption;
    return next();
}

} // namespace tarvelo::report

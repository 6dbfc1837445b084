#include "app/shell/FileDialogs.h"

#include "common/ui/FileDialog.h"

namespace tarvelo::app::shell {
namespace {
class QtFileDialogs : public FileDialogs {
public:
    std::optional<QString> openFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter) override
    {
        const QString f = ui::openFileName(parent, caption, folder, filter);
        if (f.isEmpty())
            return std::nullopt;
        return f;
    }
};
QtFileDialogs g_qt;
FileDialogs *g_current = &g_qt;
} // namespace

FileDialogs &FileDialogs::current() { return *g_current; }
void FileDialogs::setCurrent(FileDialogs *d) { g_current = d ? d : &g_qt; }

ScriptedFileDialogs::ScriptedFileDialogs() : m_previous(&FileDialogs::current()) { FileDialogs::setCurrent(this); }
ScriptedFileDialogs::~ScriptedFileDialogs() { FileDialogs::setCurrent(m_previous == this ? nullptr : m_previous); }

std::optional<QString> ScriptedFileDialogs::openFile(QWidget *, const QString &, const QString &, const QString &filter)
{
    m_filters << filter;
    if (m_answers.isEmpty())
        return std::nullopt;
    return m_answers.takeFirst();
}

} // namespace tarvelo::app::shell

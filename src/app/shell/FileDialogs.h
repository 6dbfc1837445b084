#pragma once
// The file-open dialog behind a seam: production shows Qt's dialog, tests
// script the answer.
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace tarvelo::app::shell {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file's full name, or none when cancelled.
    virtual std::optional<QString> openFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter) = 0;

    static FileDialogs &current();
    static void setCurrent(FileDialogs *dialogs); // nullptr restores Qt's
};

// Answers from a queue (cancelled when empty); installs itself for its lifetime.
class ScriptedFileDialogs : public FileDialogs {
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;
    std::optional<QString> openFile(QWidget *, const QString &, const QString &folder, const QString &filter) override;
    void answerNext(const std::optional<QString> &file) { m_answers.append(file); }
    QStringList filters() const { return m_filters; }

private:
    QList<std::optional<QString>> m_answers;
    QStringList m_filters;
    FileDialogs *m_previous;
};

} // namespace tarvelo::app::shell

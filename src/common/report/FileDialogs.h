#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace tarvelo::report {

// Every file dialog of the system goes through here, so that screens that
// ask for a file name stay testable. Production shows QFileDialog; tests
// install ScriptedFileDialogs. An empty answer means the user cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                                 const QString &filter) = 0;
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter) = 0;

    static FileDialogs &current();
    static void setCurrent(FileDialogs *dialogs); // nullptr restores the Qt dialogs
};

class QtFileDialogs : public FileDialogs {
public:
    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter) override;
};

// Answers from a queue (empty, i.e. cancelled, when it runs out) and records
// what was asked. Installs itself for its lifetime. A save answer naming a
// database of the data folder is refused as the real dialog refuses it.
class ScriptedFileDialogs : public FileDialogs {
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;
    void answerNext(const QString &fileName) { m_answers << fileName; }
    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter) override;
    QStringList asked; // the captions, in order

private:
    QString next();
    QStringList m_answers;
    FileDialogs *m_previous = nullptr;
};

} // namespace tarvelo::report

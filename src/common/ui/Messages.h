#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

namespace tarvelo::ui {

// Every message box of the system goes through here. Production shows
// right-to-left Qt boxes; tests install ScriptedMessages and read what was shown.
class Messages {
public:
    enum class Kind { Error, Information, Warning, Question };

    virtual ~Messages() = default;
    virtual void show(Kind kind, const QString &text, const QString &title) = 0;
    // A question with `icon` and Yes/No (or OK/Cancel) buttons; true for Yes (OK).
    virtual bool ask(const QString &text, const QString &title, bool defaultYes, Kind icon, bool okCancel) = 0;
    // Yes/No under the question icon.
    bool ask(const QString &text, const QString &title, bool defaultYes) { return ask(text, title, defaultYes, Kind::Question, false); }
    // A question with Yes, No and Cancel, Cancel the default: leaving a
    // screen with what was typed (Yes saves, No drops, Cancel stays).
    enum class Answer { Yes, No, Cancel };
    virtual Answer askOrCancel(const QString &text, const QString &title, Kind icon);

    // The program's title in every box: the main program's or the caller-ID console's.
    static QString title();
    static void setTitle(const QString &title);

    static Messages &current();
    static void setCurrent(Messages *messages); // nullptr restores the Qt boxes

    // The error box of the old convention: the error number, the routine's
    // label as the caller gives it (" Form_Load ", or two blanks), the description.
    static QString errorText(int number, const QString &label, const QString &description);
    static void error(int number, const QString &label, const QString &description);
    static void info(const QString &text);
    static void warning(const QString &text);
    // A validation or refusal message: the same error-icon box with plain text.
    static void refuse(const QString &text);
    static bool question(const QString &text, bool defaultYes = false, Kind icon = Kind::Question, bool okCancel = false);
    static Answer questionOrCancel(const QString &text, Kind icon = Kind::Error);
    // The confirmation most record screens ask before an undo or a delete:
    // OK and Cancel, Cancel the default, the error icon.
    static bool confirm(const QString &text) { return question(text, false, Kind::Error, true); }
};

// A barcode reader types its code and Enter within a few milliseconds into
// whatever has the focus, a box that opens among its keys included. A box
// takes no key until the keys have paused this long (the code's last
// digits, the scan's own Enter go nowhere), so the cashier reads it and
// closes it himself; a click closes it at once.
inline constexpr int kBoxKeysPauseMs = 400;

class QtMessages : public Messages {
public:
    using Messages::ask;
    void show(Kind kind, const QString &text, const QString &title) override;
    bool ask(const QString &text, const QString &title, bool defaultYes, Kind icon, bool okCancel) override;
    Answer askOrCancel(const QString &text, const QString &title, Kind icon) override;
};

// Records every box; answers questions from a queue (Yes when it is empty).
// Installs itself for its lifetime.
class ScriptedMessages : public Messages {
public:
    struct Shown {
        Kind kind;
        QString text;
        QString title;
        Kind icon = Kind::Question; // of a question: the icon it showed
        bool okCancel = false;      // of a question: OK and Cancel rather than Yes and No
        bool withCancel = false;    // of a question: Yes, No and Cancel
    };

    ScriptedMessages();
    ~ScriptedMessages() override;

    using Messages::ask;
    void show(Kind kind, const QString &text, const QString &title) override;
    bool ask(const QString &text, const QString &title, bool defaultYes, Kind icon, bool okCancel) override;
    Answer askOrCancel(const QString &text, const QString &title, Kind icon) override;

    void answerNext(bool yes) { m_answers << (yes ? Answer::Yes : Answer::No); }
    // Cancel to a Yes/No/Cancel question (No to a Yes/No one).
    void answerNextCancel() { m_answers << Answer::Cancel; }
    const QVector<Shown> &shown() const { return m_shown; }
    QStringList texts() const;
    QString lastText() const { return m_shown.isEmpty() ? QString() : m_shown.last().text; }
    bool contains(const QString &text) const;
    int count() const { return int(m_shown.size()); }
    // How many of the boxes shown were questions.
    int questions() const;
    void clear() { m_shown.clear(); }
    // Forgets the answers not asked for yet: questions are answered Yes again.
    void clearAnswers() { m_answers.clear(); }

private:
    QVector<Shown> m_shown;
    QVector<Answer> m_answers;
    Messages *m_previous = nullptr;
};

} // namespace tarvelo::ui

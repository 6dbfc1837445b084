#include "common/core/Reader.h"
#include "common/ui/NumberBoxes.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

namespace tarvelo::ui {

namespace {

// Keeps a note within its length without cutting it. Every way a user
// changes the note (a key, an input method, a paste by keys, menu or middle
// button, a drop) goes on the note's undo stack, a text the program sets
// clears it: a change that the stack holds and that makes the note longer
// than it may be is taken back whole, and the sign says how long it may be.
class NoteLength : public QObject {
public:
    NoteLength(QPlainTextEdit *box, int most) : QObject(box), m_box(box), m_most(most), m_accepted(box->toPlainText())
    {
        connect(box, &QPlainTextEdit::textChanged, this, &NoteLength::changed);
    }

    void setMost(int most) { m_most = most; }

private:
    void changed()
    {
        if (m_restoring)
            return;
        const QString now = m_box->toPlainText();
        const bool typed = m_box->document()->isUndoAvailable() && !m_box->isReadOnly();
        if (!typed || now.size() <= m_most || now.size() <= m_accepted.size()) {
            m_accepted = now;
            return;
        }
        // What the change put in place of what: the text both share at
        // either end stays.
        const QString &before = m_accepted;
        qsizetype head = 0, tail = 0;
        while (head < now.size() && head < before.size() && now[head] == before[head])
            ++head;
        while (tail < now.size() - head && tail < before.size() - head && now[now.size() - 1 - tail] == before[before.size() - 1 - tail])
            ++tail;
        const QString was = before.mid(head, before.size() - head - tail);
        m_restoring = true;
        QTextCursor c(m_box->document());
        c.setPosition(int(head));
        c.setPosition(int(now.size() - tail), QTextCursor::KeepAnchor);
        c.insertText(was);
        m_box->setTextCursor(c);
        m_restoring = false;
        signRefusal(m_box, reader::texts::tooLong(boxName(m_box), m_most));
    }

    QPointer<QPlainTextEdit> m_box;
    int m_most;
    QString m_accepted;
    bool m_restoring = false;
};

} // namespace

void limitLength(QPlainTextEdit *box, int most)
{
    // A class without a meta-object of its own: findChild would take any child for it.
    for (QObject *child : box->children())
        if (auto *guard = dynamic_cast<NoteLength *>(child)) {
            guard->setMost(most);
            return;
        }
    new NoteLength(box, most);
}

} // namespace tarvelo::ui

#pragma once
#include "common/db/RowStamp.h"
#include "accounting/loans/LoanService.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::notes {

// One row of tblNote. The text of a note with a password is left empty
// until the password is given (NoteService::reveal).
struct Note {
    qint64 id = 0;
    QString type, date, title, text;
    bool alarm = false;
    QString alarmDate, alarmHour;
    int level = 0;
    bool hasPassword = false;
    bool archived = false, windows = false, board = false;
    // The note's version from the read that listed it, for its edit or delete.
    std::optional<db::Loaded> version;
    bool locked() const { return hasPassword; }
};

// The record as typed: the level by its name, a password when one was typed.
struct NoteEntry {
    Note note;
    QString levelText;
    QString password;
};

// The filter frame: a kind (one of the filter texts), its value, a date
// range, the order and whether the archived notes are listed instead.
struct NoteFilter {
    QString kind, value, from, to, sort;
    bool archived = false;
};

// The level of a level name; any other text is 0.
int levelOf(const QString &name);
QString levelName(int level);

class NoteService {
public:
    explicit NoteService(const Session &session);

    QStringList noteTypes() const;
    // The working list: the notes not archived, by note date.
    QVector<Note> current() const;
    QVector<Note> filtered(const NoteFilter &filter) const;
    std::optional<Note> note(qint64 id) const;

    // The refusal of a save, or empty.
    QString validate(const NoteEntry &entry, bool adding) const;
    qint64 add(const NoteEntry &entry) const;
    // A note with a password changes only with that password given.
    // `loaded`, stampOf(id) when the screen read the note: one another
    // workstation changed since is refused.
    void update(qint64 id, const NoteEntry &entry, const QString &givenPassword, const db::Loaded &loaded) const;
    // A note with a password goes only with that password given; checked as update is.
    void remove(qint64 id, const QString &givenPassword, const db::Loaded &loaded) const;
    // The version of what the screen writes of note `id`, taken before it reads it.
    db::Loaded stampOf(qint64 id) const;
    // One note for each instalment not yet received: its due date the
    // alarm date, on the notice board, dated `today`. An instalment already
    // announced is not announced again. Returns how many notes were added.
    int announceInstalments(const QVector<loans::Instalment> &instalments, const QString &today) const;
    // The note's text when the password is its own; nothing otherwise.
    std::optional<QString> reveal(qint64 id, const QString &password) const;

private:
    bool passwordStored(qint64 id) const;
    const Session &m_session;
};

} // namespace tarvelo::accounting::notes

/*
 * Reads and writes the notes of tblNote: plain and filtered lists, single notes, reminders made
 * from loan instalments, and the text of a locked note once its password is given. Rows come out
 * through toNote, which holds back a locked note's text, and go in through values, which turns an
 * entry into column values. add and update run validate first and then write in a transaction
 * opened with a Grant. update and remove call refuseChangedOrLocked inside that transaction, so
 * that the checks and the write share one lock.
 */
#include "accounting/notes/NoteService.h"
#include "common/db/References.h"
#include "accounting/notes/NoteTexts.h"
#include "common/core/Reader.h"
#include "common/calendar/DateCheck.h"

#include "accounting/core/VoucherStore.h"
#include "accounting/loans/LoanTexts.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/Secrets.h"
#include "common/core/WriteRight.h"
#include "common/db/RowStamp.h"
#include "common/db/TextMatch.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

#include <QSqlRecord>

namespace tarvelo::accounting::notes {

namespace {
// The notes screen opens without a right of its own; its writes need the
// accounting edit level, as the loans beside them.
const WriteRight kNoteAddRight{"accounting.NoteService.add", core::kAccountingFeature, core::kAccountingWriteLevel,
                               AccessLevels::defaultRefusal()};
// Each write method has a right under its own name, though the four ask for the same feature and
// level. The Grant taken from it is what the method's transaction is opened with.
const WriteRight kNoteUpdateRight{"accounting.NoteService.update", core::kAccountingFeature, core::kAccountingWriteLevel,
                                  AccessLevels::defaultRefusal()};
const WriteRight kNoteRemoveRight{"accounting.NoteService.remove", core::kAccountingFeature, core::kAccountingWriteLevel,
                                  AccessLevels::defaultRefusal()};
const WriteRight kAnnounceInstalmentsRight{"accounting.NoteService.announceInstalments", core::kAccountingFeature,
                                           core::kAccountingWriteLevel, AccessLevels::defaultRefusal()};

// toNote reads these by name, so their order is free. Each column of kStampedNoteColumns must be
// here too, because the version of a listed note is taken from the same record.
const QString kColumns = QStringLiteral(
    "IdNote, TypeNote, DateNote, TitrNote, NoteDesc, ChkAlarm, DateAlarm, HourAlarm, DarajeAlarm, chkPass, PassAlarm, "
    "RakedNote, ChkWindows, chkInCheck");

// What the notes screen writes of a note, its password's hash included.
const QStringList kStampedNoteColumns{QStringLiteral("TypeNote"),  QStringLiteral("DateNote"),   QStringLiteral("TitrNote"),
                                  QStringLiteral("NoteDesc"),  QStringLiteral("ChkAlarm"),   QStringLiteral("DateAlarm"),
                                  QStringLiteral("HourAlarm"), QStringLiteral("DarajeAlarm"), QStringLiteral("chkPass"),
                                  QStringLiteral("PassAlarm"), QStringLiteral("RakedNote"),  QStringLiteral("ChkWindows"),
                                  QStringLiteral("chkInCheck")};
// Built from the list above, so it must stay below it: constants of one source file are
// initialised in the order they are written.
const QString kStampedNote = db::stampedRowRead(QStringLiteral("tblNote"), kStampedNoteColumns, QStringLiteral("IdNote"));

// Inside a write of note `id`, under the notes' lock: refuses a note changed
// since `loaded`, and one whose password was not given.
void refuseChangedOrLocked(const db::Database &main, qint64 id, const db::Loaded &loaded, const QString &givenPassword)
{
    // The lock comes before the comparison; otherwise another workstation could change the note
    // between the check and the caller's write.
    db::lockTable(main, QStringLiteral("tblNote"));
    db::refuseIfChanged(main, loaded, kStampedNote, {id});
    // The stored hash decides, not the entry's hasPassword: an edit that takes the password off a
    // note still has to give the old one.
    const QString stored = main.scalar(QStringLiteral("SELECT PassAlarm FROM tblNote WHERE IdNote = ?"), {id}).toString();
    if (!stored.isEmpty() && !secretMatches(stored, givenPassword))
        throw UserRefusal(texts::kWrongPassword);
}

Note toNote(const QSqlRecord &r)
{
    Note n;
    n.id = r.value(QStringLiteral("IdNote")).toLongLong();
    n.type = r.value(QStringLiteral("TypeNote")).toString();
    n.date = r.value(QStringLiteral("DateNote")).toString();
    n.title = r.value(QStringLiteral("TitrNote")).toString();
    n.alarm = r.value(QStringLiteral("ChkAlarm")).toInt() != 0;
    n.alarmDate = r.value(QStringLiteral("DateAlarm")).toString();
    n.alarmHour = r.value(QStringLiteral("HourAlarm")).toString();
    n.level = r.value(QStringLiteral("DarajeAlarm")).toInt();
    // Both are needed: a note with the flag set but no stored hash has nothing to check a password
    // against, so it counts as open and its text is shown.
    n.hasPassword = r.value(QStringLiteral("chkPass")).toInt() != 0
        && !r.value(QStringLiteral("PassAlarm")).toString().isEmpty();
    n.archived = r.value(QStringLiteral("RakedNote")).toInt() != 0;
    n.windows = r.value(QStringLiteral("ChkWindows")).toInt() != 0;
    n.board = r.value(QStringLiteral("chkInCheck")).toInt() != 0;
    if (!n.hasPassword)
        n.text = r.value(QStringLiteral("NoteDesc")).toString();
    // Its version from this read, for the edit or delete of the note it shows.
    n.version = db::listedVersion(r, kStampedNoteColumns);
    return n;
}

// Column values shared by add, update and announceInstalments. PassAlarm is left out because its
// value depends on the caller: a new hash, an empty text, or no change at all. The level comes
// from the entry's levelText; note.level is not read.
db::ColumnValues values(const NoteEntry &e)
{
    const Note &n = e.note;
    // Dates and the hour go in as their readers' stored form. validate uses the same readers with
    // the same box names, so what it accepted is what is written here.
    return {{QStringLiteral("TypeNote"), n.type},
            {QStringLiteral("TitrNote"), n.title},
            {QStringLiteral("DateNote"), calendar::readDate(n.date, texts::kLblDate, false).stored},
            {QStringLiteral("NoteDesc"), n.text},
            {QStringLiteral("ChkAlarm"), n.alarm ? 1 : 0},
            {QStringLiteral("DateAlarm"), calendar::readDate(n.alarmDate, texts::kAlarmDateBox, false).stored},
            {QStringLiteral("HourAlarm"), reader::timeOfDay(n.alarmHour, texts::kLblHour, false).stored},
            {QStringLiteral("chkPass"), n.hasPassword ? 1 : 0},
            {QStringLiteral("RakedNote"), n.archived ? 1 : 0},
            {QStringLiteral("DarajeAlarm"), levelOf(e.levelText)},
            {QStringLiteral("ChkWindows"), n.windows ? 1 : 0},
            {QStringLiteral("chkInCheck"), n.board ? 1 : 0}};
}

} // namespace

// The level is the name's place in kLevels plus one: the third name has index 2 and gives 3, an
// unknown name has index -1 and gives 0.
int levelOf(const QString &name)
{
    const int i = int(texts::kLevels.indexOf(name));
    return i < 0 ? 0 : i + 1;
}

// The reverse of levelOf: level 3 reads index 2. The bound 4 is the length of kLevels and must
// change with it, or at() would be asked for an index outside the list.
QString levelName(int level) { return level >= 1 && level <= 4 ? texts::kLevels.at(level - 1) : QString(); }

// Keeps a reference, not a copy: the session must outlive the service.
NoteService::NoteService(const Session &session) : m_session(session) {}

// The types offered come from tblNoteType, not from the notes, so a type that stands only in a
// note is not listed here.
QStringList NoteService::noteTypes() const
{
    QStringList out;
    for (const QSqlRecord &r : m_session.main().rows(QStringLiteral("SELECT DISTINCT NoteType FROM tblNoteType ORDER BY NoteType")))
        out << r.value(0).toString();
    return out;
}

QVector<Note> NoteService::current() const
{
    QVector<Note> out;
    // IdNote settles the order of notes with one date, so the list does not shuffle between two
    // reads.
    for (const QSqlRecord &r : m_session.main().rows(
             QStringLiteral("SELECT %1 FROM tblNote WHERE RakedNote = 0 ORDER BY DateNote, IdNote").arg(kColumns)))
        out << toNote(r);
    return out;
}

QVector<Note> NoteService::filtered(const NoteFilter &f) const
{
    QString where = QStringLiteral("RakedNote = ?");
    // The values must stand in the order of the question marks in `where`. The archive mark is the
    // first; each branch below adds its condition and its values together.
    QVariantList params{f.archived ? 1 : 0};
    // What was typed is looked for as written: "%" and "_" are letters here.
    const auto contains = [&](const QString &column) {
        const db::ContainsSearch search = db::containsSearch(m_session.main(), column, f.value);
        params << search.value;
        return search.condition;
    };
    // The kind is recognised by its displayed text. A kind that matches none of these adds no
    // condition, which leaves the archive mark as the sole filter.
    if (f.kind == texts::kFilterType) {
        where += QStringLiteral(" AND TypeNote = ?");
        params << f.value;
    } else if (f.kind == texts::kFilterTitle) {
        where += QStringLiteral(" AND ") + contains(QStringLiteral("TitrNote"));
    } else if (f.kind == texts::kFilterDesc) {
        // A password note's text is not searched: finding it would tell what it says.
        where += QStringLiteral(" AND ") + contains(QStringLiteral("NoteDesc"))
                 + QStringLiteral(" AND (chkPass = 0 OR PassAlarm IS NULL OR PassAlarm = '')");
    } else if (f.kind == texts::kFilterDate) {
        where += QStringLiteral(" AND DateNote >= ? AND DateNote <= ?");
        // Both ends belong to the range; a note dated exactly `from` or `to` is listed.
        params << f.from << f.to;
    } else if (f.kind == texts::kFilterAlarm) {
        where += QStringLiteral(" AND DateAlarm >= ? AND DateAlarm <= ?");
        params << f.from << f.to;
    } else if (f.kind == texts::kFilterLevel) {
        where += QStringLiteral(" AND DarajeAlarm = ?");
        // A value that is no level name becomes 0 and finds the notes without a level.
        params << levelOf(f.value);
    }
    // Stays empty for an unknown sort text; the rows then come in whatever order the database
    // gives.
    QString order;
    if (f.sort == texts::kSortType)
        order = QStringLiteral(" ORDER BY TypeNote, DateAlarm, IdNote");
    else if (f.sort == texts::kSortTitle)
        order = QStringLiteral(" ORDER BY TitrNote, IdNote");
    else if (f.sort == texts::kSortDate)
        order = QStringLiteral(" ORDER BY DateNote, IdNote");
    else if (f.sort == texts::kSortAlarm)
        order = QStringLiteral(" ORDER BY DateAlarm, HourAlarm, IdNote");
    else if (f.sort == texts::kSortLevel)
        order = QStringLiteral(" ORDER BY DarajeAlarm DESC, IdNote");
    QVector<Note> out;
    // The three texts are put in by one arg() call, which replaces the markers in a single pass.
    // In chained calls a percent sign inside `where` could be taken for a marker.
    for (const QSqlRecord &r : m_session.main().rows(QStringLiteral("SELECT %1 FROM tblNote WHERE %2%3").arg(kColumns, where, order), params))
        out << toNote(r);
    return out;
}

// Finds archived notes as well. A locked note comes back with an empty text; reveal gives it.
std::optional<Note> NoteService::note(qint64 id) const
{
    const auto r = m_session.main().row(QStringLiteral("SELECT %1 FROM tblNote WHERE IdNote = ?").arg(kColumns), {id});
    if (!r)
        return std::nullopt;
    return toNote(*r);
}

// Id 0 is a note not stored yet, so it is answered without a query.
bool NoteService::passwordStored(qint64 id) const
{
    return id != 0
        && !m_session.main().scalar(QStringLiteral("SELECT PassAlarm FROM tblNote WHERE IdNote = ?"), {id}).toString().isEmpty();
}

// The first refusal found is returned, so the order of the checks is the order in which the user
// meets them.
QString NoteService::validate(const NoteEntry &e, bool adding) const
{
    if (e.note.type.isEmpty())
        return texts::kNoType;
    if (e.note.title.isEmpty())
        return texts::kNoTitle;
    if (const calendar::DateReading d = calendar::readDate(e.note.date, texts::kLblDate, false); !d.ok())
        return d.refusal;
    if (e.note.alarm && e.note.alarmDate.isEmpty())
        return texts::kNoAlarmDate;
    // "1405/13/40" and "25:99" were stored as typed.
    if (const calendar::DateReading d = calendar::readDate(e.note.alarmDate, texts::kAlarmDateBox, false); !d.ok())
        return d.refusal;
    if (const reader::TimeReading t = reader::timeOfDay(e.note.alarmHour, texts::kLblHour, false); !t.ok())
        return t.refusal;
    // On an edit the password box may stay empty when a hash is already stored; update then keeps
    // that hash. A new note, or one that had none, needs a password typed.
    if (e.note.hasPassword && e.password.isEmpty() && (adding || !passwordStored(e.note.id)))
        return texts::kNoPassword;
    if (adding && e.note.archived)
        return texts::kNewArchived;
    return {};
}

qint64 NoteService::add(const NoteEntry &entry) const
{
    const Grant grant = m_session.access.grant(kNoteAddRight);
    NoteEntry e = entry;
    // An entry may be filled from a note that is already stored; its id must not pass for the new
    // note's.
    e.note.id = 0;
    if (const QString refusal = validate(e, true); !refusal.isEmpty())
        throw UserRefusal(refusal);
    db::ColumnValues v = values(e);
    v << qMakePair(QStringLiteral("PassAlarm"), QVariant(e.note.hasPassword ? hashSecret(e.password) : QString()));
    const db::Database &main = m_session.main();
    return db::inTransaction(main, grant, [&] { return main.insert(QStringLiteral("tblNote"), v, QStringLiteral("IdNote")); });
}

db::Loaded NoteService::stampOf(qint64 id) const { return db::loadedVersion(m_session.main(), kStampedNote, {id}); }

// Replaces the note's columns if it is unchanged since `loaded` and its password was given.
// `givenPassword` opens the note as stored; entry.password is the new one to set.
void NoteService::update(qint64 id, const NoteEntry &entry, const QString &givenPassword, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kNoteUpdateRight);
    NoteEntry e = entry;
    e.note.id = id;
    if (const QString refusal = validate(e, false); !refusal.isEmpty())
        throw UserRefusal(refusal);
    // Three cases for the hash: a note without a password gets an empty one, a newly typed
    // password replaces it, and an empty password box leaves PassAlarm out of the update, so the
    // stored hash stays.
    db::ColumnValues v = values(e);
    if (!e.note.hasPassword)
        v << qMakePair(QStringLiteral("PassAlarm"), QVariant(QString()));
    else if (!e.password.isEmpty())
        v << qMakePair(QStringLiteral("PassAlarm"), QVariant(hashSecret(e.password)));
    const db::Database &main = m_session.main();
    db::inTransaction(main, grant, [&] {
        refuseChangedOrLocked(main, id, loaded, givenPassword);
        main.update(QStringLiteral("tblNote"), v, QStringLiteral("IdNote = ?"), {id});
    });
}

void NoteService::remove(qint64 id, const QString &givenPassword, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kNoteRemoveRight);
    const db::Database &main = m_session.main();
    db::inTransaction(main, grant, [&] {
        // Must be the first step inside the transaction: it takes the lock that the delete then
        // runs under.
        refuseChangedOrLocked(main, id, loaded, givenPassword);
        main.exec(QStringLiteral("DELETE FROM tblNote WHERE IdNote = ?"), {id});
    });
}

int NoteService::announceInstalments(const QVector<loans::Instalment> &instalments, const QString &today) const
{
    const Grant grant = m_session.access.grant(kAnnounceInstalmentsRight);
    const db::Database &main = m_session.main();
    int added = 0;
    // One transaction for the whole list, committed after the loop: a throw at any instalment
    // leaves before the commit.
    db::Transaction tx(main, grant);
    for (const loans::Instalment &i : instalments) {
        // Received instalments need no reminder, and an id of 0 or less names no stored row. Of
        // five instalments with one received and one announced before, three are added.
        if (i.received || i.id <= 0)
            continue;
        // The instalment as the loans screen listed it, held until its reminder is stored.
        if (!db::holdNamed(main, QStringLiteral("tblNote"), QStringLiteral("R_IDAghsatSub"), i.id))
            throw db::NamedRowGone(db::goneText(texts::kInstalment, i.description.trimmed()), QStringLiteral("tblAghsatSub"));
        // levelText is not set, so the reminder is stored with level 0. Its type is the loans
        // tab's caption, under which the type filter finds it.
        NoteEntry e;
        e.note.type = loans::texts::kTabLoans;
        e.note.title = i.description.trimmed();
        e.note.date = today;
        e.note.text = i.description.trimmed() + QStringLiteral(" : ") + formatAmount(i.amount);
        e.note.alarm = true;
        e.note.alarmDate = i.dueDate;
        e.note.board = true;
        // Two loans of one party and first date have instalments of one
        // title and date: each instalment is announced once, by its own key.
        if (main.scalar(QStringLiteral("SELECT COUNT(*) FROM tblNote WHERE R_IDAghsatSub = ?"), {i.id}).toInt() > 0)
            continue;
        db::ColumnValues v = values(e);
        v << qMakePair(QStringLiteral("PassAlarm"), QVariant(QString()));
        // The key the count above looks for: without it the next run would announce the same
        // instalment again.
        v << qMakePair(QStringLiteral("R_IDAghsatSub"), QVariant(i.id));
        main.insert(QStringLiteral("tblNote"), v);
        ++added;
    }
    tx.commit();
    return added;
}

// A missing note and a wrong password both give nothing, so the caller cannot tell them apart. A
// note without a stored hash gives its text whatever was typed.
std::optional<QString> NoteService::reveal(qint64 id, const QString &password) const
{
    const auto r = m_session.main().row(QStringLiteral("SELECT NoteDesc, PassAlarm FROM tblNote WHERE IdNote = ?"), {id});
    if (!r)
        return std::nullopt;
    const QString stored = r->value(1).toString();
    if (!stored.isEmpty() && !secretMatches(stored, password))
        return std::nullopt;
    return r->value(0).toString();
}

} // namespace tarvelo::accounting::notes

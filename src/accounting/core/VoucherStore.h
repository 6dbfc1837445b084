#pragma once
#include "common/db/RowStamp.h"
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/Voucher.h"
#include "accounting/core/VoucherLocks.h"
#include "common/db/Database.h"
#include "common/session/AccessLevels.h"

#include <QSqlRecord>

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::core {

// Who writes, on which working date (the time of day comes from the clock),
// and with which rights: the store's own writes check them, so a writer
// built without its user's levels writes nothing. `years` is the register of
// fiscal years (the security database): a voucher is stored only under a
// year it still names, and a writer without it stores none.
struct Writer {
    QString name;
    int code = 0;
    QString workingDate;
    AccessLevels access;
    db::Database years;
};

// The logged-in user as a writer: name, code, working date, levels and the
// register of years.
Writer writerOf(const Session &session);

// The accounting right that voucher writes, posting and the year end need:
// the edit level of the accounting feature.
inline constexpr int kAccountingFeature = 16;
inline constexpr int kAccountingWriteLevel = 4;
inline void requireAccountingWrite(const AccessLevels &access) { access.require(kAccountingFeature, kAccountingWriteLevel); }

// A question put to the user; true for Yes.
using Ask = std::function<bool(const QString &question)>;

enum class SaveMode { New, Edit };

struct SaveRequest {
    SaveMode mode = SaveMode::New;
    // The header as typed (number 0 with `numberTyped` false: an empty box)
    // and the lines in order; the removed stored lines of an edit.
    Voucher voucher;
    bool numberTyped = false;
    bool typeEmpty = false;
    // Edit: the number it was loaded under and its date when editing began.
    int loadedNumber = 0;
    QString editStartDate;
    // Hold the saved voucher's lock afterwards (the editor stays on it).
    bool keepEditing = false;
    // The date of the voucher met at the last number clash of this editor.
    QString clashDate;
    // Edit: the voucher as the editor loaded it (stampOf), required; a save
    // over a voucher changed since is refused.
    std::optional<db::Loaded> loaded;
    // The year's accounting settings as the editor read them
    // (AccountingSettingsStore::stampOf) and opened its boxes by them (the
    // number, the date): a save judged by settings another workstation
    // changed since is refused (settingsChanged). A writer that shows none
    // (an automatic voucher) leaves it empty.
    std::optional<db::Loaded> settings;
};

struct SaveResult {
    enum class Focus { None, Lines, Number, Date, Description, Type };
    bool saved = false;
    int number = 0;
    QString date;
    QString message; // the success text
    QString refusal; // empty on a No answer
    Focus focus = Focus::None;
    QVector<HeldVoucher> heldOpen; // a shift refused because these are held
    QString clashDate;              // the clash date to keep
    bool changedElsewhere = false;  // refused: the editor shows the stored voucher again
    bool settingsChanged = false;   // refused: the editor reads the settings again and opens its boxes by them
};

enum class OpenMode { Edit, View, Delete };

struct OpenRequest {
    int number = 0;
    bool finalVoucher = false;
    OpenMode mode = OpenMode::View;
    std::optional<int> leftNumber; // the voucher the editor shows and leaves
};

struct OpenResult {
    bool loaded = false;
    bool locked = false; // the user holds the voucher's lock
    Voucher voucher;
    // What the save checks a temporary voucher against; a final voucher's
    // is what its taking back checks.
    std::optional<db::Loaded> stamp;
    QString refusal;
};

// The refusal of the first line whose amount is above the largest amount of
// the books (figures::Kind::Entry), typed or worked out by a writer (an
// expense, a contract's posting, a merge, a year's closing or opening
// balances), naming its side and, with `namedRows`, its row; none when every
// line is within it.
std::optional<QString> aboveLargestEntry(const QVector<VoucherLine> &lines, bool namedRows = true);

// The one way vouchers of a fiscal year are read and written: the editor,
// the merge, and the automatic writers (expenses, hall contracts, year end).
// Every write is one transaction; a refusal leaves the database as it was.
// Each write of its own (the save, the delete, an edit lock taken or given
// back) checks the writer's accounting right; the writes inside a caller's
// transaction (insertVoucher, insertFinalHeader) leave that to the caller,
// which checks its own.
class VoucherStore {
public:
    VoucherStore(const db::Database &db, int year);

    int year() const { return m_year; }
    std::optional<Voucher> load(int number) const;
    // The stamp of temporary voucher `number`, header and lines: taken before
    // the voucher is read, so a change in between refuses the save.
    db::Loaded stampOf(int number) const;
    // The voucher (none when it is not stored) with the stamp stampOf gives,
    // taken from the same rows it is made from, so each is read once.
    struct StampedVoucher {
        std::optional<Voucher> voucher;
        db::Loaded stamp;
    };
    StampedVoucher loadStamped(int number) const;
    std::optional<Voucher> loadFinal(int finalNumber) const;
    // The stamp of final voucher `finalNumber` (its final header, the
    // temporary header posted as it and its lines), as the editor shows it.
    db::Loaded finalStampOf(int finalNumber) const;
    // Inside a write that takes back final voucher `finalNumber`: refuses
    // when it is no longer as `shown` (taken back and posted again since).
    void refuseFinalChangedSince(int finalNumber, const db::Loaded &shown) const;
    // The lines of the vouchers numbered `from` to `to`, by voucher number,
    // each voucher's in the order load() gives them.
    QHash<int, QVector<VoucherLine>> linesBetween(int from, int to) const;
    bool exists(int number) const;
    // The year's temporary / final voucher numbers, ascending.
    QList<int> temporaryNumbers() const;
    QList<int> finalNumbers() const;
    // A year is closed once its closing voucher is written.
    bool yearClosed() const;

    // The editor's save. Questions are asked first, outside any transaction;
    // then one transaction numbers, shifts later vouchers, writes header,
    // removed lines and lines 1..n, and releases or moves the lock.
    SaveResult save(const SaveRequest &request, const Writer &writer, const Ask &ask) const;

    // Opens a voucher for an editor: the lock test (held by anyone: editing
    // refused, otherwise asked), the read, the release of the voucher left,
    // and the lock taken for editing or deleting a temporary voucher.
    // An edit or a delete needs the writer's accounting right: without it
    // the result carries the refusal and nothing is taken or released.
    OpenResult openForEditor(const OpenRequest &request, const Writer &writer, const Ask &ask) const;
    // Gives back the writer's lock of voucher `number` taken by this
    // session, when he holds one: an editor leaving the voucher.
    void leave(int number, const Writer &writer) const;

    // Deletes a temporary voucher the writer holds, lines and header, and its lock.
    // Throws UserRefusal without the accounting right, for a final voucher,
    // one the writer does not hold, or one stored otherwise than `loaded`
    // (stampOf as the editor loaded it: the same user at another desk may
    // have saved it since).
    void deleteTemporary(int number, const db::Loaded &loaded, const Writer &writer) const;

    // Writes a new temporary voucher as given (number, date, lines), inside
    // the caller's transaction. The balanced flag comes from the lines.
    void insertVoucher(const Voucher &voucher, const Writer &writer) const;

    // Writes the final header (AccGhateeMaster) of a voucher made final by
    // `writer` at `stamp`, inside the caller's transaction.
    void insertFinalHeader(int finalNumber, const QString &date, const QString &description, const Writer &writer,
                           const QString &stamp) const;
    // The columns insertFinalHeader writes, for a caller that sends the
    // insert along with other statements.
    QVector<QPair<QString, QVariant>> finalHeaderValues(int finalNumber, const QString &date, const QString &description,
                                                        const Writer &writer, const QString &stamp) const;

    static QString stamp(const QString &workingDate);
    // One stored line from a record holding AccSubMaster's columns (at
    // least lineColumns(), the ones it reads).
    static VoucherLine lineFrom(const QSqlRecord &record);
    // Those columns, each prefixed with `alias` and a dot when one is given.
    static QString lineColumns(const QString &alias = {});

private:
    const db::Database &m_db;
    int m_year;
};

} // namespace tarvelo::accounting::core

#pragma once
#include "app/definitions/DefinitionModes.h"
#include "common/db/Database.h"
#include "common/core/WriteRight.h"
#include "common/db/RowStamp.h"
#include "common/core/Reader.h"

#include <QSqlRecord>
#include <QStringList>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::app::definitions {

// What the entry boxes hold when a row is saved.
struct DefinitionValues {
    QString code;
    QString name;
    QString third;
    QStringList accountCodes; // warehouses: the five codes in warehouseCodeColumns() order
};

// Why a save stopped, and which box the user must fix.
struct SaveResult {
    enum class Focus { None, Code, Name, Third };
    qint64 id = 0;          // the saved row's identity
    QString refusal;        // empty when saved
    Focus focus = Focus::None;
    bool ok() const { return refusal.isEmpty(); }
};

// The rows of one definition list and every change to them. No widgets; all
// SQL of the definition screen's list tab lives here.
class DefinitionLists {
public:
    DefinitionLists(const Session &session, int mode);

    const ModeDescriptor &mode() const { return *m_mode; }

    // Every row of the list: at load in the load order, after a change in
    // the re-read order.
    QVector<QSqlRecord> rows(bool afterChange) const;

    // The message refusing Edit of the row showing `code`/`name`, if any.
    std::optional<QString> editRefusal(const DefinitionValues &shown) const;
    // The message refusing Delete, if any.
    std::optional<QString> deleteRefusal(const DefinitionValues &shown) const;

    // Saves a new row. One transaction: the duplicate test and the write.
    SaveResult insert(const DefinitionValues &values) const;
    // Saves the row `id` as the screen loaded it (`loaded`, stampOf(id)): a
    // row another workstation changed or deleted since is refused with
    // UserRefusal. `codeAtEditStart` is the code the row had when Edit began.
    // One transaction: the check, the duplicate test, the rename guards and the write.
    SaveResult update(qint64 id, const DefinitionValues &values, std::optional<qint64> codeAtEditStart,
                      const db::Loaded &loaded) const;
    // Deletes the row unless something still names it (UserRefusal with the
    // list's delete message), checked inside the delete's transaction; refused as save is.
    void remove(qint64 id, const db::Loaded &loaded) const;
    // The stamp of what a save writes of row `id`, as stored now.
    db::Loaded stampOf(qint64 id) const;
    // The same stamp of a row of rows() as that read gave it: a list keeps
    // it for the row's edit and delete.
    db::Loaded listedVersion(const QSqlRecord &listed) const;

    // The code box read as a code the way the save reads it: nullopt when
    // empty or no code ("12abc", "-3").
    static std::optional<qint64> number(const QString &text);
    // What the code box of `mode` holds when it is a figure (a category's
    // display priority): a whole number of its Long column, an empty box 0.
    static reader::Field figureField(const ModeDescriptor &mode);

private:
    // The columns a save writes, for the stamp, and the read of one row's.
    QStringList stampedColumns() const;
    QString stampedRow() const;
    bool inUse(const UseGuard &guard, const DefinitionValues &shown) const;
    // Inside the write's transaction: why row `id` may not be deleted, or
    // have its `changed` columns changed, while rows of other tables name it
    // (the declared references, counted under the row's lock), in the list's
    // own words where it has them.
    std::optional<QString> namedRefusal(qint64 id, const QStringList &changed) const;
    // Writes need the edit level (4), deletes full access (5).
    void requireAccess(int minimum) const;
    // The leave of a save or (`remove`) a delete of this list.
    Grant grant(bool remove) const;
    // insert (no `loaded`, id 0) and update share the reading of the boxes.
    SaveResult write(qint64 id, const DefinitionValues &values, std::optional<qint64> codeAtEditStart,
                     const db::Loaded *loaded) const;

    const Session &m_session;
    db::Database m_db;
    const ModeDescriptor *m_mode;
};

// The customer code a card or wristband stands for, found by the identifier
// the reader sent (read through the same rule as when it was registered).
std::optional<qint64> cardHolder(const db::Database &db, const QString &identifier);

// Order places the guest house may pick (mode 3's list).
QVector<QSqlRecord> placesInUse(const Session &session);

} // namespace tarvelo::app::definitions

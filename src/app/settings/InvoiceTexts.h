#pragma once
// Verses (Res_Sher) and sayings (Res_Jomleh) kept for the foot of invoices,
// and the draw that picks one of them for an invoice.
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/session/SettingsCache.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace tarvelo::app::settings {

enum class InvoiceTextKind { Sayings = 1, Verses = 2 };

// The table of one kind: its name, identity, text columns in table order,
// the list order and the required columns.
struct InvoiceTextTable {
    QString table;
    QString idColumn;
    QStringList textColumns;
    QString orderBy;
    QStringList required;
    static const InvoiceTextTable &of(InvoiceTextKind kind);
};

class InvoiceTexts {
public:
    // Every row in the list order (author or poet, then identity).
    static QVector<QSqlRecord> list(const db::Database &main, InvoiceTextKind kind);
    // Adds a row with the texts as given (missing ones empty, never Null);
    // returns its identity.
    static qint64 insert(const db::Database &main, InvoiceTextKind kind, const QVariantMap &texts);
    // Row `id` as the screen loaded it (`loaded`, stampOf): one another
    // workstation changed or deleted since is refused with the
    // changed-elsewhere text. The delete likewise.
    static void update(const db::Database &main, InvoiceTextKind kind, qint64 id, const QVariantMap &texts,
                       const db::Loaded &loaded);
    static void remove(const db::Database &main, InvoiceTextKind kind, qint64 id, const db::Loaded &loaded);
    // The version of row `id` as stored now, and that of a row of list()
    // from that read: the screen keeps the list's for the row's edit and delete.
    static db::Loaded stampOf(const db::Database &main, InvoiceTextKind kind, qint64 id);
    static db::Loaded listedVersion(const QSqlRecord &listed);

    // A uniform draw in [0, bound); tests give their own.
    using Draw = std::function<quint32(quint32 bound)>;
    static Draw systemDraw();
    // One row drawn with equal chances among the rows that exist; none when
    // the table is empty.
    static std::optional<QSqlRecord> drawRow(const db::Database &main, InvoiceTextKind kind, const Draw &draw = systemDraw());

    // The footer texts as the layouts print them.
    // A saying on one line: the saying, two blanks, the author.
    static QString sayingOneLine(const QSqlRecord &row);
    // A saying in the adjustable layout: the author, a carriage return, the saying.
    static QString sayingTwoLines(const QSqlRecord &row);
    // A verse: the poet, then each line that is not empty, one per line.
    static QString verseText(const QSqlRecord &row);

    // The footer of an invoice: a saying when sayings are switched on, else
    // (only in the adjustable layout) a verse when verses are, else
    // `message2`. Sayings or verses switched on with an empty table is an
    // error (no current record), as the layouts report it.
    static QString footer(const db::Database &main, const SettingsCache &settings, bool adjustableLayout,
                          const QString &message2, const Draw &draw = systemDraw());
};

} // namespace tarvelo::app::settings

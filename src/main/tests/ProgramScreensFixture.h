#pragma once
// The data every screen of the program needs to open: an order taker with
// order settings, the cash box and one item on the menu; and every area's
// screens registered as the program registers them.
#include "common/testing/Signs.h"
#include "app/shell/Commands.h"
#include "app/shell/ScreenPresenter.h"
#include "common/core/Fields.h"
#include "common/core/Figures.h"
#include "common/db/DbError.h"
#include "common/db/Schema.h"
#include "common/testing/TestDatabase.h"
#include "common/ui/ProgramInput.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "main/res/ProgramScreens.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QSqlRecord>
#include <QPair>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <optional>

namespace tarvelo::tests {

// A name with Latin words, as a restaurant or a customer is really called.
inline const QString &longName()
{
    static const QString name = QStringLiteral("رستوران سنتي و بين المللي Grand Persian Palace شعبه مركزي تهران");
    return name;
}

// A dish led by its number and a bank account, Latin words among their Persian ones.
inline const QString kDish = QStringLiteral("02 پيتزا مخلوط Margherita Special با پنير ويژ");
inline const QString kAccount = QStringLiteral("بانك ملت حساب جاري Golden Saffron شعبه وليعصر");

// The long text a column takes: an account's name in the books, a dish's or
// goods' name where one is named, else the long name.
inline const QString &longText(const QString &table, const QString &column)
{
    const QString t = table.toLower(), c = column.toLower();
    if (t.startsWith(QLatin1String("acc")))
        return kAccount;
    if (c.contains(QLatin1String("ghaza")) || c.contains(QLatin1String("kala")))
        return kDish;
    return longName();
}

// The words a text column holds at its longest: its long text, then more
// words, as many letters as the column takes (fields::longestWords).
inline QString longestText(const db::Table &table, const db::Column &column)
{
    const int length = column.type == db::ColumnType::Text && column.length > 0 ? column.length : 255;
    // A code, a number or a telephone kept as text: digits, as many as such a box takes.
    const QString lower = column.name.toLower();
    const auto any = [&lower](std::initializer_list<const char *> parts) {
        return std::any_of(parts.begin(), parts.end(), [&lower](const char *p) { return lower.contains(QLatin1String(p)); });
    };
    if (any({"tel", "mobile", "mobeil"}))
        return fields::longestText(fields::Kind::Telephone).left(length);
    // The chart's codes are kept in columns named by their level.
    static const QStringList levels{QStringLiteral("col"), QStringLiteral("moeen"), QStringLiteral("tafsili"), QStringLiteral("markaz"),
                                    QStringLiteral("joze"), QStringLiteral("r_col"), QStringLiteral("r_moeen"), QStringLiteral("r_tafsili")};
    if ((any({"code", "num", "miz", "posti", "shomare", "serial", "kart", "hesab", "check"}) || levels.contains(lower)) && !any({"desc", "name"}))
        return fields::longestText(fields::Kind::Digits, std::min(length, 10));
    QString text = longText(table.name, column.name) + u' ' + fields::longestWords(length);
    text.truncate(length);
    while (!text.isEmpty() && text.back().isSpace())
        text.back() = QChar(0x0634);
    return text;
}

// A text as long as `text` that is not it: its last letter (or digit)
// another, so a second row's names, codes and notes are told from the first's.
inline QString otherText(QString text)
{
    if (text.isEmpty())
        return text;
    QChar &last = text.back();
    last = last.isDigit() ? QChar(u'0' + (last.digitValue() + 5) % 10) : last == QChar(0x0628) ? QChar(0x067E) : QChar(0x0628);
    return text;
}

// One row of every table of `role`: `figure` of each number column, `code`
// in each whole-number column, `yes` in each yes/no, a date or time where
// the column holds one, the long text cut to each text column's length
// (`atTheLongest`: as long as the column takes; `other`: each text, but a
// date's or an hour's, as otherText makes it).
inline int fillTables(const db::Database &db, db::Role role, int code, bool yes,
                      const std::function<QVariant(const db::Table &, const db::Column &)> &figure, bool atTheLongest = false,
                      bool other = false)
{
    int filled = 0;
    // A row that names another table's row, made before that row (a guest's
    // companion before the guest), is refused by the engine's reference
    // check: its table is filled again once every other is.
    std::vector<std::pair<QString, db::ColumnValues>> later;
    for (const db::Table &table : db::SchemaRegistry::instance().tables(role)) {
        db::ColumnValues values;
        for (const db::Column &c : table.columns) {
            const QString lower = c.name.toLower();
            switch (c.type) {
            case db::ColumnType::Identity:
            case db::ColumnType::Binary:
                break;
            case db::ColumnType::Integer:
                values.append({c.name, code});
                break;
            case db::ColumnType::Double:
                values.append({c.name, figure(table, c)});
                break;
            case db::ColumnType::YesNo:
                values.append({c.name, yes ? 1 : 0});
                break;
            case db::ColumnType::DateTime:
                values.append({c.name, QStringLiteral("1403/01/05")});
                break;
            case db::ColumnType::Text:
            case db::ColumnType::Memo: {
                const bool when = lower.contains(QLatin1String("date")) || lower.contains(QLatin1String("time"));
                QString text = lower.contains(QLatin1String("date")) ? QStringLiteral("1403/01/05")
                               : lower.contains(QLatin1String("time")) ? QStringLiteral("12:30")
                               : atTheLongest                          ? longestText(table, c)
                                                                       : longText(table.name, c.name);
                if (c.type == db::ColumnType::Text)
                    text = text.left(c.length > 0 ? c.length : 255);
                if (other && !when)
                    text = otherText(text);
                values.append({c.name, text});
                break;
            }
            }
        }
        try {
            db.insert(table.name, values);
            ++filled;
        } catch (const db::DbError &e) {
            // A key or rule of its own that such a row breaks: the table keeps the rows it has.
            if (e.isForeignKeyViolation())
                later.emplace_back(table.name, values);
        } catch (const std::exception &) {
        }
    }
    for (const auto &[table, values] : later)
        try {
            db.insert(table, values);
            ++filled;
        } catch (const std::exception &) {
        }
    return filled;
}

// One row of every table of `role`: `amount` in each money column, `code` in
// each whole-number column, a date or time where the column holds one, the
// long text cut to each text column's length.
inline int fillEveryTable(const db::Database &db, db::Role role, double amount, int code)
{
    return fillTables(db, role, code, false, [amount](const db::Table &, const db::Column &) { return QVariant(amount); });
}

// The kind of figure a number column holds, by its name and its table's;
// nothing for a code, a number or a setting that is not a figure.
inline std::optional<figures::Kind> kindOf(const QString &tableName, const QString &columnName)
{
    const QString t = tableName.toLower(), c = columnName.toLower();
    const auto any = [](const QString &s, std::initializer_list<const char *> parts) {
        for (const char *p : parts)
            if (s.contains(QLatin1String(p)))
                return true;
        return false;
    };
    if (any(c, {"code", "num", "font", "setprinter", "vazeyat", "cmb", "txtset", "tajdid"}) || c.startsWith(QLatin1String("r_")))
        return std::nullopt;
    if (any(c, {"darsad", "darasad", "percent", "bahreh"}))
        return figures::Kind::Percent;
    if (any(c, {"tedad", "meghdar", "hamrah"})) {
        if (any(t, {"anbar", "kala", "tolid"}))
            return figures::Kind::StockQuantity;
        if (any(t, {"ghazasub", "karmandi"}))
            return figures::Kind::RecipeQuantity;
        if (any(t, {"tal_", "gharardad", "guest", "rezerv"}))
            return figures::Kind::HallQuantity;
        return figures::Kind::LineQuantity;
    }
    if (t.startsWith(QLatin1String("acc")) || any(t, {"yearacc", "aghsat"}))
        return figures::Kind::Entry;
    // A hall's prices and charges, as their boxes take them; a contract's
    // menu amount and its services' sum are totals.
    const auto among = [&c](std::initializer_list<const char *> names) {
        return std::any_of(names.begin(), names.end(), [&c](const char *n) { return c == QLatin1String(n); });
    };
    if (any(t, {"tal_", "guest"})) {
        if (among({"mablaghharnafar", "mablaghvorodi", "mablaqradirada", "mablaqkhqar", "mablaqinter", "mablaghvahed"}))
            return figures::Kind::HallPrice;
        if (among({"mablaqpazirayee", "mablaghpishbini", "mablaqtakhfif", "mablaqtakhfifper", "mablaqtakhfifco", "txthcur"}))
            return figures::Kind::HallCharge;
        if (among({"mablaqsrevice", "mablaqsayer"}))
            return figures::Kind::Total;
    }
    if (any(c, {"gheymat", "price", "vahed", "vahesd", "harnafar", "mablaghghaza", "ghazamablagh"}))
        return figures::Kind::Price;
    if (any(c, {"hamle", "servies", "service", "srevice", "takhfif", "sayer", "pakage", "kasr", "pazirayee"}))
        return figures::Kind::Charge;
    return figures::Kind::Total;
}

// One row of every table of `role` with each figure at the longest value of
// its kind, `code` in every code and whole number, each text as long as its
// column takes (`other`: told from the row of another code); every yes/no `yes`.
inline int fillAtTheLongest(const db::Database &db, db::Role role, int code, bool yes = false, bool other = false)
{
    return fillTables(
        db, role, code, yes,
        [code](const db::Table &table, const db::Column &c) {
            const auto kind = kindOf(table.name, c.name);
            return kind ? QVariant(std::abs(figures::longestValue(*kind))) : QVariant(code);
        },
        true, other);
}

// The statement that fingerprints `tables` of a file database, from the
// columns each table has in the file (a step may have added some the
// declaration does not name). Made again only when the file's schema changed.
inline QString sqliteSnapshotStatement(const db::Database &d, const QVector<db::Table> &tables)
{
    static std::map<QString, QString> made; // by file, tables and schema version
    QString key = d.location() + QLatin1Char(' ') + d.scalar(QStringLiteral("PRAGMA schema_version")).toString();
    for (const db::Table &table : tables)
        key += QLatin1Char(' ') + table.name;
    if (const auto it = made.find(key); it != made.end())
        return it->second;
    QStringList each;
    for (const db::Table &table : tables) {
        QStringList columns;
        QSqlQuery info = d.exec(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table.name});
        while (info.next())
            columns << QStringLiteral("quote(\"%1\")").arg(info.value(0).toString().replace(QLatin1Char('"'), QStringLiteral("\"\"")));
        const QString row = columns.isEmpty() ? QStringLiteral("''") : columns.join(QStringLiteral(" || char(31) || "));
        each << QStringLiteral("(SELECT COALESCE(group_concat(r, ?), '') FROM (SELECT %1 AS r FROM %2 ORDER BY r))")
                    .arg(row, QLatin1Char('"') + table.name + QLatin1Char('"'));
    }
    return made[key] = QStringLiteral("SELECT ") + each.join(QStringLiteral(", "));
}

// `sql` (its values marked `?`) prepared on the server connection `d` and
// run there with `values`: prepared the first time a connection runs it (a
// statement over every table planned afresh at each run was most of what a
// walk's check cost the server), found prepared the next times. A
// connection made again (a server restart) has lost it: outside a
// transaction it is prepared again and run; inside one the failure stands,
// as the transaction is lost with it anyway.
inline QSqlQuery runPreparedOnServer(const db::Database &d, const QString &prefix, const QString &sql, const QVariantList &values = {})
{
    static std::set<QString> prepared; // connection and statement names
    const QString name = QStringLiteral("%1_%2").arg(prefix).arg(qHash(sql), 0, 16);
    const QString key = d.qt().connectionName() + QLatin1Char(' ') + name;
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    const QString execute = values.isEmpty() ? QStringLiteral("EXECUTE ") + name
                                             : QStringLiteral("EXECUTE %1 (%2)").arg(name, marks.join(QStringLiteral(", ")));
    const auto prepare = [&] {
        d.exec(QStringLiteral("PREPARE %1 AS %2").arg(name, db::numberedPlaceholders(sql)));
        prepared.insert(key);
    };
    if (prepared.count(key) == 0)
        prepare();
    try {
        return d.exec(execute, values);
    } catch (const db::DbError &e) {
        if (d.inTransaction() || !e.description().contains(QLatin1String("prepared statement")))
            throw;
    }
    prepare();
    return d.exec(execute, values);
}

// Every table of the shared databases as one fingerprint each, its rows in
// no order of the engine's: what a walk compares to see that nothing changed.
using Snapshot = std::map<QString, QByteArray>;
inline Snapshot sharedSnapshot(const Session &at)
{
    Snapshot out;
    for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId, db::Role::Log, db::Role::Sms}) {
        const QVector<db::Table> tables = db::SchemaRegistry::instance().tables(role);
        const db::Database &d = at.database(role);
        if (d.engine() == db::Engine::Postgres) {
            // A server fingerprints each table where its rows lie, all the
            // role's tables in one statement: a round trip a table, three
            // snapshots a test, was most of a short walk's time there.
            QStringList each;
            for (const db::Table &table : tables)
                each << QStringLiteral("(SELECT md5(COALESCE(string_agg(r, chr(30) ORDER BY r), '')) FROM (SELECT x::text AS r FROM %1 x) s)")
                            .arg(table.name);
            // Planned once a connection: a test takes its snapshots on the
            // same connections.
            QSqlQuery q = runPreparedOnServer(d, QStringLiteral("tarvelo_snapshot"), QStringLiteral("SELECT ") + each.join(QStringLiteral(", ")));
            q.next();
            for (qsizetype i = 0; i < tables.size(); ++i)
                out[db::roleName(role) + QLatin1Char('.') + tables[i].name] = q.value(int(i)).toByteArray();
            continue;
        }
        // A file too fingerprints all the role's tables in one statement:
        // a statement a table, read row by row, was most of what a walk's
        // snapshot cost there. Each row is its columns quoted as the engine
        // keeps them (a figure with every place it holds), the rows sorted.
        // Kept prepared from one snapshot to the next (its rows' separator
        // bound, as the connection keeps only statements with values):
        // preparing it was most of what a snapshot cost.
        const QString sql = sqliteSnapshotStatement(d, tables);
        const db::StatementReuse kept(d, true);
        QSqlQuery q = d.exec(sql, QVariantList(tables.size(), QString(QChar(0x1E))));
        q.next();
        for (qsizetype i = 0; i < tables.size(); ++i)
            out[db::roleName(role) + QLatin1Char('.') + tables[i].name] =
                QCryptographicHash::hash(q.value(int(i)).toString().toUtf8(), QCryptographicHash::Sha1);
    }
    return out;
}
// The tables whose rows differ between two snapshots.
inline QStringList changedTables(const Snapshot &before, const Snapshot &after)
{
    QStringList out;
    for (const auto &[table, stamp] : after)
        if (before.count(table) == 0 || before.at(table) != stamp)
            out << table;
    return out;
}

// Screens laid out and never painted, while it lives. The walks check what
// a screen does (what a box takes, what a save stores, what a key opens) and
// open each screen many times over: painting it every time was a sixth of
// their time and checked nothing they look at. The on-screen tests, which
// look at what is painted, paint as the program does.
class Unpainted : public QObject {
public:
    Unpainted() { qApp->installEventFilter(this); }
    ~Unpainted() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Paint; }
};

class ProgramScreensTest : public fixture::DatabaseTest {
protected:
    // Whether the screens are painted: only where a test looks at the pixels.
    enum class Painting { Skipped, AsOnScreen };
    explicit ProgramScreensTest(Painting painting = Painting::Skipped)
    {
        if (painting == Painting::Skipped)
            m_unpainted.emplace();
    }

    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security, db::Role::Path, db::Role::CallerId, db::Role::Log, db::Role::Sms,
              db::Role::Scratch});
        session.cashBox = QStringLiteral("صندوق اصلي");
        // An order taker with order settings, so that the order screens open.
        session.userCode = 5;
        mainDb().insert(QStringLiteral("Res_tblSefareshSet"), {{QStringLiteral("R_Code"), 5}});
        // The cash box and one item on the menu: the classic order form opens only with both.
        mainDb().insert(QStringLiteral("Res_tblGhaza"), {{QStringLiteral("CodeGhaza"), 1},
                                                         {QStringLiteral("NameGhaza"), QStringLiteral("چلوکباب")},
                                                         {QStringLiteral("DasteGhaza"), QStringLiteral("غذا")},
                                                         {QStringLiteral("MablaghGhaza"), 850000},
                                                         {QStringLiteral("ResTalar"), 1}});
        // Its category, which the list holds (last, after the rows a walk adds).
        mainDb().insert(QStringLiteral("Res_tblTypeMenu"), {{QStringLiteral("TypeMenu"), QStringLiteral("غذا")}, {QStringLiteral("OlaviyatDaste"), 90}});
        database(db::Role::Security)
            .insert(QStringLiteral("Res_tblSandogh"), {{QStringLiteral("NumSandogh"), 1}, {QStringLiteral("NameSandogh"), session.cashBox}});
        registerProgramScreens(session);
        // The keyboard as both programs have it: a reader's burst, Enter and the buttons.
        input = std::make_unique<ui::ProgramInput>();
    }
    void TearDown() override { input.reset(); }

    std::unique_ptr<ui::ProgramInput> input;

private:
    std::optional<Unpainted> m_unpainted;
};

// The last sign a box gave in the status line, while it is installed on
// the application.
using fixture::Signs;

// A window a test opened itself (a screen a walk is at): the modal closer
// leaves it open, modal though it is.
inline constexpr const char *kOpenedByTest = "tarvelo_openedByTest";
inline void openedByTest(QWidget *w) { w->setProperty(kOpenedByTest, true); }

// Closes, while it lives, a window a screen opens of its own (a preview, a
// picker); the screens a walk opens from `opener`, and those a test opened
// itself (openedByTest), modal dialogs themselves, it spares. Otherwise a
// modal screen would be closed under the walk whenever the timer came due
// while the walk was at it, which a busy machine makes likelier.
class ModalCloser {
public:
    explicit ModalCloser(QWidget *opener = nullptr) : m_opener(opener)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { sweep(); });
        m_timer.start(50);
    }
    void stop() { m_timer.stop(); }
    // What the timer does each time: the modal window in front closed, unless spared.
    void sweep()
    {
        if (QWidget *m = QApplication::activeModalWidget();
            m && !m->property(kOpenedByTest).toBool() && (!m_opener || m->parentWidget() != m_opener))
            m->close();
    }

private:
    QTimer m_timer;
    QPointer<QWidget> m_opener;
};

// `form` opened in `mode` at `at` as the program opens it (over `parent`,
// the window it is opened from), fitted and shown; null when the registry
// has no such screen or it opens only over records of its own.
inline std::unique_ptr<QWidget> openShown(const QString &form, const QVariant &mode, Session &at, QWidget *parent = nullptr)
{
    std::unique_ptr<QWidget> w;
    try {
        w.reset(ui::ScreenRegistry::instance().create(form, at, parent, mode));
    } catch (const std::exception &) {
        return nullptr;
    }
    if (!w)
        return nullptr;
    // A screen built as a page opens as a window of its own, as the presenter opens it.
    if (!w->isWindow())
        w->setWindowFlag(Qt::Window, true);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    openedByTest(w.get());
    ui::fitToDesktop(w.get());
    w->show();
    QApplication::processEvents();
    return w;
}

// Every (form, mode) the command table opens, and each registered form
// without a mode; the embedded food page and the lock screen left out.
inline QVector<QPair<QString, QVariant>> everyOpening()
{
    QVector<QPair<QString, QVariant>> out;
    auto add = [&out](const QString &form, const QVariant &mode) {
        if (form == QLatin1String("frmInterData.FoodTab") || form == QLatin1String("FrmSecuPas"))
            return;
        for (const auto &o : out)
            if (o.first == form && o.second == mode)
                return;
        out.append({form, mode});
    };
    for (const QString &form : ui::ScreenRegistry::instance().names())
        add(form, QVariant());
    for (const app::shell::Command &c : app::shell::commandTable())
        if (!c.form.isEmpty() && ui::ScreenRegistry::instance().has(c.form))
            add(c.form, app::shell::modeArgument(c.modeMap()));
    return out;
}

} // namespace tarvelo::tests

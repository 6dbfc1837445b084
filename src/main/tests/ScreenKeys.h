#pragma once
// What the screen walks do as a user at a screen: press its Edit, Save or
// Delete key, pick the first row of its lists; and the data they open
// every screen over.
#include "main/tests/ProgramScreensFixture.h"
#include "common/testing/Typing.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QToolBar>

#include <cmath>
#include <map>

namespace tarvelo::tests {

// One row in every table of `role`, telephones, postal codes and codes held
// as text being `digits`, as typed. Its figures (`amount`) are ones every
// box takes back at a save, a percent or a hall's count of guests too; of 1,
// a code held in a number column is the code the other rows hold.
inline void fillForWalks(const db::Database &db, db::Role role, const QString &digits = QStringLiteral("1234"), double amount = 100)
{
    fillEveryTable(db, role, amount, 1);
    for (const db::Table &table : db::SchemaRegistry::instance().tables(role))
        for (const db::Column &c : table.columns) {
            const QString lower = c.name.toLower();
            if (c.type == db::ColumnType::Text
                && (lower.contains(QLatin1String("tel")) || lower.contains(QLatin1String("posti"))
                    || lower.contains(QLatin1String("mobile")) || lower.contains(QLatin1String("code"))))
                db.exec(QStringLiteral("UPDATE %1 SET %2 = ?").arg(table.name, c.name), {digits.left(c.length > 0 ? c.length : 4)});
        }
}

// Every row's fiscal year made `year`, so that the lists of the year the
// session works in show them.
inline void putInYear(const db::Database &db, db::Role role, int year)
{
    // The register names each year once: the filled row takes the place of
    // the fixture's own row of the year.
    if (role == db::Role::Security)
        db.exec(QStringLiteral("DELETE FROM tblYearAccRes WHERE YearAccount = ?"), {year});
    for (const db::Table &table : db::SchemaRegistry::instance().tables(role))
        for (const db::Column &c : table.columns)
            if (c.type == db::ColumnType::Integer
                && QStringList{QStringLiteral("SaleMali"), QStringLiteral("SaleMaliAcc"), QStringLiteral("YearAccount"), QStringLiteral("YearWork")}
                       .contains(c.name, Qt::CaseInsensitive))
                db.exec(QStringLiteral("UPDATE %1 SET %2 = ?").arg(table.name, db::quoteIdent(c.name)), {year});
}

// How many cells of the tables of `role` hold `text` now: text cells, and
// for a figure the figure cells too (a whole number's the whole-number cells
// as well). One statement, the value bound once a table for each kind of
// column it has: a statement a table, or a bound value an equality, was most
// of what a walk's count cost the engines. The statement, the same text for
// every value of a kind, stays prepared from one count to the next: parsing
// it was most of what a count cost a file, planning it most of what it
// cost a server.
inline int cellsHolding(const db::Database &db, db::Role role, const QString &text)
{
    bool isInteger = false, isNumber = false;
    const qint64 integer = text.toLongLong(&isInteger);
    const double value = text.toDouble(&isNumber);
    isNumber = isNumber && std::isfinite(value);
    // A long whole number as typed, not as near as a double comes to it.
    const bool whole = isInteger || (isNumber && value == std::floor(value) && std::abs(value) < 9.2e18);
    enum Held { AsText, AsInteger, AsDouble };
    // The statement and what each of its marks holds, made once for the
    // tables as declared (their names and columns counted in the key) and
    // the kinds of value the text is: making it was a good part of a count.
    struct Made {
        QString sql;
        QVector<Held> marks;
    };
    static std::map<QString, Made> made;
    const QVector<db::Table> tables = db::SchemaRegistry::instance().tables(role);
    QString key = QStringLiteral("%1 %2 %3").arg(int(role)).arg(whole).arg(isNumber);
    for (const db::Table &table : tables)
        key += QLatin1Char(' ') + table.name + QLatin1Char(':') + QString::number(table.columns.size());
    auto it = made.find(key);
    if (it == made.end()) {
        Made m;
        QStringList counts;
        for (const db::Table &table : tables) {
            QStringList texts, integers, doubles;
            for (const db::Column &c : table.columns)
                if (c.type == db::ColumnType::Text || c.type == db::ColumnType::Memo)
                    texts << db::quoteIdent(c.name);
                else if (whole && c.type == db::ColumnType::Integer)
                    integers << db::quoteIdent(c.name);
                else if (isNumber && c.type == db::ColumnType::Double)
                    doubles << db::quoteIdent(c.name);
            QStringList where;
            const auto among = [&](const QStringList &columns, Held held) {
                if (columns.isEmpty())
                    return;
                where << QStringLiteral("? IN (%1)").arg(columns.join(QStringLiteral(", ")));
                m.marks << held;
            };
            among(texts, AsText);
            among(integers, AsInteger);
            among(doubles, AsDouble);
            if (!where.isEmpty())
                counts << QStringLiteral("(SELECT COUNT(1) FROM %1 WHERE %2)").arg(table.name, where.join(QStringLiteral(" OR ")));
        }
        if (!counts.isEmpty())
            m.sql = QStringLiteral("SELECT ") + counts.join(QStringLiteral(" + "));
        it = made.emplace(key, std::move(m)).first;
    }
    const Made &m = it->second;
    if (m.sql.isEmpty())
        return 0;
    const bool server = db.engine() == db::Engine::Postgres;
    QVariantList params;
    for (Held held : m.marks) {
        QVariant v = held == AsText ? QVariant(text) : held == AsInteger ? QVariant(isInteger ? integer : qint64(value)) : QVariant(value);
        // A server reads each value from its text as the type its mark
        // stands for (a figure's every place, as a double writes it).
        params << (server ? QVariant(v.toString()) : v);
    }
    if (server) {
        QSqlQuery q = runPreparedOnServer(db, QStringLiteral("tarvelo_cells"), m.sql, params);
        return q.next() ? q.value(0).toInt() : 0;
    }
    const db::StatementReuse kept(db, true);
    return db.scalar(m.sql, params).toInt();
}

struct Keys {
    QStringList keys, names;
    QString caption;
};
inline const Keys kNew{{QStringLiteral("New"), QStringLiteral("Add")}, {QStringLiteral("cmdNew"), QStringLiteral("cmdAdd")}, QStringLiteral("جديد")};
inline const Keys kEdit{{QStringLiteral("Edit")}, {QStringLiteral("cmdEdit")}, QStringLiteral("ويرايش")};
inline const Keys kSave{{QStringLiteral("Update"), QStringLiteral("Save")},
                 {QStringLiteral("cmdSave"), QStringLiteral("cmdSabt"), QStringLiteral("cmdUpdate"), QStringLiteral("Command1")},
                 QStringLiteral("ثبت")};
inline const Keys kDelete{{QStringLiteral("Del"), QStringLiteral("Delete")}, {QStringLiteral("cmdDel"), QStringLiteral("cmdDelete")},
                   QStringLiteral("حذف")};

// Presses the first visible, enabled toolbar action keyed so, or button
// named or captioned so; false when the screen has none.
inline bool press(QWidget *w, const Keys &k)
{
    for (QToolBar *bar : w->findChildren<QToolBar *>()) {
        if (!bar->isVisibleTo(w))
            continue;
        for (QAction *a : bar->actions())
            if (k.keys.contains(a->objectName()) && a->isEnabled() && a->isVisible()) {
                a->trigger();
                QApplication::processEvents();
                return true;
            }
    }
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(w) && b->isEnabled() && (k.names.contains(b->objectName()) || b->text() == k.caption)) {
            b->click();
            QApplication::processEvents();
            return true;
        }
    return false;
}

// Clicks the first row of each list the screen shows, as a user picks the
// record to work on; both workstations pick the same one.
inline void chooseFirstRow(QWidget *w)
{
    for (QAbstractItemView *view : w->findChildren<QAbstractItemView *>()) {
        if (!view->isVisibleTo(w) || !view->model() || view->model()->rowCount() == 0)
            continue;
        // A list whose record the screen shows is clicked as the user clicks
        // it; any other (a menu's dish buttons) has its first row made current.
        if (ui::currentRowOf(view)) {
            fixture::clickRow(view, 0);
            continue;
        }
        const QModelIndex first = view->model()->index(0, 0);
        view->setCurrentIndex(first);
        emit view->clicked(first);
        QApplication::processEvents();
    }
}

// Whether a screen offers a save: a button or action keyed or captioned so.
inline bool offersSave(QWidget *w)
{
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
        if (kSave.names.contains(b->objectName()) || b->text() == kSave.caption)
            return true;
    for (QToolBar *bar : w->findChildren<QToolBar *>())
        for (QAction *a : bar->actions())
            if (kSave.keys.contains(a->objectName()))
                return true;
    return false;
}

} // namespace tarvelo::tests

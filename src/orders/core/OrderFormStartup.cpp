/*
 * Moves an order window's data between two databases reached through the session: the main one,
 * read here for menu items, work groups and phrases, and the scratch one, which holds the menu
 * copy and each user's saved choices. The instance methods keep no state of their own and work on
 * the session they were built with. Both scratch writes run inside a transaction under the scratch
 * open write. The outdated check only reports; closing and deleting the scratch database is a
 * separate static call.
 */
#include "orders/core/OrderFormStartup.h"

#include "common/core/AppSettings.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"

#include <QFile>
#include <QProcess>

namespace tarvelo::orders {


const QString OrderFormStartup::kKeyboardSetting = QStringLiteral("Orders/OnScreenKeyboard");

void OrderFormStartup::rebuildMenuCopy() const
{
    // Queried before the transaction opens, so the old copy is deleted only once the main database
    // has answered.
    const auto items = m_session.main().rows(lit(u"SELECT CodeGhaza, NameGhaza, DasteGhaza, VahedGhaza FROM Res_tblGhaza"));
    const db::Database &scratch = m_session.scratch();
    db::inTransaction(scratch, openWrite(OpenWrite::Scratch), [&] {
        // Emptying first drops items that have left the main menu and keeps a second run from
        // doubling the rest; an empty main menu leaves an empty copy.
        scratch.exec(lit(u"DELETE FROM Res_tblGhaza"));
        for (const QSqlRecord &r : items)
            scratch.insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), r.value(0)},
                                               {lit(u"NameGhaza"), r.value(1).toString()},
                                               {lit(u"DasteGhaza"), r.value(2).toString()},
                                               {lit(u"VahedGhaza"), r.value(3).toString()}});
    });
}

std::optional<FormDefaults> OrderFormStartup::readDefaults() const
{
    const auto row = m_session.scratch().row(
        lit(u"SELECT cmbDaste1, cmbDaste2, cmbDaste3, cmbSetPrinterPaper FROM SetSefareshEsay WHERE CodeUser = ? LIMIT 1"),
        {m_session.userCode});
    // No row means this user has saved nothing yet, which differs from a row whose fields are
    // empty.
    if (!row)
        return std::nullopt;
    return FormDefaults{row->value(0).toString(), row->value(1).toString(), row->value(2).toString(), row->value(3).toString()};
}

bool OrderFormStartup::scratchOutdated() const
{
    const db::Database &scratch = m_session.scratch();
    for (const char *name : {"SetSefareshEsay", "Res_tblGhaza", "Res_tblSefareshSub"}) {
        const db::Table *declared = db::SchemaRegistry::instance().table(db::Role::Scratch, QString::fromLatin1(name));
        // A table that is undeclared or not there is skipped, so only an existing table with a
        // missing column counts as outdated; extra columns do not.
        if (!declared || !scratch.tableExists(declared->name))
            continue;
        const QStringList present = scratch.columns(declared->name);
        for (const db::Column &c : declared->columns)
            if (!present.contains(c.name, Qt::CaseInsensitive))
                return true;
    }
    return false;
}

void OrderFormStartup::discardScratch(Session &session)
{
    const db::Database &scratch = session.scratch();
    // The path is taken while the connection is still open; for any other engine it stays empty,
    // and the database is closed with no file removed.
    const QString file = scratch.engine() == db::Engine::Sqlite ? scratch.location() : QString();
    session.connections.close(db::Role::Scratch);
    if (!file.isEmpty()) {
        QFile::remove(file);
        // The write-ahead files of the old database go with it.
        QFile::remove(file + lit(u"-wal"));
        QFile::remove(file + lit(u"-shm"));
    }
}

void OrderFormStartup::writeDefaults(const FormDefaults &d) const
{
    const db::Database &scratch = m_session.scratch();
    const db::ColumnValues values{{lit(u"cmbDaste1"), d.category1},
                                  {lit(u"cmbDaste2"), d.category2},
                                  {lit(u"cmbDaste3"), d.category3},
                                  {lit(u"cmbSetPrinterPaper"), d.workGroup},
                                  {lit(u"cmbInterNameSandogh"), m_session.cashBox},
                                  {lit(u"cmbInterNameSefaresh"), m_session.userName}};
    db::inTransaction(scratch, openWrite(OpenWrite::Scratch), [&] {
        // An update that touches no row means the user has none yet, so the same values are
        // inserted with the user's code in front.
        if (scratch.update(lit(u"SetSefareshEsay"), values, lit(u"CodeUser = ?"), {m_session.userCode}) == 0) {
            db::ColumnValues row = values;
            row.prepend({lit(u"CodeUser"), m_session.userCode});
            scratch.insert(lit(u"SetSefareshEsay"), row);
        }
    });
}

QStringList OrderFormStartup::workGroups() const
{
    QStringList out;
    // The join drops routes whose group is not in Res_GroupWork, and the grouping lists a group
    // once even when several routes name it.
    for (const QSqlRecord &r : m_session.main().rows(
             lit(u"SELECT p.GroupWork FROM Res_Printer p JOIN Res_GroupWork g ON g.GroupName = p.GroupWork "
                  u"WHERE p.CodeUser = ? GROUP BY p.GroupWork, p.CodeUser ORDER BY p.GroupWork"),
             {m_session.userCode}))
        out << r.value(0).toString();
    return out;
}

QStringList OrderFormStartup::phrases() const
{
    QStringList out;
    for (const QSqlRecord &r : m_session.main().rows(lit(u"SELECT Word FROM tbl_Word WHERE UserCode = 1")))
        out << r.value(0).toString();
    return out;
}

bool OrderFormStartup::centralCallerIdReady() const
{
    // Each test guards the next: the connection is fetched only if configured, and the rows are
    // counted only if the table exists.
    if (!m_session.connections.has(db::Role::CallerId))
        return false;
    const db::Database &c = m_session.database(db::Role::CallerId);
    return c.tableExists(lit(u"Res_CallerID")) && c.scalar(lit(u"SELECT COUNT(*) FROM Res_CallerID")).toInt() > 0;
}

bool OrderFormStartup::startOnScreenKeyboard(QString *program)
{
    const QString name = AppSettings::value(kKeyboardSetting, lit(u"onboard")).toString().trimmed();
    // Filled in before the start is tried, so the caller has the name even when the result is
    // false; a blank setting gives an empty name and starts nothing.
    if (program)
        *program = name;
    // A program name looked up on the system path, no shell and no arguments.
    return !name.isEmpty() && QProcess::startDetached(name, {});
}

} // namespace tarvelo::orders

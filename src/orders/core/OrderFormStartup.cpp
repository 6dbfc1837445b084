#include "orders/core/OrderFormStartup.h"

#include "common/core/AppSettings.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"

#include <QFile>
#include <QProcess>

namespace tarvelo::orders {

namespace {
QString s(const char *t) { return QString::fromLatin1(t); }
} // namespace

const QString OrderFormStartup::kKeyboardSetting = QStringLiteral("Orders/OnScreenKeyboard");

void OrderFormStartup::rebuildMenuCopy() const
{
    const auto items = m_session.main().rows(s("SELECT CodeGhaza, NameGhaza, DasteGhaza, VahedGhaza FROM Res_tblGhaza"));
    const db::Database &scratch = m_session.scratch();
    db::inTransaction(scratch, [&] {
        scratch.exec(s("DELETE FROM Res_tblGhaza"));
        for (const QSqlRecord &r : items)
            scratch.insert(s("Res_tblGhaza"), {{s("CodeGhaza"), r.value(0)},
                                               {s("NameGhaza"), r.value(1).toString()},
                                               {s("DasteGhaza"), r.value(2).toString()},
                                               {s("VahedGhaza"), r.value(3).toString()}});
    });
}

std::optional<FormDefaults> OrderFormStartup::readDefaults() const
{
    const auto row = m_session.scratch().row(
        s("SELECT cmbDaste1, cmbDaste2, cmbDaste3, cmbSetPrinterPaper FROM SetSefareshEsay WHERE CodeUser = ? LIMIT 1"),
        {m_session.userCode});
    if (!row)
        return std::nullopt;
    return FormDefaults{row->value(0).toString(), row->value(1).toString(), row->value(2).toString(), row->value(3).toString()};
}

bool OrderFormStartup::scratchOutdated() const
{
    const db::Database &scratch = m_session.scratch();
    for (const char *name : {"SetSefareshEsay", "Res_tblGhaza", "Res_tblSefareshSub"}) {
        const db::Table *declared = db::SchemaRegistry::instance().table(db::Role::Scratch, s(name));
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
    const QString file = scratch.engine() == db::Engine::Sqlite ? scratch.location() : QString();
    session.connections.close(db::Role::Scratch);
    if (!file.isEmpty()) {
        QFile::remove(file);
        // The write-ahead files of the old database go with it.
        QFile::remove(file + s("-wal"));
        QFile::remove(file + s("-shm"));
    }
}

void OrderFormStartup::writeDefaults(const FormDefaults &d) const
{
    const db::Database &scratch = m_session.scratch();
    const db::ColumnValues values{{s("cmbDaste1"), d.category1},
                                  {s("cmbDaste2"), d.category2},
                                  {s("cmbDaste3"), d.category3},
                                  {s("cmbSetPrinterPaper"), d.workGroup},
                                  {s("cmbInterNameSandogh"), m_session.cashBox},
                                  {s("cmbInterNameSefaresh"), m_session.userName}};
    db::inTransaction(scratch, [&] {
        if (scratch.update(s("SetSefareshEsay"), values, s("CodeUser = ?"), {m_session.userCode}) == 0) {
            db::ColumnValues row = values;
            row.prepend({s("CodeUser"), m_session.userCode});
            scratch.insert(s("SetSefareshEsay"), row);
        }
    });
}

QStringList OrderFormStartup::workGroups() const
{
    QStringList out;
    for (const QSqlRecord &r : m_session.main().rows(
             s("SELECT p.GroupWork FROM Res_Printer p JOIN Res_GroupWork g ON g.GroupName = p.GroupWork "
               "WHERE p.CodeUser = ? GROUP BY p.GroupWork, p.CodeUser ORDER BY p.GroupWork"),
             {m_session.userCode}))
        out << r.value(0).toString();
    return out;
}

QStringList OrderFormStartup::phrases() const
{
    QStringList out;
    for (const QSqlRecord &r : m_session.main().rows(s("SELECT Word FROM tbl_Word WHERE UserCode = 1")))
        out << r.value(0).toString();
    return out;
}

bool OrderFormStartup::centralCallerIdReady() const
{
    if (!m_session.connections.has(db::Role::CallerId))
        return false;
    const db::Database &c = m_session.database(db::Role::CallerId);
    return c.tableExists(s("Res_CallerID")) && c.scalar(s("SELECT COUNT(*) FROM Res_CallerID")).toInt() > 0;
}

bool OrderFormStartup::startOnScreenKeyboard(QString *program)
{
    const QString name = AppSettings::value(kKeyboardSetting, s("onboard")).toString().trimmed();
    if (program)
        *program = name;
    // A program name looked up on the system path, no shell and no arguments.
    return !name.isEmpty() && QProcess::startDetached(name, {});
}

} // namespace tarvelo::orders

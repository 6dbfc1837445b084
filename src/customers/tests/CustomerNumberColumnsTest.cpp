// A customer's subscription number is kept, wherever a row names him, as the
// register keeps it: a customer numbered by his mobile (twelve digits, up to
// the register's fifteen) is given credit, entries and calls like any other,
// and an older file whose columns were Long ones is widened, its rows kept.
#include "app/definitions/CustomerCredit.h"
#include "app/definitions/DefinitionLists.h"
#include "common/core/AppError.h"
#include "common/db/Schema.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "customers/core/CustomerBalance.h"
#include "customers/core/CustomerRegister.h"
#include "customers/core/reader/CustomerByCode.h"
#include "customers/credit/CreditDeposits.h"
#include "customers/credit/CreditTexts.h"
#include "customers/credit/CreditWithdrawal.h"

#include <QSqlRecord>

#include <functional>

using namespace tarvelo;
using namespace tarvelo::customers;
using app::definitions::CustomerCredit;

namespace {

class CustomerNumberColumnsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main, db::Role::Security, db::Role::CallerId}); }

    void customer(qint64 number)
    {
        CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access)
            .insert({{lit(u"NumberEshterak"), QString::number(number)}, {lit(u"LastName"), lit(u"موبايلي")}});
    }
    qint64 stored(const char *sql) const { return qint64(mainDb().scalar(QString::fromUtf8(sql)).toDouble()); }

    // The column's type as the engine keeps it: "REAL", "double precision", ...
    static QString columnType(const db::Database &d, const QString &table, const QString &column)
    {
        if (d.engine() == db::Engine::Sqlite)
            return d.scalar(lit(u"SELECT type FROM pragma_table_info(?) WHERE lower(name) = lower(?)"), {table, column}).toString();
        return d.scalar(lit(u"SELECT format_type(a.atttypid, a.atttypmod) FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                             u"JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = current_schema() AND lower(c.relname) = lower(?) "
                             u"AND lower(a.attname) = lower(?)"),
                        {table, column})
            .toString();
    }
    static int indexCount(const db::Database &d, const QString &table)
    {
        if (d.engine() == db::Engine::Sqlite)
            return d.scalar(lit(u"SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL"), {table}).toInt();
        return d.scalar(lit(u"SELECT COUNT(*) FROM pg_indexes WHERE schemaname = current_schema() AND lower(tablename) = lower(?)"), {table}).toInt();
    }
};

constexpr qint64 kMobile = 989121234567;   // a caller's mobile number, made his subscription number
constexpr qint64 kLongest = 999999999999999; // the register's largest

// Every writer that keeps a customer's number keeps the mobile-numbered
// customer's exactly, and the register's largest too; one digit more is
// refused naming the box, as the register refuses it.
TEST_F(CustomerNumberColumnsTest, EveryWriterKeepsTheNumberTheRegisterKeeps)
{
    const struct {
        const char *name;
        std::function<void(qint64 number, const QString &typed)> write;
        const char *readBack; // the stored number of the last row written
    } writers[] = {
        {"credit screen deposit",
         [&](qint64, const QString &typed) {
             CreditDeposits(mainDb(), &session.access, session.security()).insertDeposit(typed, lit(u"1"), lit(u"1403/02/01"), lit(u"500000"), 1403);
         },
         "SELECT R_CodeMoshtari FROM Res_tblEtebar ORDER BY IDVariz DESC LIMIT 1"},
        {"definitions deposit",
         [&](qint64, const QString &typed) {
             CustomerCredit(mainDb(), &session.access, session.security()).insertDeposit(typed, lit(u"2"), lit(u"1403/02/01"), lit(u"500000"), 1403);
         },
         "SELECT R_CodeMoshtari FROM Res_tblEtebar ORDER BY IDVariz DESC LIMIT 1"},
        {"debit entry",
         [&](qint64, const QString &typed) {
             DebitCreditEntry e;
             e.code = typed;
             e.name = lit(u"موبايلي");
             e.date = lit(u"1403/02/01");
             e.amount = lit(u"120000");
             DebitCreditEntries(mainDb(), session.access).insert(e);
         },
         "SELECT txtR_CodeMoshtari FROM Res_tblBedBes ORDER BY IDBedBes DESC LIMIT 1"},
        {"his card",
         [&](qint64, const QString &typed) {
             const app::definitions::SaveResult r = app::definitions::DefinitionLists(session, int(app::definitions::ListMode::Wristbands))
                                                        .insert({typed, lit(u"کارت ") + typed});
             if (!r.ok())
                 throw UserRefusal(r.refusal);
         },
         "SELECT CodeMaqdar FROM ComMaqdar ORDER BY IdM DESC LIMIT 1"},
    };
    for (const qint64 number : {kMobile, kLongest}) {
        customer(number);
        for (const auto &w : writers) {
            SCOPED_TRACE(w.name);
            ASSERT_NO_THROW(w.write(number, QString::number(number)));
            EXPECT_EQ(stored(w.readBack), number);
        }
        // His credit is his, drawn against and carried as his.
        EXPECT_EQ(CreditWithdrawal(mainDb(), session.access, session.security()).balance(number, 1403), 1000000);
        EXPECT_EQ(qint64(customerByCode(mainDb(), double(number))->number), number);
    }
    // A number longer than the register keeps names no customer: refused, nothing stored.
    for (const auto &w : writers)
        EXPECT_FALSE(refusal([&] { w.write(0, lit(u"1000000000000000")); }).isEmpty()) << w.name;
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblEtebar")).toInt(), 4);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblBedBes")).toInt(), 2);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM ComMaqdar")).toInt(), 2);
}

// A data folder made when the columns naming a customer (and a document's
// lines' document) were Long columns, with rows in them: the upgrade widens
// each to its key's type (in the main database and the console's), every row
// and index kept, identities going on from where they were; the register's
// largest is then kept whole.
TEST_F(CustomerNumberColumnsTest, AnOlderFilesLongCustomerColumnsAreWidenedWithTheirRowsKept)
{
    const struct {
        db::Role role;
        const char *table, *column, *identity;
    } widened[] = {
        {db::Role::Main, "Res_tblEtebar", "R_CodeMoshtari", "IDVariz"},
        {db::Role::Main, "Res_tblBedBes", "txtR_CodeMoshtari", "IDBedBes"},
        {db::Role::Main, "Res_CallerIDSave", "CodeEshterak", "IdSaveCaller"},
        {db::Role::Main, "Res_tblGharardad", "CodeMoshtari", nullptr},
        {db::Role::Main, "ComMaqdar", "CodeMaqdar", "IdM"},
        {db::Role::Main, "Res_tblAnbarSanadSub", "R_NumberSanad", "IdSanadSub"},
        {db::Role::CallerId, "Res_tblEtebar", "R_CodeMoshtari", "IDVariz"},
        {db::Role::CallerId, "Res_CallerIDSave", "CodeEshterak", "IdSaveCaller"},
    };
    QMap<QString, QVector<QStringList>> rowsBefore;
    QMap<QString, int> indexesBefore;
    const auto key = [](const auto &w) { return db::roleName(w.role) + lit(u".") + QString::fromLatin1(w.table); };
    const auto rowsOf = [](const db::Database &d, const QString &table) {
        QVector<QStringList> out;
        for (const QSqlRecord &r : d.rows(lit(u"SELECT * FROM %1").arg(db::quoteIdent(table)))) {
            QStringList values;
            for (int i = 0; i < r.count(); ++i)
                values << lit(u"%1=%2").arg(r.fieldName(i).toLower(),
                                             r.isNull(i)                                     ? lit(u"null")
                                             : r.value(i).typeId() == QMetaType::Double ? QString::number(r.value(i).toDouble(), 'f', 0)
                                                                                             : r.value(i).toString());
            out << values;
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    for (const auto &w : widened) {
        const db::Database &d = database(w.role);
        const QString table = QString::fromLatin1(w.table);
        // The table as the older program made it: the code a Long column.
        db::Table older = *db::SchemaRegistry::instance().table(w.role, table);
        for (db::Column &c : older.columns)
            if (c.name == QString::fromLatin1(w.column))
                c.type = db::ColumnType::Integer;
        d.exec(lit(u"DROP TABLE %1").arg(db::quoteIdent(table)));
        for (const QString &statement : db::createTableStatements(d.engine(), older))
            d.exec(statement);
        ASSERT_EQ(columnType(d, table, QString::fromLatin1(w.column)).toLower(), d.engine() == db::Engine::Sqlite ? lit(u"integer") : lit(u"bigint"));
        for (const qint64 code : {qint64(2147483647), qint64(7), qint64(8)}) {
            db::ColumnValues row{{QString::fromLatin1(w.column), code}, {lit(u"SaleMali"), 1403}};
            if (!d.columnExists(table, lit(u"SaleMali")))
                row.removeLast();
            if (table == lit(u"Res_tblGharardad"))
                row.append({lit(u"NumGharardad"), code}); // one contract a number
            if (table == lit(u"ComMaqdar"))
                row.append({lit(u"NameMeqdar"), QString::number(code)}); // one card an identifier
            d.insert(table, row);
        }
        // The newest row deleted: its identity is not given again.
        if (w.identity)
            d.exec(lit(u"DELETE FROM %1 WHERE %2 = 8").arg(db::quoteIdent(table), QString::fromLatin1(w.column)));
        rowsBefore[key(w)] = rowsOf(d, table);
        indexesBefore[key(w)] = indexCount(d, table);
    }
    for (db::Role role : {db::Role::Main, db::Role::CallerId}) {
        const db::Database &d = database(role);
        d.exec(lit(u"DELETE FROM SchemaVersion WHERE Area = 'customer-code'"));
        EXPECT_TRUE(db::SchemaRegistry::instance().upgrade(d).contains(lit(u"customer and document numbers kept as their keys keep them")));
    }
    for (const auto &w : widened) {
        SCOPED_TRACE(key(w).toStdString());
        const db::Database &d = database(w.role);
        const QString table = QString::fromLatin1(w.table), column = QString::fromLatin1(w.column);
        const QString type = columnType(d, table, column).toLower();
        EXPECT_TRUE(type == lit(u"real") || type == lit(u"double precision")) << type.toStdString();
        EXPECT_EQ(rowsOf(d, table), rowsBefore[key(w)]);
        EXPECT_EQ(indexCount(d, table), indexesBefore[key(w)]);
        db::ColumnValues row{{column, kLongest}};
        if (table == lit(u"Res_tblGharardad"))
            row.append({lit(u"NumGharardad"), 9});
        if (table == lit(u"ComMaqdar"))
            row.append({lit(u"NameMeqdar"), lit(u"9")});
        const qint64 id = d.insert(table, row, w.identity ? QString::fromLatin1(w.identity) : QString());
        if (w.identity)
            EXPECT_GT(id, 3) << "an identity given again";
        EXPECT_EQ(qint64(d.scalar(lit(u"SELECT MAX(%1) FROM %2").arg(db::quoteIdent(column), db::quoteIdent(table))).toDouble()), kLongest);
    }
}

} // namespace

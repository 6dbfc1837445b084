/*
 * Drives the handheld exchange end to end: the tests write small text files into a temporary
 * folder, let it import them or export the menu, then look at the database rows, the files left
 * behind and the kitchen tickets caught by a hook. The fixture must first open the databases, seed
 * a cash box, two foods and a settings row, and install the ticket printer and the order store,
 * since the import reaches both through hooks set from outside. The files matter as much as the
 * rows: an imported file is gone, a refused one is renamed, and one that could not be stored waits
 * under its own name.
 */
#include "common/core/AppError.h"
#include "common/db/Transaction.h"
#include "common/maintenance/Texts.h"
#include "common/maintenance/remote/Cp1256.h"
#include "common/maintenance/remote/RemoteOrderExchange.h"
#include "common/maintenance/schema/UpgradeSteps.h"
#include "common/testing/TestDatabase.h"
#include "orders/core/HandheldOrder.h"
#include "orders/core/OrderStore.h"

#include <QDir>
#include <QFile>

using namespace tarvelo;
using tarvelo::maintenance::KitchenTicketRequest;
using tarvelo::maintenance::RemoteOrderExchange;
namespace mtexts = tarvelo::maintenance::texts;
using namespace Qt::StringLiterals;
using RemoteStatus = RemoteOrderExchange::Status;

class RemoteOrderExchangeTest : public fixture::DatabaseTest {
protected:
    // The cash box row and session.cashBox must carry the same name: the import test expects the
    // order to be stored under number 2, the number of that row. Foods 5 and 7 at 40000 and 20000
    // and the start number 500 are the base of the figures checked in the tests.
    void SetUp() override
    {
        maintenance::registerMigrations();
        open({db::Role::Main, db::Role::Security, db::Role::Path});
        folder = dataDir.path() + u"/exchange"_s;
        QDir().mkpath(folder);
        session.cashBox = u"صندوق دوم"_s;
        database(db::Role::Security).insert(u"Res_tblSandogh"_s, {{u"NumSandogh"_s, 2}, {u"NameSandogh"_s, session.cashBox}});
        addFood(5, u"كباب"_s, 40000, u"Kabab"_s);
        addFood(7, u"دوغ"_s, 20000, {});
        addSettings(u"روزانه"_s, 10, false, 0, 500);
        // The hook outlives the test object while the lambda holds its this pointer, so TearDown
        // has to clear it before the fixture is destroyed.
        maintenance::setKitchenTicketPrinter([this](const KitchenTicketRequest &r) { tickets << r; });
        maintenance::setRemoteOrderStore(&orders::storeHandheldOrder);
    }
    void TearDown() override
    {
        maintenance::setKitchenTicketPrinter({});
        maintenance::setRemoteOrderStore({});
    }

    // An invalid QVariant, as {} gives, is stored as a null of string type, which the menu file
    // shows as #NULL#. Note the sense of NamayeshMenu: 1 keeps the item out of the menu.
    void addFood(int code, const QString &name, double price, const QVariant &english, bool hidden = false)
    {
        mainDb().insert(u"Res_tblGhaza"_s, {{u"CodeGhaza"_s, code}, {u"NameGhaza"_s, name}, {u"MablaghGhaza"_s, price},
                                            {u"NameEn"_s, english.isValid() ? english : QVariant(QMetaType(QMetaType::QString))},
                                            {u"NamayeshMenu"_s, hidden ? 1 : 0}});
    }
    // Deletes before inserting so that the table holds a single row, the session user's; a test
    // calling this again replaces the row from SetUp instead of adding a second.
    void addSettings(const QString &period, double service, bool tax, double taxPercent, int start)
    {
        mainDb().exec(u"DELETE FROM Res_tblSefareshSet"_s);
        mainDb().insert(u"Res_tblSefareshSet"_s, {{u"R_Code"_s, session.userCode}, {u"R_Name"_s, session.userName},
                                                  {u"SetDorehNum"_s, period}, {u"SetServies"_s, service},
                                                  {u"chkMaliyat"_s, tax ? 1 : 0}, {u"txtDarsadMaliyat"_s, taxPercent},
                                                  {u"SetStartNum"_s, start}});
    }
    // Opening with WriteOnly truncates, so writing a name again replaces its content, and without
    // the Text flag the \r\n bytes reach the disk unchanged on every platform. A failed ASSERT
    // here leaves this helper only, not the test that called it.
    void writeOrder(const QString &name, const QByteArray &bytes)
    {
        // Closed by its destructor on return, so the bytes are on disk before the import looks at
        // the folder.
        QFile f(folder + u"/"_s + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Builds a new exchange for each call, so what one import leaves for the next is in the folder
    // and the database, not in the object.
    RemoteOrderExchange::ImportResult importNext() { return RemoteOrderExchange(session).importNext(folder, u"Kitchen"_s); }
    // Shares its name with the orders namespace. That is harmless in orders::storeHandheldOrder
    // and the like, because lookup of a name before :: ignores functions.
    int orders() const { return mainDb().scalar(u"SELECT COUNT(*) FROM Res_tblSefaresh"_s).toInt(); }

    QString folder;
    QVector<KitchenTicketRequest> tickets;
};

TEST_F(RemoteOrderExchangeTest, MenuFileListsTheOfferedItemsInCodeOrderAndKeepsWaitingOrders)
{
    // The codes go in as 3, 9, 4 on top of 5 and 7, so the expected order 3, 4, 5, 7 cannot come
    // from insertion order. Item 9 is hidden and must be missing.
    addFood(3, u"چاي"_s, 1000, u"Tea, \"hot\""_s);
    addFood(9, u"ويژه"_s, 1000, u"Hidden"_s, true);
    addFood(4, u"سالاد"_s, 1000, u"سالاد"_s);
    // Written before the export, so an export that emptied the folder would lose a waiting order
    // and fail the last check.
    writeOrder(u"N12.txt"_s, "5-1\r\n");
    RemoteOrderExchange(session).exportMenu(folder);

    QFile menu(folder + u"/ListGhaza.txt"_s);
    ASSERT_TRUE(menu.open(QIODevice::ReadOnly));
    // Quotes within a name are neither doubled nor escaped: Tea, "hot" is simply wrapped in
    // another pair. The Persian name is expected in Cp1256 bytes, which is why the comparison is
    // on raw bytes and not on decoded text.
    EXPECT_EQ(menu.readAll(), QByteArray("3,\"Tea, \"hot\"\"\r\n4,\"") + maintenance::encodeCp1256(u"سالاد"_s)
                                  + QByteArray("\"\r\n5,\"Kabab\"\r\n7,#NULL#\r\n"));
    EXPECT_EQ(QFileInfo(folder + u"/Pocket.txt"_s).size(), 0);
    EXPECT_TRUE(QFile::exists(folder + u"/N12.txt"_s));

    // A missing folder is made with its parents.
    const QString deeper = folder + u"/a/b"_s;
    RemoteOrderExchange(session).exportMenu(deeper);
    EXPECT_TRUE(QFile::exists(deeper + u"/ListGhaza.txt"_s));
}

TEST_F(RemoteOrderExchangeTest, OrderFileBecomesAnUnsettledDineInOrderAndItsTicketPrints)
{
    // Replaces the row from SetUp to turn tax on at 9 percent, with service still at 10 percent.
    addSettings(u"روزانه"_s, 10, true, 9, 500);
    writeOrder(u"N12.txt"_s, "5-2\r\n7-1\r\n");
    const auto r = importNext();
    ASSERT_EQ(r.status, RemoteStatus::Imported) << r.error.toStdString();
    EXPECT_FALSE(QFile::exists(folder + u"/N12.txt"_s));
    // Stronger than the line before: no renamed or temporary copy of the order file may remain
    // either.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());

    auto h = mainDb().row(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"_s, {r.orderId});
    ASSERT_TRUE(h.has_value());
    // The table number is nowhere in the file's content; it comes from the name, N12.txt giving
    // 12.
    EXPECT_EQ(h->value(u"NumberMiz"_s).toString(), u"12"_s);
    EXPECT_EQ(h->value(u"NumSandogh"_s).toInt(), 2);
    // The order table was empty, so the order takes the start number from the settings.
    EXPECT_EQ(h->value(u"NumberSefaresh"_s).toInt(), 500);
    EXPECT_EQ(h->value(u"CodeMoshtari"_s).toInt(), 1);
    EXPECT_EQ(h->value(u"NameMoshtari"_s).toString(), mtexts::InHall);
    EXPECT_EQ(h->value(u"TypeSabt"_s).toString(), mtexts::Temporary);
    EXPECT_EQ(h->value(u"DateSefaresh"_s).toString(), session.workingDate);
    // 2 x 40000 + 1 x 20000 = 100000. Service is 10 percent of that, 10000; tax is 9 percent of
    // goods and service together, 110000 x 0.09 = 9900; the total is 119900. Nothing has been
    // received, so the remaining amount equals the total.
    EXPECT_EQ(h->value(u"CurSefaresh"_s).toDouble(), 100000);
    EXPECT_EQ(h->value(u"CurServies"_s).toDouble(), 10000);
    EXPECT_EQ(h->value(u"3Maliyat"_s).toDouble(), 9900);
    EXPECT_EQ(h->value(u"CurTotal"_s).toDouble(), 119900);
    EXPECT_EQ(h->value(u"CurBaghi"_s).toDouble(), 119900);
    EXPECT_EQ(h->value(u"CurDaryafti"_s).toDouble(), 0);

    const auto lines = mainDb().rows(u"SELECT RadifSefaresh, R_CodeGhaza, NameGhaza, TedadSefaresh, MablaghVahesd, MablaghCol "
                                     "FROM Res_tblSefareshSub WHERE R_Sefaresh = ? ORDER BY RadifSefaresh"_s,
                                     {r.orderId});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].value(1).toInt(), 5);
    EXPECT_EQ(lines[0].value(2).toString(), u"كباب"_s);
    // Column 5 is the line total, 2 x 40000, not the unit price in column 4.
    EXPECT_EQ(lines[0].value(5).toDouble(), 80000);
    EXPECT_EQ(lines[1].value(0).toInt(), 2);

    ASSERT_EQ(tickets.size(), 1);
    EXPECT_EQ(tickets[0].orderId, r.orderId);
    EXPECT_EQ(tickets[0].printer, u"Kitchen"_s);
    EXPECT_EQ(tickets[0].tableNumber, u"12"_s);
    EXPECT_TRUE(tickets[0].printedFromSave);
    EXPECT_EQ(tickets[0].printSource, 3);

    EXPECT_EQ(importNext().status, RemoteStatus::NoFile);
}

// An imported order is priced by the order core: its stored header and lines
// are those the main order form stores for the same lines of the default
// customer (half rials, packaging, service and tax included).
TEST_F(RemoteOrderExchangeTest, ImportedOrderIsPricedAsTheMainFormPricesTheSameOrder)
{
    // Halves expose a difference in rounding: half-to-even turns 2.5 into 2, half-up turns it into
    // 3, while 3.5 becomes 4 under both.
    addFood(11, u"الف"_s, 2.5, {});
    addFood(12, u"ب"_s, 3.5, {});
    mainDb().exec(u"UPDATE Res_tblGhaza SET chkBasteBandi = 1, MablaghBaste = 3000 WHERE CodeGhaza = 5"_s);
    addSettings(u"روزانه"_s, 10, true, 9, 1);
    writeOrder(u"N4.txt"_s, "11-1\r\n12-1\r\n5-2\r\n");
    const auto imported = importNext();
    ASSERT_EQ(imported.status, RemoteStatus::Imported) << imported.error.toStdString();

    // No price or amount is set on this record or its lines, so the figures read back below are
    // those the insert worked out.
    orders::OrderRecord keyed;
    keyed.header.date = session.workingDate;
    // Has to be the customer the import uses, code 1 with the in-hall name, or the comparison
    // would be between different customers.
    keyed.header.subscriptionCode = u"1"_s;
    keyed.header.customerName = mtexts::InHall;
    keyed.header.table = u"4"_s;
    struct Keyed { int code; QString name; double quantity; };
    for (const Keyed &k : {Keyed{11, u"الف"_s, 1}, Keyed{12, u"ب"_s, 1}, Keyed{5, u"كباب"_s, 2}}) {
        orders::OrderLine l;
        l.code = k.code;
        l.name = k.name; // as the screen shows it
        l.quantity = k.quantity;
        keyed.lines << l;
    }
    keyed.typed = orders::TypedEntry{};
    // Stored after the imported order in the same database, so its id and order number differ; the
    // columns compared below leave both out.
    const qint64 keyedId = orders::OrderStore(session, orders::ScreenPolicy::mainForm()).insert(keyed, false).id;

    // A column name that begins with a digit must be quoted to be read as an identifier, hence the
    // placeholder filled by quoteIdent.
    const QString header = u"SELECT CurSefaresh, CurServies, CurHamle, CurPakage, CurTakhfif, CurSayer, %1, CurTotal, "
                           "CurDaryafti, CurEtebari, CurBaghi, ChkTasvieh, CodeMoshtari FROM Res_tblSefaresh WHERE IdSefaresh = ?"_s
                               .arg(db::quoteIdent(u"3Maliyat"_s));
    const auto a = mainDb().row(header, {imported.orderId});
    const auto b = mainDb().row(header, {keyedId});
    ASSERT_TRUE(a && b);
    // Guards the loop below, which would also pass if both orders had stored a packaging of zero.
    EXPECT_GT(a->value(3).toDouble(), 0); // the packaging the old import left out
    for (int i = 0; i < a->count(); ++i)
        EXPECT_EQ(a->value(i).toDouble(), b->value(i).toDouble()) << a->fieldName(i).toStdString();

    const QString lines = u"SELECT R_CodeGhaza, NameGhaza, TedadSefaresh, MablaghVahesd, MablaghCol, ValNoeCur "
                          "FROM Res_tblSefareshSub WHERE R_Sefaresh = ? ORDER BY RadifSefaresh"_s;
    const auto la = mainDb().rows(lines, {imported.orderId});
    const auto lb = mainDb().rows(lines, {keyedId});
    ASSERT_EQ(la.size(), 3);
    ASSERT_EQ(la.size(), lb.size());
    // Compares as text so that names and numbers go through the same loop.
    for (int r = 0; r < la.size(); ++r)
        for (int i = 0; i < la[r].count(); ++i)
            EXPECT_EQ(la[r].value(i).toString(), lb[r].value(i).toString()) << r << ' ' << la[r].fieldName(i).toStdString();
}

// The import numbers its orders as every order screen does: the user's
// numbering period, its first order taking the start number.
TEST_F(RemoteOrderExchangeTest, OrderNumberFollowsTheUsersNumberingPeriod)
{
    session.workingDate = u"1403/01/01"_s;
    // Order 41 belongs to cash box 9 while the session uses box 2, yet the import must continue
    // from it: numbers run across cash boxes. The 120 of the day before must be ignored, or the
    // result would be 121 instead of 42.
    mainDb().insert(u"Res_tblSefaresh"_s, {{u"NumberSefaresh"_s, 41}, {u"DateSefaresh"_s, u"1403/01/01"_s}, {u"NumSandogh"_s, 9}});
    mainDb().insert(u"Res_tblSefaresh"_s, {{u"NumberSefaresh"_s, 120}, {u"DateSefaresh"_s, u"1402/12/29"_s}, {u"NumSandogh"_s, 9}});
    writeOrder(u"N1.txt"_s, "5-1\r\n");
    const auto today = importNext();
    ASSERT_EQ(today.status, RemoteStatus::Imported) << today.error.toStdString();
    // The start number 500 does not lift a day that already has orders: 41 + 1 = 42.
    EXPECT_EQ(mainDb().scalar(u"SELECT NumberSefaresh FROM Res_tblSefaresh WHERE IdSefaresh = ?"_s, {today.orderId}).toInt(), 42);

    // A day without orders, so the daily numbering starts again at 500.
    session.workingDate = u"1403/02/01"_s;
    writeOrder(u"N2.txt"_s, "5-1\r\n");
    const auto later = importNext();
    ASSERT_EQ(later.status, RemoteStatus::Imported) << later.error.toStdString();
    EXPECT_EQ(mainDb().scalar(u"SELECT NumberSefaresh FROM Res_tblSefaresh WHERE IdSefaresh = ?"_s, {later.orderId}).toInt(), 500);
}

TEST_F(RemoteOrderExchangeTest, BadFileIsSetAsideWithoutStoringAnything)
{
    // In turn: a code that is not a number, a food that does not exist, a line without quantity, a
    // bare \n as line end, a quantity that is not a number, and a quantity of zero. The first four
    // hold a good 5-2 as well, so an import that stored lines as it read them would leave an order
    // behind.
    const QByteArray bad[] = {"5-2\r\nx-1\r\n", "5-2\r\n99-1\r\n", "5-2\r\n7\r\n", "5-2\n7-1\r\n", "5-abc\r\n", "5-0\r\n"};
    int i = 0;
    for (const QByteArray &content : bad) {
        SCOPED_TRACE(content.toStdString());
        const QString name = u"N%1.txt"_s.arg(++i);
        writeOrder(name, content);
        const auto r = importNext();
        EXPECT_EQ(r.status, RemoteStatus::Refused);
        // Only the start of the message is fixed, up to the file name; what follows may differ
        // with the cause.
        EXPECT_TRUE(r.error.startsWith(u"فايل سفارش %1 پذيرفته نشد"_s.arg(name))) << r.error.toStdString();
        EXPECT_EQ(orders(), 0);
        EXPECT_FALSE(QFile::exists(folder + u"/"_s + name));
        EXPECT_TRUE(QFile::exists(folder + u"/"_s + name + u".bad"_s));
    }
    // The six .bad files are still in the folder and must not be picked up again.
    EXPECT_EQ(importNext().status, RemoteStatus::NoFile);
    EXPECT_TRUE(tickets.isEmpty());
}

// A file with nothing in it holds no order: it is neither stored nor
// deleted, it does not hold up the files after it, and once the handheld has
// written its lines it is imported.
TEST_F(RemoteOrderExchangeTest, EmptyFileWaitsAndDoesNotBecomeAnOrder)
{
    writeOrder(u"N12.txt"_s, "");
    EXPECT_EQ(importNext().status, RemoteStatus::NoFile);
    EXPECT_EQ(orders(), 0);
    EXPECT_TRUE(QFile::exists(folder + u"/N12.txt"_s));

    writeOrder(u"N3.txt"_s, "5-1\r\n"); // after N12 by name
    const auto r = importNext();
    EXPECT_EQ(r.status, RemoteStatus::Imported);
    EXPECT_EQ(r.tableNumber, u"3"_s);
    // The empty N12.txt is still there, so this also shows that a waiting file alone counts as no
    // file.
    EXPECT_EQ(importNext().status, RemoteStatus::NoFile);
    EXPECT_EQ(orders(), 1);
    EXPECT_TRUE(QFile::exists(folder + u"/N12.txt"_s));

    writeOrder(u"N12.txt"_s, "7-2\r\n");
    const auto late = importNext();
    EXPECT_EQ(late.status, RemoteStatus::Imported);
    EXPECT_EQ(late.tableNumber, u"12"_s);
    EXPECT_EQ(mainDb().scalar(u"SELECT COUNT(*) FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"_s, {late.orderId}).toInt(), 1);
    EXPECT_FALSE(QFile::exists(folder + u"/N12.txt"_s));
}

TEST_F(RemoteOrderExchangeTest, NamesThatDoNotStayInsideTheFolderAreNeverTaken)
{
    // Starts with N and ends in .txt like an order file. On Linux a backslash is an ordinary
    // character, so this makes one file of that literal name inside the folder.
    writeOrder(u"N\\..\\x.txt"_s, "5-1\r\n");
    EXPECT_EQ(importNext().status, RemoteStatus::NoFile);
    EXPECT_EQ(orders(), 0);
}

TEST_F(RemoteOrderExchangeTest, DatabaseFailurePutsTheFileBackAndStoresNothing)
{
    // Without a settings row the order cannot be stored. Unlike bad content, which returns Refused
    // and renames the file, this throws and leaves the file under its own name for a later import.
    mainDb().exec(u"DELETE FROM Res_tblSefareshSet"_s);
    writeOrder(u"N8.txt"_s, "5-1\r\n");
    EXPECT_THROW(importNext(), AppError);
    EXPECT_EQ(orders(), 0);
    EXPECT_TRUE(QFile::exists(folder + u"/N8.txt"_s));
}

TEST_F(RemoteOrderExchangeTest, WithoutTheOrderCoreTheFileWaits)
{
    // Takes away the store installed by SetUp; the import must then throw rather than use up the
    // file.
    maintenance::setRemoteOrderStore({});
    writeOrder(u"N8.txt"_s, "5-1\r\n");
    EXPECT_THROW(importNext(), AppError);
    EXPECT_EQ(orders(), 0);
    EXPECT_TRUE(QFile::exists(folder + u"/N8.txt"_s));
}

TEST_F(RemoteOrderExchangeTest, TicketFailureKeepsTheOrder)
{
    // By the time the ticket is printed the order is stored, so the error comes back in the result
    // with printed false instead of as an exception. The file must still go, or the next import
    // would store the same order again.
    maintenance::setKitchenTicketPrinter([](const KitchenTicketRequest &) { throw AppError(482, u"Printer error"_s); });
    writeOrder(u"N8.txt"_s, "5-1\r\n");
    const auto r = importNext();
    EXPECT_EQ(r.status, RemoteStatus::Imported);
    EXPECT_FALSE(r.printed);
    EXPECT_EQ(r.error, u"Printer error"_s);
    EXPECT_EQ(orders(), 1);
    EXPECT_FALSE(QFile::exists(folder + u"/N8.txt"_s));
}

TEST_F(RemoteOrderExchangeTest, ExchangeFolderHasItsOwnColumnOfThePathTable)
{
    RemoteOrderExchange x(session);
    x.storeFolder(folder);
    EXPECT_EQ(x.storedFolder(), folder);
    // Storing the exchange folder must leave the photo path in the same table empty.
    EXPECT_EQ(session.database(db::Role::Path).scalar(u"SELECT PhotoPath FROM tbl_PathDataBase"_s).toString(), QString());
}

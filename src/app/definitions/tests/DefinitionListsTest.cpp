/*
 * Runs the services behind the definition screens against a test database and pins what their
 * writes accept, refuse and store. The fixture's helpers turn id 0 into an insert and another id
 * into an update under a stamp read just before. The tests then read the rows back through the
 * list or by plain SQL. Refusals come in two forms: a save returns its refusal of the entered
 * values in SaveResult, while missing rights, deletes of rows in use and rows changed elsewhere
 * throw UserRefusal. The access levels belong to the shared session, and the last two tests set
 * them before they write.
 */
#include "app/definitions/CustomerCredit.h"
#include "app/definitions/DefinitionLists.h"
#include "app/definitions/DefinitionTexts.h"
#include "app/definitions/PlacePrices.h"
#include "app/definitions/TableGroups.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/db/DbTexts.h"
#include "common/testing/TestDatabase.h"

#include <functional>

using namespace tarvelo;
using namespace tarvelo::app::definitions;

namespace {

// Keeps no list object: lists() builds one on each call, so a test may change rows or access
// levels between two calls without holding a list made earlier.
class DefinitionListsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main}); }
    DefinitionLists lists(ListMode m) const { return DefinitionLists(session, int(m)); }
    // A new row (id 0), or row `id` as a screen that has just loaded it saves it.
    SaveResult save(ListMode m, qint64 id, const DefinitionValues &v, std::optional<qint64> codeAtStart = {}) const
    {
        const DefinitionLists l = lists(m);
        // The stamp is read right before the update, so a save through this helper does not meet
        // the changed-elsewhere refusal. A test of a stale screen must take its stamp earlier and
        // call update itself. For id 0 the code at start is not used.
        return id == 0 ? l.insert(v) : l.update(id, v, codeAtStart, l.stampOf(id));
    }
    void remove(ListMode m, qint64 id) const { lists(m).remove(id, lists(m).stampOf(id)); }
    qint64 add(ListMode m, const QString &code, const QString &name, const QString &third = {})
    {
        const SaveResult r = save(m, 0, {code, name, third, {}});
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one. After a refusal the test goes on with the id of the failed
        // result.
        EXPECT_TRUE(r.ok()) << r.refusal.toStdString();
        return r.id;
    }
    // `afterChange` picks the order of the rows: true gives the order by name used after a change,
    // false the order of the first load. Expected lists must be written in the matching order.
    QStringList column(ListMode m, const QString &col, bool afterChange = true)
    {
        QStringList out;
        for (const QSqlRecord &r : lists(m).rows(afterChange))
            out << r.value(col).toString();
        return out;
    }
    void addOrder(const QString &place, const QString &table)
    {
        // Written past the services. The order holds the place's code and the table's number as
        // texts, not their row ids, and the in-use checks compare against these texts.
        mainDb().insert(QStringLiteral("Res_tblSefaresh"),
                        {{QStringLiteral("CodeMahaleSefaresh"), place}, {QStringLiteral("NumberMiz"), table}});
    }
};

// Deleted at one workstation while another shows it: that screen's save is
// refused with the changed-elsewhere text, never reported saved with nothing
// stored.
TEST_F(DefinitionListsTest, ASaveOfARowDeletedSinceItWasLoadedIsRefused)
{
    const db::Database other = openAnother(db::Role::Main);
    // True only for a thrown UserRefusal with exactly the changed-elsewhere text. A refusal handed
    // back in a SaveResult, or one for another reason, gives false and fails the expectation.
    const auto refused = [](const std::function<void()> &save) {
        try {
            save();
        } catch (const UserRefusal &r) {
            return r.text() == db::texts::kChangedElsewhere;
        }
        return false;
    };
    const qint64 place = add(ListMode::Places, QStringLiteral("4"), QStringLiteral("سالن"));
    // Both stamps must be taken before the deletes below, as they stand for what the open screen
    // loaded.
    const db::Loaded placeLoaded = lists(ListMode::Places).stampOf(place);
    const qint64 line = PlacePrices(session, 6).insert(4, PlacePrices::categories().first(), QStringLiteral("150000"));
    const db::Loaded lineLoaded = PlacePrices(session, 6).stampOf(line);
    other.exec(QStringLiteral("DELETE FROM Res_tblMahalSefaresh WHERE idMahalSefaresh = ?"), {place});
    other.exec(QStringLiteral("DELETE FROM Res_tblMahalCur WHERE IdCurMahal = ?"), {line});

    // The code stays 4, the same as at load, so the duplicate check has no cause to refuse and the
    // answer has to come from the stamp.
    EXPECT_TRUE(refused([&] { lists(ListMode::Places).update(place, {QStringLiteral("4"), QStringLiteral("تراس"), {}, {}}, 4, placeLoaded); }));
    EXPECT_TRUE(refused([&] {
        PlacePrices(session, 6).update(line, 4, PlacePrices::categories().first(), QStringLiteral("200000"), lineLoaded);
    }));
    // No rows at all shows that the refused saves did not put the deleted rows back as new ones.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMahalSefaresh")).toInt(), 0);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMahalCur")).toInt(), 0);
}


// A place's price and a credit deposit have their kind's largest value: a
// code read into the box is refused naming it and nothing is stored; the
// largest itself is stored.
TEST_F(DefinitionListsTest, APriceOrADepositAboveItsLargestIsRefused)
{
    // The deposits below are entered for customer 15, so that customer is stored first.
    mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 15}, {QStringLiteral("LastName"), QStringLiteral("رضايي")}});
    const auto rows = [&](const char *table) { return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(); };
    // `most` is a double because 99,999,999,999 does not fit a 32-bit int; a double holds whole
    // numbers of this size exactly.
    const struct {
        const char *what, *table;
        double most;
        QString name;
        std::function<void(const QString &)> write;
    } services[] = {
        {"price of a place", "Res_tblMahalCur", 999'999'999, text::kLabelAmount,
         [&](const QString &typed) { PlacePrices(session, 6).insert(4, PlacePrices::categories().first(), typed); }},
        {"credit deposit", "Res_tblEtebar", 99'999'999'999, text::kLabelDeposit,
         [&](const QString &typed) {
             CustomerCredit(mainDb(), &session.access, session.security()).insertDeposit(QStringLiteral("15"), QString(), QStringLiteral("1403/01/01"), typed, 1403);
         }},
    };
    // Format 'f' with no decimals writes the figure out in full, where the default format would
    // turn 999999999 into 1e+09. For the price the three texts are 1000000000, 6260100012345 and
    // 999999999.
    for (const auto &service : services)
        for (const QString &typed : {QString::number(service.most + 1, 'f', 0), QStringLiteral("6260100012345"), QString::number(service.most, 'f', 0)}) {
            SCOPED_TRACE(std::string(service.what) + " " + typed.toStdString());
            const bool largest = typed == QString::number(service.most, 'f', 0);
            const int before = rows(service.table);
            EXPECT_EQ(refusal([&] { service.write(typed); }), largest ? QString() : reader::texts::above(service.name, service.most));
            // `before` is read anew for each text, so the count must stand still for the two
            // refused texts and grow by one for the largest.
            EXPECT_EQ(rows(service.table), before + (largest ? 1 : 0));
        }
}

TEST_F(DefinitionListsTest, DuplicateCodesAreRefusedAsNumbersInTheirOwnListOnly)
{
    const qint64 hall = add(ListMode::Halls, QStringLiteral("7"), QStringLiteral("سالن اصلي"));
    add(ListMode::Halls, QStringLiteral("8"), QStringLiteral("سالن دوم"));
    // A place may share a hall's code: each list has its own codes.
    add(ListMode::Places, QStringLiteral("7"), QStringLiteral("سالن"));

    // `id` 0 is a new row. `codeAtStart` is the code the screen loaded, which lets an edited row
    // keep its own code without counting as its own duplicate.
    struct Case {
        ListMode mode;
        qint64 id;
        QString code;
        std::optional<qint64> codeAtStart;
        bool refused;
    };
    const Case cases[] = {
        {ListMode::Halls, 0, QStringLiteral("7"), {}, true},          // new hall, code taken
        {ListMode::Halls, 0, QStringLiteral("007"), {}, true},        // a leading zero is the same number
        {ListMode::Halls, 0, QStringLiteral("۸"), {}, true},          // Persian digits read as digits
        {ListMode::Halls, hall, QStringLiteral("7"), 7, false},       // edited, code kept
        {ListMode::Halls, hall, QStringLiteral("8"), 7, true},        // edited to another hall's code
        {ListMode::PlacesInUse, 0, QStringLiteral("7"), {}, true},    // mode 3 writes the places table
        {ListMode::GuestPlaces, 0, QStringLiteral("7"), {}, true},
    };
    for (const Case &c : cases) {
        const SaveResult r = save(c.mode, c.id, {c.code, QStringLiteral("x"), {}, {}}, c.codeAtStart);
        EXPECT_EQ(!r.ok(), c.refused) << c.code.toStdString();
        if (c.refused) {
            EXPECT_EQ(r.refusal, text::kDuplicateCode);
            EXPECT_EQ(r.focus, SaveResult::Focus::Code);
        }
    }
    // The one accepted save renamed hall 7 to x and kept its code, and the refused ones added no
    // row, so two codes remain.
    EXPECT_EQ(column(ListMode::Halls, QStringLiteral("CodeMahal")), (QStringList{"7", "8"}));
}

TEST_F(DefinitionListsTest, TheDatabaseRefusesADuplicateThatSlipsPastTheLookup)
{
    add(ListMode::Tables, QStringLiteral("5"), QStringLiteral("ميز پنج"));
    // Another workstation writes the same number between the lookup and the insert.
    db::Database other = openAnother(db::Role::Main);
    // This insert does not pass through the service's lookup, so the refusal comes from the
    // database. That rule still holds when two workstations both find a number free and then both
    // insert it.
    EXPECT_THROW(other.insert(QStringLiteral("Res_tblMiz"), {{QStringLiteral("NumberMiz"), 5}}), AppError);
    // And a save that passes a stale lookup is reported as a duplicate, not an error.
    const SaveResult r = save(ListMode::Tables, 0, {QStringLiteral("5"), {}, {}, {}});
    EXPECT_EQ(r.refusal, text::kDuplicateCode);
}

TEST_F(DefinitionListsTest, RequiredFieldsAndStoredValuesPerMode)
{
    // Name required except for tables; codes required where they are stored as numbers.
    EXPECT_EQ(save(ListMode::PrintGroups, 0, {{}, {}, {}, {}}).refusal, text::kNeedName);
    EXPECT_EQ(save(ListMode::Places, 0, {{}, QStringLiteral("a"), {}, {}}).refusal, text::kNeedCode);
    EXPECT_EQ(save(ListMode::Wristbands, 0, {{}, QStringLiteral("A1B2"), {}, {}}).focus, SaveResult::Focus::Code);

    // Saved without a name: add() expects success, so this also checks that tables are exempt from
    // the name rule.
    const qint64 table = add(ListMode::Tables, QStringLiteral("3"), {}, {});
    const qint64 cat = add(ListMode::Categories, {}, QStringLiteral("نوشيدني"));
    const qint64 band = add(ListMode::Wristbands, QStringLiteral("1001"), QStringLiteral("A1B2"));
    // Calls insert directly because add() always passes an empty list for the extra codes that a
    // warehouse takes.
    const qint64 wh = lists(ListMode::Warehouses)
                          .insert({{}, QStringLiteral("انبار مركزي"), {}, {QStringLiteral("1"), QStringLiteral("101"), {}, QStringLiteral("9"), {}}})
                          .id;
    const qint64 hall = add(ListMode::Halls, QStringLiteral("1"), QStringLiteral("تالار"), QStringLiteral("0301"));

    auto row = [&](const char *sql, qint64 id) { return *mainDb().row(QString::fromLatin1(sql), {id}); };
    EXPECT_EQ(row("SELECT * FROM Res_tblMiz WHERE IdMiz = ?", table).value("NumSandali").toInt(), 0);
    EXPECT_EQ(row("SELECT * FROM Res_tblTypeMenu WHERE IdMenu = ?", cat).value("OlaviyatDaste").toInt(), 0);
    // The caller passed no such value; the 1 is filled in on the way to the table.
    EXPECT_EQ(row("SELECT * FROM ComMaqdar WHERE IdM = ?", band).value("CodeTafkik").toInt(), 1);
    const QSqlRecord w = row("SELECT * FROM Res_tblAnbarName WHERE IdAnbar = ?", wh);
    EXPECT_EQ(w.value("txtCodeColS").toString(), QStringLiteral("1"));
    EXPECT_EQ(w.value("txtCodeMoeenS").toString(), QStringLiteral("101"));
    // The empty third code keeps its position, so the fourth, 9, still lands in txtCodeSh and does
    // not move up.
    EXPECT_EQ(w.value("txtCodeTafsiliS").toString(), QString());
    EXPECT_EQ(w.value("txtCodeSh").toString(), QStringLiteral("9"));
    // Stored as text: as a number, 0301 would lose its leading zero.
    EXPECT_EQ(row("SELECT * FROM Tal_TalarName WHERE idMahalSefaresh = ?", hall).value("CodeMarkaz").toString(), QStringLiteral("0301"));

    // One identifier stands for one customer: a second band with it is refused.
    EXPECT_EQ(save(ListMode::Wristbands, 0, {QStringLiteral("1002"), QStringLiteral("A1B2"), {}, {}}).refusal, text::kDuplicateCode);
}

TEST_F(DefinitionListsTest, ListsLoadInTheirOrderAndAreReReadByName)
{
    add(ListMode::Categories, QStringLiteral("2"), QStringLiteral("ب"));
    add(ListMode::Categories, QStringLiteral("1"), QStringLiteral("ج"));
    add(ListMode::Categories, QStringLiteral("2"), QStringLiteral("آ"));
    // Sorted by code first and by name within a code: code 1 leads, then the two rows with code 2
    // in name order. Categories may thus share a code, unlike halls or tables.
    EXPECT_EQ(column(ListMode::Categories, QStringLiteral("TypeMenu"), false), (QStringList{"ج", "آ", "ب"}));

    add(ListMode::PrintGroups, {}, QStringLiteral("كباب"));
    add(ListMode::PrintGroups, {}, QStringLiteral("آشپزخانه"));
    // On first load the print groups stand in the order they were added; only the read after a
    // change sorts them by name.
    EXPECT_EQ(column(ListMode::PrintGroups, QStringLiteral("VahedServ"), false), (QStringList{"كباب", "آشپزخانه"}));
    EXPECT_EQ(column(ListMode::PrintGroups, QStringLiteral("VahedServ"), true), (QStringList{"آشپزخانه", "كباب"}));
}

TEST_F(DefinitionListsTest, PlacesUsedByOrdersCanNeitherBeEditedNorDeletedTablesOnlyNotDeleted)
{
    add(ListMode::Places, QStringLiteral("4"), QStringLiteral("بيرون بر"));
    add(ListMode::Tables, QStringLiteral("12"), QStringLiteral("ميز"));
    addOrder(QStringLiteral("4"), QStringLiteral("12"));

    const DefinitionValues place{QStringLiteral("4"), QStringLiteral("بيرون بر"), {}, {}};
    // An empty optional means the edit may go on. The question is asked with the row's values and
    // not its id, so the code's text decides.
    EXPECT_EQ(lists(ListMode::Places).editRefusal(place), std::optional<QString>(text::kPlaceInUseEdit));
    EXPECT_EQ(lists(ListMode::Places).deleteRefusal(place), std::optional<QString>(text::kPlaceInUseDelete));
    // Texts are compared whole: "04" is another text than the "4" the order holds.
    EXPECT_FALSE(lists(ListMode::Places).editRefusal({QStringLiteral("04"), {}, {}, {}}).has_value());

    const DefinitionValues table{QStringLiteral("12"), QStringLiteral("ميز"), {}, {}};
    EXPECT_FALSE(lists(ListMode::Tables).editRefusal(table).has_value());
    EXPECT_EQ(lists(ListMode::Tables).deleteRefusal(table), std::optional<QString>(text::kPlaceInUseDelete));
    // Free lists ask nothing.
    EXPECT_FALSE(lists(ListMode::Wristbands).deleteRefusal(table).has_value());
}

TEST_F(DefinitionListsTest, TheDeleteItselfRefusesARowThatIsStillNamed)
{
    const qint64 place = add(ListMode::Places, QStringLiteral("4"), QStringLiteral("بيرون بر"));
    const qint64 table = add(ListMode::Tables, QStringLiteral("12"), QStringLiteral("ميز"));
    // No order names this place. Its delete at the end shows that the same call does remove a row
    // that is free.
    const qint64 free = add(ListMode::Places, QStringLiteral("5"), QStringLiteral("سالن"));
    // The order arrives after the screen asked, or a caller deletes without asking.
    addOrder(QStringLiteral("4"), QStringLiteral("12"));
    struct Case {
        ListMode mode;
        qint64 id;
        QString message;
    } cases[] = {{ListMode::Places, place, text::kPlaceInUseDelete}, {ListMode::Tables, table, text::kPlaceInUseDelete}};
    for (const Case &c : cases) {
        try {
            // The helper reads the stamp at this moment, so the row counts as unchanged and the
            // refusal can be put down to the order.
            remove(c.mode, c.id);
            ADD_FAILURE() << "deleted " << c.id;
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), c.message);
        }
    }
    EXPECT_EQ(column(ListMode::Places, QStringLiteral("CodeMahal")), (QStringList{"4", "5"}));
    EXPECT_EQ(column(ListMode::Tables, QStringLiteral("NumberMiz")), QStringList{"12"});
    remove(ListMode::Places, free);
    EXPECT_EQ(column(ListMode::Places, QStringLiteral("CodeMahal")), QStringList{"4"});
}

TEST_F(DefinitionListsTest, RenamingOrDeletingANameStoredElsewhereIsRefusedOtherChangesPass)
{
    const qint64 type = add(ListMode::CustomerTypes, {}, QStringLiteral("ويژه"));
    if (!mainDb().tableExists(QStringLiteral("Res_tblMoshtari")))
        GTEST_SKIP() << "customer register not declared yet";
    // The customer holds the type by its name, not its id. Renaming the type would leave this
    // customer with a name that is no longer in the list.
    mainDb().insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), 1}, {QStringLiteral("TypeMoshtari"), QStringLiteral("ويژه")}});
    const DefinitionLists l = lists(ListMode::CustomerTypes);
    const SaveResult r = save(ListMode::CustomerTypes, type, {{}, QStringLiteral("عادي"), {}, {}});
    EXPECT_EQ(r.refusal, text::kCustomerTypeInUseEdit);
    // Saving under the unchanged name passes although a customer carries it; only a new name is
    // refused.
    EXPECT_TRUE(save(ListMode::CustomerTypes, type, {{}, QStringLiteral("ويژه"), {}, {}}).ok());
    EXPECT_EQ(l.deleteRefusal({{}, QStringLiteral("ويژه"), {}, {}}), std::optional<QString>(text::kCustomerTypeInUseDelete));
    EXPECT_EQ(column(ListMode::CustomerTypes, QStringLiteral("TypeMenu")), QStringList{QStringLiteral("ويژه")});
}

TEST_F(DefinitionListsTest, WritesNeedTheEditLevelAndDeletesFullAccess)
{
    // The lists and the tables screen open at view level (3): that user may
    // look, not change. Feature 6 guards places and halls, feature 7 tables.
    const TableGroups tables(session);
    // Gives each new row a code of its own. A repeated code would be refused as a duplicate and
    // hide whether the access level was the cause.
    int serial = 0;
    auto newHall = [&] { return add(ListMode::Halls, QString::number(100 + ++serial), QStringLiteral("سالن")); };
    auto newGroup = [&] {
        const int n = ++serial;
        return tables.insertGroup(QString::number(100 + n), QStringLiteral("گروه %1").arg(n));
    };
    // The group name here has no number and so matches none of the groups made by newGroup. These
    // tables therefore never block the delete of a group.
    auto newTable = [&] { return tables.insertTable({QString::number(100 + ++serial), QStringLiteral("ميز"), {}, QStringLiteral("گروه"), {}}); };
    struct Op {
        const char *what;
        int feature;
        // `needs` is the lowest level at which the operation passes.
        int needs;
        std::function<void()> run;
    };
    const Op ops[] = {
        {"save hall", 6, 4, [&] { EXPECT_TRUE(save(ListMode::Halls, 0, {QString::number(++serial), QStringLiteral("a"), {}, {}}).ok()); }},
        {"ask to edit hall", 6, 4, [&] { lists(ListMode::Halls).editRefusal({QStringLiteral("1"), QStringLiteral("a"), {}, {}}); }},
        {"ask to delete hall", 6, 5, [&] { lists(ListMode::Halls).deleteRefusal({QStringLiteral("1"), QStringLiteral("a"), {}, {}}); }},
        {"delete hall", 6, 5, [&] { remove(ListMode::Halls, newHall()); }},
        {"save table group", 7, 4, [&] { newGroup(); }},
        {"delete table group", 7, 5, [&] {
             // The operation makes its own row first, which needs level 4. At level 3 the insert
             // is already refused, at 4 the insert passes and the delete is refused, and at 5 both
             // pass.
             const qint64 id = newGroup();
             tables.removeGroup(id, tables.groupStamp(id));
         }},
        {"save table", 7, 4, [&] { newTable(); }},
        {"delete table", 7, 5, [&] {
             const qint64 id = newTable();
             tables.removeTable(id, tables.tableStamp(id));
         }},
    };
    for (const Op &op : ops) {
        for (int level = 3; level <= op.needs; ++level) {
            SCOPED_TRACE(std::string(op.what) + " at level " + std::to_string(level));
            // The other features are set back to full access each time, so a refusal can only stem
            // from the level under test. `tables` was built before the loop but holds a reference
            // to this session, so it sees each new level.
            session.access = AccessLevels::all(AccessLevels::kFull);
            session.access.setLevel(op.feature, level);
            if (level < op.needs)
                EXPECT_THROW(op.run(), UserRefusal);
            else
                EXPECT_NO_THROW(op.run());
        }
    }
    // Lists without a feature stay open to every level.
    session.access = AccessLevels();
    EXPECT_TRUE(save(ListMode::Categories, 0, {{}, QStringLiteral("a"), {}, {}}).ok());
}

TEST_F(DefinitionListsTest, GroupNameListsAddRenameAndDeleteByTheirKeyAtAnyLevel)
{
    // No right guards the group names: a user who may only look at every
    // feature keeps them, as the screens that offer them stay open to that user.
    session.access = AccessLevels::all(3);
    const struct {
        ListMode mode;
        const char *table, *column;
    } cases[] = {{ListMode::ProfitGroups, "tblSodeType", "TypeSode"}, {ListMode::NoteTypes, "tblNoteType", "NoteType"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        const QString name = QString::fromLatin1(c.column);
        // Read before anything is added, so the test does not depend on which names the database
        // starts with.
        const QStringList delivered = column(c.mode, name); // the profit groups come with the database
        const qint64 first = add(c.mode, {}, QStringLiteral("اداري"));
        const qint64 second = add(c.mode, {}, QStringLiteral("شخصي"));
        EXPECT_NE(first, second);
        EXPECT_EQ(save(c.mode, 0, {{}, {}, {}, {}}).refusal, text::kNeedName);
        EXPECT_TRUE(save(c.mode, first, {{}, QStringLiteral("مالي"), {}, {}}).ok());
        remove(c.mode, second);
        QStringList expected = delivered + QStringList{QStringLiteral("مالي")};
        // Both lists are sorted here because the database may order the names differently from
        // QStringList; only the contents are compared.
        expected.sort();
        QStringList stored = column(c.mode, name);
        stored.sort();
        EXPECT_EQ(stored, expected);
        // Looks the name up by the key of the first insert, which proves that the rename changed
        // that row and did not add another. Table and column names are put into the text because
        // SQL parameters can only stand for values.
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                      .arg(name, QString::fromLatin1(c.table), lists(c.mode).mode().key),
                                  {first})
                      .toString(),
                  QStringLiteral("مالي"));
    }
}

} // namespace

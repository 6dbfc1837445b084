#include "app/definitions/DefinitionScreens.h"
#include "app/definitions/DefinitionTexts.h"
#include "app/definitions/FrmMizManage.h"
#include "common/core/Reader.h"
#include "app/definitions/FrmRizData.h"
#include "app/definitions/TableGroups.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TimedKeys.h"
#include "common/testing/Typing.h"
#include "common/ui/ProgramInput.h"
#include "common/ui/Grid.h"
#include "common/ui/ScreenRegistry.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::app::definitions;

namespace {

class FrmMizManageTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main}); }
    TableGroups groups() const { return TableGroups(session); }
    qint64 group(int code, const QString &name) { return groups().insertGroup(QString::number(code), name); }
    qint64 table(int number, const QString &desc, const QString &group)
    {
        return groups().insertTable({QString::number(number), desc, {}, group, {}});
    }
    QStringList captions(const QVector<QPushButton *> &buttons, int n)
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << buttons[i]->text();
        return out;
    }
};


TEST_F(FrmMizManageTest, GroupButtonsShowTheFirstSixGroupsByCodeAndTheirTables)
{
    for (int i = 7; i >= 1; --i)
        group(i, QStringLiteral("گروه %1").arg(i));
    table(3, QStringLiteral("ميز سه"), QStringLiteral("گروه 2"));
    table(1, QStringLiteral("ميز يك"), QStringLiteral("گروه 2"));
    table(2, QStringLiteral("تخت"), QStringLiteral("گروه 1"));
    mainDb().insert(QStringLiteral("Res_tblMiz"), {{QStringLiteral("NumberMiz"), 9}, {QStringLiteral("DescMiz"), QStringLiteral("قديمي")}});

    FrmMizManage f(session);
    EXPECT_EQ(captions(f.cmdDasteMiz, 6), (QStringList{"گروه 1", "گروه 2", "گروه 3", "گروه 4", "گروه 5", "گروه 6"}));
    EXPECT_EQ(f.cmdDasteMiz.size(), 6);
    EXPECT_EQ(f.cmdMiz.size(), 84);

    f.cmdDasteMiz[1]->click();
    EXPECT_EQ(captions(f.cmdMiz, 3), (QStringList{"ميز يك", "ميز سه", ""}));
    EXPECT_TRUE(f.cmdMiz[5]->styleSheet().contains(FrmMizManage::groupColour(1).name()));
    EXPECT_FALSE(f.FraItem->isHidden());

    // A group whose name has an apostrophe is a value like any other.
    group(0, QStringLiteral("O'Neil"));
    table(5, QStringLiteral("بار"), QStringLiteral("O'Neil"));
    EXPECT_EQ(groups().tables(QStringLiteral("O'Neil")).size(), 1);
    EXPECT_EQ(groups().tables(QString()).size(), 1); // the table with no group
}

TEST_F(FrmMizManageTest, GroupPanelAddsEditsAndRefusesToDeleteAGroupInUse)
{
    FrmMizManage f(session);
    f.cmdGroup->click();
    EXPECT_FALSE(f.FraGroup->isHidden());
    EXPECT_TRUE(f.FraItem->isHidden());
    EXPECT_TRUE(f.cmdNew->isEnabled());
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    EXPECT_FALSE(f.CmdDel->isEnabled());

    f.cmdNew->click();
    EXPECT_TRUE(f.cmdCode->isEnabled());
    f.cmdCode->click();
    EXPECT_EQ(f.CodeGroupMiz->text(), QStringLiteral("1"));
    f.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), text::kNeedGroupName);
    f.DescGroupMiz->setText(QStringLiteral("سالن"));
    f.cmdSabt->click();
    EXPECT_TRUE(f.cmdEdit->isEnabled());
    EXPECT_FALSE(f.cmdCode->isEnabled());
    EXPECT_EQ(f.GridGroup->rowCount(), 1);

    table(4, QStringLiteral("ميز"), QStringLiteral("سالن"));
    f.cmdEdit->click();
    EXPECT_FALSE(f.cmdCode->isEnabled());
    f.DescGroupMiz->setText(QStringLiteral("حياط"));
    f.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), text::kTableGroupInUseEdit);
    EXPECT_FALSE(f.DescGroupMiz->isReadOnly()); // still editing
    f.DescGroupMiz->setText(QStringLiteral("سالن"));
    f.CodeGroupMiz->setText(QStringLiteral("5"));
    f.cmdSabt->click();
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT CodeGroupMiz FROM Res_tblMizGroup")).toInt(), 5);

    messages.answerNext(false);
    f.CmdDel->click();
    EXPECT_EQ(messages.lastText(), text::kDeleteGroupQuestion);
    f.CmdDel->click();
    EXPECT_EQ(messages.lastText(), text::kGroupInUse);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMizGroup")).toInt(), 1);

    mainDb().exec(QStringLiteral("DELETE FROM Res_tblMiz"));
    f.CmdDel->click();
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMizGroup")).toInt(), 0);
    EXPECT_EQ(f.GridGroup->rowCount(), 0);
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    EXPECT_TRUE(f.CodeGroupMiz->text().isEmpty());
}

TEST_F(FrmMizManageTest, TablePanelSavesTablesWithTheirGroupAndTime)
{
    group(1, QStringLiteral("سالن"));
    group(2, QStringLiteral("سالن")); // same name twice: listed once
    table(7, QStringLiteral("ميز هفت"), QStringLiteral("سالن"));
    FrmMizManage f(session);
    f.cmdMizNew->click();
    f.cmdMizNew->click();
    f.cmdMizNew->click();
    EXPECT_EQ(f.DasteMiz->count(), 1);
    EXPECT_EQ(f.NumberMiz->text(), QStringLiteral("7"));

    f.cmdNewM->click();
    f.cmdCodeMiz->click();
    EXPECT_EQ(f.NumberMiz->text(), QStringLiteral("8"));
    f.DescMiz->setText(QStringLiteral("آلاچيق"));
    f.cmdSabtM->click();
    EXPECT_EQ(messages.lastText(), text::kNeedTableGroup);
    f.DasteMiz->setCurrentText(QStringLiteral("باغ")); // a typed group is saved as typed
    f.ZamanMin->setCurrentText(QStringLiteral("15"));
    f.NumSandali->setText(QStringLiteral("6"));
    f.cmdSabtM->click();
    const auto row = mainDb().row(QStringLiteral("SELECT * FROM Res_tblMiz WHERE NumberMiz = 8"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("DasteMiz").toString(), QStringLiteral("باغ"));
    EXPECT_EQ(row->value("ZamanMin").toInt(), 15);
    EXPECT_EQ(row->value("NumSandali").toInt(), 6);
    EXPECT_EQ(f.GridMiz->rowCount(), 2);

    // A second table with a number in use is refused: orders tell tables apart by it.
    f.cmdNewM->click();
    f.NumberMiz->setText(QStringLiteral("7"));
    f.DescMiz->setText(QStringLiteral("تكراري"));
    f.DasteMiz->setCurrentText(QStringLiteral("سالن"));
    f.cmdSabtM->click();
    EXPECT_EQ(messages.lastText(), text::kDuplicateCode);
    f.cmdMizNew->click(); // leaving the panel asks, and Yes drops the entry
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMiz")).toInt(), 2);

    // A table named by an order is not deleted.
    mainDb().insert(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("NumberMiz"), QStringLiteral("7")}});
    f.cmdMizNew->click();
    f.cmdDelM->click();
    EXPECT_EQ(messages.lastText(), text::kPlaceInUseDelete);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMiz")).toInt(), 2);
}

// Both panels opened first on one workstation neither write their older
// table or group back over another workstation's save nor delete one changed
// since they showed it.
TEST_F(FrmMizManageTest, AnOlderScreenNeverWritesOverAnotherWorkstationsSave)
{
    group(1, QStringLiteral("سالن"));
    const qint64 terrace = group(2, QStringLiteral("تراس"));
    const qint64 seven = table(7, QStringLiteral("ميز هفت"), QStringLiteral("سالن"));
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmMizManage here(session), there(other);
    for (FrmMizManage *f : {&here, &there}) {
        f->cmdMizNew->click();
        ASSERT_EQ(f->NumberMiz->text(), QStringLiteral("7"));
    }
    const auto stored = [&](const char *column) {
        return mainDb().scalar(QStringLiteral("SELECT %1 FROM Res_tblMiz WHERE IdMiz = ?").arg(QLatin1String(column)), {seven}).toString();
    };

    there.cmdEditM->click();
    there.NumSandali->setText(QStringLiteral("8"));
    there.cmdSabtM->click();
    ASSERT_EQ(stored("NumSandali"), QStringLiteral("8")) << messages.lastText().toStdString();

    here.cmdEditM->click();
    here.DescMiz->setText(QStringLiteral("ميز هفت كنار پنجره"));
    here.cmdSabtM->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(stored("DescMiz"), QStringLiteral("ميز هفت"));
    EXPECT_EQ(stored("NumSandali"), QStringLiteral("8"));
    EXPECT_FALSE(here.cmdSabtM->isEnabled());
    EXPECT_EQ(here.NumSandali->text(), QStringLiteral("8"));
    here.cmdEditM->click();
    here.DescMiz->setText(QStringLiteral("ميز هفت كنار پنجره"));
    here.cmdSabtM->click();
    EXPECT_EQ(stored("DescMiz"), QStringLiteral("ميز هفت كنار پنجره"));
    EXPECT_EQ(stored("NumSandali"), QStringLiteral("8"));

    messages.answerNext(true);
    there.cmdDelM->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMiz")).toInt(), 1);
    EXPECT_EQ(there.DescMiz->text(), QStringLiteral("ميز هفت كنار پنجره"));

    // The group panel, on a group no table carries.
    for (FrmMizManage *f : {&here, &there}) {
        f->cmdGroup->click();
        fixture::clickRow(f->GridGroup, 1, 0);
        ASSERT_EQ(f->DescGroupMiz->text(), QStringLiteral("تراس"));
    }
    const auto storedGroup = [&] {
        return *mainDb().row(QStringLiteral("SELECT CodeGroupMiz, DescGroupMiz FROM Res_tblMizGroup WHERE IdGroupMIz = ?"), {terrace});
    };
    there.cmdEdit->click();
    there.CodeGroupMiz->setText(QStringLiteral("9"));
    there.cmdSabt->click();
    ASSERT_EQ(storedGroup().value("CodeGroupMiz").toInt(), 9) << messages.lastText().toStdString();
    here.cmdEdit->click();
    here.DescGroupMiz->setText(QStringLiteral("حياط"));
    here.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(storedGroup().value("CodeGroupMiz").toInt(), 9);
    EXPECT_EQ(storedGroup().value("DescGroupMiz").toString(), QStringLiteral("تراس"));
    EXPECT_EQ(here.CodeGroupMiz->text(), QStringLiteral("9"));
    EXPECT_FALSE(here.cmdSabt->isEnabled());
    here.cmdEdit->click();
    here.DescGroupMiz->setText(QStringLiteral("حياط"));
    here.cmdSabt->click();
    EXPECT_EQ(storedGroup().value("DescGroupMiz").toString(), QStringLiteral("حياط"));
    messages.answerNext(true);
    there.CmdDel->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMizGroup")).toInt(), 2);
}

// Workstation B's screen lists the groups and the tables; another desk then
// changes the terrace group and table seven. B picks each only now, from its
// lists filled before: its edits and deletes are refused as changed
// elsewhere and the other desk's changes kept.
TEST_F(FrmMizManageTest, ARowPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const QString window = QStringLiteral("ميز هفت كنار پنجره رو به حياط پشتي سالن بزرگ");
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "delete" : "edit and save");
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblMiz"));
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblMizGroup"));
        group(1, QStringLiteral("سالن"));
        const qint64 terrace = group(2, QStringLiteral("تراس"));
        table(6, QStringLiteral("ميز شش"), QStringLiteral("سالن"));
        const qint64 seven = table(7, QStringLiteral("ميز هفت"), QStringLiteral("سالن"));
        const auto tableDesc = [&] { return mainDb().scalar(QStringLiteral("SELECT DescMiz FROM Res_tblMiz WHERE IdMiz = ?"), {seven}).toString(); };
        const auto groupDesc = [&] {
            return mainDb().scalar(QStringLiteral("SELECT DescGroupMiz FROM Res_tblMizGroup WHERE IdGroupMIz = ?"), {terrace}).toString();
        };
        FrmMizManage b(other), bGroups(other);
        b.cmdMizNew->click(); // the tables panel, its list filled
        bGroups.cmdGroup->click();
        {
            FrmMizManage a(session);
            a.cmdMizNew->click();
            fixture::clickRow(a.GridMiz, 1, 0);
            ASSERT_EQ(a.DescMiz->text(), QStringLiteral("ميز هفت"));
            a.cmdEditM->click();
            a.DescMiz->setText(window);
            a.cmdSabtM->click();
            ASSERT_EQ(tableDesc(), window) << messages.lastText().toStdString();
            a.cmdGroup->click();
            // The group panel.
            fixture::clickRow(a.GridGroup, 1, 0);
            a.cmdEdit->click();
            a.DescGroupMiz->setText(QStringLiteral("حياط"));
            a.cmdSabt->click();
            ASSERT_EQ(groupDesc(), QStringLiteral("حياط")) << messages.lastText().toStdString();
        }
        fixture::clickRow(b.GridMiz, 1, 0);
        ASSERT_EQ(b.DescMiz->text(), QStringLiteral("ميز هفت")); // as the list showed it
        fixture::clickRow(bGroups.GridGroup, 1, 0);
        ASSERT_EQ(bGroups.DescGroupMiz->text(), QStringLiteral("تراس"));
        messages.clear();
        if (remove) {
            messages.answerNext(true);
            b.cmdDelM->click();
            EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
            messages.answerNext(true);
            bGroups.CmdDel->click();
        } else {
            b.cmdEditM->click();
            b.NumSandali->selectAll();
            QTest::keyClicks(b.NumSandali, QStringLiteral("8"));
            b.cmdSabtM->click();
            EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
            bGroups.cmdEdit->click();
            bGroups.CodeGroupMiz->selectAll();
            QTest::keyClicks(bGroups.CodeGroupMiz, QStringLiteral("9"));
            bGroups.cmdSabt->click();
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(tableDesc(), window);
        EXPECT_EQ(groupDesc(), QStringLiteral("حياط"));
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMiz")).toInt(), 2);
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMizGroup")).toInt(), 2);
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT CodeGroupMiz FROM Res_tblMizGroup WHERE IdGroupMIz = ?"), {terrace}).toInt(), 2);
    }
}

// A typo in a number box is refused in Persian, with nothing stored and the
// entry still open; the number column never receives a text.
TEST_F(FrmMizManageTest, ANumberBoxHoldingTextIsRefusedInPersian)
{
    group(1, QStringLiteral("سالن"));
    FrmMizManage f(session);
    f.cmdMizNew->click();
    for (const char *typed : {"12a", "a12", "1.5", "-3"}) {
        SCOPED_TRACE(typed);
        f.cmdNewM->click();
        f.NumberMiz->setText(QString::fromLatin1(typed));
        f.DescMiz->setText(QStringLiteral("ميز"));
        f.DasteMiz->setCurrentText(QStringLiteral("سالن"));
        messages.clear();
        f.cmdSabtM->click();
        EXPECT_EQ(messages.lastText(), text::kTableCodeNotANumber);
        EXPECT_TRUE(f.cmdSabtM->isEnabled()); // still entering
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMiz")).toInt(), 0);
    }
    // Persian digits are a number.
    f.NumberMiz->setText(QStringLiteral("۱۲"));
    f.cmdSabtM->click();
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT NumberMiz FROM Res_tblMiz")).toInt(), 12);

    // The seats and minutes boxes as a hurried user fills them: refused by
    // the box's name with the focus back in it, or stored as shown.
    const struct {
        const char16_t *seats, *minutes;
        QString refusal; // empty: saved
        int storedSeats, storedMinutes;
    } counts[] = {
        {u"6 نفر", u"15", reader::texts::notANumber(text::kLabelSeats), 0, 0},
        {u"4", u"ربع", reader::texts::notANumber(text::kLabelTime), 0, 0},
        {u"0.5", u"15", reader::texts::fraction(text::kLabelSeats), 0, 0},
        {u"-10000", u"15", reader::texts::negative(text::kLabelSeats), 0, 0},
        {u"4", u"abc", reader::texts::notANumber(text::kLabelTime), 0, 0},
        {u"1.500.000", u"۹۰", {}, 1500000, 90},
        {u"", u"", {}, 0, 0},
    };
    for (const auto &c : counts) {
        SCOPED_TRACE(QString::fromUtf16(c.seats).toStdString() + " / " + QString::fromUtf16(c.minutes).toStdString());
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblMiz WHERE NumberMiz = 13"));
        f.cmdNewM->click();
        f.NumberMiz->setText(QStringLiteral("13"));
        f.DescMiz->setText(QStringLiteral("ميز"));
        f.DasteMiz->setCurrentText(QStringLiteral("سالن"));
        f.NumSandali->setText(QString::fromUtf16(c.seats));
        f.ZamanMin->setCurrentText(QString::fromUtf16(c.minutes));
        messages.clear();
        f.cmdSabtM->click();
        const auto saved = mainDb().row(QStringLiteral("SELECT NumSandali, ZamanMin FROM Res_tblMiz WHERE NumberMiz = 13"));
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(messages.count(), 0);
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->value(0).toLongLong(), c.storedSeats);
            EXPECT_EQ(saved->value(1).toLongLong(), c.storedMinutes);
        } else {
            EXPECT_EQ(messages.lastText(), c.refusal);
            EXPECT_FALSE(saved);
            EXPECT_TRUE(f.cmdSabtM->isEnabled()); // still entering
            f.cmdMizNew->click(); // leaving the panel drops the entry
            f.cmdMizNew->click();
        }
    }
    // The service reads them again for a caller that skips the screen.
    EXPECT_THROW(groups().insertTable({QStringLiteral("14"), QStringLiteral("ميز"), QStringLiteral("6x"), QStringLiteral("سالن"), {}}),
                 UserRefusal);

    EXPECT_THROW(groups().insertGroup(QStringLiteral("2x"), QStringLiteral("باغ")), UserRefusal);
    try {
        groups().insertGroup(QStringLiteral("2x"), QStringLiteral("باغ"));
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), text::kGroupCodeNotANumber);
    }
}

// A table's minutes "زمان" are a figure: a reader's code read into the box
// is refused there and the save keeps what was typed before it; minutes
// beyond its Long column typed by hand are refused naming the box, its
// largest is stored exactly; the service refuses the same for a caller that
// skips the box.
// The tables' write reads a table's number itself: a text that is no number
// is refused as one, a number past the column (a reader's burst) naming the
// box and the column's largest, never as "no number"; the largest is stored.
TEST_F(FrmMizManageTest, TheTablesWriteReadsTheNumberAgainstItsColumn)
{
    group(1, QStringLiteral("سالن"));
    const auto table = [](const char *number) { return TableValues{QString::fromLatin1(number), QStringLiteral("ميز"), {}, QStringLiteral("سالن"), {}}; };
    const struct {
        const char *number;
        QString refusal;
    } cases[] = {
        {"12a", text::kTableCodeNotANumber},
        {"-3", text::kTableCodeNotANumber},
        {"2147483648", reader::texts::above(text::kLabelTableCode, 2147483647)},
        {"6260100012345", reader::texts::above(text::kLabelTableCode, 2147483647)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(refusal([&] { groups().insertTable(table(c.number)); }), c.refusal);
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMiz")).toInt(), 0);
    groups().insertTable(table("2147483647"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT NumberMiz FROM Res_tblMiz")).toLongLong(), 2147483647);
}

TEST_F(FrmMizManageTest, TheMinutesBoxIsAFigureOfItsLongColumn)
{
    group(1, QStringLiteral("سالن"));
    ui::ProgramInput input;
    fixture::TimedKeys keys;
    FrmMizManage f(session);
    f.show();
    f.cmdMizNew->click();
    const auto newTable = [&](const QString &number) {
        f.cmdNewM->click();
        QTest::keyClicks(f.NumberMiz, number);
        fixture::typeKeys(f.DescMiz, QStringLiteral("ميز كنار پنجره"));
        f.DasteMiz->setCurrentText(QStringLiteral("سالن"));
    };
    const auto minutesOf = [&](int number) {
        return mainDb().scalar(QStringLiteral("SELECT ZamanMin FROM Res_tblMiz WHERE NumberMiz = ?"), {number});
    };
    QLineEdit *minutes = f.ZamanMin->lineEdit();

    newTable(QStringLiteral("1"));
    QTest::keyClicks(minutes, QStringLiteral("15"));
    // The reader's keys reach the box that has the focus.
    minutes->setFocus();
    ASSERT_TRUE(!QApplication::focusWidget() || QApplication::focusWidget() == minutes);
    keys.type(minutes, QStringLiteral("6260100012345"), fixture::TimedKeys::kReader);
    keys.enter(minutes, fixture::TimedKeys::kReader);
    EXPECT_EQ(minutes->text(), QStringLiteral("15"));
    messages.clear();
    f.cmdSabtM->click();
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(minutesOf(1).toLongLong(), 15);

    newTable(QStringLiteral("2"));
    QTest::keyClicks(minutes, QStringLiteral("2147483648"));
    f.cmdSabtM->click();
    EXPECT_EQ(messages.lastText(), reader::texts::above(text::kLabelTime, 2147483647));
    EXPECT_FALSE(minutesOf(2).isValid());
    EXPECT_TRUE(f.cmdSabtM->isEnabled()); // still entering
    minutes->clear();
    QTest::keyClicks(minutes, QStringLiteral("15.5"));
    f.cmdSabtM->click();
    EXPECT_EQ(messages.lastText(), reader::texts::fraction(text::kLabelTime));
    EXPECT_FALSE(minutesOf(2).isValid());
    minutes->clear();
    QTest::keyClicks(minutes, QStringLiteral("2147483647"));
    messages.clear();
    f.cmdSabtM->click();
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(minutesOf(2).toLongLong(), 2147483647);

    EXPECT_THROW(groups().insertTable({QStringLiteral("3"), QStringLiteral("ميز"), {}, QStringLiteral("سالن"), QStringLiteral("2147483648")}),
                 UserRefusal);
    EXPECT_THROW(groups().insertTable({QStringLiteral("3"), QStringLiteral("ميز"), {}, QStringLiteral("سالن"), QStringLiteral("6260100012345")}),
                 UserRefusal);
    EXPECT_FALSE(minutesOf(3).isValid());
}

// A group's code is its place among the groups, a figure of its Long
// column: a reader's code read into it is refused in the box, a code
// beyond the column typed by hand at the save.
TEST_F(FrmMizManageTest, AGroupsCodeIsAFigureOfItsLongColumn)
{
    ui::ProgramInput input;
    fixture::TimedKeys keys;
    FrmMizManage f(session);
    f.show();
    f.cmdGroup->click();
    f.cmdNew->click();
    QTest::keyClicks(f.CodeGroupMiz, QStringLiteral("4"));
    // The reader's keys reach the box that has the focus.
    f.CodeGroupMiz->setFocus();
    ASSERT_TRUE(!QApplication::focusWidget() || QApplication::focusWidget() == f.CodeGroupMiz);
    keys.type(f.CodeGroupMiz, QStringLiteral("6260100012345"), fixture::TimedKeys::kReader);
    keys.enter(f.CodeGroupMiz, fixture::TimedKeys::kReader);
    EXPECT_EQ(f.CodeGroupMiz->text(), QStringLiteral("4"));
    f.CodeGroupMiz->clear();
    QTest::keyClicks(f.CodeGroupMiz, QStringLiteral("2147483648"));
    fixture::typeKeys(f.DescGroupMiz, QStringLiteral("حياط"));
    f.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), reader::texts::above(text::kLabelGroupCode, 2147483647));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMizGroup")).toInt(), 0);
    f.CodeGroupMiz->clear();
    QTest::keyClicks(f.CodeGroupMiz, QStringLiteral("2147483647"));
    f.cmdSabt->click();
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT CodeGroupMiz FROM Res_tblMizGroup")).toLongLong(), 2147483647);
    EXPECT_THROW(static_cast<void>(group(0, QStringLiteral("باغ")) + groups().insertGroup(QStringLiteral("6260100012345"), QStringLiteral("بام"))),
                 UserRefusal);
}

// A group or table typed in its panel is a way out of every button that
// hides the panel (the two panel buttons and a group button): each asks;
// No keeps the panel with what was typed, still to be saved; Yes lets it go,
// stores nothing and the panel opens again on what is stored.
TEST_F(FrmMizManageTest, SwitchingAPanelAwayFromATypedEntryAsksFirst)
{
    group(1, QStringLiteral("سالن اصلي"));
    table(7, QStringLiteral("ميز هفت"), QStringLiteral("سالن اصلي"));
    FrmMizManage f(session);
    f.show();
    enum Panel { Groups, Tables };
    enum Way { GroupButton, TableButton, AGroup };
    const struct {
        Panel panel;
        bool edit;
        Way way;
    } cases[] = {
        {Groups, false, GroupButton}, {Groups, false, TableButton}, {Groups, true, AGroup},
        {Tables, false, TableButton}, {Tables, true, GroupButton},  {Tables, false, AGroup},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "panel " << c.panel << (c.edit ? " edited" : " new") << ", way " << c.way);
        QFrame *frame = c.panel == Groups ? f.FraGroup : f.FraMiz;
        QLineEdit *box = c.panel == Groups ? f.DescGroupMiz : f.DescMiz;
        QPushButton *save = c.panel == Groups ? f.cmdSabt : f.cmdSabtM;
        const QString stored = c.panel == Groups ? QStringLiteral("سالن اصلي") : QStringLiteral("ميز هفت");
        if (frame->isHidden())
            (c.panel == Groups ? f.cmdGroup : f.cmdMizNew)->click();
        ASSERT_FALSE(frame->isHidden());
        (c.panel == Groups ? (c.edit ? f.cmdEdit : f.cmdNew) : (c.edit ? f.cmdEditM : f.cmdNewM))->click();
        box->selectAll();
        fixture::typeKeys(box, QStringLiteral("باغ پشتي"));
        const QString typed = box->text();
        QPushButton *way = c.way == GroupButton ? f.cmdGroup : c.way == TableButton ? f.cmdMizNew : f.cmdDasteMiz[0];
        messages.clear();
        messages.answerNext(false);
        way->click();
        EXPECT_EQ(messages.questions(), 1);
        EXPECT_FALSE(frame->isHidden());
        EXPECT_EQ(box->text(), typed);
        EXPECT_TRUE(save->isEnabled());
        messages.clear();
        messages.answerNext(true);
        way->click();
        EXPECT_EQ(messages.questions(), 1);
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMizGroup")).toInt(), 1);
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMiz")).toInt(), 1);
        // What the panel shows when it opens again is what is stored.
        if (frame->isHidden())
            (c.panel == Groups ? f.cmdGroup : f.cmdMizNew)->click();
        EXPECT_EQ(box->text(), stored);
        EXPECT_FALSE(save->isEnabled());
    }
    // Nothing typed, nothing asked.
    messages.clear();
    f.cmdDasteMiz[0]->click();
    EXPECT_EQ(messages.questions(), 0);
}

TEST_F(FrmMizManageTest, WritesNeedTheTablesAccessLevel)
{
    session.access.setLevel(7, 2);
    EXPECT_THROW(group(1, QStringLiteral("x")), UserRefusal);
    EXPECT_THROW(table(1, QStringLiteral("x"), QStringLiteral("y")), UserRefusal);
}

// The tables command opens the screen at view level (3): a user who may only
// look types a group with keys and saves, then deletes the one shown; both are
// refused with the no-right text and the groups stay as they were.
TEST_F(FrmMizManageTest, AtViewLevelTheGroupPanelRefusesEveryChange)
{
    group(1, QStringLiteral("سالن اصلي"));
    session.access.setLevel(7, 3);
    FrmMizManage f(session);
    f.show();
    f.cmdGroup->click();
    fixture::clickRow(f.GridGroup, 0, 1);
    f.CmdDel->click();
    EXPECT_EQ(messages.lastText(), text::kNoAccess);
    f.cmdNew->click();
    // Key by key, as a keyboard types them (QTest's own typing knows only ASCII keys).
    const auto type = [](QWidget *box, const QString &text) {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
            QApplication::sendEvent(box, &release);
        }
    };
    type(f.CodeGroupMiz, QStringLiteral("۲"));
    type(f.DescGroupMiz, QStringLiteral("سالن طبقه دوم با منظره باغ و حوض ماهي"));
    f.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), text::kNoAccess);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMizGroup")).toInt(), 1);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT DescGroupMiz FROM Res_tblMizGroup")).toString(), QStringLiteral("سالن اصلي"));
}

TEST_F(FrmMizManageTest, ScreensAreRegisteredByFormName)
{
    registerScreens();
    for (const char *name : {"frmRizData", "frmCode", "FrmMizManage"}) {
        std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QString::fromLatin1(name), session, nullptr, 4));
        ASSERT_TRUE(w) << name;
        EXPECT_EQ(w->objectName(), QString::fromLatin1(name));
    }
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("frmRizData"), session, nullptr, 9));
    EXPECT_EQ(static_cast<frmRizData *>(w.get())->mode(), 9);
}

} // namespace

// A stored invoice shown afresh and edited keeps what it was stored with
// when the cashier only passes through its boxes: on the main, takeaway,
// simple and dining-hall forms, leaving each editable list box of the form
// (the customer's code among them) by Tab or by a click, its text as shown,
// looks nothing up, so neither the register's delivery charge nor the
// customer's open entries land on the invoice; and every percent and switch
// the totals read, the dish's price and its packaging changed since the
// save price nothing of it again. A dish added then is charged at the
// percents the invoice was stored at.
#include "common/testing/Typing.h"
#include "common/ui/NumberBoxes.h"
#include "common/text/Literal.h"
#include "orders/dining/FrmSefareshEsayBigSalon.h"
#include "orders/main/FrmSefareshEsayBig.h"
#include "orders/simple/FrmSefareshEsay.h"
#include "orders/takeaway/FrmSefareshEsayBigBiron.h"
#include "orders/tests/FormInput.h"
#include "orders/tests/OrderFormFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>

#include <cmath>
#include <QTest>

#include <functional>
#include <string_view>
#include <memory>

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::formtest;

namespace {

class ShownInvoiceKeptTest : public formtest::OrderFormFixture {
protected:
    void SetUp() override
    {
        openAsOrderTaker(lit(u"سفارش گير"));
        addDish(1, lit(u"كباب"), 100000);
        addDish(2, lit(u"دوغ"), 20000);
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 41}, {lit(u"LastName"), lit(u"كريمي")}, {lit(u"Address"), lit(u"كوچه بيد")}});
    }
    // The percents and switches an invoice is priced by: as at its save, or
    // each of them otherwise.
    void pricedBy(bool atTheSave)
    {
        mainDb().update(lit(u"Res_tblSefareshSet"),
                        {{lit(u"SetServies"), atTheSave ? 10 : 20}, {lit(u"chkMaliyat"), 1}, {lit(u"txtDarsadMaliyat"), atTheSave ? 9 : 5}},
                        lit(u"R_Code = 5"), {});
        for (const char *flag : {"chk05", "chk23"})
            session.settings.set(QString::fromLatin1(flag), atTheSave ? 1 : 0);
        for (const char *flag : {"chk09", "chk18", "chk21", "chk24"})
            session.settings.set(QString::fromLatin1(flag), atTheSave ? 0 : 1);
        mainDb().update(lit(u"Res_tblGhaza"),
                        // Sold in the hall too: under the staff tiers a named customer's is a staff sale.
                        {{lit(u"MablaghGhaza"), atTheSave ? 100000 : 130000}, {lit(u"chkBasteBandi"), 1}, {lit(u"MablaghBaste"), atTheSave ? 2000 : 3500},
                         {lit(u"ResTalar"), 2}},
                        lit(u"CodeGhaza = 1"), {});
    }
    // The editable list boxes the cashier can pass through, in the form's order.
    static QList<QComboBox *> passable(QWidget *f)
    {
        QList<QComboBox *> out;
        for (QComboBox *c : f->findChildren<QComboBox *>())
            if (c->isEditable() && c->isVisibleTo(f) && c->isEnabled())
                out << c;
        return out;
    }
};

TEST_F(ShownInvoiceKeptTest, PassingThroughTheBoxesOfAShownInvoiceChangesNothingStored)
{
    struct Case {
        const char *name;
        std::function<std::unique_ptr<FrmSefareshEsayBig>()> open;
    };
    const Case cases[] = {
        {"main", [&] { return std::make_unique<FrmSefareshEsayBig>(session, 2); }},
        {"takeaway", [&] { return std::make_unique<FrmSefareshEsayBigBiron>(session, 2); }},
        {"simple", [&] { return std::make_unique<FrmSefareshEsay>(session, FrmSefareshEsay::kGridKind); }},
        {"dining hall", [&] { return std::make_unique<FrmSefareshEsayBigSalon>(session, 4); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mainDb().exec(lit(u"DELETE FROM Res_tblBedBes"));
        mainDb().update(lit(u"Res_tblMoshtari"), {{lit(u"txtHazinehPeyk"), 0}}, lit(u"NumberEshterak = 41"), {});
        pricedBy(true);
        qint64 id = 0;
        {
            auto f = c.open();
            f->newOrder();
            ASSERT_TRUE(f->addItemToOrder(1));
            typeCode(f.get(), lit(u"41"));
            if (auto *place = f->findChild<QComboBox *>(lit(u"cmbSabtServ")))
                place->setEditText(lit(u"سالن"));
            child(f.get(), "txtSabtHamle")->setText(lit(u"5000")); // typed by the cashier
            f->recalculate();
            f->saveOrder();
            ASSERT_TRUE(f->shownInvoice()) << messages.lastText().toStdString();
            id = f->shownInvoice()->record.header.id;
        }
        ASSERT_EQ(mainDb().scalar(lit(u"SELECT CurHamle FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toDouble(), 5000);
        ASSERT_EQ(mainDb().scalar(lit(u"SELECT CurServies FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toDouble(), 10000);
        // Since then the register holds a charge and an open debit for him,
        // and the settings and the menu say otherwise.
        mainDb().update(lit(u"Res_tblMoshtari"), {{lit(u"txtHazinehPeyk"), 3000}}, lit(u"NumberEshterak = 41"), {});
        mainDb().insert(lit(u"Res_tblBedBes"), {{lit(u"txtR_CodeMoshtari"), 41}, {lit(u"OptNoe"), 1}, {lit(u"txtCurFactor"), 20000}});
        pricedBy(false);

        for (const bool byClick : {false, true}) {
            SCOPED_TRACE(byClick ? "left by a click" : "left by Tab");
            const auto before = mainDb().row(lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
            const auto lines = [&] {
                QStringList out;
                for (const QSqlRecord &r : mainDb().rows(lit(u"SELECT R_CodeGhaza, TedadSefaresh, MablaghVahesd, MablaghCol, ValNoeCur "
                                                              u"FROM Res_tblSefareshSub WHERE R_Sefaresh = ? ORDER BY RadifSefaresh"),
                                                         {id}))
                    for (int i = 0; i < r.count(); ++i)
                        out << r.value(i).toString();
                return out;
            };
            const QStringList linesBefore = lines();
            auto f = c.open();
            f->show();
            QApplication::setActiveWindow(f.get());
            f->loadInvoice(id);
            f->editInvoice();
            ASSERT_TRUE(f->isEntering()) << messages.lastText().toStdString();
            const QList<QComboBox *> boxes = passable(f.get());
            ASSERT_TRUE(boxes.contains(child<QComboBox>(f.get(), "cmbSabtCode")));
            QWidget *elsewhere = child(f.get(), "txtSabtHamle");
            messages.clear();
            for (QComboBox *box : boxes) {
                fixture::clickWhereShown(box);
                if (!box->hasFocus())
                    continue; // behind another tab of the form
                if (byClick)
                    fixture::clickWhereShown(elsewhere);
                else
                    QTest::keyClick(box, Qt::Key_Tab);
                QApplication::processEvents();
            }
            EXPECT_EQ(child(f.get(), "txtSabtHamle")->text(), lit(u"5,000"));
            f->saveOrder();
            EXPECT_FALSE(f->isEntering()) << messages.lastText().toStdString();
            const auto after = mainDb().row(lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
            for (int i = 0; i < before->count(); ++i)
                EXPECT_EQ(after->value(i).toString(), before->value(i).toString()) << before->fieldName(i).toStdString();
            EXPECT_EQ(lines(), linesBefore);
            EXPECT_EQ(mainDb().scalar(lit(u"SELECT chkPardakhtShod FROM Res_tblBedBes")).toInt(), 0);
        }

        // A dish added: the kebab keeps its stored price and packaging, the
        // service follows at 10 % and the tax at 9 %, its base and the cut
        // to thousands as the invoice was stored with; the screen shows what
        // the save stores.
        auto f = c.open();
        f->show();
        QApplication::setActiveWindow(f.get());
        f->loadInvoice(id);
        f->editInvoice();
        ASSERT_TRUE(f->isEntering()) << messages.lastText().toStdString();
        ASSERT_TRUE(f->addItemToOrder(2));
        f->recalculate();
        f->saveOrder();
        EXPECT_FALSE(f->isEntering()) << messages.lastText().toStdString();
        const auto after = mainDb().row(lit(u"SELECT CurSefaresh, CurPakage, CurServies, \"3Maliyat\", CurTotal, DarsadServies, DarsadMaliyat "
                                            u"FROM Res_tblSefaresh WHERE IdSefaresh = ?"),
                                        {id});
        const bool simple = std::string_view(c.name) == "simple";
        EXPECT_EQ(after->value(0).toDouble(), 120000);
        EXPECT_EQ(after->value(1).toDouble(), 2000);
        EXPECT_EQ(after->value(2).toDouble(), 12000);
        EXPECT_EQ(after->value(5).toDouble(), 10);
        EXPECT_EQ(after->value(6).toDouble(), 9);
        // 120,000 + 12,000 + 2,000 + 5,000 of delivery = 139,000: 9 % of it
        // without the service on the main forms, of all of it on the simple
        // form (which takes no charge out of the base); cut to thousands.
        EXPECT_EQ(after->value(3).toDouble(), simple ? 12510 : 11430);
        EXPECT_EQ(after->value(4).toDouble(), simple ? 151000 : 150000);
    }
}

} // namespace

namespace {

// An invoice's received stays within its payable: every figure box of the
// main form an edit opens (found by the widget), set to nothing, to a third
// of what it holds and to more, on an invoice of which 180,000 of 200,000
// was received, stores received + owed = payable, none of them below 0, or
// the save is refused and stores nothing.
TEST_F(ShownInvoiceKeptTest, NoFigureTypedIntoAnEditLeavesTheReceivedBeyondThePayable)
{
    qint64 id = 0;
    {
        FrmSefareshEsayBig f(session, 2);
        f.newOrder();
        ASSERT_TRUE(f.addItemToOrder(1));
        ASSERT_TRUE(f.addItemToOrder(1));
        f.saveOrder();
        ASSERT_TRUE(f.shownInvoice()) << messages.lastText().toStdString();
        id = f.shownInvoice()->record.header.id;
    }
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"CurDaryafti"), 180000}, {lit(u"CurBaghi"), 20000}}, lit(u"IdSefaresh = ?"), {id});
    const QSqlRecord base = *mainDb().row(lit(u"SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
    const QVector<QSqlRecord> baseLines = mainDb().rows(lit(u"SELECT * FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id});
    ASSERT_EQ(base.value(lit(u"CurTotal")).toDouble(), 200000);
    const auto restore = [&] {
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {id});
        for (const QSqlRecord &r : baseLines) {
            db::ColumnValues values;
            for (int c = 0; c < r.count(); ++c)
                if (r.fieldName(c) != lit(u"IdSefareshSub"))
                    values << qMakePair(r.fieldName(c), r.value(c));
            mainDb().insert(lit(u"Res_tblSefareshSub"), values);
        }
        db::ColumnValues values;
        for (int c = 0; c < base.count(); ++c)
            if (base.fieldName(c) != lit(u"IdSefaresh"))
                values << qMakePair(base.fieldName(c), base.value(c));
        mainDb().update(lit(u"Res_tblSefaresh"), values, lit(u"IdSefaresh = ?"), {id});
    };
    QStringList walked;
    int refused = 0;
    for (int index = 0;; ++index) {
        FrmSefareshEsayBig f(session, 2);
        f.loadInvoice(id);
        f.editInvoice();
        ASSERT_TRUE(f.isEntering()) << messages.lastText().toStdString();
        QList<QLineEdit *> boxes;
        for (QLineEdit *e : f.findChildren<QLineEdit *>())
            if (ui::isReadingBox(e) && e->isEnabled() && !e->isReadOnly() && e->isVisibleTo(&f))
                boxes << e;
        if (index >= 3 * boxes.size())
            break;
        QLineEdit *box = boxes[index / 3];
        bool figure = false;
        const double holds = box->text().remove(u',').toDouble(&figure);
        const QString values[] = {lit(u"0"), QString::number(std::floor((figure ? holds : 0) / 3), 'f', 0), lit(u"900000")};
        const QString value = values[index % 3];
        SCOPED_TRACE((box->objectName() + lit(u" = ") + value).toStdString());
        walked << box->objectName();
        enter(box);
        box->setText(value);
        leave(box);
        messages.clear();
        child<QPushButton>(&f, "cmdSabt")->click(); // as the cashier saves: a refusal is shown
        const auto now = mainDb().row(lit(u"SELECT CurTotal, CurDaryafti, CurEtebari, CurBaghi FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id});
        const double total = now->value(0).toDouble(), cash = now->value(1).toDouble(), card = now->value(2).toDouble(),
                     owed = now->value(3).toDouble();
        EXPECT_EQ(cash + card + owed, total);
        EXPECT_GE(owed, 0);
        EXPECT_GE(cash, 180000); // what was received stays received
        if (f.isEntering()) {
            ++refused;
            EXPECT_FALSE(messages.lastText().isEmpty());
            EXPECT_EQ(total, 200000);
        }
        restore();
    }
    walked.removeDuplicates();
    for (const char *name : {"txtSabtTakhfif", "txtSabtHamle", "CurSayer"})
        EXPECT_TRUE(walked.contains(QString::fromLatin1(name))) << name << ": " << walked.join(u' ').toStdString();
    EXPECT_GT(refused, 0);
}

} // namespace

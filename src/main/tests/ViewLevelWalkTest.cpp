// A clerk at the view level (3 on every feature) opens every screen of the
// order, sales and cash areas on a desk holding an order, a deposit, a cash
// movement and a card terminal, picks the first row of each list and presses
// every button and command the screen offers, answering yes to every
// question: no table of any shared database changes. A write he may not do
// is disabled or refused; none goes past its service. The screens whose
// opening command names no right take his writes by design and are named
// below with why.
#include "cash/core/CardTerminals.h"
#include "cash/core/Deposits.h"
#include "cash/core/Ledger.h"
#include "cash/core/Texts.h"
#include "common/db/Schema.h"
#include "main/tests/ProgramScreensFixture.h"
#include "orders/core/OrderStore.h"
#include "orders/core/OrderTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCryptographicHash>
#include <QMenu>
#include <QSqlRecord>
#include <QTest>

#include <map>
#include <set>

using namespace tarvelo;

namespace {

// The screens walked, by form (every mode the command table opens).
const std::set<QString> &walkedForms()
{
    static const std::set<QString> forms{
        QStringLiteral("FrmSefareshEsayBig"), QStringLiteral("FrmSefareshEsayBigBiron"), QStringLiteral("FrmSefareshEsay"),
        QStringLiteral("frmSefaresh"),        QStringLiteral("FrmInterItem"),            QStringLiteral("frmPeyk"),
        QStringLiteral("FrmDelSort"),         QStringLiteral("FrmHazineha"),             QStringLiteral("FrmReportForosh"),
        QStringLiteral("frmInterData"),       QStringLiteral("frmRepNew"),               QStringLiteral("frmSandoq"),
        QStringLiteral("frmViewFactor"),      QStringLiteral("frmViewRepPoya")};
    return forms;
}

// The screens of these areas left out, and why.
const std::map<QString, const char *> &openScreens()
{
    static const std::map<QString, const char *> forms{
        {QStringLiteral("frmTablet600New"), "its command names no right: a new order is taken for whoever stands there"},
        {QStringLiteral("frmTablet600"), "its command names no right: a new order is taken for whoever stands there"},
        {QStringLiteral("FrmSefareshEsayBigSalon"), "no command with a right opens it: a new order is taken for whoever stands there"},
        {QStringLiteral("FrmPeykBarCodeNew"), "its command names no right: a scan records a courier leaving or coming back"},
        {QStringLiteral("frmCrateReport"), "its command names no right: a designed report is a stored query"},
    };
    return forms;
}

class ViewLevelWalkTest : public tests::ProgramScreensTest {
protected:
    using Snapshot = std::map<QString, QByteArray>;
    Snapshot snapshot() const
    {
        Snapshot out;
        for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId, db::Role::Log, db::Role::Sms})
            for (const db::Table &table : db::SchemaRegistry::instance().tables(role)) {
                QStringList rows;
                QSqlQuery q = database(role).exec(QStringLiteral("SELECT * FROM %1").arg(table.name));
                while (q.next()) {
                    QString row;
                    for (int i = 0; i < q.record().count(); ++i)
                        row += q.value(i).toString() + QChar(0x1F);
                    rows << row;
                }
                rows.sort();
                out[db::roleName(role) + QLatin1Char('.') + table.name] =
                    QCryptographicHash::hash(rows.join(QChar(0x1E)).toUtf8(), QCryptographicHash::Sha1);
            }
        return out;
    }

    // What a clerk can press: the first row of each list, then every command and button.
    static int pressEverything(QWidget *screen)
    {
        int pressed = 0;
        for (QAbstractItemView *view : screen->findChildren<QAbstractItemView *>()) {
            const QModelIndex first = view->model() ? view->model()->index(0, 0) : QModelIndex();
            if (!view->isVisible() || !first.isValid())
                continue;
            view->setCurrentIndex(first);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
            QApplication::processEvents();
        }
        for (QAction *action : screen->findChildren<QAction *>())
            if (action->isEnabled() && !action->menu()) {
                action->trigger();
                QApplication::processEvents();
                ++pressed;
            }
        for (QAbstractButton *button : screen->findChildren<QAbstractButton *>())
            if (button->isEnabled() && button->isVisible()) {
                button->click();
                QApplication::processEvents();
                ++pressed;
            }
        return pressed;
    }
};

TEST_F(ViewLevelWalkTest, AClerkAtTheViewLevelChangesNothingThroughAnyScreen)
{
    // The desk's records, entered by a user who may.
    orders::OrderRecord order;
    order.header.date = session.workingDate;
    order.header.subscriptionCode = QStringLiteral("0");
    order.header.customerName = orders::texts::kNoSubscription;
    order.lines = {orders::OrderLine{1, QStringLiteral("چلوکباب"), 2, 850000, 1700000, QString(), 1}};
    order.amounts.linesTotal = order.amounts.payable = 1700000;
    orders::OrderStore(session).insert(order, false);
    cash::Deposits(session).add({session.workingDate, QStringLiteral("واريز فروش روزانه"), QStringLiteral("999,999,999"),
                                 QStringLiteral("0"), QString(), session.cashBox});
    cash::Ledger(session).add({session.workingDate, cash::txt::kKindBardasht, QStringLiteral("1,500,000"), QStringLiteral("0"),
                               QString(), QStringLiteral("خريد نان و سبزي"), session.cashBox});
    cash::CardTerminals(session).add(QStringLiteral("پايانه فروشگاهي بانك ملت شعبه مركزي"));

    session.access = AccessLevels::all(3);
    for (int i = 0; i < 1000; ++i)
        messages.answerNext(true);
    tests::ModalCloser closer;
    std::set<QString> walked;
    int pressed = 0;
    for (const auto &[form, mode] : tests::everyOpening()) {
        if (openScreens().count(form) || !walkedForms().count(form))
            continue;
        SCOPED_TRACE((form + QLatin1Char(' ') + mode.toString()).toStdString());
        const Snapshot before = snapshot();
        std::unique_ptr<QWidget> screen = tests::openShown(form, mode, session);
        if (!screen)
            continue;
        walked.insert(form);
        pressed += pressEverything(screen.get());
        screen.reset();
        QStringList changed;
        for (const auto &[table, stamp] : snapshot())
            if (before.at(table) != stamp)
                changed << table;
        EXPECT_TRUE(changed.isEmpty()) << "changed " << changed.join(QStringLiteral(", ")).toStdString();
    }
    closer.stop();
    EXPECT_EQ(walked, walkedForms());
    EXPECT_GT(pressed, 300);
}

} // namespace

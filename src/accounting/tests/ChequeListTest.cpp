#include "common/ui/NumberBoxes.h"
#include "common/core/Figures.h"
#include "accounting/cheques/ChequeLayouts.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "accounting/cheques/ChequeTexts.h"
#include "accounting/cheques/FrmDaryaftany.h"
#include "accounting/cheques/FrmDaryaftySearch.h"
#include "common/calendar/DateCheck.h"
#include "common/core/Reader.h"
#include "common/report/Engine.h"
#include "common/archive/Zip.h"
#include "common/report/Output.h"
#include "common/testing/Signs.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TimedKeys.h"
#include "common/testing/Typing.h"
#include "common/ui/ProgramInput.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

using namespace tarvelo;
using namespace tarvelo::accounting::cheques;

namespace {

struct Row {
    double amount;
    QString received, due, babat, number, payer;
    int collected, bounced, endorsed;
};

class ChequeListTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        session.access = AccessLevels::all(5);
        session.workingDate = QStringLiteral("1399/05/05");
        const Row rows[] = {
            {5, QStringLiteral("1399/01/01"), QStringLiteral("1399/01/01"), QStringLiteral(u"اجاره"), QStringLiteral("A-1"), QStringLiteral("Ali"), 0, 0, 0},
            {1500, QStringLiteral("1399/01/02"), QStringLiteral("1399/01/31"), QStringLiteral("rent"), QStringLiteral("B-22"), QStringLiteral("Reza"), 0, 0, 1},
            {250000, QStringLiteral("1399/01/03"), QStringLiteral("1399/02/01"), QStringLiteral("food"), QStringLiteral("C-3"), QStringLiteral("Ali"), 0, 0, 0},
            {500, QStringLiteral("1399/01/04"), QStringLiteral("1399/01/15"), QStringLiteral("rent"), QStringLiteral("D-4"), QStringLiteral("Sara"), 1, 0, 0},
            {2500, QStringLiteral("1399/01/05"), QStringLiteral("1399/01/20"), QStringLiteral("food"), QStringLiteral("E-5"), QStringLiteral("Sara"), 0, 1, 1},
            {5000, QStringLiteral("1399/01/06"), QStringLiteral("1399/01/10"), QStringLiteral("misc"), QStringLiteral("F-6"), QStringLiteral("Omid"), 1, 1, 0},
        };
        for (const Row &r : rows)
            mainDb().insert(QStringLiteral("tbl_Daryaftany"),
                            {{QStringLiteral("MablaghDaryaftany"), r.amount}, {QStringLiteral("DateSanadDaryaftany"), r.received},
                             {QStringLiteral("DateVosolSanad"), r.due}, {QStringLiteral("BabatPardakhtkonnadeh"), r.babat},
                             {QStringLiteral("NumberTel"), r.number}, {QStringLiteral("NamePardakhtKonandeh"), r.payer},
                             {QStringLiteral("Vosol"), r.collected}, {QStringLiteral("CheckBargashti"), r.bounced},
                             {QStringLiteral("chkVagozar"), r.endorsed}, {QStringLiteral("DarHalVosol"), 0}},
                            QStringLiteral("IdDaryaftany"));
    }
    static QList<double> amounts(const QVector<ReceivedCheque> &rows)
    {
        QList<double> out;
        for (const ReceivedCheque &c : rows)
            out << c.amount;
        return out;
    }
    static QStringList column(const QTableWidget *grid, int c)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        return out;
    }
};

// The printout saved from the preview as a sheet: each of `numbers` is a
// number cell, none of them a text.
void expectNumberCells(const report::Document &d, const QStringList &numbers)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("list.xlsx"));
    report::exportXlsx(openWrite(OpenWrite::ReportExport), d, file);
    const QByteArray sheet = archive::zipEntry(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QString strings = QString::fromUtf8(archive::zipEntry(file, QStringLiteral("xl/sharedStrings.xml")));
    for (const QString &n : numbers) {
        EXPECT_TRUE(sheet.contains("<v>" + n.toLatin1() + "</v>")) << n.toStdString();
        EXPECT_FALSE(strings.contains(QStringLiteral("<t>") + n + QStringLiteral("</t>"))) << n.toStdString();
    }
}

QAction *key(QToolBar *bar, const char *name)
{
    for (QAction *a : bar->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

TEST_F(ChequeListTest, SelectionsByStateRangesAndContainsMatches)
{
    const auto q = [](ReceivableState state) {
        ReceivableQuery r;
        r.state = state;
        return r;
    };
    struct Case {
        const char *name;
        ReceivableQuery query;
        QList<double> amounts; // by collection date
    };
    ReceivableQuery fiveAll = q(ReceivableState::All);
    fiveAll.amount = QStringLiteral("5");
    // The amount as the list shows it, or as any amount box takes it.
    const auto amountIs = [&](const QString &typed) {
        ReceivableQuery r = q(ReceivableState::All);
        r.amount = typed;
        return r;
    };
    ReceivableQuery dueRange = q(ReceivableState::All);
    dueRange.dueFrom = QStringLiteral("1399/01/01");
    dueRange.dueTo = QStringLiteral("1399/01/31");
    ReceivableQuery halfRange = dueRange;
    halfRange.dueTo.clear();
    ReceivableQuery received = q(ReceivableState::All);
    received.receivedFrom = QStringLiteral("1399/01/02");
    received.receivedTo = QStringLiteral("1399/01/04");
    ReceivableQuery payer = q(ReceivableState::All);
    payer.payer = QStringLiteral("Ali");
    ReceivableQuery letters = q(ReceivableState::All);
    letters.babat = QStringLiteral(u"اجاره");
    ReceivableQuery wildcard = q(ReceivableState::All);
    wildcard.chequeNumber = QStringLiteral("%");
    const Case cases[] = {
        {"outstanding", q(ReceivableState::Outstanding), {5, 1500, 250000}},
        {"collected", q(ReceivableState::Collected), {500}},
        {"bounced, not collected", q(ReceivableState::BouncedUncollected), {2500}},
        {"bounced", q(ReceivableState::Bounced), {5000, 2500}},
        {"endorsed", q(ReceivableState::Endorsed), {2500, 1500}},
        {"all", q(ReceivableState::All), {5, 5000, 500, 2500, 1500, 250000}},
        {"amount digits contain 5", fiveAll, {5, 5000, 500, 2500, 1500, 250000}},
        {"grouped as the list shows it", amountIs(QStringLiteral("1,500")), {1500}},
        {"grouped by points", amountIs(QStringLiteral("2.500")), {2500, 250000}},
        {"Persian digits", amountIs(QStringLiteral(u"۱۵۰۰")), {1500}},
        {"Arabic-Indic digits with their separator", amountIs(QStringLiteral(u"٢٥٠٬٠٠٠")), {250000}},
        {"blanks around it", amountIs(QStringLiteral(" 500 ")), {5000, 500, 2500, 1500, 250000}},
        {"a group of two digits is no amount", amountIs(QStringLiteral("1,5")), {}},
        {"letters are no amount", amountIs(QStringLiteral("12abc")), {}},
        {"due range, both ends included", dueRange, {5, 5000, 500, 2500, 1500}},
        {"one end only: no range", halfRange, {5, 5000, 500, 2500, 1500, 250000}},
        {"receipt range", received, {500, 1500, 250000}},
        {"payer contains", payer, {5, 250000}},
        {"subject", letters, {5}},
        {"a typed % is literal", wildcard, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(amounts(ChequeService(session).search(c.query)), c.amounts) << c.name;

    // The list's states are the three the boxes give.
    EXPECT_EQ(listQuery(false, false, ListSearch::None, {}, {}).state, ReceivableState::Outstanding);
    EXPECT_EQ(listQuery(true, false, ListSearch::None, {}, {}).state, ReceivableState::Collected);
    EXPECT_EQ(listQuery(false, true, ListSearch::None, {}, {}).state, ReceivableState::BouncedUncollected);
}

TEST_F(ChequeListTest, ListPanelSearchesByKindAndPrintsWhatTheGridShows)
{
    report::RecordingViewer viewer;
    FrmDaryaftany screen(session);
    screen.show();
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    EXPECT_EQ(column(screen.Grid, 1).size(), 3);
    EXPECT_FALSE(screen.txtSearchDate->isVisibleTo(&screen));

    // Amount kind: every typed character searches the current list.
    screen.cmbSearch->setCurrentText(texts::kKindAmount);
    screen.cmbSearch_Click();
    EXPECT_EQ(screen.lblSearchDate->text(), texts::kCapAmount);
    EXPECT_FALSE(screen.txtSearchTaDate->isVisibleTo(&screen));
    QTest::keyClicks(screen.txtSearchDate, QStringLiteral("15"));
    EXPECT_EQ(column(screen.Grid, 1), (QStringList{QStringLiteral("1,500")}));
    EXPECT_TRUE(screen.cmdFilter->isEnabled());

    // The printout runs the grid's query, even after the box changed.
    screen.txtSearchDate->setText(QStringLiteral("2"));
    screen.cmdPrintRep->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("Field3")), (QStringList{QStringLiteral("1,500")}));
    EXPECT_EQ(viewer.shown[0].text(QStringLiteral("Field8")), QStringLiteral("1,500"));
    EXPECT_FALSE(viewer.shown[0].printed(QStringLiteral("txtVosol"))); // one state: the grand total alone

    // A search that finds nothing hides the grid and leaves only New.
    screen.txtSearchDate->clear();
    QTest::keyClicks(screen.txtSearchDate, QStringLiteral("1,5"));
    EXPECT_FALSE(screen.Grid->isVisibleTo(&screen));
    EXPECT_TRUE(screen.txtMablagh->text().isEmpty());
    EXPECT_TRUE(key(screen.Toolbar7, "New")->isEnabled());
    EXPECT_FALSE(key(screen.Toolbar7, "Edit")->isEnabled());

    // Dropping the search brings the whole list back.
    screen.cmdFilter->click();
    EXPECT_EQ(column(screen.Grid, 1).size(), 3);
    EXPECT_FALSE(screen.txtSearchDate->isVisibleTo(&screen));
    EXPECT_TRUE(screen.cmbSearch->currentText().isEmpty());
    EXPECT_FALSE(screen.cmdFilter->isEnabled());
    EXPECT_TRUE(key(screen.Toolbar7, "Next")->isEnabled());
    EXPECT_FALSE(key(screen.Toolbar7, "Del")->isEnabled());

    // Date kind: nothing runs until Enter in the second box with a sound date.
    screen.cmbSearch->setCurrentText(texts::kKindDate);
    screen.cmbSearch_Click();
    EXPECT_EQ(screen.lblSearchDate->text(), texts::kCapFromDate);
    EXPECT_TRUE(screen.txtSearchTaDate->isVisibleTo(&screen));
    QTest::keyClicks(screen.txtSearchDate, QStringLiteral("1399/01/01"));
    EXPECT_EQ(column(screen.Grid, 1).size(), 3);
    QTest::keyClicks(screen.txtSearchTaDate, QStringLiteral("1399/13/01"));
    QTest::keyClick(screen.txtSearchTaDate, Qt::Key_Return);
    EXPECT_EQ(messages.lastText(), calendar::badDateRefusal(texts::kSearchToDate));
    EXPECT_EQ(column(screen.Grid, 1).size(), 3);
    screen.txtSearchTaDate->setText(QStringLiteral("1399/01/31"));
    QTest::keyClick(screen.txtSearchTaDate, Qt::Key_Return);
    EXPECT_EQ(column(screen.Grid, 0), (QStringList{QStringLiteral("1399/01/01"), QStringLiteral("1399/01/31")}));

    // Switching the list shows the whole new list; New hides the search.
    screen.CheckVosol->click();
    EXPECT_EQ(column(screen.Grid, 1), (QStringList{QStringLiteral("500")}));
    screen.runToolbar7(QStringLiteral("New"));
    EXPECT_FALSE(screen.txtSearchDate->isVisibleTo(&screen));
    EXPECT_TRUE(screen.cmbSearch->currentText().isEmpty());
}

TEST_F(ChequeListTest, SearchScreenChecksRangesAndPrintsItsSelectionWithStateTotals)
{
    report::RecordingViewer viewer;
    FrmDaryaftySearch search(session);
    search.show();
    search.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&search));
    EXPECT_TRUE(search.optNoVosol->isChecked());
    EXPECT_EQ(search.Grid->rowCount(), 3);
    EXPECT_EQ(search.Grid->item(2, 1)->text(), QStringLiteral("250,000"));

    // A range with one end: refused, the focus in the empty end, the grid kept.
    search.txtDateDAz->setText(QStringLiteral("1399/01/01"));
    search.optAll->click();
    EXPECT_EQ(messages.lastText(), texts::kRangeIncomplete);
    EXPECT_EQ(QApplication::focusWidget(), search.txtDateDTa);
    EXPECT_EQ(search.Grid->rowCount(), 3);
    search.txtDateDAz->clear();
    search.optAll->click();
    EXPECT_EQ(search.Grid->rowCount(), 6);
    // A wrong end is refused at Enter naming its range and end.
    const std::pair<QLineEdit *, const char16_t *> ends[] = {{search.txtDateDTa, u"تاريخ دريافت تا"}, {search.txtTaDate, u"تاريخ وصول تا"}};
    for (const auto &[box, name] : ends) {
        box->setFocus();
        box->setText(QStringLiteral("1405/13/40"));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(messages.lastText(), calendar::badDateRefusal(QString::fromUtf16(name)));
        EXPECT_EQ(search.Grid->rowCount(), 6);
        box->clear();
    }

    search.cmdPrintDaryaft->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    const report::Document &d = viewer.shown[0];
    tarvelo::fixture::expectReadsOnPaper(d);
    if (const QString folder = qEnvironmentVariable("TARVELO_PAPER_PDF"); !folder.isEmpty())
        report::writePdf(d, folder + QStringLiteral("/received_cheques.pdf"));
    EXPECT_EQ(d.texts(QStringLiteral("txtVaze")),
              (QStringList{QStringLiteral(u"وصول نشده"), QStringLiteral(u"وصول شده"), QStringLiteral(u"وصول شده"),
                           QStringLiteral(u"برگشت شده"), QStringLiteral(u"وصول نشده"), QStringLiteral(u"وصول نشده")}));
    EXPECT_EQ(d.item(QStringLiteral("txtVaze"), 3)->backColor, QColor(255, 128, 128));
    EXPECT_EQ(d.item(QStringLiteral("txtVaze"), 0)->backColor, QColor(224, 224, 224));
    // The state totals are plain digits and add up to the grouped grand total.
    EXPECT_EQ(d.text(QStringLiteral("txtVosol")), QStringLiteral("5500"));
    EXPECT_EQ(d.text(QStringLiteral("txtNoVosol")), QStringLiteral("251505"));
    EXPECT_EQ(d.text(QStringLiteral("txtBargashti")), QStringLiteral("2500"));
    EXPECT_EQ(d.text(QStringLiteral("Field8")), QStringLiteral("259,505"));
    expectNumberCells(d, {QStringLiteral("5500"), QStringLiteral("251505"), QStringLiteral("2500"), QStringLiteral("259505")});

    // Typing criteria searches at once; the printout keeps to what the grid shows.
    QTest::keyClicks(search.txtPardakht, QStringLiteral("zzz"));
    EXPECT_FALSE(search.Grid->isVisibleTo(&search));
    search.cmdPrintDaryaft->click();
    EXPECT_EQ(messages.lastText(), texts::kNothingToPrint);
    EXPECT_EQ(viewer.shown.size(), 1);

    // Enter at the end of a range schedules the search.
    search.txtPardakht->clear();
    search.txtDate->setFocus();
    QTest::keyClicks(search.txtDate, QStringLiteral("99/01/01"));
    search.txtTaDate->setFocus(); // leaving the box stores the date in full
    search.txtTaDate->setText(QStringLiteral("1399/01/15"));
    QTest::keyClick(search.txtTaDate, Qt::Key_Return);
    EXPECT_TRUE(search.Timer1->isActive());
    QTest::qWait(200);
    EXPECT_EQ(search.Grid->rowCount(), 3);
    EXPECT_EQ(search.txtDate->text(), QStringLiteral("1399/01/01"));

    // An amount typed as the grid shows it finds its cheque, key by key.
    search.txtDate->clear();
    search.txtTaDate->clear();
    search.optAll->click();
    search.txtMabalegh->setFocus();
    QTest::keyClicks(search.txtMabalegh, QStringLiteral("250,000"));
    EXPECT_EQ(column(search.Grid, 1), (QStringList{QStringLiteral("250,000")}));
    // A key no amount is written with stays out of the box, refused with the sign.
    search.txtMabalegh->clear();
    QTest::keyClicks(search.txtMabalegh, QStringLiteral("25x"));
    EXPECT_EQ(search.txtMabalegh->text(), QStringLiteral("25"));
    EXPECT_EQ(ui::lastRefusedKey(search.txtMabalegh), ui::texts::refusedKey(texts::kLblAmount, QStringLiteral("x")));
    EXPECT_EQ(column(search.Grid, 1), (QStringList{QStringLiteral("2,500"), QStringLiteral("250,000")}));
    // One above the largest a cheque is written for finds nothing, and leaving the box says why.
    search.txtMabalegh->clear();
    QTest::keyClicks(search.txtMabalegh, QStringLiteral("999,999,999,999"));
    EXPECT_FALSE(search.Grid->isVisibleTo(&search));
    QTest::keyClick(search.txtMabalegh, Qt::Key_Return);
    QTest::qWait(0);
    EXPECT_EQ(messages.lastText(), reader::texts::above(texts::kLblAmount, figures::largest(figures::Kind::Receipt)));
    EXPECT_EQ(QApplication::focusWidget(), search.txtMabalegh);
}

// The amount and date a cheque is searched by are boxes of their kind, in
// the search screen and in the list's own search: a reader's code (keys 5 ms
// apart, then Enter) changes neither the box nor the list, a key no figure
// is written with and a paste holding one are refused with the sign naming
// the box, and what a person types key by key (Persian digits too) is what
// the search reads.
TEST_F(ChequeListTest, TheSearchedAmountsAndDatesTakeWhatTheirKindTakes)
{
    ui::ProgramInput input;
    fixture::TimedKeys keys;
    const QString code = QStringLiteral("6260100012345");
    const auto scan = [&](QLineEdit *box) {
        box->setFocus();
        keys.run(box, code, fixture::TimedKeys::kReader);
        keys.enter(box, fixture::TimedKeys::kReader);
    };
    FrmDaryaftySearch search(session);
    search.show();
    search.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&search));
    search.optAll->click();
    EXPECT_EQ(ui::declaredKind(search.txtMabalegh), ui::BoxKind::Figure);
    fixture::Signs signs;
    scan(search.txtMabalegh);
    EXPECT_TRUE(search.txtMabalegh->text().isEmpty());
    EXPECT_EQ(search.Grid->rowCount(), 6);
    EXPECT_EQ(signs.last, ui::texts::readerBurst(texts::kLblAmount));
    fixture::paste(search.txtMabalegh, QStringLiteral("12abc"));
    EXPECT_TRUE(search.txtMabalegh->text().isEmpty());
    EXPECT_EQ(signs.last, ui::texts::refusedPaste(texts::kLblAmount));
    fixture::typeKeys(search.txtMabalegh, QStringLiteral("۱٬۵۰۰"));
    EXPECT_EQ(column(search.Grid, 1), (QStringList{QStringLiteral("1,500")}));
    // The list's search: an amount box while it looks for an amount, a date box for a date.
    FrmDaryaftany list(session);
    list.show();
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    list.cmbSearch->setCurrentText(texts::kKindAmount);
    list.cmbSearch_Click();
    EXPECT_EQ(ui::declaredKind(list.txtSearchDate), ui::BoxKind::Figure);
    scan(list.txtSearchDate);
    EXPECT_TRUE(list.txtSearchDate->text().isEmpty());
    EXPECT_EQ(column(list.Grid, 1).size(), 3);
    QTest::keyClicks(list.txtSearchDate, QStringLiteral("15x"));
    EXPECT_EQ(list.txtSearchDate->text(), QStringLiteral("15"));
    EXPECT_EQ(signs.last, ui::texts::refusedKey(texts::kLblAmount, QStringLiteral("x")));
    EXPECT_EQ(column(list.Grid, 1), (QStringList{QStringLiteral("1,500")}));
    list.txtSearchDate->clear();
    QTest::keyClicks(list.txtSearchDate, QStringLiteral("999999999999"));
    EXPECT_EQ(signs.last, reader::texts::above(texts::kLblAmount, figures::largest(figures::Kind::Receipt)));
    list.cmbSearch->setCurrentText(texts::kKindDate);
    list.cmbSearch_Click();
    EXPECT_EQ(ui::declaredKind(list.txtSearchDate), ui::BoxKind::Date);
    scan(list.txtSearchDate);
    EXPECT_TRUE(list.txtSearchDate->text().isEmpty());
    QTest::keyClicks(list.txtSearchDate, QStringLiteral("1399/01/0a"));
    EXPECT_EQ(list.txtSearchDate->text(), QStringLiteral("1399/01/0"));
    EXPECT_EQ(ui::lastRefusedKey(list.txtSearchDate), ui::texts::refusedKey(texts::kCapFromDate.trimmed(), QStringLiteral("a")));
    list.cmbSearch->setCurrentText(texts::kKindBabat);
    list.cmbSearch_Click();
    EXPECT_EQ(ui::declaredKind(list.txtSearchDate), ui::BoxKind::Words);
    QTest::keyClicks(list.txtSearchDate, QStringLiteral("rent"));
    EXPECT_EQ(column(list.Grid, 1), (QStringList{QStringLiteral("1,500")}));
}

// The received-cheque list with real-length values: a 45-letter restaurant
// name with Latin words, a 40-letter payer and bank, 999,999,999 in a cheque,
// each state present. Every text reads whole and apart from its neighbours.
TEST_F(ChequeListTest, ReceivedListReadsWithLongRealValues)
{
    // Every text as long as its column takes, the cheque's number as a bank writes it.
    session.restaurantName = fields::longestWords(255);
    session.workingDate = fields::longestText(fields::Kind::Date);
    const QString table = QStringLiteral("tbl_Daryaftany");
    const QString payer = fixture::longestWords(table, QStringLiteral("NamePardakhtKonandeh"));
    const QString bank = fixture::longestWords(table, QStringLiteral("BankVarizi"), 23);
    for (int state = 0; state < 3; ++state)
        mainDb().insert(QStringLiteral("tbl_Daryaftany"),
                        {{QStringLiteral("MablaghDaryaftany"), figures::longestValue(figures::Kind::Receipt)},
                         {QStringLiteral("DateSanadDaryaftany"), QStringLiteral("1399/02/01")},
                         {QStringLiteral("DateVosolSanad"), QStringLiteral("1399/03/01")},
                         {QStringLiteral("BabatPardakhtkonnadeh"), fixture::longestWords(table, QStringLiteral("BabatPardakhtkonnadeh"), 41)},
                         {QStringLiteral("NumberTel"), fields::longestText(fields::Kind::BankNumber)}, {QStringLiteral("NamePardakhtKonandeh"), payer},
                         {QStringLiteral("NoeDaryaft"), fixture::longestWords(table, QStringLiteral("NoeDaryaft"), 7)}, {QStringLiteral("BankVarizi"), bank},
                         {QStringLiteral("Tozihat"), fixture::longestWords(table, QStringLiteral("Tozihat"), 53)}, {QStringLiteral("Vosol"), state == 1 ? 1 : 0},
                         {QStringLiteral("CheckBargashti"), state == 2 ? 1 : 0}, {QStringLiteral("chkVagozar"), 0},
                         {QStringLiteral("DarHalVosol"), 0}},
                        QStringLiteral("IdDaryaftany"));
    ReceivableQuery all;
    all.state = ReceivableState::All;
    RptDaryaftany list(session, all, true);
    const report::Document d = report::run(list);
    tarvelo::fixture::expectFiguresWholeOnPaper(d);
    EXPECT_TRUE(tarvelo::fixture::printsFigure(d, figures::longestText(figures::Kind::Receipt)));
    if (const QString folder = qEnvironmentVariable("TARVELO_PAPER_PDF"); !folder.isEmpty())
        report::writePdf(d, folder + QStringLiteral("/received_cheques_long.pdf"));
    // The payer and the due date keep a blank from the coloured state cell beside them.
    for (const char *beside : {"Field4", "Field1"})
        for (int i = 0; const report::Item *cell = d.item(QString::fromLatin1(beside), i); ++i) {
            const report::Item *stateOfRow = d.item(QStringLiteral("txtVaze"), i);
            ASSERT_TRUE(stateOfRow);
            QRectF ink;
            for (const QRectF &g : report::glyphRects(*cell))
                ink = ink.united(g);
            EXPECT_LE(ink.right() + report::kFigureGap, stateOfRow->rect.left()) << beside << " row " << i;
        }
    // A long payer keeps a blank from the kind of receipt beside it, or the two read as one name.
    const auto inkOf = [](const report::Item &item) {
        QRectF ink;
        for (const QRectF &g : report::glyphRects(item))
            ink = ink.united(g);
        return ink;
    };
    for (int i = 0; const report::Item *payerCell = d.item(QStringLiteral("Field4"), i); ++i) {
        const report::Item *kind = d.item(QStringLiteral("Field5"), i);
        ASSERT_TRUE(kind);
        EXPECT_LE(inkOf(*kind).right() + report::kFigureGap, inkOf(*payerCell).left()) << "row " << i;
    }
}

// The payable cheques' printout at the longest amount a cheque takes, paid
// and unpaid, their totals beside their captions: every figure whole.
TEST_F(ChequeListTest, PayableListHoldsItsLongestFigures)
{
    session.restaurantName = fields::longestWords(255);
    session.workingDate = fields::longestText(fields::Kind::Date);
    const QString table = QStringLiteral("Res_Pardakhti");
    for (int paid : {0, 0, 1, 1})
        mainDb().insert(table,
                        {{QStringLiteral("txtDatePardakht"), QStringLiteral("1399/02/01")},
                         {QStringLiteral("txtMablaghPar"), figures::longestValue(figures::Kind::Receipt)},
                         {QStringLiteral("txtCodedaryaft"), 7}, {QStringLiteral("chkVosolShod"), paid},
                         {QStringLiteral("txtNameBank"), fixture::longestWords(table, QStringLiteral("txtNameBank"))},
                         {QStringLiteral("txtNumHesab"), fields::longestText(fields::Kind::BankNumber)},
                         {QStringLiteral("txtNumCheck"), fields::longestText(fields::Kind::BankNumber)},
                         {QStringLiteral("txtNameDaryaft"), fixture::longestWords(table, QStringLiteral("txtNameDaryaft"), 29)},
                         {QStringLiteral("txtBabatPardakht"), fixture::longestWords(table, QStringLiteral("txtBabatPardakht"), 47)}},
                        QStringLiteral("IdPardakhti"));
    for (const bool paid : {false, true}) {
        PayableQuery q;
        q.paid = paid;
        RptPardakhtani list(session, q);
        const report::Document d = report::run(list);
        tarvelo::fixture::expectFiguresWholeOnPaper(d);
        EXPECT_TRUE(tarvelo::fixture::printsFigure(d, figures::longestText(figures::Kind::Receipt)));
    }
}

TEST_F(ChequeListTest, PayableFilterAndPrintoutByDateAndPayee)
{
    struct Pay {
        QString date;
        double amount;
        qint64 payee;
        int paid;
    } pays[] = {{QStringLiteral("1399/02/01"), 100, 7, 0}, {QStringLiteral("1399/02/05"), 200, 0, 0},
                {QStringLiteral("1399/02/09"), 400, 7, 0}, {QStringLiteral("1399/02/05"), 800, 7, 1}};
    for (const Pay &p : pays)
        mainDb().insert(QStringLiteral("Res_Pardakhti"), {{QStringLiteral("txtDatePardakht"), p.date}, {QStringLiteral("txtMablaghPar"), p.amount},
                                                          {QStringLiteral("txtCodedaryaft"), p.payee}, {QStringLiteral("chkVosolShod"), p.paid}},
                        QStringLiteral("IdPardakhti"));
    struct Case {
        const char *name;
        QString from, to, code;
        QList<double> amounts;
        QString refusal;
    } cases[] = {
        {"everything unpaid", {}, {}, {}, {100, 200, 400}, {}},
        {"to alone: no date condition", {}, QStringLiteral("1399/02/01"), {}, {100, 200, 400}, {}},
        {"range", QStringLiteral("1399/02/01"), QStringLiteral("1399/02/05"), {}, {100, 200}, {}},
        {"payee", {}, {}, QStringLiteral("7"), {100, 400}, {}},
        // Not read as 7: refused by the box's name, the list kept.
        {"a code with letters", {}, {}, QStringLiteral("7x"), {100, 400}, reader::texts::badCode(texts::kLblPayee)},
        {"from alone: that day", QStringLiteral("1399/02/05"), {}, {}, {200}, {}},
    };
    report::RecordingViewer viewer;
    FrmDaryaftany screen(session);
    screen.SSTab1->setCurrentIndex(1);
    for (const Case &c : cases) {
        screen.txtDateAz->setText(c.from);
        screen.txtDateTa->setText(c.to);
        screen.txtCodeRep->setText(c.code);
        screen.cmdFilterRep->click();
        QList<double> shown;
        for (int r = 0; r < screen.GridPardakhtani->rowCount(); ++r)
            shown << screen.GridPardakhtani->item(r, 2)->text().remove(QLatin1Char(',')).toDouble();
        EXPECT_EQ(shown, c.amounts) << c.name;
        if (!c.refusal.isEmpty())
            EXPECT_EQ(messages.lastText(), c.refusal) << c.name;
    }
    // The printout is the list shown; a box changed since does not count.
    screen.txtCodeRep->clear();
    screen.cmdPrintP->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    const report::Document &d = viewer.shown[0];
    tarvelo::fixture::expectReadsOnPaper(d);
    EXPECT_EQ(d.texts(QStringLiteral("Field3")), (QStringList{QStringLiteral("200")}));
    EXPECT_EQ(d.texts(QStringLiteral("txtVaze")), (QStringList{QStringLiteral(u"پرداخت نشده")}));
    EXPECT_EQ(d.text(QStringLiteral("txtNoVosol")), QStringLiteral("200"));
    // Each caption of the footer has its figure, 0 where no cheque is in that state.
    EXPECT_EQ(d.text(QStringLiteral("txtVosol")), QStringLiteral("0"));
    expectNumberCells(d, {QStringLiteral("0"), QStringLiteral("200")});

    screen.optYes->click();
    screen.cmdPrintP->click();
    EXPECT_EQ(viewer.shown.last().text(QStringLiteral("txtVosol")), QStringLiteral("800"));
    EXPECT_EQ(viewer.shown.last().text(QStringLiteral("txtNoVosol")), QStringLiteral("0"));

    // The filter does nothing while a cheque is typed.
    screen.runPayableToolbar(QStringLiteral("New"));
    screen.txtCodeRep->setText(QStringLiteral("7"));
    screen.cmdFilterRep->click();
    EXPECT_EQ(screen.GridPardakhtani->rowCount(), 1);
    EXPECT_FALSE(screen.cmdPrintP->isEnabled());
}

TEST_F(ChequeListTest, FieldKeysDatesAmountsAndPickers)
{
    FrmDaryaftany screen(session);
    screen.show();
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    screen.runToolbar7(QStringLiteral("New"));
    // F7 and the date buttons put the working date.
    screen.txtDate->setFocus();
    QTest::keyClick(screen.txtDate, Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(screen.txtDate->text(), QStringLiteral("1399/05/05"));
    screen.cmdVosol->click();
    EXPECT_EQ(screen.txtDateVosol->text(), QStringLiteral("1399/05/05"));
    // The amount takes digits only and shows its thousands once left.
    screen.txtMablagh->setFocus();
    // A letter is refused with a sign; the point, the sign and the slash
    // stay as typed (they were dropped, "0-1/2.500" became 12,500).
    QTest::keyClicks(screen.txtMablagh, QStringLiteral("0-1/2.500"));
    EXPECT_EQ(screen.txtMablagh->text(), QStringLiteral("0-1/2.500"));
    QTest::keyClick(screen.txtMablagh, Qt::Key_Return);
    EXPECT_EQ(screen.txtMablagh->text(), QStringLiteral("0-1/2.500")); // for the save to refuse by name
    screen.txtMablagh->setFocus();
    screen.txtMablagh->selectAll();
    QTest::keyClicks(screen.txtMablagh, QStringLiteral("12a500"));
    EXPECT_EQ(screen.txtMablagh->text(), QStringLiteral("12500"));
    EXPECT_FALSE(ui::lastRefusedKey(screen.txtMablagh).isEmpty());
    QTest::keyClick(screen.txtMablagh, Qt::Key_Return);
    EXPECT_EQ(screen.txtMablagh->text(), QStringLiteral("12,500"));
    EXPECT_EQ(QApplication::focusWidget(), screen.txtNamePardakhtKonnadeh);
    // Enter closes a ring: the deposit bank, which takes typing, leads back to the first date.
    screen.txtBank->setFocus();
    QTest::keyClicks(screen.txtBank, QStringLiteral("Melli"));
    QTest::keyClick(screen.txtBank, Qt::Key_Return);
    EXPECT_EQ(screen.txtBank->text(), QStringLiteral("Melli"));
    EXPECT_EQ(QApplication::focusWidget(), screen.txtDate);
    // A letter never reaches a date box.
    QTest::keyClicks(screen.txtDate, QStringLiteral("x"));
    EXPECT_EQ(screen.txtDate->text(), QStringLiteral("1399/05/05"));

    // No picker answers here: a cancelled pick leaves code and name as they were.
    screen.SSTab1->setCurrentIndex(1);
    screen.runPayableToolbar(QStringLiteral("New"));
    screen.txtNameDaryaft->setText(QStringLiteral("typed"));
    screen.txtCodedaryaft->setText(QStringLiteral("12"));
    screen.cmdTaraf->click();
    EXPECT_EQ(screen.txtCodedaryaft->text(), QStringLiteral("12"));
    EXPECT_EQ(screen.txtNameDaryaft->text(), QStringLiteral("typed"));
    EXPECT_EQ(QApplication::focusWidget(), screen.txtBabatPardakht);
    // Enter in the paid amount goes to the payee button.
    screen.txtMablaghPar->setFocus();
    QTest::keyClick(screen.txtMablaghPar, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), screen.cmdTaraf);
    // Leaving the report's payee code empty empties its name.
    screen.txtNameRep->setText(QStringLiteral("name"));
    screen.txtCodeRep->setFocus();
    screen.txtDateAz->setFocus();
    EXPECT_TRUE(screen.txtNameRep->text().isEmpty());
}

} // namespace

#include "app/settings/Phrases.h"
#include "app/settings/frmWord.h"

namespace {

TEST_F(ChequeListTest, SubjectButtonAddsThePickedPhrase)
{
    app::settings::Phrases::setLastListCode(5);
    app::settings::Phrases::insert(mainDb(), QStringLiteral("rent of May"), 5);
    FrmDaryaftany screen(session);
    screen.runToolbar7(QStringLiteral("New"));
    screen.txtBabat->setText(QStringLiteral("for"));
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *word = dynamic_cast<app::settings::frmWord *>(w); word && word->isVisible())
                word->choose(0);
    });
    screen.cmdBabat->click();
    EXPECT_EQ(screen.txtBabat->text(), app::settings::Phrases::appendTo(QStringLiteral("for"), QStringLiteral("rent of May")));
}

} // namespace

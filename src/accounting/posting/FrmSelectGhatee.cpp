#include "accounting/posting/FrmSelectGhatee.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/VoucherStore.h"
#include "accounting/posting/FrmProgressBar.h"
#include "accounting/posting/PostingTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::accounting::posting {

using ui::Messages;

namespace {
const QColor kUnbalanced(255, 255, 128);
constexpr int kViewFeature = 8;

QVector<ui::GridColumn> listColumns(const QString &userHeading)
{
    return {{lit(u"blank"), {}, 300},
            {lit(u"date"), texts::kHeadDate, 900},
            {lit(u"number"), texts::kHeadNumber, 800},
            {lit(u"description"), texts::kHeadDesc, 2500},
            {lit(u"user"), userHeading, 1000}};
}

QRadioButton *radio(QWidget *parent, const char *name, const QString &caption)
{
    return ui::named(new QRadioButton(caption, parent), name);
}
} // namespace

FrmSelectGhatee::FrmSelectGhatee(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(lit(u"FrmSelectGhatee"));
    setWindowTitle(texts::kCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *outer = new QVBoxLayout(this);
    SSTab1 = ui::named(new QTabWidget(this), "SSTab1");
    outer->addWidget(SSTab1);

    auto *choose = new QWidget(SSTab1);
    buildChoiceTab(choose);
    SSTab1->addTab(choose, texts::kTabChoose);

    auto *selected = new QWidget(SSTab1);
    auto *sv = new QVBoxLayout(selected);
    GridSelected = ui::named(new QTableWidget(selected), "GridSelected");
    ui::setupGrid(GridSelected, listColumns(texts::kHeadMaker));
    Label6 = ui::namedLabel(selected, lit(u"Label6"), texts::kUnbalancedLegend);
    Label6->setAutoFillBackground(true);
    QPalette legend = Label6->palette();
    legend.setColor(QPalette::Window, kUnbalanced);
    Label6->setPalette(legend);
    sv->addWidget(GridSelected);
    sv->addWidget(Label6);
    SSTab1->addTab(selected, texts::kTabSelected);

    auto *finals = new QWidget(SSTab1);
    auto *fv = new QVBoxLayout(finals);
    GridGhatee = ui::named(new QTableWidget(finals), "GridGhatee");
    ui::setupGrid(GridGhatee, listColumns(texts::kHeadPoster));
    fv->addWidget(GridGhatee);
    SSTab1->addTab(finals, texts::kTabFinal);

    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { ui::guarded(lit(u" SSTab1_Click "), [&] { SSTab1_Click(tab); }); });
    connect(GridSelected, &QTableWidget::cellDoubleClicked, this,
            [this] { ui::guarded(lit(u" GridSelected_DblClick "), [&] { GridSelected_DblClick(); }); });

    ui::guarded(lit(u" Form_Load "), [&] {
        optDate->setChecked(true);
        optDate_Click();
        optDescGhatee->setChecked(true);
        optDescGhatee_Click();
        FillCombo();
        SSTab1->setCurrentIndex(0);
    });
}

void FrmSelectGhatee::buildChoiceTab(QWidget *page)
{
    auto *g = new QGridLayout(page);

    auto *kind = new QGroupBox(texts::kRangeKindFrame, page);
    auto *kv = new QVBoxLayout(kind);
    optNumber = radio(kind, "optNumber", texts::kByNumber);
    optDate = radio(kind, "optDate", texts::kByDate);
    kv->addWidget(optNumber);
    kv->addWidget(optDate);
    g->addWidget(kind, 0, 0);

    fNumber = ui::named(new QGroupBox(texts::kNumberFrame, page), "fNumber");
    auto *nv = new QGridLayout(fNumber);
    cmbAzNumber = ui::named(new QComboBox(fNumber), "cmbAzNumber");
    cmbTaNumber = ui::named(new QComboBox(fNumber), "cmbTaNumber");
    nv->addWidget(new QLabel(texts::kFromNumber, fNumber), 0, 0);
    nv->addWidget(cmbAzNumber, 0, 1);
    nv->addWidget(new QLabel(texts::kToNumber, fNumber), 1, 0);
    nv->addWidget(cmbTaNumber, 1, 1);
    g->addWidget(fNumber, 0, 1);

    FrDate = ui::named(new QGroupBox(texts::kDateFrame, page), "FrDate");
    auto *dv = new QGridLayout(FrDate);
    txtAzDate = ui::namedLineEdit(FrDate, lit(u"txtAzDate"));
    txtTaDate = ui::namedLineEdit(FrDate, lit(u"txtTaDate"));
    dv->addWidget(new QLabel(texts::kFromDate, FrDate), 0, 0);
    dv->addWidget(txtAzDate, 0, 1);
    dv->addWidget(new QLabel(texts::kToDate, FrDate), 1, 0);
    dv->addWidget(txtTaDate, 1, 1);
    g->addWidget(FrDate, 0, 2);

    auto *types = new QGroupBox(texts::kKindFrame, page);
    auto *tv = new QVBoxLayout(types);
    optType1 = radio(types, "optType1", texts::kKindEach);
    optType2 = radio(types, "optType2", texts::kKindDay);
    optType3 = radio(types, "optType3", texts::kKindAll);
    chkNumGhateeIsMovghat = ui::namedCheckBox(types, lit(u"chkNumGhateeIsMovghat"), texts::kKeepNumber);
    for (QWidget *w : std::initializer_list<QWidget *>{optType1, optType2, optType3, chkNumGhateeIsMovghat})
        tv->addWidget(w);
    optType1->setChecked(true);
    // Posting always makes one final voucher per temporary voucher; the grouped kinds have no rules.
    optType2->setEnabled(false);
    optType3->setEnabled(false);
    g->addWidget(types, 1, 0);

    auto *dates = new QGroupBox(texts::kFinalDateFrame, page);
    auto *dtv = new QVBoxLayout(dates);
    optDate1 = radio(dates, "optDate1", texts::kDateOwn);
    optDate2 = radio(dates, "optDate2", texts::kDateChosen);
    txtDateGhatee = ui::namedLineEdit(dates, lit(u"txtDateGhatee"));
    for (QWidget *w : std::initializer_list<QWidget *>{optDate1, optDate2, txtDateGhatee})
        dtv->addWidget(w);
    optDate1->setChecked(true);
    g->addWidget(dates, 1, 1);

    auto *descs = new QGroupBox(texts::kDescFrame, page);
    auto *dsv = new QVBoxLayout(descs);
    optDescGhatee = radio(descs, "optDescGhatee", texts::kDescOwn);
    optDescSelectGhatee = radio(descs, "optDescSelectGhatee", texts::kDescChosen);
    lblDesc = ui::namedLabel(descs, lit(u"lblDesc"), texts::kDescLabel);
    txtDescGhatee = ui::namedLineEdit(descs, lit(u"txtDescGhatee"));
    ui::wordsBox(txtDescGhatee, db::textLength(lit(u"AccGhateeMaster"), lit(u"DescriptionSanadGhatee")));
    for (QWidget *w : std::initializer_list<QWidget *>{optDescGhatee, optDescSelectGhatee, lblDesc, txtDescGhatee})
        dsv->addWidget(w);
    g->addWidget(descs, 1, 2);

    auto *buttons = new QHBoxLayout;
    cmdSabt = ui::namedButton(page, lit(u"cmdSabt"), texts::kConfirm);
    cmdCancel = ui::namedButton(page, lit(u"cmdCancel"), texts::kBack);
    buttons->addWidget(cmdSabt);
    buttons->addWidget(cmdCancel);
    g->addLayout(buttons, 2, 0, 1, 3);

    for (QComboBox *c : {cmbAzNumber, cmbTaNumber})
        ui::chooseFromListOnly(c);
    for (QLineEdit *e : {txtAzDate, txtTaDate, txtDateGhatee}) {
        // The final date has no label of its own, only its frame.
        calendar::dateBox(e, e == txtDateGhatee ? core::texts::kFinalDateBox : QString());
        calendar::attachDateCheck(e);
    }
    // The same three exclusive groups as the frames.
    auto guardClick = [this](QRadioButton *b, const char *name, void (FrmSelectGhatee::*handler)()) {
        connect(b, &QRadioButton::clicked, this, [this, name, handler] { ui::guarded(QString::fromLatin1(name), [&] { (this->*handler)(); }); });
    };
    guardClick(optDate, " optDate_Click ", &FrmSelectGhatee::optDate_Click);
    guardClick(optNumber, " optNumber_Click ", &FrmSelectGhatee::optNumber_Click);
    guardClick(optType1, "  ", &FrmSelectGhatee::optType_Click);
    guardClick(optDate1, " optDate1_Click ", &FrmSelectGhatee::optDate1_Click);
    guardClick(optDate2, " optDate2_Click ", &FrmSelectGhatee::optDate2_Click);
    guardClick(optDescGhatee, " optDescGhatee_Click ", &FrmSelectGhatee::optDescGhatee_Click);
    guardClick(optDescSelectGhatee, " optDescSelectGhatee_Click ", &FrmSelectGhatee::optDescSelectGhatee_Click);
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdSabt_Click "), [&] { cmdSabt_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

PostingChoice FrmSelectGhatee::choice() const
{
    PostingChoice c;
    c.byNumber = optNumber->isChecked();
    c.fromNumber = cmbAzNumber->currentText();
    c.toNumber = cmbTaNumber->currentText();
    c.fromDate = txtAzDate->text();
    c.toDate = txtTaDate->text();
    c.ownDate = optDate1->isChecked();
    c.finalDate = txtDateGhatee->text();
    c.chosenDescription = optDescSelectGhatee->isChecked();
    c.finalDescription = txtDescGhatee->text();
    // Read whether the box is enabled or not.
    c.keepNumber = chkNumGhateeIsMovghat->isChecked();
    return c;
}

bool FrmSelectGhatee::CheckData()
{
    const auto refusal = checkRange(choice());
    if (!refusal)
        return true;
    Messages::refuse(refusal->text);
    switch (refusal->focus) {
    case RangeRefusal::Focus::FromNumber: cmbAzNumber->setFocus(); break;
    case RangeRefusal::Focus::ToNumber: cmbTaNumber->setFocus(); break;
    case RangeRefusal::Focus::FromDate: txtAzDate->setFocus(); break;
    case RangeRefusal::Focus::ToDate: txtTaDate->setFocus(); break;
    case RangeRefusal::Focus::None: break;
    }
    return false;
}

void FrmSelectGhatee::FillCombo()
{
    const QList<int> numbers = core::VoucherStore(m_session.main(), m_session.fiscalYear.toInt()).temporaryNumbers();
    for (QComboBox *c : {cmbAzNumber, cmbTaNumber}) {
        c->clear();
        for (int n : numbers)
            c->addItem(QString::number(n));
        c->setCurrentIndex(-1);
    }
}

void FrmSelectGhatee::optDate_Click()
{
    FrDate->setEnabled(true);
    fNumber->setEnabled(false);
    cmbAzNumber->setCurrentIndex(-1);
    cmbTaNumber->setCurrentIndex(-1);
    optType1->setChecked(true);
    optType_Click();
    txtAzDate->setFocus();
}

void FrmSelectGhatee::optNumber_Click()
{
    FrDate->setEnabled(false);
    fNumber->setEnabled(true);
    txtAzDate->clear();
    txtTaDate->clear();
    cmbAzNumber->setFocus();
}

void FrmSelectGhatee::optType_Click() { chkNumGhateeIsMovghat->setEnabled(optType1->isChecked()); }

void FrmSelectGhatee::optDate1_Click() { txtDateGhatee->clear(); }

void FrmSelectGhatee::optDate2_Click() { txtDateGhatee->setText(m_session.workingDate); }

void FrmSelectGhatee::optDescGhatee_Click()
{
    txtDescGhatee->clear();
    txtDescGhatee->setEnabled(false);
    lblDesc->setEnabled(false);
}

void FrmSelectGhatee::optDescSelectGhatee_Click()
{
    txtDescGhatee->setText(texts::kDescDefault);
    txtDescGhatee->setEnabled(true);
    lblDesc->setEnabled(true);
}

void FrmSelectGhatee::showList(QTableWidget *grid, const QVector<ListedVoucher> &rows, bool marked)
{
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const ListedVoucher &v = rows[r];
        const QString cells[] = {QString(), v.date, QString::number(v.number), v.description, v.user};
        for (int c = 0; c < 5; ++c) {
            QTableWidgetItem *item = ui::readOnlyCell(cells[c]);
            if (marked && !v.balanced && c > 0)
                item->setBackground(kUnbalanced);
            grid->setItem(r, c, item);
        }
    }
    if (!rows.isEmpty())
        grid->setCurrentCell(0, 2);
}

void FrmSelectGhatee::SSTab1_Click(int tab)
{
    if (tab == m_shownTab)
        return;
    const int year = m_session.fiscalYear.toInt();
    auto back = [this] {
        m_shownTab = 0;
        SSTab1->setCurrentIndex(0);
    };
    m_shownTab = tab;
    if (tab == 1) {
        if (!CheckData())
            return back();
        const PostingChoice c = choice();
        const QVector<ListedVoucher> rows = temporaryInRange(m_session.main(), year, c);
        if (!c.byNumber && rows.isEmpty()) {
            Messages::refuse(texts::kNoTemporaryInDates);
            return back();
        }
        listChosen(c, rows);
    } else if (tab == 2) {
        const QVector<ListedVoucher> rows = finalVouchers(m_session.main(), year);
        if (rows.isEmpty()) {
            Messages::refuse(texts::kNoFinalInYear);
            return back();
        }
        showList(GridGhatee, rows, false);
    }
}

void FrmSelectGhatee::GridSelected_DblClick()
{
    if (!m_session.access.allows(kViewFeature, 2)) {
        Messages::refuse(texts::kNoViewRight);
        return;
    }
    const int row = GridSelected->currentRow();
    if (row < 0 || !GridSelected->item(row, 2))
        return;
    // Read-only: the editor asks when someone holds the voucher and takes no lock.
    // The number is the read-only cell showList() wrote.
    const QVariantMap mode{{lit(u"IsViewMode"), 1}, {lit(u"RequestCode"), 11}, {lit(u"CurrentSanadNumber"), GridSelected->item(row, 2)->text().toInt()}};
    if (QWidget *w = ui::ScreenRegistry::instance().create(lit(u"frmSanad"), m_session, this, mode)) {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->exec();
        delete w;
    }
}

void FrmSelectGhatee::listChosen(const PostingChoice &c, const QVector<ListedVoucher> &rows)
{
    m_listed = rows;
    m_listedRange = c;
    GridSelected->setRowCount(0);
    showList(GridSelected, m_listed, true);
}

void FrmSelectGhatee::cmdSabt_Click()
{
    if (!CheckData())
        return;
    const PostingChoice c = choice();
    core::PostingRequest request = c.request();
    // The range its list showed is posted as listed; a range never listed
    // showed no voucher, and is posted as stored.
    const bool listed = m_listedRange && m_listedRange->sameRange(c);
    if (listed) {
        request.shown.emplace();
        for (const ListedVoucher &v : std::as_const(m_listed))
            if (v.version)
                request.shown->push_back({v.number, *v.version});
    }
    FrmProgressBar window(m_session, request, this);
    window.exec();
    FillCombo();
    if (listed)
        listChosen(c, temporaryInRange(m_session.main(), m_session.fiscalYear.toInt(), c)); // as stored after the run, refused or done
}

} // namespace tarvelo::accounting::posting

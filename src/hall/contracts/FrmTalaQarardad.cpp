#include "hall/contracts/FrmTalaQarardad.h"
#include "common/text/Literal.h"
#include "hall/common/ShownRecord.h"
#include "hall/core/EntryChecks.h"
#include "hall/core/HallTexts.h"

#include "app/shell/ModeGlobals.h"
#include "app/shell/ScreenPresenter.h"
#include "cash/ui/Pickers.h"
#include "common/calendar/DateCheck.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/core/Twips.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordController.h"
#include "hall/printouts/HallLayouts.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvelo::hall {

namespace {
using ui::named;
const QString kBlank = ui::kBlankLabel;

const QStringList kCeremonyKinds{lit(u"عروسي"), lit(u"جشن عقد كنان"), lit(u"ختم"), lit(u"وليمه"), lit(u"حنا بندان"), lit(u"عقد و عروسي")};

QString plain(double v) { return QString::number(v, 'f', 0); }

// Amount boxes take digits; the separators in them come from the recompute.
// Amount boxes let through what the shared reader takes ("1.500.000", "۱٬۵۰۰").
void amountInput(QLineEdit *box) { ui::amountBox(box, reader::Field{}); }

QTableWidget *grid(QWidget *parent, const char *name, const QStringList &headers)
{
    auto *g = named(new QTableWidget(parent), name);
    g->setColumnCount(int(headers.size()));
    g->setHorizontalHeaderLabels(headers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->setVisible(false);
    return g;
}

QString cell(const QTableWidget *g, int row, int column)
{
    const QTableWidgetItem *item = g->item(row, column);
    return item ? item->text() : QString();
}
} // namespace

// Layouts come with the hall printouts: a print command whose layout is not
// built yet is disabled and says so, as the shell does for its commands.
static bool built(const QStringList &layouts)
{
    for (const QString &layout : layouts)
        if (!ui::ScreenRegistry::instance().has(layout))
            return false;
    return true;
}

static void offerIf(QWidget *control, bool available, bool enabled)
{
    control->setEnabled(available && enabled);
    control->setToolTip(available ? QString() : ui::kNotAvailable);
}

static QString listLayout(const QString &kind)
{
    return kind == QStringLiteral("كامل") ? QStringLiteral("RepTalarQarar") : kind == QStringLiteral("خلاصه") ? QStringLiteral("RepTalarQararKh") : QString();
}

QVector<QPair<QString, QStringList>> FrmTalaQarardad::printFormats()
{
    return {{lit(u"قرارداد مراسم - استاندارد"), {lit(u"RepTalarQarar1")}},
            {lit(u"فاكتور فروش خدمات"), {lit(u"RepTalarQarar2")}},
            {lit(u"قرارداد مراسم سفارشي 1"), {lit(u"RepTalarQarar3")}},
            {lit(u"قرارداد مراسم سفارشي 2"), {lit(u"RepTalarQarar4")}},
            {lit(u"پيش قرارداد مراسم سفارشي 2"), {lit(u"RepTalarQarar5")}},
            {lit(u"پيش فاكتور مراسم سفارشي 3"), {lit(u"RepTalarQarar6")}},
            {lit(u"قرارداد مراسم سفارشي 3"), {lit(u"RepTalarQarar7")}},
            {lit(u"قرارداد مراسم سفارشي 4"), {lit(u"RepTalarQarar8_1"), lit(u"RepTalarQarar8")}},
            {lit(u"قرارداد مراسم سفارشي 2-1"), {lit(u"RepTalarQarar4_1")}},
            {lit(u"قرارداد مراسم سفارشي 5"), {lit(u"RepTalarQarar9")}},
            {lit(u"قرارداد مراسم سفارشي 6"), {lit(u"RepTalarQarar10")}}};
}

FrmTalaQarardad::FrmTalaQarardad(Session &session, int mode, qint64 contractId, QWidget *parent)
    : QWidget(parent), m_session(session), m_contracts(session), m_menuLines(session), m_slots(session)
{
    setObjectName(lit(u"FrmTalaQarardad"));
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(texts::kContractCaption);
    SSTab1 = named(new QTabWidget(this), "SSTab1");
    auto *entry = new QWidget(SSTab1);
    auto *list = new QWidget(SSTab1);
    buildEntryTab(entry);
    buildListTab(list);
    SSTab1->addTab(entry, lit(u"ايجاد قرارداد"));
    SSTab1->addTab(list, lit(u"مديريت قراردادها"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    // The time-slot panel opens over the form's far side (placeTimeSlots),
    // never under it: below the contract it fell off a 768-pixel screen.
    // Lists size to a few letters, not to their longest entry, so the form fits a small screen.
    for (QComboBox *c : findChildren<QComboBox *>()) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(8);
    }
    wire();
    ui::guarded(kBlank, [&] { load(mode, contractId); });
}

// ------------------------------------------------------------------ building

void FrmTalaQarardad::buildEntryTab(QWidget *tab)
{
    SSFrame6 = named(new QGroupBox(tab), "SSFrame6");
    auto edit = [this](const char *name) { return named(new QLineEdit(SSFrame6), name); };
    auto button = [this](const char *name, const QString &caption) {
        auto *b = named(new QPushButton(caption, SSFrame6), name);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    NumQar = edit("NumQar");
    DateEmza = edit("DateEmza");
    DateQar = edit("DateQar");
    TimeAz = edit("TimeAz");
    TimeTa = edit("TimeTa");
    TarafQar = edit("TarafQar");
    R_CodeTaraf = edit("R_CodeTaraf");
    R_CodeTaraf->setVisible(false);
    Tedad = edit("Tedad");
    MablaqInter = edit("MablaqInter");
    MablaqSrevice = edit("MablaqSrevice");
    MablaqSayer = edit("MablaqSayer");
    DarsadService = edit("DarsadService");
    MablaqPazirayee = edit("MablaqPazirayee");
    DarsadPishbini = edit("DarsadPishbini");
    MablaghPishbini = edit("MablaghPishbini");
    MablaqTakhfif = edit("MablaqTakhfif");
    MablaqTakhfifPer = edit("MablaqTakhfifPer");
    MablaqTakhfifCo = edit("MablaqTakhfifCo");
    MablaqCol = edit("MablaqCol");
    Maliyat3 = edit("Maliyat3");
    MablaqGhbelP = edit("MablaqGhbelP");
    MablaqPish = edit("MablaqPish");
    MablaghDaryafti = edit("MablaghDaryafti");
    MablaghMarjoee = edit("MablaghMarjoee");
    MablaqMandeh = edit("MablaqMandeh");
    MatneQar = edit("MatneQar");
    DescQar = named(new QPlainTextEdit(SSFrame6), "DescQar");
    DescQar->setMaximumHeight(60);
    lblRoze = named(new QLabel(SSFrame6), "lblRoze");
    lblRoze->setFrameShape(QFrame::Panel);
    SelectMenu = named(new QComboBox(SSFrame6), "SelectMenu");
    NameTalar = named(new QComboBox(SSFrame6), "NameTalar");
    NameMarasem = named(new QComboBox(SSFrame6), "NameMarasem");
    NameMarasem->setEditable(true);
    NoeMarasem = named(new QComboBox(SSFrame6), "NoeMarasem");
    NoeMarasem->setEditable(true);
    NoeMarasem->addItems(kCeremonyKinds);
    NoeMarasem->setCurrentIndex(-1);
    ui::chooseFromListOnly(SelectMenu);
    ui::chooseFromListOnly(NameTalar);
    // The party comes from the picker, and the amount received from the receipts.
    TarafQar->setReadOnly(true);
    MablaghDaryafti->setReadOnly(true);
    for (QLineEdit *e : {NumQar, Tedad, DarsadService, DarsadPishbini})
        ui::amountBox(e, reader::Field{});
    for (QLineEdit *e : {MablaqInter, MablaqSrevice, MablaqSayer, MablaqPazirayee, MablaghPishbini, MablaqTakhfif, MablaqTakhfifPer,
                         MablaqTakhfifCo, MablaqCol, Maliyat3, MablaqGhbelP, MablaqPish, MablaghMarjoee, MablaqMandeh})
        amountInput(e);
    // The run date's caption is a button, so both are named as their refusals say them.
    calendar::dateBox(DateEmza, texts::kSignDateBox);
    calendar::dateBox(DateQar, texts::kRunDateBox);
    for (QLineEdit *e : {TimeAz, TimeTa})
        ui::timeBox(e);
    optVaze1 = named(new QRadioButton(lit(u"قرارداد در انتظار"), SSFrame6), "optVaze1");
    optVaze2 = named(new QRadioButton(lit(u"قرارداد انجام شد"), SSFrame6), "optVaze2");
    optVaze3 = named(new QRadioButton(lit(u"قرارداد فسخ گرديد"), SSFrame6), "optVaze3");
    auto *status = named(new QGroupBox(SSFrame6), "SSFrame2");
    auto *statusLayout = new QHBoxLayout(status);
    for (QRadioButton *o : {optVaze1, optVaze2, optVaze3})
        statusLayout->addWidget(o);
    chkPishF = named(new QCheckBox(lit(u"پيش قرارداد"), SSFrame6), "chkPishF");
    chkEslahiyeh = named(new QCheckBox(lit(u"اصلاحيه قرارداد"), SSFrame6), "chkEslahiyeh");
    chkMaliyat3Calc = named(new QCheckBox(lit(u"محاسبه ماليات بر ارزش افزوده"), SSFrame6), "chkMaliyat3Calc");
    tlbQarar = new ui::RecordToolbar(ui::RecordToolbar::standardButtons(), SSFrame6);
    tlbQarar->setObjectName(lit(u"tlbQarar"));
    tlbQarar->byKey(lit(u"Undo"))->setToolTip(lit(u"لغو تغييرات"));
    cmdNum = button("cmdNum", lit(u"..."));
    cmdDateEmza = button("cmdDateEmza", lit(u"..."));
    cmdDate = button("cmdDate", lit(u"..."));
    cmdDateView = button("cmdDateView", lit(u"تاريخ  اجرا"));
    cmdHourAz = button("cmdHourAz", lit(u"..."));
    cmdHourTa = button("cmdHourTa", lit(u"..."));
    cmdName = button("cmdName", lit(u"..."));
    cmdTimeMarasem = button("cmdTimeMarasem", lit(u"..."));
    cmdRadirada = button("cmdRadirada", lit(u"ثبت خدمات/هزينه"));
    cmdMabalegh = button("cmdMabalegh", lit(u"مبالغ دريافتي"));

    for (QPushButton *b : {cmdNum, cmdDateEmza, cmdDate, cmdHourAz, cmdHourTa, cmdName, cmdTimeMarasem})
        b->setFixedWidth(28);
    for (QLineEdit *e : {DarsadService, DarsadPishbini})
        e->setMaximumWidth(45);

    // Two groups of rows side by side: the booking, then the amounts.
    auto *g = new QGridLayout(SSFrame6);
    int row = 0, base = 0;
    auto line = [&](QWidget *caption, QWidget *box, QWidget *extra = nullptr) {
        g->addWidget(caption, row, base);
        g->addWidget(box, row, base + 1);
        if (extra)
            g->addWidget(extra, row, base + 2);
        ++row;
    };
    auto text = [this](const QString &caption) { return new QLabel(caption, SSFrame6); };
    line(text(lit(u"شماره")), NumQar, cmdNum);
    line(text(lit(u"تاريخ قرارداد")), DateEmza, cmdDateEmza);
    line(cmdDateView, DateQar, cmdDate);
    line(new QLabel(SSFrame6), lblRoze);
    line(text(lit(u"نام منو")), SelectMenu);
    line(text(lit(u"به صرف")), NameMarasem, cmdTimeMarasem);
    line(text(lit(u"از ساعت")), TimeAz, cmdHourAz);
    line(text(lit(u"تا ساعت")), TimeTa, cmdHourTa);
    line(text(lit(u"نام تالار")), NameTalar);
    line(text(lit(u"نوع مراسم")), NoeMarasem);
    line(text(lit(u"طرف مقابل")), TarafQar, cmdName);
    line(text(lit(u"تعداد نفرات")), Tedad);
    line(text(lit(u"توضيحات")), DescQar);
    g->addWidget(R_CodeTaraf, row, base);
    const int bookingRows = row;
    row = 0;
    base = 3;
    line(text(lit(u"مبلغ ورودي")), MablaqInter);
    line(text(lit(u"هزينه منوي انتخابي")), MablaqSrevice);
    line(cmdRadirada, MablaqSayer);
    // A percent box carries its "%", so it reads as the rate beside its amount.
    auto percent = [this](QLineEdit *box) {
        auto *holder = new QWidget(SSFrame6);
        auto *h = new QHBoxLayout(holder);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        box->setParent(holder);
        h->addWidget(box);
        h->addWidget(new QLabel(lit(u"%"), holder));
        return holder;
    };
    line(text(lit(u"هزينه سرويس")), MablaqPazirayee, percent(DarsadService));
    line(text(lit(u"پيش بيني تفاوت قيمت")), MablaghPishbini, percent(DarsadPishbini));
    line(text(lit(u"تخفيف مشتري")), MablaqTakhfif);
    line(text(lit(u"تخفيف پرسنلي")), MablaqTakhfifPer);
    line(text(lit(u"تخفيف سازماني")), MablaqTakhfifCo);
    line(text(lit(u"مبلغ كل قرارداد")), MablaqCol);
    line(text(lit(u"ماليات برارزش افزوده")), Maliyat3);
    line(text(lit(u"مبلغ قابل پرداخت")), MablaqGhbelP);
    line(text(lit(u"بيعانه")), MablaqPish);
    line(cmdMabalegh, MablaghDaryafti);
    line(text(lit(u"مبلغ مرجوعي")), MablaghMarjoee);
    line(text(lit(u"مانده")), MablaqMandeh);
    row = std::max(row, bookingRows + 1);
    g->addWidget(status, row++, 0, 1, 6);
    g->addWidget(chkPishF, row, 0, 1, 2);
    g->addWidget(chkEslahiyeh, row, 2, 1, 2);
    g->addWidget(chkMaliyat3Calc, row++, 4, 1, 2);
    g->addWidget(tlbQarar, row++, 0, 1, 6);
    g->addWidget(text(lit(u"متن قرارداد")), row, 0);
    g->addWidget(MatneQar, row++, 1, 1, 5);
    g->setVerticalSpacing(3);

    // Menu lines.
    SSFrame5 = named(new QGroupBox(lit(u"مشخصات منوي انتخابي"), tab), "SSFrame5");
    GridMenu = grid(SSFrame5, "GridMenu", {lit(u""), lit(u"نام"), lit(u"تعداد"), lit(u"درصد"), lit(u"توضيحات")});
    ui::keepRowsInView(GridMenu);
    GridMenu->setColumnHidden(0, true);
    // The old widths (twips) leave the remarks, stretching last, room in the frame.
    for (const auto &[column, width] : {std::pair{1, 2000}, {2, 900}, {3, 900}})
        GridMenu->setColumnWidth(column, twipsToPixels(width, 96));
    auto lineEdit = [this](const char *name) { return named(new QLineEdit(SSFrame5), name); };
    txtName = lineEdit("txtName");
    txtName->setEnabled(false);
    txtTedad = lineEdit("txtTedad");
    txtDarsad = lineEdit("txtDarsad");
    txtDarsad->setMaxLength(3);
    txtCode = lineEdit("txtCode");
    txtId = lineEdit("txtId");
    txtCode->setVisible(false);
    txtId->setVisible(false);
    {
        reader::Field count{texts::kMenuLineCount};
        count.required = false;
        reader::Field percent{texts::kMenuLinePercent};
        percent.required = false;
        percent.most = 100;
        ui::amountBox(txtTedad, count);
        ui::amountBox(txtDarsad, percent);
    }
    auto menuButton = [this](const char *name, const QString &caption) {
        auto *b = named(new QPushButton(caption, SSFrame5), name);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    cmdNew = menuButton("cmdNew", lit(u"ايجاد"));
    cmdEdit = menuButton("cmdEdit", lit(u"ويرايش"));
    cmdSabt = menuButton("cmdSabt", lit(u"ثبت"));
    cmdUndo = menuButton("cmdUndo", lit(u"لغو"));
    CmdDel = menuButton("CmdDel", lit(u"حذف"));
    cmdInsertMenu = menuButton("cmdInsertMenu", lit(u">>"));
    cmdViewMenu = menuButton("cmdViewMenu", lit(u"نمايش منوي انتخابي"));
    cmdMenu = menuButton("cmdMenu", lit(u"چاپ منوي انتخابي"));
    FraMenu = named(new QGroupBox(SSFrame5), "FraMenu");
    txtSearchSelectMenu = named(new QLineEdit(FraMenu), "txtSearchSelectMenu");
    GridSelectMenu = grid(FraMenu, "GridSelectMenu", {lit(u"کد"), lit(u"نام")});
    cmdSelect = named(new QPushButton(lit(u"انتخاب"), FraMenu), "cmdSelect");
    auto *pick = new QVBoxLayout(FraMenu);
    pick->addWidget(txtSearchSelectMenu);
    pick->addWidget(GridSelectMenu);
    pick->addWidget(cmdSelect);
    FraMenu->setVisible(false);
    auto *lineBoxes = new QGridLayout;
    lineBoxes->addWidget(new QLabel(lit(u"نام غذا"), SSFrame5), 0, 0);
    lineBoxes->addWidget(txtName, 0, 1);
    lineBoxes->addWidget(cmdInsertMenu, 0, 2);
    lineBoxes->addWidget(new QLabel(lit(u"تعداد"), SSFrame5), 1, 0);
    lineBoxes->addWidget(txtTedad, 1, 1);
    lineBoxes->addWidget(new QLabel(lit(u"درصد"), SSFrame5), 2, 0);
    lineBoxes->addWidget(txtDarsad, 2, 1);
    auto *lineButtons = new QGridLayout;
    int at = 0;
    for (QPushButton *b : {cmdNew, cmdEdit, cmdSabt, cmdUndo, CmdDel}) {
        lineButtons->addWidget(b, at / 3, at % 3);
        ++at;
    }
    auto *menuLayout = new QVBoxLayout(SSFrame5);
    menuLayout->addWidget(GridMenu);
    menuLayout->addLayout(lineBoxes);
    menuLayout->addLayout(lineButtons);
    menuLayout->addWidget(FraMenu);
    menuLayout->addWidget(cmdViewMenu);
    menuLayout->addWidget(cmdMenu);

    // Printing and the calendar.
    cmbFormat = named(new QComboBox(tab), "cmbFormat");
    for (const auto &format : printFormats())
        cmbFormat->addItem(format.first);
    cmbFormat->setCurrentIndex(-1);
    ui::chooseFromListOnly(cmbFormat);
    chkNoCur = named(new QCheckBox(lit(u"چاپ بدون مبلغ"), tab), "chkNoCur");
    cmdPrintQarar = named(new QPushButton(lit(u"چاپ قرارداد"), tab), "cmdPrintQarar");
    cmdTaghvim = named(new QPushButton(lit(u"تقويم سالانه"), tab), "cmdTaghvim");
    auto *printing = new QGridLayout;
    printing->addWidget(new QLabel(lit(u"فرمت قرارداد"), tab), 0, 0);
    printing->addWidget(cmbFormat, 0, 1);
    printing->addWidget(chkNoCur, 1, 0);
    printing->addWidget(cmdPrintQarar, 1, 1);
    printing->addWidget(cmdTaghvim, 2, 1);

    // Day bookings.
    FraDateView = named(new QGroupBox(tab), "FraDateView");
    GridDateView = grid(FraDateView, "GridDateView", {lit(u"ساعت"), lit(u"طرف قرارداد"), lit(u"تالار"), lit(u"نوع")});
    cmdClose = named(new QPushButton(lit(u"X"), FraDateView), "cmdClose");
    auto *bookings = new QVBoxLayout(FraDateView);
    bookings->addWidget(cmdClose, 0, Qt::AlignLeft);
    bookings->addWidget(GridDateView);
    FraDateView->setVisible(false);

    // Time slots, outside the tabs.
    FraTime = named(new QGroupBox(lit(u"تعريف زمان مراسم"), this), "FraTime");
    GridTime = grid(FraTime, "GridTime", {lit(u""), lit(u"زمان"), lit(u"شروع"), lit(u"پايان")});
    GridTime->setColumnHidden(0, true);
    NameZaman = named(new QLineEdit(FraTime), "NameZaman");
    TimeStart = named(new QLineEdit(FraTime), "TimeStart");
    TimeEnd = named(new QLineEdit(FraTime), "TimeEnd");
    auto slotButton = [this](const char *name, const QString &caption, const QString &tip) {
        auto *b = named(new QPushButton(caption, FraTime), name);
        b->setToolTip(tip);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    cmdNewT = slotButton("cmdNewT", lit(u"ايجاد"), lit(u"ايجاد رکورد جديد"));
    cmdEditT = slotButton("cmdEditT", lit(u"ويرايش"), lit(u"ويرايش رکورد"));
    cmdSabtT = slotButton("cmdSabtT", lit(u"ثبت"), lit(u"ثبت رکورد"));
    cmdDelT = slotButton("cmdDelT", lit(u"حذف"), lit(u"حذف رکورد جاري"));
    cmdCloseT = slotButton("cmdCloseT", lit(u"X"), QString());
    auto *slotRows = new QGridLayout(FraTime);
    slotRows->addWidget(cmdCloseT, 0, 3);
    slotRows->addWidget(GridTime, 1, 0, 1, 4);
    slotRows->addWidget(new QLabel(lit(u"به صرف"), FraTime), 2, 0);
    slotRows->addWidget(NameZaman, 2, 1);
    slotRows->addWidget(new QLabel(lit(u"زمان شروع"), FraTime), 3, 0);
    slotRows->addWidget(TimeStart, 3, 1);
    slotRows->addWidget(new QLabel(lit(u"زمان پايان"), FraTime), 4, 0);
    slotRows->addWidget(TimeEnd, 4, 1);
    auto *slotButtons = new QHBoxLayout;
    for (QPushButton *b : {cmdNewT, cmdEditT, cmdSabtT, cmdDelT})
        slotButtons->addWidget(b);
    slotRows->addLayout(slotButtons, 5, 0, 1, 4);
    FraTime->setVisible(false);
    for (QWidget *w : std::initializer_list<QWidget *>{NameZaman, TimeStart, TimeEnd, cmdEditT, cmdSabtT, cmdDelT})
        w->setEnabled(false);

    auto *side = new QVBoxLayout;
    side->addWidget(SSFrame5);
    side->addLayout(printing);
    side->addWidget(FraDateView);
    side->addStretch();
    auto *tabLayout = new QHBoxLayout(tab);
    tabLayout->addWidget(SSFrame6, 3);
    tabLayout->addLayout(side, 2);
}

void FrmTalaQarardad::buildListTab(QWidget *tab)
{
    auto edit = [tab](const char *name) { return named(new QLineEdit(tab), name); };
    txtDateAz = edit("txtDateAz");
    txtDateTa = edit("txtDateTa");
    txtDateEmzaAz = edit("txtDateEmzaAz");
    txtDateEmzaTa = edit("txtDateEmzaTa");
    R_Tarafe = edit("R_Tarafe");
    R_Tarafe->setVisible(false);
    txtTarraf = edit("txtTarraf");
    calendar::dateBox(txtDateAz);
    calendar::dateBox(txtDateTa);
    cmdTaraf = named(new QPushButton(lit(u"..."), tab), "cmdTaraf");
    cmdTaraf->setFixedWidth(28);
    auto combo = [tab](const char *name) {
        auto *c = named(new QComboBox(tab), name);
        ui::chooseFromListOnly(c);
        return c;
    };
    cmdTalar = combo("cmdTalar");
    cmbMenu = combo("cmbMenu");
    cmbMarasem = combo("cmbMarasem");
    cmbMarasem->addItems(kCeremonyKinds);
    cmbSarfe = combo("cmbSarfe");
    cmbSarfe->addItems({lit(u"ناهار"), lit(u"عصرانه"), lit(u"شام")});
    for (QComboBox *c : {cmbMarasem, cmbSarfe}) {
        c->insertItem(0, QString());
        c->setCurrentIndex(0);
    }
    cmbRepGh = combo("cmbRepGh");
    cmbRepGh->addItems({lit(u"خلاصه"), lit(u"كامل")});
    auto option = [tab](const char *name, const QString &caption) { return named(new QRadioButton(caption, tab), name); };
    opt1 = option("opt1", lit(u"قرارداد در انتظار"));
    opt2 = option("opt2", lit(u"قرارداد انجام شد"));
    opt3 = option("opt3", lit(u"قرارداد فسخ گرديد"));
    opt4 = option("opt4", lit(u"همه"));
    optPQ = option("optPQ", lit(u"پيش قرارداد"));
    optQ = option("optQ", lit(u"قرارداد"));
    optAll = option("optAll", lit(u"همه"));
    auto *statusGroup = new QButtonGroup(tab);
    for (QRadioButton *o : {opt1, opt2, opt3, opt4})
        statusGroup->addButton(o);
    auto *kindGroup = new QButtonGroup(tab);
    for (QRadioButton *o : {optPQ, optQ, optAll})
        kindGroup->addButton(o);
    opt1->setChecked(true);
    optAll->setChecked(true);
    chkVadieh = named(new QCheckBox(lit(u"مبلغ بيعانه محاسبه نشود"), tab), "chkVadieh");
    cmdPrintRep = named(new QPushButton(lit(u"چاپ گزارش"), tab), "cmdPrintRep");
    tblGhFilter = named(new QToolBar(tab), "tblGhFilter");
    QAction *filter = tblGhFilter->addAction(lit(u"فيلتر"));
    filter->setObjectName(lit(u"Fillter"));
    QAction *undoFilter = tblGhFilter->addAction(lit(u"حذف فيلتر"));
    undoFilter->setObjectName(lit(u"UndoFillter"));
    GridView = grid(tab, "GridView", {lit(u""), lit(u"شماره"), lit(u"تاريخ"), lit(u"از ساعت"), lit(u"تا ساعت"), lit(u"طرف قرارداد"), lit(u"نام تالار"),
                                      lit(u"نام منو"), lit(u"تعداد"), lit(u"نوع")});
    GridView->setColumnHidden(0, true);
    GridView->setVisible(false);

    auto *f = new QGridLayout;
    int row = 0;
    f->addWidget(new QLabel(lit(u"از تاريخ اجرا"), tab), row, 0);
    f->addWidget(txtDateAz, row, 1);
    f->addWidget(new QLabel(lit(u"تا تاريخ"), tab), row, 2);
    f->addWidget(txtDateTa, row++, 3);
    f->addWidget(new QLabel(lit(u"از تاريخ قرارداد"), tab), row, 0);
    f->addWidget(txtDateEmzaAz, row, 1);
    f->addWidget(new QLabel(lit(u"تا تاريخ"), tab), row, 2);
    f->addWidget(txtDateEmzaTa, row++, 3);
    f->addWidget(new QLabel(lit(u"طرف مقابل"), tab), row, 0);
    f->addWidget(txtTarraf, row, 1, 1, 2);
    f->addWidget(cmdTaraf, row++, 3);
    f->addWidget(new QLabel(lit(u"نام تالار"), tab), row, 0);
    f->addWidget(cmdTalar, row, 1);
    f->addWidget(new QLabel(lit(u"نام منو"), tab), row, 2);
    f->addWidget(cmbMenu, row++, 3);
    f->addWidget(new QLabel(lit(u"نوع مراسم"), tab), row, 0);
    f->addWidget(cmbMarasem, row, 1);
    f->addWidget(new QLabel(lit(u"به صرف"), tab), row, 2);
    f->addWidget(cmbSarfe, row++, 3);
    auto *statusRow = new QHBoxLayout;
    for (QRadioButton *o : {opt1, opt2, opt3, opt4})
        statusRow->addWidget(o);
    auto *kindRow = new QHBoxLayout;
    for (QRadioButton *o : {optPQ, optQ, optAll})
        kindRow->addWidget(o);
    f->addLayout(statusRow, row++, 0, 1, 4);
    f->addLayout(kindRow, row++, 0, 1, 4);
    f->addWidget(cmbRepGh, row, 0);
    f->addWidget(chkVadieh, row, 1);
    f->addWidget(cmdPrintRep, row++, 2);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(tblGhFilter);
    layout->addLayout(f);
    layout->addWidget(GridView, 1);
}

void FrmTalaQarardad::wire()
{
    for (const QString key : {lit(u"New"), lit(u"Edit"), lit(u"Update"), lit(u"Undo"), lit(u"Del")})
        connect(tlbQarar->byKey(key), &QAction::triggered, this, [this, key] { pressToolbar(key); });
    auto click = [this](QPushButton *b, std::function<void()> handler) {
        connect(b, &QPushButton::clicked, this, [handler] { ui::guarded(kBlank, handler); });
    };
    click(cmdNum, [this] { proposeNumber(); });
    click(cmdDateEmza, [this] {
        DateEmza->setText(m_session.workingDate);
        DateEmza->setFocus();
        DateEmza->selectAll();
    });
    connect(cmdDate, &QPushButton::clicked, this, [this] {
        ui::guarded(lit(u" cmdAutoSanadDate_Click "), [this] {
            DateQar->setText(m_session.workingDate);
            DateQar->setFocus();
            DateQar->selectAll();
            setWeekday();
        });
    });
    click(cmdHourAz, [this] { TimeAz->setText(lit(u"19:30")); });
    click(cmdHourTa, [this] { TimeTa->setText(lit(u"21:30")); });
    click(cmdName, [this] { pickParty(); });
    click(cmdTaraf, [this] { pickListParty(); });
    click(cmdDateView, [this] { showDayBookings(); });
    click(cmdClose, [this] { FraDateView->setVisible(false); });
    click(cmdRadirada, [this] { openServices(); });
    click(cmdMabalegh, [this] { openReceipts(); });
    click(cmdPrintQarar, [this] { printContract(); });
    click(cmdPrintRep, [this] { printList(); });
    click(cmdTaghvim, [this] { openCalendar(); });
    click(cmdViewMenu, [this] { showMenuLines(); });
    click(cmdNew, [this] { newMenuLine(); });
    click(cmdEdit, [this] { editMenuLine(); });
    click(cmdSabt, [this] { saveMenuLine(); });
    click(cmdUndo, [this] { undoMenuLine(); });
    click(CmdDel, [this] { deleteMenuLine(); });
    click(cmdInsertMenu, [this] { openPickList(); });
    click(cmdSelect, [this] { selectDish(GridSelectMenu->currentRow()); });
    click(cmdTimeMarasem, [this] { openTimeSlots(); });
    ui::requireScreen(cmdMenu, lit(u"RepTalarMenu"));
    connect(cmbFormat, &QComboBox::currentTextChanged, this, [this](const QString &format) {
        QStringList layouts;
        for (const auto &f : printFormats())
            if (f.first == format)
                layouts = f.second;
        offerIf(cmdPrintQarar, built(layouts), true); // an empty choice still warns
    });
    connect(cmbRepGh, &QComboBox::currentTextChanged, this,
            [this](const QString &kind) { offerIf(cmdPrintRep, built({listLayout(kind)}), GridView->isVisibleTo(this)); });
    click(cmdNewT, [this] { newTimeSlot(); });
    click(cmdEditT, [this] { editTimeSlot(); });
    click(cmdSabtT, [this] { saveTimeSlot(); });
    click(cmdDelT, [this] { deleteTimeSlot(); });
    click(cmdCloseT, [this] { closeTimeSlots(); });
    connect(cmdMenu, &QPushButton::clicked, this, [this] {
        ui::guarded(lit(u" cmdCancel_Click "), [this] {
            app::shell::ScreenPresenter::current().open(lit(u"RepTalarMenu"), m_session,
                                                        QVariantMap{{lit(u"CurrentHallContractId"), m_openId}, {lit(u"SelectMenu"), SelectMenu->currentText()}},
                                                        app::shell::Show::Modal, {}, this);
        });
    });
    connect(GridSelectMenu, &QTableWidget::cellDoubleClicked, this, [this](int row) { ui::guarded(kBlank, [this, row] { selectDish(row); }); });
    connect(GridMenu, &QTableWidget::cellClicked, this, [this](int row) { ui::guarded(kBlank, [this, row] { chooseMenuLine(row); }); });
    connect(GridTime, &QTableWidget::cellClicked, this, [this](int row) { ui::guarded(kBlank, [this, row] { chooseTimeSlot(row); }); });
    connect(GridView, &QTableWidget::cellDoubleClicked, this, [this](int row) { ui::guarded(kBlank, [this, row] { openListed(row); }); });
    for (QAction *a : tblGhFilter->actions())
        connect(a, &QAction::triggered, this, [this, a] {
            ui::guarded(lit(u" Toolbar1_ButtonClick "), [this, a] { filterButton(a->objectName()); });
        });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            ui::guarded(kBlank, [this] { fillContractList(); });
    });
    connect(NameMarasem, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { ui::guarded(kBlank, [this, index] { chooseSlot(NameMarasem->itemText(index)); }); });
    // Leaving an amount box recomputes; leaving the guest count prices the menu first.
    for (QLineEdit *e : {MablaqInter, MablaqSrevice, MablaqSayer, MablaqPazirayee, MablaghPishbini, MablaqTakhfif, MablaqTakhfifPer,
                         MablaqTakhfifCo, MablaqCol, Maliyat3, MablaqGhbelP, MablaqPish, MablaghMarjoee, DarsadService, DarsadPishbini})
        ui::onLeavingBox(e, [this] {
            if (m_newMode || m_editMode)
                ui::guarded(kBlank, [this] { calcContractAmounts(); });
        });
    // A package chosen after the guest count is priced for them at once.
    connect(SelectMenu, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (m_newMode || m_editMode)
            ui::guarded(kBlank, [this] { priceGuests(); });
    });
    ui::onLeavingBox(Tedad, [this] {
        if (m_newMode || m_editMode)
            ui::guarded(kBlank, [this] { priceGuests(); });
    });
    calendar::attachDateCheck(DateEmza);
    calendar::attachDateCheck(DateQar, false, [this](const QString &) { setWeekday(); });
    calendar::attachDateCheck(txtDateAz);
    calendar::attachDateCheck(txtDateTa);
    // Enter moves on in the order of the boxes.
    setTabOrder(NumQar, DateEmza);
    setTabOrder(DateEmza, DateQar);
    setTabOrder(DateQar, SelectMenu);
    setTabOrder(SelectMenu, NameMarasem);
    setTabOrder(NameMarasem, NameTalar);
    setTabOrder(NameTalar, NoeMarasem);
    setTabOrder(NoeMarasem, cmdName);
    setTabOrder(Tedad, MablaqInter);
    setTabOrder(MablaqInter, MablaqSrevice);
    setTabOrder(MablaqSrevice, DarsadService);
    setTabOrder(DarsadService, MablaqPazirayee);
    setTabOrder(MablaqPazirayee, DarsadPishbini);
    setTabOrder(DarsadPishbini, MablaghPishbini);
    setTabOrder(MablaghPishbini, MablaqTakhfif);
    setTabOrder(MablaqTakhfif, MablaqTakhfifPer);
    setTabOrder(MablaqTakhfifPer, MablaqTakhfifCo);
    setTabOrder(MablaqTakhfifCo, Maliyat3);
    setTabOrder(Maliyat3, MablaghMarjoee);
    setTabOrder(MablaghMarjoee, optVaze1);
    ui::enterMovesNext(SSFrame6);
    ui::enterMovesNext(SSTab1->widget(1));
}

// ------------------------------------------------------------------- opening

void FrmTalaQarardad::load(int mode, qint64 contractId)
{
    const QString year = m_session.fiscalYear;
    txtDateAz->setText(year + lit(u"/01/01"));
    txtDateEmzaAz->setText(year + lit(u"/01/01"));
    // The year's last day: Esfand has 30 days only in a leap year.
    const QString yearEnd = calendar::jalaliYearEnd(year.toInt());
    txtDateTa->setText(yearEnd);
    txtDateEmzaTa->setText(yearEnd);
    const auto halls = m_session.main().rows(lit(u"SELECT MahalSefaresh FROM Tal_TalarName ORDER BY MahalSefaresh"));
    const auto menus = m_session.main().rows(lit(u"SELECT NameMenu FROM Tal_Menu ORDER BY NameMenu"));
    for (QComboBox *c : {NameTalar, cmdTalar}) {
        c->addItem(QString());
        for (const QSqlRecord &r : halls)
            c->addItem(r.value(0).toString());
    }
    for (QComboBox *c : {SelectMenu, cmbMenu}) {
        c->addItem(QString());
        for (const QSqlRecord &r : menus)
            c->addItem(r.value(0).toString());
    }
    fillSlotNames();
    offerIf(cmdPrintRep, built({listLayout(cmbRepGh->currentText())}), false);
    clearFields();
    lockFields();
    cmdRadirada->setEnabled(false);
    cmdMabalegh->setEnabled(false);
    menuButtons(true);
    setToolbar(ToolbarState::Empty);
    if (mode == OpenContract) {
        const auto c = m_contracts.load(contractId);
        SSTab1->setCurrentIndex(0);
        if (!c)
            throw UserRefusal(texts::kContractGone);
        m_openId = c->id;
        showContract(*c);
        setToolbar(ToolbarState::Showing);
        return;
    }
    SSTab1->setCurrentIndex(0);
    const auto vat = m_contracts.vatByDefault();
    if (!vat) {
        ui::Messages::warning(texts::kNoOrderSettings1 + QLatin1Char('\r') + texts::kNoOrderSettings2);
        return;
    }
    chkMaliyat3Calc->setChecked(*vat);
}

void FrmTalaQarardad::fillSlotNames()
{
    NameMarasem->clear();
    NameMarasem->addItems(m_slots.names());
    NameMarasem->setCurrentIndex(-1);
    NameMarasem->setEditText(QString());
}

// ---------------------------------------------------------- the boxes

void FrmTalaQarardad::setToolbar(ToolbarState state)
{
    m_state = state;
    tlbQarar->byKey(lit(u"Del"))->setEnabled(state == ToolbarState::Showing);
    tlbQarar->byKey(lit(u"Undo"))->setEnabled(state == ToolbarState::Editing);
    tlbQarar->byKey(lit(u"Update"))->setEnabled(state == ToolbarState::Editing);
    tlbQarar->byKey(lit(u"Edit"))->setEnabled(state == ToolbarState::Showing);
    tlbQarar->byKey(lit(u"New"))->setEnabled(state != ToolbarState::Editing);
    SSTab1->setTabEnabled(1, state != ToolbarState::Editing);
}

void FrmTalaQarardad::lockFields()
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             NumQar, DateQar, DateEmza, TimeAz, TimeTa, TarafQar, NameTalar, SelectMenu, NameMarasem, NoeMarasem, Tedad, MablaqInter,
             MablaqSrevice, MablaqSayer, DarsadService, MablaqPazirayee, DarsadPishbini, MablaghPishbini, MablaqTakhfif, MablaqTakhfifPer,
             MablaqTakhfifCo, MablaqCol, Maliyat3, MablaqGhbelP, MablaqPish, MablaghDaryafti, MablaghMarjoee, MablaqMandeh, DescQar,
             optVaze1, optVaze2, optVaze3, chkEslahiyeh, chkPishF, cmdNum, cmdDate, cmdHourAz, cmdHourTa, cmdName, cmdDateEmza,
             cmdTimeMarasem, cmdDateView})
        w->setEnabled(false);
    cmdRadirada->setEnabled(true);
    cmdMabalegh->setEnabled(true);
}

void FrmTalaQarardad::unlockFields()
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             NumQar, DateQar, DateEmza, TimeAz, TimeTa, NameTalar, SelectMenu, NameMarasem, NoeMarasem, Tedad, MablaqInter, MablaqSrevice,
             DarsadService, MablaqPazirayee, DarsadPishbini, MablaghPishbini, MablaqTakhfif, MablaqTakhfifPer, MablaqTakhfifCo, Maliyat3,
             MablaqPish, MablaghDaryafti, MablaghMarjoee, DescQar, optVaze1, optVaze2, optVaze3, chkEslahiyeh, chkPishF, cmdNum, cmdDate,
             cmdHourAz, cmdHourTa, cmdName, cmdDateEmza, cmdTimeMarasem, cmdDateView})
        w->setEnabled(true);
    cmdRadirada->setEnabled(false);
    cmdMabalegh->setEnabled(false);
}

void FrmTalaQarardad::clearFields()
{
    m_loadedStamp.clear();
    for (QLineEdit *e : {NumQar, DateQar, DateEmza, TimeAz, TimeTa, TarafQar, Tedad, MablaqInter, MablaqSrevice, MablaqSayer, MablaqTakhfif,
                         MablaqTakhfifPer, MablaqTakhfifCo, MablaqCol, Maliyat3, MablaqGhbelP, MablaqPish, MablaqMandeh, MatneQar,
                         DarsadService, MablaqPazirayee, DarsadPishbini, MablaghPishbini, MablaghMarjoee})
        e->clear();
    DescQar->clear();
    for (QComboBox *c : {NameTalar, SelectMenu}) {
        c->setCurrentIndex(c->findText(QString()));
    }
    for (QComboBox *c : {NoeMarasem, NameMarasem}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    MablaghDaryafti->setText(lit(u"0"));
    optVaze1->setChecked(true);
    chkEslahiyeh->setChecked(false);
    chkPishF->setChecked(false);
    lblRoze->clear();
}

void FrmTalaQarardad::setWeekday() { lblRoze->setText(calendar::JalaliWeekdayName(DateQar->text())); }

void FrmTalaQarardad::showContract(const ContractRecord &c)
{
    m_loadedStamp = c.loadedStamp;
    GridMenu->setRowCount(0);
    auto choose = [](QComboBox *box, const QString &text) {
        const int at = box->findText(text);
        if (at >= 0)
            box->setCurrentIndex(at);
        else if (box->isEditable())
            box->setEditText(text);
        else {
            box->addItem(text); // a name no longer in its list still shows
            box->setCurrentIndex(box->count() - 1);
        }
    };
    NumQar->setText(QString::number(c.number));
    DateQar->setText(c.runDate);
    setWeekday();
    DateEmza->setText(c.signDate);
    TimeAz->setText(c.timeFrom);
    TimeTa->setText(c.timeTo);
    TarafQar->setText(c.party);
    R_CodeTaraf->setText(plain(c.partyCode));
    choose(NameTalar, c.hall);
    choose(SelectMenu, c.menu);
    choose(NoeMarasem, c.ceremonyType);
    choose(NameMarasem, c.slotName);
    Tedad->setText(plain(c.guests));
    MablaqInter->setText(formatAmountOrBlank(c.entrance));
    MablaqSrevice->setText(formatAmountOrBlank(c.menuAmount));
    MablaqSayer->setText(formatAmountOrBlank(c.amounts.servicesTotal));
    MablaqTakhfif->setText(formatAmountOrBlank(c.customerDiscount));
    MablaqTakhfifPer->setText(formatAmountOrBlank(c.staffDiscount));
    MablaqTakhfifCo->setText(formatAmountOrBlank(c.organisationDiscount));
    MablaqCol->setText(formatAmountOrBlank(c.amounts.total));
    Maliyat3->setText(formatAmountOrBlank(c.amounts.vat));
    chkMaliyat3Calc->setChecked(c.chargeVat);
    MablaqGhbelP->setText(formatAmountOrBlank(c.amounts.payable));
    MablaqPish->setText(formatAmountOrBlank(c.deposit));
    MablaghDaryafti->setText(formatAmount(c.received));
    MablaqMandeh->setText(formatAmountOrBlank(c.amounts.remaining));
    DescQar->setPlainText(c.remarks);
    if (c.status == Pending)
        optVaze1->setChecked(true);
    else if (c.status == Performed)
        optVaze2->setChecked(true);
    else if (c.status == Cancelled)
        optVaze3->setChecked(true);
    MatneQar->setText(c.text);
    DarsadPishbini->setText(c.forecastPercent > 0 ? plain(c.forecastPercent) : QString());
    MablaghPishbini->setText(formatAmountOrBlank(c.forecast));
    MablaghMarjoee->setText(plain(c.refund));
    chkPishF->setChecked(c.preContract);
    DarsadService->setText(c.servicePercent > 0 ? plain(c.servicePercent) : QString());
    MablaqPazirayee->setText(formatAmountOrBlank(c.serviceCharge));
    chkEslahiyeh->setChecked(c.amendment);
}

ContractRecord FrmTalaQarardad::recordFromBoxes() const
{
    ContractRecord c;
    c.id = m_newMode ? 0 : m_openId;
    c.number = reader::code(NumQar->text(), texts::kNumberBox).orRefuse();
    c.signDate = DateEmza->text();
    c.runDate = DateQar->text();
    c.timeFrom = TimeAz->text();
    c.timeTo = TimeTa->text();
    c.party = TarafQar->text();
    // The hidden party box holds a code the picker or a loaded contract wrote.
    c.partyCode = R_CodeTaraf->text().toDouble();
    c.hall = NameTalar->currentText();
    c.menu = SelectMenu->currentText();
    c.ceremonyType = NoeMarasem->currentText();
    c.slotName = NameMarasem->currentText();
    // A typo in a number box is said, not read as 0 or as the digits before it.
    c.guests = checks::typed(Tedad->text(), texts::kGuestsBox);
    c.entrance = checks::typed(MablaqInter->text(), texts::kEntranceBox);
    c.menuAmount = checks::typed(MablaqSrevice->text(), texts::kMenuAmountBox);
    c.servicePercent = checks::typed(DarsadService->text(), texts::kServicePercentBox);
    c.serviceCharge = checks::typed(MablaqPazirayee->text(), texts::kServiceChargeBox);
    c.forecastPercent = checks::typed(DarsadPishbini->text(), texts::kForecastPercentBox);
    c.forecast = checks::typed(MablaghPishbini->text(), texts::kForecastBox);
    c.customerDiscount = checks::typed(MablaqTakhfif->text(), texts::kDiscountBox);
    c.staffDiscount = checks::typed(MablaqTakhfifPer->text(), texts::kDiscountBox);
    c.organisationDiscount = checks::typed(MablaqTakhfifCo->text(), texts::kDiscountBox);
    c.refund = checks::typed(MablaghMarjoee->text(), texts::kRefundBox);
    c.deposit = checks::typed(MablaqPish->text(), texts::kDepositBox);
    c.received = parseAmount(MablaghDaryafti->text());
    c.chargeVat = chkMaliyat3Calc->isChecked();
    c.remarks = DescQar->toPlainText();
    c.text = MatneQar->text();
    c.status = optVaze1->isChecked() ? 1 : optVaze2->isChecked() ? 2 : optVaze3->isChecked() ? 3 : 0;
    c.preContract = chkPishF->isChecked();
    c.amendment = chkEslahiyeh->isChecked();
    if (!m_newMode)
        c.loadedStamp = m_loadedStamp;
    return c;
}

void FrmTalaQarardad::formatAmountBoxes()
{
    for (QLineEdit *e : {MablaqInter, MablaqSrevice, MablaqSayer, MablaqTakhfif, MablaqCol, Maliyat3, MablaqGhbelP, MablaqPish,
                         MablaghDaryafti, MablaqMandeh, MablaqPazirayee, MablaghPishbini, MablaghMarjoee})
        e->setText(formatAmountOrBlank(parseAmount(e->text())));
}

void FrmTalaQarardad::showAmounts(const ContractAmountResult &a, const ContractRecord &typed)
{
    MablaqSayer->setText(plain(a.servicesTotal));
    if (typed.servicePercent > 0)
        MablaqPazirayee->setText(plain(a.serviceCharge));
    if (typed.forecastPercent > 0)
        MablaghPishbini->setText(plain(a.forecast));
    MablaqCol->setText(plain(a.total));
    Maliyat3->setText(plain(a.vat));
    MablaqGhbelP->setText(plain(a.payable));
    MablaqMandeh->setText(plain(a.remaining));
    formatAmountBoxes();
}

void FrmTalaQarardad::calcContractAmounts()
{
    const ContractRecord typed = recordFromBoxes();
    const auto amounts = m_contracts.price(typed);
    if (!amounts) {
        ui::Messages::warning(texts::kNoOrderSettings1 + QLatin1Char('\n') + texts::kNoOrderSettings2);
        return;
    }
    showAmounts(*amounts, typed);
}

void FrmTalaQarardad::priceGuests()
{
    const double guests = checks::typed(Tedad->text(), texts::kGuestsBox);
    if (guests <= 0)
        return;
    if (!SelectMenu->currentText().isEmpty()) {
        if (const auto prices = m_contracts.packagePrices(SelectMenu->currentText())) {
            MablaqSrevice->setText(plain(menuAmountForGuests(*prices, guests, parseAmount(MablaqSrevice->text()))));
            MablaqInter->setText(plain(prices->entrance));
        } else {
            MablaqSrevice->setText(lit(u"0"));
            MablaqInter->setText(lit(u"0"));
        }
    }
    calcContractAmounts();
}

void FrmTalaQarardad::chooseSlot(const QString &name)
{
    if (const auto slot = m_slots.byName(name)) {
        TimeAz->setText(slot->start);
        TimeTa->setText(slot->end);
    }
}

// ------------------------------------------------------------------- toolbar

void FrmTalaQarardad::pressToolbar(const QString &key)
{
    ui::guarded(lit(u" Toolbar1_ButtonClick "), [&] {
        if (key == lit(u"New"))
            newContract();
        else if (key == lit(u"Edit"))
            editContract();
        else if (key == lit(u"Update"))
            saveContract();
        else if (key == lit(u"Undo"))
            undoContract();
        else if (key == lit(u"Del"))
            deleteContract();
    });
}

void FrmTalaQarardad::newContract()
{
    clearFields();
    unlockFields();
    m_newMode = true;
    m_editMode = false;
    m_openId = 0; // no stored contract: no other contract's services or lines
    GridMenu->setRowCount(0);
    // Nor the menu line last chosen on the contract shown before.
    for (QLineEdit *e : {txtName, txtTedad, txtDarsad, txtCode, txtId})
        e->clear();
    m_lineNew = m_lineEdit = false;
    NumQar->setFocus();
    setToolbar(ToolbarState::Editing);
    cmdViewMenu->setEnabled(false);
}

void FrmTalaQarardad::editContract()
{
    unlockFields();
    m_editMode = true;
    m_newMode = false;
    setToolbar(ToolbarState::Editing);
    cmdViewMenu->setEnabled(false);
}

void FrmTalaQarardad::saveContract()
{
    if (!m_session.access.allows(kContractFeature, 4)) {
        ui::Messages::info(texts::kNoEditRight);
        return;
    }
    ContractRecord c = recordFromBoxes();
    if (const ContractCheck check = ContractService::validate(c)) {
        ui::Messages::warning(check.text);
        QWidget *focus = check.field == ContractField::SignDate ? static_cast<QWidget *>(DateEmza)
                         : check.field == ContractField::RunDate ? static_cast<QWidget *>(DateQar)
                         : check.field == ContractField::Party   ? static_cast<QWidget *>(TarafQar)
                         : check.field == ContractField::Hall    ? static_cast<QWidget *>(NameTalar)
                                                                 : static_cast<QWidget *>(SelectMenu);
        focus->setFocus();
        return;
    }
    qint64 id = 0;
    if (!writeShownRecord(
            [&] {
                id = m_contracts.save(c, [](const QVector<SlotClash> &clashes) { return ui::Messages::question(slotClashQuestion(clashes), false); });
            },
            [this] { showStored(); }))
        return;
    if (id == 0)
        return; // the user kept the booking free
    m_openId = id;
    m_newMode = m_editMode = false;
    showContract(c);
    setToolbar(ToolbarState::Showing);
    cmdViewMenu->setEnabled(true);
    lockFields();
}

void FrmTalaQarardad::undoContract()
{
    if (!ui::Messages::question(texts::kAskUndo, false))
        return;
    const bool wasEdit = m_editMode;
    m_newMode = m_editMode = false;
    clearFields();
    const auto stored = wasEdit ? m_contracts.load(m_openId) : std::nullopt;
    if (stored) {
        setToolbar(ToolbarState::Showing);
        showContract(*stored);
    } else {
        setToolbar(ToolbarState::Empty);
    }
    lockFields();
}

void FrmTalaQarardad::deleteContract()
{
    if (!m_session.access.allows(kContractFeature, 5)) {
        ui::Messages::info(texts::kNoDeleteRight);
        return;
    }
    if (!ui::Messages::question(texts::kAskDelete, false))
        return;
    if (!writeShownRecord([this] { m_contracts.remove(m_openId, m_loadedStamp); }, [this] { showStored(); }))
        return;
    clearFields();
    GridMenu->setRowCount(0);
    setToolbar(ToolbarState::Empty);
}

void FrmTalaQarardad::showStored()
{
    m_newMode = m_editMode = false;
    clearFields();
    if (const auto stored = m_contracts.load(m_openId)) {
        showContract(*stored);
        setToolbar(ToolbarState::Showing);
    } else {
        GridMenu->setRowCount(0);
        setToolbar(ToolbarState::Empty);
    }
    lockFields();
}

void FrmTalaQarardad::reloadShown()
{
    if (const auto c = m_contracts.load(m_openId))
        showContract(*c);
}

// ----------------------------------------------------------- small commands

void FrmTalaQarardad::proposeNumber() { NumQar->setText(QString::number(m_contracts.proposeNumber(chkPishF->isChecked()))); }

void FrmTalaQarardad::pickParty()
{
    const auto picked = cash::pickCustomer(m_session, this);
    R_CodeTaraf->setText(picked ? plain(picked->code) : lit(u"0"));
    TarafQar->setText(picked ? m_contracts.partyName(picked->code, picked->name) : QString());
    Tedad->setFocus();
}

void FrmTalaQarardad::pickListParty()
{
    const auto picked = cash::pickCustomer(m_session, this);
    R_Tarafe->setText(picked ? plain(picked->code) : lit(u"0"));
    txtTarraf->setText(picked ? m_contracts.partyName(picked->code, picked->name) : QString());
    cmdTalar->setFocus();
}

void FrmTalaQarardad::showDayBookings()
{
    const auto rows = m_contracts.dayBookings(DateQar->text());
    if (rows.isEmpty()) {
        ui::Messages::info(texts::kNoBookings);
        return;
    }
    GridDateView->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        GridDateView->setItem(i, 0, ui::readOnlyCell(rows[i].value(0).toString()));
        GridDateView->setItem(i, 1, ui::readOnlyCell(rows[i].value(1).toString()));
        GridDateView->setItem(i, 2, ui::readOnlyCell(rows[i].value(2).toString()));
        GridDateView->setItem(i, 3, ui::readOnlyCell(rows[i].value(3).toInt() != 0 ? lit(u"پ ق") : lit(u"ق")));
    }
    FraDateView->setVisible(true);
}

void FrmTalaQarardad::openServices()
{
    if (NumQar->text().trimmed().isEmpty()) {
        ui::Messages::warning(texts::kServicesNeedNumber);
        return;
    }
    app::shell::ScreenPresenter::current().open(lit(u"FrmTalaRadirada"), m_session,
                                                {{lit(u"HallServicesFormMode"), 2}, {lit(u"CurrentHallContractId"), m_openId}},
                                                app::shell::Show::Modal, {}, this);
    // Each service change stored the contract's amounts with it.
    reloadShown();
}

void FrmTalaQarardad::openReceipts()
{
    if (R_CodeTaraf->text().trimmed().isEmpty() || TarafQar->text().trimmed().isEmpty()) {
        ui::Messages::refuse(texts::kReceiptsNeedParty);
        return;
    }
    app::shell::ScreenPresenter::current().open(lit(u"FrmTalarCur"), m_session,
                                                {{lit(u"CurrentHallContractId"), m_openId},
                                                 {lit(u"HallPaymentPartyCode"), std::round(R_CodeTaraf->text().toDouble())}, // written by the picker
                                                 {lit(u"HallPaymentPartyName"), TarafQar->text()},
                                                 {lit(u"NumQar"), NumQar->text()},
                                                 {lit(u"DateQar"), DateQar->text()}},
                                                app::shell::Show::Modal, {}, this);
    // Each receipt stored the received and remaining amounts with it.
    reloadShown();
}

QVariantMap FrmTalaQarardad::printValue() const
{
    // The layouts print the contract as the boxes show it.
    QVariantMap v;
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (!e->objectName().isEmpty())
            v.insert(e->objectName(), e->text());
    for (QComboBox *c : {SelectMenu, NameMarasem, NameTalar, NoeMarasem})
        v.insert(c->objectName(), c->currentText());
    v.insert(lit(u"DescQar"), DescQar->toPlainText());
    v.insert(lit(u"lblRoze"), lblRoze->text());
    v.insert(lit(u"VazeyatQaradad"), optVaze1->isChecked() ? 1 : optVaze2->isChecked() ? 2 : optVaze3->isChecked() ? 3 : 0);
    v.insert(lit(u"chkNoCur"), chkNoCur->isChecked());
    v.insert(lit(u"HallPrintIsPreContract"), chkPishF->isChecked());
    v.insert(lit(u"CurrentHallContractId"), m_newMode ? 0 : m_openId);
    return v;
}

void FrmTalaQarardad::printContract()
{
    if (cmbFormat->currentText().isEmpty()) {
        ui::Messages::warning(texts::kFormatMissing);
        cmbFormat->setFocus();
        return;
    }
    const QVariantMap value = printValue();
    for (const auto &format : printFormats()) {
        if (format.first != cmbFormat->currentText())
            continue;
        const bool pair = format.second.size() > 1; // both windows stay open
        for (const QString &layout : format.second)
            app::shell::ScreenPresenter::current().open(layout, m_session, value,
                                                        pair ? app::shell::Show::Modeless : app::shell::Show::Modal, {}, this);
    }
}

void FrmTalaQarardad::printList()
{
    const QString layout = listLayout(cmbRepGh->currentText());
    if (layout.isEmpty())
        return;
    // The printout lists what the tab lists for the same filter.
    ContractListFilter filter;
    filter.filter = listFilter();
    filter.depositLeftOut = chkVadieh->isChecked();
    app::shell::ScreenPresenter::current().open(layout, m_session, filter.toValue(), app::shell::Show::Modeless, {}, this);
}

void FrmTalaQarardad::openCalendar()
{
    app::shell::ModeGlobals::set(lit(u"CalendarMode"), 0);
    app::shell::ScreenPresenter::current().open(lit(u"FrmTalarTaqvim"), m_session, {{lit(u"CalendarMode"), 0}}, app::shell::Show::Modeless, {},
                                                this);
}

// ---------------------------------------------------------------- menu lines

void FrmTalaQarardad::menuButtons(bool browse)
{
    cmdNew->setEnabled(browse);
    cmdEdit->setEnabled(browse);
    CmdDel->setEnabled(browse);
    cmdSabt->setEnabled(!browse);
    cmdUndo->setEnabled(!browse);
    cmdInsertMenu->setEnabled(!browse);
    txtTedad->setEnabled(!browse);
    txtDarsad->setEnabled(!browse);
}

void FrmTalaQarardad::fillMenuGrid(const QVector<MenuLine> &lines)
{
    GridMenu->setRowCount(int(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const MenuLine &l = lines[i];
        GridMenu->setItem(i, 0, ui::readOnlyCell(QString::number(l.id)));
        GridMenu->setItem(i, 1, ui::readOnlyCell(l.dishName));
        GridMenu->setItem(i, 2, ui::readOnlyCell(plain(l.count)));
        GridMenu->setItem(i, 3, ui::readOnlyCell(plain(l.percent)));
        GridMenu->setItem(i, 4, ui::readOnlyCell(l.description));
        GridMenu->item(i, 0)->setData(Qt::UserRole, l.dishCode);
    }
}

void FrmTalaQarardad::showMenuLines()
{
    m_lineNew = m_lineEdit = false;
    const QVector<MenuLine> lines =
        m_menuLines.show(m_openId, SelectMenu->currentText(), NumQar->text(), checks::typed(Tedad->text(), texts::kGuestsBox));
    fillMenuGrid(lines);
    if (!lines.isEmpty())
        cmdNew->setEnabled(true);
}

void FrmTalaQarardad::openPickList()
{
    const QVector<Dish> dishes = m_menuLines.pickList();
    if (dishes.isEmpty()) {
        ui::Messages::refuse(texts::kNoDishToPick);
        return;
    }
    GridSelectMenu->setRowCount(int(dishes.size()));
    for (int i = 0; i < dishes.size(); ++i) {
        GridSelectMenu->setItem(i, 0, ui::readOnlyCell(QString::number(dishes[i].code)));
        GridSelectMenu->setItem(i, 1, ui::readOnlyCell(dishes[i].name));
    }
    FraMenu->setVisible(true);
}

void FrmTalaQarardad::selectDish(int row)
{
    if (row < 0 || row >= GridSelectMenu->rowCount())
        return;
    txtName->setText(cell(GridSelectMenu, row, 1));
    txtCode->setText(cell(GridSelectMenu, row, 0));
    txtDarsad->setText(lit(u"100"));
    FraMenu->setVisible(false);
}

void FrmTalaQarardad::chooseMenuLine(int row)
{
    if (m_lineNew || m_lineEdit || cell(GridMenu, row, 0).isEmpty())
        return;
    // As stored now, with the stamp its edit and delete carry.
    const auto line = m_menuLines.load(cell(GridMenu, row, 0).toLongLong()); // the id the grid wrote
    if (!line) {
        showMenuLines();
        return;
    }
    m_menuLineStamp = line->loadedStamp;
    txtId->setText(QString::number(line->id));
    txtCode->setText(QString::number(line->dishCode));
    txtDarsad->setText(plain(line->percent));
    txtTedad->setText(plain(line->count));
    txtName->setText(line->dishName);
    cmdEdit->setEnabled(true);
    cmdSabt->setEnabled(true);
    CmdDel->setEnabled(true);
}

void FrmTalaQarardad::newMenuLine()
{
    for (QLineEdit *e : {txtName, txtTedad, txtDarsad, txtCode, txtId})
        e->clear();
    m_lineNew = true;
    m_lineEdit = false;
    menuButtons(false);
    openPickList();
}

void FrmTalaQarardad::editMenuLine()
{
    if (!m_session.access.allows(kContractFeature, 4)) {
        ui::Messages::info(texts::kNoEditRight);
        return;
    }
    if (txtId->text().isEmpty()) {
        ui::Messages::info(texts::kNoLineToEdit);
        return;
    }
    m_lineEdit = true;
    m_lineNew = false;
    menuButtons(false);
}

void FrmTalaQarardad::saveMenuLine()
{
    if (m_lineNew || m_lineEdit) {
        MenuLine line;
        // The hidden id and dish boxes hold what the grids wrote, not typing.
        line.id = m_lineEdit ? txtId->text().toLongLong() : 0;
        line.contractId = m_openId;
        line.dishCode = txtCode->text().toLongLong();
        line.dishName = txtName->text();
        if (m_lineEdit)
            line.loadedStamp = m_menuLineStamp;
        const double guests = checks::typed(Tedad->text(), texts::kGuestsBox);
        MenuLine saved;
        if (!writeShownRecord([&] { saved = m_menuLines.save(line, txtTedad->text(), txtDarsad->text(), guests); },
                              [this] { undoMenuLineAndShow(); }))
            return;
        m_menuLineStamp = saved.loadedStamp;
        txtTedad->setText(plain(saved.count));
        txtDarsad->setText(plain(saved.percent));
    }
    m_lineNew = m_lineEdit = false;
    menuButtons(true);
    showMenuLines();
}

void FrmTalaQarardad::undoMenuLineAndShow()
{
    for (QLineEdit *e : {txtName, txtTedad, txtDarsad, txtCode, txtId})
        e->clear();
    m_lineNew = m_lineEdit = false;
    menuButtons(true);
    showMenuLines();
}

void FrmTalaQarardad::undoMenuLine()
{
    for (QLineEdit *e : {txtName, txtTedad, txtDarsad, txtCode, txtId})
        e->clear();
    m_lineNew = m_lineEdit = false;
    menuButtons(true);
    FraMenu->setVisible(false);
}

void FrmTalaQarardad::deleteMenuLine()
{
    if (!m_session.access.allows(kContractFeature, 5)) {
        ui::Messages::info(texts::kNoDeleteRight);
        return;
    }
    if (txtId->text().isEmpty()) {
        ui::Messages::info(texts::kNoLineToDelete);
        return;
    }
    if (!ui::Messages::question(texts::kAskDeleteLine, false))
        return;
    if (!writeShownRecord([this] { m_menuLines.remove(txtId->text().toLongLong(), m_menuLineStamp); }, // the id the grid wrote
                          [this] { undoMenuLineAndShow(); }))
        return;
    showMenuLines();
}

// ---------------------------------------------------------------- time slotRows

void FrmTalaQarardad::fillTimeGrid()
{
    const QVector<TimeSlot> slotRows = m_slots.list();
    GridTime->setRowCount(int(slotRows.size()));
    for (int i = 0; i < slotRows.size(); ++i) {
        GridTime->setItem(i, 0, ui::readOnlyCell(QString::number(slotRows[i].id)));
        GridTime->setItem(i, 1, ui::readOnlyCell(slotRows[i].name));
        GridTime->setItem(i, 2, ui::readOnlyCell(slotRows[i].start));
        GridTime->setItem(i, 3, ui::readOnlyCell(slotRows[i].end));
    }
}

void FrmTalaQarardad::placeTimeSlots()
{
    // Its own width, at the left of a right-to-left form, as high as the form lets it be.
    const int margin = 9;
    const QSize wanted = FraTime->sizeHint();
    const int width = std::min(std::max(wanted.width(), 320), this->width() - 2 * margin);
    const int height = std::min(std::max(wanted.height(), 300), this->height() - 2 * margin);
    FraTime->setAutoFillBackground(true);
    FraTime->setGeometry(margin, margin, width, height);
}

void FrmTalaQarardad::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (FraTime && FraTime->isVisible())
        placeTimeSlots();
}

void FrmTalaQarardad::openTimeSlots()
{
    fillTimeGrid();
    for (QLineEdit *e : {NameZaman, TimeStart, TimeEnd})
        e->clear();
    m_slotNew = m_slotEdit = false;
    placeTimeSlots();
    FraTime->setVisible(true);
    FraTime->raise();
    cmdNewT->setEnabled(true);
    SSFrame6->setEnabled(false);
    SSFrame5->setEnabled(false);
}

void FrmTalaQarardad::newTimeSlot()
{
    for (QLineEdit *e : {NameZaman, TimeStart, TimeEnd}) {
        e->setEnabled(true);
        e->clear();
    }
    m_slotNew = true;
    m_slotEdit = false;
    NameZaman->setFocus();
    cmdNewT->setEnabled(false);
    cmdEditT->setEnabled(false);
    cmdDelT->setEnabled(false);
    cmdSabtT->setEnabled(true);
}

void FrmTalaQarardad::editTimeSlot()
{
    for (QLineEdit *e : {NameZaman, TimeStart, TimeEnd})
        e->setEnabled(true);
    m_slotEdit = true;
    m_slotNew = false;
    NameZaman->setFocus();
    cmdNewT->setEnabled(false);
    cmdEditT->setEnabled(false);
    cmdDelT->setEnabled(false);
    cmdSabtT->setEnabled(true);
}

void FrmTalaQarardad::saveTimeSlot()
{
    TimeSlot slot{m_slotEdit ? m_pickedSlot : 0, NameZaman->text(), TimeStart->text(), TimeEnd->text()};
    if (const QString refusal = TimeSlots::validate(slot); !refusal.isEmpty()) {
        ui::Messages::warning(refusal);
        return;
    }
    if (m_slotNew || m_slotEdit)
        m_slots.save(slot);
    for (QLineEdit *e : {NameZaman, TimeStart, TimeEnd}) {
        e->setEnabled(false);
        e->clear();
    }
    m_slotNew = m_slotEdit = false;
    fillTimeGrid();
    cmdNewT->setEnabled(true);
    cmdEditT->setEnabled(false);
    cmdSabtT->setEnabled(false);
    cmdDelT->setEnabled(false);
}

void FrmTalaQarardad::deleteTimeSlot()
{
    if (!ui::Messages::question(texts::kAskDeleteSlot, false))
        return;
    m_slots.remove(m_pickedSlot);
    for (QLineEdit *e : {NameZaman, TimeStart, TimeEnd})
        e->clear();
    cmdNewT->setEnabled(true);
    cmdEditT->setEnabled(false);
    cmdSabtT->setEnabled(false);
    cmdDelT->setEnabled(false);
    fillTimeGrid();
}

void FrmTalaQarardad::closeTimeSlots()
{
    m_slotNew = m_slotEdit = false;
    FraTime->setVisible(false);
    fillSlotNames();
    SSFrame6->setEnabled(true);
    SSFrame5->setEnabled(true);
}

void FrmTalaQarardad::chooseTimeSlot(int row)
{
    if (m_slotNew || m_slotEdit)
        return;
    const qint64 id = cell(GridTime, row, 0).toLongLong();
    for (const TimeSlot &slot : m_slots.list()) {
        if (slot.id != id)
            continue;
        m_pickedSlot = id;
        NameZaman->setText(slot.name);
        TimeStart->setText(slot.start);
        TimeEnd->setText(slot.end);
        cmdNewT->setEnabled(true);
        cmdEditT->setEnabled(true);
        cmdDelT->setEnabled(true);
        cmdSabtT->setEnabled(false);
    }
}

// ------------------------------------------------------------------ the list

void FrmTalaQarardad::fillContractList()
{
    if (txtDateAz->text().isEmpty() || txtDateTa->text().isEmpty()) {
        ui::Messages::info(texts::kListDatesMissing);
        return;
    }
    m_rows = m_contracts.list(listFilter());
    if (m_rows.isEmpty()) {
        GridView->setVisible(false);
        offerIf(cmdPrintRep, built({listLayout(cmbRepGh->currentText())}), false);
        return;
    }
    GridView->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const ContractRecord &c = m_rows[i];
        const QStringList values{QString::number(c.id), QString::number(c.number), c.runDate, c.timeFrom, c.timeTo, c.party, c.hall, c.menu,
                                 plain(c.guests), c.preContract ? lit(u"پ قرارداد") : lit(u"قرارداد")};
        for (int column = 0; column < values.size(); ++column)
            GridView->setItem(i, column, ui::readOnlyCell(values[column]));
    }
    GridView->setVisible(true);
    offerIf(cmdPrintRep, built({listLayout(cmbRepGh->currentText())}), true);
}

ContractFilter FrmTalaQarardad::listFilter() const
{
    ContractFilter f;
    f.runFrom = txtDateAz->text();
    f.runTo = txtDateTa->text();
    if (!txtDateEmzaAz->text().isEmpty() && !txtDateEmzaTa->text().isEmpty()) {
        f.signFrom = txtDateEmzaAz->text();
        f.signTo = txtDateEmzaTa->text();
    }
    if (!R_Tarafe->text().isEmpty())
        f.partyCode = R_Tarafe->text().toDouble(); // hidden: the picker wrote the code
    f.hall = cmdTalar->currentText();
    f.menu = cmbMenu->currentText();
    f.ceremonyType = cmbMarasem->currentText();
    f.slotName = cmbSarfe->currentText();
    f.status = opt1->isChecked() ? 1 : opt2->isChecked() ? 2 : opt3->isChecked() ? 3 : 0;
    f.kind = optPQ->isChecked() ? 1 : optQ->isChecked() ? 2 : 0;
    return f;
}

void FrmTalaQarardad::filterButton(const QString &key)
{
    if (key != lit(u"Fillter"))
        return;
    if (txtDateAz->text().isEmpty() || txtDateTa->text().isEmpty()) {
        ui::Messages::warning(texts::kFilterDatesMissing);
        (txtDateTa->text().isEmpty() ? txtDateTa : txtDateAz)->setFocus();
        return;
    }
    if (txtDateAz->text() > txtDateTa->text()) {
        ui::Messages::warning(texts::kFilterRangeWrong);
        txtDateTa->setFocus();
        return;
    }
    fillContractList();
}

void FrmTalaQarardad::openListed(int row)
{
    const qint64 id = cell(GridView, row, 0).toLongLong();
    for (const ContractRecord &c : m_rows) {
        if (c.id != id)
            continue;
        // The list was read earlier; show the contract as stored now.
        const auto stored = m_contracts.load(id);
        if (!stored)
            throw UserRefusal(texts::kContractGone);
        m_openId = id;
        clearFields();
        showContract(*stored);
        SSTab1->setCurrentIndex(0);
        setToolbar(ToolbarState::Showing);
        cmdRadirada->setEnabled(true);
        cmdMabalegh->setEnabled(true);
        return;
    }
}

} // namespace tarvelo::hall

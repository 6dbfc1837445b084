#include "hall/printouts/HallLayouts.h"

#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/db/Database.h"
#include "common/report/DataSource.h"
#include "common/report/Format.h"
#include "common/session/Session.h"

#include <QSqlRecord>

namespace tarvelo::hall {

using report::Align;
using report::FontSpec;
using report::Section;

namespace {
QString u(const char *text) { return QString::fromUtf8(text); }
constexpr int kLeft = 71;
constexpr int kRight = 11268;

// A caption with its value to the left, as the invoice and list headers draw them.
void pair(Section &s, const char *captionName, const QString &caption, const char *valueName, int top, int right, int captionWidth,
          int valueWidth, int height = 355)
{
    s.label(u(captionName), {right - captionWidth, right, top, 355}, caption);
    s.label(u(valueName), {right - captionWidth - valueWidth, right - captionWidth, top, height}).setCanGrow();
}
} // namespace

// ----------------------------------------------------------- services invoice

RepTalarQarar2::RepTalarQarar2(const db::Database &db, QString restaurant, int userCode, ContractPrint print)
    : m_db(db), m_restaurant(std::move(restaurant)), m_userCode(userCode), m_print(std::move(print))
{
    setPage(QPageSize::A4);
    setMargins(300, 720, 300, 720);
    setCaption(u("گزارش از قراردادهاي تالار"));
    reportHeader(0);
    Section &ph = pageHeader(4485);
    ph.label(u("Label56"), {kLeft, kRight, 0, 355}, u("به نام خدا")).setAlign(Align::Center);
    ph.picture(u("imgArm"), {kRight - 1347, kRight, 0, 1346});
    pair(ph, "Label48", u(":تاريخ "), "lblDate", 71, 2600, 900, 1500);
    ph.label(u("lblName"), {kLeft, kRight, 425, 496}, QString()).setFont(FontSpec::title(14.5)).setAlign(Align::Center);
    pair(ph, "Label58", u(":شماره سريال"), "Label57", 500, 2600, 1100, 1400);
    ph.label(u("Label44"), {kLeft, kRight, 992, 425}, u("صورتحساب فروش كالا و خدمات")).setFont(FontSpec::title(11)).setAlign(Align::Center);
    ph.box(u("Shape1"), {kLeft, kRight, 1488, 2200});
    pair(ph, "Label59", u(":فروشنده -  نام شخص حقيقي يا حقوقي"), "lblTalar", 1560, kRight - 71, 3300, 4400);
    pair(ph, "Label61", u(":شماره اقتصادي"), "lblTarafe", 1560, 3300, 1300, 1900);
    pair(ph, "Label62", u("به نشاني"), "Label63", 1985, kRight - 71, 1100, 6500, 1065);
    pair(ph, "Label65", u("تلفن"), "Label64", 1985, 3300, 700, 2500);
    pair(ph, "Label67", u(":كد پستي"), "Label68", 2410, 3300, 1000, 2200);
    ph.label(u("Label111"), {kLeft, kRight, 3780, 355}, u("مشخصات كالا يا خدمات مورد معامله")).setAlign(Align::Center).setBold();
    const QString headings[] = {u("رديف"), u("شرح كالا با خدمات / نوع غذا"), u("تعداد"), u("قيمت واحد"), u("قيمت كل")};
    const int lefts[] = {10417, 4535, 3756, 2268, 71};
    const int rights[] = {11268, 10417, 4535, 3756, 2268};
    for (int i = 0; i < 5; ++i)
        ph.label(u("Label") + QString::number(84 + i), {lefts[i], rights[i], 4130, 355}, headings[i])
            .setBorder()
            .setAlign(Align::Center)
            .setOpaque(QColor(224, 224, 224));
    Section &d = detail(360);
    d.expression(u("Field9"), [](const report::RowView &row) { return row.index() + 1; }, {10417, 11268, 0, 354}).setBorder().setAlign(Align::Center);
    d.field(u("Field11"), u("NameKhQarSub"), {4535, 10417, 0, 354}).setBorder().setCanGrow();
    d.field(u("Field15"), u("TedadKhQar"), {3756, 4535, 0, 354}, u("#,##0")).setBorder().setAlign(Align::Center);
    d.field(u("Field17"), u("MablaqKhQar"), {2268, 3756, 0, 354}, u("#,##0")).setBorder().setAlign(Align::Center);
    d.field(u("Field19"), u("MablaqKhColQar"), {71, 2268, 0, 354}, u("#,##0")).setBorder().setAlign(Align::Center);
    pageFooter(0);
    Section &rf = reportFooter(2700);
    rf.box(u("Shape2"), {kLeft, kRight, 0, 2200});
    struct Row {
        const char *caption;
        QString text;
        const char *value;
    };
    const Row rows[] = {{"Label89", u("جمع كل بهاي كالا يا خدمات"), "Field20"},
                        {"Label91", u("تخفيف"), "Field22"},
                        {"Label99", u("جمع كل بهاي كالا و يا خدمات پس از كسر تخفيف"), "Field25"},
                        {"Label92", u("ماليات برارزش افزوده"), "Field23"},
                        {"Label93", u("عوارض"), "Field24"},
                        {"Label100", u("جمع مبلغ قابل پرداخت با ماليات و عوارض"), "Field26"}};
    int top = 71;
    for (const Row &r : rows) {
        rf.label(u(r.caption), {2268, kRight - 71, top, 355}, r.text).setBorder();
        if (QString::fromLatin1(r.value) == u("Field20"))
            rf.summary(u("Field20"), u("MablaqKhColQar"), report::Summary::Sum, report::SummaryScope::Report, {71, 2268, top, 355}, u("#,##0"))
                .setBorder()
                .setAlign(Align::Center);
        else
            rf.label(u(r.value), {71, 2268, top, 355}).setBorder().setAlign(Align::Center);
        top += 355;
    }
    rf.label(u("Label98"), {kLeft, kLeft + 3000, 2300, 355}, u("مهر و امضا تالار")).setAlign(Align::Center);
    rf.onFormat = [this](Section &s) { footer(s); };
}

void RepTalarQarar2::dataInitialize()
{
    control(u("lblTalar")).text = m_restaurant;
    control(u("lblName")).text = m_restaurant;
    control(u("imgArm")).loadDataFolderPicture(u("logo.bmp"));
    if (m_print.preContract)
        control(u("Label44")).text = u("پيش فاکتور برگزاري مراسم");
    const auto settings = m_db.row(u("SELECT txtDarsadMaliyat, SetPrinterPaper FROM Res_tblSefareshSet WHERE R_Code = ?"), {m_userCode});
    if (!settings) {
        m_warnings << u("براي كاربر جاري تنظيمات سفارش ايجاد نشده است") + QChar(13) + u("به قسمت تنظيمات و گزينه تنظيمات سفارش مراجعه نمائيد");
        setRows({});
        return;
    }
    m_vatRate = settings->value(0).toDouble();
    m_dutiesRate = settings->value(1).toDouble();
    if (const auto a = m_db.row(u("SELECT txtAddress, TelAdd, CodePosti, CodeEqtesadi FROM Res_Address ORDER BY IdAddress"))) {
        control(u("Label63")).text = a->value(0).toString();
        control(u("Label64")).text = a->value(1).toString();
        control(u("Label68")).text = a->value(2).toString();
        control(u("lblTarafe")).text = a->value(3).toString();
    }
    setQuery(m_db, u("SELECT * FROM Tal_QararKh WHERE R_Qar = ? ORDER BY CodeKhQar, IDQarKh"), {m_print.contractId});
    control(u("Label57")).text = m_print.box(u("NumQar"));
    control(u("Field22")).text = m_print.box(u("MablaqTakhfif"));
    control(u("lblDate")).text = m_print.box(u("DateEmza"));
}

void RepTalarQarar2::footer(Section &s)
{
    report::Control &discountField = *s.find(u("Field22"));
    // The discount reads as the form shows it, thousands separators and all.
    const double discount = parseAmount(discountField.text);
    const double total = s.find(u("Field20"))->value.toDouble();
    const double afterDiscount = total - discount;
    const double tax = roundHalfEven((m_vatRate - m_dutiesRate) / 100.0 * afterDiscount);
    const double duties = roundHalfEven(m_dutiesRate / 100.0 * afterDiscount);
    const double payable = afterDiscount + tax + duties;
    const auto shown = [](double v) { return report::formatNumber(v, QStringLiteral("#,#")); };
    s.find(u("Field25"))->text = shown(afterDiscount);
    discountField.text = shown(discount);
    s.find(u("Field23"))->text = shown(tax);
    s.find(u("Field24"))->text = shown(duties);
    s.find(u("Field26"))->text = shown(payable);
}

// ------------------------------------------------------------- menu printout

MenuPrintout MenuPrintout::ofContract(const db::Database &db, qint64 contractId, const QString &packageName)
{
    MenuPrintout m;
    m.title = packageName.isEmpty() ? u("منوي انتخابي") : packageName;
    for (const QSqlRecord &r : db.rows(u("SELECT NameKala, TedadVahed, DarasadKala, DescRadif FROM Tal_QarardadSubMenu "
                                         "WHERE R_IdGhardad = ? ORDER BY Radif, IdMenuSub"),
                                       {contractId}))
        m.lines.append({r.value(0).toString(), r.value(1).toDouble(), r.value(2).toDouble(), r.value(3).toString()});
    return m;
}

MenuPrintout MenuPrintout::ofPackage(const db::Database &db, qint64 packageId)
{
    MenuPrintout m;
    const auto package = db.row(u("SELECT NameMenu, Tedad FROM Tal_Menu WHERE IdMenu = ?"), {packageId});
    if (!package)
        return m;
    m.title = package->value(0).toString();
    const double persons = package->value(1).toDouble();
    for (const QSqlRecord &r :
         db.rows(u("SELECT NameGhaza, TedadTolid, DescTolid FROM Tal_MenuSub WHERE R_Num_Tolid = ? ORDER BY IdSubTolid"), {packageId})) {
        const double percent = r.value(1).toDouble();
        m.lines.append({r.value(0).toString(), roundHalfEven(percent * persons / 100.0), percent, r.value(2).toString()});
    }
    return m;
}

RepTalarMenu::RepTalarMenu(QString restaurant, MenuPrintout menu) : m_restaurant(std::move(restaurant)), m_menu(std::move(menu))
{
    setPage(QPageSize::A4);
    setMargins(300, 720, 300, 720);
    setCaption(u("گزارش از منوي انتخابي"));
    reportHeader(0);
    Section &ph = pageHeader(2100);
    ph.picture(u("imgArm"), {kRight - 1347, kRight, 0, 1346});
    ph.label(u("lblName"), {kLeft, kRight, 100, 496}).setFont(FontSpec::title(14.5)).setAlign(Align::Center);
    ph.label(u("Label44"), {kLeft, kRight, 700, 425}, u("منوي انتخابي")).setFont(FontSpec::title(11)).setAlign(Align::Center);
    struct Column {
        const char *heading, *name;
        QString text;
        int width;
    };
    const Column columns[] = {{"Label89", "Field9", u("رديف"), 851},  {"Label90", "Field11", u("نام "), 3401},
                              {"Label101", "Field21", u("تعداد"), 1134}, {"Label91", "Field15", u("درصد"), 1134},
                              {"Label93", "Field20", u("توضيحات"), 4677}};
    Section &d = detail(400);
    int right = kRight;
    for (const Column &c : columns) {
        const report::Place place{right - c.width, right, 0, 400};
        ph.label(u(c.heading), {right - c.width, right, 1600, 400}, c.text).setBorder().setAlign(Align::Center).setOpaque(QColor(224, 224, 224));
        const QString name = QString::fromLatin1(c.name);
        if (name == u("Field9"))
            d.expression(name, [](const report::RowView &row) { return row.index() + 1; }, place).setBorder().setAlign(Align::Center);
        else if (name == u("Field11"))
            d.field(name, u("NameKala"), place).setBorder().setCanGrow();
        else if (name == u("Field21"))
            d.field(name, u("TedadVahed"), place, u("#,##0")).setBorder().setAlign(Align::Center);
        else if (name == u("Field15"))
            d.field(name, u("DarasadKala"), place, u("#,##0")).setBorder().setAlign(Align::Center);
        else
            d.field(name, u("DescRadif"), place).setBorder().setCanGrow();
        right -= c.width;
    }
    pageFooter(0);
    Section &rf = reportFooter(900);
    rf.label(u("Label99"), {kRight - 3000, kRight, 400, 355}, u("امضاء مديريت")).setAlign(Align::Center);
    rf.label(u("Label100"), {kLeft, kLeft + 3000, 400, 355}, u("امضاء طرف قرارداد")).setAlign(Align::Center);
}

void RepTalarMenu::dataInitialize()
{
    control(u("lblName")).text = m_restaurant;
    report::Control &logo = control(u("imgArm"));
    logo.loadDataFolderPicture(u("logo.bmp"));
    logo.loadDataFolderPicture(u("logo.jpg")); // the jpg wins when both exist
    control(u("Label44")).text = m_menu.title;
    auto rows = std::make_shared<report::MemorySource>(QStringList{u("NameKala"), u("TedadVahed"), u("DarasadKala"), u("DescRadif")});
    for (const MenuPrintout::Line &l : m_menu.lines)
        rows->append({l.name, l.count, l.percent, l.text});
    setData(rows);
}

// ------------------------------------------------------------- contract lists

QVariantMap ContractListFilter::toValue() const
{
    QVariantMap v{{u("runFrom"), filter.runFrom}, {u("runTo"), filter.runTo},   {u("signFrom"), filter.signFrom},
                  {u("signTo"), filter.signTo},   {u("hall"), filter.hall},     {u("menu"), filter.menu},
                  {u("ceremonyType"), filter.ceremonyType}, {u("slotName"), filter.slotName}, {u("status"), filter.status},
                  {u("kind"), filter.kind},       {u("depositLeftOut"), depositLeftOut}};
    if (filter.partyCode)
        v.insert(u("partyCode"), *filter.partyCode);
    return v;
}

ContractListFilter ContractListFilter::fromValue(const QVariant &value)
{
    const QVariantMap v = value.toMap();
    ContractListFilter f;
    f.filter.runFrom = v.value(u("runFrom")).toString();
    f.filter.runTo = v.value(u("runTo")).toString();
    f.filter.signFrom = v.value(u("signFrom")).toString();
    f.filter.signTo = v.value(u("signTo")).toString();
    if (v.contains(u("partyCode")))
        f.filter.partyCode = v.value(u("partyCode")).toDouble();
    f.filter.hall = v.value(u("hall")).toString();
    f.filter.menu = v.value(u("menu")).toString();
    f.filter.ceremonyType = v.value(u("ceremonyType")).toString();
    f.filter.slotName = v.value(u("slotName")).toString();
    f.filter.status = v.value(u("status")).toInt();
    f.filter.kind = v.value(u("kind")).toInt();
    f.depositLeftOut = v.value(u("depositLeftOut")).toBool();
    return f;
}

RepTalarQararList::RepTalarQararList(const Session &session, ContractListFilter filter, bool full)
    : m_session(session), m_filter(std::move(filter)), m_full(full)
{
    setPage(QPageSize::A4, QPageLayout::Landscape);
    setMargins(400, 567, 400, 567);
    setCaption(u("گزارش از قراردادهاي تالار"));
    const int width = 16299;
    reportHeader(0);
    Section &ph = pageHeader(full ? 2085 : 2100);
    ph.picture(u("imgArm"), {width - 1346, width, 0, 1346});
    ph.label(u("lblName"), {0, width, 71, 496}).setFont(FontSpec::title(14.5)).setAlign(Align::Center);
    ph.label(u("Label48"), {1300, 2000, 71, 355}, u(":تاريخ"));
    ph.label(u("lblDate"), {0, 1300, 71, 355});
    ph.label(u("Label44"), {0, width, 650, 425}, u("گزارش قراردادها")).setFont(FontSpec::title(11)).setAlign(Align::Center);
    struct Column {
        int width;
        QString upper, lower;    // headings
        const char *top, *bottom;// values: a column name, "#" the row number, "=" the received amount
        bool sumTop, sumBottom;
    };
    const QVector<Column> columns =
        full ? QVector<Column>{{567, u("رديف"), {}, "#", nullptr, false, false},
                               {1063, u("شماره قرارداد"), u("تاريخ قرارداد"), "NumQar", "DateQar", false, false},
                               {2268, u("نام مشتري"), {}, "TarafQar", nullptr, false, false},
                               {850, u("از ساعت"), u("تا ساعت"), "TimeAz", "TimeTa", false, false},
                               {1984, u("نام تالار"), u("نام منو"), "NameTalar", "SelectMenu", false, false},
                               {1243, u("نوع مراسم"), u("به صرف"), "NoeMarasem", "NameMarasem", false, false},
                               {600, u("نفرات"), {}, "Tedad", nullptr, true, false},
                               {1346, u("مبلغ ورودي"), u("هزينه منوي انتخابي"), "MablaqInter", "MablaqSrevice", true, true},
                               {1205, u("هزينه خدمات"), u("هزينه سرويس دهي"), "MablaqSayer", "MablaqPazirayee", true, true},
                               {1275, u("تخفيف پرسنلي"), u("تخفيف سازماني"), "MablaqTakhfifPer", "MablaqTakhfifCo", true, true},
                               {1276, u("تخفيف"), u("مبلغ كل قرارداد"), "MablaqTakhfif", "MablaqCol", true, true},
                               {1276, u("ماليات ارزش افزوده"), u("مبلغ قابل پرداخت"), "Maliyat3", "MablaqGhbelP", true, true},
                               {1346, u("مبالغ دريافتي"), u("باقيمانده"), "=", "MablaqMandeh", true, true}}
             : QVector<Column>{{567, u("رديف"), {}, "#", nullptr, false, false},
                               {1134, u("شماره قرارداد"), {}, "NumQar", nullptr, false, false},
                               {1134, u("تاريخ قرارداد"), {}, "DateQar", nullptr, false, false},
                               {2267, u("نام مشتري"), {}, "TarafQar", nullptr, false, false},
                               {851, u("از ساعت"), u("تا ساعت"), "TimeAz", "TimeTa", false, false},
                               {1559, u("نام تالار"), {}, "NameTalar", nullptr, false, false},
                               {1701, u("نام منو"), {}, "SelectMenu", nullptr, false, false},
                               {1417, u("هزينه خدمات"), {}, "MablaqSayer", nullptr, true, false},
                               {1417, u("هزينه سرويس دهي"), {}, "MablaqPazirayee", nullptr, true, false},
                               {1276, u("مبلغ كل قرارداد"), {}, "MablaqCol", nullptr, true, false},
                               {1417, u("مبالغ دريافتي"), {}, "=", nullptr, true, false},
                               {1559, u("باقيمانده"), {}, "MablaqMandeh", nullptr, true, false}};
    const int bandHeight = full ? 600 : 630;
    Section &d = detail(bandHeight);
    pageFooter(0);
    Section &rf = reportFooter(700);
    const QStringList amountColumns{u("MablaqInter"), u("MablaqSrevice"), u("MablaqSayer"),  u("MablaqPazirayee"), u("MablaqTakhfifPer"),
                                    u("MablaqTakhfifCo"), u("MablaqTakhfif"), u("MablaqCol"), u("Maliyat3"), u("MablaqGhbelP"),
                                    u("MablaqMandeh"), u("Received")};
    int right = width;
    int index = 0;
    for (const Column &c : columns) {
        const int left = right - c.width;
        ++index;
        const bool stacked = c.bottom != nullptr;
        const int half = bandHeight / 2;
        ph.label(u("lblHead") + QString::number(index), {left, right, 1300, stacked ? 390 : 780}, c.upper).setBorder().setAlign(Align::Center);
        if (stacked)
            ph.label(u("lblHeadB") + QString::number(index), {left, right, 1690, 390}, c.lower).setBorder().setAlign(Align::Center);
        const auto value = [&](const char *column, int top, int height, const QString &name, bool sum, int footerTop) {
            const QString col = QString::fromLatin1(column);
            const report::Place place{left, right, top, height};
            // The guest count is a figure too and reads grouped as the amounts do.
            const QString format = amountColumns.contains(col) || col == u("=") || col == u("Tedad") ? u("#,##0") : QString();
            if (col == u("#"))
                d.expression(name, [](const report::RowView &row) { return row.index() + 1; }, place).setBorder().setAlign(Align::Center);
            else
                d.field(name, col == u("=") ? u("Received") : col, place, format).setBorder().setAlign(Align::Center);
            if (sum)
                rf.summary(name + u("Sum"), col == u("=") ? u("Received") : col, report::Summary::Sum, report::SummaryScope::Report,
                           {left, right, footerTop, 350}, u("#,##0"))
                    .setBorder()
                    .setAlign(Align::Center);
        };
        value(c.top, 0, stacked ? half : bandHeight, u("fld") + QString::number(index), c.sumTop, 0);
        if (stacked)
            value(c.bottom, half, half, u("fldB") + QString::number(index), c.sumBottom, 350);
        right = left;
    }
    if (!full)
        rf.label(u("lblTotal"), {width - 567 - 1134 - 1134 - 2267 - 851 - 1559 - 1701, width, 0, 350}, u("جمع كل")).setBorder().setAlign(Align::Center);
}

void RepTalarQararList::dataInitialize()
{
    control(u("lblName")).text = m_session.restaurantName;
    control(u("lblDate")).text = m_session.workingDate;
    control(u("imgArm")).loadDataFolderPicture(u("logo.bmp"));
    const QVector<ContractRecord> contracts = ContractService(m_session).list(m_filter.filter);
    auto rows = std::make_shared<report::MemorySource>(
        QStringList{u("NumQar"), u("DateQar"), u("TimeAz"), u("TimeTa"), u("TarafQar"), u("NameTalar"), u("SelectMenu"), u("NoeMarasem"),
                    u("NameMarasem"), u("Tedad"), u("MablaqInter"), u("MablaqSrevice"), u("MablaqSayer"), u("MablaqPazirayee"),
                    u("MablaqTakhfifPer"), u("MablaqTakhfifCo"), u("MablaqTakhfif"), u("MablaqCol"), u("Maliyat3"), u("MablaqGhbelP"),
                    u("MablaqMandeh"), u("Received")});
    for (const ContractRecord &c : contracts) {
        // The received column leaves the deposit out when the tab says so.
        const double received = m_filter.depositLeftOut ? c.received : c.deposit + c.received;
        rows->append({c.number, c.runDate, c.timeFrom, c.timeTo, c.party, c.hall, c.menu, c.ceremonyType, c.slotName, c.guests, c.entrance,
                      c.menuAmount, c.amounts.servicesTotal, c.amounts.serviceCharge, c.staffDiscount, c.organisationDiscount,
                      c.customerDiscount, c.amounts.total, c.amounts.vat, c.amounts.payable, c.amounts.remaining, received});
    }
    setData(rows);
}

} // namespace tarvelo::hall

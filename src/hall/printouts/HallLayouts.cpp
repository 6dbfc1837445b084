/*
 * Prints a contract's services invoice, a menu with its dishes, and the contract list. In the
 * three reports the constructor places the sections and controls at fixed coordinates, and
 * dataInitialize() later fills the header controls by name and hands over the rows, so a control's
 * name has to be the same in both. The invoice has a further step: its closing amounts are worked
 * out when the report footer is formatted, from the rates and the discount that dataInitialize()
 * left behind. Menus reach their report as a MenuPrintout built from a contract or a package,
 * while the list fetches its contracts through ContractService.
 */
#include "hall/printouts/HallLayouts.h"

#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/db/Database.h"
#include "common/report/DataSource.h"
#include "common/report/Format.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"

#include <QSqlRecord>

namespace tarvelo::hall {

namespace {
const report::RegisteredLayout registeredRepTalarQarar2{"RepTalarQarar2"},
                               registeredRepTalarMenu{"RepTalarMenu"},
                               registeredRepTalarQararList{"RepTalarQararList"};
} // namespace

using report::Align;
using report::kFigureGap;
using report::FontSpec;
using report::Section;

namespace {
// The side edges of the two A4 portrait printouts. RepTalarMenu starts at kRight and takes off its
// column widths (851 + 3401 + 1134 + 1134 + 4677 = 11197) to end exactly on kLeft, so moving an
// edge means changing a width there too. The invoice repeats 71 and 11268 as plain numbers in its
// column edges.
constexpr int kLeft = 71;
constexpr int kRight = 11268;

// A caption with its value to the left, as the invoice and list headers draw them.
void pair(Section &s, const char *captionName, const QString &caption, const char *valueName, int top, int right, int captionWidth,
          int valueWidth, int height = 355)
{
    // Positions run leftwards from right: for lblDate, right 2600 with a caption of 900 and a
    // value of 1500 puts the caption at 1700 to 2600 and the value at 200 to 1700. The height
    // parameter reaches the value alone; the caption keeps 355.
    s.label(QString::fromUtf8(captionName), {right - captionWidth, right, top, 355}, caption);
    s.label(QString::fromUtf8(valueName), {right - captionWidth - valueWidth, right - captionWidth, top, height}).setCanGrow();
}
} // namespace

// ----------------------------------------------------------- services invoice

RepTalarQarar2::RepTalarQarar2(const db::Database &db, QString restaurant, int userCode, ContractPrint print)
    : m_db(db), m_restaurant(std::move(restaurant)), m_userCode(userCode), m_print(std::move(print))
{
    // Nothing is read from the database yet. The report keeps a reference to it, so the Database
    // has to live until dataInitialize() has run.
    setPage(QPageSize::A4);
    setMargins(300, 720, 300, 720);
    setCaption(lit(u"گزارش از قراردادهاي تالار"));
    reportHeader(0);
    Section &ph = pageHeader(4485);
    ph.label(lit(u"Label56"), {kLeft, kRight, 0, 355}, lit(u"به نام خدا")).setAlign(Align::Center);
    ph.picture(lit(u"imgArm"), {kRight - 1347, kRight, 0, 1346});
    pair(ph, "Label48", lit(u":تاريخ "), "lblDate", 71, 2600, 900, 1500);
    // The hall's name between the date and number and the logo: a long one wraps there.
    ph.label(lit(u"lblName"), {2600 + kFigureGap, kRight - 1347 - kFigureGap, 425, 496}, QString()).setFont(FontSpec::title(14.5)).setAlign(Align::Center);
    pair(ph, "Label58", lit(u":شماره سريال"), "Label57", 500, 2600, 1100, 1400);
    ph.label(lit(u"Label44"), {kLeft, kRight, 992, 425}, lit(u"صورتحساب فروش كالا و خدمات")).setFont(FontSpec::title(11)).setAlign(Align::Center);
    ph.box(lit(u"Shape1"), {kLeft, kRight, 1488, 2200});
    pair(ph, "Label59", lit(u":فروشنده -  نام شخص حقيقي يا حقوقي"), "lblTalar", 1560, kRight - 71, 3300, 4400);
    pair(ph, "Label61", lit(u":شماره اقتصادي"), "lblTarafe", 1560, 3300, 1300, 1900);
    // The address gets 1065, three lines of 355, and so ends at 3050, inside the box that runs
    // from 1488 to 3688.
    pair(ph, "Label62", lit(u"به نشاني"), "Label63", 1985, kRight - 71, 1100, 6500, 1065);
    pair(ph, "Label65", lit(u"تلفن"), "Label64", 1985, 3300, 700, 2500);
    pair(ph, "Label67", lit(u":كد پستي"), "Label68", 2410, 3300, 1000, 2200);
    ph.label(lit(u"Label111"), {kLeft, kRight, 3780, 355}, lit(u"مشخصات كالا يا خدمات مورد معامله")).setAlign(Align::Center).setBold();
    const QString headings[] = {lit(u"رديف"), lit(u"شرح كالا با خدمات / نوع غذا"), lit(u"تعداد"), lit(u"قيمت واحد"), lit(u"قيمت كل")};
    // These edges repeat those of the detail fields below, so a column is moved by changing both.
    // The headings end at 4130 + 355 = 4485, the full height of the page header, which leaves no
    // gap above the first row.
    const int lefts[] = {10417, 4535, 3756, 2268, 71};
    const int rights[] = {11268, 10417, 4535, 3756, 2268};
    for (int i = 0; i < 5; ++i)
        ph.label(lit(u"Label") + QString::number(84 + i), {lefts[i], rights[i], 4130, 355}, headings[i])
            .setBorder()
            .setAlign(Align::Center)
            .setOpaque(QColor(224, 224, 224));
    Section &d = detail(360);
    // The number comes from the row's place in the result, not from a column, so it follows the
    // ORDER BY of the query in dataInitialize().
    d.expression(lit(u"Field9"), [](const report::RowView &row) { return row.index() + 1; }, {10417, 11268, 0, 354}).setBorder().setAlign(Align::Center);
    d.field(lit(u"Field11"), lit(u"NameKhQarSub"), {4535, 10417, 0, 354}).setBorder().setCanGrow();
    d.field(lit(u"Field15"), lit(u"TedadKhQar"), {3756, 4535, 0, 354}, report::kQuantityFormat).setBorder().setAlign(Align::Center);
    d.field(lit(u"Field17"), lit(u"MablaqKhQar"), {2268, 3756, 0, 354}, lit(u"#,##0")).setBorder().setAlign(Align::Center);
    d.field(lit(u"Field19"), lit(u"MablaqKhColQar"), {71, 2268, 0, 354}, lit(u"#,##0")).setBorder().setAlign(Align::Center);
    pageFooter(0);
    Section &rf = reportFooter(2700);
    rf.box(lit(u"Shape2"), {kLeft, kRight, 0, 2200});
    struct Row {
        const char *caption;
        QString text;
        const char *value;
    };
    // The array order is the printed order. Six rows of 355 starting at 71 end at 2201, just above
    // the signature caption at 2300, so a further row needs that caption, the box and the section
    // height changed as well.
    const Row rows[] = {{"Label89", lit(u"جمع كل بهاي كالا يا خدمات"), "Field20"},
                        {"Label91", lit(u"تخفيف"), "Field22"},
                        {"Label99", lit(u"جمع كل بهاي كالا و يا خدمات پس از كسر تخفيف"), "Field25"},
                        {"Label92", lit(u"ماليات برارزش افزوده"), "Field23"},
                        {"Label93", lit(u"عوارض"), "Field24"},
                        {"Label100", lit(u"جمع مبلغ قابل پرداخت با ماليات و عوارض"), "Field26"}};
    int top = 71;
    for (const Row &r : rows) {
        rf.label(QString::fromUtf8(r.caption), {2268, kRight - 71, top, 355}, r.text).setBorder();
        // Field20 is the one amount summed from the rows. The other five are labels left empty
        // here, because they depend on that sum or on the discount and are written by footer().
        if (QString::fromLatin1(r.value) == lit(u"Field20"))
            rf.summary(lit(u"Field20"), lit(u"MablaqKhColQar"), report::Summary::Sum, report::SummaryScope::Report, {71, 2268, top, 355}, lit(u"#,##0"))
                .setBorder()
                .setAlign(Align::Center);
        else
            rf.label(QString::fromUtf8(r.value), {71, 2268, top, 355}).setBorder().setAlign(Align::Center);
        top += 355;
    }
    rf.label(lit(u"Label98"), {kLeft, kLeft + 3000, 2300, 355}, lit(u"مهر و امضا تالار")).setAlign(Align::Center);
    // The lambda keeps a pointer to this object, so the report must stay where it was constructed
    // and not be copied or moved afterwards.
    rf.onFormat = [this](Section &s) { footer(s); };
}

// Besides filling the header, this sets what footer() works from: both rates and the text of
// Field22. The settings are looked up before the address and the services, so without them only
// the names, the logo and the heading get filled.
void RepTalarQarar2::dataInitialize()
{
    control(lit(u"lblTalar")).text = m_restaurant;
    control(lit(u"lblName")).text = m_restaurant;
    control(lit(u"imgArm")).loadDataFolderPicture(lit(u"logo.bmp"));
    if (m_print.preContract)
        control(lit(u"Label44")).text = lit(u"پيش فاکتور برگزاري مراسم");
    // The rates belong to the printing user, not to the contract. SetPrinterPaper is used as the
    // duties percentage whatever its name suggests, and txtDarsadMaliyat as the percentage of tax
    // and duties together, since footer() subtracts the one from the other.
    const auto settings = m_db.row(lit(u"SELECT txtDarsadMaliyat, SetPrinterPaper FROM Res_tblSefareshSet WHERE R_Code = ?"), {m_userCode});
    if (!settings) {
        // The message goes into m_warnings, which the opener can read through warnings(). The
        // report gets an empty row set and both rates keep their initial 0.
        m_warnings << lit(u"براي كاربر جاري تنظيمات سفارش ايجاد نشده است") + QChar(13) + lit(u"به قسمت تنظيمات و گزينه تنظيمات سفارش مراجعه نمائيد");
        setRows({});
        return;
    }
    m_vatRate = settings->value(0).toDouble();
    m_dutiesRate = settings->value(1).toDouble();
    // The address with the lowest IdAddress is the one printed. If the table has none, the four
    // labels stay empty and the invoice is still made.
    if (const auto a = m_db.row(lit(u"SELECT txtAddress, TelAdd, CodePosti, CodeEqtesadi FROM Res_Address ORDER BY IdAddress"))) {
        control(lit(u"Label63")).text = a->value(0).toString();
        control(lit(u"Label64")).text = a->value(1).toString();
        control(lit(u"Label68")).text = a->value(2).toString();
        control(lit(u"lblTarafe")).text = a->value(3).toString();
    }
    // IDQarKh settles the order of lines that share a CodeKhQar, and with it their printed row
    // numbers.
    setQuery(m_db, lit(u"SELECT * FROM Tal_QararKh WHERE R_Qar = ? ORDER BY CodeKhQar, IDQarKh"), {m_print.contractId});
    // These three are taken from the boxes carried in ContractPrint, not from a query. Field22 is
    // more than a display: footer() parses this text as the discount.
    control(lit(u"Label57")).text = m_print.box(lit(u"NumQar"));
    control(lit(u"Field22")).text = m_print.box(lit(u"MablaqTakhfif"));
    control(lit(u"lblDate")).text = m_print.box(lit(u"DateEmza"));
}

// Works out the amounts below the sum. With a total of 1,100,000, a discount of 100,000 and rates
// of 10 and 4, it leaves 1,000,000 after the discount, 60,000 tax, 40,000 duties and 1,100,000
// payable.
void RepTalarQarar2::footer(Section &s)
{
    // Held by reference because the control is both input and output: its text is parsed here and
    // rewritten further down in the format of the other amounts. The names looked up in this
    // method have to be ones the constructor gave to the report footer, as find()'s result is used
    // directly.
    report::Control &discountField = *s.find(lit(u"Field22"));
    // The discount reads as the form shows it, thousands separators and all.
    const double discount = parseAmount(discountField.text);
    // The sum is taken from the control's numeric value, not its printed text. It exists only once
    // the rows have been gone through, which is why this work hangs on the footer's onFormat and
    // is not done in dataInitialize().
    const double total = s.find(lit(u"Field20"))->value.toDouble();
    const double afterDiscount = total - discount;
    // m_vatRate includes the duties, so they are taken out here and charged on the next line. Both
    // shares are rounded before they are added, which makes the payable amount agree with the
    // printed parts: 1,005 at rates 10 and 4 gives 60 and 40, so 1,105, where 10 percent in one go
    // would be 100.5.
    const double tax = roundHalfEven((m_vatRate - m_dutiesRate) / 100.0 * afterDiscount);
    const double duties = roundHalfEven(m_dutiesRate / 100.0 * afterDiscount);
    const double payable = afterDiscount + tax + duties;
    const auto shown = [](double v) { return report::formatNumber(v, QStringLiteral("#,#")); };
    s.find(lit(u"Field25"))->text = shown(afterDiscount);
    discountField.text = shown(discount);
    s.find(lit(u"Field23"))->text = shown(tax);
    s.find(lit(u"Field24"))->text = shown(duties);
    s.find(lit(u"Field26"))->text = shown(payable);
}

// ------------------------------------------------------------- menu printout

MenuPrintout MenuPrintout::ofContract(const db::Database &db, qint64 contractId, const QString &packageName)
{
    MenuPrintout m;
    // A contract without a package name falls back on the wording that RepTalarMenu's constructor
    // gives the heading.
    m.title = packageName.isEmpty() ? lit(u"منوي انتخابي") : packageName;
    // Count and percentage are both taken as stored with the contract, unlike ofPackage(), which
    // derives the count. IdMenuSub orders the lines that share a Radif.
    for (const QSqlRecord &r : db.rows(lit(u"SELECT NameKala, TedadVahed, DarasadKala, DescRadif FROM Tal_QarardadSubMenu "
                                            u"WHERE R_IdGhardad = ? ORDER BY Radif, IdMenuSub"),
                                       {contractId}))
        m.lines.append({r.value(0).toString(), r.value(1).toDouble(), r.value(2).toDouble(), r.value(3).toString()});
    return m;
}

// Builds the list from the package itself, whose dishes carry a percentage but no count. An id
// that matches no package gives an empty title and no lines.
MenuPrintout MenuPrintout::ofPackage(const db::Database &db, qint64 packageId)
{
    MenuPrintout m;
    const auto package = db.row(lit(u"SELECT NameMenu, Tedad FROM Tal_Menu WHERE IdMenu = ?"), {packageId});
    if (!package)
        return m;
    m.title = package->value(0).toString();
    const double persons = package->value(1).toDouble();
    for (const QSqlRecord &r :
         db.rows(lit(u"SELECT NameGhaza, TedadTolid, DescTolid FROM Tal_MenuSub WHERE R_Num_Tolid = ? ORDER BY IdSubTolid"), {packageId})) {
        // TedadTolid is read as the percentage of the package's persons who get the dish: 50 for
        // 200 persons gives a count of 100. A half goes to the even number, so 33 for 50 persons,
        // 16.5, gives 16.
        const double percent = r.value(1).toDouble();
        m.lines.append({r.value(0).toString(), roundHalfEven(percent * persons / 100.0), percent, r.value(2).toString()});
    }
    return m;
}

// The menu arrives complete, so this report needs no database and prints contracts and packages
// alike.
RepTalarMenu::RepTalarMenu(QString restaurant, MenuPrintout menu) : m_restaurant(std::move(restaurant)), m_menu(std::move(menu))
{
    setPage(QPageSize::A4);
    setMargins(300, 720, 300, 720);
    setCaption(lit(u"گزارش از منوي انتخابي"));
    reportHeader(0);
    Section &ph = pageHeader(2100);
    ph.picture(lit(u"imgArm"), {kRight - 1347, kRight, 0, 1346});
    ph.label(lit(u"lblName"), {kLeft, kRight - 1347 - kFigureGap, 100, 496}).setFont(FontSpec::title(14.5)).setAlign(Align::Center); // clear of the logo
    ph.label(lit(u"Label44"), {kLeft, kRight - 1347 - kFigureGap, 700, 425}, lit(u"منوي انتخابي")).setFont(FontSpec::title(11)).setAlign(Align::Center);
    struct Column {
        const char *heading, *name;
        QString text;
        int width;
    };
    // Listed from right to left, as printed. The name picks the branch in the loop below, and one
    // that matches no branch is bound to DescRadif, so an added column needs its own branch and
    // room taken from the other widths.
    const Column columns[] = {{"Label89", "Field9", lit(u"رديف"), 851},  {"Label90", "Field11", lit(u"نام "), 3401},
                              {"Label101", "Field21", lit(u"تعداد"), 1134}, {"Label91", "Field15", lit(u"درصد"), 1134},
                              {"Label93", "Field20", lit(u"توضيحات"), 4677}};
    Section &d = detail(400);
    int right = kRight;
    for (const Column &c : columns) {
        // Heading and value share these edges, and right then moves to the column's left side: the
        // first column spans 10417 to 11268, the second 7016 to 10417.
        const report::Place place{right - c.width, right, 0, 400};
        ph.label(QString::fromUtf8(c.heading), {right - c.width, right, 1600, 400}, c.text).setBorder().setAlign(Align::Center).setOpaque(QColor(224, 224, 224));
        const QString name = QString::fromLatin1(c.name);
        if (name == lit(u"Field9"))
            d.expression(name, [](const report::RowView &row) { return row.index() + 1; }, place).setBorder().setAlign(Align::Center);
        else if (name == lit(u"Field11"))
            d.field(name, lit(u"NameKala"), place).setBorder().setCanGrow();
        else if (name == lit(u"Field21"))
            d.field(name, lit(u"TedadVahed"), place, report::kQuantityFormat).setBorder().setAlign(Align::Center);
        else if (name == lit(u"Field15"))
            d.field(name, lit(u"DarasadKala"), place, kHallPercent).setBorder().setAlign(Align::Center);
        else
            d.field(name, lit(u"DescRadif"), place).setBorder().setCanGrow();
        right -= c.width;
    }
    pageFooter(0);
    Section &rf = reportFooter(900);
    rf.label(lit(u"Label99"), {kRight - 3000, kRight, 400, 355}, lit(u"امضاء مديريت")).setAlign(Align::Center);
    rf.label(lit(u"Label100"), {kLeft, kLeft + 3000, 400, 355}, lit(u"امضاء طرف قرارداد")).setAlign(Align::Center);
}

void RepTalarMenu::dataInitialize()
{
    control(lit(u"lblName")).text = m_restaurant;
    report::Control &logo = control(lit(u"imgArm"));
    logo.loadDataFolderPicture(lit(u"logo.bmp"));
    logo.loadDataFolderPicture(lit(u"logo.jpg")); // the jpg wins when both exist
    // This replaces the constructor's heading even when the title is empty, as it is for a package
    // that was not found.
    control(lit(u"Label44")).text = m_menu.title;
    // Values are appended by position, so append() has to follow the order of these names, while
    // the fields in the layout find them by name.
    auto rows = std::make_shared<report::MemorySource>(QStringList{lit(u"NameKala"), lit(u"TedadVahed"), lit(u"DarasadKala"), lit(u"DescRadif")});
    for (const MenuPrintout::Line &l : m_menu.lines)
        rows->append({l.name, l.count, l.percent, l.text});
    setData(rows);
}

// ------------------------------------------------------------- contract lists

QVariantMap ContractListFilter::toValue() const
{
    // The keys are an agreement with fromValue(): a field added to the filter has to be written
    // here and read there under the same spelling, or it silently falls back to its empty value.
    QVariantMap v{{lit(u"runFrom"), filter.runFrom}, {lit(u"runTo"), filter.runTo},   {lit(u"signFrom"), filter.signFrom},
                  {lit(u"signTo"), filter.signTo},   {lit(u"hall"), filter.hall},     {lit(u"menu"), filter.menu},
                  {lit(u"ceremonyType"), filter.ceremonyType}, {lit(u"slotName"), filter.slotName}, {lit(u"status"), filter.status},
                  {lit(u"kind"), filter.kind},       {lit(u"depositLeftOut"), depositLeftOut}};
    // The key is left out when no party is chosen, so that fromValue() can tell "no party" from a
    // party whose code is 0.
    if (filter.partyCode)
        v.insert(lit(u"partyCode"), *filter.partyCode);
    return v;
}

ContractListFilter ContractListFilter::fromValue(const QVariant &value)
{
    // A value that holds no map turns into an empty one, and a missing key reads as an empty
    // string, 0 or false.
    const QVariantMap v = value.toMap();
    ContractListFilter f;
    f.filter.runFrom = v.value(lit(u"runFrom")).toString();
    f.filter.runTo = v.value(lit(u"runTo")).toString();
    f.filter.signFrom = v.value(lit(u"signFrom")).toString();
    f.filter.signTo = v.value(lit(u"signTo")).toString();
    // Testing for the key matters, because reading it regardless would give 0 and set a party code
    // where none was chosen.
    if (v.contains(lit(u"partyCode")))
        f.filter.partyCode = v.value(lit(u"partyCode")).toDouble();
    f.filter.hall = v.value(lit(u"hall")).toString();
    f.filter.menu = v.value(lit(u"menu")).toString();
    f.filter.ceremonyType = v.value(lit(u"ceremonyType")).toString();
    f.filter.slotName = v.value(lit(u"slotName")).toString();
    f.filter.status = v.value(lit(u"status")).toInt();
    f.filter.kind = v.value(lit(u"kind")).toInt();
    f.depositLeftOut = v.value(lit(u"depositLeftOut")).toBool();
    return f;
}

RepTalarQararList::RepTalarQararList(const Session &session, ContractListFilter filter, bool full)
    : m_session(session), m_filter(std::move(filter)), m_full(full)
{
    setPage(QPageSize::A4, QPageLayout::Landscape);
    setMargins(400, 567, 400, 567);
    setCaption(lit(u"گزارش از قراردادهاي تالار"));
    // The widths in both column lists below add up to this figure, so that the last column ends at
    // 0. Widening one column means narrowing another in the same list.
    const int width = 16299;
    reportHeader(0);
    Section &ph = pageHeader(full ? 2085 : 2100);
    ph.picture(lit(u"imgArm"), {width - 1346, width, 0, 1346});
    // The hall's name between the date and the logo: a long one wraps there.
    ph.label(lit(u"lblName"), {2000 + kFigureGap, width - 1346 - kFigureGap, 71, 496}).setFont(FontSpec::title(14.5)).setAlign(Align::Center);
    ph.label(lit(u"Label48"), {1300, 2000, 71, 355}, lit(u":تاريخ"));
    ph.label(lit(u"lblDate"), {0, 1300, 71, 355});
    ph.label(lit(u"Label44"), {0, width, 650, 425}, lit(u"گزارش قراردادها")).setFont(FontSpec::title(11)).setAlign(Align::Center);
    struct Column {
        int width;
        QString upper, lower;    // headings
        const char *top, *bottom;// values: a column name, "#" the row number, "=" the received amount
        bool sumTop, sumBottom;
    };
    // A column with a bottom value is split into two stacked cells. The full list does this for
    // most columns, the summary for the hours alone. sumTop and sumBottom ask for a total of the
    // matching value in the report footer.
    const QVector<Column> columns =
        full ? QVector<Column>{{567, lit(u"رديف"), {}, "#", nullptr, false, false},
                               {1063, lit(u"شماره قرارداد"), lit(u"تاريخ قرارداد"), "NumQar", "DateQar", false, false},
                               {2268, lit(u"نام مشتري"), {}, "TarafQar", nullptr, false, false},
                               {850, lit(u"از ساعت"), lit(u"تا ساعت"), "TimeAz", "TimeTa", false, false},
                               {1634, lit(u"نام تالار"), lit(u"نام منو"), "NameTalar", "SelectMenu", false, false},
                               {1243, lit(u"نوع مراسم"), lit(u"به صرف"), "NoeMarasem", "NameMarasem", false, false},
                               // The most guests a contract takes (99,998.999), whole.
                               {950, lit(u"نفرات"), {}, "Tedad", nullptr, true, false},
                               {1346, lit(u"مبلغ ورودي"), lit(u"هزينه منوي انتخابي"), "MablaqInter", "MablaqSrevice", true, true},
                               {1205, lit(u"هزينه خدمات"), lit(u"هزينه سرويس دهي"), "MablaqSayer", "MablaqPazirayee", true, true},
                               {1275, lit(u"تخفيف پرسنلي"), lit(u"تخفيف سازماني"), "MablaqTakhfifPer", "MablaqTakhfifCo", true, true},
                               {1276, lit(u"تخفيف"), lit(u"مبلغ كل قرارداد"), "MablaqTakhfif", "MablaqCol", true, true},
                               {1276, lit(u"ماليات ارزش افزوده"), lit(u"مبلغ قابل پرداخت"), "Maliyat3", "MablaqGhbelP", true, true},
                               {1346, lit(u"مبالغ دريافتي"), lit(u"باقيمانده"), "=", "MablaqMandeh", true, true}}
             : QVector<Column>{{567, lit(u"رديف"), {}, "#", nullptr, false, false},
                               {1134, lit(u"شماره قرارداد"), {}, "NumQar", nullptr, false, false},
                               {1134, lit(u"تاريخ قرارداد"), {}, "DateQar", nullptr, false, false},
                               {2267, lit(u"نام مشتري"), {}, "TarafQar", nullptr, false, false},
                               {851, lit(u"از ساعت"), lit(u"تا ساعت"), "TimeAz", "TimeTa", false, false},
                               {1559, lit(u"نام تالار"), {}, "NameTalar", nullptr, false, false},
                               {1701, lit(u"نام منو"), {}, "SelectMenu", nullptr, false, false},
                               {1417, lit(u"هزينه خدمات"), {}, "MablaqSayer", nullptr, true, false},
                               {1417, lit(u"هزينه سرويس دهي"), {}, "MablaqPazirayee", nullptr, true, false},
                               {1276, lit(u"مبلغ كل قرارداد"), {}, "MablaqCol", nullptr, true, false},
                               {1417, lit(u"مبالغ دريافتي"), {}, "=", nullptr, true, false},
                               {1559, lit(u"باقيمانده"), {}, "MablaqMandeh", nullptr, true, false}};
    const int bandHeight = full ? 600 : 630;
    Section &d = detail(bandHeight);
    pageFooter(0);
    Section &rf = reportFooter(700);
    // Decides the format only: these columns print as grouped whole amounts. A new amount column
    // missing here would print without a number format, even if its total is switched on.
    const QStringList amountColumns{lit(u"MablaqInter"), lit(u"MablaqSrevice"), lit(u"MablaqSayer"),  lit(u"MablaqPazirayee"), lit(u"MablaqTakhfifPer"),
                                    lit(u"MablaqTakhfifCo"), lit(u"MablaqTakhfif"), lit(u"MablaqCol"), lit(u"Maliyat3"), lit(u"MablaqGhbelP"),
                                    lit(u"MablaqMandeh"), lit(u"Received")};
    int right = width;
    int index = 0;
    for (const Column &c : columns) {
        const int left = right - c.width;
        ++index;
        const bool stacked = c.bottom != nullptr;
        const int half = bandHeight / 2;
        ph.label(lit(u"lblHead") + QString::number(index), {left, right, 1300, stacked ? 390 : 780}, c.upper).setBorder().setAlign(Align::Center);
        if (stacked)
            ph.label(lit(u"lblHeadB") + QString::number(index), {left, right, 1690, 390}, c.lower).setBorder().setAlign(Align::Center);
        // Adds one value cell and, on request, its total. It captures left and right by reference
        // and so works on the current column; "#" becomes the row number, and "=" stands for the
        // Received column that dataInitialize() computes.
        const auto value = [&](const char *column, int top, int height, const QString &name, bool sum, int footerTop) {
            const QString col = QString::fromLatin1(column);
            const report::Place place{left, right, top, height};
            // The guest count is a figure too and reads grouped as the amounts do.
            const QString format = amountColumns.contains(col) || col == lit(u"=") ? lit(u"#,##0") : col == lit(u"Tedad") ? report::kQuantityFormat : QString();
            if (col == lit(u"#"))
                d.expression(name, [](const report::RowView &row) { return row.index() + 1; }, place).setBorder().setAlign(Align::Center);
            else
                d.field(name, col == lit(u"=") ? lit(u"Received") : col, place, format).setBorder().setAlign(Align::Center);
            if (sum)
                rf.summary(name + lit(u"Sum"), col == lit(u"=") ? lit(u"Received") : col, report::Summary::Sum, report::SummaryScope::Report,
                           {left, right, footerTop, 350}, lit(u"#,##0"))
                    .setBorder()
                    .setAlign(Align::Center);
        };
        // In the full list the thirteenth column puts fld13 (Received) at 0 to 300 and fldB13
        // (MablaqMandeh) at 300 to 600 of the band, with their totals at 0 and 350 in the footer.
        // The index keeps the control names distinct.
        value(c.top, 0, stacked ? half : bandHeight, lit(u"fld") + QString::number(index), c.sumTop, 0);
        if (stacked)
            value(c.bottom, half, half, lit(u"fldB") + QString::number(index), c.sumBottom, 350);
        right = left;
    }
    // The caption fills the footer under the seven columns that have no total. Their widths add up
    // to 9213, so it starts at 7086, where the first summed column ends. They repeat the summary
    // list's widths and have to change with them.
    if (!full)
        rf.label(lit(u"lblTotal"), {width - 567 - 1134 - 1134 - 2267 - 851 - 1559 - 1701, width, 0, 350}, lit(u"جمع كل")).setBorder().setAlign(Align::Center);
}

void RepTalarQararList::dataInitialize()
{
    control(lit(u"lblName")).text = m_session.restaurantName;
    control(lit(u"lblDate")).text = m_session.workingDate;
    control(lit(u"imgArm")).loadDataFolderPicture(lit(u"logo.bmp"));
    // The contracts are fetched at this point with the filter handed to the constructor. The
    // session is held by reference and has to outlive the report.
    const QVector<ContractRecord> contracts = ContractService(m_session).list(m_filter.filter);
    // The 22 names and the 22 values appended below match by position, so a column is added at the
    // same place in both. Both forms of the list share this source, and the summary leaves some
    // columns unprinted.
    auto rows = std::make_shared<report::MemorySource>(
        QStringList{lit(u"NumQar"), lit(u"DateQar"), lit(u"TimeAz"), lit(u"TimeTa"), lit(u"TarafQar"), lit(u"NameTalar"), lit(u"SelectMenu"), lit(u"NoeMarasem"),
                    lit(u"NameMarasem"), lit(u"Tedad"), lit(u"MablaqInter"), lit(u"MablaqSrevice"), lit(u"MablaqSayer"), lit(u"MablaqPazirayee"),
                    lit(u"MablaqTakhfifPer"), lit(u"MablaqTakhfifCo"), lit(u"MablaqTakhfif"), lit(u"MablaqCol"), lit(u"Maliyat3"), lit(u"MablaqGhbelP"),
                    lit(u"MablaqMandeh"), lit(u"Received")});
    // With a deposit of 500 and 300 received later, the column shows 800, or 300 when the deposit
    // is left out. The remaining amount comes from the contract's own figures and is the same
    // either way.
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

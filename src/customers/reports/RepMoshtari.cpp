/*
 * Lays out the customer list as a bordered table and shows it in a preview. The constructor fixes
 * the page, the header and the columns and keeps its arguments without querying the database;
 * dataInitialize later fills two header labels by name and hands over the rows. showCustomerList
 * builds the report for one call and previews it with a close and an export button.
 */
#include "customers/reports/RepMoshtari.h"
#include "common/report/Output.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "customers/core/CustomerListExport.h"
#include "customers/core/CustomerTexts.h"
#include "customers/credit/CreditScreenTexts.h"

#include <QApplication>
#include <QDialog>

namespace tarvelo::customers {

namespace {
const report::RegisteredLayout registeredRepMoshtari{"RepMoshtari"};
} // namespace

using namespace report;


RepMoshtari::RepMoshtari(const db::Database &db, QString restaurant, QString today)
    : m_db(db), m_restaurant(std::move(restaurant)), m_today(std::move(today))
{
    // 16050 twips of columns need a landscape A4 page with narrow margins.
    setPage(QPageSize::A4, QPageLayout::Landscape);
    setMargins(360, 567, 360, 567);
    setCaption(txt::kReportTitle);
    // Read only after the page and margins are set, since every position taken from the right edge
    // below depends on it.
    const int w = paper().printWidth();

    // Columns from the right: number, first name, last name, address, telephone, mobile.
    struct Column {
        const char16_t *header;
        const char16_t *field;
        const char16_t *column;
        int width;
        const QString &caption;
    };
    // The number holds the fifteen digits the register's code box takes and
    // each telephone the twenty the register takes, at the body's size; the
    // address gives them the room.
    const Column columns[] = {{u"Label47", u"Field34", u"NumberEshterak", 1500, txt::credit::kListHeadCode},
                              {u"Label48", u"Field35", u"FirstName", 1417, txt::kHeadFirstName},
                              {u"Label49", u"Field36", u"LastName", 2480, txt::kHeadLastName},
                              {u"Label50", u"Field37", u"Address", 5446, txt::credit::kListHeadAddress},
                              {u"Label51", u"Field38", u"TelMahal", 2551, txt::credit::kListHeadTel},
                              {u"Label52", u"Field39", u"Mobeil", 2551, txt::credit::kListHeadMobile}};

    // Boxes are left, right, top, height. The bands stack by the last two: 450 + 400 gives the
    // report name's top, 850, and the column headings end at 1450 + 400 = 1850, within the 1900.
    Section &ph = pageHeader(1900);
    // The restaurant's name between the page's number and the date: a long one wraps there.
    ph.label(lit(u"lblCompany"), {2500 + kFigureGap, w - 3000 - kFigureGap, 0, 450}).setFont(FontSpec::title(14)).setAlign(Align::Center);
    ph.label(lit(u"lblSubCompany"), {0, w, 450, 400}).setAlign(Align::Center);
    ph.label(lit(u"lblNameRep"), {0, w, 850, 450}, txt::kReportTitle).setFont(FontSpec::title(12)).setAlign(Align::Center);
    ph.label(lit(u"Label46"), {1900, 2500, 0, 300}, txt::credit::kPage);
    ph.pageNumber(lit(u"Field33"), {1400, 1900, 0, 300}).setAlign(Align::Center);
    ph.label(lit(u"Label45"), {1100, 1400, 0, 300}, txt::credit::kOf).setAlign(Align::Center);
    ph.pageCount(lit(u"Field32"), {500, 1100, 0, 300}).setAlign(Align::Center);
    ph.label(lit(u"Label58"), {w - 1500, w, 0, 300}, txt::credit::kReportDateCaption);
    ph.label(lit(u"txtDateRep"), {w - 3000, w - 1500, 0, 300});

    // The band is as high as its fields, 567, so the bordered cells of successive rows meet.
    Section &d = detail(567);
    // Columns are placed right to left, each starting where the last one ended: the number spans w
    // - 1500 to w, the first name w - 2917 to w - 1500. The six widths take 15945 in all, so a
    // wider column needs room taken from another.
    int right = w;
    for (const Column &c : columns) {
        ph.label(QString::fromUtf16(c.header), {right - c.width, right, 1450, 400}, c.caption).setAlign(Align::Center).setBorder();
        d.field(QString::fromUtf16(c.field), QString::fromUtf16(c.column), {right - c.width, right, 0, 567}).setBorder();
        right -= c.width;
    }
}

void RepMoshtari::dataInitialize()
{
    // The names must match those given to the labels in the constructor.
    control(lit(u"lblCompany")).text = m_restaurant;
    control(lit(u"txtDateRep")).text = m_today;
    // The fields pick their values by column name, so renaming a column in the export's list means
    // changing the table in the constructor too.
    setRows(CustomerListExport(m_db).printedList());
}

// exportLists must hold a callable: calling an empty std::function throws std::bad_function_call.
void showCustomerList(const db::Database &db, const QString &restaurant, const QString &today,
                      std::function<void()> exportLists, QWidget *parent)
{
    RepMoshtari list(db, restaurant, today);
    const QVector<PreviewButton> buttons = {
        {lit(u"Close"), txt::credit::kExit,
         [] {
             // The button is made before the preview exists, so the dialog is looked up at the
             // click; if the active modal widget is not a QDialog, nothing happens.
             if (auto *preview = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                 preview->reject();
         }},
        {lit(u"Font"), txt::kToExcel,
         [exportLists] { ui::guarded(QStringLiteral(" ActiveReport_ToolbarClick "), [&] { exportLists(); }); }},
    };
    preview(list, buttons, parent);
}

} // namespace tarvelo::customers

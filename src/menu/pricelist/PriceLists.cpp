/*
 * Builds the printed menu lists and shows them as previews. showMenuList turns a menu key into a
 * layout, whose constructor only places the sections and binds fields to column names. The data
 * arrives separately, when dataInitialize runs fillCommon to query the items, filter them and hand
 * over the rows. Field names in the constructor and columns in the two queries must therefore
 * agree. The report keeps a reference to the session, so the session has to outlive it.
 */
#include "menu/pricelist/PriceLists.h"

#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/report/Output.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Messages.h"
#include "menu/core/MenuItems.h"
#include "menu/core/MenuTexts.h"

namespace tarvelo::menu {

namespace {
const report::RegisteredLayout registeredRptMenu{"RptMenu"}, registeredRptMenuA4{"RptMenuA4"};
} // namespace

using report::Place;

namespace {
// Layout places are given as left, width, top, height.
Place at(int left, int width, int top, int height) { return {left, left + width, top, height}; }
} // namespace

RptMenu::RptMenu(const Session &session, MenuPrintMode mode, MenuListFilter filter)
    : RptMenu(session, mode, std::move(filter), false)
{
}

// Both page forms share this constructor, and `a4` picks the measures and columns. The section,
// group and control names stay the same in both, because fillCommon looks up lblName, imgArm and
// Detail by name whatever the form.
RptMenu::RptMenu(const Session &session, MenuPrintMode mode, MenuListFilter filter, bool a4)
    : m_session(session), m_mode(mode), m_filter(std::move(filter))
{
    const int width = a4 ? 10559 : 3827;
    if (a4) {
        setPage(QPageSize::A4);
        setMargins(567, 567, 567, 567);
    } else {
        setRoll(3960);
    }
    auto &ph = pageHeader(1455);
    // The name stands beside the logo, not under it.
    const int logoLeft = a4 ? 9567 : 2764;
    ph.label(lit(u"lblName"), at(71, logoLeft - 71 - report::kFigureGap, 0, 496))
        .setFont(report::FontSpec::title(12))
        .setAlign(report::Align::Center);
    ph.picture(lit(u"imgArm"), at(logoLeft, 1134, a4 ? 71 : 0, 992));
    ph.label(lit(u"Label44"), at(71, width, 567, 425), texts::kMenuTitle).setFont(report::FontSpec::title(11)).setAlign(report::Align::Center);
    // Headings and the item fields below use the same left edges, and each column begins where the
    // one at its left ends: on A4 71 + 1063 = 1134, then 1134 + 1275 = 2409; on the roll 71 + 921
    // = 992. Widening one column means shifting those to its right in both places.
    if (a4) {
        ph.label(lit(u"Label1"), at(6803, 3898, 1063, 354), texts::kFoodName);
        ph.label(lit(u"Label48"), at(4961, 1842, 1063, 354), texts::kCategory);
        ph.label(lit(u"Label45"), at(3685, 1276, 1063, 354), texts::kAmount1);
        ph.label(lit(u"Label46"), at(2409, 1276, 1063, 354), texts::kAmount2);
        ph.label(lit(u"Label47"), at(1134, 1275, 1063, 354), texts::kAmount3);
        ph.label(lit(u"Label2"), at(71, 1063, 1063, 354), texts::kAmount4);
    } else {
        ph.label(lit(u"Label1"), at(992, 2906, 1063, 354), texts::kFoodName);
        ph.label(lit(u"Label2"), at(71, 921, 1063, 354), texts::kAmount);
    }
    auto g1 = group(lit(u"GroupHeader1"), 435, lit(u"GroupFooter1"), 0, lit(u"DasteGhaza"));
    g1.header.field(lit(u"Field3"), lit(u"DasteGhaza"), at(71, a4 ? 10630 : 3827, 0, 425)).setBold();
    auto g2 = group(lit(u"GroupHeader2"), a4 ? 390 : 420, lit(u"GroupFooter2"), 0, lit(u"NameGhaza"));
    if (a4) {
        // A name filling its column keeps a blank from the column at its left.
        g2.header.field(lit(u"Field1"), lit(u"NameGhaza"), at(6803 + report::kFigureGap, 3898 - report::kFigureGap, 0, 354));
        g2.header.field(lit(u"Field9"), lit(u"DasteGhaza"), at(4961 + report::kFigureGap, 1842 - report::kFigureGap, 0, 354));
        g2.header.field(lit(u"Field8"), lit(u"MablaghGhaza"), at(3685, 1276, 0, 354), lit(u"#,##0"));
        g2.header.field(lit(u"Field6"), lit(u"MablaghGhaza2"), at(2409, 1276, 0, 354), lit(u"#,##0"));
        g2.header.field(lit(u"Field7"), lit(u"txtGhazaMablagh3"), at(1134, 1275, 0, 354), lit(u"#,##0"));
        g2.header.field(lit(u"Field2"), lit(u"txtGhazaMablagh4"), at(71, 1063, 0, 354), lit(u"#,##0"));
    } else {
        g2.header.field(lit(u"Field1"), lit(u"NameGhaza"), at(992 + report::kFigureGap, 2906 - report::kFigureGap, 0, 425)); // a blank from the price
        g2.header.field(lit(u"Field2"), lit(u"MablaghGhaza"), at(71, 921, 0, 425), lit(u"#,##0"));
    }
    auto &d = detail(360);
    // The quantity takes every place it holds (nine of them): its column
    // reaches the price's left edge and takes from the ingredient's name.
    d.field(lit(u"Field4"), lit(u"NameMadeh"), at(1276 + report::kFigureGap, 2126 - report::kFigureGap, 0, 354)); // a blank from the quantity
    // Goes through quantityText because the prices' whole-number pattern would lose the decimals
    // of a quantity such as 0.25.
    d.expression(lit(u"Field5"),
                 [](const report::RowView &row) -> QVariant { return quantityText(row.value(lit(u"MeghdarMadeh"))); },
                 at(71, 1205, 0, 354));
    pageFooter(0);
}

// Fixed to Items mode: the A4 columns need all four prices, while the recipe query selects only
// MablaghGhaza.
RptMenuA4::RptMenuA4(const Session &session, MenuListFilter filter)
    : RptMenu(session, MenuPrintMode::Items, std::move(filter), true)
{
}

void RptMenu::dataInitialize()
{
    fillCommon();
}

void RptMenu::fillCommon()
{
    try {
        control(lit(u"lblName")).text = m_session.restaurantName;
        control(lit(u"imgArm")).loadDataFolderPicture(lit(u"logo.bmp")); // a missing logo leaves it empty
        const db::Database &db = m_session.main();
        // A null NamayeshMenu counts as 0, so such an item is listed; any other value than 0
        // leaves it out.
        QString where = lit(u"COALESCE(g.NamayeshMenu, 0) = 0");
        QVariantList params;
        if (!m_filter.category.isEmpty()) {
            where += lit(u" AND g.DasteGhaza = ?");
            // Added together with its placeholder, so the count of values matches the SQL; an
            // empty category adds neither and lists all categories.
            params << m_filter.category;
        }
        QVector<QSqlRecord> rows;
        if (m_mode == MenuPrintMode::ItemsWithRecipes) {
            // The inner join gives one row per recipe line and drops items that have none. Sorting
            // by category and then item code keeps the rows of each group together.
            rows = db.rows(lit(u"SELECT g.CodeGhaza, g.NameGhaza, g.MablaghGhaza, g.DasteGhaza, r.NameMadeh, r.MeghdarMadeh "
                                u"FROM Res_tblGhaza g INNER JOIN Res_tblGhazaSub r ON g.CodeGhaza = r.R_Ghaza WHERE ")
                               + where + lit(u" ORDER BY ") + db.persianOrder(lit(u"g.DasteGhaza")) + lit(u", g.CodeGhaza, ")
                               + db.persianOrder(lit(u"r.NameMadeh")),
                           params);
        } else {
            rows = db.rows(lit(u"SELECT g.* FROM Res_tblGhaza g WHERE ") + where + lit(u" ORDER BY ")
                               + db.persianOrder(lit(u"g.DasteGhaza")) + lit(u", g.CodeGhaza"),
                           params);
        }
        if (!m_filter.name.isEmpty()) {
            // The name is matched here and not in SQL, so that both sides can be folded and
            // spelling variants of Persian letters still match. In recipe mode the lines of an
            // item share its name, so they stay or go together.
            const QString wanted = foldPersianLetters(m_filter.name);
            QVector<QSqlRecord> kept;
            for (const auto &r : rows)
                if (foldPersianLetters(r.value(lit(u"NameGhaza")).toString()).contains(wanted))
                    kept << r;
            rows = kept;
        }
        setRows(rows);
        // In Items mode the rows have no ingredient columns, so the detail is hidden and the group
        // headers alone print the items.
        section(lit(u"Detail")).visible = m_mode == MenuPrintMode::ItemsWithRecipes;
    } catch (const AppError &e) {
        // The error ends here, so the caller carries on as usual; after a failed query setRows has
        // not been reached.
        ui::Messages::error(e.number(), lit(u" DataInitialize "), e.description());
    }
}

// Keys are compared exactly, including case. True means the key was known, not that rows were
// found or loaded, since fillCommon reports its AppErrors itself.
bool showMenuList(const Session &session, const QString &key, const MenuListFilter &filter, QWidget *parent)
{
    std::unique_ptr<report::Report> layout;
    if (key == lit(u"MenuRep"))
        layout = std::make_unique<RptMenu>(session, MenuPrintMode::Items, filter);
    else if (key == lit(u"MenuSub"))
        layout = std::make_unique<RptMenu>(session, MenuPrintMode::ItemsWithRecipes, filter);
    else if (key == lit(u"MenuRepA4"))
        layout = std::make_unique<RptMenuA4>(session, filter);
    else
        return false;
    report::preview(*layout, {}, parent);
    return true;
}

} // namespace tarvelo::menu

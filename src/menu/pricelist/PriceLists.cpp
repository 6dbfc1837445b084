#include "menu/pricelist/PriceLists.h"

#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/report/Output.h"
#include "common/session/Session.h"
#include "common/ui/Messages.h"
#include "menu/core/MenuItems.h"
#include "menu/core/MenuTexts.h"

namespace tarvelo::menu {

using report::Place;

namespace {
QString s(const char *t) { return QString::fromLatin1(t); }
// Layout places are given as left, width, top, height.
Place at(int left, int width, int top, int height) { return {left, left + width, top, height}; }
} // namespace

RptMenu::RptMenu(const Session &session, MenuPrintMode mode, MenuListFilter filter)
    : RptMenu(session, mode, std::move(filter), false)
{
}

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
    ph.label(s("lblName"), at(71, width, 0, 496)).setFont(report::FontSpec::title(12)).setAlign(report::Align::Center);
    ph.picture(s("imgArm"), at(a4 ? 9567 : 2764, 1134, a4 ? 71 : 0, 992));
    ph.label(s("Label44"), at(71, width, 567, 425), texts::kMenuTitle).setFont(report::FontSpec::title(11)).setAlign(report::Align::Center);
    if (a4) {
        ph.label(s("Label1"), at(6803, 3898, 1063, 354), texts::kFoodName);
        ph.label(s("Label48"), at(4961, 1842, 1063, 354), texts::kCategory);
        ph.label(s("Label45"), at(3685, 1276, 1063, 354), texts::kAmount1);
        ph.label(s("Label46"), at(2409, 1276, 1063, 354), texts::kAmount2);
        ph.label(s("Label47"), at(1134, 1275, 1063, 354), texts::kAmount3);
        ph.label(s("Label2"), at(71, 1063, 1063, 354), texts::kAmount4);
    } else {
        ph.label(s("Label1"), at(992, 2906, 1063, 354), texts::kFoodName);
        ph.label(s("Label2"), at(71, 921, 1063, 354), texts::kAmount);
    }
    auto g1 = group(s("GroupHeader1"), 435, s("GroupFooter1"), 0, s("DasteGhaza"));
    g1.header.field(s("Field3"), s("DasteGhaza"), at(71, a4 ? 10630 : 3827, 0, 425)).setBold();
    auto g2 = group(s("GroupHeader2"), a4 ? 390 : 420, s("GroupFooter2"), 0, s("NameGhaza"));
    if (a4) {
        g2.header.field(s("Field1"), s("NameGhaza"), at(6803, 3898, 0, 354));
        g2.header.field(s("Field9"), s("DasteGhaza"), at(4961, 1842, 0, 354));
        g2.header.field(s("Field8"), s("MablaghGhaza"), at(3685, 1276, 0, 354), s("#,##0"));
        g2.header.field(s("Field6"), s("MablaghGhaza2"), at(2409, 1276, 0, 354), s("#,##0"));
        g2.header.field(s("Field7"), s("txtGhazaMablagh3"), at(1134, 1275, 0, 354), s("#,##0"));
        g2.header.field(s("Field2"), s("txtGhazaMablagh4"), at(71, 1063, 0, 354), s("#,##0"));
    } else {
        g2.header.field(s("Field1"), s("NameGhaza"), at(992, 2906, 0, 425));
        g2.header.field(s("Field2"), s("MablaghGhaza"), at(71, 921, 0, 425), s("#,##0"));
    }
    auto &d = detail(360);
    d.field(s("Field4"), s("NameMadeh"), at(992, 2410, 0, 354));
    d.expression(s("Field5"), [](const report::RowView &row) -> QVariant { return row.value(s("MeghdarMadeh")).toString(); },
                 at(283, 709, 0, 354));
    pageFooter(0);
}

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
        control(s("lblName")).text = m_session.restaurantName;
        control(s("imgArm")).loadDataFolderPicture(s("logo.bmp")); // a missing logo leaves it empty
        const db::Database &db = m_session.main();
        QString where = s("COALESCE(g.NamayeshMenu, 0) = 0");
        QVariantList params;
        if (!m_filter.category.isEmpty()) {
            where += s(" AND g.DasteGhaza = ?");
            params << m_filter.category;
        }
        QVector<QSqlRecord> rows;
        if (m_mode == MenuPrintMode::ItemsWithRecipes) {
            rows = db.rows(s("SELECT g.CodeGhaza, g.NameGhaza, g.MablaghGhaza, g.DasteGhaza, r.NameMadeh, r.MeghdarMadeh "
                             "FROM Res_tblGhaza g INNER JOIN Res_tblGhazaSub r ON g.CodeGhaza = r.R_Ghaza WHERE ")
                               + where + s(" ORDER BY ") + db.persianOrder(s("g.DasteGhaza")) + s(", g.CodeGhaza, ")
                               + db.persianOrder(s("r.NameMadeh")),
                           params);
        } else {
            rows = db.rows(s("SELECT g.* FROM Res_tblGhaza g WHERE ") + where + s(" ORDER BY ")
                               + db.persianOrder(s("g.DasteGhaza")) + s(", g.CodeGhaza"),
                           params);
        }
        if (!m_filter.name.isEmpty()) {
            const QString wanted = foldPersianLetters(m_filter.name);
            QVector<QSqlRecord> kept;
            for (const auto &r : rows)
                if (foldPersianLetters(r.value(s("NameGhaza")).toString()).contains(wanted))
                    kept << r;
            rows = kept;
        }
        setRows(rows);
        section(s("Detail")).visible = m_mode == MenuPrintMode::ItemsWithRecipes;
    } catch (const AppError &e) {
        ui::Messages::error(e.number(), s(" DataInitialize "), e.description());
    }
}

bool showMenuList(const Session &session, const QString &key, const MenuListFilter &filter, QWidget *parent)
{
    std::unique_ptr<report::Report> layout;
    if (key == s("MenuRep"))
        layout = std::make_unique<RptMenu>(session, MenuPrintMode::Items, filter);
    else if (key == s("MenuSub"))
        layout = std::make_unique<RptMenu>(session, MenuPrintMode::ItemsWithRecipes, filter);
    else if (key == s("MenuRepA4"))
        layout = std::make_unique<RptMenuA4>(session, filter);
    else
        return false;
    report::preview(*layout, {}, parent);
    return true;
}

} // namespace tarvelo::menu

/*
 * Builds the descriptions that let one definition screen serve many lists, keyed by the number its
 * opener passes. places() and the nameOnly lambda fill in what several modes have in common;
 * build() then overrides what differs and adds the guards for rows that other tables refer to. The
 * map is made on the first modeDescriptor() call and is not altered afterwards, so a returned
 * pointer stays valid. A number without an entry gives nullptr, which the caller has to test.
 */
#include "app/definitions/DefinitionModes.h"
#include "app/definitions/DefinitionTexts.h"
#include "common/text/Literal.h"

#include <map>

namespace tarvelo::app::definitions {

namespace {

using ui::GridColumn;
using V = UseGuard::Value;
using namespace text;

// Orders name a place by its code and a table by its number, as text.
UseGuard placeInOrders()
{
    return {lit(u"Res_tblSefaresh"), lit(u"CodeMahaleSefaresh"), V::Code, true, true, kPlaceInUseEdit, kPlaceInUseDelete};
}

// Base for modes 1, 3 and 7, and also for Halls (8), so a change here reaches all four unless
// build() overrides the field.
ModeDescriptor places(ListMode mode)
{
    // The struct gives mode no default value, so it has to be assigned before the descriptor is
    // read or copied.
    ModeDescriptor d;
    d.mode = mode;
    d.caption = kCaptionPlaces;
    d.table = lit(u"Res_tblMahalSefaresh");
    d.key = lit(u"idMahalSefaresh");
    d.codeColumn = lit(u"CodeMahal");
    d.codeLabel = kLabelCode;
    d.codeRequired = true;
    d.duplicateCode = true;
    d.nameColumn = lit(u"MahalSefaresh");
    d.side = SideButton::Prices;
    // The price button is assigned for each mode that starts here but stays hidden in mode 3,
    // which only offers places to pick from.
    d.sideVisible = mode != ListMode::PlacesInUse;
    // The places the guest house may pick from (the old stored query).
    d.loadFrom = mode == ListMode::PlacesInUse
                     ? lit(u"(SELECT idMahalSefaresh, CodeMahal, MahalSefaresh FROM Res_tblMahalSefaresh) qurMahalIsOn")
                     : d.table;
    d.loadOrder = lit(u"CodeMahal");
    d.rereadOrder = lit(u"CodeMahal");
    // The key leads the grid with an empty heading and width 0, so the row carries its id without
    // a titled column.
    d.grid = {{d.key, {}, 0}, {lit(u"CodeMahal"), kHeadCode, 1300}, {lit(u"MahalSefaresh"), kLabelName, 2500}};
    d.focusCodeOnNew = true;
    d.guards = {placeInOrders()};
    d.accessFeature = 6;
    return d;
}

std::map<int, ModeDescriptor> build()
{
    std::map<int, ModeDescriptor> m;
    // The map keys must equal the ListMode values, because the ListMode overload of
    // modeDescriptor() looks up int(mode).
    m[1] = places(ListMode::Places);
    m[3] = places(ListMode::PlacesInUse);
    m[7] = places(ListMode::GuestPlaces);

    ModeDescriptor t;
    t.mode = ListMode::Tables;
    t.caption = kCaptionTables;
    t.table = lit(u"Res_tblMiz");
    t.key = lit(u"IdMiz");
    t.codeColumn = lit(u"NumberMiz");
    t.codeLabel = kLabelCode;
    t.codeRequired = true;
    t.duplicateCode = true;
    t.nameColumn = lit(u"DescMiz");
    // A table is identified by its number, so its description may stay empty.
    t.nameRequired = false;
    t.thirdColumn = lit(u"NumSandali");
    t.thirdLabel = kLabelSeats;
    t.thirdNumeric = true;
    t.loadFrom = t.table;
    t.loadOrder = t.rereadOrder = lit(u"NumberMiz");
    t.grid = {{t.key, {}, 0}, {lit(u"NumberMiz"), kHeadTableNumber, 800}, {lit(u"DescMiz"), kHeadTableDesc, 2000}, {lit(u"NumSandali"), kLabelSeats, 1000}};
    t.focusCodeOnNew = true;
    // guardsEdit is false, so this guard acts on deletion alone and its edit message stays empty.
    // The delete text is shared with the places because it speaks only of the current record.
    t.guards = {{lit(u"Res_tblSefaresh"), lit(u"NumberMiz"), V::Code, false, false, {}, kPlaceInUseDelete}};
    t.accessFeature = 7;
    m[2] = t;

    ModeDescriptor c;
    c.mode = ListMode::Categories;
    c.caption = kCaptionCategories;
    c.table = lit(u"Res_tblTypeMenu");
    c.key = lit(u"IdMenu");
    c.codeColumn = lit(u"OlaviyatDaste");
    c.codeLabel = kLabelPriority;
    c.codeIsFigure = true;
    c.nameColumn = lit(u"TypeMenu");
    c.loadFrom = c.table;
    // Priorities are not tested for duplicates, so two categories may both have 2; the name then
    // decides their order.
    c.loadOrder = c.rereadOrder = lit(u"OlaviyatDaste, TypeMenu");
    c.grid = {{c.key, {}, 0}, {lit(u"TypeMenu"), kHeadMenuType, 3000}, {lit(u"OlaviyatDaste"), kHeadPriority, 1000}};
    // Dishes store the category by its name. A used category can still get a new priority, but not
    // a new name.
    c.guards = {{lit(u"Res_tblGhaza"), lit(u"DasteGhaza"), V::Name, false, true, kCategoryInUseEdit, kCategoryInUseDelete}};
    m[4] = c;

    // For lists that consist of a name alone: codeColumn stays empty, which hides the code box,
    // and loadOrder stays empty, so only the reread after a change sorts by name.
    auto nameOnly = [](ListMode mode, const QString &caption, const char *table, const char *key, const char *name,
                       const QString &heading) {
        ModeDescriptor d;
        d.mode = mode;
        d.caption = caption;
        d.table = QString::fromLatin1(table);
        d.key = QString::fromLatin1(key);
        d.nameColumn = QString::fromLatin1(name);
        d.loadFrom = d.table;
        d.rereadOrder = d.nameColumn;
        d.persianReread = true;
        d.grid = {{d.key, {}, 0}, {d.nameColumn, heading, 3000}};
        return d;
    };

    ModeDescriptor p = nameOnly(ListMode::PrintGroups, kCaptionPrintGroups, "Res_tblVahedServ", "IdVahedServ", "VahedServ", kHeadGroupName);
    p.guards = {{lit(u"Res_tblGhaza"), lit(u"VahedGhaza"), V::Name, false, true, kPrintGroupInUseEdit, kPrintGroupInUseDelete}};
    m[5] = p;

    ModeDescriptor w = nameOnly(ListMode::Warehouses, kCaptionWarehouses, "Res_tblAnbarName", "IdAnbar", "AnbarName", kHeadWarehouse);
    w.accountCodes = true;
    // Two tables store the warehouse's name, each with its own messages. A stock document blocks
    // the whole edit, while a recipe line blocks only a rename.
    w.guards = {{lit(u"Res_tblAnbarSanad"), lit(u"cmbAnbarName"), V::Name, true, true, kWarehouseInUseEdit, kWarehouseInUseDelete},
                {lit(u"Res_tblGhazaSub"), lit(u"NameAnbar"), V::Name, false, true, kWarehouseInRecipeEdit, kWarehouseInRecipeDelete}};
    m[6] = w;

    // Keeps the code rules, grid, sort order, access feature and key name of the places, so
    // Tal_TalarName must have the same column names. The guards are replaced, as halls are looked
    // up by name in two other tables.
    ModeDescriptor h = places(ListMode::Halls);
    h.caption = kCaptionHalls;
    h.table = h.loadFrom = lit(u"Tal_TalarName");
    h.thirdColumn = lit(u"CodeMarkaz");
    h.thirdLabel = kCostCentre;
    h.side = SideButton::CostCentre;
    h.sideVisible = true;
    h.guards = {{lit(u"Tal_Qarardad"), lit(u"NameTalar"), V::Name, false, true, kHallInUseEdit, kHallInUseDelete},
                {lit(u"Tal_Menu"), lit(u"NameTalar"), V::Name, false, true, kHallInUseEdit, kHallInUseDelete}};
    m[8] = h;

    ModeDescriptor g = nameOnly(ListMode::WorkGroups, kCaptionWorkGroups, "Res_GroupWork", "IdGroup", "GroupName", kHeadGroupName);
    g.guards = {{lit(u"Res_Printer"), lit(u"GroupWork"), V::Name, true, true, kWorkGroupInUseEdit, kWorkGroupInUseDelete}};
    m[9] = g;

    ModeDescriptor b;
    b.mode = ListMode::Wristbands;
    b.caption = kCaptionWristbands;
    b.table = b.loadFrom = lit(u"ComMaqdar");
    b.key = lit(u"IdM");
    b.codeColumn = lit(u"CodeMaqdar");
    b.codeLabel = kLabelCode;
    // duplicateCode keeps its default of false here, unlike for places and tables.
    b.codeRequired = true;
    b.nameColumn = lit(u"NameMeqdar");
    b.loadOrder = b.rereadOrder = lit(u"CodeMaqdar");
    b.grid = {{b.key, {}, 0}, {lit(u"CodeMaqdar"), kHeadCode, 1300}, {lit(u"NameMeqdar"), kLabelName, 2500}};
    b.focusCodeOnNew = true;
    b.extraWrites = {lit(u"CodeTafkik")};
    m[10] = b;

    m[14] = nameOnly(ListMode::CustomerTypes, kCaptionCustomerTypes, "Res_tblMoshtariType", "IdMenu", "TypeMenu", kHeadCustomerType);
    m[14].guards = {{lit(u"Res_tblMoshtari"), lit(u"TypeMoshtari"), V::Name, false, true, kCustomerTypeInUseEdit, kCustomerTypeInUseDelete}};

    // The group names the profit-and-loss definition and the notes offer.
    m[15] = nameOnly(ListMode::ProfitGroups, kCaptionProfitGroups, "tblSodeType", "IdSodeType", "TypeSode", kCaptionProfitGroups);
    m[16] = nameOnly(ListMode::NoteTypes, kCaptionNoteTypes, "tblNoteType", "IdNoteType", "NoteType", kCaptionNoteTypes);

    // Modes 11 to 13 have no list behind them: table, key and grid stay empty. The entries exist
    // so that a lookup succeeds and the screen can open.
    for (ListMode v : {ListMode::CustomerAccount, ListMode::CreditDeposits, ListMode::CreditBalances}) {
        ModeDescriptor d;
        d.mode = v;
        d.listTab = false;
        m[int(v)] = d;
    }
    return m;
}

} // namespace

const ModeDescriptor *modeDescriptor(int mode)
{
    // Built once, on first use. find() is used so that an unknown number such as 17 yields nullptr
    // and adds no entry.
    static const std::map<int, ModeDescriptor> modes = build();
    auto it = modes.find(mode);
    return it == modes.end() ? nullptr : &it->second;
}

const QStringList &warehouseCodeColumns()
{
    static const QStringList cols = {lit(u"txtCodeColS"), lit(u"txtCodeMoeenS"), lit(u"txtCodeTafsiliS"), lit(u"txtCodeSh"), lit(u"txtCodeMarkazS")};
    return cols;
}

} // namespace tarvelo::app::definitions

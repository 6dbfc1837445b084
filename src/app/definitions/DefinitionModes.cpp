#include "app/definitions/DefinitionModes.h"
#include "app/definitions/DefinitionTexts.h"

#include <map>

namespace tarvelo::app::definitions {

namespace {

using ui::GridColumn;
using V = UseGuard::Value;
using namespace text;

QString s(const char *ascii) { return QString::fromLatin1(ascii); }

// Orders name a place by its code and a table by its number, as text.
UseGuard placeInOrders()
{
    return {s("Res_tblSefaresh"), s("CodeMahaleSefaresh"), V::Code, true, true, kPlaceInUseEdit, kPlaceInUseDelete};
}

ModeDescriptor places(ListMode mode)
{
    ModeDescriptor d;
    d.mode = mode;
    d.caption = kCaptionPlaces;
    d.table = s("Res_tblMahalSefaresh");
    d.key = s("idMahalSefaresh");
    d.codeColumn = s("CodeMahal");
    d.codeLabel = kLabelCode;
    d.codeRequired = true;
    d.duplicateCode = true;
    d.nameColumn = s("MahalSefaresh");
    d.side = SideButton::Prices;
    d.sideVisible = mode != ListMode::PlacesInUse;
    // The places the guest house may pick from (the old stored query).
    d.loadFrom = mode == ListMode::PlacesInUse
                     ? s("(SELECT idMahalSefaresh, CodeMahal, MahalSefaresh FROM Res_tblMahalSefaresh) qurMahalIsOn")
                     : d.table;
    d.loadOrder = s("CodeMahal");
    d.rereadOrder = s("CodeMahal");
    d.grid = {{d.key, {}, 0}, {s("CodeMahal"), kHeadCode, 1300}, {s("MahalSefaresh"), kLabelName, 2500}};
    d.focusCodeOnNew = true;
    d.guards = {placeInOrders()};
    d.accessFeature = 6;
    return d;
}

std::map<int, ModeDescriptor> build()
{
    std::map<int, ModeDescriptor> m;
    m[1] = places(ListMode::Places);
    m[3] = places(ListMode::PlacesInUse);
    m[7] = places(ListMode::GuestPlaces);

    ModeDescriptor t;
    t.mode = ListMode::Tables;
    t.caption = kCaptionTables;
    t.table = s("Res_tblMiz");
    t.key = s("IdMiz");
    t.codeColumn = s("NumberMiz");
    t.codeLabel = kLabelCode;
    t.codeRequired = true;
    t.duplicateCode = true;
    t.nameColumn = s("DescMiz");
    t.nameRequired = false;
    t.thirdColumn = s("NumSandali");
    t.thirdLabel = kLabelSeats;
    t.thirdNumeric = true;
    t.loadFrom = t.table;
    t.loadOrder = t.rereadOrder = s("NumberMiz");
    t.grid = {{t.key, {}, 0}, {s("NumberMiz"), kHeadTableNumber, 800}, {s("DescMiz"), kHeadTableDesc, 2000}, {s("NumSandali"), kLabelSeats, 1000}};
    t.focusCodeOnNew = true;
    t.guards = {{s("Res_tblSefaresh"), s("NumberMiz"), V::Code, false, false, {}, kPlaceInUseDelete}};
    t.accessFeature = 7;
    m[2] = t;

    ModeDescriptor c;
    c.mode = ListMode::Categories;
    c.caption = kCaptionCategories;
    c.table = s("Res_tblTypeMenu");
    c.key = s("IdMenu");
    c.codeColumn = s("OlaviyatDaste");
    c.codeLabel = kLabelPriority;
    c.nameColumn = s("TypeMenu");
    c.loadFrom = c.table;
    c.loadOrder = c.rereadOrder = s("OlaviyatDaste, TypeMenu");
    c.grid = {{c.key, {}, 0}, {s("TypeMenu"), kHeadMenuType, 3000}, {s("OlaviyatDaste"), kHeadPriority, 1000}};
    c.guards = {{s("Res_tblGhaza"), s("DasteGhaza"), V::Name, false, true, kCategoryInUseEdit, kCategoryInUseDelete}};
    m[4] = c;

    auto nameOnly = [](ListMode mode, const QString &caption, const char *table, const char *key, const char *name,
                       const QString &heading) {
        ModeDescriptor d;
        d.mode = mode;
        d.caption = caption;
        d.table = s(table);
        d.key = s(key);
        d.nameColumn = s(name);
        d.loadFrom = d.table;
        d.rereadOrder = d.nameColumn;
        d.persianReread = true;
        d.grid = {{d.key, {}, 0}, {d.nameColumn, heading, 3000}};
        return d;
    };

    ModeDescriptor p = nameOnly(ListMode::PrintGroups, kCaptionPrintGroups, "Res_tblVahedServ", "IdVahedServ", "VahedServ", kHeadGroupName);
    p.guards = {{s("Res_tblGhaza"), s("VahedGhaza"), V::Name, false, true, kPrintGroupInUseEdit, kPrintGroupInUseDelete}};
    m[5] = p;

    ModeDescriptor w = nameOnly(ListMode::Warehouses, kCaptionWarehouses, "Res_tblAnbarName", "IdAnbar", "AnbarName", kHeadWarehouse);
    w.accountCodes = true;
    w.guards = {{s("Res_tblAnbarSanad"), s("cmbAnbarName"), V::Name, true, true, kWarehouseInUseEdit, kWarehouseInUseDelete},
                {s("Res_tblGhazaSub"), s("NameAnbar"), V::Name, false, true, kWarehouseInRecipeEdit, kWarehouseInRecipeDelete}};
    m[6] = w;

    ModeDescriptor h = places(ListMode::Halls);
    h.caption = kCaptionHalls;
    h.table = h.loadFrom = s("Tal_TalarName");
    h.thirdColumn = s("CodeMarkaz");
    h.thirdLabel = kCostCentre;
    h.side = SideButton::CostCentre;
    h.sideVisible = true;
    h.guards = {{s("Tal_Qarardad"), s("NameTalar"), V::Name, false, true, kHallInUseEdit, kHallInUseDelete},
                {s("Tal_Menu"), s("NameTalar"), V::Name, false, true, kHallInUseEdit, kHallInUseDelete}};
    m[8] = h;

    ModeDescriptor g = nameOnly(ListMode::WorkGroups, kCaptionWorkGroups, "Res_GroupWork", "IdGroup", "GroupName", kHeadGroupName);
    g.guards = {{s("Res_Printer"), s("GroupWork"), V::Name, true, true, kWorkGroupInUseEdit, kWorkGroupInUseDelete}};
    m[9] = g;

    ModeDescriptor b;
    b.mode = ListMode::Wristbands;
    b.caption = kCaptionWristbands;
    b.table = b.loadFrom = s("ComMaqdar");
    b.key = s("IdM");
    b.codeColumn = s("CodeMaqdar");
    b.codeLabel = kLabelCode;
    b.codeRequired = true;
    b.nameColumn = s("NameMeqdar");
    b.loadOrder = b.rereadOrder = s("CodeMaqdar");
    b.grid = {{b.key, {}, 0}, {s("CodeMaqdar"), kHeadCode, 1300}, {s("NameMeqdar"), kLabelName, 2500}};
    b.focusCodeOnNew = true;
    b.extraWrites = {s("CodeTafkik")};
    m[10] = b;

    m[14] = nameOnly(ListMode::CustomerTypes, kCaptionCustomerTypes, "Res_tblMoshtariType", "IdMenu", "TypeMenu", kHeadCustomerType);
    m[14].guards = {{s("Res_tblMoshtari"), s("TypeMoshtari"), V::Name, false, true, kCustomerTypeInUseEdit, kCustomerTypeInUseDelete}};

    // The group names the profit-and-loss definition and the notes offer.
    m[15] = nameOnly(ListMode::ProfitGroups, kCaptionProfitGroups, "tblSodeType", "IdSodeType", "TypeSode", kCaptionProfitGroups);
    m[16] = nameOnly(ListMode::NoteTypes, kCaptionNoteTypes, "tblNoteType", "IdNoteType", "NoteType", kCaptionNoteTypes);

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
    static const std::map<int, ModeDescriptor> modes = build();
    auto it = modes.find(mode);
    return it == modes.end() ? nullptr : &it->second;
}

const QStringList &warehouseCodeColumns()
{
    static const QStringList cols = {s("txtCodeColS"), s("txtCodeMoeenS"), s("txtCodeTafsiliS"), s("txtCodeSh"), s("txtCodeMarkazS")};
    return cols;
}

} // namespace tarvelo::app::definitions

// A column that keeps another table's key holds every value that key holds:
// a customer's subscription number (a double column of fifteen digits) is
// never kept in a Long column, a document's number never in a narrower one
// than the document's own, a code never in a shorter text. Checked over the
// declared schema: which column keeps which key is the list below, by the
// reads that join them, until the tables declare their references
// themselves.
#include "accounting/core/FiscalYears.h"
#include "common/db/Schema.h"
#include "schema/AllSchemas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace tarvelo;

namespace referenced_keys {

// What a column holds, as the numbers' check reads its declaration: a Long
// (an identity too, an AutoNumber of the old files), a double's whole
// numbers to fifteen digits, or a text of its length.
struct Holds {
    bool text = false;
    qint64 most = 0; // the largest whole number
    int length = 0;  // a text's letters
};
constexpr qint64 kLong = 2147483647;
constexpr qint64 kDoubleWhole = 999999999999999;

int digits(qint64 n) { return int(QString::number(n).size()); }

std::optional<Holds> holdsOf(db::Role role, const QString &table, const QString &column)
{
    const db::Table *t = db::SchemaRegistry::instance().table(role, table);
    if (!t)
        return std::nullopt;
    for (const db::Column &c : t->columns) {
        if (c.name.compare(column, Qt::CaseInsensitive) != 0)
            continue;
        switch (c.type) {
        case db::ColumnType::Identity:
        case db::ColumnType::Integer: return Holds{false, kLong, 0};
        case db::ColumnType::Double: return Holds{false, kDoubleWhole, 0};
        case db::ColumnType::Text: return Holds{true, 0, c.length > 0 ? c.length : 255};
        case db::ColumnType::Memo: return Holds{true, 0, 1 << 30};
        default: return Holds{};
        }
    }
    return std::nullopt;
}

bool holdsAll(const Holds &column, const Holds &key)
{
    if (key.text)
        return column.text && column.length >= key.length;
    if (column.text)
        return column.length >= digits(key.most);
    return column.most >= key.most;
}

struct Place {
    db::Role role;
    const char *table, *column;
};
struct Reference {
    Place column, key;
};

// The keys whose writers take less than their column holds, with why.
struct Narrowed {
    Place key;
    qint64 most;
};
const Narrowed kNarrowed[] = {
    {{db::Role::Security, "tblYearAccRes", "YearAccount"}, 9999},    // the register takes four-digit years only
    {{db::Role::Main, "Res_tblPersonel", "CodePer"}, kLong},          // the personnel register's codes are Long ones
};

constexpr db::Role M = db::Role::Main;
const Place kCustomer{M, "Res_tblMoshtari", "NumberEshterak"};
const Place kConsoleCustomer{db::Role::CallerId, "Res_tblMoshtari", "NumberEshterak"};
const Place kOrder{M, "Res_tblSefaresh", "IdSefaresh"};
const Place kOrderNumber{M, "Res_tblSefaresh", "NumberSefaresh"};
const Place kDish{M, "Res_tblGhaza", "CodeGhaza"};
const Place kGoods{M, "Res_tblKala", "txtCodeKala"};
const Place kVoucher{M, "AccMaster", "NumberSanad"};
const Place kFinal{M, "AccGhateeMaster", "NumberSanadGhatee"};
const Place kCol{M, "AccCodeCol", "Col"}, kMoeen{M, "AccCodeMoeen", "Moeen"}, kTafsili{M, "AccCodeTafsili", "Tafsili"};

std::vector<Reference> references()
{
    std::vector<Reference> out = {
        // A customer, wherever a row names him.
        {{M, "Res_tblSefaresh", "CodeMoshtari"}, kCustomer},
        {{db::Role::Log, "Res_tblSefaresh", "CodeMoshtari"}, kCustomer},
        {{M, "Res_tblEtebar", "R_CodeMoshtari"}, kCustomer},
        {{M, "Res_tblEtebarKasr", "R_CodeMoshtari"}, kCustomer},
        {{M, "Res_tblBedBes", "txtR_CodeMoshtari"}, kCustomer},
        {{M, "Res_CallerIDSave", "CodeEshterak"}, kCustomer},
        {{M, "Res_tblPeyk", "CodeMoshtari"}, kCustomer},
        {{M, "Res_GroupWork", "CodeEshterak"}, kCustomer},
        {{M, "Tal_CurQTalar", "CodeMoshtari"}, kCustomer},
        {{M, "Res_tblRezerv", "CodeMoshtari"}, kCustomer},
        {{M, "Res_tblTolid", "CodeMoshtari"}, kCustomer},
        {{M, "Res_tblGharardad", "CodeMoshtari"}, kCustomer},
        {{M, "Res_tblGuest", "txtCode"}, kCustomer},
        {{M, "Res_tblGuestHaz", "txtHCode"}, kCustomer},
        {{M, "ComMaqdar", "CodeMaqdar"}, kCustomer}, // a card's customer
        {{db::Role::CallerId, "Res_tblEtebar", "R_CodeMoshtari"}, kConsoleCustomer},
        {{db::Role::CallerId, "Res_CallerIDSave", "CodeEshterak"}, kConsoleCustomer},
        // An order, by its row and by its number.
        {{M, "Res_tblSefareshSub", "R_Sefaresh"}, kOrder},
        {{M, "Res_tblPeyk", "R_IdSefaresh"}, kOrder},
        {{M, "Res_CallerIDSave", "R_CodeSefaresh"}, kOrder},
        {{M, "Res_tblBedBes", "NumberFP"}, kOrder},
        {{M, "Res_tblPeyk", "NumSefaresh"}, kOrderNumber},
        {{M, "Res_CallerIDSave", "R_FactorNumber"}, kOrderNumber},
        {{M, "Res_tblBedBes", "txtNumFactor"}, kOrderNumber},
        // A dish, a good.
        {{M, "Res_tblSefareshSub", "R_CodeGhaza"}, kDish},
        {{M, "Res_tblTolidSub", "CodeGhaza"}, kDish},
        {{M, "Res_tblRezervSub", "CodeGhaza"}, kDish},
        {{M, "Res_tblGharardadSub", "CodeGhaza"}, kDish},
        {{M, "Res_tblAnbarSanadSub", "CodeKala"}, kGoods},
        {{M, "Res_tblGhaza", "CodeKalaInAnbar"}, kGoods},
        {{M, "Res_tblGhazaSub", "CodeMadeh"}, kGoods},
        // A document's lines, a production order's, a reservation's, a contract's.
        {{M, "Res_tblAnbarSanadSub", "R_NumberSanad"}, {M, "Res_tblAnbarSanad", "txtNumberSanad"}},
        {{M, "Res_tblTolidSub", "R_Num_Tolid"}, {M, "Res_tblTolid", "NumTolid"}},
        {{M, "Res_tblRezervSub", "R_Num_Tolid"}, {M, "Res_tblRezerv", "NumTolid"}},
        {{M, "Res_tblGharardadSub", "R_Num_Gharardad"}, {M, "Res_tblGharardad", "NumGharardad"}},
        {{M, "Res_tblGuestHamrah", "R_IdGuest"}, {M, "Res_tblGuest", "IdGuest"}},
        {{M, "Tal_CurQTalar", "R_ID_QTalar"}, {M, "Tal_Qarardad", "IDQarardad"}},
        {{M, "Tal_QarardadSubMenu", "R_IdGhardad"}, {M, "Tal_Qarardad", "IDQarardad"}},
        // A voucher, a final voucher, the accounts of the chart.
        {{M, "AccSubMaster", "R_NumberSanad"}, kVoucher},
        {{M, "AccOpenSanad", "NumberSanadOpen"}, kVoucher},
        {{M, "Res_tblHazineh", "NumberAccSanad"}, kVoucher},
        {{M, "Tal_CurQTalar", "NumberAccSanad"}, kVoucher},
        {{M, "Tal_Qarardad", "NumberAccSanad"}, kVoucher},
        {{M, "Res_tblAnbarSanad", "NumberSanasAcc"}, kVoucher},
        {{M, "AccMaster", "NumberGhatee"}, kFinal},
        {{M, "AccSubMaster", "R_NumberGhatee"}, kFinal},
        {{M, "AccSubMaster", "CodeColSanad"}, kCol},
        {{M, "AccCodeMoeen", "R_Col"}, kCol},
        {{M, "AccCodeTafsili", "R_Col"}, kCol},
        {{M, "AccTotalCode", "Col"}, kCol},
        {{M, "AccBedAndBesMaster", "CodeColForBedAndBes"}, kCol},
        {{M, "AccSubMaster", "CodeMoeenSanad"}, kMoeen},
        {{M, "AccCodeTafsili", "R_Moeen"}, kMoeen},
        {{M, "AccTotalCode", "Moeen"}, kMoeen},
        {{M, "AccBedAndBesMaster", "CodeMoeenForBedAndBes"}, kMoeen},
        {{M, "AccSubMaster", "CodeTafsiliSanad"}, kTafsili},
        {{M, "AccTotalCode", "Tafsili"}, kTafsili},
        {{M, "AccBedAndBesMaster", "CodeTafsiliForBedAndBes"}, kTafsili},
        // A cash box, a courier.
        {{M, "Res_tblSefaresh", "NumSandogh"}, {db::Role::Security, "Res_tblSandogh", "NumSandogh"}},
        {{M, "Res_tblHazineh", "R_ID_Sandoq"}, {db::Role::Security, "Res_tblSandogh", "IDSandogh"}},
        {{M, "Tal_CurQTalar", "R_ID_Sandoq"}, {db::Role::Security, "Res_tblSandogh", "IDSandogh"}},
        {{M, "Res_tblSefaresh", "PeykCode"}, {M, "Res_tblPersonel", "CodePer"}},
        {{M, "Res_tblPeyk", "R_PerCode"}, {M, "Res_tblPersonel", "CodePer"}},
    };
    // Every row of a fiscal year names a year of the register.
    for (const accounting::core::YearTable &y : accounting::core::yearTables())
        out.push_back({{y.role, y.table, y.column}, {db::Role::Security, "tblYearAccRes", "YearAccount"}});
    return out;
}

QString named(const Place &p) { return db::roleName(p.role) + QLatin1Char('.') + QString::fromLatin1(p.table) + QLatin1Char('.') + QString::fromLatin1(p.column); }

TEST(ReferencedKeys, EveryColumnHoldsWhatTheKeyItKeepsHolds)
{
    schema::registerAll();
    for (const Reference &r : references()) {
        const auto column = holdsOf(r.column.role, QString::fromLatin1(r.column.table), QString::fromLatin1(r.column.column));
        auto key = holdsOf(r.key.role, QString::fromLatin1(r.key.table), QString::fromLatin1(r.key.column));
        ASSERT_TRUE(column) << named(r.column).toStdString() << " is declared nowhere";
        ASSERT_TRUE(key) << named(r.key).toStdString() << " is declared nowhere";
        for (const Narrowed &n : kNarrowed)
            if (named(n.key) == named(r.key))
                key->most = n.most;
        EXPECT_TRUE(holdsAll(*column, *key)) << named(r.column).toStdString() << " keeps " << named(r.key).toStdString()
                                             << " in a column that does not hold all it holds";
    }
}

} // namespace referenced_keys

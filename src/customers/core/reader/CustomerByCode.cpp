#include "customers/core/reader/CustomerByCode.h"

#include <QSqlRecord>

namespace tarvelo::customers {

std::optional<CustomerByCode> customerByCode(const db::Database &db, double code)
{
    const auto r = db.row(QStringLiteral("SELECT IdMoshtari, NumberEshterak, FirstName, LastName, Address, Mobeil, Alaghemandi, "
                                         "EtebarTakhsisi, Raked, chkCur, chkAccDaftari, ChkKart, Fax, Email, site, "
                                         "TelMahal, CodeMelli, TypeMoshtari, txtHazinehPeyk, Takafol "
                                         "FROM Res_tblMoshtari WHERE NumberEshterak = ? ORDER BY IdMoshtari"),
                          {code});
    if (!r)
        return std::nullopt;
    CustomerByCode c;
    c.id = r->value(0).toLongLong();
    c.number = r->value(1).toDouble();
    c.firstName = r->value(2).toString();
    c.lastName = r->value(3).toString();
    c.address = r->value(4).toString();
    c.mobile = r->value(5).toString();
    c.interests = r->value(6).toString();
    c.allottedCredit = r->value(7).toDouble();
    c.inactive = r->value(8).toInt() != 0;
    c.contractPrices = r->value(9).toInt() != 0;
    c.onAccount = r->value(10).toInt() != 0;
    c.cardHolder = r->value(11).toInt() != 0;
    c.staffTitle = r->value(12).toString();
    c.staffEmployer = r->value(13).toString();
    c.staffNumber = r->value(14).toString();
    c.phone = r->value(15).toString();
    c.nationalCode = r->value(16).toString();
    c.type = r->value(17).toString();
    c.deliveryCharge = r->value(18).toDouble();
    if (!r->value(19).isNull())
        c.takafol = r->value(19).toInt();
    return c;
}

std::optional<QString> storedPinOf(const db::Database &db, double code)
{
    const auto r = db.row(QStringLiteral("SELECT txtPassMoshtari FROM Res_tblMoshtari WHERE NumberEshterak = ? ORDER BY IdMoshtari"),
                          {code});
    if (!r)
        return std::nullopt;
    return r->value(0).toString();
}

} // namespace tarvelo::customers

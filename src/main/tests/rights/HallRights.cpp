// The hall's write services, driven by the walk over every right.
#include "hall/core/Contracts.h"
#include "hall/core/ServiceCatalogue.h"
#include "main/tests/rights/RightsWalk.h"

using namespace tarvelo;
using namespace tarvelo::hall;
using tarvelo::tests::rights::Desk;

namespace {

// A contract of 150,000,000 with VAT, and a decoration service in the catalogue.
qint64 contractWithVat(Desk &d)
{
    ContractRecord c;
    c.signDate = QStringLiteral("1403/02/01");
    c.runDate = QStringLiteral("1403/03/15");
    c.party = QStringLiteral("علي رضايي");
    c.partyCode = 12;
    c.hall = QStringLiteral("تالار يك");
    c.menu = QStringLiteral("منوي طلايي");
    c.slotName = QStringLiteral("شام");
    c.guests = 100;
    c.menuAmount = 1500000;
    c.chargeVat = true;
    ContractService(d.session()).insert(c);
    HallService decoration{0, 7, QStringLiteral("تزئينات"), 10000000, false, false, true};
    ServiceCatalogue(d.session()).insert(decoration);
    return c.id;
}

ContractServiceLine decorationLine(qint64 contractId, double count)
{
    ContractServiceLine line;
    line.contractId = contractId;
    line.code = 7;
    line.name = QStringLiteral("تزئينات");
    line.count = count;
    line.unitPrice = 10000000;
    line.total = ContractServices::lineTotal(10000000, count);
    return line;
}

const tests::rights::Drivers hallDrivers{
    {"hall.ContractServices.write",
     [](Desk &d) { d.kept[QStringLiteral("contract")] = contractWithVat(d); },
     [](Desk &d) {
         ContractServiceLine line = decorationLine(d.kept.value(QStringLiteral("contract")).toLongLong(), 3);
         ContractServices(d.session()).insert(line);
     }},
    {"hall.ContractServices.remove",
     [](Desk &d) {
         ContractServiceLine line = decorationLine(contractWithVat(d), 3);
         const db::Loaded at = ContractServices(d.session()).insert(line);
         d.kept[QStringLiteral("line")] = line.id;
         d.kept[QStringLiteral("version")] = at.stamp();
     },
     [](Desk &d) {
         ContractServices(d.session())
             .remove(d.kept.value(QStringLiteral("line")).toLongLong(), db::Loaded(d.kept.value(QStringLiteral("version")).toByteArray()));
     }},
};

} // namespace

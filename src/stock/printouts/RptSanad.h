#pragma once
#include "common/db/Database.h"
#include "common/report/Layout.h"
#include "stock/core/StockDocuments.h"

#include <QString>

class QWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::stock::printouts {

// The warehouse document's header as the document form shows it.
struct WarehouseVoucherHeader {
    QString warehouse, counterparty, date, number, state, description;
    // Goods going out print as an issue note, goods coming in as a receipt;
    // the lines are those of this kind.
    DocumentKind kind = DocumentKind::Purchase;
};

// A warehouse receipt or issue note: the header given, the stored lines of
// that number, fiscal year and kind.
class RptSanad : public report::Report {
public:
    RptSanad(const Session &session, WarehouseVoucherHeader header);
    void dataInitialize() override;

private:
    db::Database m_db;
    int m_year;
    QString m_restaurant, m_user;
    WarehouseVoucherHeader m_header;
};

// Shows the printout as a modal preview; a document without a number is
// refused with a message instead. False when nothing was shown.
bool showRptSanad(const Session &session, const WarehouseVoucherHeader &header, QWidget *parent);

} // namespace tarvelo::stock::printouts

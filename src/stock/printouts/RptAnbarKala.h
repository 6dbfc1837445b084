#pragma once
#include "common/report/Layout.h"
#include "stock/core/GoodsLists.h"

class QWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::stock::printouts {

// The goods of the register's report search, with their reorder level and
// whether they are active.
class RptAnbarKala : public report::Report {
public:
    RptAnbarKala(const Session &session, GoodsSearch search);
    void dataInitialize() override;

private:
    const Session &m_session;
    GoodsSearch m_search;
};

bool showRptAnbarKala(const Session &session, const GoodsSearch &search, QWidget *parent);

} // namespace tarvelo::stock::printouts

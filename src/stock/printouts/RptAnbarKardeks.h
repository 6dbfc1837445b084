#pragma once
#include "common/report/Layout.h"

class QWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::stock::printouts {

// Every active goods item in code order with its purchased, consumed and
// remaining quantity over all document lines, as the stock list counts them.
class RptAnbarKardeks : public report::Report {
public:
    explicit RptAnbarKardeks(const Session &session);
    void dataInitialize() override;

private:
    const Session &m_session;
};

bool showRptAnbarKardeks(const Session &session, QWidget *parent);

} // namespace tarvelo::stock::printouts

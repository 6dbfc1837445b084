#pragma once
#include "cash/core/Deposits.h"
#include "common/report/Layout.h"

class QWidget;

namespace tarvelo::cash {

// The deposit report of the base-data form's deposit frame: the ledger rows
// that meet the frame's filter, by date, with their total.
class RptAccVariz : public report::Report {
public:
    RptAccVariz(const Session &session, DepositFilter filter);
    void dataInitialize() override;

private:
    const Session &m_session;
    DepositFilter m_filter;
};

// The personnel barcode card: the code of the person shown as a barcode,
// the last name under it.
class RepBarCode : public report::Report {
public:
    RepBarCode(QString code, QString lastName);
    void dataInitialize() override;

private:
    QString m_code;
    QString m_lastName;
};

// Modal previews, as the frame's report button and the card button show them.
void showDepositReport(const Session &session, QWidget *parent, const DepositFilter &filter);
void showBarcodeCard(QWidget *parent, const QString &code, const QString &lastName);

} // namespace tarvelo::cash

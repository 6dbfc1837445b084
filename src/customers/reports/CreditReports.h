#pragma once
#include "common/db/Database.h"
#include "common/report/Layout.h"
#include "customers/credit/CreditLedger.h"

#include <QVariantMap>

class QWidget;

namespace tarvelo::customers {

// The credit statement "گزارش اعتبار": the rows the ledger copied into the
// workstation's SodoZiyan, grouped by customer, with the customer's and the
// grand totals; a running balance in modes 3 and 13 when detail is asked for.
class RepEtebari : public report::Report {
public:
    RepEtebari(const db::Database &scratch, const StatementOptions &options);
    void dataInitialize() override;

private:
    db::Database m_scratch;
    StatementOptions m_options;
    int m_customers = 0;
    double m_deposits = 0;
    double m_purchases = 0;
};

// The withdrawal list by place: every line, or (totalsOnly) each place's
// total and the grand total.
class RepEtebarList : public report::Report {
public:
    struct Request {
        QString restaurant;
        QString from;
        QString to;
        int year = 0;
        bool totalsOnly = false;
    };
    RepEtebarList(const db::Database &main, Request request);
    void dataInitialize() override;

private:
    db::Database m_main;
    Request m_request;
};

// The withdrawal receipt: one block filled from the withdrawal just recorded.
// Its values come in the print job under the keys below.
class RepKasrEtebar : public report::Report {
public:
    static inline const QString kRestaurant = QStringLiteral("restaurant");
    static inline const QString kPlace = QStringLiteral("place");
    static inline const QString kName = QStringLiteral("name");
    static inline const QString kDate = QStringLiteral("date");
    static inline const QString kAmount = QStringLiteral("amount");
    static inline const QString kUser = QStringLiteral("user");
    static inline const QString kBalance = QStringLiteral("balance");

    RepKasrEtebar(const QVariantMap &job, const QString &printer, int leftMargin, int topMargin);
    void dataInitialize() override;

private:
    QVariantMap m_job;
};

// Copies the statement's rows into the scratch table and previews it.
void showStatement(const db::Database &main, const db::Database &scratch, const StatementOptions &options,
                   QWidget *parent = nullptr);

// Lets the print-route walk build the receipt by its layout name.
void registerCreditLayouts();

} // namespace tarvelo::customers

#pragma once
#include "common/db/Database.h"
#include "common/report/Layout.h"

#include <QString>
#include <QVector>

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::salestax {

enum class SalesTaxView { Daily, ByDay, ByCustomer };

// What one view lists: the period's two dates and the view. The screen's
// grid and its printout both read this one value.
struct SalesTaxQuery {
    QString from, to;
    SalesTaxView view = SalesTaxView::Daily;
};

// A row of a view: an invoice, a day or a customer name.
struct SalesTaxRow {
    QString date;
    qint64 number = 0;
    QString customer;
    double amount = 0, tax = 0;
};

// The quarter's two dates of a fiscal year (quarter 0 to 3); the fourth ends on
// 12/30 in every year, so the year's last day falls inside it.
SalesTaxQuery quarter(const QString &year, int index);

// The sales of a period by invoice date text, whatever year, cash box or state.
class SalesTaxService {
public:
    explicit SalesTaxService(const Session &session);
    QVector<SalesTaxRow> rows(const SalesTaxQuery &query) const;

private:
    const Session &m_session;
};

// The printout of a view: the rows given, numbered, with their totals.
class RepMaliyat01 : public report::Report {
public:
    RepMaliyat01(QVector<SalesTaxRow> rows, SalesTaxView view, QString restaurant, QString today);
    void dataInitialize() override;
    void noData() override;

private:
    QVector<SalesTaxRow> m_rows;
    SalesTaxView m_view;
    QString m_restaurant, m_today;
    int m_rank = 0;
};

} // namespace tarvelo::accounting::salestax

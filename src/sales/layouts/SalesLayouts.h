#pragma once
#include "common/report/Layout.h"
#include "common/report/Output.h"
#include "sales/core/SalesFilter.h"
#include "sales/core/SalesSummary.h"

namespace tarvelo::sales {

// What a sales layout gets from the form that opens it: the filter built
// once from the form's fields, and the header texts of boxes that filter
// nothing (the customer's and the dish's names). No layout reads a control.
struct SalesLayoutInput {
    const Session *session = nullptr;
    SalesFilter filter;
    QString customerName; // cmbRepNameMoshtari
    QString goodsName;    // cmbRepNameKala
    bool goodsSummary = false; // chkRepKala: one line per dish
};

// The invoice list on pages: two lines per invoice, column totals and the
// card summary at the end. `forExport` (its Send to Excel) adds the cash
// box's expenses of the range and the cash left after them.
class RptForosh : public report::Report {
public:
    static constexpr Clauses kClauses = clause::All;
    explicit RptForosh(SalesLayoutInput input, bool forExport = false);
    void dataInitialize() override;

private:
    SalesLayoutInput m_in;
    bool m_export;
};

// Expenses of a cash box (by name) dated in the range.
double cashBoxExpenses(const db::Database &main, const QString &cashBoxName, const QString &from, const QString &to);

// Goods sold on 8 cm roll paper: the lines grouped by dish (or one line per
// dish) and the cash summary of the period.
class RptForoshKalaHot : public report::Report {
public:
    static constexpr Clauses kClauses = clause::All;
    explicit RptForoshKalaHot(SalesLayoutInput input);
    void dataInitialize() override;

private:
    SalesLayoutInput m_in;
};

// Goods sold on pages: the lines grouped by dish (or one line per dish)
// with the range's totals. `forExport` lays the same rows out plainly, as
// Send to Excel writes them: no logo, dates, signatures or totals.
class RptForoshKala : public report::Report {
public:
    // The goods layouts take no fiscal year and no payment kind.
    static constexpr Clauses kClauses = clause::AllButYear & ~clause::Payment;
    RptForoshKala(SalesLayoutInput input, bool forExport = false);
    void dataInitialize() override;

private:
    SalesLayoutInput m_in;
    bool m_export;
};

// The three sales statements: the filtered invoices with their lines,
// totalled per invoice and over the report. 1: headings per invoice;
// 2: headings once per page, each line with its date, lines by dish within
// an invoice; 3: invoices within dates.
class RptForoshSorat : public report::Report {
public:
    static constexpr Clauses kClauses = clause::FiscalYear | clause::Dates | clause::CashBox | clause::OrderTaker |
                                        clause::MealTime | clause::WorkGroup | clause::Place | clause::Customer |
                                        clause::Goods | clause::TemporaryOnly | clause::Payment;
    RptForoshSorat(SalesLayoutInput input, int statement);
    void dataInitialize() override;

private:
    SalesLayoutInput m_in;
    int m_statement;
};

// The header every sales layout prints: restaurant, working date, logo
// (logo.jpg over logo.bmp over the layout's own picture).
void fillHeader(report::Report &r, const Session &session);
// A title followed by the chosen customer type, as the layouts print it.
QString titleWithType(const QString &title, const QString &type);
// The footer's four terminal slots, lblPoz1..4 beside lblCurPoz1..4.
void declareSlots(report::Section &footer, int top, int left, int right);

// Writes the card summary into the footer's four name and amount labels.
void fillCardSlots(report::Section &footer, const QVector<CardSlot> &cards);

// The preview's own buttons: Close and Send to Excel. Send to Excel writes
// the rows the preview shows (a fresh run of the same layout on the same
// filter) to an .xlsx chosen by the user, then offers to open it.
QVector<report::PreviewButton> previewButtons(std::function<std::unique_ptr<report::Report>()> make, QWidget *parent);

} // namespace tarvelo::sales

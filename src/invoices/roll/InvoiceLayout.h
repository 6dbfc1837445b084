#pragma once
// What every invoice layout starts from: the session, the route's context and
// the job; the route's printer and margins; the saved order.
#include "app/settings/PrintWalk.h"
#include "common/report/Layout.h"
#include "common/session/Session.h"
#include "invoices/fill/InvoiceJob.h"
#include "invoices/fill/RollFill.h"

#include <QSqlRecord>

namespace tarvelo::invoices {

// The parts of the payable besides the items and the discount, in the order
// the invoices that have no box for them print their rows.
inline const QStringList kOtherCharges{QStringLiteral("CurServies"), QStringLiteral("3Maliyat"),
                                       QStringLiteral("CurHamle"), QStringLiteral("CurSayer"),
                                       QStringLiteral("CurPakage")};

// Moves every control of `band` at or below `top` down by `height`, and the band's end with them.
void makeRoom(report::Section &band, int top, int height);

class InvoiceLayout : public report::Report {
public:
    InvoiceLayout(const Session &session, const app::settings::PrintContext &context);
    // Amounts and numbers print on one line: a box too narrow sets them
    // smaller rather than breaking them over lines it cannot show.
    void activate() override;

protected:
    const db::Database &db() const { return m_session.main(); }
    const Session &session() const { return m_session; }
    const app::settings::PrintContext &context() const { return m_context; }
    const InvoiceJob &job() const { return m_job; }
    const InvoiceSwitches &switches() const { return m_switches; }

    // Sets a control's printed text.
    void put(const QString &control, const QString &text);
    // The restaurant's name in a header whose design sets other boxes (the
    // date, the number) beside it: a name too long for the room beside them
    // gets a row of its own over the whole width, the rest of the header
    // moving down under it.
    void putTitle(const QString &text);
    void putColumn(const QString &control, const QSqlRecord &row, const QString &column);
    // An amount column of `row` as it prints; the sheet saved from the
    // preview gets it as a number.
    void putAmount(const QString &control, const QSqlRecord &row, const char *column);
    void putAmount(const QString &control, const QString &text, double amount);
    // The A5 invoices' amount boxes (order, total, discount, tax, charges) from `order`.
    void putA5Amounts(const QSqlRecord &order);
    // The route's printer and its left and top margins.
    void useRoutePrinter();
    // The saved order; an order that is not stored ends the fill and prints
    // nothing (InvoiceNotFound).
    QSqlRecord requireOrder() const;
    // Number, table, customer name and code, time and date of the order, the
    // boxes every invoice layout heads with.
    void putOrderIdentity(const QSqlRecord &order);
    // A caption and amount row at `top` of `band` for each of the `columns`
    // (CurServies, CurHamle, CurSayer, CurPakage, 3Maliyat, CurTakhfif) the
    // order holds (not zero), so every part of the payable prints; what lies at
    // or below `top` moves down. The amounts are named "lblCharge" + column.
    void addChargeRows(report::Section &band, int top, int left, int right, const QSqlRecord &order,
                       const QStringList &columns, int captionWidth = 1134, int rowHeight = 354);
    // Lines as the report's rows.
    void setLines(const QVector<QVariantMap> &lines);
    // The order's lines, or only the route's print group when it has one.
    QVector<QVariantMap> routeLines() const;
    // A kitchen ticket's lines: a correction's changed lines of this order,
    // else the order's lines; thinned to the route's print group.
    QVector<QVariantMap> ticketLines() const;

private:
    bool m_titleRow = false; // the name's own row, added once
    const Session &m_session;
    app::settings::PrintContext m_context;
    InvoiceJob m_job;
    InvoiceSwitches m_switches;
};

} // namespace tarvelo::invoices

#pragma once
#include "accounting/partyreports/PartyBalances.h"
#include "common/report/Layout.h"

namespace tarvelo::accounting::partyreports {

// What the two party printouts share: the heading block, alternate shading of
// the lines, page sums carried from page to page and the total balance.
class PartyLayout : public report::Report {
protected:
    // A column of the lines: its heading, its control and width, and the
    // data field it shows (none where the detail's format writes the text).
    struct Column {
        const char16_t *head;
        const char *name;
        int width;
        const char *field = nullptr;
        bool money = false;
    };
    PartyLayout(const Session &session, const QVector<Column> &columns);
    // The detail band: one cell a column, every cell shaded in turn.
    report::Section &detailBand();
    // Adds a line's amounts to the running sums (called from the detail's format).
    void addLine(double debit, double credit);
    static QString balanceText(double debit, double credit);
    static QString sideText(double debit, double credit);
    void fillHeading();
    report::Place columnPlace(const QString &name, int top, int height) const;
    // A line's or a sum's cell in that column.
    report::Place cellPlace(const QString &name, int top, int height) const;

    const Session &m_session;
    int m_rank = 0;
    double m_debit = 0, m_credit = 0;

private:
    QHash<QString, report::Place> m_places;
    QVector<Column> m_columns;
    bool m_shaded = false; // kept between runs of one layout object
    // The sums before the line being laid out: the page footer of a page that
    // a line overflows must not count that line.
    double m_debitBefore = 0, m_creditBefore = 0;
    bool m_lineOpen = false;
};

// The party list as printed: the rows the screen's list shows for the same
// filter, with balances when the list showed them.
class RptAcc : public PartyLayout {
public:
    RptAcc(const Session &session, PartyFilter filter, bool showBalance);
    void dataInitialize() override;

private:
    PartyFilter m_filter;
    bool m_showBalance;
};

// One party's voucher lines as printed, with a running balance: the lines the
// screen's detail shows for the same party and filter.
class RptAccRiz : public PartyLayout {
public:
    RptAccRiz(const Session &session, QString code, QString name, PartyFilter filter);
    void dataInitialize() override;

private:
    QString m_code, m_name;
    PartyFilter m_filter;
};

} // namespace tarvelo::accounting::partyreports

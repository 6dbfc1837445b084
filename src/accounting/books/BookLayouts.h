#pragma once
#include "accounting/books/Books.h"
#include "common/db/Database.h"
#include "common/report/Layout.h"

namespace tarvelo::accounting::books {

// What every book prints above and below its rows; the form fills it from
// the range it handed to the service, so a layout reads no control.
struct BookHeading {
    QString company;
    QString reportDate; // empty when no report date is wanted
    QString title;      // e.g. "دفتر كل" with the kind appended
    QString period;     // "دوره گزارش از تاريخ ..."
    QString numbers;    // "از سند شماره ..." for a number range
    QString fromCodes, fromNames, toCodes, toNames; // ledger: the ends of the account range
    // Ledger: the from ends of the centre and floating ranges on the code
    // line, their to ends on the to-code line.
    QString fromCentreFloating, toCentreFloating;
    Signatures signatures;
};

// The title suffix for a kind of voucher.
QString includedKind(VoucherKind kind);

// The general ledger: one row per voucher line with its running balance,
// the brought-forward above the first row and the two total lines.
class RepDaftar : public report::Report {
public:
    RepDaftar(LedgerResult ledger, const BookHeading &heading);
    void dataInitialize() override;
    void noData() override { cancel(); }

private:
    LedgerResult m_ledger;
    BookHeading m_heading;
};

class JournalSource;

// The journal: per voucher its number and date, one row per general account
// and side, its description, and the grand totals. Its rows are read as the
// pages need them; the totals are carried along and print after the last.
class RepDayDaftarNew : public report::Report {
public:
    RepDayDaftarNew(const db::Database &db, const ReportRange &range, const BookHeading &heading);
    ~RepDayDaftarNew() override;
    void dataInitialize() override;
    void noData() override { cancel(); }

private:
    db::Database m_db;
    ReportRange m_range;
    BookHeading m_heading;
    std::shared_ptr<JournalSource> m_rows;
};

// The trial balance: the shown rows of every level down to the chosen one,
// and the totals of the chosen level's rows.
class RepTestTaraz : public report::Report {
public:
    RepTestTaraz(const TrialBalance &trial, const BookHeading &heading);
    void dataInitialize() override;
    void noData() override { cancel(); }

private:
    TrialBalance m_trial;
    BookHeading m_heading;
};

} // namespace tarvelo::accounting::books

#pragma once
#include "accounting/search/VoucherSearch.h"
#include "accounting/turnover/Turnover.h"
#include "common/report/Layout.h"

#include <QHash>

namespace tarvelo::accounting::search {

// The page-header texts every printout of the form carries.
struct PrintHeader {
    QString company, reportDate, year;
    QString desc; // the voucher kind (and level) phrase
};

// The turnover the grid shows, plain or grouped by cost centre (or by
// floating code: the twin layout).
struct TurnoverPrint {
    PrintHeader header;
    bool byFloating = false;
    bool grouped = false, newPagePerGroup = false, grandTotal = false;
    books::Level level = books::Level::Col;
    QString fromCode, toCode;       // the from-code and to-code lines
    QString fromRange, toRange;     // the centre (or floating) range lines
    QHash<QString, QString> groupNames; // centre or floating code -> name
    QVector<turnover::TurnoverRow> rows;
};

class RptSearch : public report::Report {
public:
    explicit RptSearch(const TurnoverPrint &print);
    void dataInitialize() override;
    void noData() override { cancel(); }

private:
    TurnoverPrint m_print;
};

// The vouchers found by their description, as the grid lists them.
struct FoundVouchersPrint {
    PrintHeader header;
    QVector<FoundRow> rows;
};

class RptSearchDS : public report::Report {
public:
    explicit RptSearchDS(const FoundVouchersPrint &print);
    void dataInitialize() override;
    void noData() override { cancel(); }

private:
    FoundVouchersPrint m_print;
};

// The vouchers of one drilled account, or the voucher lines found by the
// other searches (grouped by cost centre for the centre search).
struct VoucherLinesPrint {
    PrintHeader header;
    bool drill = true;
    QString account;                 // the drilled account's caption
    QVector<DrillRow> drillRows;
    bool byCentre = false;
    QHash<QString, QString> centreNames;
    QVector<FoundRow> lineRows;
};

class RptSearchSC : public report::Report {
public:
    explicit RptSearchSC(const VoucherLinesPrint &print);
    void dataInitialize() override;
    void noData() override { cancel(); }

private:
    VoucherLinesPrint m_print;
};

// " مشمول اسناد ... " and " در سطح ... ", as the printouts' description line reads.
QString kindPhrase(VoucherKind kind);
QString levelPhrase(books::Level level);

} // namespace tarvelo::accounting::search

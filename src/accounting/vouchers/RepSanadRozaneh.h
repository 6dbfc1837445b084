#pragma once
#include "common/db/Database.h"
#include "common/report/Layout.h"

#include <QHash>
#include <QVariantMap>

class QWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::vouchers {

// Where the signatures print: under every page, only at the end, or nowhere.
enum class SignaturePlace { AllPages, EndOnly, None };

struct VoucherPrintRequest {
    bool finalVoucher = false;    // 15: a final voucher by its final number; 10: a temporary one
    int number = 0;
    QString date, description;    // printed in the heading as given
    bool byCoding = true;         // lines ordered by their codes
    bool showReportDate = true;
    QString reportDate;
    SignaturePlace signatures = SignaturePlace::AllPages;
    bool directToPrinter = false;

    // The request as the editor and the voucher list hand it over by name.
    static VoucherPrintRequest fromModeMap(const QVariantMap &mode, const QString &today);
};

// The printout of one voucher as a journal voucher: its lines grouped by
// general and subsidiary account, each general line carrying the account's
// total on that side, the grand totals and the signatures. Reads only.
class RepSanadRozaneh : public report::Report {
public:
    RepSanadRozaneh(const Session &session, const VoucherPrintRequest &request);
    void dataInitialize() override;
    void noData() override;

private:
    QString sideTotal(const QString &col, bool debit) const;
    QString colName(const QString &col) const;
    QString moeenName(const QString &col, const QString &moeen) const;
    QString tafsiliName(const QString &col, const QString &moeen, const QString &tafsili) const;

    db::Database m_db;
    int m_year;
    QString m_restaurant, m_user;
    VoucherPrintRequest m_request;
    QHash<QString, double> m_debits, m_credits;
    QHash<QString, QString> m_names, m_markaz, m_joze;
    int m_colCounter = 0, m_compactCounter = 0;
};

// Opens the printout from a request by name: a modal preview window, or, for
// a direct print, the default printer and nothing returned.
QWidget *openVoucherPrintout(Session &session, const QVariantMap &mode, QWidget *parent);

} // namespace tarvelo::accounting::vouchers

#pragma once
#include "common/report/Layout.h"
#include "hall/core/Contracts.h"
#include "hall/printouts/ContractFrame.h"

#include <QStringList>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::hall {

// "فاكتور فروش خدمات": the contract's service lines as a sales invoice, with
// the discount off and tax and duties at the printing user's rates.
class RepTalarQarar2 : public report::Report {
public:
    RepTalarQarar2(const db::Database &db, QString restaurant, int userCode, ContractPrint print);
    void dataInitialize() override;
    QStringList warnings() const { return m_warnings; }

private:
    void footer(report::Section &s);
    const db::Database &m_db;
    QString m_restaurant;
    int m_userCode;
    ContractPrint m_print;
    double m_vatRate = 0;
    double m_dutiesRate = 0;
    QStringList m_warnings;
};

// What the menu printout lists: a title and its lines, given by the opener.
struct MenuPrintout {
    struct Line {
        QString name;
        double count = 0;
        double percent = 0;
        QString text;
    };
    QString title;
    QVector<Line> lines;

    // A contract's menu lines under its package's name.
    static MenuPrintout ofContract(const db::Database &db, qint64 contractId, const QString &packageName);
    // A package's own dishes.
    static MenuPrintout ofPackage(const db::Database &db, qint64 packageId);
};

// "گزارش از منوي انتخابي": one line per dish under the restaurant's name.
class RepTalarMenu : public report::Report {
public:
    RepTalarMenu(QString restaurant, MenuPrintout menu);
    void dataInitialize() override;

private:
    QString m_restaurant;
    MenuPrintout m_menu;
};

// The contract list tab's filter, as the tab hands it to its printouts.
struct ContractListFilter {
    ContractFilter filter;
    bool depositLeftOut = false; // chkVadieh: the received column leaves out the deposit
    QVariantMap toValue() const;
    static ContractListFilter fromValue(const QVariant &value);
};

// "گزارش قراردادها": the full list (two lines a contract) or the summary.
class RepTalarQararList : public report::Report {
public:
    RepTalarQararList(const Session &session, ContractListFilter filter, bool full);
    void dataInitialize() override;

private:
    const Session &m_session;
    ContractListFilter m_filter;
    bool m_full;
};

} // namespace tarvelo::hall

#pragma once
// The pick lists of the chart, (code, name) rows in code order: the general
// codes of a working year, the subsidiaries of one general, the details of
// one subsidiary, and the floating codes and cost centres, kept for every
// year alike. Reads only; the code list beside the voucher lines shows them.
#include "common/db/Database.h"

#include <QPair>
#include <QString>
#include <QVector>

namespace tarvelo::accounting::core {

using CodeRows = QVector<QPair<QString, QString>>;

class ChartCodeLists {
public:
    ChartCodeLists(const db::Database &main, int year);

    CodeRows generals() const;
    CodeRows subsidiaries(const QString &col) const;
    CodeRows details(const QString &col, const QString &moeen) const;
    CodeRows floatingCodes() const;
    CodeRows centres() const;

private:
    CodeRows rows(const QString &sql, const QVariantList &params = {}) const;

    const db::Database &m_db;
    int m_year;
};

} // namespace tarvelo::accounting::core

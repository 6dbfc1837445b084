#pragma once
// The warehouse document form's report of document lines: one query for
// the grid and its printout, so both list the same lines in the same order.
#include "common/db/Database.h"

#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QVector>

namespace tarvelo::stock {

struct LineReportFilter {
    bool purchases = true;   // purchase lines, else consumption lines
    bool byParty = true;     // first key the party code, else the goods name
    bool thenByDate = true;  // second key the date, else the goods name
    QString dateFrom, dateTo; // compared as texts, both ends included
    QString partyCode;        // empty: every party
    QString goodsCode;        // empty: every goods item
};

// The lines of fiscal year `year` under `filter`, all columns of the line table.
QVector<QSqlRecord> reportLines(const db::Database &main, int year, const LineReportFilter &filter);

// Party names by code, retired parties included. The form names a person by
// the person flag; the printout by an empty company name.
enum class PartyNaming { ByPersonFlag, ByEmptyCompanyName };
QHash<qint64, QString> partyNames(const db::Database &main, PartyNaming naming);

} // namespace tarvelo::stock

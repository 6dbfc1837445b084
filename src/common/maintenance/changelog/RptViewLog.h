#pragma once
#include "common/report/Layout.h"

#include <QSqlRecord>
#include <QVector>

namespace tarvelo::maintenance {

// The printout of the change log: one group per logged copy with its lines.
class RptViewLog : public report::Report {
public:
    RptViewLog(QString restaurantName, QVector<QSqlRecord> rows);
    void dataInitialize() override;

private:
    QString m_restaurant;
    QVector<QSqlRecord> m_rows;
};

} // namespace tarvelo::maintenance

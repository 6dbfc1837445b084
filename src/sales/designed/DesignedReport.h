#pragma once
#include "common/db/RowStamp.h"
#include "common/db/Database.h"
#include "common/report/Layout.h"
#include "sales/core/SalesFilter.h"

#include <QByteArray>
#include <QSqlRecord>
#include <QVariantMap>

namespace tarvelo::sales {

// A user-designed report: a JSON document naming one of the fixed read-only
// datasets, its parameters, conditions, sort and the columns to print. It
// carries no SQL and no connection: every field is checked against the
// dataset's columns and every value is bound.
//
//   {"title": "...", "dataset": "orders", "page": "A4" | "A4Landscape" | "roll",
//    "parameters": [{"name": "from", "caption": "...", "type": "text" | "number"}],
//    "conditions": [{"field": "DateSefaresh", "op": ">=", "parameter": "from"},
//                   {"field": "Ghatee", "op": "=", "value": 1}],
//    "sort": [{"field": "DateSefaresh", "descending": false}],
//    "columns": [{"field": "NumberSefaresh", "heading": "...", "width": 1000,
//                 "format": "#,##0", "sum": true}]}
struct DesignedParameter {
    QString name, caption;
    bool number = false;
};
struct DesignedCondition {
    QString field, op, parameter;
    QVariant value;
};
struct DesignedColumn {
    QString field, heading, format;
    int width = 1500; // twips, 1 to kWidestColumn
    bool sum = false;
    static constexpr int kWidestColumn = 20000;
};

class DesignedReport {
public:
    // Throws UserRefusal naming what is wrong in the document.
    static DesignedReport parse(const QByteArray &json);
    static QStringList datasets();
    // The columns a dataset offers, for the structured editor.
    static QStringList datasetColumns(const QString &dataset);

    QString title, dataset, page = QStringLiteral("A4");
    QVector<DesignedParameter> parameters;
    QVector<DesignedCondition> conditions;
    QVector<QPair<QString, bool>> sort; // field, descending
    QVector<DesignedColumn> columns;

    QByteArray toJson() const;
    // The bound query for the given parameter values (missing ones refused).
    SqlQuery query(const QVariantMap &values) const;
};

// The document laid out by the report engine: headings in the page header,
// one detail line per row, sums in the report footer.
class DesignedLayout : public report::Report {
public:
    DesignedLayout(const db::Database &main, DesignedReport report, QVariantMap values, QString restaurantName);
    void dataInitialize() override;

private:
    db::Database m_db;
    DesignedReport m_report;
    QVariantMap m_values;
};

// The register of designed reports in tblRepPoya. Every row is one report;
// the same name or file may be registered twice.
struct DesignedEntry {
    qint64 id = 0;
    QString farsiName, source;
    // The row's version from the read that listed it, for its change or delete.
    std::optional<db::Loaded> version;
};

class DesignedReportRegister {
public:
    explicit DesignedReportRegister(const db::Database &main) : m_db(main) {}
    QVector<DesignedEntry> list() const;
    // Reads and checks the file before anything is written.
    qint64 importFile(const QString &file, const QString &farsiName) const;
    qint64 save(const QString &farsiName, const QString &source, const DesignedReport &report) const;
    // A registration as the list showed it (`listed`, its version): one
    // another workstation changed or deleted since is refused.
    void update(qint64 id, const DesignedReport &report, const db::Loaded &listed) const;
    // Deletes that registration only.
    void remove(qint64 id, const db::Loaded &listed) const;
    DesignedReport load(qint64 id) const;

private:
    db::Database m_db;
};

} // namespace tarvelo::sales

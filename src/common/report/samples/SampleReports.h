#pragma once
#include "common/report/Layout.h"

#include <QStringList>

namespace tarvelo::report::samples {

// A grouped list on A4 pages: sales lines grouped by category, with the
// category's count and sum under each group and the grand total at the end.
// Rows: columns Category, Code, Name, Qty, Amount. Shows the page header,
// "page n of m", group summaries, a per-row hook and the no-data hook.
class SalesByCategory : public Report {
public:
    SalesByCategory(std::shared_ptr<DataSource> rows, QString title);
    void dataInitialize() override;
    void noData() override;
    int rowsMarked = 0; // rows the per-row hook marked as returns

private:
    std::shared_ptr<DataSource> m_rows;
    QString m_title;
};

// A roll ticket 3898 twips wide: title, an optional line under it, the
// number block with a barcode, the item lines, the total, and an optional
// message. Empty optional parts hide their bands, leaving no gap.
class RollTicket : public Report {
public:
    struct Line {
        QString name;
        double count = 1;
        double amount = 0;
    };
    struct Ticket {
        QString restaurant;
        QString subtitle;   // empty: its band is hidden
        QString number;
        QString date;
        QString message;    // empty: its band is hidden
        bool showNumberBlock = true;
        QVector<Line> lines;
    };

    explicit RollTicket(Ticket ticket);
    void dataInitialize() override;

private:
    Ticket m_ticket;
};

// Rows for the grouped list: `count` lines over `categories` categories,
// sorted by category, amounts reproducible from the row number.
std::shared_ptr<MemorySource> salesRows(int count, int categories = 12);

} // namespace tarvelo::report::samples

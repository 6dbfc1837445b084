#pragma once
#include "common/report/Document.h"

#include <memory>
#include <optional>

namespace tarvelo::report {

// One page as the page-by-page outputs receive it.
struct LaidOutPage {
    int index = 0;               // 0-based
    Page page;
    QVector<Band> bands;         // the bands printed on it, in print order
    QVector<int> pageCountItems; // items that print the page count: empty until the count is known
};

// Gives a page its page-count texts once the number of pages is known.
void setPageCount(LaidOutPage &page, int total);

// Lays out a report one page after another: runs activate() and
// dataInitialize(), calls noData() when there is no row, then prints the
// bands over the rows as far as the page asked for. Rows are read as the
// pages need them, so the first page of a year costs what the first page of
// a day does. A report that cancels itself gives no page.
class PageStream {
public:
    explicit PageStream(Report &report);
    ~PageStream();
    PageStream(const PageStream &) = delete;
    PageStream &operator=(const PageStream &) = delete;

    // Runs the fill (done by next() if not called); false when the report cancelled itself.
    bool open();
    // The next page in order; nullopt after the last one or when the report cancelled itself.
    std::optional<LaidOutPage> next();
    bool atEnd() const;
    bool cancelled() const;
    // Whether some page prints the number of pages (known only at the end).
    bool printsPageCount() const;
    QString title() const;
    QString printerName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Lays out a whole report: the recording output that tests read. A cancelled
// report gives a document with `cancelled` set and no page.
class Engine {
public:
    static Document run(Report &report);
};

inline Document run(Report &report) { return Engine::run(report); }

} // namespace tarvelo::report

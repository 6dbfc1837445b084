#pragma once
#include "common/report/Engine.h"

#include <QHash>
#include <QImage>

#include <deque>
#include <memory>

class QTemporaryFile;

namespace tarvelo::report {

// The pages of a report as far as they are laid out, for the outputs that
// turn back (the preview, a printer that asks for every page's size first):
// the first pages stay in memory, later ones go to a temporary file and are
// read back one at a time, so a year of pages costs disk, not memory. Page
// counts are given to each page as it is read once the last page is laid out.
class PageSpool : public print::PageSource {
public:
    // Lays out from `stream`, which must outlive the spool.
    explicit PageSpool(PageStream &stream);
    // Holds an already laid-out document.
    explicit PageSpool(Document document);
    ~PageSpool() override;
    PageSpool(const PageSpool &) = delete;
    PageSpool &operator=(const PageSpool &) = delete;

    // Lays out up to page `index` (0-based); false when the report has fewer pages.
    bool layoutTo(int index);
    // Lays out one more page; false at the end.
    bool layoutNext();
    void layoutAll();
    bool complete() const;
    bool cancelled() const;
    int laidOut() const { return int(m_sizes.size()); }

    // The page as printed (page counts filled once known); empty past the laid-out pages.
    Page page(int index) const;
    QVector<Band> bands(int index) const;
    // Everything, as the recording output holds it (lays out the rest).
    Document document();
    QString title() const { return m_title; }
    QString printerName() const { return m_printerName; }

    // print::PageSource: the number of pages lays out the rest first.
    int pageCount() const override;
    QSizeF pageSizeTwips(int page) const override;
    bool isRoll(int page) const override;
    void paintPage(QPainter &painter, int page) const override;

private:
    void keep(LaidOutPage page);
    const LaidOutPage &load(int index) const;

    PageStream *m_stream = nullptr;
    QString m_title;
    QString m_printerName;
    bool m_complete = false;
    bool m_cancelled = false;
    QVector<QSizeF> m_sizes;
    bool m_roll = false; // every page of a report is on the same paper
    QVector<LaidOutPage> m_memory;        // the first pages
    std::unique_ptr<QTemporaryFile> m_file; // later pages
    QVector<qint64> m_offsets;            // per spilled page, from the first spilled one
    QHash<qint64, QImage> m_images;       // pictures by key, written once
    mutable std::deque<LaidOutPage> m_recent; // pages read back lately
};

} // namespace tarvelo::report

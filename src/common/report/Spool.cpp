/*
 * Stores the pages of a report as they are laid out and hands them back by index. layoutNext pulls
 * one page from the stream and keep puts it in memory or, past the first 48, in a temporary file;
 * load finds it again in either place. Pages must be kept in index order, because a page's place
 * in the file is worked out from its index. page() adds the total number of pages once the layout
 * is complete. Some const methods lay out further pages to get their answer.
 */
#include "common/report/Spool.h"

#include "common/core/AppError.h"

#include <QDataStream>
#include <QDir>
#include <QPainter>
#include <QTemporaryFile>

namespace tarvelo::report {

namespace {
// The pages kept on disk could not be written (a full or read-only temporary
// folder): said in the user's words, with the file it concerns.
QString spoolNotWritten(const QString &file)
{
    return QStringLiteral("صفحات گزارش در فايل موقت نوشته نشد؛ فضاي ديسك را بررسي نماييد: ") + file;
}

// Pages kept in memory before the rest go to the file: a day's report never touches the disk.
constexpr int kMemoryPages = 48;
// Pages read back from the file and held for a while, so that repainting one does not read it
// again.
constexpr size_t kRecentPages = 6;

// The order and integer widths here must match readItem exactly, as the file carries no field
// names. A picture is written as its cache key, with 0 for none or a null one.
void writeItem(QDataStream &out, const Item &it)
{
    out << qint8(it.kind) << it.control << it.section << qint32(it.band) << qint32(it.page) << it.rect << it.text
        << it.value << it.font.family << it.font.pointSize << it.font.bold << it.font.italic << it.font.underline
        << qint8(it.align) << it.rightToLeft << it.wordWrap << it.opaque << it.border << it.foreColor << it.backColor
        << it.line << it.penTwips << (!it.image || it.image->isNull() ? qint64(0) : it.image->cacheKey());
}

// The enums and numbers are read into the fixed-width types writeItem used and converted
// afterwards. A picture's key must be in `images` already, else the item gets a null picture;
// keep() sees to that by adding keys before it writes.
Item readItem(QDataStream &in, const QHash<qint64, QImage> &images)
{
    Item it;
    qint8 kind = 0, align = 0;
    qint32 band = 0, page = 0;
    qint64 image = 0;
    in >> kind >> it.control >> it.section >> band >> page >> it.rect >> it.text >> it.value >> it.font.family
        >> it.font.pointSize >> it.font.bold >> it.font.italic >> it.font.underline >> align >> it.rightToLeft
        >> it.wordWrap >> it.opaque >> it.border >> it.foreColor >> it.backColor >> it.line >> it.penTwips >> image;
    it.kind = Item::Kind(kind);
    it.align = Align(align);
    it.band = band;
    it.page = page;
    if (image)
        it.image = std::make_shared<const QImage>(images.value(image));
    return it;
}

} // namespace

// Keeps a pointer to the stream without owning it, so the stream must outlive the spool. If the
// stream does not open, the spool is cancelled and complete at once, with no pages.
PageSpool::PageSpool(PageStream &stream) : m_stream(&stream)
{
    m_cancelled = !stream.open();
    m_title = stream.title();
    m_printerName = stream.printerName();
    m_complete = m_cancelled;
}

// All pages stay in memory here, however many there are, so load never turns to a file for such a
// spool.
PageSpool::PageSpool(Document document) : m_title(document.title), m_printerName(document.printerName)
{
    m_cancelled = document.cancelled;
    m_complete = true;
    QVector<QVector<Band>> bands(document.pages.size());
    // Bands come in one list for the whole document and are sorted out by page. One whose page
    // does not exist is dropped: with three pages, only 0 to 2 are taken.
    for (const Band &b : std::as_const(document.bands))
        if (b.page >= 0 && b.page < bands.size())
            bands[b.page] << b;
    for (int i = 0; i < document.pages.size(); ++i) {
        LaidOutPage p;
        p.index = i;
        p.page = std::move(document.pages[i]);
        p.bands = std::move(bands[i]);
        m_sizes << p.page.size;
        m_roll = p.page.roll;
        m_memory << std::move(p);
    }
}

PageSpool::~PageSpool() = default;

bool PageSpool::complete() const { return m_complete; }

bool PageSpool::cancelled() const { return m_cancelled; }

// False means there is no further page, whether the report ended or cancelled itself; cancelled()
// tells the two apart.
bool PageSpool::layoutNext()
{
    if (m_complete || !m_stream)
        return false;
    std::optional<LaidOutPage> page = m_stream->next();
    if (!page) {
        m_complete = true;
        if (m_stream->cancelled()) {
            // A layout that cancels itself half-way prints nothing, as a whole run would.
            m_cancelled = true;
            m_sizes.clear();
            m_memory.clear();
            m_offsets.clear();
            m_recent.clear();
            // Closes the temporary file and, as QTemporaryFile does by default, deletes it.
            m_file.reset();
        }
        return false;
    }
    keep(std::move(*page));
    return true;
}

// layoutTo(0) on a new spool lays out one page. A negative index lays out nothing and returns
// false, as does an index past the report's end.
bool PageSpool::layoutTo(int index)
{
    while (laidOut() <= index && layoutNext()) {
    }
    return index >= 0 && index < laidOut();
}

void PageSpool::layoutAll()
{
    while (layoutNext()) {
    }
}

void PageSpool::keep(LaidOutPage page)
{
    m_sizes << page.page.size;
    m_roll = page.page.roll;
    if (m_memory.size() < kMemoryPages) {
        m_memory << std::move(page);
        return;
    }
    // The file is made when the 49th page arrives, index 48, and serves all later ones.
    if (!m_file) {
        m_file = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("tarvelo-pages-XXXXXX")));
        if (!m_file->open())
            throw AppError(errors::BadFileName, spoolNotWritten(m_file->fileTemplate()));
    }
    // load moves the position in this same file when it reads, so each write has to go back to the
    // end first.
    m_file->seek(m_file->size());
    m_offsets << m_file->pos();
    QDataStream out(m_file.get());
    // Writer and reader name the same stream version, as the encoding of Qt's types can differ
    // between versions.
    out.setVersion(QDataStream::Qt_6_0);
    // A picture (the logo on every page) is one shared image: the file holds its key only.
    for (const Item &it : std::as_const(page.page.items))
        if (it.image && !it.image->isNull() && !m_images.contains(it.image->cacheKey()))
            m_images.insert(it.image->cacheKey(), *it.image);
    out << qint32(page.index) << page.page.size << qint32(page.page.items.size());
    for (const Item &it : std::as_const(page.page.items))
        writeItem(out, it);
    out << qint32(page.bands.size());
    for (const Band &b : std::as_const(page.bands))
        out << b.section << qint8(b.kind) << qint32(b.page) << b.top << b.height;
    out << page.pageCountItems;
    // Checked once for the whole page: a QDataStream keeps its first error until it is reset.
    if (out.status() != QDataStream::Ok)
        throw AppError(errors::BadFileName, spoolNotWritten(m_file->fileName()));
}

// The reference points into m_memory or m_recent and may go stale at the next load or keep, so
// callers copy what they need at once. The index must be within laidOut(), which page() and
// bands() check first.
const LaidOutPage &PageSpool::load(int index) const
{
    if (index < m_memory.size())
        return m_memory[index];
    for (const LaidOutPage &p : m_recent)
        if (p.index == index)
            return p;
    LaidOutPage p;
    // With 48 pages in memory, page 50 is entry 2 of the offsets.
    const int spilled = index - int(m_memory.size());
    m_file->seek(m_offsets[spilled]);
    QDataStream in(m_file.get());
    in.setVersion(QDataStream::Qt_6_0);
    qint32 stored = 0, items = 0, bands = 0;
    in >> stored >> p.page.size >> items;
    p.index = stored;
    p.page.roll = m_roll;
    p.page.items.reserve(items);
    for (int i = 0; i < items; ++i)
        p.page.items << readItem(in, m_images);
    in >> bands;
    for (int i = 0; i < bands; ++i) {
        Band b;
        qint8 kind = 0;
        qint32 page = 0;
        in >> b.section >> kind >> page >> b.top >> b.height;
        b.kind = SectionKind(kind);
        b.page = page;
        p.bands << b;
    }
    in >> p.pageCountItems;
    // The newest read goes in front and the oldest read drops off the back; a page found in the
    // list keeps its place.
    m_recent.push_front(std::move(p));
    if (m_recent.size() > kRecentPages)
        m_recent.pop_back();
    return m_recent.front();
}

Page PageSpool::page(int index) const
{
    if (index < 0 || index >= laidOut())
        return {};
    // A copy, so that the stored page stays as it was laid out. Before completion the total is not
    // yet known and is not filled in.
    LaidOutPage p = load(index);
    if (m_complete)
        setPageCount(p, laidOut());
    return std::move(p.page);
}

QVector<Band> PageSpool::bands(int index) const
{
    if (index < 0 || index >= laidOut())
        return {};
    return load(index).bands;
}

Document PageSpool::document()
{
    // Everything is laid out first, so that each page() below carries the final count.
    layoutAll();
    Document d;
    d.title = m_title;
    d.printerName = m_printerName;
    d.cancelled = m_cancelled;
    for (int i = 0; i < laidOut(); ++i) {
        d.pages << page(i);
        d.bands += bands(i);
    }
    return d;
}

int PageSpool::pageCount() const
{
    // The count is known only after the last page, so asking for it lays out the whole report,
    // even through a const spool.
    const_cast<PageSpool *>(this)->layoutAll();
    return laidOut();
}

QSizeF PageSpool::pageSizeTwips(int page) const
{
    const_cast<PageSpool *>(this)->layoutTo(page);
    // An index past the end gives a default-constructed size instead of failing.
    return m_sizes.value(page);
}

bool PageSpool::isRoll(int page) const
{
    const_cast<PageSpool *>(this)->layoutTo(page);
    return m_roll;
}

// Paints only pages already laid out and does nothing for others, unlike pageSizeTwips, which lays
// out up to the page. The report:: prefix reaches the free function that this member's name hides.
void PageSpool::paintPage(QPainter &painter, int index) const
{
    if (index < 0 || index >= laidOut())
        return;
    // What is painted is what the recording holds: the page with its page count.
    report::paintPage(painter, page(index));
}

} // namespace tarvelo::report

/*
 * Builds a report's layout in memory and answers lookups on it. The report owns its sections and
 * each section owns its controls, both in the order they were added; the builder methods return
 * references so that callers can adjust what they just made. Column values come from one data
 * source, which setRows() or setQuery() replaces. A separate process-wide list collects the
 * registered layouts.
 */
#include "common/report/Layout.h"

#include "common/core/AppError.h"
#include "common/core/DataFolder.h"

#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace tarvelo::report {

QVariant RowView::value(const QString &column) const
{
    return valid() ? m_source->value(m_row, column) : QVariant();
}

bool Control::loadPicture(const QString &file)
{
    // The database test comes before the reader is created, so a database file is never opened as
    // an image.
    if (!QFileInfo::exists(file) || DataFolder::isDatabaseFile(file))
        return false;
    QImageReader reader(file);
    QImage image = reader.read();
    if (image.isNull())
        return false;
    // Assigned only after a successful decode, so a failed load leaves the earlier picture in
    // place.
    picture = image;
    return true;
}

bool Control::loadDataFolderPicture(const QString &fileName)
{
    return loadPicture(DataFolder::file(fileName));
}

// Each control has its own heap allocation, so the returned reference stays valid when later
// additions make the vector grow.
Control &Section::add(std::unique_ptr<Control> control)
{
    m_controls.push_back(std::move(control));
    return *m_controls.back();
}

Control &Section::label(const QString &name, Place place, const QString &text)
{
    auto c = std::make_unique<Control>(ControlKind::Label, name, place);
    c->text = text;
    return add(std::move(c));
}

Control &Section::field(const QString &name, const QString &dataField, Place place, const QString &format)
{
    auto c = std::make_unique<Control>(ControlKind::Field, name, place);
    c->dataField = dataField;
    c->format = format;
    return add(std::move(c));
}

// The control has the same kind as one made by field(); what differs is that the expression is
// filled in and dataField keeps its default.
Control &Section::expression(const QString &name, Expression expression, Place place, const QString &format)
{
    auto c = std::make_unique<Control>(ControlKind::Field, name, place);
    c->expression = std::move(expression);
    c->format = format;
    return add(std::move(c));
}

Control &Section::summary(const QString &name, const QString &dataField, Summary kind, SummaryScope scope,
                          Place place, const QString &format)
{
    Control &c = field(name, dataField, place, format);
    c.summary = kind;
    c.summaryScope = scope;
    return c;
}

Control &Section::line(const QString &name, QPointF from, QPointF to, double penTwips)
{
    // The second value is the right edge, not a width, while the fourth is a height. A line from
    // (3000, 200) to (500, 100) gets 500, 3000, 100, 100. The end points are also kept separately,
    // because this rectangle loses the slope's direction and any fractions.
    const Place place{int(std::min(from.x(), to.x())), int(std::max(from.x(), to.x())), int(std::min(from.y(), to.y())),
                      int(std::abs(to.y() - from.y()))};
    auto c = std::make_unique<Control>(ControlKind::Line, name, place);
    c->lineFrom = from;
    c->lineTo = to;
    c->penTwips = penTwips;
    return add(std::move(c));
}

Control &Section::box(const QString &name, Place place)
{
    return add(std::make_unique<Control>(ControlKind::Box, name, place));
}

Control &Section::picture(const QString &name, Place place)
{
    return add(std::make_unique<Control>(ControlKind::Picture, name, place));
}

Control &Section::barcode(const QString &name, Place place)
{
    return add(std::make_unique<Control>(ControlKind::Barcode, name, place));
}

Control &Section::pageNumber(const QString &name, Place place)
{
    return add(std::make_unique<Control>(ControlKind::PageNumber, name, place));
}

Control &Section::pageCount(const QString &name, Place place)
{
    return add(std::make_unique<Control>(ControlKind::PageCount, name, place));
}

// With duplicate names the control added first wins; no match gives nullptr.
Control *Section::find(const QString &name) const
{
    for (const auto &c : m_controls)
        if (c->name == name)
            return c.get();
    return nullptr;
}

QSizeF Paper::pageSizeTwips() const
{
    const QSizeF mm = QPageSize(size).size(QPageSize::Millimeter);
    // A twip is 1/1440 inch and an inch is 25.4 mm, so A4 at 210 x 297 mm becomes 11906 x 16838
    // after rounding. Landscape then swaps the two.
    QSizeF twips(std::round(mm.width() / 25.4 * 1440.0), std::round(mm.height() / 25.4 * 1440.0));
    if (orientation == QPageLayout::Landscape)
        twips.transpose();
    return twips;
}

int Paper::printWidth() const
{
    // A roll's width is used as given, without taking margins off. Portrait A4 with side margins
    // of 500 each gives 11906 - 1000 = 10906.
    if (roll)
        return rollWidth;
    return int(pageSizeTwips().width()) - leftMargin - rightMargin;
}

Report::Report() = default;
Report::~Report() = default;

void Report::setRoll(int widthTwips)
{
    m_paper.roll = true;
    m_paper.rollWidth = widthTwips;
}

void Report::setPage(QPageSize::PageSizeId size, QPageLayout::Orientation orientation)
{
    // Clearing the flag is what makes printWidth() use the page size again after setRoll(); the
    // stored roll width stays but is ignored.
    m_paper.roll = false;
    m_paper.size = size;
    m_paper.orientation = orientation;
}

void Report::setMargins(int left, int top, int right, int bottom)
{
    m_paper.leftMargin = left;
    m_paper.topMargin = top;
    m_paper.rightMargin = right;
    m_paper.bottomMargin = bottom;
}

Section &Report::addSection(SectionKind kind, const QString &name, int height)
{
    // Sections are allocated one by one, so references handed out earlier, and the pointers kept
    // in m_groups, survive growth of this vector.
    m_sections.push_back(std::make_unique<Section>(kind, name, height));
    return *m_sections.back();
}

Section &Report::reportHeader(int height, const QString &name) { return addSection(SectionKind::ReportHeader, name, height); }
Section &Report::pageHeader(int height, const QString &name) { return addSection(SectionKind::PageHeader, name, height); }
Section &Report::detail(int height, const QString &name) { return addSection(SectionKind::Detail, name, height); }
Section &Report::pageFooter(int height, const QString &name) { return addSection(SectionKind::PageFooter, name, height); }
Section &Report::reportFooter(int height, const QString &name) { return addSection(SectionKind::ReportFooter, name, height); }

Group Report::group(const QString &headerName, int headerHeight, const QString &footerName, int footerHeight,
                    const QString &groupField)
{
    // Header and footer are added back to back, so two calls store header 1, footer 1, header 2,
    // footer 2. Code that needs the pairing should take it from groups(), not from the section
    // order.
    Section &header = addSection(SectionKind::GroupHeader, headerName, headerHeight);
    header.groupField = groupField;
    Section &footer = addSection(SectionKind::GroupFooter, footerName, footerHeight);
    // These pointers do not own the sections; m_sections does.
    m_groups.emplace_back(&header, &footer);
    return {header, footer};
}

std::vector<Group> Report::groups() const
{
    std::vector<Group> out;
    for (const auto &[header, footer] : m_groups)
        out.push_back({*header, *footer});
    return out;
}

void Report::setRows(QVector<QSqlRecord> records)
{
    m_data = std::make_shared<RecordSource>(std::move(records));
}

void Report::setQuery(const db::Database &database, const QString &sql, const QVariantList &params)
{
    m_data = cursorSource(database, sql, params);
}

// Names are searched section by section in the order added, so a name used in two sections finds
// the control in the earlier one.
Control *Report::findControl(const QString &name) const
{
    for (const auto &s : m_sections)
        if (Control *c = s->find(name))
            return c;
    return nullptr;
}

Section *Report::findSection(const QString &name) const
{
    for (const auto &s : m_sections)
        if (s->name == name)
            return s.get();
    return nullptr;
}

// For callers that require the control: a missing name throws, where findControl() returns
// nullptr.
Control &Report::control(const QString &name) const
{
    if (Control *c = findControl(name))
        return *c;
    throw AppError(errors::SubscriptOutOfRange, QStringLiteral("No control named ") + name);
}

Section &Report::section(const QString &name) const
{
    if (Section *s = findSection(name))
        return *s;
    throw AppError(errors::SubscriptOutOfRange, QStringLiteral("No section named ") + name);
}

// Before a data source is set, this gives an invalid QVariant instead of failing.
QVariant Report::value(const QString &column) const
{
    return m_data ? m_data->value(m_row, column) : QVariant();
}

namespace {
std::vector<const RegisteredLayout *> &layoutRegistry()
{
    // A function-local static is built on first call, so layouts defined as globals in different
    // source files can register during start-up whatever order those files initialise in.
    static std::vector<const RegisteredLayout *> layouts;
    return layouts;
}
} // namespace

// Only the address is stored and nothing here removes it, so a registered layout has to outlive
// every use of the list.
RegisteredLayout::RegisteredLayout(const char *name) : m_name(name) { layoutRegistry().push_back(this); }

const std::vector<const RegisteredLayout *> &RegisteredLayout::all() { return layoutRegistry(); }

} // namespace tarvelo::report

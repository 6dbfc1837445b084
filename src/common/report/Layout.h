#pragma once
#include "common/report/DataSource.h"
#include "common/report/Fonts.h"

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace tarvelo::report {

class Report;
class Section;

// A control's place inside its section, in twips, as the layouts give it:
// left edge to right edge, then top and height.
struct Place {
    int left = 0;
    int right = 0;
    int top = 0;
    int height = 0;
    int width() const { return right - left; }
    int bottom() const { return top + height; }
};

// What two neighbouring figure boxes of a row keep between them: a blank of
// the body face, so a quantity and a price never read as one number however
// small either is set.
inline constexpr int kFigureGap = 60;

// A cell of a grid whose columns stand edge to edge, in its column: a
// figure gap inside the column's left edge, so a name that fills its
// column wraps a blank from the figure or the word of the next one.
inline Place gridCell(int left, int right, int top, int height) { return {left + kFigureGap, right, top, height}; }

enum class ControlKind { Label, Field, Line, Box, Picture, Barcode, PageNumber, PageCount };
enum class Align { Right, Center, Left };
enum class Summary { None, Sum, Count };
enum class SummaryScope { Group, Report };

// The row being laid out, as a bound expression sees it.
class RowView {
public:
    RowView(const DataSource *source, int row) : m_source(source), m_row(row) {}
    QVariant value(const QString &column) const;
    QVariant operator[](const QString &column) const { return value(column); }
    int index() const { return m_row; }
    bool valid() const { return m_source && m_source->hasRow(m_row); }

private:
    const DataSource *m_source;
    int m_row;
};

using Expression = std::function<QVariant(const RowView &)>;

// One control of a section. Fields are public so a fill routine can set
// them directly; the set... functions return the control for declaring.
class Control {
public:
    Control(ControlKind kind, QString name, Place place) : kind(kind), name(std::move(name)), place(place) {}

    ControlKind kind;
    QString name;
    Place place;
    QString text;          // what prints: a label's caption, a field's formatted value
    QString dataField;     // bound column of the report's rows
    Expression expression; // bound expression, used instead of dataField
    QString format;        // number or time pattern (Format.h)
    QVariant value;        // a field's value for the band being printed, set before its hook runs
    Align align = Align::Right;
    // Paragraph direction of a text with no Persian letter (a figure, a Latin
    // word). Every text holding a Persian letter is laid out right to left
    // whatever this says (readFromTheRight in Document.h), a caption's leading
    // colon (":شماره", as the old layouts were drawn) moved to its end so it
    // still shows at the left, beside its value.
    bool rightToLeft = false;
    FontSpec font;
    QColor foreColor = Qt::black;
    QColor backColor = Qt::white;
    bool opaque = false;   // background filled with backColor
    bool visible = true;
    bool canGrow = false;  // taller than designed when the text needs it
    bool canShrink = false;// shorter (down to nothing) when empty
    bool wordWrap = true;
    bool border = false;
    Summary summary = Summary::None;
    SummaryScope summaryScope = SummaryScope::Group;
    QPointF lineFrom, lineTo; // lines, in section coordinates
    double penTwips = 15;
    QImage picture;

    Control &setText(const QString &value) { text = value; return *this; }
    Control &setFormat(const QString &value) { format = value; return *this; }
    Control &setAlign(Align value) { align = value; return *this; }
    Control &setFont(const FontSpec &value) { font = value; return *this; }
    Control &setFontSize(double points) { font.pointSize = points; return *this; }
    Control &setBold(bool value = true) { font.bold = value; return *this; }
    Control &setVisible(bool value) { visible = value; return *this; }
    Control &setCanGrow(bool value = true) { canGrow = value; return *this; }
    Control &setCanShrink(bool value = true) { canShrink = value; return *this; }
    Control &setWordWrap(bool value) { wordWrap = value; return *this; }
    Control &setBorder(bool value = true) { border = value; return *this; }
    Control &setOpaque(const QColor &back) { opaque = true; backColor = back; return *this; }
    Control &setRightToLeft(bool value = true) { rightToLeft = value; return *this; }
    Control &setExpression(Expression value) { expression = std::move(value); return *this; }
    Control &setSummary(Summary value, SummaryScope scope = SummaryScope::Group)
    {
        summary = value;
        summaryScope = scope;
        return *this;
    }
    // Loads a picture file; false (and no picture change) when it cannot be read.
    bool loadPicture(const QString &file);
    // Loads a picture file of the data folder (e.g. "logo.jpg"); a missing or
    // unreadable file leaves the picture as it was and returns false; a name
    // that would leave the folder throws AppError.
    bool loadDataFolderPicture(const QString &fileName);
};

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

// A band of the report. onFormat runs each time the band is about to print
// (every row for the detail, every group for group bands, every page for
// page bands), after the row is current and before its fields are read: it
// may set texts, hide or show the band or its controls, change its height.
class Section {
public:
    Section(SectionKind kind, QString name, int height) : kind(kind), name(std::move(name)), height(height) {}

    SectionKind kind;
    QString name;
    int height;
    bool visible = true;
    bool canShrink = false; // height shrinks to the lowest printed control
    bool newPageBefore = false; // page mode: starts a new page unless the page has no rows yet
    bool repeatOnEachPage = false; // a group header: printed again atop each page its group runs onto
    QString groupField;          // group headers: the column whose change starts a group
    Expression groupExpression;  // or an expression
    std::function<void(Section &)> onFormat;

    Control &label(const QString &name, Place place, const QString &text = {});
    Control &field(const QString &name, const QString &dataField, Place place, const QString &format = {});
    Control &expression(const QString &name, Expression expression, Place place, const QString &format = {});
    Control &summary(const QString &name, const QString &dataField, Summary kind, SummaryScope scope, Place place,
                     const QString &format = {});
    Control &line(const QString &name, QPointF from, QPointF to, double penTwips = 15);
    Control &box(const QString &name, Place place);
    Control &picture(const QString &name, Place place);
    Control &barcode(const QString &name, Place place);
    Control &pageNumber(const QString &name, Place place);
    Control &pageCount(const QString &name, Place place);

    Control *find(const QString &name) const;
    const std::vector<std::unique_ptr<Control>> &controls() const { return m_controls; }

private:
    Control &add(std::unique_ptr<Control> control);
    std::vector<std::unique_ptr<Control>> m_controls;
};

// Paper: a roll of fixed width whose one page is as tall as its content, or
// pages of a standard size. Margins in twips.
struct Paper {
    bool roll = true;
    int rollWidth = 3898;
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int leftMargin = 0;
    int topMargin = 0;
    int rightMargin = 0;
    int bottomMargin = 0;

    QSizeF pageSizeTwips() const; // page mode only
    int printWidth() const;       // roll width, or page width less the side margins
};

struct Group {
    Section &header;
    Section &footer;
};

// A report layout. A layout is a subclass that declares its sections and
// controls in its constructor and fills itself in dataInitialize(); the
// engine (Engine.h) then reads its rows and lays out the pages:
//
//   class RptTicket : public Report {
//   public:
//       RptTicket() {
//           setRoll(3827);
//           reportHeader(435).label("lblName", {0, 3827, 0, 425}).setFont(FontSpec::title(12));
//           detail(425).field("txtName", "NameGhaza", {709, 3827, 0, 425}).setCanGrow();
//       }
//       void dataInitialize() override {
//           control("lblName").text = restaurantName;
//           setQuery(db, "SELECT * FROM Res_tblSefareshSub WHERE R_Sefaresh = ?", {id});
//       }
//   };
//   Document d = run(layout);  // what tests read; printCopies()/preview() for users
class Report {
public:
    Report();
    virtual ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    // --- declaring --------------------------------------------------------
    void setRoll(int widthTwips);
    void setPage(QPageSize::PageSizeId size, QPageLayout::Orientation orientation = QPageLayout::Portrait);
    void setMargins(int left, int top, int right, int bottom);
    void setLeftMargin(int twips) { m_paper.leftMargin = twips; }
    void setTopMargin(int twips) { m_paper.topMargin = twips; }
    const Paper &paper() const { return m_paper; }

    void setCaption(const QString &caption) { m_caption = caption; } // preview window title
    QString caption() const { return m_caption; }
    void setPrinterName(const QString &name) { m_printerName = name; }
    QString printerName() const { return m_printerName; }

    Section &reportHeader(int height, const QString &name = QStringLiteral("ReportHeader"));
    Section &pageHeader(int height, const QString &name = QStringLiteral("PageHeader"));
    // Groups nest in the order declared; footers print in the reverse order.
    // An empty groupField makes a band that prints once, before and after the rows.
    Group group(const QString &headerName, int headerHeight, const QString &footerName, int footerHeight,
                const QString &groupField = {});
    Section &detail(int height, const QString &name = QStringLiteral("Detail"));
    Section &pageFooter(int height, const QString &name = QStringLiteral("PageFooter"));
    Section &reportFooter(int height, const QString &name = QStringLiteral("ReportFooter"));

    // --- data -------------------------------------------------------------
    void setData(std::shared_ptr<DataSource> source) { m_data = std::move(source); }
    void setRows(QVector<QSqlRecord> records);
    void setQuery(const db::Database &database, const QString &sql, const QVariantList &params = {});
    const DataSource *data() const { return m_data.get(); }

    // --- hooks ------------------------------------------------------------
    virtual void activate() {}       // first, before the data
    virtual void dataInitialize() {} // the fill: set texts, data, paper
    virtual void noData() {}         // no row: may cancel()

    // --- while filling ----------------------------------------------------
    // Throws AppError 9 for an unknown name, as a misspelt control would.
    Control &control(const QString &name) const;
    Section &section(const QString &name) const;
    Control *findControl(const QString &name) const;
    Section *findSection(const QString &name) const;
    QVariant value(const QString &column) const; // the current row
    int rowIndex() const { return m_row; }
    int pageNumber() const { return m_page; }   // 1-based, while laying out
    void cancel() { m_cancelled = true; }        // the report prints and shows nothing
    bool cancelled() const { return m_cancelled; }

    const std::vector<std::unique_ptr<Section>> &sections() const { return m_sections; }
    std::vector<Group> groups() const;

private:
    friend class Engine;
    friend class PageStream;
    Section &addSection(SectionKind kind, const QString &name, int height);

    Paper m_paper;
    QString m_caption;
    QString m_printerName;
    std::vector<std::unique_ptr<Section>> m_sections;
    std::vector<std::pair<Section *, Section *>> m_groups;
    std::shared_ptr<DataSource> m_data;
    int m_row = -1;
    int m_page = 0;
    bool m_cancelled = false;
};

// Every layout of the program registers its name once, beside its class
// (`const RegisteredLayout registered{"RptAccVariz"};` in its source file):
// the walk over every layout finds a new one by its being registered, and
// fails it until a test reads it with every figure column at its longest.
class RegisteredLayout {
public:
    explicit RegisteredLayout(const char *name);
    RegisteredLayout(const RegisteredLayout &) = delete;
    RegisteredLayout &operator=(const RegisteredLayout &) = delete;

    const char *name() const { return m_name; }
    // Every layout registered in the program, in the order they registered.
    static const std::vector<const RegisteredLayout *> &all();

private:
    const char *m_name;
};

} // namespace tarvelo::report

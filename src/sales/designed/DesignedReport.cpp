/*
 * Turns a report design written as JSON into a checked DesignedReport, then into a parameterised
 * SELECT and a printed table, and keeps such designs in tblRepPoya. A design comes in through
 * parse(), whether from a file or from the register, and DesignedLayout builds its columns from it
 * and asks query() for the SQL when its data is initialised. Table and column names reach the SQL
 * through the fixed dataset list, operators are held to a fixed list by parse(), and condition
 * values are bound as parameters. Updates and deletes in the register take the version the caller
 * was shown and compare it under a table lock before they write.
 */
#include "sales/designed/DesignedReport.h"
#include "common/core/DataFolder.h"
#include "common/ui/FileDialog.h"
#include "common/core/AppError.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "sales/core/SalesTexts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tarvelo::sales {

namespace {
const report::RegisteredLayout registeredDesignedLayout{"DesignedLayout"};
} // namespace

namespace {

// The read-only datasets a designed report may use: what it reads from and
// the columns it may name, each mapped to its qualified column.
struct Dataset {
    QString name;
    QString from;
    // Pairs of the name a design uses and the column put in the SQL. Names must be unique within a
    // dataset: columnOf() takes the first match, and query() uses the name as the result's column
    // name.
    QVector<QPair<QString, QString>> columns;
};

// Puts the table alias before each name: alias "o" and "CurTotal" give the pair "CurTotal",
// "o.CurTotal".
QVector<QPair<QString, QString>> qualified(const QString &alias, const QStringList &names)
{
    QVector<QPair<QString, QString>> out;
    for (const QString &n : names)
        out.append({n, alias + u'.' + n});
    return out;
}

// Built on the first call and constant from then on, so the pointers findDataset() hands out stay
// valid for the life of the program. A new table or column becomes usable in designs by being
// added here; the alias in `from` must match the one given to qualified().
const QVector<Dataset> &allDatasets()
{
    static const QVector<Dataset> sets = [] {
        const QStringList orderColumns = {
            QStringLiteral("IdSefaresh"), QStringLiteral("NumberSefaresh"), QStringLiteral("DateSefaresh"),
            QStringLiteral("SaleMali"), QStringLiteral("NumSandogh"), QStringLiteral("TimeSabtSefaresh"),
            QStringLiteral("CodeMoshtari"), QStringLiteral("NameMoshtari"), QStringLiteral("ZamanSefaresh"),
            QStringLiteral("MahalServ"), QStringLiteral("SefareshGirandeh"), QStringLiteral("CodeMahaleSefaresh"),
            QStringLiteral("DescMahaleSefaresh"), QStringLiteral("TedadNafarServise"), QStringLiteral("CurSefaresh"),
            QStringLiteral("CurServies"), QStringLiteral("CurHamle"), QStringLiteral("CurPakage"), QStringLiteral("CurTakhfif"),
            QStringLiteral("CurSayer"), QStringLiteral("CurTotal"), QStringLiteral("CurDaryafti"), QStringLiteral("CurEtebari"),
            QStringLiteral("CurBaghi"), QStringLiteral("TypeSabt"), QStringLiteral("Ghatee"), QStringLiteral("ChkTasvieh")};
        // The inner join lets a line be shown and filtered with its order's number and date; a
        // line without an order does not appear.
        Dataset lines{QStringLiteral("lines"),
                      QStringLiteral("Res_tblSefareshSub l JOIN Res_tblSefaresh o ON o.IdSefaresh = l.R_Sefaresh"),
                      qualified(QStringLiteral("l"), {QStringLiteral("R_Sefaresh"), QStringLiteral("R_CodeGhaza"),
                                                      QStringLiteral("NameGhaza"), QStringLiteral("TedadSefaresh"),
                                                      QStringLiteral("MablaghVahesd"), QStringLiteral("MablaghCol"),
                                                      QStringLiteral("VahedSefaresh"), QStringLiteral("ValNoeCur")})};
        lines.columns << qualified(QStringLiteral("o"), {QStringLiteral("NumberSefaresh"), QStringLiteral("DateSefaresh"),
                                                         QStringLiteral("SaleMali"), QStringLiteral("NumSandogh")});
        return QVector<Dataset>{
            {QStringLiteral("orders"), QStringLiteral("Res_tblSefaresh o"), qualified(QStringLiteral("o"), orderColumns)},
            lines,
            {QStringLiteral("cardParts"), QStringLiteral("Res_tblPozFact p"),
             qualified(QStringLiteral("p"), {QStringLiteral("R_IdFact"), QStringLiteral("R_NumFact"), QStringLiteral("DateFact"),
                                             QStringLiteral("TypeDaryaft"), QStringLiteral("NamePoz"), QStringLiteral("Mablagh")})},
            {QStringLiteral("customers"), QStringLiteral("Res_tblMoshtari m"),
             qualified(QStringLiteral("m"), {QStringLiteral("NumberEshterak"), QStringLiteral("FirstName"), QStringLiteral("LastName"),
                                             QStringLiteral("TypeMoshtari"), QStringLiteral("Mobeil"), QStringLiteral("TelMahal"),
                                             QStringLiteral("EtebarTakhsisi")})},
            {QStringLiteral("menuItems"), QStringLiteral("Res_tblGhaza g"),
             qualified(QStringLiteral("g"), {QStringLiteral("CodeGhaza"), QStringLiteral("NameGhaza"), QStringLiteral("DasteGhaza"),
                                             QStringLiteral("MablaghGhaza"), QStringLiteral("MablaghGhaza2"),
                                             QStringLiteral("NamayeshMenu"), QStringLiteral("ResTalar")})},
        };
    }();
    return sets;
}

// The match is exact, case included; nullptr means that no such dataset exists.
const Dataset *findDataset(const QString &name)
{
    for (const Dataset &d : allDatasets())
        if (d.name == name)
            return &d;
    return nullptr;
}

// An empty result means the dataset does not offer the field, which is how parse() and the
// conditions in query() recognise a bad name.
QString columnOf(const Dataset &d, const QString &field)
{
    for (const auto &[name, column] : d.columns)
        if (name == field)
            return column;
    return {};
}

// Marked noreturn so that callers can go on to use what they have just tested, such as the dataset
// pointer, without a return of their own.
[[noreturn]] void invalid(const QString &what) { throw UserRefusal(txt::kDesignInvalid + what); }
// A name from the design file, set off from the Persian text around it.
QString quoted(const QString &name) { return QStringLiteral("\u00ab") + name + QStringLiteral("\u00bb"); }

// The operator becomes part of the SQL text and cannot be bound like a value, so parse() accepts
// these spellings alone; "LIKE" in capitals is refused.
const QStringList kOperators = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"), QStringLiteral(">"),
                                QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("like")};

} // namespace

QStringList DesignedReport::datasets()
{
    QStringList out;
    for (const Dataset &d : allDatasets())
        out << d.name;
    return out;
}

QStringList DesignedReport::datasetColumns(const QString &dataset)
{
    QStringList out;
    if (const Dataset *d = findDataset(dataset))
        for (const auto &c : d->columns)
            out << c.first;
    return out;
}

// Reads the design section by section and throws UserRefusal at the first thing it cannot accept,
// so a returned report has passed every check here. A missing section reads as an empty array:
// parameters, conditions and sort may be left out, but at least one column is required.
DesignedReport DesignedReport::parse(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // Valid JSON whose top level is an array is refused as well.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        invalid(txt::kDesignNotJson);
    const QJsonObject o = doc.object();
    DesignedReport r;
    r.title = o.value(QStringLiteral("title")).toString();
    r.dataset = o.value(QStringLiteral("dataset")).toString();
    // A4 is taken when the page is missing or is not a string; any other unknown text is refused
    // below.
    r.page = o.value(QStringLiteral("page")).toString(QStringLiteral("A4"));
    const Dataset *set = findDataset(r.dataset);
    if (!set)
        invalid(txt::kDesignBadDataset + quoted(r.dataset));
    if (!QStringList{QStringLiteral("A4"), QStringLiteral("A4Landscape"), QStringLiteral("roll")}.contains(r.page))
        invalid(txt::kDesignBadPage + quoted(r.page));
    // Must come after the null test on `set`, which the lambda dereferences.
    auto checkField = [set](const QString &field) {
        if (columnOf(*set, field).isEmpty())
            invalid(txt::kDesignBadField + quoted(field));
    };
    for (const QJsonValue &v : o.value(QStringLiteral("parameters")).toArray()) {
        const QJsonObject p = v.toObject();
        // Any type other than "number", a missing one included, makes a text parameter.
        DesignedParameter dp{p.value(QStringLiteral("name")).toString(), p.value(QStringLiteral("caption")).toString(),
                             p.value(QStringLiteral("type")).toString() == QStringLiteral("number")};
        if (dp.name.isEmpty())
            invalid(txt::kDesignParameterUnnamed);
        r.parameters << dp;
    }
    // Read after the parameters, because a condition may name one only if it has been declared.
    for (const QJsonValue &v : o.value(QStringLiteral("conditions")).toArray()) {
        const QJsonObject c = v.toObject();
        DesignedCondition dc{c.value(QStringLiteral("field")).toString(), c.value(QStringLiteral("op")).toString(),
                             c.value(QStringLiteral("parameter")).toString(), c.value(QStringLiteral("value")).toVariant()};
        checkField(dc.field);
        // A missing operator reads as empty text and is refused here as well.
        if (!kOperators.contains(dc.op))
            invalid(txt::kDesignBadOperator + quoted(dc.op));
        // A parameter takes precedence over a fixed value; the value is required only when no
        // parameter is named.
        if (!dc.parameter.isEmpty()) {
            bool declared = false;
            for (const DesignedParameter &p : r.parameters)
                declared = declared || p.name == dc.parameter;
            if (!declared)
                invalid(txt::kDesignBadParameter + quoted(dc.parameter));
        } else if (!c.contains(QStringLiteral("value"))) {
            invalid(txt::kDesignConditionNoValueStart + quoted(dc.field) + txt::kDesignConditionNoValueEnd);
        }
        r.conditions << dc;
    }
    for (const QJsonValue &v : o.value(QStringLiteral("sort")).toArray()) {
        const QJsonObject s = v.toObject();
        // The sort field must belong to the dataset but need not be among the printed columns,
        // since query() orders by the table column. Without "descending" the order is ascending.
        checkField(s.value(QStringLiteral("field")).toString());
        r.sort.append({s.value(QStringLiteral("field")).toString(), s.value(QStringLiteral("descending")).toBool()});
    }
    for (const QJsonValue &v : o.value(QStringLiteral("columns")).toArray()) {
        const QJsonObject c = v.toObject();
        DesignedColumn dc;
        dc.field = c.value(QStringLiteral("field")).toString();
        // Without a heading the field name is printed.
        dc.heading = c.value(QStringLiteral("heading")).toString(dc.field);
        dc.format = c.value(QStringLiteral("format")).toString();
        // The default also replaces a width that is not a whole number, so 10.5 gives 1500, while
        // 0 and negative widths reach the test below and are refused.
        dc.width = c.value(QStringLiteral("width")).toInt(1500);
        dc.sum = c.value(QStringLiteral("sum")).toBool();
        checkField(dc.field);
        if (dc.width <= 0 || dc.width > DesignedColumn::kWidestColumn)
            invalid(txt::kDesignBadWidth + quoted(dc.field));
        r.columns << dc;
    }
    if (r.columns.isEmpty())
        invalid(txt::kDesignNoColumns);
    return r;
}

// Writes the keys parse() reads, so a saved design can be loaded again. Defaults filled in by
// parse() are written out, and keys it does not know are gone.
QByteArray DesignedReport::toJson() const
{
    QJsonObject o{{QStringLiteral("title"), title}, {QStringLiteral("dataset"), dataset}, {QStringLiteral("page"), page}};
    QJsonArray ps, cs, ss, cols;
    for (const DesignedParameter &p : parameters)
        ps.append(QJsonObject{{QStringLiteral("name"), p.name}, {QStringLiteral("caption"), p.caption},
                              {QStringLiteral("type"), p.number ? QStringLiteral("number") : QStringLiteral("text")}});
    for (const DesignedCondition &c : conditions) {
        QJsonObject j{{QStringLiteral("field"), c.field}, {QStringLiteral("op"), c.op}};
        // One of the two is written, never both, with the same precedence as in parse().
        if (!c.parameter.isEmpty())
            j.insert(QStringLiteral("parameter"), c.parameter);
        else
            j.insert(QStringLiteral("value"), QJsonValue::fromVariant(c.value));
        cs.append(j);
    }
    for (const auto &[field, descending] : sort)
        ss.append(QJsonObject{{QStringLiteral("field"), field}, {QStringLiteral("descending"), descending}});
    for (const DesignedColumn &c : columns)
        cols.append(QJsonObject{{QStringLiteral("field"), c.field}, {QStringLiteral("heading"), c.heading},
                                {QStringLiteral("format"), c.format}, {QStringLiteral("width"), c.width},
                                {QStringLiteral("sum"), c.sum}});
    o.insert(QStringLiteral("parameters"), ps);
    o.insert(QStringLiteral("conditions"), cs);
    o.insert(QStringLiteral("sort"), ss);
    o.insert(QStringLiteral("columns"), cols);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Builds the SELECT from the design and the values entered for its parameters. Orders with the
// column CurTotal, the condition DateSefaresh >= a parameter and a descending sort on CurTotal
// give "SELECT o.CurTotal AS CurTotal FROM Res_tblSefaresh o WHERE o.DateSefaresh >= ? ORDER BY
// o.CurTotal DESC", with the entered date as the one bound value.
SqlQuery DesignedReport::query(const QVariantMap &values) const
{
    const Dataset *set = findDataset(dataset);
    if (!set)
        invalid(txt::kDesignBadDataset + quoted(dataset));
    QStringList selected, where, order;
    // The alias is the plain field name, because the layout's detail fields look up their data by
    // that name.
    for (const DesignedColumn &c : columns)
        selected << columnOf(*set, c.field) + QStringLiteral(" AS ") + c.field;
    SqlQuery q;
    for (const DesignedCondition &c : conditions) {
        const QString column = columnOf(*set, c.field);
        if (column.isEmpty())
            invalid(txt::kDesignBadField + quoted(c.field));
        QVariant value = c.value;
        if (!c.parameter.isEmpty()) {
            value = values.value(c.parameter);
            // A parameter left empty stops the report instead of dropping its condition, which
            // would list more rows than were asked for.
            if (!value.isValid() || value.toString().isEmpty())
                throw UserRefusal(txt::kDesignParameterMissing + c.parameter);
            // Number parameters are bound as a double, so an entered "12" is compared as 12 and
            // not as text.
            for (const DesignedParameter &p : parameters)
                if (p.name == c.parameter && p.number)
                    value = value.toDouble();
        }
        // Operators come from a fixed list, never from the text as typed.
        where << column + u' ' + (c.op == QStringLiteral("like") ? QStringLiteral("LIKE") : c.op) + QStringLiteral(" ?");
        // Appended in the same pass as its "?", which keeps the bound values in the order of the
        // placeholders.
        q.params << value;
    }
    // The order of the list is the order of precedence: the second field decides only between rows
    // equal in the first.
    for (const auto &[field, descending] : sort)
        order << columnOf(*set, field) + (descending ? QStringLiteral(" DESC") : QString());
    q.sql = QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + set->from;
    // Conditions are joined with AND, so a row must meet all of them; without conditions the whole
    // dataset is listed.
    if (!where.isEmpty())
        q.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    if (!order.isEmpty())
        q.sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    return q;
}

// --- layout ------------------------------------------------------------------

DesignedLayout::DesignedLayout(const db::Database &main, DesignedReport report, QVariantMap values, QString restaurantName)
    : m_db(main), m_report(std::move(report)), m_values(std::move(values))
{
    // The paper is chosen first, as everything placed below depends on its print width.
    if (m_report.page == QStringLiteral("roll"))
        setRoll(4535);
    else
        setPage(QPageSize::A4, m_report.page == QStringLiteral("A4Landscape") ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (m_report.page != QStringLiteral("roll"))
        setMargins(400, 400, 400, 400);
    setCaption(m_report.title);
    // Taken after the paper and the margins are set; the title boxes and the columns are measured
    // from it.
    const int w = paper().printWidth();
    // Boxes are given as left, right, top and height. The column headings start at 780 and are 300
    // high, so they end at 1080, inside this height; moving them down means raising it.
    report::Section &h = pageHeader(1100);
    h.label(QStringLiteral("lblName"), {0, w, 0, 350}, restaurantName).setAlign(report::Align::Center).setBold();
    h.label(QStringLiteral("lblTitle"), {0, w, 380, 350}, m_report.title).setAlign(report::Align::Center).setBold();
    report::Section &d = detail(300);
    report::Section &f = reportFooter(400);
    // Columns wider together than the paper are narrowed alike, as a design
    // that does not fit is scaled as a whole: none is dropped off the edge.
    qint64 designed = 0;
    for (const DesignedColumn &c : m_report.columns)
        designed += std::max(0, c.width);
    // With a print width of 5000 and columns of 6000 and 4000, the scale is 0.5 and they become
    // 3000 and 2000. A design narrower than the paper keeps its widths and is not stretched.
    const double scale = designed > w ? double(w) / double(designed) : 1.0;
    // Columns are placed from the right edge towards the left, so the design's first column is the
    // rightmost one, as a right-to-left table reads.
    int right = w;
    for (const DesignedColumn &c : m_report.columns) {
        // The scaled width is cut to a whole number, so rounding can leave a small gap at the left
        // edge but does not push a column past it; max() holds the edge at 0 in any case.
        const int left = std::max(0, right - int(std::max(0, c.width) * scale));
        h.label(QStringLiteral("h") + c.field, {left, right, 780, 300}, c.heading).setBorder();
        // A figure may fill its column: each cell keeps a figure gap from the column at its left.
        const int cellLeft = std::min(right, left + report::kFigureGap);
        d.field(QStringLiteral("txt") + c.field, c.field, {cellLeft, right, 0, 300}, c.format);
        // The total uses the same left and right as the cells above it, so the figures line up. A
        // column without a format still gets grouped whole numbers in its total.
        if (c.sum)
            f.summary(QStringLiteral("sum") + c.field, c.field, report::Summary::Sum, report::SummaryScope::Report,
                      {cellLeft, right, 50, 300}, c.format.isEmpty() ? QStringLiteral("#,##0") : c.format);
        right = left;
    }
}

void DesignedLayout::dataInitialize()
{
    // The SQL is built here and not in the constructor, so a parameter without a value is refused
    // when the data is initialised.
    const SqlQuery q = m_report.query(m_values);
    setQuery(m_db, q.sql, q.params);
}

// --- register ----------------------------------------------------------------

namespace {
// What a registration's writers check of it: the whole row.
const QStringList kEntryColumns{QStringLiteral("IdRep"), QStringLiteral("FarsiName"), QStringLiteral("NameAndAddress"),
                                QStringLiteral("ReportDocument")};
// Has to stay below kEntryColumns: globals of one source file are initialised from top to bottom,
// and this one is built from that list.
const QString kStampedEntry = db::stampedRowRead(QStringLiteral("tblRepPoya"), kEntryColumns, QStringLiteral("IdRep"));
} // namespace

// The values are read by position, so the order of kEntryColumns matters. The document is selected
// although it is not returned as such, because the version made from the row covers it; update()
// and remove() expect that version back.
QVector<DesignedEntry> DesignedReportRegister::list() const
{
    QVector<DesignedEntry> out;
    for (const QSqlRecord &r : m_db.rows(QStringLiteral("SELECT ") + kEntryColumns.join(QStringLiteral(", "))
                                         + QStringLiteral(" FROM tblRepPoya ORDER BY IdRep")))
        out.append({r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString(), db::listedVersion(r, kEntryColumns)});
    return out;
}

// Checks the path, the name and the kind of file before opening it, and parses the content before
// save() writes anything, so a refused design leaves no row behind.
qint64 DesignedReportRegister::importFile(const QString &file, const QString &farsiName) const
{
    if (file.isEmpty())
        throw UserRefusal(txt::kDesignNeedsPath);
    if (farsiName.isEmpty())
        throw UserRefusal(txt::kDesignNeedsName);
    if (DataFolder::isDatabaseFile(file))
        throw UserRefusal(ui::kDatabaseFileRefused);
    QFile f(file);
    // The size is tested before the content is read; a file of exactly 1,048,576 bytes is still
    // accepted.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 1024 * 1024)
        throw UserRefusal(txt::kDesignFileUnreadable + file);
    return save(farsiName, file, DesignedReport::parse(f.readAll()));
}

// Adds a new row on each call, so saving under a name already in use gives a second entry;
// changing an existing one goes through update().
qint64 DesignedReportRegister::save(const QString &farsiName, const QString &source, const DesignedReport &report) const
{
    if (farsiName.isEmpty())
        throw UserRefusal(txt::kDesignNeedsName);
    return db::inTransaction(m_db, openWrite(OpenWrite::DesignedReports), [&] {
        // What is stored is the checked report written out again, not the text of the imported
        // file. The source is cut to its first 255 characters.
        return m_db.insert(QStringLiteral("tblRepPoya"),
                           {{QStringLiteral("FarsiName"), farsiName},
                            {QStringLiteral("NameAndAddress"), source.left(255)},
                            {QStringLiteral("ReportDocument"), QString::fromUtf8(report.toJson())}},
                           QStringLiteral("IdRep"));
    });
}

// Replaces the document alone; the name and source of the entry stay as they were. `listed` is the
// version list() gave for this row.
void DesignedReportRegister::update(qint64 id, const DesignedReport &report, const db::Loaded &listed) const
{
    db::inTransaction(m_db, openWrite(OpenWrite::DesignedReports), [&] {
        // The lock comes before the comparison: otherwise another workstation could change the row
        // between the check and the write, and its change would be overwritten unnoticed.
        db::lockTable(m_db, QStringLiteral("tblRepPoya"));
        db::refuseIfChanged(m_db, listed, kStampedEntry, {id});
        m_db.exec(QStringLiteral("UPDATE tblRepPoya SET ReportDocument = ? WHERE IdRep = ?"), {QString::fromUtf8(report.toJson()), id});
    });
}

// Takes the same steps as update(), so an entry that has changed since it was listed is not
// deleted unseen.
void DesignedReportRegister::remove(qint64 id, const db::Loaded &listed) const
{
    db::inTransaction(m_db, openWrite(OpenWrite::DesignedReports), [&] {
        db::lockTable(m_db, QStringLiteral("tblRepPoya"));
        db::refuseIfChanged(m_db, listed, kStampedEntry, {id});
        m_db.exec(QStringLiteral("DELETE FROM tblRepPoya WHERE IdRep = ?"), {id});
    });
}

// The stored text goes through parse() again, so a design naming a field that the datasets no
// longer offer is refused on loading. An empty or NULL document is refused as not being JSON.
DesignedReport DesignedReportRegister::load(qint64 id) const
{
    const QVariant doc = m_db.scalar(QStringLiteral("SELECT ReportDocument FROM tblRepPoya WHERE IdRep = ?"), {id});
    return DesignedReport::parse(doc.toString().toUtf8());
}

} // namespace tarvelo::sales

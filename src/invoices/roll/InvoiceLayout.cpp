/*
 * Gives the invoice layouts the steps they share for filling a design. A derived layout fetches
 * the order, writes its columns into controls found by name, adds rows for charges its design has
 * no box for, and hands over the item lines as the report's rows. Steps that need space go through
 * makeRoom, which shifts what lies below before new content takes its place. They work on the
 * layout's own sections, so the design has to be declared first.
 */
#include "invoices/roll/InvoiceLayout.h"

#include "common/report/Format.h"

#include <QHash>

#include <cmath>
#include <QSet>

namespace tarvelo::invoices {

// The session is held by reference, so it must outlive the layout, while the context is kept as
// the layout's own copy.
InvoiceLayout::InvoiceLayout(const Session &session, const app::settings::PrintContext &context)
    : m_session(session), m_context(context), m_job(InvoiceJob::from(context)),
      m_switches(InvoiceSwitches::from(session.settings))
{
}

void makeRoom(report::Section &band, int top, int height)
{
    for (const auto &c : band.controls()) {
        if (c->kind == report::ControlKind::Line) {
            // The higher end of a line decides: one running from 900 to 1500 stays put when room
            // is made at 1000, while one from 1000 to 1500 moves whole and keeps its slope.
            if (std::min(c->lineFrom.y(), c->lineTo.y()) >= top) {
                c->lineFrom.ry() += height;
                c->lineTo.ry() += height;
            }
        } else if (c->place.top >= top) {
            c->place.top += height;
        }
    }
    band.height += height;
}

void InvoiceLayout::activate()
{
    static const QSet<QString> oneLine{
        QStringLiteral("lblNumFact"),  QStringLiteral("lblNumFact1"), QStringLiteral("lblNumFactor"),
        QStringLiteral("lblCodeMoshtari"), QStringLiteral("lblCodeM"), QStringLiteral("lblCodeM1"),
        QStringLiteral("lblDate"),     QStringLiteral("lblTime"),     QStringLiteral("lblTotal"),
        QStringLiteral("lblTotal1"),   QStringLiteral("lblTakhfif"),  QStringLiteral("lblTakhfif1"),
        QStringLiteral("lblHamle"),    QStringLiteral("lblHamle1"),   QStringLiteral("lblDelivery"),
        QStringLiteral("lblCol"),      QStringLiteral("lblCol1"),     QStringLiteral("lblMaliyat"),
        QStringLiteral("lblMaliyat1"), QStringLiteral("lblSayer"),    QStringLiteral("lblSayer1"),
        QStringLiteral("lblBaste"),    QStringLiteral("lblPakage"),   QStringLiteral("lblPakage1"),
        QStringLiteral("lblService"),  QStringLiteral("lblService1"), QStringLiteral("lblServies"),
        QStringLiteral("CurServies"),  QStringLiteral("lblSefaresh"), QStringLiteral("lblSefaresh1"),
        QStringLiteral("lblNafar"),    QStringLiteral("lblMCur"),     QStringLiteral("txtCurCol"),
        QStringLiteral("txtCurVahed"), QStringLiteral("Field1"),      QStringLiteral("Field4"),
        QStringLiteral("txtTedad"),    QStringLiteral("Field3"),
        QStringLiteral("lblM1")}; // the balance sentence never breaks before its last word
    for (const auto &section : sections())
        for (const auto &c : section->controls())
            if (oneLine.contains(c->name))
                c->wordWrap = false;
            else if (c->name.startsWith(QLatin1String("lblAddress2")))
                c->rightToLeft = true; // the shop's address reads from the right, its phone at the end
}

// Picks the columns first and makes the room in one go, because labels placed before that would be
// pushed down as well. With top 1417, left 71, right 2126, a caption width of 638 and the default
// height of 354, two charges add 708 to the band, start rows at 1417 and 1771, and split each row
// at 1488: amount to the left, caption to the right.
void InvoiceLayout::addChargeRows(report::Section &band, int top, int left, int right, const QSqlRecord &order,
                                  const QStringList &columns, int captionWidth, int rowHeight)
{
    static const QHash<QString, QString> captions{
        {QStringLiteral("CurServies"), QStringLiteral(":سرويس")}, {QStringLiteral("CurHamle"), QStringLiteral(":حمل")},
        {QStringLiteral("CurSayer"), QStringLiteral(":ساير")},    {QStringLiteral("CurPakage"), QStringLiteral("بسته بندي")},
        {QStringLiteral("3Maliyat"), QStringLiteral(":ماليات")},  {QStringLiteral("CurTakhfif"), QStringLiteral(":تخفيف")}};
    QStringList shown;
    // A null column reads as 0 and is skipped like a stored zero; a negative amount is kept. The
    // rows follow the order of `columns`, not that of the record.
    for (const QString &column : columns)
        if (order.value(column).toDouble() != 0)
            shown << column;
    if (shown.isEmpty())
        return;
    makeRoom(band, top, int(shown.size()) * rowHeight);
    for (int i = 0; i < shown.size(); ++i) {
        const int rowTop = top + i * rowHeight;
        band.label(QStringLiteral("lblCapCharge") + shown[i], {right - captionWidth, right, rowTop, rowHeight},
                   captions.value(shown[i]));
        band.label(QStringLiteral("lblCharge") + shown[i], {left, right - captionWidth, rowTop, rowHeight},
                   fill::plain(order, shown[i]))
            .setWordWrap(false);
    }
}

void InvoiceLayout::put(const QString &name, const QString &text) { control(name).text = text; }

// Has three outcomes: the design's place when nothing overlaps the name, a narrowed place when the
// text fits between its neighbours on one line, and last a wrapped row of its own. Boxes are
// measured as they stand at the call, so their places and visibility should be settled before it.
void InvoiceLayout::putTitle(const QString &text)
{
    const QString name = QStringLiteral("lblName");
    put(name, text);
    report::Control &title = control(name);
    report::Section *band = nullptr;
    for (const auto &section : sections())
        for (const auto &c : section->controls())
            if (c.get() == &title)
                band = section.get();
    // The text is already set, so leaving here only skips the fitting. Once the name has its own
    // row, a later call must not push the header down again.
    if (!band || m_titleRow || text.trimmed().isEmpty())
        return;
    // The room the boxes beside the name leave it on its line.
    const report::Place at = title.place;
    int left = at.left, right = at.right;
    for (const auto &c : band->controls()) {
        const report::Place &p = c->place;
        const bool beside = c.get() != &title && c->visible && c->kind != report::ControlKind::Line
                            && !(c->kind == report::ControlKind::Picture && c->picture.isNull()) && p.top < at.bottom()
                            && p.bottom() > at.top && p.left < at.right && p.right > at.left;
        if (!beside)
            continue;
        // The neighbour's middle against the name's decides which side it cuts. For a name from 0
        // to 4000, a box from 3000 to 4000 sums to 7000, more than 4000, so the right edge moves
        // to 3000 less the gap.
        if (p.left + p.right < at.left + at.right)
            left = std::max(left, p.right + report::kFigureGap);
        else
            right = std::min(right, p.left - report::kFigureGap);
    }
    if (left == at.left && right == at.right)
        return;
    if (report::neededRect(title.font, 1e6, text, false).width() <= right - left) {
        title.place.left = left;
        title.place.right = right;
        return;
    }
    const int height = std::max(at.height, int(std::ceil(report::neededRect(title.font, at.width(), text, true).height())) + 30);
    makeRoom(*band, at.top, height);
    // makeRoom has moved the title too, as it sits exactly at `top`; the copy taken earlier puts
    // it back at the start of the new space.
    title.place = at;
    title.place.height = height;
    title.wordWrap = true;
    title.rightToLeft = true; // its lines read from the right, a Latin word kept in its place
    m_titleRow = true;
}

void InvoiceLayout::putColumn(const QString &name, const QSqlRecord &row, const QString &column)
{
    put(name, fill::plain(row, column));
}

void InvoiceLayout::putAmount(const QString &name, const QSqlRecord &row, const char *column)
{
    const QVariant stored = row.value(QString::fromLatin1(column));
    put(name, fill::plain(row, QString::fromLatin1(column)));
    // A null amount stays an empty value instead of turning into 0.
    control(name).value = stored.isNull() ? QVariant() : QVariant(stored.toDouble());
}

void InvoiceLayout::putAmount(const QString &name, const QString &text, double amount)
{
    put(name, text);
    control(name).value = amount;
}

void InvoiceLayout::putA5Amounts(const QSqlRecord &o)
{
    // lblTotal and lblCol both get CurTotal here, whereas the fills in RollLayouts.cpp put
    // CurSefaresh in lblTotal.
    const std::pair<const char16_t *, const char *> boxes[] = {
        {u"lblSefaresh", "CurSefaresh"}, {u"lblTotal", "CurTotal"},   {u"lblTakhfif", "CurTakhfif"},
        {u"lblCol", "CurTotal"},         {u"lblMaliyat", "3Maliyat"}, {u"lblHamle", "CurHamle"},
        {u"lblPakage", "CurPakage"},     {u"lblService", "CurServies"}, {u"lblSayer", "CurSayer"},
    };
    for (const auto &[box, column] : boxes)
        putAmount(QString::fromUtf16(box), o, column);
}

void InvoiceLayout::useRoutePrinter()
{
    setPrinterName(m_context.printerName);
    setLeftMargin(m_context.leftMargin);
    setTopMargin(m_context.topMargin);
}

QSqlRecord InvoiceLayout::requireOrder() const
{
    std::optional<QSqlRecord> row = fill::order(db(), m_job.orderId);
    if (!row)
        throw InvoiceNotFound();
    return *row;
}

void InvoiceLayout::putOrderIdentity(const QSqlRecord &order)
{
    putColumn(QStringLiteral("lblNumFact"), order, QStringLiteral("NumberSefaresh"));
    putColumn(QStringLiteral("lblMize"), order, QStringLiteral("NumberMiz"));
    putColumn(QStringLiteral("lblMoshtari"), order, QStringLiteral("NameMoshtari"));
    putColumn(QStringLiteral("lblCodeMoshtari"), order, QStringLiteral("CodeMoshtari"));
    put(QStringLiteral("lblTime"), fill::hoursMinutes(order.value(QStringLiteral("TimeSabtSefaresh"))));
    putColumn(QStringLiteral("lblDate"), order, QStringLiteral("DateSefaresh"));
}

void InvoiceLayout::setLines(const QVector<QVariantMap> &lines) { setData(std::make_shared<LineSource>(lines)); }

QVector<QVariantMap> InvoiceLayout::routeLines() const
{
    QVector<QVariantMap> lines = fill::orderLines(db(), m_job.orderId);
    if (m_context.byPrintGroup)
        lines = fill::inPrintGroup(db(), lines, m_context.printGroup);
    return lines;
}

QVector<QVariantMap> InvoiceLayout::ticketLines() const
{
    QVector<QVariantMap> lines;
    if (m_job.correction) {
        // Only this order's changed lines, whatever else a buffer might hold.
        for (const QVariantMap &line : m_job.correctionLines) {
            // The second spelling counts only when the first key is absent, not when it is present
            // but null. A line with no owner is taken as this order's: for order 12, lines owned
            // by 12 or by nobody stay, and one owned by 13 goes.
            const QVariant owner = line.value(QStringLiteral("R_Sefaresh"), line.value(QStringLiteral("r_sefaresh")));
            if (owner.isNull() || owner.toLongLong() == m_job.orderId)
                lines << line;
        }
    } else {
        lines = fill::orderLines(db(), m_job.orderId);
    }
    if (m_context.byPrintGroup)
        lines = fill::inPrintGroup(db(), lines, m_context.printGroup);
    return lines;
}

} // namespace tarvelo::invoices

/*
 * Turns a search request into one SELECT over AccSubMaster and shapes its rows into lines for
 * display. run() first checks the typed range, then builds the condition text and its parameters
 * side by side, and last fills the result, choosing a band and a marker for each line. A refusal
 * comes back inside the result with the field to focus, not as an exception. The caption and
 * number lists supply the choices a request is made from.
 */
#include "accounting/core/LineSearch.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/VoucherStore.h"
#include "common/core/Digits.h"
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/db/TextMatch.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::core {

namespace {
using Kind = LineSearchRequest::Kind;
using Subject = LineFilter::Subject;

// Builds the ORDER BY text from constants only, since it is joined into the statement and not
// bound. For both kinds, final lines come first through FlagGhatee DESC. Order 1 and any unknown
// value take the default: a temporary search then sorts by R_NumberSanad, NumberRadif.
QString orderBy(Kind kind, int order)
{
    const QString number = kind == Kind::Temporary ? lit(u"R_NumberSanad") : kind == Kind::Final ? lit(u"R_NumberGhatee")
                                                                                              : lit(u"FlagGhatee DESC, R_NumberGhatee, R_NumberSanad");
    const QString coding = lit(u"CodeColSanad, CodeMoeenSanad, CodeTafsiliSanad");
    switch (order) {
    case 2: return number + lit(u", ") + coding;
    case 3: return lit(u"NumberRadif, ") + number;
    case 4: return coding + lit(u", ") + number;
    default: return number + lit(u", NumberRadif");
    }
}

} // namespace

// The match is on the exact caption, so a caption added to captions() needs its line here too, or
// it reads as no subject.
std::optional<Subject> LineFilter::subjectOf(const QString &caption)
{
    using namespace texts;
    if (caption == kFilterDescCoding) return Subject::CodingNames;
    if (caption == kFilterDescRow) return Subject::RowDescription;
    if (caption == kFilterEtf) return Subject::Reference;
    if (caption == kFilterDescMarkaz) return Subject::CostCentreName;
    if (caption == kFilterCol) return Subject::GeneralCode;
    if (caption == kFilterMarkaz) return Subject::CostCentreCode;
    return std::nullopt;
}

QStringList LineFilter::captions()
{
    using namespace texts;
    return {kFilterDescCoding, kFilterDescRow, kFilterEtf, kFilterDescMarkaz, kFilterCol, kFilterMarkaz};
}

LineSearch::LineSearch(const db::Database &db, int year) : m_db(db), m_year(year) {}

// Both kinds together give no numbers, because run() searches them by date only.
QList<int> LineSearch::rangeNumbers(Kind kind) const
{
    const VoucherStore store(m_db, m_year);
    if (kind == Kind::Temporary)
        return store.temporaryNumbers();
    if (kind == Kind::Final)
        return store.finalNumbers();
    return {};
}

LineSearchResult LineSearch::run(const LineSearchRequest &request) const
{
    LineSearchResult result;
    // Every call comes before the first line is added, so a refused result carries no lines.
    auto refuse = [&](const QString &text, LineSearchResult::Field focus) {
        result.refusal = text;
        result.focus = focus;
        return result;
    };
    using Field = LineSearchResult::Field;
    const QString from = request.from.trimmed(), to = request.to.trimmed();
    const QString year = QString::number(m_year);
    // With both kinds the request's byNumber is ignored and the limits are read as dates, as
    // temporary and final numbers sit in different columns.
    const bool byNumber = request.byNumber && request.kind != Kind::Both;
    if (byNumber) {
        // A number that does not read ("12abc") is a wrong range, as an empty one is.
        const reader::CodeReading fromNumber = reader::code(from, QString(), true);
        if (!fromNumber.ok())
            return refuse(texts::kBadNumberRange, Field::From);
        const reader::CodeReading toNumber = reader::code(to, QString(), true);
        if (!toNumber.ok())
            return refuse(texts::kBadNumberRange, Field::To);
        // Equal limits pass: 5 to 5 searches the single number 5.
        if (fromNumber.value > toNumber.value)
            return refuse(texts::kBadNumberRange, Field::From);
    } else {
        if (from.isEmpty())
            return refuse(texts::kBadDateRange, Field::From);
        // Dates are handled as text, here and in the BETWEEN below. That follows the calendar only
        // while they start with a four-digit year and keep a fixed width.
        if (from.left(4) != year)
            return refuse(texts::kDateRangeYear, Field::From);
        if (to.isEmpty())
            return refuse(texts::kBadDateRange, Field::To);
        if (to.left(4) != year)
            return refuse(texts::kDateRangeYear, Field::To);
        if (to < from)
            return refuse(texts::kBadDateRange, Field::From);
    }

    // The placeholders are positional: each condition appended below must add its values to
    // `params` in the same order.
    QString where = lit(u"YearWork = ?");
    QVariantList params{m_year};
    if (byNumber) {
        where += request.kind == Kind::Temporary ? lit(u" AND R_NumberSanad BETWEEN ? AND ?") : lit(u" AND R_NumberGhatee BETWEEN ? AND ?");
        // Both limits were read successfully above, so the values can be used without another
        // check.
        params << reader::code(from, QString()).value << reader::code(to, QString()).value;
    } else {
        where += lit(u" AND DateAsnad BETWEEN ? AND ?");
        params << from << to;
    }
    // Posting leaves R_NumberSanad on a line it makes final, so the number range alone would also
    // find posted lines in a temporary search; the flag keeps them out.
    if (request.kind == Kind::Temporary)
        where += lit(u" AND FlagGhatee = 0");
    else if (request.kind == Kind::Final)
        where += lit(u" AND FlagGhatee = 1");
    // A filter with an empty text counts as no filter.
    if (request.filter && !request.filter->text.isEmpty()) {
        switch (request.filter->subject) {
        case Subject::CodingNames: where += lit(u" AND ") + db::containsCondition(lit(u"DecCodeing")); break;
        case Subject::RowDescription: where += lit(u" AND ") + db::containsCondition(lit(u"DescRadif")); break;
        case Subject::Reference: where += lit(u" AND ") + db::containsCondition(lit(u"Etf")); break;
        case Subject::CostCentreName: where += lit(u" AND ") + db::containsCondition(lit(u"DescMarkaz")); break;
        case Subject::GeneralCode: where += lit(u" AND CodeColSanad = ?"); break;
        case Subject::CostCentreCode: where += lit(u" AND CodeMarkazSanad = ?"); break;
        }
        // Codes must match whole, so 11 does not find 110; the other subjects search for the text
        // inside the column. Either way one value is bound.
        const bool exact = request.filter->subject == Subject::GeneralCode || request.filter->subject == Subject::CostCentreCode;
        params << (exact ? request.filter->text : db::containsPattern(request.filter->text));
    }
    const auto rows = m_db.rows(lit(u"SELECT * FROM AccSubMaster WHERE ") + where + lit(u" ORDER BY ") + orderBy(request.kind, request.order), params);
    // Finding nothing is a refusal as well, so a result without refusal text has at least one
    // line.
    if (rows.isEmpty())
        return refuse(texts::kNothingFound, Field::None);

    // Starting at 1 gives the first numbered voucher band 0: temporary numbers 5, 5, 7 get bands
    // 0, 0, 1. Only neighbouring lines are compared, so when the order splits a voucher its parts
    // can differ: 5, 6, 7, 5 gives 0, 1, 0, 1.
    QString lastTemporary;
    int band = 1;
    for (const QSqlRecord &r : rows) {
        FoundLine l;
        l.final = r.value(lit(u"FlagGhatee")).toInt() != 0;
        l.temporaryNumber = r.value(lit(u"R_NumberSanad")).toString();
        l.finalNumber = r.value(lit(u"R_NumberGhatee")).toString();
        // Bands change with the temporary voucher, compared before any cell is emptied.
        if (l.temporaryNumber != lastTemporary) {
            lastTemporary = l.temporaryNumber;
            band = 1 - band;
        }
        l.band = band;
        if (l.final) {
            l.marker = QStringLiteral(u"ق");
            // These two numbers are left blank for display on final lines only; the band has
            // already been chosen from the stored number.
            if (l.temporaryNumber == lit(u"-1") || l.temporaryNumber == lit(u"0"))
                l.temporaryNumber.clear();
        } else {
            l.marker = QStringLiteral(u"م");
            // A temporary line shows no final number, whatever its column holds.
            l.finalNumber.clear();
        }
        l.row = r.value(lit(u"NumberRadif")).toInt();
        l.tafsili = r.value(lit(u"CodeTafsiliSanad")).toString();
        l.moeen = r.value(lit(u"CodeMoeenSanad")).toString();
        l.col = r.value(lit(u"CodeColSanad")).toString();
        l.decCodeing = r.value(lit(u"DecCodeing")).toString();
        l.descRadif = r.value(lit(u"DescRadif")).toString();
        l.etf = r.value(lit(u"Etf")).toString();
        l.debit = r.value(lit(u"Bedehkar")).toDouble();
        l.credit = r.value(lit(u"Bestankar")).toDouble();
        l.markaz = r.value(lit(u"CodeMarkazSanad")).toString();
        l.descMarkaz = r.value(lit(u"DescMarkaz")).toString();
        l.id = r.value(lit(u"IdSanad")).toLongLong();
        l.date = r.value(lit(u"DateAsnad")).toString();
        result.lines << l;
    }
    return result;
}

} // namespace tarvelo::accounting::core

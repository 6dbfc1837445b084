/*
 * Checks and completes what is typed into the voucher lines grid, one cell at a time, and knows
 * nothing of widgets. commit pads a code, looks it up and writes it to the caller's row, while
 * EntryState carries codes and captions from one cell to the next. The end-of-row checks then read
 * the same row, and toLine turns it into a voucher line. The object itself keeps no entry
 * progress, so the caller must pass the same RowCells and EntryState through the whole row.
 */
#include "accounting/vouchers/LineEntry.h"
#include "accounting/core/ChartCodeLists.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/vouchers/VoucherTexts.h"
#include "common/core/Figures.h"
#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/text/Literal.h"

#include <QLocale>

#include <cmath>

namespace tarvelo::accounting::vouchers {

namespace {
using Outcome = CellCommit::Outcome;

// Pads on the left and does not cut: "12" at width 3 gives "012", an empty text gives "000", and a
// text longer than the width comes back whole, so callers test the length first.
QString padded(const QString &text, int width) { return text.rightJustified(width, QLatin1Char('0')); }

// The columns limited to digits. Both amounts are among them, while ColJoze is not, so a floating
// code may hold other characters.
bool isCodeColumn(int column)
{
    return column == ColTafsili || column == ColMoeen || column == ColCol || column == ColDebit || column == ColCredit ||
           column == ColMarkaz;
}
} // namespace

// The settings are copied, so a later change to the caller's object has no effect here. The
// database is held by reference and must outlive this object.
LineEntry::LineEntry(const db::Database &db, int year, const core::AccountingSettings &settings)
    : m_db(db), m_year(year), m_settings(settings)
{
}

bool LineEntry::acceptsCharacter(int column, QChar c)
{
    // Control characters up to 26 pass in every column: backspace is 8, Enter is 13, and Ctrl with
    // a letter gives 1 to 26. Without this, editing keys would be blocked in the digit columns.
    if (c.unicode() <= 26)
        return true;
    if (!isCodeColumn(column))
        return true;
    // Only the ASCII digits pass; Persian and Arabic digit characters lie outside this range.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

reader::Field LineEntry::amountField(int column)
{
    return figures::field(figures::Kind::Entry, column == ColCredit ? texts::kColCredit : texts::kColDebit, false);
}

reader::Reading LineEntry::readAmount(const QString &cell, int column) { return reader::amount(cell, amountField(column)); }

// A cell that does not read counts as 0 here; oneSideMessage refuses it by
// name before its row is kept. One above the largest amount of the books
// keeps its value, for the save to refuse it by name rather than as empty.
qint64 LineEntry::amount(const QString &cell)
{
    // The column name serves only the refusal text, which is dropped here, so one name does for
    // both amount columns.
    reader::Field field{texts::kColDebit};
    field.required = false;
    const reader::Reading r = reader::amount(cell, field);
    return r.ok() ? std::llround(r.value) : 0;
}

QString LineEntry::formatAmount(double value)
{
    // The C locale leaves out group separators by default; resetting the options brings them back,
    // so 1234567 becomes "1,234,567". Fractions are rounded first: 1234.5 shows as "1,235".
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(qint64(std::llround(value)));
}

QString LineEntry::colName(const QString &col) const
{
    return m_db.scalar(lit(u"SELECT DescriptionCol FROM AccCodeCol WHERE YearWork = ? AND Col = ?"), {m_year, col}).toString();
}

QString LineEntry::moeenName(const QString &col, const QString &moeen) const
{
    return m_db.scalar(lit(u"SELECT DescriptionMoeen FROM AccCodeMoeen WHERE YearWork = ? AND R_Col = ? AND Moeen = ?"), {m_year, col, moeen})
        .toString();
}

QString LineEntry::tafsiliName(const QString &col, const QString &moeen, const QString &tafsili) const
{
    // The detail code is sought under its general and subsidiary code, so the same number under
    // another account does not match.
    return m_db.scalar(lit(u"SELECT DescriptionTafsili FROM AccCodeTafsili WHERE YearWork = ? AND R_Col = ? AND R_Moeen = ? AND Tafsili = ?"),
                       {m_year, col, moeen, tafsili})
        .toString();
}

QString LineEntry::markazName(const QString &code) const
{
    if (code.isEmpty())
        return {};
    // No year condition here or for the floating codes, unlike the account codes, which are looked
    // up per YearWork.
    return m_db.scalar(lit(u"SELECT DescriptionMarkaz FROM AccCodeMarkaz WHERE Markaz = ?"), {code}).toString();
}

QString LineEntry::jozeName(const QString &code) const
{
    if (code.isEmpty())
        return {};
    return m_db.scalar(lit(u"SELECT DescriptionJoze FROM AccCodeJoze WHERE Joze = ?"), {code}).toString();
}

// A failed commit returns before anything is written to `row`, so the cells keep their old texts.
// Lower cells are emptied only once the new code has been found.
CellCommit LineEntry::commit(int column, const QString &typed, bool changed, RowCells &row, EntryState &state) const
{
    using namespace texts;
    CellCommit out;
    QString text = typed;
    // Captures `text` by reference, so the caller gets it as it stands at the failure: an
    // undefined "12" in the general column comes back as "012", while one that is too long comes
    // back as typed.
    auto fail = [&](Outcome outcome, const QString &message) {
        out.outcome = outcome;
        out.message = message;
        out.text = text;
        return out;
    };
    auto lookupExists = [&](const char *sql, const QVariantList &params) { return m_db.scalar(QString::fromLatin1(sql), params).toInt() > 0; };

    switch (column) {
    case ColCol: {
        if (text.isEmpty())
            return fail(Outcome::Stop, kNoCode);
        if (text.size() > 3)
            return fail(Outcome::Stop, kColTooLong);
        text = padded(text, 3);
        // Padding counts as a change, so an untouched "5" is still looked up and written as "005".
        // An untouched "005" skips the lookup and leaves captions and lower cells alone.
        changed = changed || text != typed;
        state.editCol = text;
        if (changed) {
            const auto r = m_db.row(lit(u"SELECT DescriptionCol FROM AccCodeCol WHERE YearWork = ? AND Col = ?"), {m_year, text});
            if (!r)
                return fail(Outcome::Refusal, kCodeUndefined);
            state.colCaption = kCaptionCol + r->value(0).toString();
            // The subsidiary and detail cells belong to the general code above them, so a changed
            // general code empties both along with their captions.
            state.moeenCaption.clear();
            state.tafsiliCaption.clear();
            state.descCode = state.colCaption;
            row[ColMoeen].clear();
            row[ColTafsili].clear();
        }
        break;
    }
    case ColMoeen: {
        if (text.size() > 4)
            return fail(Outcome::Stop, kMoeenTooLong);
        // An empty text becomes "0000" here, whereas an empty general code is stopped.
        text = padded(text, 4);
        changed = changed || text != typed;
        state.editMoeen = text;
        // The state has no general code when the user came to this cell without committing that
        // one, so it is taken from the row.
        if (state.editCol.isEmpty())
            state.editCol = row[ColCol];
        if (changed) {
            const auto r = m_db.row(lit(u"SELECT DescriptionMoeen FROM AccCodeMoeen WHERE YearWork = ? AND R_Col = ? AND Moeen = ?"),
                                    {m_year, state.editCol, text});
            // "0000" stands for no subsidiary and is accepted even when the chart has no such row,
            // which lets Enter on an empty cell pass.
            if (!r && text != lit(u"0000"))
                return fail(Outcome::Refusal, kCodeUndefined);
            if (r) {
                state.moeenCaption = kCaptionMoeen + r->value(0).toString();
                // Fills in the general caption when that cell was not committed in this pass. The
                // name is tested first so that no bare heading appears.
                if (state.colCaption.isEmpty() && !colName(state.editCol).isEmpty())
                    state.colCaption = kCaptionCol + colName(state.editCol);
                state.descCode = state.colCaption + QLatin1Char(' ') + state.moeenCaption;
                row[ColTafsili].clear();
            }
        }
        break;
    }
    case ColTafsili: {
        if (text.size() > 6)
            return fail(Outcome::Stop, kTafsiliTooLong);
        text = padded(text, 6);
        changed = changed || text != typed;
        state.editTafsili = text;
        if (changed) {
            // The detail lookup needs both higher codes, so any the state lacks are taken from the
            // row before the query.
            if (state.editCol.isEmpty())
                state.editCol = row[ColCol];
            if (state.editMoeen.isEmpty())
                state.editMoeen = row[ColMoeen];
            const QString name = tafsiliName(state.editCol, state.editMoeen, text);
            // Existence is counted apart from the name, because a defined code with an empty name
            // would otherwise look undefined.
            const bool found = lookupExists("SELECT COUNT(*) FROM AccCodeTafsili WHERE YearWork = ? AND R_Col = ? AND R_Moeen = ? AND Tafsili = ?",
                                            {m_year, state.editCol, state.editMoeen, text});
            // As with the subsidiary, an empty cell has become "000000", which passes without a
            // chart row.
            if (!found && text != lit(u"000000"))
                return fail(Outcome::Refusal, kCodeUndefined);
            if (found) {
                state.tafsiliCaption = kCaptionTafsili + name;
                // Missing higher captions are fetched first, so that descCode holds all three
                // parts, general to detail.
                if (state.colCaption.isEmpty())
                    state.colCaption = kCaptionCol + colName(state.editCol);
                if (state.moeenCaption.isEmpty())
                    state.moeenCaption = kCaptionMoeen + moeenName(state.editCol, state.editMoeen);
                state.descCode = state.colCaption + QLatin1Char(' ') + state.moeenCaption + QLatin1Char(' ') + state.tafsiliCaption;
            }
        }
        break;
    }
    case ColDescription:
        if (!m_settings.lineDescriptionOptional && text.isEmpty())
            return fail(Outcome::Stop, kNoRowDescription);
        break;
    // Optional code: an empty text stays empty and clears the name. One to five characters are
    // padded, so "42" becomes "000042"; longer texts are looked up as typed.
    case ColJoze:
        if (!text.isEmpty() && text.size() <= 5)
            text = padded(text, 6);
        changed = changed || text != typed;
        if (changed) {
            const bool found = !text.isEmpty() && lookupExists("SELECT COUNT(*) FROM AccCodeJoze WHERE Joze = ?", {text});
            if (!found && !text.isEmpty())
                return fail(Outcome::Refusal, kJozeUndefined);
            state.descJoze = found ? jozeName(text) : QString();
        }
        break;
    case ColDebit:
    case ColCredit:
        // Shown through the one formatter as soon as the cell is left; what
        // does not read stays as typed for the row's check to name.
        if (text.isEmpty())
            text = lit(u"0");
        else if (const reader::Reading r = readAmount(text, column); r.ok())
            text = formatAmount(r.value);
        // Formatting counts as a change too: "1500" becomes "1,500" and an empty cell "0", and
        // both are written to the row.
        changed = changed || text != typed;
        break;
    // Handled like the floating code, except that the settings may forbid an empty cell.
    case ColMarkaz:
        if (m_settings.costCentreRequired && text.isEmpty())
            return fail(Outcome::Refusal, kNoMarkaz);
        if (!text.isEmpty() && text.size() <= 5)
            text = padded(text, 6);
        changed = changed || text != typed;
        if (changed) {
            const bool found = !text.isEmpty() && lookupExists("SELECT COUNT(*) FROM AccCodeMarkaz WHERE Markaz = ?", {text});
            if (!found && !text.isEmpty())
                return fail(Outcome::Refusal, kMarkazUndefined);
            state.markazCaption = found ? markazName(text) : QString();
            state.descMarkaz = state.markazCaption;
        }
        break;
    default:
        break;
    }
    out.text = text;
    // Unchanged text is accepted with `written` left false, so the caller can tell a mere pass
    // through the cell from an edit.
    if (changed) {
        row[size_t(column)] = text;
        out.written = true;
    }
    return out;
}

QString LineEntry::oneSideMessage(const RowCells &row)
{
    // Readability comes first because amount() turns an unreadable cell into 0: an unreadable
    // debit beside a credit of 500 would otherwise pass as a plain credit line.
    for (int column : {int(ColDebit), int(ColCredit)})
        if (const reader::Reading r = readAmount(row[size_t(column)], column); !r.ok())
            return r.refusal;
    const bool debit = amount(row[ColDebit]) != 0, credit = amount(row[ColCredit]) != 0;
    if (!debit && !credit)
        return core::texts::kBothZero;
    if (debit && credit)
        return core::texts::kBothFilled;
    return {};
}

// For each code a filled cell wins and is copied into the state; an empty cell falls back on the
// code the state holds. The first gap found, from general code to description, is the one
// reported. Amounts are left to oneSideMessage.
QString LineEntry::rowCompleteMessage(const RowCells &row, EntryState &state) const
{
    if (!row[ColCol].isEmpty())
        state.editCol = row[ColCol];
    if (state.editCol.isEmpty())
        return core::texts::kNoColCode;
    if (!row[ColMoeen].isEmpty())
        state.editMoeen = row[ColMoeen];
    if (state.editMoeen.isEmpty())
        return core::texts::kNoMoeenCode;
    if (!row[ColTafsili].isEmpty())
        state.editTafsili = row[ColTafsili];
    if (state.editTafsili.isEmpty())
        return core::texts::kNoTafsiliCode;
    if (!m_settings.lineDescriptionOptional && row[ColDescription].isEmpty())
        return texts::kNoRowDescription;
    return {};
}

QString LineEntry::codeTitles(const RowCells &row) const
{
    const QString col = row[ColCol], moeen = row[ColMoeen], tafsili = row[ColTafsili];
    if (col.isEmpty())
        return {};
    QString sql = lit(u"SELECT DescriptionCol, DescriptionMoeen, DescriptionTafsili FROM AccTotalCode WHERE YearWork = ? AND Col = ?");
    QVariantList params{m_year, col};
    // An empty or all-zero code means the level is absent, which AccTotalCode stores as NULL. So
    // "001" with "0000" and "000000" finds the row of the general code alone.
    const bool withMoeen = !moeen.isEmpty() && moeen != lit(u"0000");
    const bool withTafsili = !tafsili.isEmpty() && tafsili != lit(u"000000");
    // The placeholders are positional, so each value must be appended in the same order as its
    // clause.
    sql += withMoeen ? lit(u" AND Moeen = ?") : lit(u" AND Moeen IS NULL");
    if (withMoeen)
        params << moeen;
    sql += withTafsili ? lit(u" AND Tafsili = ?") : lit(u" AND Tafsili IS NULL");
    if (withTafsili)
        params << tafsili;
    const auto r = m_db.row(sql, params);
    if (!r)
        return {};
    QString caption = texts::kTitleCol + r->value(0).toString();
    if (!r->value(1).toString().isEmpty())
        caption += texts::kTitleMoeen + r->value(1).toString();
    if (!r->value(2).toString().isEmpty())
        caption += texts::kTitleTafsili + r->value(2).toString();
    return caption;
}

// Lists the codes below those in `state`, not those in the row, so the state must hold the higher
// codes before the lower lists are asked for.
QVector<QPair<QString, QString>> LineEntry::codeList(int column, const EntryState &state, QString *emptyMessage) const
{
    const core::ChartCodeLists lists(m_db, m_year);
    core::CodeRows out;
    QString empty;
    switch (column) {
    case ColCol:
        out = lists.generals();
        break;
    case ColMoeen:
        out = lists.subsidiaries(state.editCol);
        empty = texts::kListColStart + state.editCol + texts::kListNoMoeenEnd;
        break;
    case ColTafsili:
        out = lists.details(state.editCol, state.editMoeen);
        empty = texts::kListColStart + state.editCol + texts::kListNoTafsiliMiddle + state.editMoeen + texts::kListNoTafsiliEnd;
        break;
    case ColJoze:
        out = lists.floatingCodes();
        break;
    case ColMarkaz:
        out = lists.centres();
        break;
    default:
        return out;
    }
    // The message is written only when the list is empty, and it is an empty text for columns
    // without one. With rows found the caller's string is left as it was.
    if (out.isEmpty() && emptyMessage)
        *emptyMessage = empty;
    return out;
}

// Checks nothing: an unreadable amount would go in as 0, so oneSideMessage has to pass first. The
// id comes from the argument, not from the ColId cell.
core::VoucherLine LineEntry::toLine(const RowCells &row, const QString &descCode, const QString &descMarkaz, qint64 id)
{
    core::VoucherLine l;
    l.id = id;
    l.col = row[ColCol];
    l.moeen = row[ColMoeen];
    l.tafsili = row[ColTafsili];
    l.descRadif = row[ColDescription];
    l.etf = row[ColJoze];
    l.debit = double(amount(row[ColDebit]));
    l.credit = double(amount(row[ColCredit]));
    l.markaz = row[ColMarkaz];
    l.decCodeing = descCode;
    l.descMarkaz = descMarkaz;
    return l;
}

} // namespace tarvelo::accounting::vouchers

/*
 * Reads and writes the working year's general, subsidiary and detail accounts, and the cost
 * centres and floating codes, as five levels handled by the same code. Small helpers turn a level,
 * its parent codes and the year into a condition on which lists, saves and deletes build their
 * SQL. A change to one of the three account levels goes to the level's own table and to the
 * flattened AccTotalCode in one transaction. A screen takes a version, lists the rows and hands
 * the version back, to be compared before stored rows are rewritten or deleted. Voucher lines are
 * read to protect codes and natures in use.
 */
#include "accounting/chart/ChartService.h"
#include "accounting/chart/ChartTexts.h"
#include "accounting/chart/NatureTexts.h"
#include "accounting/schema/ChartYears.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/References.h"
#include "common/db/Transaction.h"
#include "common/db/YearRegister.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"

#include <QSet>

namespace tarvelo::accounting::chart {

namespace {
// An empty box is stored as the empty text, never as null.
QVariant textValue(const QString &t) { return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t); }

// The WHERE text and values that pick the level's rows in a scope (the
// working year included for the yearly levels).
struct Condition {
    // Empty when nothing restricts the rows; callers must then leave out the WHERE keyword.
    QString sql;
    // One value for each ? in sql, in the same order, because the placeholders are bound by
    // position.
    QVariantList params;
};

// For a detail panel under general code 11 and subsidiary 02, this gives "R_Col = ? AND R_Moeen =
// ?" with 11 and 02, and the year part and its value follow if the level is yearly. A level with
// neither parents nor a year gets an empty condition.
Condition scopeCondition(Level level, const Scope &scope, int year)
{
    Condition c;
    QStringList parts;
    if (level == Level::Moeen || level == Level::Tafsili) {
        parts << lit(u"R_Col = ?");
        c.params << scope.col;
    }
    if (level == Level::Tafsili) {
        parts << lit(u"R_Moeen = ?");
        c.params << scope.moeen;
    }
    if (info(level).yearly) {
        parts << lit(u"YearWork = ?");
        c.params << year;
    }
    c.sql = parts.join(lit(u" AND "));
    return c;
}

// Narrows the scope to one code. The code test is put last in the text, so its value is appended
// last as well.
Condition codeCondition(Level level, const QString &code, const Scope &scope, int year)
{
    Condition c = scopeCondition(level, scope, year);
    c.sql = c.sql.isEmpty() ? codeColumn(level) + lit(u" = ?") : c.sql + lit(u" AND ") + codeColumn(level) + lit(u" = ?");
    c.params << code;
    return c;
}

// The flattened rows of one account and those under it.
Condition totalCondition(Level level, const QString &code, const Scope &scope, int year)
{
    Condition c;
    switch (level) {
    case Level::Col:
        // Subsidiary and detail are left open on purpose: the condition for general code 11 also
        // matches the flattened rows of 11/02 and 11/02/005, so a rename reaches the copies of the
        // description they hold.
        c = {lit(u"Col = ?"), {code}};
        break;
    case Level::Moeen:
        c = {lit(u"Col = ? AND Moeen = ?"), {scope.col, code}};
        break;
    case Level::Tafsili:
        c = {lit(u"Col = ? AND Moeen = ? AND Tafsili = ?"), {scope.col, scope.moeen, code}};
        break;
    default:
        // Cost centres and floating codes have no flattened rows. Callers test for the empty text
        // and skip AccTotalCode; running a statement without the condition would hit the whole
        // table.
        return {};
    }
    c.sql += lit(u" AND YearWork = ?");
    c.params << year;
    return c;
}

// Each level's save and delete, refused in that level's own words. A
// detail code is a cash box's account as well: its delete needs the cash
// box feature's full access, and that alone.
const WriteRight kSaveColRight{"accounting.ChartService.saveCol", kAccountingFeature, 4, txt::kNewRefuseCol};
const WriteRight kSaveMoeenRight{"accounting.ChartService.saveMoeen", kAccountingFeature, 4, txt::kNewRefuseMoeen};
const WriteRight kSaveTafsiliRight{"accounting.ChartService.saveTafsili", kAccountingFeature, 4, txt::kNewRefuseTafsili};
const WriteRight kSaveMarkazRight{"accounting.ChartService.saveMarkaz", kAccountingFeature, 4, txt::kNewRefuseMarkaz};
const WriteRight kSaveJozeRight{"accounting.ChartService.saveJoze", kAccountingFeature, 4, txt::kNewRefuseJoze};
const WriteRight kRemoveColRight{"accounting.ChartService.removeCol", kAccountingFeature, 4, txt::kDelRefuseCol};
const WriteRight kRemoveMoeenRight{"accounting.ChartService.removeMoeen", kAccountingFeature, 4, txt::kDelRefuseMoeen};
const WriteRight kRemoveTafsiliRight{"accounting.ChartService.removeTafsili", kCashBoxFeature, 5, txt::kDelRefuseTafsili};
const WriteRight kRemoveMarkazRight{"accounting.ChartService.removeMarkaz", kAccountingFeature, 4, txt::kDelRefuseMarkaz};
const WriteRight kRemoveJozeRight{"accounting.ChartService.removeJoze", kAccountingFeature, 4, txt::kDelRefuseJoze};
// The year copy writes a whole year's chart, as the fiscal-year register does.
const WriteRight kCopyYearRight{"accounting.ChartService.copyYear", kAccountingFeature, 4, AccessLevels::defaultRefusal()};
// The natures decide posting and the year's closing: the nature form's own
// feature, at the level that enables its Edit.
const WriteRight kSaveNatureRight{"accounting.ChartService.saveNature", kSalesFeature, 3, AccessLevels::defaultRefusal()};

// The level's numeric value is the array index, so the entries must stand in the order of the
// Level enum, and a level added there needs an entry here and in removeRight.
const WriteRight &saveRight(Level level)
{
    static const WriteRight *rights[] = {&kSaveColRight, &kSaveMoeenRight, &kSaveTafsiliRight, &kSaveMarkazRight, &kSaveJozeRight};
    return *rights[int(level)];
}

const WriteRight &removeRight(Level level)
{
    static const WriteRight *rights[] = {&kRemoveColRight, &kRemoveMoeenRight, &kRemoveTafsiliRight, &kRemoveMarkazRight,
                                         &kRemoveJozeRight};
    return *rights[int(level)];
}

// Names a code for a refusal, innermost code first: detail code 005 under subsidiary 02 of general
// code 11 reads "005 02 11" after the level's words. deleteQuestion uses the same order.
QString levelWords(Level level, const QString &code, const Scope &scope)
{
    switch (level) {
    case Level::Col: return txt::kWordsCol + code;
    case Level::Moeen: return txt::kWordsMoeen + code + lit(u" ") + scope.col;
    case Level::Tafsili: return txt::kWordsTafsili + code + lit(u" ") + scope.moeen + lit(u" ") + scope.col;
    case Level::Markaz: return txt::kWordsMarkaz + code;
    case Level::Joze: return txt::kWordsJoze + code;
    }
    return {};
}
} // namespace

// The session is held by reference and must outlive the service. The year is read once, so a later
// change of the session's year does not reach this object; a value that is not a number becomes 0.
ChartService::ChartService(const Session &session) : m_session(session), m_year(session.fiscalYear.toInt()) {}

QVector<CodeRecord> ChartService::list(Level level, const Scope &scope, bool byDescription) const
{
    const Condition c = scopeCondition(level, scope, m_year);
    // The record loop below reads columns by position: 0 to 2 are these three, 3 is R_Col and 4 is
    // R_Moeen. A new column has to go after them, or the indexes must change too.
    QString columns = codeColumn(level) + lit(u", ") + descriptionColumn(level) + lit(u", R_IS_OLD");
    if (level == Level::Moeen || level == Level::Tafsili)
        columns += lit(u", R_Col");
    if (level == Level::Tafsili)
        columns += lit(u", R_Moeen");
    QString sql = lit(u"SELECT ") + columns + lit(u" FROM ") + tableOf(level);
    if (!c.sql.isEmpty())
        sql += lit(u" WHERE ") + c.sql;
    // Rows with equal descriptions fall back to the code, so their order stays the same from one
    // listing to the next.
    sql += lit(u" ORDER BY ")
           + (byDescription ? m_session.main().persianOrder(descriptionColumn(level)) + lit(u", ") + codeColumn(level)
                            : codeColumn(level));
    QVector<CodeRecord> out;
    for (const QSqlRecord &r : m_session.main().rows(sql, c.params)) {
        CodeRecord rec;
        rec.code = r.value(0).toString();
        rec.description = r.value(1).toString();
        rec.stored = r.value(2).toInt() != 0;
        if (level == Level::Moeen || level == Level::Tafsili)
            rec.col = r.value(3).toString();
        if (level == Level::Tafsili)
            rec.moeen = r.value(4).toString();
        out << rec;
    }
    return out;
}

QString ChartService::description(Level level, const QString &code, const Scope &scope) const
{
    const Condition c = codeCondition(level, code, scope, m_year);
    return m_session.main()
        .scalar(lit(u"SELECT ") + descriptionColumn(level) + lit(u" FROM ") + tableOf(level) + lit(u" WHERE ") + c.sql, c.params)
        .toString();
}

namespace {
// The one read behind both the version a panel takes and the comparison made at save or delete.
// Both sides must use the same text and values, or an unchanged panel could look changed. The
// ORDER BY is needed because a database promises no row order without it.
db::StampedRead panelRead(Level level, const Scope &scope, int year)
{
    const Condition c = scopeCondition(level, scope, year);
    return {lit(u"SELECT * FROM ") + tableOf(level) + (c.sql.isEmpty() ? QString() : lit(u" WHERE ") + c.sql) + lit(u" ORDER BY ")
                + codeColumn(level),
            c.params};
}
} // namespace

db::Loaded ChartService::panelVersion(Level level, const Scope &scope) const
{
    return db::loadedVersion(m_session.main(), {panelRead(level, scope, m_year)});
}

// Works in two rounds. The rows are first checked with no transaction open, which is where the
// user may be asked. Then the transaction starts, the year and table are locked and the rows are
// checked again without questions. A save that holds new rows alone skips the version comparison,
// since it rewrites nothing that was listed; the second check covers its codes.
std::optional<SaveStop> ChartService::savePanel(Level level, const Scope &scope, const QVector<PanelRow> &rows,
                                                const AskSameDescription &askSameDescription, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(saveRight(level));
    // Parents are demanded for new rows, whose insert stores the parent codes.
    const bool hasNew = std::any_of(rows.begin(), rows.end(), [](const PanelRow &r) { return r.state == PanelRow::State::New; });
    if (hasNew && (level == Level::Moeen || level == Level::Tafsili) && scope.col.isEmpty())
        throw UserRefusal(txt::kNoParentCol);
    if (hasNew && level == Level::Tafsili && scope.moeen.isEmpty())
        throw UserRefusal(txt::kNoParentMoeen);

    const db::Database &db = m_session.main();
    const Condition inScope = scopeCondition(level, scope, m_year);
    // Looks for a value in one column among the rows of the panel's scope and gives back the code
    // (0) and description (1) of a match. It serves both the duplicate code check and the
    // same-description question. The same subsidiary code under another general account is outside
    // the scope and does not count.
    const auto findIn = [&](const QString &column, const QString &value) {
        const QString where = (inScope.sql.isEmpty() ? QString() : inScope.sql + lit(u" AND ")) + column + lit(u" = ?");
        return db.row(lit(u"SELECT ") + codeColumn(level) + lit(u", ") + descriptionColumn(level) + lit(u" FROM ") + tableOf(level)
                          + lit(u" WHERE ") + where,
                      inScope.params + QVariantList{value});
    };

    // Every row is checked, and every question asked, before the transaction
    // starts: a refusal leaves the tables as they were and the panel in its mode.
    const auto checkRows = [&](bool ask) -> std::optional<SaveStop> {
        // The database cannot show codes that are still unsaved. If two new rows both carry code
        // 05, neither is found in the table, and the second is stopped because the first was
        // entered here.
        QHash<QString, QString> typedCodes; // new codes of this save, with their descriptions
        for (int i = 0; i < rows.size(); ++i) {
            const PanelRow &row = rows[i];
            // Rows in this state are passed over here and again in the write loop, so edits in
            // them are not stored.
            if (row.state == PanelRow::State::StoredOff)
                continue;
            if (!isValidCode(level, row.code))
                return SaveStop{i, txt::kDupCode + row.code + txt::kBadCodeEnd};
            if (row.state == PanelRow::State::Stored) {
                // Child rows, flattened rows and voucher lines refer to an account by its code, so
                // a changed code would cut them loose. Only the description of a stored row may
                // change.
                if (row.code != row.loadedCode)
                    return SaveStop{i, txt::kStoredCodeFixed};
                continue;
            }
            if (const auto found = findIn(codeColumn(level), row.code))
                return SaveStop{i, txt::kDupCode + found->value(0).toString() + txt::kDupWith + found->value(1).toString() + txt::kDupEnd};
            if (typedCodes.contains(row.code))
                return SaveStop{i, txt::kDupCode + row.code + txt::kDupWith + typedCodes.value(row.code) + txt::kDupEnd};
            // The second round passes false, so no dialog is open while the transaction holds its
            // locks and keeps other workstations waiting.
            if (ask && level != Level::Markaz) {
                QString sameCode;
                // A match in the table is named first; the new rows of this save are searched when
                // there is none. If several of those share the description, the hash order decides
                // which code the question names.
                if (const auto same = findIn(descriptionColumn(level), row.description))
                    sameCode = same->value(0).toString();
                else
                    for (auto it = typedCodes.cbegin(); it != typedCodes.cend(); ++it)
                        if (it.value() == row.description)
                            sameCode = it.key();
                if (!sameCode.isEmpty()) {
                    const QString question = txt::kSameDesc + txt::kSameDescCode + sameCode + txt::kSameDescDesc + row.description
                                             + txt::kSameDescEnd;
                    // Without a callback a repeated description stops the save just as a No does,
                    // with an empty message so that the caller has no error to show.
                    if (!askSameDescription || !askSameDescription(question))
                        return SaveStop{i, QString()};
                }
            }
            // Entered after the row's own checks, otherwise each row would find itself as a
            // duplicate.
            typedCodes.insert(row.code, row.description);
        }
        return std::nullopt;
    };
    if (auto stop = checkRows(true))
        return stop;

    // A code of the year's chart is stored only while the year is registered;
    // its lock before the table's, as every write of the year takes them.
    db::Transaction tx(db, grant);
    // This can refuse the save, and it comes before the table lock to keep the same lock order as
    // other writers of the year; taking them the other way round could leave two workstations
    // waiting for each other.
    if (info(level).yearly)
        db::requireRegisteredYear(db, m_session.security(), m_year);
    // From here to the commit the answers of the comparison and the second check must stay true,
    // so the lock has to come before both.
    db::lockTable(db, tableOf(level));
    // A stored row is rewritten only as the panel listed it.
    if (std::any_of(rows.begin(), rows.end(), [](const PanelRow &r) { return r.state == PanelRow::State::Stored; }))
        db::refuseIfChanged(db, loaded, {panelRead(level, scope, m_year)});
    // Another workstation may have stored one of the codes meanwhile.
    if (auto stop = checkRows(false))
        return stop;
    // A new subsidiary names its year's general account, a new detail account
    // its subsidiary: held for the write, and refused naming it when another
    // workstation deleted it since the panel listed it.
    if (std::any_of(rows.begin(), rows.end(), [](const PanelRow &r) { return r.state == PanelRow::State::New; })) {
        // The parent is looked up through the child table's key columns (year and general code).
        // The level's words end in a space meant for joining a code, hence trimmed() before they
        // go into the message.
        if ((level == Level::Moeen || level == Level::Tafsili)
            && !db::holdNamed(db, lit(u"AccCodeMoeen"), QStringList{lit(u"YearWork"), lit(u"R_Col")}, {m_year, scope.col}))
            throw db::NamedRowGone(db::goneText(txt::kWordsCol.trimmed(), scope.col), lit(u"AccCodeCol"));
        if (level == Level::Tafsili
            && !db::holdNamed(db, lit(u"AccCodeTafsili"), QStringList{lit(u"YearWork"), lit(u"R_Col"), lit(u"R_Moeen")},
                              {m_year, scope.col, scope.moeen}))
            throw db::NamedRowGone(db::goneText(txt::kWordsMoeen.trimmed(), scope.moeen + lit(u" ") + scope.col), lit(u"AccCodeMoeen"));
    }
    const QVariant year = info(level).yearly ? QVariant(m_year) : QVariant();
    // The flattened row of a lower account repeats its parents' descriptions. They are read again
    // inside the transaction because the panel's texts may be out of date after a rename
    // elsewhere; the panel's text remains only when the lookup gives no valid value.
    QString colDescription = scope.colDescription, moeenDescription = scope.moeenDescription;
    if (level == Level::Moeen || level == Level::Tafsili) {
        const QVariant d = db.scalar(lit(u"SELECT DescriptionCol FROM AccCodeCol WHERE Col = ? AND YearWork = ?"), {scope.col, m_year});
        if (d.isValid())
            colDescription = d.toString();
    }
    // A detail account's flattened row carries two parent descriptions, so the subsidiary's is
    // fetched as well, by general code, subsidiary code and year, since a subsidiary code alone
    // may occur under several general accounts.
    if (level == Level::Tafsili) {
        const QVariant d = db.scalar(lit(u"SELECT DescriptionMoeen FROM AccCodeMoeen WHERE R_Col = ? AND Moeen = ? AND YearWork = ?"),
                                     {scope.col, scope.moeen, m_year});
        if (d.isValid())
            moeenDescription = d.toString();
    }
    for (const PanelRow &row : rows) {
        if (row.state == PanelRow::State::StoredOff)
            continue;
        if (row.state == PanelRow::State::Stored) {
            const Condition c = codeCondition(level, row.loadedCode, scope, m_year);
            // The new description is bound first because SET stands before WHERE in the text; the
            // condition's values follow.
            db.exec(lit(u"UPDATE ") + tableOf(level) + lit(u" SET ") + descriptionColumn(level) + lit(u" = ? WHERE ") + c.sql,
                    QVariantList{textValue(row.description)} + c.params);
            // Carries the new description into the flattened chart. Renaming general code 11
            // rewrites DescriptionCol in its own row and in the rows of all its subsidiaries and
            // details for that year.
            const Condition t = totalCondition(level, row.loadedCode, scope, m_year);
            if (!t.sql.isEmpty())
                db.exec(lit(u"UPDATE AccTotalCode SET ") + descriptionColumn(level) + lit(u" = ? WHERE ") + t.sql,
                        QVariantList{textValue(row.description)} + t.params);
            continue;
        }
        db::ColumnValues values{{codeColumn(level), row.code}};
        if (level == Level::Moeen || level == Level::Tafsili)
            values.append({lit(u"R_Col"), scope.col});
        if (level == Level::Tafsili)
            values.append({lit(u"R_Moeen"), scope.moeen});
        values.append({descriptionColumn(level), textValue(row.description)});
        // Marks the row as stored; list() reads this column back into CodeRecord::stored.
        values.append({lit(u"R_IS_OLD"), 1});
        if (info(level).yearly)
            values.append({lit(u"YearWork"), year});
        db.insert(tableOf(level), values);
        // Each account gets one flattened row holding its own code and those above it. Subsidiary
        // 02 under 11 is written with Col 11 and Moeen 02, and its Tafsili columns are left out.
        // Cost centres and floating codes write none.
        switch (level) {
        case Level::Col:
            db.insert(lit(u"AccTotalCode"), {{lit(u"Col"), row.code}, {lit(u"DescriptionCol"), row.description}, {lit(u"YearWork"), year}});
            break;
        case Level::Moeen:
            db.insert(lit(u"AccTotalCode"), {{lit(u"Col"), scope.col}, {lit(u"DescriptionCol"), colDescription}, {lit(u"Moeen"), row.code},
                                          {lit(u"DescriptionMoeen"), row.description}, {lit(u"YearWork"), year}});
            break;
        case Level::Tafsili:
            db.insert(lit(u"AccTotalCode"), {{lit(u"Col"), scope.col}, {lit(u"DescriptionCol"), colDescription}, {lit(u"Moeen"), scope.moeen},
                                          {lit(u"DescriptionMoeen"), moeenDescription}, {lit(u"Tafsili"), row.code},
                                          {lit(u"DescriptionTafsili"), row.description}, {lit(u"YearWork"), year}});
            break;
        default:
            break;
        }
    }
    // Every row of the panel becomes visible to others at this point together; the early returns
    // and throws above leave before it.
    tx.commit();
    return std::nullopt;
}

bool ChartService::mayRemove(const AccessLevels &access, Level level)
{
    return access.allows(removeRight(level));
}

bool ChartService::mayEditNatures(const AccessLevels &access)
{
    return access.allows(kSaveNatureRight);
}

QString ChartService::deleteQuestion(Level level, const QString &code, const Scope &scope)
{
    switch (level) {
    case Level::Col: return txt::kDelAskOpen + code + txt::kDelAskColEnd;
    case Level::Moeen: return txt::kDelAskOpen + code + lit(u" ") + scope.col + txt::kDelAskMoeenEnd;
    case Level::Tafsili: return txt::kDelAskOpen + code + lit(u" ") + scope.moeen + lit(u" ") + scope.col + txt::kDelAskTafsiliEnd;
    case Level::Markaz: return txt::kDelAskMarkazOpen + code + txt::kDelAskMarkazEnd;
    case Level::Joze: return txt::kDelAskOpen + code + txt::kDelAskJozeEnd;
    }
    return {};
}

// The order matters: right, transaction, version, hold on the code's row, voucher lines, child
// codes, and then the two deletes. Counting voucher lines before the row is held would let a
// voucher naming the code slip in between the count and the delete.
void ChartService::remove(Level level, const QString &code, const Scope &scope, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(removeRight(level));

    const db::Database &db = m_session.main();
    db::Transaction tx(db, grant, tableOf(level));
    db::refuseIfChanged(db, loaded, {panelRead(level, scope, m_year)});
    const Condition c = codeCondition(level, code, scope, m_year);
    // The code's row is held before its lines are counted: a voucher save
    // naming it holds it too (FOR SHARE), so one waits for the other and the
    // later sees what the earlier committed (SQLite's write lock is held already).
    if (db.engine() == db::Engine::Postgres)
        db.rows(lit(u"SELECT 1 FROM ") + tableOf(level) + lit(u" WHERE ") + c.sql + lit(u" FOR UPDATE"), c.params);
    // Voucher lines of every year protect the code.
    if (db.tableExists(lit(u"AccSubMaster"))) {
        // This text is the whole WHERE of the voucher query. The floating-code case joins two
        // tests with OR, so a further condition added to the query would need brackets around it.
        QString where;
        QVariantList params;
        switch (level) {
        case Level::Col: where = lit(u"CodeColSanad = ?"), params = {code}; break;
        case Level::Moeen: where = lit(u"CodeColSanad = ? AND CodeMoeenSanad = ?"), params = {scope.col, code}; break;
        case Level::Tafsili:
            where = lit(u"CodeColSanad = ? AND CodeMoeenSanad = ? AND CodeTafsiliSanad = ?"), params = {scope.col, scope.moeen, code};
            break;
        case Level::Markaz: where = lit(u"CodeMarkazSanad = ?"), params = {code}; break;
        // Voucher entry keeps a line's floating code in Etf; closing and opening vouchers in CodeJozeSanad.
        case Level::Joze: where = lit(u"CodeJozeSanad = ? OR Etf = ?"), params = {code, code}; break;
        }
        // One line is enough to refuse. The sort picks the line with the lowest R_NumberSanad, so
        // the message names the same voucher each time.
        if (const auto line = db.row(lit(u"SELECT R_NumberSanad, R_NumberGhatee FROM AccSubMaster WHERE ") + where
                                         + lit(u" ORDER BY R_NumberSanad"),
                                     params)) {
            const QVariant finalNumber = line->value(1);
            // A line not (or no longer) posted has no final number: null or 0.
            const bool temporary = finalNumber.isNull() || finalNumber.toString().isEmpty() || finalNumber.toLongLong() == 0;
            // A line with R_NumberSanad 12 and R_NumberGhatee 0 is reported as temporary voucher
            // 12; with R_NumberGhatee 7 it is reported as final voucher 7.
            throw UserRefusal(levelWords(level, code, scope) + (temporary ? txt::kUsedTemporary : txt::kUsedFinal)
                              + (temporary ? line->value(0).toString() : finalNumber.toString()) + txt::kUsedEnd);
        }
    }
    // A parent keeps its children: nothing cascades.
    if (level == Level::Col
        && db.scalar(lit(u"SELECT COUNT(*) FROM AccCodeMoeen WHERE R_Col = ? AND YearWork = ?"), {code, m_year}).toInt() > 0)
        throw UserRefusal(txt::kChildrenCol);
    // Children are counted for the working year, unlike voucher lines, because each year has its
    // own chart rows. The general code is part of the test, as subsidiary 02 may exist under other
    // general accounts too.
    if (level == Level::Moeen
        && db.scalar(lit(u"SELECT COUNT(*) FROM AccCodeTafsili WHERE R_Col = ? AND R_Moeen = ? AND YearWork = ?"),
                     {scope.col, code, m_year})
                   .toInt()
               > 0)
        throw UserRefusal(txt::kChildrenMoeen);

    db.exec(lit(u"DELETE FROM ") + tableOf(level) + lit(u" WHERE ") + c.sql, c.params);
    // The flattened condition also covers rows beneath the account, which is why the child checks
    // must have passed before this runs.
    const Condition t = totalCondition(level, code, scope, m_year);
    if (!t.sql.isEmpty())
        db.exec(lit(u"DELETE FROM AccTotalCode WHERE ") + t.sql, t.params);
    tx.commit();
}

// Works on the two years given, not on the service's own year. The target year has to be
// registered, and that is tested inside the transaction, before any row is copied. The result is
// the number copyChartRows returns.
int ChartService::copyYear(int from, int to) const
{
    const Grant grant = m_session.access.grant(kCopyYearRight);
    return db::inTransaction(m_session.main(), grant, [&] {
        db::requireRegisteredYear(m_session.main(), m_session.security(), to);
        return schema::copyChartRows(m_session.main(), from, to);
    });
}

// The values fill Nature by position, so the selected columns must keep the order of its fields:
// code, description, type, group, mahiyat, mandeh.
QVector<Nature> ChartService::natures() const
{
    QVector<Nature> out;
    for (const QSqlRecord &r : m_session.main().rows(
             lit(u"SELECT Col, DescriptionCol, Type, MGroup, Mahiyat, Mandeh FROM AccCodeCol WHERE YearWork = ? ORDER BY Col"), {m_year}))
        out << Nature{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                      r.value(3).toString(), r.value(4).toString(), r.value(5).toString()};
    return out;
}

// A database without a voucher table has no vouchers, so the answer is false. In SQL a null number
// does not satisfy "<> 0", so lines with a null or 0 final number are left out, which agrees with
// what remove() calls temporary.
bool ChartService::usedInFinalVouchers(const QString &col) const
{
    const db::Database &db = m_session.main();
    if (!db.tableExists(lit(u"AccSubMaster")))
        return false;
    return db.scalar(lit(u"SELECT COUNT(*) FROM AccSubMaster WHERE CodeColSanad = ? AND R_NumberGhatee <> 0"), {col}).toInt() > 0;
}

namespace {
// Covers the natures of all general accounts of the year, so a nature changed on another account
// also refuses the save. DescriptionCol is left out, so a mere rename elsewhere does not.
const QString kStampedNatures = QStringLiteral("SELECT Col, Type, MGroup, Mahiyat, Mandeh FROM AccCodeCol WHERE YearWork = ? ORDER BY Col");
} // namespace

db::Loaded ChartService::naturesVersion() const { return db::loadedVersion(m_session.main(), kStampedNatures, {m_year}); }

// The required fields are tested before the transaction starts, as they need no database. The
// version and the voucher test run inside it, so that both describe the state the update will
// meet.
void ChartService::saveNature(const Nature &nature, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kSaveNatureRight);
    if (nature.mandeh.isEmpty())
        throw UserRefusal(txt::kNoMandeh);
    if (nature.mahiyat.isEmpty())
        throw UserRefusal(txt::kNoMahiyat);
    const db::Database &db = m_session.main();
    db::Transaction tx(db, grant, lit(u"AccCodeCol"));
    db::refuseIfChanged(db, loaded, kStampedNatures, {m_year});
    // Checked again here: a posting may have happened since Edit.
    if (usedInFinalVouchers(nature.col))
        throw UserRefusal(txt::kNatureInFinal);
    // Type and group may be left blank and pass through textValue, so a null is stored as empty
    // text. The other two were refused above when empty and are bound as they are.
    db.exec(lit(u"UPDATE AccCodeCol SET Type = ?, MGroup = ?, Mahiyat = ?, Mandeh = ? WHERE Col = ? AND YearWork = ?"),
            {textValue(nature.type), textValue(nature.group), nature.mahiyat, nature.mandeh, nature.col, m_year});
    tx.commit();
}

} // namespace tarvelo::accounting::chart

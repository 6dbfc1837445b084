/*
 * Decides which chart levels a request may pick from, reads the matching codes from the database
 * and turns a chosen row into the answer handed back. A request code goes through presetFor to an
 * opening level; CodePickerQuery::list then builds one SELECT for that level, and pickedFrom makes
 * a PickedCode of one of its rows. The level passed to pickedFrom must be the one the row was
 * listed under, because it decides which fields of the row are filled. toMap and fromMap carry the
 * answer through a QVariantMap under matching keys.
 */
#include "accounting/picker/CodePicker.h"
#include "accounting/picker/PickerTexts.h"
#include "common/core/Digits.h"
#include "common/db/TextMatch.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::picker {

namespace {
bool inAny(int code, std::initializer_list<int> codes) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

} // namespace

bool isCombined(PickLevel level) { return level == PickLevel::ColMoeen || level == PickLevel::ColMoeenTafsili; }

// The lists below share no number, so their order does not matter. A request outside them all,
// such as 209, falls through to the last line.
PickerPreset presetFor(int r)
{
    using L = PickLevel;
    // Only the voucher cells take a combined pick among the single-level requests.
    const bool takesCombined = inAny(r, {1, 2, 3});
    // Request 1 gives Col with Col, ColMoeen and ColMoeenTafsili enabled, while request 24 gives
    // Col alone.
    const auto withCombined = [&](L single) {
        return takesCombined ? PickerPreset{single, {single, L::ColMoeen, L::ColMoeenTafsili}} : PickerPreset{single, {single}};
    };
    if (inAny(r, {1, 24, 34, 40, 43, 50, 53, 60, 74, 84, 201}))
        return withCombined(L::Col);
    if (inAny(r, {2, 25, 35, 41, 44, 51, 54, 61, 75, 85, 202}))
        return withCombined(L::Moeen);
    if (inAny(r, {3, 26, 36, 42, 45, 52, 55, 62, 76, 86, 203}))
        return withCombined(L::Tafsili);
    if (inAny(r, {8, 9, 28, 77, 87, 204, 206, 207, 208}))
        return {L::Joze, {L::Joze}};
    // Cost-centre requests may also switch to Joze; the Joze requests above may not switch to
    // Markaz.
    if (inAny(r, {4, 7, 27, 37, 47, 48, 57, 58, 64, 78, 88, 205, 231}))
        return {L::Markaz, {L::Markaz, L::Joze}};
    if (r >= 210 && r <= 223)
        return {L::ColMoeen, {L::ColMoeen, L::ColMoeenTafsili}};
    // No level is opened, but every one can be chosen, so nothing is listed until the user picks a
    // level.
    return {L::None, {L::Col, L::Moeen, L::Tafsili, L::Joze, L::Markaz, L::ColMoeen, L::ColMoeenTafsili}};
}

QVariantMap PickedCode::toMap() const
{
    // The level travels as its enum number, so reordering PickLevel changes the meaning of maps
    // already stored. The keys must stay the same as those in fromMap.
    return {{lit(u"level"), int(level)},
            {lit(u"code"), code},
            {lit(u"description"), description},
            {lit(u"col"), col},
            {lit(u"colDescription"), colDescription},
            {lit(u"moeen"), moeen},
            {lit(u"moeenDescription"), moeenDescription},
            {lit(u"tafsili"), tafsili},
            {lit(u"tafsiliDescription"), tafsiliDescription},
            {lit(u"joinedCode"), joinedCode},
            {lit(u"joinedDescription"), joinedDescription}};
}

PickedCode PickedCode::fromMap(const QVariantMap &m)
{
    PickedCode p;
    // A missing level reads as 0, which is PickLevel::None; missing texts become empty strings.
    p.level = PickLevel(m.value(lit(u"level")).toInt());
    p.code = m.value(lit(u"code")).toString();
    p.description = m.value(lit(u"description")).toString();
    p.col = m.value(lit(u"col")).toString();
    p.colDescription = m.value(lit(u"colDescription")).toString();
    p.moeen = m.value(lit(u"moeen")).toString();
    p.moeenDescription = m.value(lit(u"moeenDescription")).toString();
    p.tafsili = m.value(lit(u"tafsili")).toString();
    p.tafsiliDescription = m.value(lit(u"tafsiliDescription")).toString();
    p.joinedCode = m.value(lit(u"joinedCode")).toString();
    p.joinedDescription = m.value(lit(u"joinedDescription")).toString();
    return p;
}

// Copies whatever levels the row carries, then sets code and description from the joined texts or
// from the row's own code. For a single level the joined fields stay empty.
PickedCode pickedFrom(PickLevel level, const PickRow &row)
{
    PickedCode p;
    p.level = level;
    p.col = row.col;
    p.colDescription = row.colDescription;
    p.moeen = row.moeen;
    p.moeenDescription = row.moeenDescription;
    p.tafsili = row.tafsili;
    p.tafsiliDescription = row.tafsiliDescription;
    if (isCombined(level)) {
        // The codes are joined without a separator and only the descriptions get kJoin: col 101,
        // moeen 2001 and tafsili 300001 give 1012001300001.
        p.joinedCode = row.col + row.moeen;
        p.joinedDescription = row.colDescription + txt::kJoin + row.moeenDescription;
        if (level == PickLevel::ColMoeenTafsili) {
            p.joinedCode += row.tafsili;
            p.joinedDescription += txt::kJoin + row.tafsiliDescription;
        }
        p.code = p.joinedCode;
        p.description = p.joinedDescription;
    } else {
        p.code = row.code;
        p.description = row.description;
    }
    return p;
}

CodePickerQuery::CodePickerQuery(const Session &session) : m_session(session) {}

// Builds the statement in pieces. Each condition is added to where together with its value in
// params, in the same order, because the placeholders are bound by position. The parent codes
// count only for Moeen and Tafsili.
QVector<PickRow> CodePickerQuery::list(PickLevel level, const PickSearch &search, const QString &parentCol,
                                       const QString &parentMoeen) const
{
    using L = PickLevel;
    if (level == L::None)
        return {};
    const db::Database &db = m_session.main();
    const int year = m_session.fiscalYear.toInt();
    QStringList where;
    QVariantList params;
    // Used by the combined levels: the same box searches the code column or the description
    // column, depending on byCode.
    const auto contains = [&](const char *codeColumn, const char *descColumn, const QString &box) {
        where << db::containsCondition(QString::fromLatin1(search.byCode ? codeColumn : descColumn));
        params << db::containsPattern(box);
    };
    QString select, from, order;
    switch (level) {
    case L::Col:
    case L::Moeen:
    case L::Tafsili: {
        const char *code = level == L::Col ? "Col" : level == L::Moeen ? "Moeen" : "Tafsili";
        const QString desc = lit(u"Description") + QString::fromLatin1(code);
        select = QString::fromLatin1(code) + lit(u", ") + desc;
        from = lit(u"AccCode") + QString::fromLatin1(code);
        where << lit(u"YearWork = ?");
        params << year;
        // A subsidiary code is listed under its general code, and a detail code under both
        // parents. An empty parent is still compared, so it does not widen the list.
        if (level != L::Col) {
            where << lit(u"R_Col = ?");
            params << parentCol;
        }
        if (level == L::Tafsili) {
            where << lit(u"R_Moeen = ?");
            params << parentMoeen;
        }
        // A description search has one box for all single levels; a code search reads the box of
        // its own level. The condition is added even when the box is empty.
        const QString &box = !search.byCode ? search.description
                             : level == L::Col ? search.col
                             : level == L::Moeen ? search.moeen
                                                 : search.tafsili;
        where << db::containsCondition(search.byCode ? QString::fromLatin1(code) : desc);
        params << db::containsPattern(box);
        order = search.byCode ? QString::fromLatin1(code) : db.persianOrder(desc);
        break;
    }
    case L::Joze:
    case L::Markaz: {
        const char *code = level == L::Joze ? "Joze" : "Markaz";
        const QString desc = lit(u"Description") + QString::fromLatin1(code);
        select = QString::fromLatin1(code) + lit(u", ") + desc;
        from = lit(u"AccCode") + QString::fromLatin1(code);
        where << db::containsCondition(search.byCode ? QString::fromLatin1(code) : desc);
        // These two levels have no search field of their own, so their code text comes in
        // search.col. Their tables are not filtered by year.
        params << db::containsPattern(search.byCode ? search.col : search.description);
        order = search.byCode ? QString::fromLatin1(code) : db.persianOrder(desc);
        break;
    }
    case L::ColMoeen:
    case L::ColMoeenTafsili: {
        const bool detail = level == L::ColMoeenTafsili;
        select = detail ? lit(u"Col, DescriptionCol, Moeen, DescriptionMoeen, Tafsili, DescriptionTafsili")
                        : lit(u"Col, DescriptionCol, Moeen, DescriptionMoeen");
        from = lit(u"AccTotalCode");
        where << lit(u"YearWork = ?") << lit(u"Moeen IS NOT NULL");
        params << year;
        if (detail)
            where << lit(u"Tafsili IS NOT NULL");
        // Unlike the single levels, an empty box adds no condition here, and the filled ones are
        // combined with AND.
        if (!search.col.isEmpty())
            contains("Col", "DescriptionCol", search.col);
        if (!search.moeen.isEmpty())
            contains("Moeen", "DescriptionMoeen", search.moeen);
        if (detail && !search.tafsili.isEmpty())
            contains("Tafsili", "DescriptionTafsili", search.tafsili);
        if (search.byCode)
            order = detail ? lit(u"Col, Moeen, Tafsili") : lit(u"Col, Moeen");
        else {
            order = db.persianOrder(lit(u"DescriptionCol")) + lit(u", ") + db.persianOrder(lit(u"DescriptionMoeen"));
            if (detail)
                order += lit(u", ") + db.persianOrder(lit(u"DescriptionTafsili"));
        }
        // One row per account: the subsidiary list would repeat for every detail row.
        order = lit(u" GROUP BY ") + select + lit(u" ORDER BY ") + order;
        break;
    }
    case L::None:
        return {};
    }
    QString sql = lit(u"SELECT ") + select + lit(u" FROM ") + from + lit(u" WHERE ") + where.join(lit(u" AND "));
    // For the combined levels order already holds its GROUP BY and ORDER BY clauses, so only the
    // single levels get the keyword here.
    sql += isCombined(level) ? order : lit(u" ORDER BY ") + order;
    QVector<PickRow> out;
    // The values are read by position, so each case must follow the column order of the select
    // text built above for its level.
    for (const QSqlRecord &r : db.rows(sql, params)) {
        PickRow row;
        switch (level) {
        case L::Col: row.col = row.code = r.value(0).toString(), row.colDescription = row.description = r.value(1).toString(); break;
        case L::Moeen:
            row.moeen = row.code = r.value(0).toString(), row.moeenDescription = row.description = r.value(1).toString();
            // The parent codes are not selected; they are copied from the arguments so that the
            // pick knows its parents. Their descriptions stay empty.
            row.col = parentCol;
            break;
        case L::Tafsili:
            row.tafsili = row.code = r.value(0).toString(), row.tafsiliDescription = row.description = r.value(1).toString();
            row.col = parentCol, row.moeen = parentMoeen;
            break;
        case L::Joze:
        case L::Markaz: row.code = r.value(0).toString(), row.description = r.value(1).toString(); break;
        // Only the combined levels arrive here. They leave row.code and row.description empty, and
        // pickedFrom fills the answer from the joined texts instead.
        default:
            row.col = r.value(0).toString(), row.colDescription = r.value(1).toString();
            row.moeen = r.value(2).toString(), row.moeenDescription = r.value(3).toString();
            if (level == L::ColMoeenTafsili)
                row.tafsili = r.value(4).toString(), row.tafsiliDescription = r.value(5).toString();
            break;
        }
        out << row;
    }
    return out;
}

} // namespace tarvelo::accounting::picker

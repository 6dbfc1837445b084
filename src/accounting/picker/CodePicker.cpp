#include "accounting/picker/CodePicker.h"
#include "accounting/picker/PickerTexts.h"
#include "common/core/Digits.h"
#include "common/db/TextMatch.h"
#include "common/session/Session.h"

namespace tarvelo::accounting::picker {

namespace {
QString s(const char *t) { return QString::fromLatin1(t); }

bool inAny(int code, std::initializer_list<int> codes) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

} // namespace

bool isCombined(PickLevel level) { return level == PickLevel::ColMoeen || level == PickLevel::ColMoeenTafsili; }

PickerPreset presetFor(int r)
{
    using L = PickLevel;
    // Only the voucher cells take a combined pick among the single-level requests.
    const bool takesCombined = inAny(r, {1, 2, 3});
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
    if (inAny(r, {4, 7, 27, 37, 47, 48, 57, 58, 64, 78, 88, 205, 231}))
        return {L::Markaz, {L::Markaz, L::Joze}};
    if (r >= 210 && r <= 223)
        return {L::ColMoeen, {L::ColMoeen, L::ColMoeenTafsili}};
    return {L::None, {L::Col, L::Moeen, L::Tafsili, L::Joze, L::Markaz, L::ColMoeen, L::ColMoeenTafsili}};
}

QVariantMap PickedCode::toMap() const
{
    return {{s("level"), int(level)},
            {s("code"), code},
            {s("description"), description},
            {s("col"), col},
            {s("colDescription"), colDescription},
            {s("moeen"), moeen},
            {s("moeenDescription"), moeenDescription},
            {s("tafsili"), tafsili},
            {s("tafsiliDescription"), tafsiliDescription},
            {s("joinedCode"), joinedCode},
            {s("joinedDescription"), joinedDescription}};
}

PickedCode PickedCode::fromMap(const QVariantMap &m)
{
    PickedCode p;
    p.level = PickLevel(m.value(s("level")).toInt());
    p.code = m.value(s("code")).toString();
    p.description = m.value(s("description")).toString();
    p.col = m.value(s("col")).toString();
    p.colDescription = m.value(s("colDescription")).toString();
    p.moeen = m.value(s("moeen")).toString();
    p.moeenDescription = m.value(s("moeenDescription")).toString();
    p.tafsili = m.value(s("tafsili")).toString();
    p.tafsiliDescription = m.value(s("tafsiliDescription")).toString();
    p.joinedCode = m.value(s("joinedCode")).toString();
    p.joinedDescription = m.value(s("joinedDescription")).toString();
    return p;
}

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
    const auto contains = [&](const char *codeColumn, const char *descColumn, const QString &box) {
        where << db::containsCondition(s(search.byCode ? codeColumn : descColumn));
        params << db::containsPattern(box);
    };
    QString select, from, order;
    switch (level) {
    case L::Col:
    case L::Moeen:
    case L::Tafsili: {
        const char *code = level == L::Col ? "Col" : level == L::Moeen ? "Moeen" : "Tafsili";
        const QString desc = s("Description") + s(code);
        select = s(code) + s(", ") + desc;
        from = s("AccCode") + s(code);
        where << s("YearWork = ?");
        params << year;
        if (level != L::Col) {
            where << s("R_Col = ?");
            params << parentCol;
        }
        if (level == L::Tafsili) {
            where << s("R_Moeen = ?");
            params << parentMoeen;
        }
        const QString &box = !search.byCode ? search.description
                             : level == L::Col ? search.col
                             : level == L::Moeen ? search.moeen
                                                 : search.tafsili;
        where << db::containsCondition(search.byCode ? s(code) : desc);
        params << db::containsPattern(box);
        order = search.byCode ? s(code) : db.persianOrder(desc);
        break;
    }
    case L::Joze:
    case L::Markaz: {
        const char *code = level == L::Joze ? "Joze" : "Markaz";
        const QString desc = s("Description") + s(code);
        select = s(code) + s(", ") + desc;
        from = s("AccCode") + s(code);
        where << db::containsCondition(search.byCode ? s(code) : desc);
        params << db::containsPattern(search.byCode ? search.col : search.description);
        order = search.byCode ? s(code) : db.persianOrder(desc);
        break;
    }
    case L::ColMoeen:
    case L::ColMoeenTafsili: {
        const bool detail = level == L::ColMoeenTafsili;
        select = detail ? s("Col, DescriptionCol, Moeen, DescriptionMoeen, Tafsili, DescriptionTafsili")
                        : s("Col, DescriptionCol, Moeen, DescriptionMoeen");
        from = s("AccTotalCode");
        where << s("YearWork = ?") << s("Moeen IS NOT NULL");
        params << year;
        if (detail)
            where << s("Tafsili IS NOT NULL");
        if (!search.col.isEmpty())
            contains("Col", "DescriptionCol", search.col);
        if (!search.moeen.isEmpty())
            contains("Moeen", "DescriptionMoeen", search.moeen);
        if (detail && !search.tafsili.isEmpty())
            contains("Tafsili", "DescriptionTafsili", search.tafsili);
        if (search.byCode)
            order = detail ? s("Col, Moeen, Tafsili") : s("Col, Moeen");
        else {
            order = db.persianOrder(s("DescriptionCol")) + s(", ") + db.persianOrder(s("DescriptionMoeen"));
            if (detail)
                order += s(", ") + db.persianOrder(s("DescriptionTafsili"));
        }
        // One row per account: the subsidiary list would repeat for every detail row.
        order = s(" GROUP BY ") + select + s(" ORDER BY ") + order;
        break;
    }
    case L::None:
        return {};
    }
    QString sql = s("SELECT ") + select + s(" FROM ") + from + s(" WHERE ") + where.join(s(" AND "));
    sql += isCombined(level) ? order : s(" ORDER BY ") + order;
    QVector<PickRow> out;
    for (const QSqlRecord &r : db.rows(sql, params)) {
        PickRow row;
        switch (level) {
        case L::Col: row.col = row.code = r.value(0).toString(), row.colDescription = row.description = r.value(1).toString(); break;
        case L::Moeen:
            row.moeen = row.code = r.value(0).toString(), row.moeenDescription = row.description = r.value(1).toString();
            row.col = parentCol;
            break;
        case L::Tafsili:
            row.tafsili = row.code = r.value(0).toString(), row.tafsiliDescription = row.description = r.value(1).toString();
            row.col = parentCol, row.moeen = parentMoeen;
            break;
        case L::Joze:
        case L::Markaz: row.code = r.value(0).toString(), row.description = r.value(1).toString(); break;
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

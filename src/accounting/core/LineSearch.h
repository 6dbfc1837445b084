#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::core {

// The row filter of the line search: one of six subjects and a text.
struct LineFilter {
    enum class Subject { CodingNames, RowDescription, Reference, CostCentreName, GeneralCode, CostCentreCode };
    Subject subject = Subject::RowDescription;
    QString text;
    // The subject of a list caption; nullopt for any other text.
    static std::optional<Subject> subjectOf(const QString &caption);
    static QStringList captions();
};

struct LineSearchRequest {
    enum class Kind { Temporary, Final, Both };
    Kind kind = Kind::Temporary;
    bool byNumber = false;
    QString from, to; // numbers or dates as typed
    int order = 1;    // 1..4: number+row, number+coding, row+number, coding+number
    std::optional<LineFilter> filter;
};

// One line found, with the marker "ق" (final) or "م" (temporary).
struct FoundLine {
    QString marker;
    QString finalNumber, temporaryNumber; // shown empty where the Part empties them
    int row = 0;
    QString tafsili, moeen, col, decCodeing, descRadif, etf;
    double debit = 0, credit = 0;
    QString markaz, descMarkaz;
    qint64 id = 0;
    bool final = false;
    QString date;
    int band = 0; // alternates per temporary voucher: 0 or 1
};

struct LineSearchResult {
    enum class Field { None, From, To };
    QVector<FoundLine> lines;
    QString refusal; // a range message or "nothing found"
    Field focus = Field::None;
};

// The voucher line search of the editor's second tab, within the fiscal year.
class LineSearch {
public:
    LineSearch(const db::Database &db, int year);
    LineSearchResult run(const LineSearchRequest &request) const;
    // The numbers a range box lists for a kind (none for both kinds).
    QList<int> rangeNumbers(LineSearchRequest::Kind kind) const;

private:
    const db::Database &m_db;
    int m_year;
};

} // namespace tarvelo::accounting::core

#pragma once
#include <QMetaType>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <deque>

namespace tarvelo::sales {

// A list read whole, for what needs every row (printouts, exports). A year
// holds hundreds of thousands of orders: a QSqlRecord per row (or a QVariant
// per value) takes several times the memory of the values themselves, and
// filling and freeing that memory was most of the time of a year's read.
// So the values are kept column by column in eight bytes each (text aside);
// each reads back as exactly the QVariant the query gave, type and null
// included.
class SalesListRows {
public:
    // Reads `query` from before its first row to its end.
    static SalesListRows read(QSqlQuery &query);

    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const QStringList &columns() const { return m_names; }
    // The column's position, or -1; names match without regard to case, as
    // PostgreSQL gives them in lower case.
    int column(const QString &name) const;
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString &name) const;

private:
    // One column. A row's value is its kind (`kinds[tag]`) plus one word:
    // the number's bits, or the position in `texts` or `others`. A column
    // usually has one or two kinds (a value type and its null). Deques grow
    // by blocks: a vector's regrowth copied the whole column again and again.
    struct Column {
        struct Kind {
            QMetaType type;
            bool null = false;
        };
        QVector<Kind> kinds;
        std::deque<quint8> tags;
        std::deque<quint64> words;
        std::deque<QString> texts;
        QVector<QVariant> others;
        int lastTag = -1;

        void append(const QVariant &v);
        QVariant at(int row) const;
        int tagOf(const QVariant &v);
    };

    QStringList m_names;
    QVector<Column> m_columns;
    int m_size = 0;
};

} // namespace tarvelo::sales

#pragma once
#include <QHash>
#include <QMetaType>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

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
    // Grows by large blocks: a vector's regrowth copied a whole column again
    // and again, and small blocks made as many allocations as rows (slow on
    // a heap the PostgreSQL driver fragments, one result per row). Copies
    // share the blocks: nothing changes them once read.
    template <typename T>
    class Blocks {
    public:
        void push_back(T value)
        {
            if (m_size % kBlockRows == 0)
                m_blocks.push_back(std::make_unique<T[]>(kBlockRows));
            m_blocks.back()[m_size % kBlockRows] = std::move(value);
            ++m_size;
        }
        const T &operator[](size_t i) const { return m_blocks[i / kBlockRows][i % kBlockRows]; }
        size_t size() const { return m_size; }

    private:
        static constexpr size_t kBlockRows = 8192;
        std::vector<std::shared_ptr<T[]>> m_blocks;
        size_t m_size = 0;
    };

    // One column. A row's value is its kind (`kinds[tag]`) plus one word:
    // the number's bits, or the position in `texts` or `others`. A column
    // usually has one or two kinds (a value type and its null). A text that
    // comes again (a date, a user, a customer) is kept once.
    struct Column {
        struct Kind {
            QMetaType type;
            bool null = false;
        };
        QVector<Kind> kinds;
        Blocks<quint8> tags;
        Blocks<quint64> words;
        Blocks<QString> texts;
        QHash<QString, quint64> textPositions;
        QVector<QVariant> others;
        int lastTag = -1;

        void append(const QVariant &v);
        QVariant at(int row) const;
        int tagOf(const QVariant &v);
        void appendText(const QString &text);
    };

    QStringList m_names;
    QVector<Column> m_columns;
    int m_size = 0;
};

} // namespace tarvelo::sales

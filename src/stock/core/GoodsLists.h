#pragma once
// The goods register's lists: the filtered list of its entry tab and the
// search of its report tab with the printout's variant of it.
#include "common/db/Database.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tarvelo::stock {

// Order of a goods list by the text of a sort box; a text that names none of
// the four columns gives no order.
QString goodsOrderColumn(const QString &sortText);
// The four sort texts in the order the sort boxes offer them.
QStringList goodsSortTexts();

enum class GoodsListFilter { Code, Name, Inactive };
// The entry tab's list: active goods whose code (as text) or name contains
// `text`, or the inactive goods whatever `text` is.
QVector<QSqlRecord> filteredGoods(const db::Database &main, GoodsListFilter filter, const QString &text, const QString &sortText);

struct GoodsSearch {
    enum class Activity { All, Inactive, Active };
    Activity activity = Activity::Active;
    QString code, name, unit, category;
    QString sortText;
    // The printout takes the code as a number and matches it whole; the
    // report tab finds the codes that contain it.
    bool wholeCode = false;
};
QVector<QSqlRecord> searchGoods(const db::Database &main, const GoodsSearch &search);

} // namespace tarvelo::stock

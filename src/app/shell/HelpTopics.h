#pragma once
// Help topics of the main database, asked for by number.
#include "common/db/Database.h"

#include <QString>
#include <QVector>
#include <optional>

namespace tarvelo::app::shell {

struct HelpTopic {
    qint64 row = 0; // the row's identity; 0 for a topic not stored yet
    int number = 0; // IdHelp
    QString title;
    QString text;
};

class HelpTopics {
public:
    // Every topic, by number (rows of one number in the order they were stored).
    static QVector<HelpTopic> list(const db::Database &main);
    // The first topic of `number`.
    static std::optional<HelpTopic> find(const db::Database &main, int number);
    // Stores `topic`: a new row when its row is 0, else that row. Returns the row.
    static qint64 save(const db::Database &main, const HelpTopic &topic);
};

// The PDF manuals of the help viewer: title, key and file in the data folder's Help folder.
struct HelpManual {
    QString title;
    QString key;
    QString file;
};
const QVector<HelpManual> &helpManuals();
// The full file name of the manual with `key`, or empty for an unknown key.
QString helpManualFile(const QString &key);

} // namespace tarvelo::app::shell

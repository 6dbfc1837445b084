#pragma once
// Help topics of the main database, asked for by number.
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"

#include <QString>
#include <QVector>
#include <optional>

namespace tarvelo::app::shell {

struct HelpTopic {
    qint64 row = 0; // the row's identity; 0 for a topic not stored yet
    int number = 0; // IdHelp
    QString title;
    QString text;
    // list(): the topic's version from the read that listed it.
    std::optional<db::Loaded> version;
};

class HelpTopics {
public:
    // Every topic, by number (rows of one number in the order they were
    // stored), each with its version from this read.
    static QVector<HelpTopic> list(const db::Database &main);
    // The first topic of `number`.
    static std::optional<HelpTopic> find(const db::Database &main, int number);
    // The topic stored in `row` (nullopt: gone), and its version, taken before a screen reads it.
    static std::optional<HelpTopic> byRow(const db::Database &main, qint64 row);
    static db::Loaded stampOf(const db::Database &main, qint64 row);
    // Stores `topic` as a new row and returns the row. A topic number below 0
    // is refused (UserRefusal).
    static qint64 insert(const db::Database &main, const HelpTopic &topic);
    // Stores `topic` into its row as the screen loaded it (`loaded`): checked
    // as insert, and a topic another workstation changed since is refused.
    // Returns the row's version as written.
    static db::Loaded update(const db::Database &main, const HelpTopic &topic, const db::Loaded &loaded);
    // The topic-number box as the reader reads it: a whole number, an empty box 0.
    static const reader::Field &numberField();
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

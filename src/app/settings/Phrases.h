#pragma once
// Fixed phrases (tbl_Word): ready-made order notes (list 1) and voucher
// descriptions (list 2), kept and picked on one screen.
#include "common/db/Database.h"
#include "common/db/RowStamp.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::app::settings {

struct Phrase {
    qint64 id = 0;
    QString word;
    int listCode = 0;
    // The phrase's version from the read that listed it, for its edit or delete.
    std::optional<db::Loaded> version;
};

namespace phraseLists {
inline constexpr int OrderNotes = 1;
inline constexpr int VoucherTexts = 2;
} // namespace phraseLists

// What a caller of the phrase screen asks for.
enum class PhraseRequest {
    None = 0,
    Keep = 1,          // keep the list, no pick
    OrderNote = 2,     // pick into an order form's note box
    VoucherText = 3,   // pick into the voucher's description
    VoucherLine = 4,   // pick into the voucher line's description
};

class Phrases {
public:
    // The phrases of one list, by text.
    static QVector<Phrase> list(const db::Database &main, int listCode);
    // The phrases of one list in the order they were added.
    static QVector<Phrase> listByCreation(const db::Database &main, int listCode);
    // The phrases of every list containing `text` (ي/ی and ك/ک alike), by text.
    static QVector<Phrase> search(const db::Database &main, const QString &text);
    static QVector<Phrase> all(const db::Database &main);

    // The version of phrase `id` as stored now.
    static db::Loaded stampOf(const db::Database &main, qint64 id);

    static qint64 insert(const db::Database &main, const QString &word, int listCode);
    // Phrase `id` as the screen listed it (`loaded`): one another workstation
    // changed or deleted since is refused with the changed-elsewhere text,
    // never written over nor "saved" into nothing. The delete likewise. The
    // update returns the phrase's version as it wrote it.
    static db::Loaded update(const db::Database &main, qint64 id, const QString &word, const db::Loaded &loaded);
    static void remove(const db::Database &main, qint64 id, const db::Loaded &loaded);

    // A picked phrase added to what a box holds: the phrase alone in an
    // empty box, else after one blank.
    static QString appendTo(const QString &boxText, const QString &phrase);

    // The list the keeper screen shows when the main window opens it: the
    // list last asked for by a caller (order forms set it back to 0 when
    // they close), 0 at program start.
    static int lastListCode();
    static void setLastListCode(int listCode);
};

} // namespace tarvelo::app::settings

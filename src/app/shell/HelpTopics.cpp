/*
 * Reads and writes the rows of tblHelp as HelpTopic values, and turns a manual's key into a file
 * path. The reads select the same four columns in the same order, because both fromRecord and the
 * row versions depend on them. A write first obtains its grant and checks the number, then runs in
 * a transaction. An update also takes the version from the load and hands back a new one.
 */
#include "app/shell/HelpTopics.h"
#include "app/shell/ShellTexts.h"
#include "common/core/DataFolder.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"

#include <QDir>

#include <limits>

namespace tarvelo::app::shell {

namespace {
// Reads by position: the statement must give IdHelpRow, IdHelp, txtTitr and txtHelp in that order.
// `version` stays empty; only list() fills it.
HelpTopic fromRecord(const QSqlRecord &r)
{
    return {r.value(0).toLongLong(), r.value(1).toInt(), r.value(2).toString(), r.value(3).toString()};
}
} // namespace

QVector<HelpTopic> HelpTopics::list(const db::Database &main)
{
    QVector<HelpTopic> out;
    // Every column the topic's writer checks, so each row is its own version.
    for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT IdHelpRow, IdHelp, txtTitr, txtHelp FROM tblHelp ORDER BY IdHelp, IdHelpRow"))) {
        HelpTopic t = fromRecord(r);
        t.version = db::listedVersion(r);
        out.append(t);
    }
    return out;
}

std::optional<HelpTopic> HelpTopics::find(const db::Database &main, int number)
{
    // Several rows may carry one number: if rows 4 and 9 both have number 12, row 4 is returned.
    const auto r = main.row(QStringLiteral("SELECT IdHelpRow, IdHelp, txtTitr, txtHelp FROM tblHelp WHERE IdHelp = ? "
                                           "ORDER BY IdHelpRow LIMIT 1"),
                            {number});
    if (!r)
        return std::nullopt;
    return fromRecord(*r);
}

const reader::Field &HelpTopics::numberField()
{
    static const reader::Field field = [] {
        reader::Field f{texts::kHelpNumberLabel, false};
        // HelpTopic::number is an int, so 2147483647 is the largest number accepted.
        f.most = std::numeric_limits<qint32>::max();
        return f;
    }();
    return field;
}

namespace {
// Shared by byRow, stampOf and the check in update, so versions are taken and compared over the
// same columns. A column added here belongs in list() too.
const QString kStampedTopic = QStringLiteral("SELECT IdHelpRow, IdHelp, txtTitr, txtHelp FROM tblHelp WHERE IdHelpRow = ?");
} // namespace

std::optional<HelpTopic> HelpTopics::byRow(const db::Database &main, qint64 row)
{
    const auto r = main.row(kStampedTopic, {row});
    if (!r)
        return std::nullopt;
    return fromRecord(*r);
}

db::Loaded HelpTopics::stampOf(const db::Database &main, qint64 row) { return db::loadedVersion(main, kStampedTopic, {row}); }

qint64 HelpTopics::insert(const db::Database &main, const HelpTopic &t)
{
    const Grant grant = openWrite(OpenWrite::HelpTopics);
    reader::stored(t.number, numberField()).orRefuse();
    return db::inTransaction(main, grant, [&] {
        return main.insert(QStringLiteral("tblHelp"),
                           {{QStringLiteral("IdHelp"), t.number}, {QStringLiteral("txtTitr"), t.title}, {QStringLiteral("txtHelp"), t.text}},
                           QStringLiteral("IdHelpRow"));
    });
}

db::Loaded HelpTopics::update(const db::Database &main, const HelpTopic &t, const db::Loaded &loaded)
{
    const Grant grant = openWrite(OpenWrite::HelpTopics);
    reader::stored(t.number, numberField()).orRefuse();
    return db::inTransaction(main, grant, [&] {
        // Locked before the version check, so the row that was compared is still the row the
        // UPDATE changes.
        db::lockTable(main, QStringLiteral("tblHelp"));
        // Another workstation's text since this screen read the topic is not written over.
        db::refuseIfChanged(main, loaded, kStampedTopic, {t.row});
        main.exec(QStringLiteral("UPDATE tblHelp SET IdHelp = ?, txtTitr = ?, txtHelp = ? WHERE IdHelpRow = ?"),
                  {t.number, t.title, t.text, t.row});
        // Read inside the transaction, so it describes this write and not a later one.
        return stampOf(main, t.row);
    });
}

const QVector<HelpManual> &helpManuals()
{
    static const QVector<HelpManual> manuals = {
        {texts::kHelpPdfTitle1, texts::kHelpPdfKey1, texts::kHelpPdfFile1},
        {texts::kHelpPdfTitle2, texts::kHelpPdfKey2, texts::kHelpPdfFile2},
    };
    return manuals;
}

QString helpManualFile(const QString &key)
{
    for (const HelpManual &m : helpManuals())
        if (m.key == key)
            return QDir(DataFolder::path() + QStringLiteral("/Help")).filePath(m.file);
    // Only an unknown key ends here; a known key gives its path without a look at whether the file
    // exists.
    return {};
}

} // namespace tarvelo::app::shell

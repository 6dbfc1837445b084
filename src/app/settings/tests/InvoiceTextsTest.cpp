/*
 * Checks the sayings and verses that can be printed at the foot of an invoice, from storing a text
 * to composing the footer. Rows are written and listed through InvoiceTexts, and an update or
 * removal passes a stamp read from the row beforehand. A draw takes one stored row, by chance or
 * by a picker that the test supplies to make the result predictable. The footer builds on that
 * draw and on the switches in a settings cache.
 */
#include "app/settings/InvoiceTexts.h"
#include "app/settings/SoftwareSettings.h"
#include "common/core/AppError.h"
#include "common/testing/TestDatabase.h"

#include <QSet>

using namespace tarvelo;
using namespace tarvelo::app::settings;

namespace {

class InvoiceTextsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main}); }

    // Adds one saying with its author and returns the new identity, which the tests use to follow
    // the row.
    qint64 saying(const QString &text, const QString &author)
    {
        return InvoiceTexts::insert(mainDb(), InvoiceTextKind::Sayings,
                                    {{QStringLiteral("Jomleh"), text}, {QStringLiteral("NameGoyandeh"), author}});
    }
};

TEST_F(InvoiceTextsTest, StoresTextsAsTypedAndEmptyNotNull)
{
    // Spaces are kept untrimmed and a quote inside the text is stored as typed. The third line and
    // the display date are not given, and must come back empty but not null.
    const qint64 id = InvoiceTexts::insert(mainDb(), InvoiceTextKind::Verses,
                                           {{QStringLiteral("txtMesre1"), QStringLiteral("   ")},
                                            {QStringLiteral("txtMesre2"), QStringLiteral("دل 'من'")},
                                            {QStringLiteral("NameShaer"), QStringLiteral("حافظ")}});
    const auto row = mainDb().row(QStringLiteral("SELECT * FROM Res_Sher WHERE IdSher = ?"), {id});
    EXPECT_EQ(row->value(QStringLiteral("txtMesre1")).toString(), QStringLiteral("   "));
    EXPECT_EQ(row->value(QStringLiteral("txtMesre2")).toString(), QStringLiteral("دل 'من'"));
    EXPECT_FALSE(row->value(QStringLiteral("txtMesre3")).isNull());
    EXPECT_FALSE(row->value(QStringLiteral("DateForNamyesh")).isNull());

    // The stamp is read right before the update, so it matches the row as stored. Two fields are
    // given here, and the rest are cleared by the same call.
    InvoiceTexts::update(mainDb(), InvoiceTextKind::Verses, id,
                         {{QStringLiteral("txtMesre1"), QStringLiteral("يك")}, {QStringLiteral("DateForNamyesh"), QStringLiteral("هر روز")}},
                         InvoiceTexts::stampOf(mainDb(), InvoiceTextKind::Verses, id));
    const auto edited = mainDb().row(QStringLiteral("SELECT * FROM Res_Sher WHERE IdSher = ?"), {id});
    EXPECT_EQ(edited->value(QStringLiteral("DateForNamyesh")).toString(), QStringLiteral("هر روز"));
    EXPECT_EQ(edited->value(QStringLiteral("txtMesre2")).toString(), QString()); // every column is written
    // A line longer than its column is refused by the database.
    EXPECT_THROW(InvoiceTexts::update(mainDb(), InvoiceTextKind::Verses, id, {{QStringLiteral("NameShaer"), QString(51, QChar('x'))}},
                                      InvoiceTexts::stampOf(mainDb(), InvoiceTextKind::Verses, id)),
                 AppError);
}

TEST_F(InvoiceTextsTest, ListIsByAuthorThenIdentity)
{
    // The authors are entered as ب, الف, ب. The list puts الف first and keeps the two rows of ب in
    // the order they were added, giving a, b1, b2.
    const qint64 b1 = saying(QStringLiteral("دو"), QStringLiteral("ب"));
    const qint64 a = saying(QStringLiteral("يك"), QStringLiteral("الف"));
    const qint64 b2 = saying(QStringLiteral("سه"), QStringLiteral("ب"));
    QVector<qint64> ids;
    for (const QSqlRecord &r : InvoiceTexts::list(mainDb(), InvoiceTextKind::Sayings))
        ids << r.value(QStringLiteral("IdJomleh")).toLongLong();
    EXPECT_EQ(ids, (QVector<qint64>{a, b1, b2}));
}

TEST_F(InvoiceTextsTest, DrawIsOverTheRowsThatExist)
{
    // An empty table gives no row, not an error, so the caller has to test the result.
    EXPECT_FALSE(InvoiceTexts::drawRow(mainDb(), InvoiceTextKind::Sayings).has_value());
    QVector<qint64> ids;
    for (int i = 0; i < 5; ++i)
        ids << saying(QStringLiteral("جمله %1").arg(i), QStringLiteral("گوينده"));
    // The row with identity 1 and one in the middle are gone: no fallback, no gap.
    for (const qint64 gone : {ids[0], ids[2]})
        InvoiceTexts::remove(mainDb(), InvoiceTextKind::Sayings, gone, InvoiceTexts::stampOf(mainDb(), InvoiceTextKind::Sayings, gone));
    const QVector<qint64> left{ids[1], ids[3], ids[4]};

    // Every draw value maps to one row that exists, each row to exactly one value.
    QVector<qint64> drawn;
    for (quint32 v = 0; v < 3; ++v) {
        // The picker is told how many rows there are, here 3 after removing two of five, and
        // returns a position from 0 to 2. Positions 0, 1 and 2 give ids[1], ids[3] and ids[4], so
        // removed identities take up no position.
        auto row = InvoiceTexts::drawRow(mainDb(), InvoiceTextKind::Sayings, [&](quint32 bound) {
            EXPECT_EQ(bound, 3u);
            return v;
        });
        // Stops the test before an empty result would be dereferenced.
        ASSERT_TRUE(row.has_value());
        drawn << row->value(QStringLiteral("IdJomleh")).toLongLong();
    }
    EXPECT_EQ(drawn, left);

    // The system draw reaches every row.
    QSet<qint64> seen;
    // Ends as soon as all three rows have been seen. With an even draw, the chance of missing one
    // in 200 tries is negligible.
    for (int i = 0; i < 200 && seen.size() < 3; ++i)
        seen.insert(InvoiceTexts::drawRow(mainDb(), InvoiceTextKind::Sayings)->value(0).toLongLong());
    EXPECT_EQ(seen.size(), 3);
}

TEST_F(InvoiceTextsTest, FooterFollowsTheSwitches)
{
    saying(QStringLiteral("صبر تلخ است"), QStringLiteral("سعدي"));
    InvoiceTexts::insert(mainDb(), InvoiceTextKind::Verses,
                         {{QStringLiteral("txtMesre1"), QStringLiteral("الا يا"), }, {QStringLiteral("txtMesre2"), QStringLiteral("ادر كاسا")},
                          {QStringLiteral("txtMesre4"), QStringLiteral("چهارم")}, {QStringLiteral("NameShaer"), QStringLiteral("حافظ")}});
    const QString payam = QStringLiteral("خوش آمديد");
    SettingsCache cache;
    // Takes position 0 in each draw. One saying and one verse are stored, so the expected footers
    // are fixed.
    const auto first = [](quint32) { return 0u; };

    // With neither switch set, the message passed in comes back unchanged.
    EXPECT_EQ(InvoiceTexts::footer(mainDb(), cache, false, payam, first), payam);
    cache.set(keys::PrintVerses, 1);
    // Only the adjustable layout prints verses.
    EXPECT_EQ(InvoiceTexts::footer(mainDb(), cache, false, payam, first), payam);
    // The poet comes first, then the lines, separated by carriage returns. The third line was
    // never given and is skipped, so no blank line appears before the fourth.
    EXPECT_EQ(InvoiceTexts::footer(mainDb(), cache, true, payam, first), QStringLiteral("حافظ\rالا يا\rادر كاسا\rچهارم"));
    // Verses are still switched on, so these checks also show that sayings take precedence. The
    // adjustable layout puts the author on a line above the text; the other puts both on one line,
    // text first, with two spaces between.
    cache.set(keys::PrintSayings, 1);
    EXPECT_EQ(InvoiceTexts::footer(mainDb(), cache, false, payam, first), QStringLiteral("صبر تلخ است  سعدي"));
    EXPECT_EQ(InvoiceTexts::footer(mainDb(), cache, true, payam, first), QStringLiteral("سعدي\rصبر تلخ است"));

    mainDb().exec(QStringLiteral("DELETE FROM Res_Jomleh"));
    // With sayings switched on and none stored, the footer throws; it falls back neither to the
    // verse nor to the passed message.
    EXPECT_THROW(InvoiceTexts::footer(mainDb(), cache, false, payam, first), AppError);
}

} // namespace

/*
 * Runs the stored phrases through a Main test database: phrases are inserted into numbered lists,
 * then read back by list, by creation, across all lists and by search. Updating or removing a
 * phrase needs the stamp of its stored row, read with stampOf just before the call. The last case
 * works on plain strings and needs no database.
 */
#include "app/settings/Phrases.h"
#include "common/testing/TestDatabase.h"

using namespace tarvelo;
using namespace tarvelo::app::settings;

namespace {

class PhrasesTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main}); }
    static QStringList words(const QVector<Phrase> &list)
    {
        QStringList out;
        for (const Phrase &p : list)
            out << p.word;
        return out;
    }
};

TEST_F(PhrasesTest, ListsByTextOrByCreation)
{
    Phrases::insert(mainDb(), QStringLiteral("بدون پياز"), phraseLists::OrderNotes);
    Phrases::insert(mainDb(), QStringLiteral("اضافه سس"), phraseLists::OrderNotes);
    Phrases::insert(mainDb(), QStringLiteral("بابت خريد"), phraseLists::VoucherTexts);
    const qint64 last = Phrases::insert(mainDb(), QStringLiteral("تند 'زياد'"), phraseLists::OrderNotes);

    // List 1 is OrderNotes, so the voucher phrase is missing here. The phrase inserted first comes
    // second, which shows sorting by text.
    EXPECT_EQ(words(Phrases::list(mainDb(), 1)),
              (QStringList{QStringLiteral("اضافه سس"), QStringLiteral("بدون پياز"), QStringLiteral("تند 'زياد'")}));
    const auto created = Phrases::listByCreation(mainDb(), 1);
    EXPECT_EQ(created.last().id, last);
    EXPECT_EQ(created.first().word, QStringLiteral("بدون پياز"));
    EXPECT_EQ(Phrases::all(mainDb()).size(), 4);

    // The last phrase is renamed and the first created one removed, so list 1 drops from three to
    // two.
    Phrases::update(mainDb(), last, QStringLiteral("كم نمك"), Phrases::stampOf(mainDb(), last));
    Phrases::remove(mainDb(), created.first().id, Phrases::stampOf(mainDb(), created.first().id));
    EXPECT_EQ(words(Phrases::list(mainDb(), 1)), (QStringList{QStringLiteral("اضافه سس"), QStringLiteral("كم نمك")}));
}

TEST_F(PhrasesTest, SearchCoversEveryListAndBothLetterForms)
{
    Phrases::insert(mainDb(), QStringLiteral("سيب زميني"), 1);       // Arabic yeh
    Phrases::insert(mainDb(), QStringLiteral("خريد سیب"), 2);        // Persian yeh
    Phrases::insert(mainDb(), QStringLiteral("100% ab_c"), 0);
    Phrases::insert(mainDb(), QStringLiteral("abxc"), 0);

    EXPECT_EQ(Phrases::search(mainDb(), QStringLiteral("سیب")).size(), 2);
    EXPECT_EQ(Phrases::search(mainDb(), QStringLiteral("سيب")).size(), 2);
    // Wildcards typed by the user are plain letters.
    EXPECT_EQ(words(Phrases::search(mainDb(), QStringLiteral("b_c"))), QStringList{QStringLiteral("100% ab_c")});
    EXPECT_EQ(Phrases::search(mainDb(), QStringLiteral("%")).size(), 1);
    // An empty search text filters nothing, so all four phrases come back.
    EXPECT_EQ(Phrases::search(mainDb(), QString()).size(), 4);
}

TEST(PhrasePick, AppendsAfterOneBlank)
{
    EXPECT_EQ(Phrases::appendTo(QString(), QStringLiteral("b")), QStringLiteral("b"));
    EXPECT_EQ(Phrases::appendTo(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a b"));
}

} // namespace

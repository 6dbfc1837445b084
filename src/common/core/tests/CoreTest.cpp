/*
 * Tests how the data folder is chosen and its databases recognised, how amounts are shown and read
 * back, and how digits, letters and phone numbers are normalised. Cases with many inputs sit in
 * tables, and the loops stream the input into the failure message so the failing row can be told.
 * The DataFolder tests change state of the whole process, such as an environment variable and the
 * current folders, so the order of steps inside them matters.
 */
#include "common/core/AppError.h"
#include "common/core/DataFolder.h"
#include "common/core/Digits.h"
#include "common/core/Money.h"
#include "common/core/PhoneDigits.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace tarvelo;

TEST(DataFolder, ChoosesOptionThenEnvironmentThenUserFolder)
{
    // Set before the first two checks, so they show the option winning over a variable that is
    // present, in both its spellings.
    qputenv("TARVELO_DATA", "/tmp/from-env");
    EXPECT_EQ(DataFolder::resolve({QStringLiteral("prog"), QStringLiteral("--data-dir"), QStringLiteral("/tmp/opt")}), QStringLiteral("/tmp/opt"));
    EXPECT_EQ(DataFolder::resolve({QStringLiteral("prog"), QStringLiteral("--data-dir=/tmp/opt2")}), QStringLiteral("/tmp/opt2"));
    EXPECT_EQ(DataFolder::resolve({QStringLiteral("prog")}), QStringLiteral("/tmp/from-env"));
    // With the variable gone only the user's own folder is left. Its place differs from one
    // account to the next, so the check asks only that there is one.
    qunsetenv("TARVELO_DATA");
    EXPECT_FALSE(DataFolder::resolve({QStringLiteral("prog")}).isEmpty());
}

TEST(DataFolder, NamesFromOutsideStayInsideTheFolder)
{
    EXPECT_EQ(DataFolder::childPath(QStringLiteral("/data"), QStringLiteral("logo.jpg")), QStringLiteral("/data/logo.jpg"));
    // "a/b" would stay inside the folder and is refused all the same: a name may hold no
    // separator. The backslash counts as one too, though it is an ordinary character in Unix file
    // names.
    for (const char *bad : {"../etc/passwd", "/etc/passwd", "a/b", "..", "", "a\\b"})
        EXPECT_THROW(DataFolder::childPath(QStringLiteral("/data"), QString::fromLatin1(bad)), AppError) << bad;
}

TEST(Money, FormatsWithSeparatorsAndFullPrecision)
{
    struct Case {
        double amount;
        const char *text;
    };
    // Worked rows: 9999799891.0011 has ten whole digits, which leaves five places, and .00110
    // loses its last zero. 999999999999.99999 has twelve, which leaves three, so .99999 rounds up
    // and carries into the next group.
    const Case cases[] = {{0, "0"},           {999, "999"},         {1000, "1,000"},       {12345678, "12,345,678"},
                          {12345678.5, "12,345,678.5"}, {1e12, "1,000,000,000,000"}, {-1500, "-1,500"},
                          // Six places at most, and none past the fifteen digits a double holds.
                          {0.1234567, "0.123457"}, {9999799891.0011, "9,999,799,891.0011"},
                          {99999999999999.5, "99,999,999,999,999.5"}, {999999999999.99999, "1,000,000,000,000"}};
    for (const Case &c : cases)
        EXPECT_EQ(formatAmount(c.amount), QString::fromLatin1(c.text)) << c.amount;
}

TEST(Money, HashFormatShowsZeroAsBlank)
{
    // A null and an empty QString compare equal, so either passes as blank.
    EXPECT_EQ(formatAmountOrBlank(0), QString());
    EXPECT_EQ(formatAmountOrBlank(2500), QStringLiteral("2,500"));
}

TEST(Money, ParsesTypedAmounts)
{
    // Starts false, so the first EXPECT_TRUE proves that parseAmount sets it on success.
    bool ok = false;
    EXPECT_EQ(parseAmount(QStringLiteral("۱۲,۳۴۵"), &ok), 12345);
    EXPECT_TRUE(ok);
    // An empty box is a valid zero, not a failure. Only text that is no amount, such as "12x",
    // clears the flag, and its leading digits do not save it.
    EXPECT_EQ(parseAmount(QString(), &ok), 0);
    EXPECT_TRUE(ok);
    parseAmount(QStringLiteral("12x"), &ok);
    EXPECT_FALSE(ok);
}

// What the formatter shows reads back as the value it showed, a quantity's
// three places too, which a typed amount reads as groups.
TEST(Money, ReadsBackWhatTheFormatterShows)
{
    // Compared exactly, without a tolerance. 999999999999999 is the largest whole number of
    // fifteen digits and has to come through both formatters without an exponent.
    for (const double value : {1.125, 999.999, 9999998.999, -12345.5, 999999999999999.0, 0.0, 2.0}) {
        bool ok = false;
        EXPECT_EQ(parseShown(formatAmount(value), &ok), value) << formatAmount(value).toStdString();
        EXPECT_TRUE(ok);
        EXPECT_EQ(parseShown(formatPlain(value)), value) << formatPlain(value).toStdString();
    }
    // The same text through parseShown gives 1.125, so the two parsers cannot stand in for each
    // other.
    EXPECT_EQ(parseAmount(QStringLiteral("1.125")), 1125);
    // Starts true here, so the check below proves the refusal was written to it.
    bool ok = true;
    EXPECT_EQ(parseShown(QStringLiteral("1e+15"), &ok), 0);
    EXPECT_FALSE(ok);
}

TEST(Digits, FoldsArabicLettersForSearchOnly)
{
    // The two words look alike but differ in code points: the input has Arabic kaf and yeh, the
    // result Persian keheh and yeh.
    EXPECT_EQ(foldPersianLetters(QStringLiteral("كيك")), QStringLiteral("کیک"));
    // The input mixes both digit ranges, Persian 0 and 9 followed by Arabic-Indic 0 and 9.
    EXPECT_EQ(toAsciiDigits(QStringLiteral("۰۹٠٩")), QStringLiteral("0909"));
}

TEST(PhoneDigits, WrittenNumbersBecomeDigitsAndTextIsRefused)
{
    // nullopt means refused, which is not the same as an empty result: an empty input is accepted
    // and stored as empty. A plus in front becomes 00, so +98 starts as 0098.
    const struct {
        const char *typed;
        std::optional<const char *> stored;
    } cases[] = {
        {"021-66000025", "02166000025"},
        {"0912 123 4568", "09121234568"},
        {"(021) 6600 0025", "02166000025"},
        {"۰۹۱۲۱۲۳۴۵۶۸", "09121234568"},
        {"+98 912 123 4568", "00989121234568"},
        {"  66000025\u00a0", "66000025"},
        {"", ""},
        {"66000025 داخلی 3", std::nullopt},
        {"0912+123", std::nullopt}, // a plus only in front
        {"++98912", std::nullopt},
        {"1%345678", std::nullopt},
        {"1_345678", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto got = phoneDigits(QString::fromUtf8(c.typed));
        // ASSERT ends the test on a mismatch, so below this line a present result also means a
        // present expectation, and reading *c.stored is valid.
        ASSERT_EQ(got.has_value(), c.stored.has_value()) << c.typed;
        if (got)
            EXPECT_EQ(*got, QString::fromUtf8(*c.stored)) << c.typed;
    }
}

// A database of the data or scratch folder is known by its path alone, under
// any name that reaches it; other files, and databases elsewhere, are not.
TEST(DataFolder, KnowsItsDatabasesByPathWithoutReadingThem)
{
    QTemporaryDir data, scratch, elsewhere;
    const QString before = DataFolder::path();
    const QString scratchBefore = DataFolder::userScratchFolder();
    DataFolder::setPath(data.path());
    DataFolder::setUserScratchFolder(scratch.path());
    // The files are left empty, so no database header could give them away and the answer has to
    // come from the path.
    const auto touch = [](const QString &file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return file;
    };
    const QString main = touch(data.filePath(QStringLiteral("Restaurant.db")));
    touch(data.filePath(QStringLiteral("Restaurant.db-wal")));
    touch(scratch.filePath(QStringLiteral("TpRes.db")));
    const QString picture = touch(data.filePath(QStringLiteral("back.jpg")));
    // Same file name as the main database but in a foreign folder: expected false, so the name
    // alone decides nothing.
    const QString copy = touch(elsewhere.filePath(QStringLiteral("Restaurant.db")));
    // The links carry picture names, so the extension cannot decide either.
    const QString symlink = elsewhere.filePath(QStringLiteral("back.jpg"));
    ASSERT_TRUE(QFile::link(main, symlink));
    const QString hardLink = elsewhere.filePath(QStringLiteral("hard.jpg"));
    // QFile::link makes a symbolic link on Unix, so the hard link needs the POSIX call. It has no
    // target path to follow; it is simply a second name of the same file.
    ASSERT_EQ(::link(QFile::encodeName(main).constData(), QFile::encodeName(hardLink).constData()), 0);
    const struct {
        QString path;
        bool database;
    } cases[] = {
        {main, true},
        {data.filePath(QStringLiteral("Restaurant.db-wal")), true},
        {data.filePath(QStringLiteral("Sms.db")), true}, // not there yet
        {data.path() + QStringLiteral("/./Restaurant.db"), true},
        {QStringLiteral("  ") + main, true},
        {scratch.filePath(QStringLiteral("TpRes.db")), true},
        {symlink, true},
        {hardLink, true},
        {picture, false},
        {copy, false},
        {data.filePath(QStringLiteral("missing.jpg")), false},
        {QString(), false},
    };
    // EXPECT, not ASSERT, so one wrong row does not hide the others and the folders below are
    // still put back.
    for (const auto &c : cases)
        EXPECT_EQ(DataFolder::isDatabaseFile(c.path), c.database) << c.path.toStdString();
    if (!before.isEmpty())
        DataFolder::setPath(before);
    DataFolder::setUserScratchFolder(scratchBefore);
}

// A database the program opened or a setting names, outside both folders
// and by any file name (a queue, a main database chosen for the next start, a
// host database), is one of its databases too, with its engine's files beside
// it, by any name or link; so is one named before it is made. Its folder's
// other files are not, nor a server's URL.
TEST(DataFolder, KnowsTheDatabasesItNamesWhereverTheyLie)
{
    QTemporaryDir data, elsewhere;
    const QString before = DataFolder::path();
    DataFolder::setPath(data.path());
    const auto touch = [](const QString &file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return file;
    };
    const QString queue = touch(elsewhere.filePath(QStringLiteral("SmsQueue.sqlite")));
    const QString host = elsewhere.filePath(QStringLiteral("Host.db")); // not made yet
    const QString sheet = touch(elsewhere.filePath(QStringLiteral("list.xlsx")));
    const QString symlink = elsewhere.filePath(QStringLiteral("queue.xlsx"));
    ASSERT_TRUE(QFile::link(queue, symlink));
    const QString hardLink = elsewhere.filePath(QStringLiteral("hard.xlsx"));
    ASSERT_EQ(::link(QFile::encodeName(queue).constData(), QFile::encodeName(hardLink).constData()), 0);
    // Checked before the naming, so the later true for the same path is owed to nameDatabase and
    // not to the .sqlite ending.
    EXPECT_FALSE(DataFolder::isDatabaseFile(queue)); // not named yet: a file like any other
    DataFolder::nameDatabase(QStringLiteral("  ") + queue);
    // Named with a detour and asked for below by its plain path, so the two spellings have to meet
    // although the file does not exist.
    DataFolder::nameDatabase(elsewhere.path() + QStringLiteral("/./Host.db"));
    // Neither a server's URL nor an empty name is a file. Naming them must do no harm, and the URL
    // still has to answer false below.
    DataFolder::nameDatabase(QStringLiteral("postgresql://tarvelo@db.local/rest"));
    DataFolder::nameDatabase(QString());
    // The -wal, -journal and -shm files are never created here; they follow from the named
    // database beside them. Other.db-wal has the same ending but no named database, so it stays an
    // ordinary file.
    const struct {
        QString path;
        bool database;
    } cases[] = {
        {queue, true},
        {queue + QStringLiteral("-wal"), true},
        {queue + QStringLiteral("-journal"), true},
        {symlink, true},
        {hardLink, true},
        {host, true},
        {host + QStringLiteral("-shm"), true},
        {sheet, false},
        {elsewhere.filePath(QStringLiteral("Other.db-wal")), false},
        {QStringLiteral("postgresql://tarvelo@db.local/rest"), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DataFolder::isDatabaseFile(c.path), c.database) << c.path.toStdString();
    if (!before.isEmpty())
        DataFolder::setPath(before);
}

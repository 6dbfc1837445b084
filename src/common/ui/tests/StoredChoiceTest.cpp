// A choice box shows what the stored record holds, or stands empty where
// its list has no entry for it, and a save keeps that value until the user
// chooses another.
#include "common/ui/StoredChoice.h"

#include <QComboBox>
#include <gtest/gtest.h>

using namespace tarvelo::ui;

namespace {

const QString kHallOne = QStringLiteral("تالار يك");
const QString kHallTwo = QStringLiteral("تالار دو");
const QString kGone = QStringLiteral("تالار قديم");

struct Shown {
    int index;
    QString text;
};

Shown shownBy(const QComboBox &box) { return {box.currentIndex(), box.currentText()}; }

} // namespace

TEST(StoredChoice, ABoxShowsTheRecordsValueOrStandsEmptyNeverAnotherEntry)
{
    struct Case {
        const char *name;
        bool editable;
        bool emptyFirst;     // the list starts with an empty entry ("none")
        QString previous;    // what the last record left in the box
        QString stored;      // what this record holds
        Shown shown;
    };
    const Case cases[] = {
        {"an entry of the list", false, false, kHallOne, kHallTwo, {1, kHallTwo}},
        {"a hall removed since: empty, not the last record's", false, false, kHallTwo, kGone, {-1, QString()}},
        {"a record saved with no hall: empty, not the first entry", false, false, kHallOne, QString(), {-1, QString()}},
        {"no hall where the list has a 'none' entry", false, true, kHallTwo, QString(), {0, QString()}},
        {"a removed hall where the list has a 'none' entry", false, true, kHallTwo, kGone, {-1, QString()}},
        {"a box that takes typing shows the text itself", true, false, kHallOne, kGone, {-1, kGone}},
        {"a typing box with an entry of the list", true, false, kHallOne, kHallTwo, {1, kHallTwo}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QComboBox box;
        box.setEditable(c.editable);
        if (c.emptyFirst)
            box.addItem(QString());
        box.addItems({kHallOne, kHallTwo});
        showStored(&box, c.previous);
        showStored(&box, c.stored);
        const Shown s = shownBy(box);
        EXPECT_EQ(s.index, c.shown.index);
        EXPECT_EQ(s.text, c.shown.text);
        // Saved without a choice, the record keeps what it holds.
        EXPECT_EQ(storedChoice(&box, c.stored), c.stored);
        EXPECT_EQ(box.count(), c.emptyFirst ? 3 : 2) << "nothing is added to the list";
    }
}

TEST(StoredChoice, ASaveWritesWhatTheUserChoseAndKeepsWhatHeCouldNotSee)
{
    QComboBox box;
    box.addItems({kHallOne, kHallTwo});
    // A removed hall: kept through a save of other fields.
    showStored(&box, kGone);
    EXPECT_EQ(storedChoice(&box, kGone), kGone);
    // Chosen by the user: written.
    box.setCurrentIndex(1);
    EXPECT_EQ(storedChoice(&box, kGone), kHallTwo);
    // A new record holds nothing: an empty box saves nothing, whatever the last record held.
    showStored(&box, {});
    EXPECT_EQ(storedChoice(&box, {}), QString());
    // A screen's own default for a new record counts as chosen.
    box.setCurrentIndex(0);
    EXPECT_EQ(storedChoice(&box, {}), kHallOne);
    // An entry the record holds, cleared by the screen, is cleared.
    showStored(&box, kHallTwo);
    box.setCurrentIndex(-1);
    EXPECT_EQ(storedChoice(&box, kHallTwo), QString());
}

TEST(StoredChoice, AValueOfferedWhereTheListLacksItIsShownAsAnEntry)
{
    QComboBox box;
    box.addItems({QStringLiteral("P1"), QStringLiteral("P2")});
    showStored(&box, QStringLiteral("چاپگر انبار"), Missing::Offered);
    EXPECT_EQ(box.currentText(), QStringLiteral("چاپگر انبار"));
    EXPECT_EQ(box.count(), 3);
    // Shown again, it is not offered twice; an empty value offers nothing.
    showStored(&box, QStringLiteral("چاپگر انبار"), Missing::Offered);
    showStored(&box, {}, Missing::Offered);
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.currentIndex(), -1);
}

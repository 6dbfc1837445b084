#include "common/core/AppSettings.h"
#include "common/core/DataFolder.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"

#include <QSettings>

#include <cmath>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarvelo;
using figures::Kind;

namespace {

class Figures : public ::testing::Test {
protected:
    void SetUp() override { DataFolder::setPath(folder.path()); }
    QTemporaryDir folder;
};

// A barcode read into any figure box is far above that kind's largest value,
// and the longest text of each kind is its largest value as shown.
TEST_F(Figures, EachKindTakesUpToItsLargestValueAndAScannedCodeIsAboveEvery)
{
    struct Case {
        Kind kind;
        double largest;
        const char16_t *longest;
    };
    const Case cases[] = {
        {Kind::Price, 999'999'999, u"999,999,999"},
        {Kind::Charge, 999'999'999, u"999,999,999"},
        {Kind::HallPrice, 99'999'999'999, u"99,999,999,999"},
        {Kind::HallCharge, 99'999'999'999, u"99,999,999,999"},
        {Kind::Receipt, 99'999'999'999, u"99,999,999,999"},
        {Kind::Total, 99'999'999'999, u"99,999,999,999"},
        {Kind::Entry, 999'999'999'999, u"999,999,999,999"},
        {Kind::Balance, 999'999'999'999'999, u"-999,999,999,999,999"},
        {Kind::LineQuantity, 1'000, u"999.999"},
        {Kind::StockQuantity, 9'999'999, u"9,999,998.999"},
        // Nine places taken, nine shown: the longest a list shows.
        {Kind::RecipeQuantity, 99'999, u"99,998.999999999"},
        {Kind::HallQuantity, 99'999, u"99,998.999"},
        {Kind::Percent, 100, u"99.99"},
        {Kind::Long, 2'147'483'647, u"2,147,483,647"},
    };
    ASSERT_EQ(std::size(cases), figures::kinds().size());
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        EXPECT_EQ(figures::largest(c.kind), c.largest);
        EXPECT_EQ(figures::longestText(c.kind), QString::fromUtf16(c.longest));
        const reader::Field f = figures::field(c.kind, QStringLiteral("مبلغ"));
        EXPECT_TRUE(reader::quantity(formatPlain(c.largest), f).ok());
        EXPECT_TRUE(reader::quantity(figures::longestText(c.kind), f).ok());
        const reader::Reading scanned = reader::quantity(QStringLiteral("6260100012345"), f);
        if (c.kind == Kind::Balance)
            continue; // a sum of many rows, bounded by the column alone
        EXPECT_FALSE(scanned.ok());
        EXPECT_EQ(scanned.refusal, reader::texts::above(QStringLiteral("مبلغ"), c.largest));
    }
}

// A setting of Tarvelo.ini moves a kind's bound, up to the column's range;
// one that does not read as a figure above zero leaves the default.
TEST_F(Figures, ASettingMovesTheBoundWithinItsCeiling)
{
    struct Case {
        const char *setting;
        const char16_t *value;
        Kind kind;
        double largest;
    };
    const Case cases[] = {
        {"Figures/LargestPrice", u"5,000,000", Kind::Price, 5'000'000},
        {"Figures/LargestPrice", u"۲۰۰۰۰۰", Kind::Price, 200'000},
        {"Figures/LargestPrice", u"12abc", Kind::Price, 999'999'999},
        {"Figures/LargestPrice", u"0", Kind::Price, 999'999'999},
        {"Figures/LargestReceipt", u"99999999999999999999", Kind::Receipt, 99'999'999'999},
        // A hall's prices and charges have settings of their own: a price
        // of the menu set lower leaves them.
        {"Figures/LargestHallPrice", u"500,000,000,000", Kind::HallPrice, 500'000'000'000},
        {"Figures/LargestHallCharge", u"2000000000", Kind::HallCharge, 2'000'000'000},
        {"Figures/LargestHallCharge", u"abc", Kind::HallCharge, 99'999'999'999},
        {"Figures/LargestStockQuantity", u"2.5", Kind::StockQuantity, 2.5},
        {"Orders/LargestLineQuantity", u"5000", Kind::LineQuantity, 5'000},
        {"Orders/LargestLineQuantity", u"1000000", Kind::LineQuantity, 99'999},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting);
        AppSettings::setValue(QString::fromLatin1(c.setting), QString::fromUtf16(c.value));
        EXPECT_EQ(figures::largest(c.kind), c.largest);
        EXPECT_EQ(figures::field(c.kind, QStringLiteral("x")).most, c.largest);
    }
    AppSettings::setValue(QStringLiteral("Figures/LargestPrice"), QStringLiteral("1000"));
    EXPECT_EQ(figures::largest(Kind::HallPrice), 500'000'000'000);
}

// What was read of one data folder's settings is not kept for another's: a
// workstation that opens another folder takes that folder's largest values.
TEST_F(Figures, AnotherDataFoldersSettingIsReadAfresh)
{
    AppSettings::setValue(QStringLiteral("Figures/LargestPrice"), QStringLiteral("5000"));
    EXPECT_EQ(figures::largest(Kind::Price), 5'000);
    QTemporaryDir other;
    {
        QSettings ini(other.filePath(QStringLiteral("Tarvelo.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Figures/LargestPrice"), QStringLiteral("7000"));
    }
    DataFolder::setPath(other.path());
    EXPECT_EQ(figures::largest(Kind::Price), 7'000);
    DataFolder::setPath(folder.path());
    EXPECT_EQ(figures::largest(Kind::Price), 5'000);
}

// A write service refuses a figure above its kind's largest whatever its
// sign, naming the figure; at the largest, or a figure no number, it says nothing.
TEST_F(Figures, AboveTheLargestIsRefusedNamingTheFigure)
{
    const struct {
        double value;
        bool refused;
    } cases[] = {{999'999'999, false}, {1'000'000'000, true}, {-1'000'000'000, true}, {0, false}, {std::nan(""), false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<QString> r = figures::aboveLargest(c.value, Kind::Price, QStringLiteral("قيمت"));
        EXPECT_EQ(r.has_value(), c.refused);
        if (r)
            EXPECT_EQ(*r, reader::texts::above(QStringLiteral("قيمت"), 999'999'999));
    }
}

// Every kind, as its box reads what is typed and its write service checks
// what it is handed (both from the kind's one field): its largest value with
// every place it takes, and its finest place, are taken exactly; one above
// the largest and one place more than it takes are refused naming the box,
// never read or stored as another figure. A stock quantity of 0.0004 is no
// quantity of 0.
TEST_F(Figures, EachKindsBoxAndServiceTakeTheSamePlacesAndRefuseOneMore)
{
    const QString box = QStringLiteral("مقدار كالا");
    for (const figures::KindInfo &k : figures::kinds()) {
        SCOPED_TRACE(int(k.kind));
        const reader::Field f = figures::field(k.kind, box);
        const int places = k.decimals;
        EXPECT_EQ(f.decimals, places);
        // The largest with every place, and the finest place.
        const double longest = std::fabs(figures::longestValue(k.kind));
        const double finest = places == 0 ? 1 : std::pow(10.0, -places);
        // Held in its box as every place it takes.
        const double longestHeld = std::floor(figures::largest(k.kind)) - (places == 0 ? 0 : finest);
        for (const double taken : {longest, longestHeld, finest, figures::largest(k.kind)}) {
            const QString held = figures::plain(taken, k.kind);
            const reader::Reading typed = reader::quantity(held, f);
            EXPECT_TRUE(typed.ok()) << held.toStdString() << " " << typed.refusal.toStdString();
            EXPECT_EQ(typed.value, taken);
            EXPECT_TRUE(reader::stored(taken, f).ok()) << held.toStdString();
        }
        // One place more, typed or handed.
        const QString finer = QStringLiteral("1.") + QString(places, QLatin1Char('0')) + QLatin1Char('1');
        const QString why = places == 0 ? reader::texts::fraction(box) : reader::texts::tooManyDecimals(box, places);
        EXPECT_EQ(reader::quantity(finer, f).refusal, why) << finer.toStdString();
        EXPECT_EQ(reader::stored(finer.toDouble(), f).refusal, why) << finer.toStdString();
        // One above the largest (a balance is bounded by its column alone,
        // whose fifteen digits leave no place over).
        if (k.kind == Kind::Balance)
            continue;
        EXPECT_EQ(reader::stored(figures::largest(k.kind) - 1 + std::pow(10.0, -(places + 1)), f).refusal, why);
        const double above = figures::largest(k.kind) + 1;
        EXPECT_EQ(reader::quantity(figures::plain(above, k.kind), f).refusal, reader::texts::above(box, figures::largest(k.kind)));
        EXPECT_EQ(reader::stored(above, f).refusal, reader::texts::above(box, figures::largest(k.kind)));
    }
    const reader::Field stock = figures::field(Kind::StockQuantity, box);
    EXPECT_FALSE(reader::quantity(QStringLiteral("0.0004"), stock).ok());
    EXPECT_FALSE(reader::stored(0.0004, stock).ok());
    // What a double keeps of a sum of places is no further place.
    EXPECT_TRUE(reader::stored(0.1 + 0.2, stock).ok());
    EXPECT_TRUE(reader::stored(9'999'998.999, stock).ok());
    EXPECT_FALSE(reader::stored(9'999'998.9991, stock).ok());
}

// A figure shown in a list, a grid or a printout shows every place it
// holds, up to those its kind takes, grouped; its box holds the same places,
// plain, never in exponent form. A recipe's quantity is kept to nine places
// and shown to nine: a stored 0.00004 never lists as "0".
TEST_F(Figures, AKindShowsEveryPlaceItHoldsAndItsBoxHoldsThemToo)
{
    EXPECT_EQ(figures::info(Kind::RecipeQuantity).decimals, 9);
    EXPECT_EQ(figures::shownPlaces(Kind::RecipeQuantity), 9);
    EXPECT_EQ(figures::shownPlaces(Kind::StockQuantity), 3);
    EXPECT_EQ(figures::shownPlaces(Kind::Total), 0);
    const struct {
        double value;
        Kind kind;
        const char16_t *shown, *held;
    } cases[] = {
        {0.123456, Kind::RecipeQuantity, u"0.123456", u"0.123456"},
        {0.123456789, Kind::RecipeQuantity, u"0.123456789", u"0.123456789"},
        {0.00125, Kind::RecipeQuantity, u"0.00125", u"0.00125"},
        {0.00004, Kind::RecipeQuantity, u"0.00004", u"0.00004"},
        {0.00001, Kind::RecipeQuantity, u"0.00001", u"0.00001"},
        {0.000000001, Kind::RecipeQuantity, u"0.000000001", u"0.000000001"},
        {12345.5, Kind::RecipeQuantity, u"12,345.5", u"12345.5"},
        {99'998.999999999, Kind::RecipeQuantity, u"99,998.999999999", u"99998.999999999"},
        {2, Kind::RecipeQuantity, u"2", u"2"},
        {9'999'998.999, Kind::StockQuantity, u"9,999,998.999", u"9999998.999"},
        {1'234'567, Kind::Total, u"1,234,567", u"1234567"},
        {-999'999'999'999'999, Kind::Balance, u"-999,999,999,999,999", u"-999999999999999"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.held).toStdString());
        EXPECT_EQ(figures::format(c.value, c.kind), QString::fromUtf16(c.shown));
        EXPECT_EQ(figures::plain(c.value, c.kind), QString::fromUtf16(c.held));
        // The box's text reads back as the figure it holds.
        const reader::Reading back = reader::quantity(figures::plain(c.value, c.kind), figures::field(c.kind, QStringLiteral("x")));
        EXPECT_TRUE(back.ok() || figures::info(c.kind).negative) << back.refusal.toStdString();
        if (back.ok())
            EXPECT_EQ(back.value, c.value);
        // And so does what a list shows: no place is lost on the way.
        const reader::Reading shown = reader::quantity(figures::format(c.value, c.kind), figures::field(c.kind, QStringLiteral("x")));
        if (shown.ok())
            EXPECT_EQ(shown.value, c.value);
    }
}

} // namespace

#include "common/core/Figures.h"

#include "common/core/AppSettings.h"
#include "common/core/Money.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

namespace tarvelo::figures {

namespace {
constexpr double kLong = 2'147'483'647;
constexpr double kColumn = kLargestAmount - 1;
} // namespace

const std::vector<KindInfo> &kinds()
{
    // A price or a charge of a billion rials is beyond any restaurant's
    // menu; a banquet hall's rent, a package for a whole wedding, a long
    // stay or a contract's discount pass it, and take what a receipt or a
    // total does: a hundred billion, beyond any banquet. A year's sales
    // carried in the books stay below a trillion.
    static const std::vector<KindInfo> table{
        {Kind::Price, "Figures/LargestPrice", 999'999'999, kColumn, 0, false},
        {Kind::Charge, "Figures/LargestCharge", 999'999'999, kColumn, 0, false},
        {Kind::HallPrice, "Figures/LargestHallPrice", 99'999'999'999, kColumn, 0, false},
        {Kind::HallCharge, "Figures/LargestHallCharge", 99'999'999'999, kColumn, 0, false},
        {Kind::Receipt, "Figures/LargestReceipt", 99'999'999'999, kColumn, 0, false},
        {Kind::Total, "Figures/LargestTotal", 99'999'999'999, kColumn, 0, false},
        {Kind::Entry, "Figures/LargestEntry", 999'999'999'999, kColumn, 0, false},
        {Kind::Balance, nullptr, kColumn, kColumn, 0, true},
        {Kind::LineQuantity, "Orders/LargestLineQuantity", 1'000, 99'999, 3, false},
        {Kind::StockQuantity, "Figures/LargestStockQuantity", 9'999'999, 999'999'999, 3, false},
        // What a portion takes of a good is kept as typed, to nine places
        // (a gram of saffron in a kilogram's unit), and shown so.
        {Kind::RecipeQuantity, "Figures/LargestRecipeQuantity", 99'999, 9'999'999, 9, false},
        {Kind::HallQuantity, "Figures/LargestHallQuantity", 99'999, 9'999'999, 3, false},
        {Kind::Percent, nullptr, 100, 100, 2, false},
        {Kind::Long, nullptr, kLong, kLong, 0, false},
    };
    return table;
}

const KindInfo &info(Kind kind) { return kinds().at(size_t(kind)); }

namespace {

double readLargest(const KindInfo &k)
{
    const QString key = QString::fromLatin1(k.setting);
    const QVariant set = AppSettings::value(key);
    if (!set.isValid())
        return k.byDefault;
    reader::Field f{key};
    f.decimals = k.decimals;
    const reader::Reading r = reader::quantity(set.toString(), f);
    return r.ok() && r.value > 0 ? std::min(r.value, k.ceiling) : k.byDefault;
}

} // namespace

double largest(Kind kind)
{
    const KindInfo &k = info(kind);
    if (!k.setting)
        return k.byDefault;
    // A save asks for the largest of every figure it checks: each kind's is
    // read from the file once, and again once this program changed a
    // setting or opened another data folder.
    static std::mutex guard;
    static QString file;
    static quint64 seen = ~quint64(0);
    static std::vector<std::optional<double>> known;
    const std::lock_guard lock(guard);
    const QString now = AppSettings::fileName();
    if (seen != AppSettings::changes() || now != file) {
        seen = AppSettings::changes();
        file = now;
        known.assign(kinds().size(), std::nullopt);
    }
    std::optional<double> &value = known[size_t(kind)];
    if (!value)
        value = readLargest(k);
    return *value;
}

std::optional<QString> aboveLargest(double value, Kind kind, const QString &name)
{
    const double most = largest(kind);
    if (std::isfinite(value) && std::fabs(value) > most)
        return reader::texts::above(name, most);
    return std::nullopt;
}

reader::Field field(Kind kind, const QString &name, bool required)
{
    const KindInfo &k = info(kind);
    reader::Field f{name};
    f.required = required;
    f.negative = k.negative;
    f.decimals = k.decimals;
    f.most = largest(kind);
    return f;
}

int shownPlaces(Kind kind) { return info(kind).decimals; }

QString format(double value, Kind kind)
{
    // A figure shown as less than it holds would read as another figure
    // (a stored 0.00004 listed as "0"): every place a kind takes is shown.
    return formatAmount(value, std::max(6, shownPlaces(kind)));
}

QString plain(double value, Kind kind)
{
    if (!std::isfinite(value))
        return formatPlain(value);
    QString text = QString::number(value, 'f', std::max(0, info(kind).decimals));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

double longestValue(Kind kind)
{
    const KindInfo &k = info(kind);
    double value = std::floor(largest(kind));
    if (const int places = shownPlaces(kind); places > 0)
        value -= std::pow(10.0, -places);
    return k.negative ? -value : value;
}

QString longestText(Kind kind) { return format(longestValue(kind), kind); }

} // namespace tarvelo::figures

// Shipped rows of a fresh security database: the template access tree of
// this system and a first user with full access, so a new installation can
// log in and define its own users.
#include "app/schema/SecurityPasswords.h"
#include "app/schema/SecurityTables.h"
#include "common/core/AppSettings.h"
#include "common/core/Secrets.h"
#include "common/db/Statements.h"

#include <utility>
#include <vector>

namespace tarvelo::schema {

namespace {

constexpr int kSoftware = 6;
constexpr int kTopKey = 1;
// The top entry carries feature number 0, which no feature entry uses, so a
// ticked top entry never counts among a feature's rows.
constexpr int kTopFeature = 0;

int featureKey(int feature) { return 100 + feature * 10; }

// Features that commands test, with the caption of their entry.
const std::vector<std::pair<int, QString>> &features()
{
    static const std::vector<std::pair<int, QString>> list = {
        {1, QStringLiteral("کدهای حسابداری")},
        {2, QStringLiteral("مشتریان و اشخاص")},
        {3, QStringLiteral("صندوق‌ها")},
        {4, QStringLiteral("منوی فروش")},
        {5, QStringLiteral("پرسنل")},
        {6, QStringLiteral("مکان‌ها")},
        {7, QStringLiteral("میزها")},
        {8, QStringLiteral("اسناد حسابداری")},
        {9, QStringLiteral("تنظیمات و شناسایی تماس")},
        {10, QStringLiteral("سفارش‌ها")},
        {11, QStringLiteral("گزارش فروش، بستن صندوق و تسویه")},
        {12, QStringLiteral("کالاها")},
        {13, QStringLiteral("خرید")},
        {14, QStringLiteral("مصرف")},
        {15, QStringLiteral("گزارش‌های انبار")},
        {16, QStringLiteral("حسابداری")},
        {17, QStringLiteral("گزارش‌های حسابداری")},
        {18, QStringLiteral("دفاتر")},
        {19, QStringLiteral("پیک‌ها")},
        {21, QStringLiteral("امضاها")},
        {22, QStringLiteral("کلمه عبور شخصی")},
        {23, QStringLiteral("مدیریت سیستم")},
        {29, QStringLiteral("گزارش‌گیری پیشرفته")},
        {30, QStringLiteral("کپی و انتقال اسناد")},
    };
    return list;
}

// The four level entries of every feature, in key order, with the level a
// tick on them grants. "No access" is 1: below every threshold, and the
// value the accounting screens' "equals 1" tests expect.
const std::vector<std::pair<QString, int>> &levels()
{
    static const std::vector<std::pair<QString, int>> list = {
        {QStringLiteral("عدم دسترسي"), 1},
        {QStringLiteral("فقط ديدن"), 3},
        {QStringLiteral("ويرايش"), 4},
        {QStringLiteral("دسترسي کامل"), 5},
    };
    return list;
}

// Rows of one table, all with the same columns in the same order, sent as one
// statement: on a server each row alone costs its round trips, and a fresh
// security database ships about two hundred and fifty.
void insertRows(const db::Database &d, const QString &table, const QVector<db::ColumnValues> &rows)
{
    if (rows.isEmpty())
        return;
    auto [sql, params] = db::insertStatement(table, rows.first());
    const QString marks = sql.mid(sql.lastIndexOf(QLatin1String(" VALUES ")) + 8);
    for (qsizetype i = 1; i < rows.size(); ++i) {
        sql += QLatin1String(", ") + marks;
        for (const auto &column : rows[i])
            params << column.second;
    }
    d.exec(sql, params);
}

QString codPath(int key, int parent) { return parent ? QStringLiteral("A%1A%2").arg(key).arg(parent) : QStringLiteral("A%1").arg(key); }

struct Entry {
    int key;
    int parent; // 0: top entry
    QString text;
    int typeAccess;
    int feature;
};

std::vector<Entry> templateEntries()
{
    std::vector<Entry> out;
    out.push_back({kTopKey, 0, QStringLiteral("دسترسی‌های نرم‌افزار رستوران"), 0, kTopFeature});
    for (const auto &[feature, caption] : features()) {
        const int fk = featureKey(feature);
        out.push_back({fk, kTopKey, caption, 1, feature});
        int n = 1;
        for (const auto &[text, value] : levels())
            out.push_back({fk + n++, fk, text, value, feature});
    }
    return out;
}

void seedTemplate(const db::Database &d)
{
    if (d.scalar(QStringLiteral("SELECT COUNT(*) FROM MasterSub WHERE CodeSoftWare = ?"), {kSoftware}).toInt() > 0)
        return;
    QVector<db::ColumnValues> rows;
    for (const Entry &e : templateEntries()) {
        rows.append({{QStringLiteral("Key"), e.key},
                     {QStringLiteral("relative"), e.parent ? QVariant(QString::number(e.parent)) : QVariant(QMetaType(QMetaType::QString))},
                     {QStringLiteral("relativen"), e.parent ? QVariant(e.parent) : QVariant(QMetaType(QMetaType::Int))},
                     {QStringLiteral("Text"), e.text},
                     {QStringLiteral("CodPath"), codPath(e.key, e.parent)},
                     {QStringLiteral("TypeAccess"), e.typeAccess},
                     {QStringLiteral("SortAccess"), e.feature},
                     {QStringLiteral("CodeSoftWare"), kSoftware}});
    }
    insertRows(d, QStringLiteral("MasterSub"), rows);
}

void seedFirstUser(const db::Database &d)
{
    if (d.scalar(QStringLiteral("SELECT COUNT(*) FROM UserMaster")).toInt() > 0)
        return;
    const QString name = AppSettings::value(kFirstUserNameSetting, defaultFirstUserName()).toString();
    const QString password = AppSettings::value(kFirstUserPasswordSetting, kDefaultFirstUserPassword).toString();
    const qint64 code = d.insert(QStringLiteral("UserMaster"),
                                 {{QStringLiteral("UserNameMaster"), name},
                                  {QStringLiteral("UserNameSecu"), name},
                                  {QStringLiteral("UserNameKey"), loginNameKey(name)},
                                  {QStringLiteral("GroupNameSecu"), QString()},
                                  {QStringLiteral("R_GroupCode"), 0},
                                  {QStringLiteral("PasswordSecu"), hashSecret(password)},
                                  {QStringLiteral("UserOff"), 0},
                                  {QStringLiteral("UserNoChangePas"), 0},
                                  {QStringLiteral("UserAdminSecu"), 1}},
                                 QStringLiteral("MasterID"));
    // Full access everywhere: each feature entry ticked with its full-access entry.
    const QString full = levels().back().first;
    const auto rows = d.rows(QStringLiteral("SELECT Key, relativen, Text, CodPath, TypeAccess, SortAccess FROM MasterSub "
                                            "WHERE CodeSoftWare = ? ORDER BY SortAccess, Key"),
                             {kSoftware});
    QVector<db::ColumnValues> ticks;
    for (const QSqlRecord &m : rows) {
        const bool top = m.value(1).isNull();
        const bool featureEntry = !top && m.value(1).toInt() == kTopKey;
        const bool ticked = featureEntry || (!top && m.value(2).toString() == full);
        ticks.append({{QStringLiteral("KeySub"), m.value(0)},
                      {QStringLiteral("relativenSub"), top ? 0 : m.value(1).toInt()},
                      {QStringLiteral("TextSub"), m.value(2)},
                      {QStringLiteral("CodPath"), m.value(3)},
                      {QStringLiteral("TypeAccess"), top ? 0 : m.value(4).toInt()},
                      {QStringLiteral("R_UserMaster"), code},
                      {QStringLiteral("CodeSoftWare"), kSoftware},
                      {QStringLiteral("SortAccess"), m.value(5)},
                      {QStringLiteral("TypeSelect"), ticked ? 1 : 0}});
    }
    insertRows(d, QStringLiteral("UserMasterSub"), ticks);
}

} // namespace

void seed_Security(db::SchemaRegistry &r)
{
    db::Seed s;
    s.role = db::Role::Security;
    s.area = QStringLiteral("app");
    s.apply = [](const db::Database &d) {
        seedTemplate(d);
        seedFirstUser(d);
    };
    s.settings = {kFirstUserNameSetting, kFirstUserPasswordSetting};
    r.addSeed(s);
}

} // namespace tarvelo::schema

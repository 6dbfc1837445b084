#include "common/report/Fonts.h"

#include <QAtomicInt>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QSet>

namespace tarvelo::report {

namespace {

struct FontState {
    QMutex mutex;
    QSet<QString> installed; // lower-case family names
    bool loaded = false;
    QHash<QString, QString> substitutes; // lower-case requested -> installed
    QHash<QString, QString> resolved;    // lower-case requested -> installed
    QAtomicInt generation;               // bumped when a substitution changes
};

FontState &state()
{
    static FontState s;
    return s;
}

void loadInstalled(FontState &s)
{
    if (s.loaded)
        return;
    for (const QString &family : QFontDatabase::families())
        s.installed.insert(family.toLower());
    s.loaded = true;
}

QString firstInstalled(const FontState &s, std::initializer_list<const char *> candidates)
{
    for (const char *c : candidates)
        if (s.installed.contains(QString::fromLatin1(c).toLower()))
            return QString::fromLatin1(c);
    return {};
}

bool isDisplayFace(const QString &lower)
{
    for (const char *word : {"titr", "koodak", "homa", "traffic", "jadid", "elham", "kamran", "fantezy", "zar bold"})
        if (lower.contains(QString::fromLatin1(word)))
            return true;
    return false;
}

} // namespace

FontSpec FontSpec::body(double size, bool bold)
{
    FontSpec f;
    f.family = QStringLiteral("Tahoma");
    f.pointSize = size;
    f.bold = bold;
    return f;
}

FontSpec FontSpec::title(double size, bool bold)
{
    FontSpec f;
    f.family = QStringLiteral("B Titr");
    f.pointSize = size;
    f.bold = bold;
    return f;
}

FontSpec FontSpec::fromRoute(const QString &family, double size, const QString &style)
{
    FontSpec f;
    f.family = family.trimmed().isEmpty() ? QStringLiteral("Tahoma") : family.trimmed();
    // A size no font dialog offers (a stored 999,999,999) sets no face at
    // all and would bring printing down: it reads as the default.
    f.pointSize = size > 0 && size <= kLargestRouteFontSize ? size : 8.0;
    f.bold = style == QLatin1String("Bold");
    return f;
}

QString resolveFamily(const QString &family)
{
    FontState &s = state();
    QMutexLocker lock(&s.mutex);
    loadInstalled(s);
    const QString lower = family.trimmed().toLower();
    if (auto it = s.resolved.constFind(lower); it != s.resolved.constEnd())
        return *it;
    QString result;
    if (auto sub = s.substitutes.constFind(lower); sub != s.substitutes.constEnd())
        result = *sub;
    else if (!lower.isEmpty() && s.installed.contains(lower))
        result = family.trimmed();
    else if (isDisplayFace(lower))
        result = firstInstalled(s, {"Titr", "Noto Kufi Arabic", "Noto Sans Arabic", "Noto Naskh Arabic", "DejaVu Sans"});
    else
        result = firstInstalled(s, {"Noto Sans Arabic", "Noto Naskh Arabic", "Nazli", "Homa", "DejaVu Sans"});
    if (result.isEmpty())
        result = family; // nothing better installed: let Qt choose
    s.resolved.insert(lower, result);
    return result;
}

void setFamilySubstitute(const QString &family, const QString &installed)
{
    FontState &s = state();
    QMutexLocker lock(&s.mutex);
    s.substitutes.insert(family.trimmed().toLower(), installed);
    s.resolved.clear();
    s.generation.fetchAndAddRelaxed(1);
}

int fontGeneration() { return state().generation.loadRelaxed(); }

size_t qHash(const FontSpec &f, size_t seed)
{
    return qHashMulti(seed, f.family, f.pointSize, f.bold, f.italic, f.underline);
}

QFont makeFont(const FontSpec &wanted)
{
    // Every measure and every painted text asks for its font: the fonts made
    // are kept by what was asked, and forgotten when a substitution changes.
    struct Made {
        QFont font;
        int generation = 0;
    };
    static QHash<FontSpec, Made> made;
    static QMutex mutex;
    const int generation = state().generation.loadRelaxed();
    {
        QMutexLocker lock(&mutex);
        if (auto it = made.constFind(wanted); it != made.constEnd() && it->generation == generation)
            return it->font;
    }
    const QString family = resolveFamily(wanted.family);
    QFont font(family);
    font.setPixelSize(std::max(1, qRound(wanted.pointSize * 20.0)));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    // Glyph outlines at exact sizes: no hinting, so measurements do not depend on the device.
    font.setHintingPreference(QFont::PreferNoHinting);
    QMutexLocker lock(&mutex);
    made.insert(wanted, Made{font, generation});
    return font;
}

} // namespace tarvelo::report

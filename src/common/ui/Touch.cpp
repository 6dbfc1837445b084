#include "common/ui/Touch.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QVariant>
#include <QPushButton>
#include <QStringList>
#include <QStyle>

#include <algorithm>

namespace tarvelo::ui {

namespace {

// The font the button had before its first caption: each caption starts
// from it, so a short name after a long one is not shown small.
constexpr char kCaptionFont[] = "tarveloCaptionFont";
constexpr char kKeeper[] = "tarveloCaptionKeeper";

QStringList wrapped(const QString &text, const QFontMetrics &fm, int room)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || fm.horizontalAdvance(longer) <= room) {
            line = longer;
            continue;
        }
        lines << line;
        line = word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

bool fits(const QStringList &lines, const QFontMetrics &fm, int width, int height)
{
    if (int(lines.size()) * fm.lineSpacing() > height)
        return false;
    return std::all_of(lines.begin(), lines.end(), [&](const QString &l) { return fm.horizontalAdvance(l) <= width; });
}

QString fittedCaption(QPushButton *button, const QString &text)
{
    if (!button->property(kCaptionFont).isValid())
        button->setProperty(kCaptionFont, button->font());
    QFont font = button->property(kCaptionFont).value<QFont>();
    // The room inside the button's frame and its text margins.
    const int margin = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) + 4;
    const int width = std::max(button->width(), button->minimumWidth()) - margin;
    const int height = std::max(button->height(), button->minimumHeight()) - 6;
    QStringList lines = wrapped(text, QFontMetrics(font), width);
    while (!fits(lines, QFontMetrics(font), width, height) && font.pointSizeF() > 6) {
        font.setPointSizeF(std::max(6.0, font.pointSizeF() - 0.5));
        lines = wrapped(text, QFontMetrics(font), width);
    }
    button->setFont(font);
    return lines.join(QLatin1Char('\n'));
}

// Lays the caption out again whenever the layout gives the button another
// size: it may have been captioned while hidden, before it had its own.
class CaptionKeeper : public QObject {
public:
    explicit CaptionKeeper(QPushButton *button) : QObject(button) { button->installEventFilter(this); }
    QString text;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            auto *button = static_cast<QPushButton *>(watched);
            const QString caption = fittedCaption(button, text);
            if (caption != button->text())
                button->setText(caption);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QString touchCaption(QPushButton *button, const QString &text)
{
    auto *keeper = static_cast<CaptionKeeper *>(button->property(kKeeper).value<QObject *>());
    if (!keeper) {
        keeper = new CaptionKeeper(button);
        button->setProperty(kKeeper, QVariant::fromValue<QObject *>(keeper));
    }
    keeper->text = text;
    return fittedCaption(button, text);
}

} // namespace tarvelo::ui

#include "accounting/KeyedToolbar.h"

#include <QAction>
#include <QToolBar>

namespace tarvelo::accounting {

namespace {
QString s(const char16_t *text) { return QString::fromUtf16(text); }
const QString kExit = QStringLiteral("Exit");
} // namespace

QToolBar *keyedToolbar(QWidget *parent, const char *name, const QVector<KeyedButton> &buttons,
                       const std::function<void(const QString &)> &run)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The buttons stand in their designed places, the first on the left, so
    // that New comes first to a right-to-left reader, as on every record toolbar.
    bar->setLayoutDirection(Qt::LeftToRight);
    for (const KeyedButton &b : buttons) {
        const QString key = QLatin1String(b.key);
        QAction *a = bar->addAction(b.caption.isEmpty() ? b.tip : b.caption);
        a->setObjectName(key);
        a->setToolTip(b.tip);
        QObject::connect(a, &QAction::triggered, bar, [run, key] { run(key); });
    }
    return bar;
}

QVector<KeyedButton> recordButtons()
{
    return {{"Del", s(u"حذف"), s(u"حذف")},       {"Undo", s(u"لغو"), s(u"لغو تغييرات")}, {"Update", s(u"ثبت"), s(u"ثبت")},
            {"Edit", s(u"ويرايش"), QString()}, {"New", s(u"جديد"), s(u"جديد")},         {"Exit", s(u"خروج"), s(u"خروج")}};
}

void enableKeys(QToolBar *bar, const QStringList &on)
{
    for (QAction *a : bar->actions())
        if (!a->objectName().isEmpty())
            a->setEnabled(on.contains(a->objectName()) || a->objectName() == kExit);
}

void showRecordState(QToolBar *bar, bool entering, bool hasRows)
{
    for (QAction *a : bar->actions()) {
        const QString key = a->objectName();
        if (key.isEmpty())
            continue;
        if (key == kExit) {
            a->setEnabled(true);
            continue;
        }
        const bool saveOrUndo = key == QLatin1String("Undo") || key == QLatin1String("Update");
        if (entering)
            a->setEnabled(saveOrUndo);
        else
            a->setEnabled(hasRows ? !saveOrUndo : key == QLatin1String("New"));
    }
}

} // namespace tarvelo::accounting

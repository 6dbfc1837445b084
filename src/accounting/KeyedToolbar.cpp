/*
 * Builds text-only toolbars from key, caption and tip, then switches their actions on and off as a
 * screen changes state. The key becomes the action's object name, which ties the parts together: a
 * press hands it to the caller's function, and both enabling functions find actions by it. They
 * therefore work only on a bar whose actions were named this way.
 */
#include "accounting/KeyedToolbar.h"
#include "common/text/Literal.h"

#include <QAction>
#include <QToolBar>

namespace tarvelo::accounting {

namespace {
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
        // The connection holds its own copies of `run` and the key, so `buttons` may be gone once
        // the bar is built.
        QObject::connect(a, &QAction::triggered, bar, [run, key] { run(key); });
    }
    return bar;
}

QVector<KeyedButton> recordButtons()
{
    return {{"Del", lit(u"حذف"), lit(u"حذف")},       {"Undo", lit(u"لغو"), lit(u"لغو تغييرات")}, {"Update", lit(u"ثبت"), lit(u"ثبت")},
            {"Edit", lit(u"ويرايش"), QString()}, {"New", lit(u"جديد"), lit(u"جديد")},         {"Exit", lit(u"خروج"), lit(u"خروج")}};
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
        // An example: not entering and without rows, Del, Edit, Undo and Update go off and New
        // stays on; `hasRows` is ignored while entering.
        if (entering)
            a->setEnabled(saveOrUndo);
        else
            a->setEnabled(hasRows ? !saveOrUndo : key == QLatin1String("New"));
    }
}

} // namespace tarvelo::accounting

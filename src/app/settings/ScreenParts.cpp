/*
 * Builds toolbars whose actions are addressed by key rather than by position or caption, and makes
 * combo boxes refuse typed characters. The key set as objectName in makeToolbar() is what the
 * lookup and enabling functions compare.
 */
#include "app/settings/ScreenParts.h"
#include "common/ui/InputFilters.h"
#include "app/settings/SettingsTexts.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>

namespace tarvelo::app::settings {

QToolBar *makeToolbar(QWidget *parent, const QString &objectName, const QVector<ToolButtonSpec> &buttons)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(objectName);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const ToolButtonSpec &b : buttons) {
        QAction *a = bar->addAction(b.caption);
        a->setObjectName(b.key);
        a->setToolTip(b.toolTip.isEmpty() ? b.caption : b.toolTip);
    }
    return bar;
}

// Returns the first action with this key, or null when there is none; callers must test for null,
// as isKeyEnabled() does.
QAction *toolAction(QToolBar *toolbar, const QString &key)
{
    for (QAction *a : toolbar->actions())
        if (a->objectName() == key)
            return a;
    return nullptr;
}

void enableKeys(QToolBar *toolbar, const QSet<QString> &enabled)
{
    // Actions without a key, such as separators, keep their state; a keyed one missing from
    // `enabled` is switched off.
    for (QAction *a : toolbar->actions())
        if (!a->objectName().isEmpty())
            a->setEnabled(enabled.contains(a->objectName()));
}

bool isKeyEnabled(QToolBar *toolbar, const QString &key)
{
    QAction *a = toolAction(toolbar, key);
    return a && a->isEnabled();
}

QVector<ToolButtonSpec> recordButtons()
{
    using namespace texts;
    return {{QStringLiteral("Del"), kBtnDelete, kBtnDelete},
            {QStringLiteral("Undo"), kBtnUndo, kTipUndo},
            {QStringLiteral("Update"), kBtnSave, kBtnSave},
            {QStringLiteral("Edit"), kBtnEdit, kBtnEdit},
            {QStringLiteral("New"), kBtnNew, kBtnNew}};
}

namespace {

class SwallowTypedKeys : public QObject {
public:
    using QObject::QObject;
    // Arrow keys carry no text, so they pass and still move through the list. Returning true stops
    // a printable character from reaching the box.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // A typed character is refused with the sign; Tab, Enter and Escape (the form's way out) go on.
            if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
                ui::refuseTyping(qobject_cast<QWidget *>(watched), key);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void pickOnly(QComboBox *box)
{
    // A box that is not editable has no line edit to take the keys, so one filter on the box
    // itself is enough. The filter is the box's child and is deleted with it.
    box->setEditable(false);
    box->installEventFilter(new SwallowTypedKeys(box));
}

} // namespace tarvelo::app::settings

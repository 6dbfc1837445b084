#pragma once
// Small pieces the settings screens share: keyed toolbars whose buttons are
// found by key, and list boxes whose value can only be picked.
#include <QSet>
#include <QString>
#include <QToolBar>
#include <QVector>

class QComboBox;

namespace tarvelo::app::settings {

struct ToolButtonSpec {
    QString key;
    QString caption;
    QString toolTip;
};

// A toolbar whose actions carry their key as objectName.
QToolBar *makeToolbar(QWidget *parent, const QString &objectName, const QVector<ToolButtonSpec> &buttons);
QAction *toolAction(QToolBar *toolbar, const QString &key);
// Enables exactly the keyed buttons in `enabled`.
void enableKeys(QToolBar *toolbar, const QSet<QString> &enabled);
bool isKeyEnabled(QToolBar *toolbar, const QString &key);

// The record buttons "حذف" "لغو" "ثبت" "ويرايش" "جديد" in this order.
QVector<ToolButtonSpec> recordButtons();

// Typed keys change nothing in `box`: its value is picked from the list.
void pickOnly(QComboBox *box);

} // namespace tarvelo::app::settings

#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QToolBar;
class QWidget;

namespace tarvelo::accounting {

// One button of a record toolbar: the key its handler dispatches on, the
// caption (empty: the tip is shown) and the tip.
struct KeyedButton {
    const char *key;
    QString caption;
    QString tip;
};

// A text-only toolbar whose actions are named by their keys; a press hands
// the key to `run`.
QToolBar *keyedToolbar(QWidget *parent, const char *name, const QVector<KeyedButton> &buttons,
                       const std::function<void(const QString &)> &run);

// Delete, Undo, Save ("Update"), Edit, New and Exit with the record screens' captions.
QVector<KeyedButton> recordButtons();

// Enables the keys in `on`; Exit stays enabled.
void enableKeys(QToolBar *bar, const QStringList &on);

// The record states: entering enables Undo and Update; browsing rows every
// other key; browsing an empty list only New. Exit stays enabled.
void showRecordState(QToolBar *bar, bool entering, bool hasRows);

} // namespace tarvelo::accounting

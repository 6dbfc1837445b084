#pragma once
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVector>

class QWidget;

namespace tarvelo::ui {

// The result a list screen shows for what its filter's fields held when it
// was made. A change of a field hides it, as the screen's own rule has it;
// once the fields hold again what it was made from (a reader's code
// refused in a date box gives the box back what it held), it shows again
// as it was, so a change nobody kept changes nothing.
class FilterResult {
public:
    // The filter's fields: line edits, combo boxes (by their text) and
    // buttons (ticked or not).
    void watch(QList<QWidget *> fields);

    // The result was just shown in `shown` (its grid, its labels, its buttons).
    void made(QList<QWidget *> shown);
    // It stands no longer (the filter was undone or run again, the list emptied).
    void forget() { m_made = false; }
    // After a field changed: true when the fields hold what the result was
    // made from, and the result then shows again as it was made; false when
    // the screen is to hide it.
    bool standsAgain();

private:
    QStringList state() const;

    struct Shown {
        QPointer<QWidget> widget;
        bool hidden;
        QString text; // of a label
    };
    QList<QPointer<QWidget>> m_fields;
    QVector<Shown> m_shown;
    QStringList m_madeFrom;
    bool m_made = false;
};

} // namespace tarvelo::ui

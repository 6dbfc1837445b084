#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace tarvelo::cash {

// The keyboard manners of the expense screen's fields: entering a field
// selects its text and paints it light yellow, leaving paints it white;
// Enter moves to the field named for it (or runs an action); F7 runs the
// field's picker; a list box takes no typed characters.
class FieldKeys : public QObject {
public:
    explicit FieldKeys(QObject *parent) : QObject(parent) {}

    void highlight(QWidget *field);
    void onEnter(QWidget *field, QWidget *next);
    void onEnter(QWidget *field, std::function<void()> action);
    void onF7(QWidget *field, std::function<void()> action);
    // A list box: every typed character is dropped.
    void listOnly(QWidget *field);
    // A code box filled by its picker: a typed character changes nothing and
    // is refused with the sign, naming the box.
    void pickedOnly(QWidget *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *field);
    QHash<QObject *, std::function<void()>> m_enter, m_f7;
    QHash<QObject *, bool> m_listOnly, m_pickedOnly;
};

} // namespace tarvelo::cash

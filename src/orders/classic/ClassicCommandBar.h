#pragma once
// The classic order form's toolbar: new, edit, save, next, previous, undo,
// delete and print, each enabled as the form's state allows.
#include <QHash>
#include <QToolBar>

#include <functional>

class QAction;

namespace tarvelo::orders::classic {

class ClassicCommandBar : public QToolBar {
    Q_OBJECT
public:
    // No order shown, an order shown, an order being entered.
    enum class State { Empty, Browse, Entry };

    explicit ClassicCommandBar(QWidget *parent = nullptr);

    // A command under the key tests and handlers find it by.
    void add(const char *key, const QString &caption, const QString &tip, std::function<void()> run);
    void setState(State state);
    void disableAll();
    QAction *action(const QString &key) const { return m_actions.value(key); }

private:
    QHash<QString, QAction *> m_actions;
};

} // namespace tarvelo::orders::classic

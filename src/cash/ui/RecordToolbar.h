#pragma once
#include <QStringList>
#include <QToolBar>

class QAction;

namespace tarvelo::cash {

// The record toolbars of the cash screens: buttons by key, in three states.
class RecordToolbar : public QToolBar {
    Q_OBJECT
public:
    enum class State { Browse, Empty, Editing };

    // `keys` in index order; an empty key is a separator.
    RecordToolbar(const QString &objectName, const QStringList &keys, QWidget *parent = nullptr);

    // The eleven-button layout of the base-data form's toolbars.
    static QStringList fullLayout();
    // The deposit frame's five buttons.
    static QStringList depositLayout();

    QAction *button(const QString &key) const;
    void setState(State state);
    State state() const { return m_state; }
    // Clicks a button as the user would (tests, keys).
    void press(const QString &key);

signals:
    void buttonClicked(const QString &key);

private:
    State m_state = State::Empty;
};

} // namespace tarvelo::cash

#pragma once
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>

#include <functional>

class QAbstractItemView;
class QModelIndex;

namespace tarvelo::ui {

// The one current row of a list, whichever way it moved: a click, the
// arrows, Page Up and Down, Home and End (the first and the last row of a
// list of rows, as they are on a list), a letter typed to find a row. The
// panel beside the list shows that row (`show`), so every action of the
// screen, which acts on the row shown, acts on the row highlighted. Where
// the screen may refuse to leave the row it shows (`mayLeave`: a record
// being entered, a question answered No; it says why itself), a refused
// move puts the highlight back where the record is. A move the screen
// makes itself (a refill, a search, a record saved) it shows itself, and
// says which row holds the record it shows (highlightRow, moveTo); taking
// the focus moves no row. Every list screen follows its list's current row
// through this, never its clicks.
class CurrentRow : public QObject {
    Q_OBJECT
public:
    using Show = std::function<void(int row)>;
    using MayLeave = std::function<bool()>;

    // Made once the list has its model; the list owns it.
    CurrentRow(QAbstractItemView *list, Show show, MayLeave mayLeave = {});

    // The row the panel shows, -1 for none (nothing shown yet, or its row
    // gone with a refill).
    int shown() const;
    // The screen makes `row` current itself (after a refill, a save, a
    // search): highlighted and shown, nothing asked. -1 leaves no row current.
    void moveTo(int row);
    // The screen shows the record of `row` itself (-1: a record the list
    // does not hold): highlighted, not shown again.
    void shownAt(int row);
    // `row` picked as the user picks one (an invoice picked on another
    // screen, a walk's pick): asked, then shown and highlighted, or the
    // highlight put back; false when refused.
    bool pick(int row);
    // A pick list, whose row fills boxes afresh (a dish's count, its price):
    // a click on the row already current fills them again.
    void setClickShowsAgain(bool again) { m_clickAgain = again; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(const QModelIndex &current);
    // The highlight on `m_shown` again (no row when it is gone).
    void putBack();
    void highlight(int row);
    void selectCurrentRowOnly();
    int columnFor() const;

    QPointer<QAbstractItemView> m_list;
    Show m_show;
    MayLeave m_mayLeave;
    QPersistentModelIndex m_shown;
    bool m_quiet = false;   // a move of our own, or one made while the screen shows a row
    bool m_byUser = false;  // a key on the list or a press on its rows is being handled
    bool m_focusing = false; // the list is taking the focus
    bool m_clickAgain = false;
    bool m_movedSinceClick = false; // a move followed since the last press or click
};

// Follows the current row of `list` from now on (see CurrentRow).
CurrentRow *followCurrentRow(QAbstractItemView *list, CurrentRow::Show show, CurrentRow::MayLeave mayLeave = {});
// Highlights `row` of `list` as its current row (-1: none), as a screen
// shows a record of its list itself: the one way a screen highlights a
// row (a right-to-left table's own selectRow leaves it no current row, and
// the keys would then start from its top).
void highlightRow(QAbstractItemView *list, int row);
// The follower of `list`, or null when the list follows none.
CurrentRow *currentRowOf(const QAbstractItemView *list);

} // namespace tarvelo::ui

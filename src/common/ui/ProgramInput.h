#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace tarvelo::ui {

// What every window of the program shares at the keyboard, watched in one
// place on the application (both programs install it, and so do the screen
// tests), never by a screen:
//
// A barcode reader's burst. A keyboard-wedge reader types a code as a run
// of keys a few milliseconds apart and ends it with Enter or Tab; a person
// types a key every 80 ms or more. A run into a code box, a text box or a
// box that takes scans goes on as typed. A run into a figure box (an
// amount, a quantity, an hour, a date, a grid's cell that holds no code nor
// words) is never a figure: when its Enter or Tab shows it was a reader's,
// the box gets back what it held before the run began (the computations
// that followed its keys follow it back), that Enter or Tab does not reach
// the screen, and the box and the status line say why. The keys are judged by the time the window system stamped on
// them; a key without one (a program's own key, 0) is never part of a run
// and is taken as typed. A paste is one key and no run.
//
// Enter presses no button nobody chose. No push button is auto-default:
// Enter in a box presses none, unless the button was named Enter's action
// (enterPresses). Enter on a button that has the focus presses that button.
// Qt's own dialogs (questions, file, font and input dialogs) keep their
// buttons as they set them.
class ProgramInput : public QObject {
public:
    // Watches the application while it lives; one at a time.
    ProgramInput();
    ~ProgramInput() override;
    ProgramInput(const ProgramInput &) = delete;
    ProgramInput &operator=(const ProgramInput &) = delete;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool key(QObject *watched, QKeyEvent *event);
    bool judge(QLineEdit *box, const QKeyEvent *event);
    void giveBack();

    // The run of keys now being typed.
    struct Run {
        QPointer<QLineEdit> box;
        quint64 last = 0; // the time of its last key
        int keys = 0;
        // What the box held before its first key.
        QString text;
        int cursor = 0, selectionStart = -1, selectionLength = 0;
        bool modified = false;
    } m_run;
    // The last key judged (its override and its press are one key; a key a
    // box did not take travels on to the box's parents) and what was decided.
    struct Judged {
        quint64 time = 0;
        int key = 0;
        QString text;
        QPointer<QLineEdit> box;
        bool swallowed = false;
    } m_judged;
    int m_swallowRelease = 0; // the key whose release follows a swallowed press
    int m_gap;
    int m_shortest;
};

// The box keys sent to `watched` are typed into: a line edit, or an
// editable combo box's, which takes the keys for it; none for another widget.
QLineEdit *lineEditOf(QObject *watched);

// The longest time between two keys of a reader's run, in milliseconds: the
// setting Input/ReaderKeyGap of Tarvelo.ini (1 to 79; a person's pace, 80 ms
// and more, is always typing), else 40.
int readerKeyGap();
// The fewest keys a run holds before its Enter or Tab to be a reader's: the
// setting Input/ReaderShortestRun (2 to 64), else 4.
int readerShortestRun();

// The button Enter presses in its window: the one its screen names as
// Enter's action.
void enterPresses(QPushButton *button);
// The editor of a grid's figure cell (a quantity, a price): a reader's burst
// into it is refused as into a figure box.
void figureCell(QLineEdit *editor);
// True for a box a reader's run is refused in, by what it was declared to
// hold (heldKind): a figure, a date or an hour, a box or a grid's cell. A
// code, words or a secret take the run. A box nobody declared is taken as a
// figure in a grid's cell and as words elsewhere, as before boxes declared
// their kind; the reader's filter tells undeclaredKind of it.
bool isFigureBox(const QLineEdit *box);

namespace texts {
// What a figure box says of a reader's code typed into it.
QString readerBurst(const QString &name);
} // namespace texts

} // namespace tarvelo::ui

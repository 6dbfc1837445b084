#pragma once
#include "common/core/Reader.h"
#include "common/db/Role.h"

#include <QLineEdit>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QPlainTextEdit;
class QTextEdit;

namespace tarvelo::ui {

// What a box holds, declared where the box is made: every editable widget
// of every screen (a line edit, an editable combo box, a text edit, the
// editor of every grid column) is made with one. The reader's filter, the
// box's reader and the write service behind it read that one declaration:
// a reader's code reaches a code or a words box only, a figure box reads
// the places and the largest value of its kind.
enum class BoxKind {
    Figure, // an amount or a quantity of a kind of the figures table (amountBox, quantityBox)
    Code,   // a code looked up or stored as typed, bounded by its column (codeBox)
    Words,  // a name, a note, a search text: taken as typed (wordsBox)
    Date,   // a Jalali date (dateBox)
    Time,   // an hour "HH:MM" (timeBox)
    Secret, // a password or a PIN, never shown (secretBox)
    Choice, // a grid column whose editor offers only a list or a tick (choiceColumns)
};

// The kind `box` was made with: a line edit, an editable combo box (or its
// line edit) or a text edit; none for a box nobody declared.
std::optional<BoxKind> declaredKind(const QWidget *box);
// Its name in a walk's report ("figure", "code", ...).
const char *kindName(BoxKind kind);

// A reader of boxes that meets a box no declaration gave the kind it reads
// (the reader's filter at the end of a reader's run, readBox of a box that
// holds no figure, readCodeBox of one that holds no code) tells the watch,
// then reads the box as it did before boxes declared their kind. The test
// programs fail the running test for it; the programs set no watch.
using UndeclaredWatch = std::function<void(const QWidget *box, const QString &why)>;
// Sets the watch; returns the one it replaces.
UndeclaredWatch watchUndeclared(UndeclaredWatch watch);
// Tells the watch that `reader` met `box` without the kind it reads.
void undeclaredKind(const QWidget *box, const QString &reader);
// How a report names a box: its object name (or its combo box's), its
// class and caption else, with its window's name.
QString boxPath(const QWidget *box);

// The boxes a number, a code, an hour or a date is typed into. Each owns the
// shared reader: it takes every key a number may be written with (digits of
// the three scripts, the separators, a sign, blanks), so "0.5" and "-1" stay
// in the box as typed and the reader refuses them naming the box; a key no
// number is written with ("12abc") is refused with a sign (a beep, and the
// refusal on the box's window), never dropped silently; a
// paste is taken or refused whole. Digits of any script are kept as ASCII
// digits, the same figure. Reading at the save gives the value or the
// refusal naming the box.

// What a box's text reads as: the refusal naming it, or empty.
using BoxCheck = std::function<QString(const QString &text, const QString &name)>;

// Gives a line edit (a plain one, or a combo box's) the reading box's
// behaviour. `name` is how refusals name the box; empty: its caption on the
// screen (the label beside it). Either box reads the places its field takes
// (a field of a kind: the kind's), so it takes what the write service that
// reads the same field stores, and refuses at the save what that refuses.
void amountBox(QLineEdit *box, const reader::Field &field);
void quantityBox(QLineEdit *box, const reader::Field &field);
// A code or a document's number: digits only (reader::code), at most
// `most` (a code stored in a Long column: 2,147,483,647; 0: the longest
// code any column holds, eighteen digits).
void codeBox(QLineEdit *box, const QString &name = {}, bool required = false, qint64 most = 0);
// A box that gives a new record its number (a document's, a voucher's): a
// figure of the column that keeps it (db::wholeField), so a reader's burst
// changes nothing in it and a number its column does not hold is refused
// naming the box.
void wholeNumberBox(QLineEdit *box, db::Role role, const QString &table, const QString &column, const QString &name = {},
                    bool required = false);
// The same with the field given (the column's, as its service reads it).
void numberGivingBox(QLineEdit *box, const reader::Field &field);
// True for a box made by one of the two: it holds a record's own number,
// which no other record of its kind holds.
bool givesNumber(const QWidget *box);
// A code box bounded by the column the code is kept in (its largest).
void columnCodeBox(QLineEdit *box, db::Role role, const QString &table, const QString &column, const QString &name = {},
                   bool required = false);
// An hour "HH:MM" (reader::timeOfDay).
void timeBox(QLineEdit *box, const QString &name = {}, bool required = false);
// A date box (calendar's dateBox): `extraKeys` are the keys it takes beside
// those of a number; `check` reads its text.
void readingBox(QLineEdit *box, const QString &name, const QString &extraKeys, BoxCheck check);

// Words: a name, an address, a note, a search text, taken as typed (a
// reader's burst too), at most `most` letters where the column is that long
// (0: no bound of the box's own). A combo box is made editable for it.
void wordsBox(QLineEdit *box, int most = 0);
void wordsBox(QComboBox *box, int most = 0);
void wordsBox(QPlainTextEdit *box, int most = 0);
void wordsBox(QTextEdit *box);
// A password or a PIN: shown as dots, taken as typed, never read back to a screen.
void secretBox(QLineEdit *box);

// The box takes any text again (a search box switched from codes to words).
void textBox(QLineEdit *box);
// True for a box made by one of the above.
bool isReadingBox(const QWidget *box);
// True for a code box (codeBox, CodeEdit).
bool isCodeBox(const QWidget *box);
// The field of an amount or quantity box, or nullptr.
const reader::Field *readerField(const QWidget *box);
// How the box's refusals name it.
QString boxName(const QWidget *box);
// Why what the box holds does not read, naming the box; empty when it reads
// (or the box is no reading box).
QString boxRefusal(const QLineEdit *box);
// The last key or paste the box refused with a sign, or empty.
QString lastRefusedKey(const QLineEdit *box);
// The box holds at most `most` letters; what would not fit whole (a key, a
// paste by keys, menu or middle button, a drop) is refused with the sign,
// saying how long the box may be, never cut. The reading boxes above keep
// any length given them the same way.
void limitLength(QLineEdit *box, int most);
// The same for a note of many lines (a line break counts as a letter): a
// key, a paste or a drop that would make it longer than `most` is refused
// whole with the sign, the note kept as it stood. A text the program puts
// in the box (one stored before) is shown as it is.
void limitLength(QPlainTextEdit *box, int most);
// The sign given for a refused key or paste (also for boxes of their own):
// a beep, and the refusal on the box's own window, where it is read while
// the user types there: beside the box where there is room over no other
// control, else where its window has room over none, nearest to the box
// (it lets every click through to what lies under it); the window's status
// line says it too where it has one. It goes once the box holds what it
// takes, or the focus leaves it.
void signRefusal(QWidget *box, const QString &message);
// The sign now shown beside `box`, or null.
QWidget *refusalSign(const QWidget *box);

// What the box holds, as the reader reads it at the save (a value still in
// the box counts); a refusal puts the focus back in the box, its text
// selected, and throws the Persian refusal (a UserRefusal).
double readBox(QLineEdit *box);
// The same for a box the reader does not know, with its field given here.
double readBox(QLineEdit *box, const reader::Field &field, bool isQuantity = false);
// A code box's code at the save (0 for an empty box), at most the largest
// its box was made with, or the refusal as readBox gives it.
qint64 readCodeBox(QLineEdit *box);
// At the save of a screen that words its own refusals of a text that is no
// figure: what an amount or quantity box holds beyond its range (above its
// largest value) is refused as readBox refuses it; any other text is left
// to the screen.
void refuseOutOfRange(QLineEdit *box);

// The boxes as widgets of their own, for screens that build them.
class AmountEdit : public QLineEdit {
public:
    explicit AmountEdit(const reader::Field &field, QWidget *parent = nullptr);
    double value() { return readBox(this); }
};

class QuantityEdit : public QLineEdit {
public:
    explicit QuantityEdit(const reader::Field &field, QWidget *parent = nullptr);
    double value() { return readBox(this); }
};

class CodeEdit : public QLineEdit {
public:
    explicit CodeEdit(const QString &name = {}, QWidget *parent = nullptr);
    qint64 value() { return readCodeBox(this); }
};

namespace texts {
QString refusedKey(const QString &name, const QString &key);
QString refusedPaste(const QString &name);
} // namespace texts

} // namespace tarvelo::ui

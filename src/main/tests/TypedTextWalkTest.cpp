// Every screen the program registers, opened as the program opens it: what
// a hurried cashier or bookkeeper types ("12abc", "1.500.000", "0.5",
// "-10000", "abc", 10^15, Persian and Arabic digits, an empty box, a
// 10,000-letter text) goes into each of its boxes and the screen saves (F4
// and its save button, the value still in its box). Each text is refused in
// Persian, never in English or as a database error, and a number, code or
// date box holds exactly what was typed or pasted (digits of any script as
// ASCII ones), or it refused the key or the paste with a sign in the status
// line. The texts are typed one after another into the screen the walk
// opened (ScreenWalk.h), the ones only figure boxes take first; the screen
// is opened again for a text when the one before closed it or left its
// boxes other than a new opening holds them (a new record begun clears them).
#include "common/core/Digits.h"
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/ui/InputFilters.h"
#include "common/ui/record/RecordController.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/ScreenWalk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QClipboard>
#include <QStatusTipEvent>
#include <QToolBar>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>

using namespace tarvelo;

namespace {

// The texts only figure boxes take come first, so that the words boxes are
// typed into only once those are done.
const QStringList &typedTexts()
{
    static const QStringList t{QStringLiteral("12abc"),  QStringLiteral("1.500.000"), QStringLiteral("0.5"),
                               QStringLiteral("-10000"), QStringLiteral("1000000000000000"), QStringLiteral("۱۲۳۴"),
                               QStringLiteral("١٢٣٤"),   QString(),                  QStringLiteral("  12  "),
                               QStringLiteral("abc"),    QString(10000, QChar(0x0645))};
    return t;
}

// A box that takes numbers, codes or dates: the shared reading box.
bool isNumberBox(const QLineEdit *e) { return ui::isReadingBox(e); }

using tests::Signs;

bool typable(const QLineEdit *e) { return e->isVisible() && e->isEnabled() && !e->isReadOnly(); }

bool pasted(const QString &text) { return text.size() > 64 || text.startsWith(QLatin1Char(' ')); }

// As a user types it: key by key, so a box's filter sees each one; a long
// text, and one with blanks around it, is pasted.
void type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    box->del();
    if (pasted(text)) {
        QApplication::clipboard()->setText(text);
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(box, &paste);
        return;
    }
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

void key(QWidget *w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// A refusal the cashier can read: Persian words, no English engine text.
QString foreign(const QString &message)
{
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{3,}"));
    if (message.trimmed().isEmpty())
        return QStringLiteral("an empty message");
    if (message.contains(QStringLiteral("خطا در ديتابيس")))
        return QStringLiteral("a database error: ") + message.left(120);
    if (const auto m = latinWord.match(message); m.hasMatch())
        return QStringLiteral("English: ") + message.left(120);
    return {};
}

template <typename T>
QVector<QPointer<T>> held(QWidget *w)
{
    QVector<QPointer<T>> out;
    for (T *c : w->findChildren<T *>())
        out << c;
    return out;
}

// The first visible toolbar's `key`, or a visible button named or captioned so.
void press(QPointer<QWidget> w, const QStringList &keys, const QStringList &names, const QString &caption)
{
    // The record toolbars (a class without its own meta-object: told apart by type).
    for (const QPointer<QToolBar> &bar : held<QToolBar>(w)) {
        auto *tb = dynamic_cast<ui::RecordToolbar *>(bar.data());
        if (!tb || !tb->isVisible())
            continue;
        for (const QString &k : keys)
            if (QAction *a = tb->byKey(k); a && a->isEnabled()) {
                tb->press(k);
                return;
            }
    }
    for (const QPointer<QAbstractButton> &b : held<QAbstractButton>(w))
        if (w && b && b->isVisible() && b->isEnabled() && (names.contains(b->objectName()) || (!caption.isEmpty() && b->text() == caption))) {
            b->click();
            return;
        }
}

void pressSave(QPointer<QWidget> w)
{
    press(w, {QStringLiteral("Update"), QStringLiteral("Save")},
          {QStringLiteral("cmdSave"), QStringLiteral("cmdSabt"), QStringLiteral("Command1")}, QStringLiteral("ثبت"));
}

void enterNew(QPointer<QWidget> w)
{
    press(w, {QStringLiteral("New")}, {QStringLiteral("cmdNew")}, QString());
    if (w)
        key(w, Qt::Key_F2);
}

// What a screen's boxes hold and offer to be typed into: each line edit's
// name, whether it takes typing and its text, each choice and tick. A text
// is typed into a screen the text before left only when it holds what a new
// opening held, so that every text meets the boxes as they open.
QStringList boxesAsHeld(QWidget *w)
{
    QStringList out;
    for (const QPointer<QLineEdit> &e : held<QLineEdit>(w))
        if (e)
            out << e->objectName() + (typable(e) ? QLatin1Char('+') : QLatin1Char('-')) + e->text();
    for (const QPointer<QComboBox> &c : held<QComboBox>(w))
        if (c)
            out << c->objectName() + QLatin1Char('#') + QString::number(c->currentIndex());
    for (const QPointer<QAbstractButton> &b : held<QAbstractButton>(w))
        if (b && b->isCheckable())
            out << b->objectName() + (b->isChecked() ? QStringLiteral("=1") : QStringLiteral("=0"));
    return out;
}

class TypedTexts : public tests::walk::Check {
public:
    void begin(tests::walk::Desk &) override { qApp->installEventFilter(&signs); }
    void end(tests::walk::Desk &) override { qApp->removeEventFilter(&signs); }
    void visit(tests::walk::Visit &v) override;
    void whole(const tests::walk::Totals &t) const override
    {
        EXPECT_GT(t.of("openings"), 100);
        if (!t.onlySome)
            EXPECT_GT(t.of("number boxes"), 50) << t.of("boxes");
        std::cout << t.of("openings") << " openings, " << t.of("boxes") << " boxes typed into, " << t.of("number boxes")
                  << " of them number boxes, " << t.of("saves") << " saves that wrote; a screen opened again for "
                  << t.of("opened again") << " of its " << (typedTexts().size() - 1) * t.of("openings") << " texts after the first" << std::endl;
    }

private:
    // Rows written since the connections opened (SQLite counts them; 0 on a server).
    static qint64 written(tests::walk::Desk &desk)
    {
        qint64 n = 0;
        for (db::Role role : {db::Role::Main, db::Role::Security})
            if (const db::Database &d = desk.database(role); d.engine() == db::Engine::Sqlite)
                n += d.scalar(QStringLiteral("SELECT total_changes()")).toLongLong();
        return n;
    }

    Signs signs{false};
};

void TypedTexts::visit(tests::walk::Visit &v)
{
    ui::ScriptedMessages &messages = v.desk().messages();
    QPointer<QWidget> w = v.screen();
    if (!w)
        return; // not registered, or opens only over records of its own
    v.count("openings");
    v.acted();
    const QString &name = v.name;
    std::unique_ptr<QWidget> own; // an opening of its own, once the shared one would not do
    bool opened = true;           // w was opened for this text
    std::optional<QStringList> asANewOpeningHolds;
    for (const QString &text : typedTexts()) {
        // The screen as the text before left it, unless that closed it or
        // left its boxes other than a new opening holds them.
        for (;;) {
            if (!w) {
                own = v.openAgain();
                w = own.get();
                opened = true;
                if (!w)
                    return;
                v.count("opened again");
            }
            messages.clear();
            enterNew(w);
            QApplication::processEvents();
            if (!w) {
                if (opened)
                    return; // closed at New as it opened: nothing to type into
                continue;
            }
            const QStringList boxes = boxesAsHeld(w);
            if (opened && !asANewOpeningHolds)
                asANewOpeningHolds = boxes;
            if (opened || boxes == *asANewOpeningHolds)
                break;
            if (own)
                own.reset();
            else
                v.closeScreen();
            QApplication::processEvents();
        }
        opened = false;
        QStringList shownBefore = messages.texts();
        QVector<QPointer<QLineEdit>> typed;
        for (const QPointer<QLineEdit> &e : held<QLineEdit>(w)) {
            if (!w || !e || !typable(e))
                continue;
            // Text boxes get what no number box takes: letters, and the long phrase.
            if (!isNumberBox(e) && text != QLatin1String("abc") && text.size() < 100)
                continue;
            signs.last.clear();
            type(e, text);
            typed << e;
            // What the box kept: all of it, or it said why not.
            if (e && isNumberBox(e) && e->text() != toAsciiDigits(text) && !signs.last.contains(ui::boxName(e)))
                v.fault(QStringLiteral("%1: %2 kept \"%3\" of \"%4\" without a word").arg(name, e->objectName(), e->text().left(40), text.left(20)));
        }
        if (text.isEmpty()) {
            v.count("boxes", int(typed.size()));
            for (const auto &e : typed)
                v.count("number boxes", e && isNumberBox(e) ? 1 : 0);
        }
        // As typed: a number box holds nothing the reader never takes.
        static const QRegularExpression letters(QStringLiteral("[A-Za-z\\x{0621}-\\x{064A}]"));
        for (const auto &e : typed)
            if (e && isNumberBox(e) && e->text().contains(letters))
                v.fault(QStringLiteral("%1: %2 holds \"%3\"").arg(name, e->objectName(), e->text().left(40)));
        const qint64 writtenBefore = written(v.desk());
        if (w)
            key(w, Qt::Key_F4);
        QApplication::processEvents();
        if (w)
            pressSave(w);
        QApplication::processEvents();
        const QStringList said = messages.texts().mid(shownBefore.size());
        for (const QString &m : said)
            if (const QString why = foreign(m); !why.isEmpty())
                v.fault(QStringLiteral("%1 \"%2\": %3").arg(name, text.left(20), why));
        // What is stored is what was typed: a save that wrote while a box
        // held a figure the reader refuses said so naming the box.
        if (written(v.desk()) > writtenBefore) {
            v.count("saves");
            for (const auto &e : typed)
                if (e && isNumberBox(e) && !e->text().trimmed().isEmpty() && !ui::boxRefusal(e).isEmpty()
                    && std::none_of(said.begin(), said.end(), [&](const QString &m) { return m.contains(ui::boxName(e)); }))
                    v.fault(QStringLiteral("%1: saved while %2 held \"%3\"").arg(name, e->objectName(), e->text().left(20)));
        }
        if (w) {
            if (QWidget *f = QApplication::focusWidget())
                f->clearFocus();
            QApplication::processEvents();
        }
    }
}

const tests::walk::Registration<TypedTexts> typedTextsWalk{"TypedTexts", tests::walk::Ground::Bare, 20};

} // namespace

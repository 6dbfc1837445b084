// Every screen the program registers, opened as the program opens it: what
// a hurried cashier or bookkeeper types ("12abc", "1.500.000", "0.5",
// "-10000", "abc", 10^15, Persian and Arabic digits, an empty box, a
// 10,000-letter text) goes into each of its boxes and the screen saves (F4
// and its save button, the value still in its box). Each text is refused in
// Persian, never in English or as a database error, and a number, code or
// date box holds exactly what was typed or pasted (digits of any script as
// ASCII ones), or it refused the key or the paste with a sign in the status
// line.
#include "app/shell/Commands.h"
#include "app/shell/ScreenPresenter.h"
#include "common/core/Digits.h"
#include "common/core/Reader.h"
#include "main/tests/ProgramScreensFixture.h"
#include "common/ui/InputFilters.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordController.h"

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

using namespace tarvelo;

namespace {

const QStringList &typedTexts()
{
    static const QStringList t{QStringLiteral("12abc"),  QStringLiteral("1.500.000"), QStringLiteral("0.5"),
                               QStringLiteral("-10000"), QStringLiteral("abc"),       QStringLiteral("1000000000000000"),
                               QStringLiteral("۱۲۳۴"),   QStringLiteral("١٢٣٤"),       QString(),
                               QString(10000, QChar(0x0645)), QStringLiteral("  12  ")};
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

class TypedTextWalkTest : public tests::ProgramScreensTest {
protected:
    void SetUp() override
    {
        ProgramScreensTest::SetUp();
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/01/05");
    }

    // Rows written since the connections opened (SQLite counts them; 0 on a server).
    qint64 written() const
    {
        qint64 n = 0;
        for (db::Role role : {db::Role::Main, db::Role::Security})
            if (const db::Database &d = database(role); d.engine() == db::Engine::Sqlite)
                n += d.scalar(QStringLiteral("SELECT total_changes()")).toLongLong();
        return n;
    }
};

TEST_F(TypedTextWalkTest, EveryBoxOfEveryScreenRefusesInPersianOrHoldsWhatTheReaderReads)
{
    app::shell::RecordingPresenter presenter;
    // A save that opens a window of its own (a preview, a picker) is closed again.
    tests::ModalCloser closer;
    auto all = tests::everyOpening();
    ASSERT_GT(all.size(), 100);
    // One form alone, when a developer asks for it.
    if (const QString only = qEnvironmentVariable("TARVELO_WALK_FORM"); !only.isEmpty()) {
        all.erase(std::remove_if(all.begin(), all.end(), [&](const auto &o) { return o.first != only; }), all.end());
        if (only == QLatin1String("list")) {
            for (const QString &f : ui::ScreenRegistry::instance().names())
                std::cout << "FORM " << f.toStdString() << std::endl;
            return;
        }
    }
    QStringList faults;
    Signs signs;
    qApp->installEventFilter(&signs);
    int boxes = 0, numberBoxes = 0, saves = 0;
    for (const auto &[form, mode] : all) {
        const QString name = form + QLatin1Char(' ') + mode.toString();
        for (const QString &text : typedTexts()) {
            messages.clear();
            std::unique_ptr<QWidget> owned;
            try {
                owned.reset(ui::ScreenRegistry::instance().create(form, session, nullptr, mode));
            } catch (const std::exception &) {
                break; // opens only over records of its own
            }
            if (!owned)
                break;
            owned->setAttribute(Qt::WA_DeleteOnClose, false);
            QPointer<QWidget> w = owned.get();
            w->show();
            QApplication::processEvents();
            enterNew(w);
            QApplication::processEvents();
            if (!w)
                break;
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
                    faults << QStringLiteral("%1: %2 kept \"%3\" of \"%4\" without a word").arg(name, e->objectName(), e->text().left(40), text.left(20));
            }
            if (text.isEmpty()) {
                boxes += int(typed.size());
                for (const auto &e : typed)
                    numberBoxes += e && isNumberBox(e) ? 1 : 0;
            }
            // As typed: a number box holds nothing the reader never takes.
            static const QRegularExpression letters(QStringLiteral("[A-Za-z\\x{0621}-\\x{064A}]"));
            for (const auto &e : typed)
                if (e && isNumberBox(e) && e->text().contains(letters))
                    faults << QStringLiteral("%1: %2 holds \"%3\"").arg(name, e->objectName(), e->text().left(40));
            const qint64 writtenBefore = written();
            if (w)
                key(w, Qt::Key_F4);
            QApplication::processEvents();
            if (w)
                pressSave(w);
            QApplication::processEvents();
            const QStringList said = messages.texts().mid(shownBefore.size());
            for (const QString &m : said)
                if (const QString why = foreign(m); !why.isEmpty())
                    faults << QStringLiteral("%1 \"%2\": %3").arg(name, text.left(20), why);
            // What is stored is what was typed: a save that wrote while a box
            // held a figure the reader refuses said so naming the box.
            if (written() > writtenBefore && ++saves)
                for (const auto &e : typed)
                    if (e && isNumberBox(e) && !e->text().trimmed().isEmpty() && !ui::boxRefusal(e).isEmpty()
                        && std::none_of(said.begin(), said.end(), [&](const QString &m) { return m.contains(ui::boxName(e)); }))
                        faults << QStringLiteral("%1: saved while %2 held \"%3\"").arg(name, e->objectName(), e->text().left(20));
            if (w) {
                if (QWidget *f = QApplication::focusWidget())
                    f->clearFocus();
                QApplication::processEvents();
                w->hide();
                QApplication::processEvents();
            }
        }
    }
    closer.stop();
    qApp->removeEventFilter(&signs);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    if (qEnvironmentVariable("TARVELO_WALK_FORM").isEmpty())
        EXPECT_GT(numberBoxes, 50) << boxes;
    std::cout << all.size() << " openings, " << boxes << " boxes typed into, " << numberBoxes << " of them number boxes, "
              << saves << " saves that wrote" << std::endl;
}

} // namespace

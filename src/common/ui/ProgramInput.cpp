#include "common/ui/ProgramInput.h"
#include "common/core/AppSettings.h"
#include "common/core/Reader.h"
#include "common/ui/GridCells.h"
#include "common/ui/InputFilters.h"
#include "common/ui/NumberBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tarvelo::ui {

namespace texts {
QString readerBurst(const QString &name)
{
    return name + QStringLiteral(": كد باركدخوان در خانه عدد خوانده شد و پذيرفته نشد");
}
} // namespace texts

namespace {

constexpr char kEnterAction[] = "tarveloEnterAction";
constexpr char kFigureCell[] = "tarveloFigureCell";
ProgramInput *g_installed = nullptr;

// A whole number of Tarvelo.ini within [least, most], else `byDefault`.
int setting(const char *key, int least, int most, int byDefault)
{
    const QString name = QString::fromLatin1(key);
    const QVariant set = AppSettings::value(name);
    if (!set.isValid())
        return byDefault;
    reader::Field f{name};
    f.least = least;
    f.most = most;
    const reader::Reading r = reader::amount(set.toString(), f);
    return r.ok() ? int(r.value) : byDefault;
}

bool endsRun(const QKeyEvent *e)
{
    const int k = e->key();
    return (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab) && (e->modifiers() & ~Qt::KeypadModifier) == 0;
}

bool isEnter(const QKeyEvent *e)
{
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & ~Qt::KeypadModifier) == 0;
}

// A key that types one letter into a box; a reader's keys are such keys
// (digits mostly, letters for some codes).
bool typesALetter(const QKeyEvent *e)
{
    const QString t = e->text();
    return t.size() == 1 && t.at(0).isPrint() && !e->isAutoRepeat()
           && (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

// Qt's own dialogs choose their Enter button the way their users know.
bool qtsOwnDialog(const QWidget *window)
{
    static const char *const kinds[] = {"QMessageBox",  "QFileDialog",     "QFontDialog", "QInputDialog",
                                        "QColorDialog", "QProgressDialog", "QErrorMessage", "QAbstractPrintDialog",
                                        "QPageSetupDialog", "QPrintPreviewDialog", "QWizard"};
    for (const char *kind : kinds)
        if (window->inherits(kind))
            return true;
    return false;
}

void noAutoDefault(QPushButton *b)
{
    if (b->property(kEnterAction).toBool() || qtsOwnDialog(b->window()))
        return;
    b->setAutoDefault(false);
    b->setDefault(false);
}

} // namespace

QLineEdit *lineEditOf(QObject *watched)
{
    if (auto *edit = qobject_cast<QLineEdit *>(watched))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(watched))
        return combo->lineEdit();
    return nullptr;
}

int readerKeyGap() { return setting("Input/ReaderKeyGap", 1, 79, 40); }
int readerShortestRun() { return setting("Input/ReaderShortestRun", 2, 64, 4); }

void enterPresses(QPushButton *button)
{
    button->setProperty(kEnterAction, true);
    button->setAutoDefault(true);
    button->setDefault(true);
}

namespace {
bool refusesRuns(BoxKind kind) { return kind == BoxKind::Figure || kind == BoxKind::Date || kind == BoxKind::Time; }

// Qt's own boxes: a name in its dialogs (a file's, renamed), words.
bool qtsOwnBox(const QLineEdit *box) { return qtsOwnDialog(box->window()) || box->objectName().startsWith(QLatin1String("qt_")); }
} // namespace

void figureCell(QLineEdit *editor) { editor->setProperty(kFigureCell, true); }

bool isFigureBox(const QLineEdit *box)
{
    if (!box)
        return false;
    if (const std::optional<BoxKind> kind = heldKind(box))
        return refusesRuns(*kind);
    if (box->property(kFigureCell).toBool())
        return true;
    return editedCell(box).grid && !qtsOwnBox(box);
}

ProgramInput::ProgramInput() : m_gap(readerKeyGap()), m_shortest(readerShortestRun())
{
    if (g_installed || !qApp)
        return;
    g_installed = this;
    qApp->installEventFilter(this);
    // Work run on leaving a box waits for the focus change to end.
    watchFocusChanges();
}

ProgramInput::~ProgramInput()
{
    if (g_installed != this)
        return;
    qApp->removeEventFilter(this);
    g_installed = nullptr;
}

bool ProgramInput::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
        if (auto *b = qobject_cast<QPushButton *>(watched))
            noAutoDefault(b);
        return false;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease:
        return watched->isWidgetType() && key(watched, static_cast<QKeyEvent *>(event));
    default:
        return false;
    }
}

bool ProgramInput::key(QObject *watched, QKeyEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        if (m_swallowRelease == 0 || event->key() != m_swallowRelease)
            return false;
        m_swallowRelease = 0;
        return true;
    }
    // A release that never came (a key a program made) holds back no later one.
    if (event->type() == QEvent::KeyPress)
        m_swallowRelease = 0;
    QLineEdit *box = lineEditOf(watched);
    const bool focused = watched == QApplication::focusWidget();
    if (!box) {
        // A key to anything else breaks a run (a key a box left travels on
        // to its parents: that is no new key).
        if (focused && event->type() == QEvent::KeyPress)
            m_run = {};
        auto *button = qobject_cast<QPushButton *>(watched);
        if (focused && button && event->type() == QEvent::KeyPress && isEnter(event) && button->isEnabled() && !button->autoDefault()
            && !button->isDefault()) {
            button->click();
            return true;
        }
        return false;
    }
    // A key without a time was made by a program, not typed: it is taken.
    if (event->timestamp() == 0) {
        m_run = {};
        return false;
    }
    // A key is judged once: its shortcut override and its press are one key,
    // and a key the box leaves travels on to its parents.
    const bool same = m_judged.box == box && m_judged.time == event->timestamp() && m_judged.key == event->key()
                      && m_judged.text == event->text();
    if (!same)
        m_judged = {event->timestamp(), event->key(), event->text(), box, judge(box, event)};
    if (!m_judged.swallowed)
        return false;
    // No shortcut takes the key either.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        m_swallowRelease = event->key();
    return true;
}

bool ProgramInput::judge(QLineEdit *box, const QKeyEvent *event)
{
    const quint64 time = event->timestamp();
    const bool follows = m_run.box == box && m_run.keys > 0 && time >= m_run.last && time - m_run.last < quint64(m_gap);
    if (typesALetter(event)) {
        if (follows) {
            ++m_run.keys;
            m_run.last = time;
            return false;
        }
        // A run begins: what the box holds before its first key.
        m_run = {box, time, 1, box->text(), box->cursorPosition(), box->selectionStart(), int(box->selectedText().size()), box->isModified()};
        return false;
    }
    const bool ended = endsRun(event) && follows && m_run.keys >= m_shortest;
    if (ended && !heldKind(box) && !box->property(kFigureCell).toBool() && !qtsOwnBox(box))
        undeclaredKind(box, QStringLiteral("the reader's filter"));
    const bool burst = ended && isFigureBox(box);
    if (burst)
        giveBack();
    m_run = {};
    return burst;
}

void ProgramInput::giveBack()
{
    QLineEdit *box = m_run.box;
    if (box->text() != m_run.text) {
        box->setText(m_run.text);
        // What followed the typed keys (a total, a grid's model) follows the box back.
        emit box->textEdited(m_run.text);
    }
    box->setModified(m_run.modified);
    if (m_run.selectionLength > 0 && m_run.selectionStart >= 0)
        box->setSelection(m_run.selectionStart, m_run.selectionLength);
    else
        box->setCursorPosition(m_run.cursor);
    signRefusal(box, texts::readerBurst(boxName(box)));
}

} // namespace tarvelo::ui

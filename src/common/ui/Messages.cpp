#include "common/ui/Messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

namespace tarvelo::ui {
namespace {
QtMessages g_qtMessages;
Messages *g_current = &g_qtMessages;
QString &titleRef()
{
    static QString t = QStringLiteral("برنامه رستوران - گروه ويلنارافزار");
    return t;
}

QMessageBox::Icon iconOf(Messages::Kind k)
{
    switch (k) {
    case Messages::Kind::Error: return QMessageBox::Critical;
    case Messages::Kind::Warning: return QMessageBox::Warning;
    case Messages::Kind::Question: return QMessageBox::Question;
    case Messages::Kind::Information: return QMessageBox::Information;
    }
    return QMessageBox::Information;
}

// Holds off the keys that reach a box before they pause (kBoxKeysPauseMs).
class KeysHeldOff : public QObject {
public:
    explicit KeysHeldOff(QWidget *box) : QObject(box), m_box(box)
    {
        m_sinceKey.start();
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || (w != m_box && !m_box->isAncestorOf(w)))
            return false;
        const bool amongTheScan = m_sinceKey.elapsed() < kBoxKeysPauseMs;
        if (type == QEvent::KeyPress)
            m_sinceKey.restart();
        return amongTheScan;
    }

private:
    QWidget *m_box;
    QElapsedTimer m_sinceKey; // since the box opened or took its last key
};

// A box no narrower than its title in the window manager's bar beside the
// bar's buttons: a short message ("ثبت شد") would make the box so narrow
// that its title is cut. The box lays itself out afresh when the desktop's
// theme or style changes while it is open, so the width is asked for again then.
class TitledBox : public QMessageBox {
public:
    TitledBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons)
        : QMessageBox(icon, title, text, buttons, QApplication::activeWindow())
    {
        setLayoutDirection(Qt::RightToLeft);
        keepTitleWhole();
        new KeysHeldOff(this);
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QMessageBox::changeEvent(event);
        if (layout() != m_widened)
            keepTitleWhole();
    }

private:
    void keepTitleWhole()
    {
        auto *grid = qobject_cast<QGridLayout *>(layout());
        if (!grid)
            return;
        QFont bold = font();
        bold.setBold(true);
        // The buttons a title bar keeps beside its title (close, and the others).
        constexpr int kBarButtons = 3 * 28 + 24;
        const int wanted = QFontMetrics(bold).horizontalAdvance(windowTitle()) + kBarButtons;
        // A message box sizes itself by its layout: a spacer of that width under its text widens it.
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1, grid->columnCount());
        m_widened = grid;
        // An open box sizes itself again at once, not after what else is waiting.
        if (isVisible())
            QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    }

    QPointer<QLayout> m_widened;
};

} // namespace

QString Messages::title() { return titleRef(); }
void Messages::setTitle(const QString &title) { titleRef() = title; }
Messages &Messages::current() { return *g_current; }
void Messages::setCurrent(Messages *m) { g_current = m ? m : &g_qtMessages; }

QString Messages::errorText(int number, const QString &label, const QString &description)
{
    return QString::number(number) + label + description;
}

void Messages::error(int number, const QString &label, const QString &description)
{
    current().show(Kind::Error, errorText(number, label, description), title());
}
void Messages::info(const QString &text) { current().show(Kind::Information, text, title()); }
void Messages::warning(const QString &text) { current().show(Kind::Warning, text, title()); }
void Messages::refuse(const QString &text) { current().show(Kind::Error, text, title()); }
bool Messages::question(const QString &text, bool defaultYes, Kind icon, bool okCancel)
{
    return current().ask(text, title(), defaultYes, icon, okCancel);
}

Messages::Answer Messages::askOrCancel(const QString &text, const QString &title, Kind icon)
{
    return ask(text, title, false, icon, false) ? Answer::Yes : Answer::No;
}

Messages::Answer Messages::questionOrCancel(const QString &text, Kind icon)
{
    return current().askOrCancel(text, title(), icon);
}

void QtMessages::show(Kind kind, const QString &text, const QString &title)
{
    TitledBox box(iconOf(kind), title, text, QMessageBox::Ok);
    box.exec();
}

bool QtMessages::ask(const QString &text, const QString &title, bool defaultYes, Kind icon, bool okCancel)
{
    const QMessageBox::StandardButton yes = okCancel ? QMessageBox::Ok : QMessageBox::Yes;
    const QMessageBox::StandardButton no = okCancel ? QMessageBox::Cancel : QMessageBox::No;
    TitledBox box(iconOf(icon), title, text, yes | no);
    box.setDefaultButton(defaultYes ? yes : no);
    return box.exec() == yes;
}

Messages::Answer QtMessages::askOrCancel(const QString &text, const QString &title, Kind icon)
{
    TitledBox box(iconOf(icon), title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    return answer == QMessageBox::Yes ? Answer::Yes : answer == QMessageBox::No ? Answer::No : Answer::Cancel;
}

ScriptedMessages::ScriptedMessages() : m_previous(&Messages::current()) { Messages::setCurrent(this); }
ScriptedMessages::~ScriptedMessages() { Messages::setCurrent(m_previous == this ? nullptr : m_previous); }

namespace {
// A box over the window takes the focus from the box being typed into while
// it is up and gives it back when it closes, as a shown message does.
void takeFocusAWhile()
{
    QWidget *typing = QApplication::focusWidget();
    if (!typing)
        return;
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(typing, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(typing, &in);
}
} // namespace

void ScriptedMessages::show(Kind kind, const QString &text, const QString &title)
{
    m_shown.push_back({kind, text, title});
    takeFocusAWhile();
}

bool ScriptedMessages::ask(const QString &text, const QString &title, bool, Kind icon, bool okCancel)
{
    m_shown.push_back({Kind::Question, text, title, icon, okCancel});
    takeFocusAWhile();
    if (m_answers.isEmpty())
        return true;
    return m_answers.takeFirst() == Answer::Yes;
}

Messages::Answer ScriptedMessages::askOrCancel(const QString &text, const QString &title, Kind icon)
{
    m_shown.push_back({Kind::Question, text, title, icon, false, true});
    takeFocusAWhile();
    if (m_answers.isEmpty())
        return Answer::Yes;
    return m_answers.takeFirst();
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const Shown &s : m_shown)
        out << s.text;
    return out;
}

int ScriptedMessages::questions() const
{
    int n = 0;
    for (const Shown &s : m_shown)
        n += s.kind == Kind::Question ? 1 : 0;
    return n;
}

bool ScriptedMessages::contains(const QString &text) const
{
    for (const Shown &s : m_shown)
        if (s.text == text)
            return true;
    return false;
}

} // namespace tarvelo::ui

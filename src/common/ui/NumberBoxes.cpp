#include "common/ui/NumberBoxes.h"
#include "common/db/WholeNumbers.h"
#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/ui/ProgramInput.h"
#include "common/ui/TypedBox.h"
#include "common/ui/SignPlace.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolTip>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>

#include <algorithm>
#include <utility>
#include <QValidator>

namespace tarvelo::ui {

namespace texts {
QString refusedKey(const QString &name, const QString &key)
{
    return name + QStringLiteral(" فقط عدد مي پذيرد؛ «%1» پذيرفته نشد").arg(key);
}
QString refusedPaste(const QString &name)
{
    return name + QStringLiteral(" فقط عدد مي پذيرد؛ متن چسبانده شده پذيرفته نشد");
}
} // namespace texts

namespace {

enum class Kind { Amount, Quantity, Code, Time, Date };

// Keys a number, a code, an hour or a date may be written with; the reader
// decides at the save what the whole text is.
bool numberKey(QChar c)
{
    static const QString marks = QStringLiteral(",.\u066C\u066B/-+\u2212 \u200E\u200F\u061C\u202A\u202B\u202C\u202D\u202E");
    return c.isDigit() || marks.contains(c);
}

// The last key or paste a box refused, kept on the box.
constexpr char kLastRefused[] = "tarveloLastRefused";
// The kind of a box with no reader of its own (words, a secret).
constexpr char kBoxKind[] = "tarveloBoxKind";

// Keeps a box's length from cutting what reaches it silently: a key, a
// paste (its keys, the box's menu, the middle button), a drop or an input
// method's text that the length would cut is refused whole, saying how long
// the box may be. The line edit itself would keep the part that fits.
class LengthGuard : public QObject {
public:
    explicit LengthGuard(QLineEdit *box) : QObject(box), m_box(box) { box->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box || m_box->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            const QString added = key->matches(QKeySequence::Paste) ? QApplication::clipboard()->text()
                                  : !key->text().isEmpty() && key->text().at(0).isPrint() ? key->text()
                                                                                           : QString();
            return refusedWhole(added, m_box->selectedText().size());
        }
        case QEvent::ContextMenu: {
            // The box's own menu, its paste taking the same check.
            QMenu *menu = m_box->createStandardContextMenu();
            if (!menu)
                return false;
            // The line edit joins its paste item to paste() by name or by member, as its version does.
            for (QAction *a : menu->actions())
                if (QObject::disconnect(a, SIGNAL(triggered()), m_box, SLOT(paste()))
                    || QObject::disconnect(a, &QAction::triggered, m_box, &QLineEdit::paste))
                    connect(a, &QAction::triggered, m_box, [this] {
                        if (!refusedWhole(QApplication::clipboard()->text(), m_box->selectedText().size()))
                            m_box->paste();
                    });
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
        case QEvent::MouseButtonRelease:
            // The middle button pastes the selection, after the box drops its own.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection())
                return refusedWhole(QApplication::clipboard()->text(QClipboard::Selection), 0);
            return false;
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            const bool fromItself = drop->source() == m_box && drop->dropAction() == Qt::MoveAction;
            if (!drop->mimeData() || !refusedWhole(drop->mimeData()->text(), fromItself ? m_box->selectedText().size() : 0))
                return false;
            drop->ignore();
            return true;
        }
        case QEvent::InputMethod:
            return refusedWhole(static_cast<QInputMethodEvent *>(event)->commitString(), m_box->selectedText().size());
        default:
            return false;
        }
    }

private:
    // Refuses, with the sign, `added` taking the place of `replaced` letters
    // when the box could not hold it whole.
    bool refusedWhole(const QString &added, qsizetype replaced)
    {
        const int most = m_box->maxLength();
        if (added.isEmpty() || m_box->text().size() - replaced + added.size() <= most)
            return false;
        const QString why = reader::texts::tooLong(boxName(m_box), most);
        m_box->setProperty(kLastRefused, why);
        signRefusal(m_box, why);
        return true;
    }

    QLineEdit *m_box;
};

void guardLength(QLineEdit *box)
{
    // A class without a meta-object of its own: findChild would take any child for it.
    for (QObject *child : box->children())
        if (dynamic_cast<LengthGuard *>(child))
            return;
    new LengthGuard(box);
}

// The box's reader, as its validator: a change holding a key no number is
// written with is refused whole (a key as typed, a paste at once) with a
// sign; every other change is taken as typed.
class BoxReader : public QValidator {
public:
    BoxReader(QLineEdit *box, Kind kind, QString name, QString extraKeys, BoxCheck check)
        : QValidator(box), kind(kind), name(std::move(name)), m_box(box), m_extra(std::move(extraKeys)),
          m_check(std::move(check)), m_before(box->text())
    {
        // While a change is checked the box already holds it: what it held
        // before tells a key from a paste.
        connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { m_before = text; });
        guardLength(box);
    }

    State validate(QString &input, int &) const override
    {
        const QString &before = m_before;
        for (const QChar c : input) {
            if (numberKey(c) || m_extra.contains(c))
                continue;
            // What was added to the text: one key, or a paste.
            qsizetype head = 0, tail = 0;
            while (head < input.size() && head < before.size() && input[head] == before[head])
                ++head;
            while (tail < input.size() - head && tail < before.size() - head
                   && input[input.size() - 1 - tail] == before[before.size() - 1 - tail])
                ++tail;
            const QString added = input.mid(head, input.size() - head - tail);
            const QString shown = boxName(m_box);
            if (m_box) {
                const QString why = added.size() == 1 ? texts::refusedKey(shown, added) : texts::refusedPaste(shown);
                m_box->setProperty(kLastRefused, why);
                signRefusal(m_box, why);
            }
            return Invalid;
        }
        // Digits of any script are the same figure; they stay as ASCII ones,
        // which every reader of the box's text takes.
        const QString ascii = toAsciiDigits(input);
        if (ascii != input)
            input = ascii;
        return Acceptable;
    }

    QString refusal(const QString &text) const { return m_check ? m_check(text, boxName(m_box)) : QString(); }

    Kind kind;
    QString name;
    reader::Field field;
    qint64 codeMost = 0; // a code box's largest code (0: eighteen digits)

private:
    QPointer<QLineEdit> m_box;
    QString m_extra;
    BoxCheck m_check;
    QString m_before;
};

BoxReader *readerOf(const QWidget *box)
{
    const auto *edit = qobject_cast<const QLineEdit *>(box);
    return edit ? dynamic_cast<BoxReader *>(const_cast<QValidator *>(edit->validator())) : nullptr;
}

void drop(QLineEdit *box)
{
    box->setProperty(kBoxKind, QVariant());
    // The reading box of another kind before, with its key watch.
    for (BoxReader *old : box->findChildren<BoxReader *>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    box->setValidator(nullptr);
}

QString cleanCaption(QString caption)
{
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QChar(0x061B)))
        caption.chop(1);
    return caption.trimmed();
}

// The label before the item at `at` of a layout: a form's label, or the
// label just before it in its row.
QString captionBefore(QLayout *layout, int at)
{
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        int row = 0;
        QFormLayout::ItemRole role;
        form->getItemPosition(at, &row, &role);
        if (row >= 0 && role == QFormLayout::FieldRole)
            if (QLayoutItem *item = form->itemAt(row, QFormLayout::LabelRole))
                if (auto *label = qobject_cast<QLabel *>(item->widget()))
                    return label->text();
    } else if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row, column, rows, columns;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        for (int c = column - 1; c >= 0; --c)
            if (QLayoutItem *item = grid->itemAtPosition(row, c))
                if (auto *label = qobject_cast<QLabel *>(item->widget()))
                    return label->text();
    } else {
        for (int i = at - 1; i >= 0; --i)
            if (QLayoutItem *item = layout->itemAt(i); item && item->widget())
                if (auto *label = qobject_cast<QLabel *>(item->widget()))
                    return label->text();
    }
    return {};
}

// The label beside the box in its layout.
QString layoutCaption(const QWidget *box)
{
    const QWidget *w = box;
    if (auto *combo = qobject_cast<const QComboBox *>(box->parentWidget()); combo && combo->lineEdit() == box)
        w = combo;
    const QWidget *parent = w->parentWidget();
    if (!parent)
        return {};
    for (const QLabel *label : parent->findChildren<QLabel *>())
        if (label->buddy() == w)
            return label->text();
    for (QLayout *layout : parent->findChildren<QLayout *>()) {
        const int at = layout->indexOf(const_cast<QWidget *>(w));
        if (at < 0)
            continue;
        if (const QString c = captionBefore(layout, at); !c.isEmpty())
            return c;
        // A box paired with its button in a row of their own: the row's caption.
        if (auto *outer = qobject_cast<QLayout *>(layout->parent()))
            for (int i = 0; i < outer->count(); ++i)
                if (outer->itemAt(i)->layout() == layout)
                    return captionBefore(outer, i);
        if (layout->parent() == parent)
            break;
    }
    return {};
}

BoxReader *make(QLineEdit *box, Kind kind, const QString &name, const QString &extra, BoxCheck check)
{
    drop(box);
    auto *r = new BoxReader(box, kind, name, extra, std::move(check));
    box->setValidator(r);
    // The line of an editable list box holds what was typed, never what its
    // list would finish it to: after a refused key the list's completion
    // would put its first entry into an empty box, and a typed "1" would
    // become the longer code the list holds.
    if (auto *combo = qobject_cast<QComboBox *>(box->parentWidget()); combo && combo->lineEdit() == box)
        combo->setCompleter(nullptr);
    return r;
}

} // namespace

QString boxName(const QWidget *box)
{
    if (!box)
        return {};
    if (const BoxReader *r = readerOf(box); r && !r->name.isEmpty())
        return r->name;
    for (const QString &c : {layoutCaption(box), box->accessibleName(),
                             qobject_cast<const QLineEdit *>(box) ? qobject_cast<const QLineEdit *>(box)->placeholderText() : QString(),
                             box->toolTip()})
        if (const QString t = cleanCaption(c); !t.isEmpty())
            return t;
    return QStringLiteral("مقدار");
}

namespace {
// An amount or a quantity box: the field's refusals name the box as shown.
// Both read the places the field takes (an amount's field takes none, and a
// quantity of no places reads as an amount), as its write service does.
void numberBox(QLineEdit *box, const reader::Field &field, Kind kind)
{
    BoxReader *r = make(box, kind, field.name, {}, [field](const QString &text, const QString &name) {
        reader::Field f = field;
        f.name = name;
        return reader::quantity(text, f).refusal;
    });
    r->field = field;
}
} // namespace

void amountBox(QLineEdit *box, const reader::Field &field) { numberBox(box, field, Kind::Amount); }
void quantityBox(QLineEdit *box, const reader::Field &field) { numberBox(box, field, Kind::Quantity); }

void codeBox(QLineEdit *box, const QString &name, bool required, qint64 most)
{
    BoxReader *r = make(box, Kind::Code, name, {}, [required, most](const QString &text, const QString &n) {
        return reader::code(text, n, required, most).refusal;
    });
    r->codeMost = most;
}

void wholeNumberBox(QLineEdit *box, db::Role role, const QString &table, const QString &column, const QString &name, bool required)
{
    numberGivingBox(box, db::wholeField(role, table, column, name, required));
}

namespace {
constexpr char kGivesNumber[] = "tarveloGivesNumber";
} // namespace

void numberGivingBox(QLineEdit *box, const reader::Field &field)
{
    amountBox(box, field);
    box->setProperty(kGivesNumber, true);
}

bool givesNumber(const QWidget *box) { return box && box->property(kGivesNumber).toBool(); }

void columnCodeBox(QLineEdit *box, db::Role role, const QString &table, const QString &column, const QString &name, bool required)
{
    codeBox(box, name, required, db::wholeRange(role, table, column).most);
}

void timeBox(QLineEdit *box, const QString &name, bool required)
{
    make(box, Kind::Time, name, QStringLiteral(":"),
         [required](const QString &text, const QString &n) { return reader::timeOfDay(text, n, required).refusal; });
}

void readingBox(QLineEdit *box, const QString &name, const QString &extraKeys, BoxCheck check)
{
    make(box, Kind::Date, name, extraKeys, std::move(check));
}

void textBox(QLineEdit *box) { wordsBox(box); }

namespace {
void markKind(QWidget *box, BoxKind kind) { box->setProperty(kBoxKind, int(kind)); }
} // namespace

void wordsBox(QLineEdit *box, int most)
{
    drop(box);
    markKind(box, BoxKind::Words);
    if (most > 0)
        limitLength(box, most);
}

void wordsBox(QComboBox *box, int most)
{
    box->setEditable(true);
    markKind(box, BoxKind::Words);
    wordsBox(box->lineEdit(), most);
}

void wordsBox(QPlainTextEdit *box, int most)
{
    markKind(box, BoxKind::Words);
    if (most > 0)
        limitLength(box, most);
}
void wordsBox(QTextEdit *box) { markKind(box, BoxKind::Words); }

void secretBox(QLineEdit *box)
{
    drop(box);
    markKind(box, BoxKind::Secret);
    box->setEchoMode(QLineEdit::Password);
}

std::optional<BoxKind> declaredKind(const QWidget *box)
{
    if (!box)
        return std::nullopt;
    if (auto *combo = qobject_cast<const QComboBox *>(box)) {
        if (!combo->isEditable())
            return BoxKind::Choice;
        return declaredKind(combo->lineEdit());
    }
    if (const BoxReader *r = readerOf(box)) {
        switch (r->kind) {
        case Kind::Amount:
        case Kind::Quantity: return BoxKind::Figure;
        case Kind::Code: return BoxKind::Code;
        case Kind::Time: return BoxKind::Time;
        case Kind::Date: return BoxKind::Date;
        }
    }
    const QVariant marked = box->property(kBoxKind);
    if (marked.isValid())
        return BoxKind(marked.toInt());
    return std::nullopt;
}

const char *kindName(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Figure: return "figure";
    case BoxKind::Code: return "code";
    case BoxKind::Words: return "words";
    case BoxKind::Date: return "date";
    case BoxKind::Time: return "time";
    case BoxKind::Secret: return "secret";
    case BoxKind::Choice: return "choice";
    }
    return "";
}

namespace {
UndeclaredWatch &undeclaredWatch()
{
    static UndeclaredWatch watch;
    return watch;
}
} // namespace

UndeclaredWatch watchUndeclared(UndeclaredWatch watch) { return std::exchange(undeclaredWatch(), std::move(watch)); }

QString boxPath(const QWidget *box)
{
    if (!box)
        return QStringLiteral("(gone)");
    QString name = box->objectName();
    if (auto *combo = qobject_cast<const QComboBox *>(box->parentWidget()); name.isEmpty() && combo)
        name = combo->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(box->metaObject()->className()) + QLatin1Char(':') + boxName(box);
    const QWidget *window = box->window();
    const QString where = window && window != box ? (window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                                                     : window->objectName())
                                                  : QString();
    return where.isEmpty() ? name : where + QLatin1Char('/') + name;
}

void undeclaredKind(const QWidget *box, const QString &reader)
{
    if (const UndeclaredWatch &watch = undeclaredWatch())
        watch(box, QStringLiteral("%1 met %2, made without a kind").arg(reader, boxPath(box)));
}

bool isReadingBox(const QWidget *box) { return readerOf(box) != nullptr; }

bool isCodeBox(const QWidget *box)
{
    const BoxReader *r = readerOf(box);
    return r && r->kind == Kind::Code;
}

const reader::Field *readerField(const QWidget *box)
{
    const BoxReader *r = readerOf(box);
    return r && (r->kind == Kind::Amount || r->kind == Kind::Quantity) ? &r->field : nullptr;
}

QString boxRefusal(const QLineEdit *box)
{
    const BoxReader *r = readerOf(box);
    return r ? r->refusal(box->text()) : QString();
}

QString lastRefusedKey(const QLineEdit *box) { return box->property(kLastRefused).toString(); }

void limitLength(QLineEdit *box, int most)
{
    box->setMaxLength(most);
    guardLength(box);
}

namespace {

constexpr char kSignName[] = "tarveloRefusalSign";

// The status lines of `window`: a main window's own, and the strip a
// window without room for a sign keeps (addStatusStrip).
QList<QStatusBar *> statusLines(const QWidget *window)
{
    QList<QStatusBar *> out;
    if (window)
        for (QStatusBar *bar : window->findChildren<QStatusBar *>())
            if (bar->window() == window)
                out << bar;
    return out;
}

// A refusal's sign on its box's window: a label of the window, over no
// other control and transparent to the mouse, so that a click beside the
// box reaches what it was aimed at. It goes once the box holds what it
// takes, or the focus leaves the box.
class RefusalSign : public QLabel {
public:
    RefusalSign(QWidget *window, QWidget *box, const QString &message) : QLabel(message, window), m_box(box), m_message(message)
    {
        setObjectName(QString::fromLatin1(kSignName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setPalette(QToolTip::palette());
        setBackgroundRole(QPalette::ToolTipBase);
        setForegroundRole(QPalette::ToolTipText);
        setAutoFillBackground(true);
        setFrameShape(QFrame::Box);
        setMargin(2);
        box->installEventFilter(this);
        if (QLineEdit *edit = lineEditOf(box))
            connect(edit, &QLineEdit::textChanged, this, [this, edit] {
                if (boxRefusal(edit).isEmpty())
                    dismiss();
            });
        connect(box, &QObject::destroyed, this, &RefusalSign::dismiss);
    }

    const QWidget *box() const { return m_box; }
    bool gone() const { return m_gone; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box) {
            const QEvent::Type t = event->type();
            if ((t == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) || t == QEvent::Hide)
                dismiss();
        }
        return false;
    }

    // Hidden and gone, and the status lines that still show its refusal cleared.
    void dismiss()
    {
        if (m_gone)
            return;
        m_gone = true;
        hide();
        for (QStatusBar *bar : statusLines(parentWidget()))
            if (bar->currentMessage() == m_message)
                bar->clearMessage();
        deleteLater();
    }

private:
    QPointer<QWidget> m_box;
    QString m_message;
    bool m_gone = false;
};

RefusalSign *signOf(const QWidget *window)
{
    for (QObject *child : window->children())
        if (auto *sign = dynamic_cast<RefusalSign *>(child); sign && !sign->gone())
            return sign;
    return nullptr;
}

} // namespace

void signRefusal(QWidget *box, const QString &message)
{
    QApplication::beep();
    // The sign before goes first: going, it clears the status line that
    // still shows its refusal, which may be this one again.
    QWidget *window = box->window();
    if (RefusalSign *old = signOf(window))
        old->dismiss();
    // The window's own status line shows it, where it has one (the event
    // travels up to it). Another window's would say it where the window in
    // front may cover it.
    QStatusTipEvent tip(message);
    QCoreApplication::sendEvent(box, &tip);
    for (QStatusBar *strip : statusLines(window))
        if (!qobject_cast<QMainWindow *>(strip->parentWidget()))
            strip->showMessage(message);
    if (!box->isVisible() || window == box)
        return;
    // A combo box's line edit: the sign stands beside the combo box.
    QWidget *beside = static_cast<QWidget *>(typedBox(box));
    auto *sign = new RefusalSign(window, beside, message);
    sign->adjustSize();
    const QSize natural = sign->size();
    const auto heightFor = [sign](int width) {
        sign->setWordWrap(true);
        return sign->heightForWidth(width);
    };
    // On the box's own window, beside it or where it covers nothing; with
    // no such place the status line alone says it, and goes as the sign would.
    if (const std::optional<QRect> at = signPlace(window, beside, signObstacles(window, beside), natural, heightFor)) {
        sign->setWordWrap(at->width() < natural.width());
        sign->setGeometry(*at);
        sign->raise();
        sign->show();
    }
}

QWidget *refusalSign(const QWidget *box)
{
    if (!box)
        return nullptr;
    RefusalSign *sign = signOf(box->window());
    if (!sign || sign->isHidden())
        return nullptr;
    const QWidget *held = sign->box();
    return held && (held == box || held->isAncestorOf(box) || box->isAncestorOf(held)) ? sign : nullptr;
}

namespace {
[[noreturn]] void refuse(QLineEdit *box, const QString &why)
{
    if (box->isVisible() && box->isEnabled()) {
        box->setFocus();
        box->selectAll();
    }
    throw UserRefusal(why);
}
} // namespace

namespace {
// What `box` holds read as its field reads it, named by its caption where
// the field names nothing.
reader::Reading readAs(const QLineEdit *box, reader::Field f, bool isQuantity)
{
    if (f.name.isEmpty())
        f.name = boxName(box);
    return isQuantity ? reader::quantity(box->text(), f) : reader::amount(box->text(), f);
}

// What a figure box holds, read as it reads it as typed: its field's places.
reader::Reading readFigure(const QLineEdit *box, const reader::Field &field) { return readAs(box, field, true); }
} // namespace

double readBox(QLineEdit *box, const reader::Field &field, bool isQuantity)
{
    const reader::Reading r = readAs(box, field, isQuantity);
    if (!r.ok())
        refuse(box, r.refusal);
    return r.value;
}

double readBox(QLineEdit *box)
{
    if (const reader::Field *field = readerField(box)) {
        const reader::Reading r = readFigure(box, *field);
        if (!r.ok())
            refuse(box, r.refusal);
        return r.value;
    }
    undeclaredKind(box, QStringLiteral("readBox"));
    return readBox(box, reader::Field{boxName(box)});
}

void refuseOutOfRange(QLineEdit *box)
{
    const reader::Field *field = readerField(box);
    if (!field) {
        undeclaredKind(box, QStringLiteral("refuseOutOfRange"));
        return;
    }
    const reader::Reading reading = readFigure(box, *field);
    if (reading.fault == reader::Fault::TooLarge || reading.fault == reader::Fault::OutOfRange)
        refuse(box, reading.refusal);
}

qint64 readCodeBox(QLineEdit *box)
{
    const BoxReader *code = readerOf(box);
    if (!code || code->kind != Kind::Code) {
        undeclaredKind(box, QStringLiteral("readCodeBox"));
        code = nullptr;
    }
    const reader::CodeReading r = reader::code(box->text(), boxName(box), false, code ? code->codeMost : 0);
    if (!r.ok())
        refuse(box, r.refusal);
    return r.value;
}

AmountEdit::AmountEdit(const reader::Field &field, QWidget *parent) : QLineEdit(parent) { amountBox(this, field); }
QuantityEdit::QuantityEdit(const reader::Field &field, QWidget *parent) : QLineEdit(parent) { quantityBox(this, field); }
CodeEdit::CodeEdit(const QString &name, QWidget *parent) : QLineEdit(parent) { codeBox(this, name); }

} // namespace tarvelo::ui

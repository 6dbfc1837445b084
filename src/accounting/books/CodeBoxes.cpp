#include "accounting/books/CodeBoxes.h"
#include "accounting/books/BooksTexts.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"

#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace tarvelo::accounting::books {

namespace {
const char *const kKindProperty = "codeKind";

QComboBox *codeBoxOf(QObject *watched)
{
    auto *box = qobject_cast<QComboBox *>(watched);
    if (!box)
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            box = qobject_cast<QComboBox *>(edit->parentWidget());
    return box && box->property(kKindProperty).isValid() ? box : nullptr;
}
} // namespace

QComboBox *makeCodeBox(QWidget *parent, const char *name, CodeKind kind, QObject *eventFilter)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setProperty(kKindProperty, int(kind));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // The list offers codes, it never finishes one: a code is what was
    // typed, zero-filled when the box is left ("10" is 010, not 101).
    box->setCompleter(nullptr);
    ui::codeBox(box->lineEdit());
    ui::watchTyping(box, eventFilter);
    return box;
}

CodeKind codeKindOf(const QComboBox *box)
{
    const QVariant kind = box ? box->property(kKindProperty) : QVariant();
    return kind.isValid() ? CodeKind(kind.toInt()) : CodeKind::Joze;
}

bool routeCodeBoxEvent(QObject *watched, QEvent *event, const CodeBoxActions &actions)
{
    QComboBox *box = codeBoxOf(watched);
    if (!box)
        return false;
    const QString name = lit(u" ") + box->objectName();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F7) {
            ui::guarded(name + lit(u"_KeyDown "), [&] { actions.pick(box); });
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::guarded(name + lit(u"_KeyPress "), [&] { actions.enter(box); });
            return true;
        }
    }
    // Leaving the box, not a message box over the window taking the focus a
    // while: the refusal of a code would otherwise call itself up again. The
    // check runs once the focus has gone where it was going: it may fill the
    // box's zeros, refuse and put the focus back.
    if (ui::leavesTheBox(watched, event) && ui::typedBox(watched) == box)
        ui::afterLeaving(box, [box = QPointer<QComboBox>(box), name, leave = actions.leave] {
            if (box)
                ui::guarded(name + lit(u"_LostFocus "), [&] { leave(box); });
        });
    return false;
}

bool parentCodesChosen(CodeKind kind, QComboBox *col, QComboBox *moeen)
{
    if ((kind == CodeKind::Moeen || kind == CodeKind::Tafsili) && col->currentText().isEmpty()) {
        ui::Messages::refuse(texts::kSetCol);
        col->setFocus();
        return false;
    }
    if (kind == CodeKind::Tafsili && moeen->currentText().isEmpty()) {
        ui::Messages::refuse(texts::kSetMoeen);
        moeen->setFocus();
        return false;
    }
    return true;
}

std::optional<QString> pickCode(Session &session, QWidget *parent, int requestCode, const QString &col, const QString &moeen)
{
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(
        lit(u"FrmViewCode"), session, parent,
        QVariantMap{{lit(u"RequestCode"), requestCode}, {lit(u"ParentColCode"), col}, {lit(u"ParentMoeenCode"), moeen}}));
    if (auto *dialog = qobject_cast<QDialog *>(w.get()); dialog && dialog->exec() == QDialog::Accepted)
        return dialog->property("pickedCode").toString();
    return std::nullopt;
}

} // namespace tarvelo::accounting::books

#pragma once
#include "accounting/books/RangeLists.h"

#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QEvent;
class QObject;
class QWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::books {

// The from/to code boxes of the range forms. Each box is made knowing its code
// level, so the forms need no table of which box holds what.
QComboBox *makeCodeBox(QWidget *parent, const char *name, CodeKind kind, QObject *eventFilter);
// The level the box was made with.
CodeKind codeKindOf(const QComboBox *box);

// What a form does when a code box asks for the picker (F7), is confirmed
// (Enter) or is left.
struct CodeBoxActions {
    std::function<void(QComboBox *)> pick;
    std::function<void(QComboBox *)> enter;
    std::function<void(QComboBox *)> leave;
};
// Routes a code box's event (on the box or its typed text) to the actions,
// each guarded under the box's own event name. A focus that moves to the
// box's own popup is no leaving. True where the event is eaten.
bool routeCodeBoxEvent(QObject *watched, QEvent *event, const CodeBoxActions &actions);

// Subsidiary and detail codes are picked under their parents: refuses while a
// parent box is empty and puts the focus there.
bool parentCodesChosen(CodeKind kind, QComboBox *col, QComboBox *moeen);
// Opens the code picker for the request; the picked code, none when cancelled.
std::optional<QString> pickCode(Session &session, QWidget *parent, int requestCode, const QString &col, const QString &moeen);

} // namespace tarvelo::accounting::books

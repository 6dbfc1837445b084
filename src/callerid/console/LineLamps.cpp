/*
 * Shows box events on the lamps and dialled-number boxes of eight lines. The struct holds only
 * references to its owner's widget arrays, so the digits dialled so far live in the line edits
 * themselves: addDialled appends to them and tests the result with mustCutLine, and an on-hook
 * event empties them for the next call.
 */
#include "callerid/console/LineLamps.h"
#include "callerid/core/Barring.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>

namespace tarvelo::callerid {

namespace {
void paint(QLabel *label, const QColor &colour)
{
    // Without auto-fill a label does not paint its Window colour, and the lamp would not change.
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colour);
    label->setPalette(p);
    label->setProperty("lampColour", colour.name());
}

QStringList entries(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}
} // namespace

int LineLamps::indexOf(const QString &line)
{
    // " 3 " gives 2; "0", "9" and "abc" give -1.
    bool ok = false;
    const int n = line.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 8 ? n - 1 : -1;
}

bool LineLamps::showHook(const callerid::BoxEvent &e) const
{
    using Kind = callerid::BoxEvent::Kind;
    if (e.kind != Kind::HookOn && e.kind != Kind::HookOff)
        return false;
    const int index = indexOf(e.line);
    // A hook event with an unknown line still counts as handled, so the caller does not go on to
    // treat it as another kind of event.
    if (index < 0)
        return true;
    if (e.kind == Kind::HookOn) {
        paint(lamps[index], QColor(0, 255, 0));
        dialledBoxes[index]->clear();
    } else {
        paint(lamps[index], QColor(255, 255, 255));
    }
    return true;
}

bool LineLamps::addDialled(int line, const QString &digit, const QListWidget *barred, const QListWidget *allowed) const
{
    // The line is not checked here: it must be 1 to 8, as indexOf plus one gives it.
    QLineEdit *box = dialledBoxes[line - 1];
    box->setText(box->text() + digit);
    // The lists are read afresh for each digit, so an edit of them counts from the next digit on.
    if (!callerid::mustCutLine(box->text(), entries(barred), entries(allowed)))
        return false;
    box->clear();
    return true;
}

} // namespace tarvelo::callerid

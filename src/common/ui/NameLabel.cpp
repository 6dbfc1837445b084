/*
 * Caps the width a label asks for at its first word, then fits the text at paint time to the room
 * the layout really gave: QLabel draws it when it fits, and an elided copy is drawn when it does
 * not.
 */
#include "common/ui/NameLabel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace tarvelo::ui {

namespace {
// The room the text of `label` takes: its first word, an ellipsis after it where more follow.
int firstWordWidth(const QLabel &label)
{
    const QString text = label.text().simplified();
    if (text.isEmpty())
        return 0;
    QString first = text.section(u' ', 0, 0);
    if (first.size() < text.size())
        first += QChar(0x2026);
    return label.fontMetrics().horizontalAdvance(first);
}
} // namespace

NameLabel::NameLabel(QWidget *parent) : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    // Text that looks like markup is drawn letter for letter, so the widths measured from text()
    // match what is painted.
    setTextFormat(Qt::PlainText);
}

QSize NameLabel::minimumSizeHint() const
{
    QSize s = QLabel::minimumSizeHint();
    // The cap only lowers QLabel's own width; the frame and margin count twice, once for each
    // side.
    s.setWidth(std::min(s.width(), firstWordWidth(*this) + 2 * margin() + 2 * frameWidth() + 2));
    return s;
}

QSize NameLabel::sizeHint() const
{
    QSize s = QLabel::sizeHint();
    s.setWidth(std::min(s.width(), minimumSizeHint().width()));
    return s;
}

void NameLabel::paintEvent(QPaintEvent *event)
{
    // contentsRect() leaves out the frame but not the margin, so the margin comes off here.
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (fontMetrics().horizontalAdvance(text()) <= room.width()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOption option;
    option.initFrom(this);
    // drawItemText() takes the alignment as given, so visualAlignment() first mirrors left and
    // right for a right-to-left label.
    style()->drawItemText(&p, room, int(QStyle::visualAlignment(layoutDirection(), alignment())), option.palette, isEnabled(),
                          fontMetrics().elidedText(text(), Qt::ElideRight, room.width()), foregroundRole());
}

} // namespace tarvelo::ui

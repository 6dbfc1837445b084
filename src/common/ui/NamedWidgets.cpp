#include "common/ui/NamedWidgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace tarvelo::ui {

QLineEdit *namedLineEdit(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QPushButton *namedButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLabel *namedLabel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

QCheckBox *namedCheckBox(QWidget *parent, const QString &name, const QString &caption)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

int boxWidthFor(const QLineEdit *box, const QString &text)
{
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
    const QMargins m = box->textMargins();
    const QFontMetrics f = box->fontMetrics();
    // As a line box lays its text out: two pixels clear on each side, one for
    // the cursor, and room for letters that reach past their advance (the
    // font's bearings); a text wider than that is scrolled, its first letters hidden.
    const int bearings = std::max(0, -f.minLeftBearing()) + std::max(0, -f.minRightBearing());
    const QSize contents(f.horizontalAdvance(text) + 2 * 2 + 1 + bearings + m.left() + m.right(), f.height());
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, contents, box).width();
}

void keepTextInView(QLineEdit *box, const QString &widest) { box->setMinimumWidth(boxWidthFor(box, widest)); }

void keepChoicesNarrow(QComboBox *box, int letters)
{
    // Neither its wish nor its least width follows its choices (its choices
    // carry no icon to leave room for); the open list still widens to the
    // longest of them.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setIconSize(QSize(0, box->iconSize().height()));
    box->setMinimumContentsLength(letters);
}

FormColumns formColumns(QBoxLayout *row)
{
    const FormColumns columns{new QFormLayout, new QFormLayout};
    row->addLayout(columns.first, 1);
    row->addLayout(columns.second, 1);
    return columns;
}

} // namespace tarvelo::ui

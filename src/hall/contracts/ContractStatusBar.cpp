/*
 * Holds the contract's status, its two kind marks and its text line, and carries them between the
 * boxes and a ContractRecord. show() and read() are the two directions, while clear() gives the
 * state of a blank contract: pending, no marks, no text.
 */
#include "hall/contracts/ContractStatusBar.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/text/Literal.h"

#include "common/ui/NamedWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tarvelo::hall {

ContractStatusBar::ContractStatusBar(QWidget *parent) : QWidget(parent)
{
    optVaze1 = ui::named(new QRadioButton(lit(u"قرارداد در انتظار"), this), "optVaze1");
    optVaze2 = ui::named(new QRadioButton(lit(u"قرارداد انجام شد"), this), "optVaze2");
    optVaze3 = ui::named(new QRadioButton(lit(u"قرارداد فسخ گرديد"), this), "optVaze3");
    auto *statusBox = ui::named(new QGroupBox(this), "SSFrame2");
    auto *statusLayout = new QHBoxLayout(statusBox);
    // The layout moves the buttons into the group box, which makes them siblings there, and Qt
    // then keeps one of them checked at a time.
    for (QRadioButton *o : {optVaze1, optVaze2, optVaze3})
        statusLayout->addWidget(o);
    chkPishF = ui::named(new QCheckBox(lit(u"پيش قرارداد"), this), "chkPishF");
    chkEslahiyeh = ui::named(new QCheckBox(lit(u"اصلاحيه قرارداد"), this), "chkEslahiyeh");
    MatneQar = ui::named(new QLineEdit(this), "MatneQar");
    // The length comes from the schema's MatneQar column, so the box follows the table when the
    // column changes.
    ui::wordsBox(MatneQar, db::textLength(lit(u"Tal_Qarardad"), lit(u"MatneQar")));
    auto *g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(3);
    g->addWidget(statusBox, 0, 0, 1, 4);
    g->addWidget(chkPishF, 1, 0, 1, 2);
    g->addWidget(chkEslahiyeh, 1, 2, 1, 2);
    g->addWidget(new QLabel(lit(u"متن قرارداد"), this), 2, 0);
    g->addWidget(MatneQar, 2, 1, 1, 3);
}

void ContractStatusBar::clear()
{
    MatneQar->clear();
    optVaze1->setChecked(true);
    chkEslahiyeh->setChecked(false);
    chkPishF->setChecked(false);
}

// A status that is none of the three leaves the radio buttons as they stand.
void ContractStatusBar::show(const ContractRecord &c)
{
    if (c.status == Pending)
        optVaze1->setChecked(true);
    else if (c.status == Performed)
        optVaze2->setChecked(true);
    else if (c.status == Cancelled)
        optVaze3->setChecked(true);
    MatneQar->setText(c.text);
    chkPishF->setChecked(c.preContract);
    chkEslahiyeh->setChecked(c.amendment);
}

// Returns 0 when no button is checked; clear() checks the first, so a cleared bar gives 1.
int ContractStatusBar::status() const { return optVaze1->isChecked() ? 1 : optVaze2->isChecked() ? 2 : optVaze3->isChecked() ? 3 : 0; }

void ContractStatusBar::read(ContractRecord &c) const
{
    c.text = MatneQar->text();
    c.status = status();
    c.preContract = chkPishF->isChecked();
    c.amendment = chkEslahiyeh->isChecked();
}

void ContractStatusBar::setEntering(bool entering)
{
    // The pointers are of two widget types, so the list needs its element type spelled out to
    // compile.
    for (QWidget *w : std::initializer_list<QWidget *>{optVaze1, optVaze2, optVaze3, chkEslahiyeh, chkPishF})
        w->setEnabled(entering);
}

} // namespace tarvelo::hall

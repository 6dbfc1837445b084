/*
 * Shows and edits the four pairs of title and name that sign the accounting reports, one tab for
 * each report kind. showKind loads a kind into locked boxes together with a stamp of what was
 * stored, cmdEdit_Click unlocks them, and cmdSabt_Click writes them back against that stamp, so
 * that a change made elsewhere is noticed. Whether cmdSabt is enabled doubles as the sign that
 * texts are being edited, and the leave guard asks exactly that.
 */
#include "accounting/vouchers/FrmEmzaAcc.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/Signatures.h"
#include "accounting/vouchers/VoucherTexts.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/record/RecordController.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/NamedWidgets.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>


namespace tarvelo::accounting::vouchers {

namespace {
}

FrmEmzaAcc::FrmEmzaAcc(const Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    using namespace core::texts;
    setObjectName(lit(u"FrmEmzaAcc"));
    setWindowTitle(kEmzaCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *g = new QGridLayout(this);
    SSTab1 = new QTabBar(this);
    SSTab1->setObjectName(lit(u"SSTab1"));
    // The position of a tab decides the stored type, which is the index plus one. A tab inserted
    // between the others would make the later ones show another kind's signatures.
    for (const QString &caption : {kEmzaTabTemporary, kEmzaTabFinal, kEmzaTabTrial, kEmzaTabBalances, kEmzaTabBooks})
        SSTab1->addTab(caption);
    g->addWidget(SSTab1, 0, 0, 1, 4);
    const QString labels[] = {texts::kLblDesc1, texts::kLblEmza1, texts::kLblDesc2, texts::kLblEmza2,
                              texts::kLblDesc3, texts::kLblEmza3, texts::kLblDesc4, texts::kLblEmza4};
    const char *names[] = {"txtDesc1", "txtEmza1", "txtDesc2", "txtEmza2", "txtDesc3", "txtEmza3", "txtDesc4", "txtEmza4"};
    QLineEdit **boxes[] = {&txtDesc1, &txtEmza1, &txtDesc2, &txtEmza2, &txtDesc3, &txtEmza3, &txtDesc4, &txtEmza4};
    // Even positions are titles and odd ones names, two to a row. For i = 5 the box is txtEmza3:
    // grid row 1 + 2 = 3, label in column 2, box in column 3, and its length is that of the column
    // Emza3.
    for (int i = 0; i < 8; ++i) {
        *boxes[i] = new QLineEdit(this);
        (*boxes[i])->setObjectName(QString::fromLatin1(names[i]));
        // A title or a name of the signature block, as long as its column.
        ui::wordsBox(*boxes[i], db::textLength(QStringLiteral("ComEmza"), QStringLiteral("%1%2").arg(i % 2 ? QStringLiteral("Emza") : QStringLiteral("Title")).arg(i / 2 + 1)));
        (*boxes[i])->installEventFilter(this);
        g->addWidget(new QLabel(labels[i], this), 1 + i / 2, (i % 2) * 2);
        g->addWidget(*boxes[i], 1 + i / 2, (i % 2) * 2 + 1);
    }
    // Every box wide enough for the longest default title or name.
    const core::SignatureBlock defaults = core::SignatureBlock::defaults();
    // Widths are compared in pixels of the boxes' font, as the text with the most letters need not
    // be the widest.
    const QFontMetrics metrics = txtDesc1->fontMetrics();
    QString widest;
    for (const auto *list : {&defaults.titles, &defaults.names})
        for (const QString &t : *list)
            if (metrics.horizontalAdvance(t) > metrics.horizontalAdvance(widest))
                widest = t;
    for (QLineEdit **box : boxes)
        ui::keepTextInView(*box, widest);
    cmdEdit = new QPushButton(texts::kEdit, this);
    cmdEdit->setObjectName(lit(u"cmdEdit"));
    cmdSabt = new QPushButton(texts::kSave, this);
    cmdSabt->setObjectName(lit(u"cmdSabt"));
    cmdGoback = new QPushButton(texts::kExit, this);
    cmdGoback->setObjectName(lit(u"cmdGoback"));
    g->addWidget(cmdEdit, 5, 0);
    g->addWidget(cmdSabt, 5, 1);
    g->addWidget(cmdGoback, 5, 2);

    // Connected only now because adding the first tab already changes the current index, at a time
    // when the boxes did not exist yet.
    connect(SSTab1, &QTabBar::currentChanged, this, [this](int index) { ui::guarded(lit(u" SSTab1_Click "), [&] { showKind(index); }); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdEdit_Click "), [&] { cmdEdit_Click(); }); });
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdSabt_Click "), [&] { cmdSabt_Click(); }); });
    connect(cmdGoback, &QPushButton::clicked, this, &QWidget::close);
    // Texts being edited are dropped only once the user says so.
    ui::guardByUndo(this, {{[this] { return cmdSabt->isEnabled(); }}});

    ui::guarded(lit(u" Form_Load "), [&] {
        // Called by hand, since the first tab became current before the signal was connected.
        showKind(0);
        // Looking is open to all; changing needs the signatures' own level.
        cmdEdit->setEnabled(core::Signatures::mayEdit(m_session.access));
        cmdSabt->setEnabled(false);
    });
}

// Loads the kind of a tab, replaces whatever the boxes held and leaves them locked.
void FrmEmzaAcc::showKind(int tabIndex)
{
    m_type = tabIndex + 1;
    const core::Signatures signatures(m_session.main(), m_session.fiscalYear.toInt());
    signatures.read(m_type); // stores the kind's default texts when it has none
    // Taken after the first read, so that it covers defaults just stored, and before the read that
    // fills the boxes. A change falling in between then leaves an older stamp and shows up at the
    // save; in the other order old texts would carry a new stamp and overwrite it unnoticed.
    m_stamp = signatures.stampOf(m_type);
    const core::SignatureBlock b = signatures.read(m_type);
    QLineEdit *titles[] = {txtDesc1, txtDesc2, txtDesc3, txtDesc4};
    QLineEdit *names[] = {txtEmza1, txtEmza2, txtEmza3, txtEmza4};
    for (int i = 0; i < 4; ++i) {
        titles[i]->setText(b.titles[size_t(i)]);
        names[i]->setText(b.names[size_t(i)]);
    }
    lockBoxes(true);
}

void FrmEmzaAcc::lockBoxes(bool locked)
{
    for (QLineEdit *e : {txtDesc1, txtEmza1, txtDesc2, txtEmza2, txtDesc3, txtEmza3, txtDesc4, txtEmza4})
        e->setEnabled(!locked);
}

// The two buttons swap their state here and swap back after saving, so editing and saving are not
// offered together.
void FrmEmzaAcc::cmdEdit_Click()
{
    cmdEdit->setEnabled(false);
    cmdSabt->setEnabled(true);
    lockBoxes(false);
    txtDesc1->setFocus();
}

void FrmEmzaAcc::cmdSabt_Click()
{
    if (!m_stamp)
        return; // nothing shown to save over
    // Titles and names are listed by signer, 1 to 4, in the order in which showKind spread them
    // over the boxes.
    core::SignatureBlock b;
    b.titles = {txtDesc1->text(), txtDesc2->text(), txtDesc3->text(), txtDesc4->text()};
    b.names = {txtEmza1->text(), txtEmza2->text(), txtEmza3->text(), txtEmza4->text()};
    // Another workstation changed the kind: its texts as stored now.
    ui::RecordController::writeShown(
        [&] {
            core::Signatures(m_session.main(), m_session.fiscalYear.toInt()).save(m_type, b, m_session.access, m_session.security(), *m_stamp);
        },
        [&] {
            cmdSabt->setEnabled(false);
            cmdEdit->setEnabled(true);
            // showKind takes a tab index and the type is one higher: type 3 is shown again through
            // index 2. It also fetches a fresh stamp for the next save.
            showKind(m_type - 1);
        });
    cmdSabt->setEnabled(false);
    cmdEdit->setEnabled(true);
    lockBoxes(true);
}

// Watches the eight boxes, which the constructor registered with installEventFilter, and turns
// Enter into a step to the next box.
bool FrmEmzaAcc::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The Enter chain passes over the first signer's name.
            QLineEdit *chain[] = {txtDesc1, txtDesc2, txtEmza2, txtDesc3, txtEmza3, txtDesc4, txtEmza4};
            for (int i = 0; i < 7; ++i)
                if (watched == chain[i]) {
                    // After the last box the chain wraps: from txtEmza4, i = 6, (6 + 1) % 7 is 0,
                    // which is txtDesc1.
                    chain[(i + 1) % 7]->setFocus();
                    return true;
                }
            // Enter in txtEmza1, which is outside the chain, is swallowed too; passed on, it could
            // press the dialog's default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvelo::accounting::vouchers

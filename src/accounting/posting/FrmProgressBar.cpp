#include "accounting/posting/FrmProgressBar.h"
#include "accounting/posting/PostingTexts.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvelo::accounting::posting {

using ui::Messages;


FrmProgressBar::FrmProgressBar(const Session &session, const core::PostingRequest &request, QWidget *parent)
    : QDialog(parent), m_session(session), m_request(request)
{
    setObjectName(lit(u"FrmProgressBar"));
    setWindowTitle(texts::kProgressCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *v = new QVBoxLayout(this);
    SSPanel1 = ui::namedLabel(this, lit(u"SSPanel1"), texts::kPleaseWait);
    lblDescP = ui::namedLabel(this, lit(u"lblDescP"), {});
    DPB = ui::named(new QProgressBar(this), "DPB");
    DPB->setRange(0, 100);
    DPB->setValue(0);
    for (QWidget *w : std::initializer_list<QWidget *>{SSPanel1, lblDescP, DPB})
        v->addWidget(w);
}

void FrmProgressBar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    QTimer::singleShot(600, this, [this] {
        ui::guarded(lit(u" Timer1_Timer "), [&] { run(); });
        accept();
    });
}

core::PostingOutcome FrmProgressBar::run()
{
    lblDescP->setText(texts::kCheckingPhase);
    DPB->setValue(0);
    QApplication::processEvents();
    lblDescP->setText(texts::kPostingPhase);
    core::Posting posting(m_session.main(), m_session.fiscalYear.toInt(), core::writerOf(m_session));
    // The bar follows the vouchers as each one is posted.
    const qsizetype total = posting.chosenNumbers(m_request).size();
    qsizetype done = 0;
    posting.setAfterBalances([&](int) {
        ++done;
        if (total > 0)
            DPB->setValue(int(100 * done / total));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    m_outcome = posting.run(m_request);
    DPB->setValue(100);
    if (m_outcome.done)
        Messages::info(m_outcome.message);
    else if (!m_outcome.message.isEmpty())
        Messages::refuse(m_outcome.message);
    return m_outcome;
}

} // namespace tarvelo::accounting::posting

#pragma once
#include "accounting/core/Posting.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::posting {

// The posting window: shown by the choice form, it runs the posting of the
// request it was given a moment after it appears, shows the outcome and
// closes itself.
class FrmProgressBar : public QDialog {
    Q_OBJECT
public:
    FrmProgressBar(const Session &session, const core::PostingRequest &request, QWidget *parent = nullptr);

    // The run: checks, locks, one transaction per voucher; then its message.
    core::PostingOutcome run();
    const core::PostingOutcome &outcome() const { return m_outcome; }

    QLabel *SSPanel1, *lblDescP;
    QProgressBar *DPB;

protected:
    void showEvent(QShowEvent *event) override;

private:
    const Session &m_session;
    core::PostingRequest m_request;
    core::PostingOutcome m_outcome;
    bool m_started = false;
};

} // namespace tarvelo::accounting::posting

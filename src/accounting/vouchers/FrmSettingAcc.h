/*
 * A dialog that lays one AccountingSettings value on a set of check boxes and reads the boxes back
 * into such a value, keeping beside them the value last stored and the version it was loaded with.
 */
#pragma once
#include "common/db/RowStamp.h"

#include <optional>
#include "accounting/core/AccountingSettings.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::vouchers {

// The accounting options of the working year.
class FrmSettingAcc : public QDialog {
    Q_OBJECT
public:
    explicit FrmSettingAcc(const Session &session, QWidget *parent = nullptr);

    void cmdEdit_Click();
    void cmdDefault_Click();
    void cmdSabt_Click();

    QCheckBox *chkSanedNaghes, *chkSanadNumber, *chkSanadDate, *chkCode, *chkMarkaz, *chkRepMovaghat, *chkNumMovDaily,
        *chkDescSanad, *chkDescRadifSanad, *chkRepEmzaEnd, *chkSortSanad;
    QPushButton *cmdDefault, *cmdEdit, *cmdSabt, *cmdExit;

private:
    void RsToText(const core::AccountingSettings &a);
    core::AccountingSettings TextToRs() const;
    void lockSetting(bool locked);

    void showStored();

    // Held by reference, so the session must outlive the dialog.
    const Session &m_session;
    core::AccountingSettings m_stored;
    // Stays empty until a load sets it, so test it before use.
    std::optional<db::Loaded> m_version; // the year's options as read, for the save's check
};

} // namespace tarvelo::accounting::vouchers

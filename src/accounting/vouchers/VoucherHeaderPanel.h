#pragma once
#include <optional>
// The voucher's header: its number, date, description and type, with the
// buttons that fill number and date, and the names of the current line's
// codes beneath. It reads what was typed into a save request, refusing a
// number that does not fit, and moves on with Enter from box to box.
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/Voucher.h"
#include "accounting/core/VoucherStore.h"
#include "accounting/vouchers/VoucherEditing.h"

#include <QGroupBox>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::vouchers {

// The names shown for the current line: its account codes, cost centre and floating code.
struct LineTitles {
    QString code, markaz, joze;
};

class VoucherHeaderPanel : public QGroupBox {
    Q_OBJECT
public:
    using Mode = EditorOpening::Mode;
    VoucherHeaderPanel(Session &session, QWidget *parent = nullptr);

    // Enter in the type box: the lines take the focus.
    std::function<void()> linesWanted;

    // The boxes as the opening mode and the settings leave them.
    void openFor(Mode mode, const core::AccountingSettings &settings);
    // Number and date boxes locked or open as the settings say (LockSanadFields).
    void lockFields(Mode mode, const core::AccountingSettings &settings);
    // The edit command opens the boxes the settings do not fill.
    void openForEdit(const core::AccountingSettings &settings);
    // The boxes emptied (the names of the line belong to the lines).
    void clear();
    void showHeader(const core::VoucherHeader &header);
    void showTitles(const LineTitles &titles);
    // What was typed into `request`; false (refused, the number box focused)
    // when the number does not fit.
    bool readInto(core::SaveRequest &request);
    void focusOn(core::SaveResult::Focus focus);

    void cmdAutoSanadNumber_Click();
    void cmdAutoSanadDate_Click();

    QLineEdit *txtNumberSanad, *txtDateSanad, *txtDescSanad;
    QComboBox *cmbTypeSanad;
    QLabel *lblTypeSabt, *lblDescCode, *lblDescMarkaz, *lblDescJoze;
    QPushButton *cmdAutoSanadNumber, *cmdAutoSanadDate;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Session &m_session;
    // The type a shown voucher holds that the type list has no entry for:
    // the box stands empty and a save keeps it.
    std::optional<int> m_typeWithoutEntry;
};

} // namespace tarvelo::accounting::vouchers

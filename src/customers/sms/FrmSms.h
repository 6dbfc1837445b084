#pragma once
#include "common/db/RowStamp.h"
#include "common/session/Session.h"

#include <QDialog>
#include <QHash>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo::customers {

// The SMS screen: the settings row in its upper frame (view, edit, save) and
// the group message in its lower frame.
class FrmSms : public QDialog {
    Q_OBJECT
public:
    // The session's settings cache is refreshed after a save.
    explicit FrmSms(Session &session, QWidget *parent = nullptr);

    // The settings field bound to `column`.
    QWidget *field(const QString &column) const { return m_fields.value(column); }
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdSabt = nullptr;
    QPushButton *cmdPath = nullptr;

    QTableWidget *GridNumber = nullptr;
    QPlainTextEdit *txtPayamGroup = nullptr;
    QCheckBox *chkMoshtarek = nullptr;
    QCheckBox *chkPersonel = nullptr;
    QCheckBox *chkList = nullptr;
    QLabel *lblSms = nullptr;
    QLineEdit *txtDateSms = nullptr;
    QPushButton *cmdDate = nullptr;
    QLineEdit *txtNumberM = nullptr;
    QPushButton *cmdSendGroup = nullptr;

    void enableSettings(bool on);
    void save();
    void choosePath();
    void loadCustomers();
    void loadBuyers();
    void typedNumber();
    void sendGroup();
    QStringList numbers() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRow();
    void showNumbers(const QStringList &numbers);
    QVariantMap typedValues() const;

    Session &m_session;
    QHash<QString, QWidget *> m_fields;
    std::optional<db::Loaded> m_loaded; // the settings row shown, as read
};

} // namespace tarvelo::customers

#pragma once
// The settings panel over the one Res_CallerID row, in both console windows:
// fill, clear, lock, Edit, Save and Undo. What a Save does to the devices is
// the window's: it listens to `saved`.
#include "callerid/core/CallerIdSettings.h"
#include "common/db/Database.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tarvelo::callerid {

class CallerSettingsPanel : public QWidget {
    Q_OBJECT
public:
    enum class Variant { Serial, Library };
    CallerSettingsPanel(db::Database callerId, Variant variant, QWidget *parent = nullptr);

    // Start-up: the stored row into the panel (View), or the New-row state
    // when there is none. Returns false when there is none.
    bool loadStored();
    void fill(const CallerIdSettings &s);
    void clear();
    void setLocked(bool locked);
    CallerIdSettings values() const;

    void edit();
    // Checks, then writes the row (update or insert); true once stored.
    bool save();
    void undo();

    bool newMode() const { return m_newMode; }
    const std::optional<CallerIdSettings> &stored() const { return m_stored; }

    QCheckBox *chkAutoRecNew, *chkSaveCall, *chkAshkhas, *chkEndTamas, *chkAddress, *chkCaller2;
    QComboBox *txtTelLong, *cmbCompanyCallerID, *BPS, *cmbSoft;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *txtPath;
    QPushButton *cmdPath, *cmdEdit, *cmdSabt, *cmdUndo;

signals:
    void saved(const tarvelo::callerid::CallerIdSettings &settings);
    void displayOptionsChanged();
    void pathRequested();

private:
    void setButtons(bool viewing);

    db::Database m_db;
    Variant m_variant;
    bool m_newMode = false;
    std::optional<CallerIdSettings> m_stored;
};

} // namespace tarvelo::callerid

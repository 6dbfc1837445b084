#pragma once
// What an order window prepares when it opens and keeps when it closes: the
// workstation's menu copy, the user's last categories and work group, and
// the lookup lists. No widgets.
#include "common/session/Session.h"

#include <QStringList>

#include <optional>

namespace tarvelo::orders {

// The per-user row of SetSefareshEsay in the scratch database.
struct FormDefaults {
    QString category1, category2, category3;
    QString workGroup; // cmbSetPrinterPaper
};

class OrderFormStartup {
public:
    explicit OrderFormStartup(const Session &session) : m_session(session) {}

    // Replaces the scratch database's menu copy with every menu item, in one
    // transaction: a failure leaves the previous copy whole.
    void rebuildMenuCopy() const;

    std::optional<FormDefaults> readDefaults() const;
    // Writes the user's row, adding it the first time; other columns stay.
    void writeDefaults(const FormDefaults &defaults) const;

    // Whether the scratch database was made by an older version: a table
    // the order windows use there lacks a column it is declared with.
    bool scratchOutdated() const;
    // Closes the scratch database and deletes its file, so that the next
    // login makes it afresh with every column.
    static void discardScratch(Session &session);

    // The work groups of the user's print routes that exist as work groups, by name.
    QStringList workGroups() const;
    // The fixed phrases for the order and line notes.
    QStringList phrases() const;

    // Whether the central caller-ID mode has its settings row; without it
    // the window works on without caller ID.
    bool centralCallerIdReady() const;

    // Starts the desktop's on-screen keyboard named by the setting
    // (Decision 7); never a program from the data folder. False when it could
    // not be started.
    static bool startOnScreenKeyboard(QString *program = nullptr);
    static const QString kKeyboardSetting;

private:
    const Session &m_session;
};

} // namespace tarvelo::orders

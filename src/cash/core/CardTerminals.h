#pragma once
#include "common/db/RowStamp.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::cash {

struct CardTerminal {
    qint64 id = 0; // IDPoz
    QString name;
    // byName(): the version of what the register writes, from the read that listed it.
    std::optional<db::Loaded> version;
};

// The card-terminal register Res_tblPoz. Payments and order headers carry
// a terminal's name as text, so renaming or deleting one never touches them.
class CardTerminals {
public:
    explicit CardTerminals(const Session &session);

    // By name, as the register and the payment split list them.
    QVector<CardTerminal> byName() const;
    // Every name in stored order, as the order screens fill their terminal box.
    QStringList namesInStoredOrder() const;

    std::optional<CardTerminal> byId(qint64 id) const;

    // The writes need the edit level of the cash-box feature (kCashBoxFeature).
    qint64 add(const QString &name) const;
    // `loaded`, stampOf(id) when the screen read the terminal: one another
    // workstation renamed or deleted since is refused.
    void rename(qint64 id, const QString &name, const db::Loaded &loaded) const;
    void remove(qint64 id, const db::Loaded &loaded) const;
    // The stamp of the terminal as the register shows it, taken before it reads it.
    db::Loaded stampOf(qint64 id) const;

private:
    const Session &m_session;
};

} // namespace tarvelo::cash

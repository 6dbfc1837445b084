#pragma once
#include "hall/core/StampedLoad.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// One dish of a supply contract. Count and price stay as typed until the
// save reads them, so a text that is no number can be refused there.
struct SupplyLine {
    qint64 code = 0;   // CodeGhaza
    QString name;      // NameGhaza as picked
    QString count;     // TedadGhaza as typed
    QString price;     // GheymatGhaza as typed
    QString meal;      // ShiftHarGhaza
    QString weekday;   // RozeHafteh
    QString note;      // DescRadif
};

// A Res_tblGharardad row with its lines.
struct SupplyContract {
    qint64 number = 0; // NumGharardad; 0 for a contract not yet stored
    QString from, to;  // AzDateGharardad, TaDateGharardad
    QString description, shift, name;
    double customerCode = 0; // CodeMoshtari, 0 when none was picked
    QString hour;
    bool closed = false;     // chkEndGh
    QString customerType;    // cmbType
    int year = 0;
    QVector<SupplyLine> lines;
};

enum class SupplyField { None, From, To, Closed, Name, Hour, Lines };
struct SupplyCheck {
    SupplyField field = SupplyField::None;
    QString text;
    explicit operator bool() const { return field != SupplyField::None; }
};

class SupplyContractService {
public:
    explicit SupplyContractService(const Session &session);

    static QStringList mealTimes();
    // The running contracts by start date (headers only).
    QVector<SupplyContract> running() const;
    QVector<SupplyLine> lines(qint64 number) const;
    // The contract with its lines and the version of both, as stored now.
    std::optional<Stamped<SupplyContract>> load(qint64 number) const;

    static SupplyCheck validate(const SupplyContract &c);
    // Header and lines in one transaction; a new contract is numbered inside
    // it. A stored one is refused when it changed since `loaded`.
    db::Loaded insert(SupplyContract &c) const;
    db::Loaded update(SupplyContract &c, const db::Loaded &loaded) const;
    // Deletes it with its lines, in one transaction; refused when it changed since `loaded`.
    void remove(qint64 number, const db::Loaded &loaded) const;

private:
    db::Loaded write(SupplyContract &c, const db::Loaded *loaded) const;

    const Session &m_session;
};

} // namespace tarvelo::hall

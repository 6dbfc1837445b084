#pragma once
#include "hall/core/Contracts.h"
#include "hall/core/StampedLoad.h"

#include <QSqlRecord>
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// A Tal_Radirada row.
struct HallService {
    qint64 id = 0;        // IdRadirada; 0 for a new one
    qint64 code = 0;      // CodeRadirada
    QString name;
    double price = 0;
    bool inactive = false;      // RakedKh
    bool inServiceBase = false; // ShameleService
    bool vatable = false;       // ShameleMaliat
    QString accountCode;        // txtCode: 7 or 13 digits, or empty
    QString accountCaption;     // lblCode
    std::optional<db::Loaded> version; // list(): the row's version from the read that listed it
};

// A Tal_QararKh row: one service sold on a contract.
struct ContractServiceLine {
    qint64 id = 0;          // IDQarKh
    qint64 contractId = 0;  // R_Qar
    qint64 code = 0;        // CodeKhQar
    QString name;           // NameKhQarSub
    double count = 0;
    double unitPrice = 0;
    double total = 0;       // MablaqKhColQar
    QString description;
    std::optional<db::Loaded> version; // list(): the row's version from the read that listed it
};

// The services catalogue. Codes are unique; a code that contract lines
// use is neither changed nor deleted. Opening and listing need no right.
class ServiceCatalogue {
public:
    explicit ServiceCatalogue(const Session &session);

    enum class Order { ByCode, ById };
    QVector<HallService> list(Order order = Order::ByCode) const;
    std::optional<Stamped<HallService>> find(qint64 id) const; // with its version
    qint64 proposeCode() const; // highest plus one, 1 for an empty catalogue

    // Empty code box, empty name: the Part's warnings (codeText is the box).
    static QString validate(const QString &codeText, const QString &name);
    // A new service (its id is set), and the correction or delete of one as
    // `loaded`, refused when it changed since. Writes return the version left.
    db::Loaded insert(HallService &service) const;
    db::Loaded update(HallService &service, const db::Loaded &loaded) const;
    void remove(qint64 id, const db::Loaded &loaded) const;

private:
    db::Loaded write(HallService &service, const db::Loaded *loaded) const;

    const Session &m_session;
};

// The services of one contract. Every change stores the contract's amounts
// again in the same transaction, so it needs the contract's rights: its edit
// level to add or correct a line, full access to delete one. Each change
// carries the contract as its window showed it (`contract`, its version):
// one another workstation deleted or changed since refuses the change.
class ContractServices {
public:
    explicit ContractServices(const Session &session);

    QVector<ContractServiceLine> list(qint64 contractId) const; // by code
    // One line as stored now, with its version.
    std::optional<Stamped<ContractServiceLine>> load(qint64 id) const;
    // Count times unit price, whole rials, as leaving the count box gives it.
    static double lineTotal(double unitPrice, double count);
    // The Part's checks of a line's boxes, in order; an empty text when all pass.
    static QString validate(const QString &code, const QString &name, const QString &unitPrice, const QString &count,
                            const QString &total);
    // A new line (its id is set), and the correction or delete of one as
    // `loaded`, refused when it changed since. Each returns the contract as
    // it left it, with its version; a write also the line's version.
    ContractLineWritten insert(ContractServiceLine &line, const db::Loaded &contract) const;
    ContractLineWritten update(ContractServiceLine &line, const db::Loaded &contract, const db::Loaded &loaded) const;
    Stamped<ContractRecord> remove(qint64 contractId, const db::Loaded &contract, qint64 id, const db::Loaded &loaded) const;

private:
    ContractLineWritten write(ContractServiceLine &line, const db::Loaded &contract, const db::Loaded *loaded) const;

    const Session &m_session;
};

} // namespace tarvelo::hall

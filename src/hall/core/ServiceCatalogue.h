#pragma once
#include <QByteArray>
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
    // The row as find() read it (and as each save left it): a save or delete
    // from a screen opened before another workstation's save is refused.
    QByteArray loadedStamp = {};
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
    // The line as load() read it: an edit or delete from a screen that chose
    // it before another workstation changed it is refused. Empty: not checked.
    QByteArray loadedStamp;
};

// The services catalogue. Codes are unique; a code that contract lines
// use is neither changed nor deleted. Opening and listing need no right.
class ServiceCatalogue {
public:
    explicit ServiceCatalogue(const Session &session);

    enum class Order { ByCode, ById };
    QVector<HallService> list(Order order = Order::ByCode) const;
    std::optional<HallService> find(qint64 id) const; // with its stamp
    qint64 proposeCode() const; // highest plus one, 1 for an empty catalogue

    // Empty code box, empty name: the Part's warnings (codeText is the box).
    static QString validate(const QString &codeText, const QString &name);
    // Returns the id; a stored service is refused when it changed since `loadedStamp`.
    qint64 save(HallService &service) const;
    void remove(qint64 id, const QByteArray &loadedStamp = {}) const;

private:
    const Session &m_session;
};

// The services of one contract. Every change stores the contract's amounts
// again in the same transaction. No right is asked (the services screen names none).
class ContractServices {
public:
    explicit ContractServices(const Session &session);

    QVector<ContractServiceLine> list(qint64 contractId) const; // by code
    // One line as stored now, with its stamp.
    std::optional<ContractServiceLine> load(qint64 id) const;
    // Count times unit price, whole rials, as leaving the count box gives it.
    static double lineTotal(double unitPrice, double count);
    // The Part's checks of a line's boxes, in order; an empty text when all pass.
    static QString validate(const QString &code, const QString &name, const QString &unitPrice, const QString &count,
                            const QString &total);
    // A stored line is refused when it changed since `loadedStamp`.
    qint64 save(ContractServiceLine &line) const;
    void remove(qint64 id, const QByteArray &loadedStamp = {}) const;

private:
    const Session &m_session;
};

} // namespace tarvelo::hall

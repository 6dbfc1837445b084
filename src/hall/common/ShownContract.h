#pragma once
#include "hall/core/Contracts.h"

#include <QMetaType>

#include <memory>
#include <optional>

namespace tarvelo::hall {

// The contract a form shows, shared with a window it opens over it (the
// contract's services, its receipts). Each line the window writes carries
// `version` and leaves there the contract as the write stored it, so the
// window's next line and, once it is closed, the form's own save go on
// from what the window wrote, while a change another workstation made in
// between refuses them.
struct ShownContract {
    qint64 id = 0;
    std::optional<db::Loaded> version; // none: no stored contract is shown
    // The contract as a write of the window stored it (or as it showed it
    // after a refusal); none while the window has written nothing.
    std::optional<ContractRecord> written;

    // Keeps what a write of the window left.
    void keep(const Stamped<ContractRecord> &stored)
    {
        version = stored.loaded;
        written = stored;
    }
    // Keeps the contract as it is stored after a refused write, or, once it
    // is gone, no version: nothing of it is written from here on.
    void keepStored(const std::optional<Stamped<ContractRecord>> &stored)
    {
        if (stored)
            keep(*stored);
        else
            version.reset();
    }
};
using SharedContract = std::shared_ptr<ShownContract>;

inline SharedContract shareContract(qint64 id, std::optional<db::Loaded> version)
{
    return std::make_shared<ShownContract>(ShownContract{id, std::move(version), std::nullopt});
}

// The key of the shared contract among the values a window is opened with.
inline const QString kShownContractKey = QStringLiteral("ShownContract");

} // namespace tarvelo::hall

Q_DECLARE_METATYPE(tarvelo::hall::SharedContract)

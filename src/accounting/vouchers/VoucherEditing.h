#pragma once
#include "accounting/core/VoucherStore.h"

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::vouchers {

// The voucher editor's writes, with the rights the editor needs: a save or a
// delete needs feature 16 at level 4, a new voucher from the tools feature 8
// at level 4. The core store below checks no rights.
class VoucherEditing {
public:
    explicit VoucherEditing(const Session &session);

    core::VoucherStore store() const;
    core::Writer writer() const;
    int year() const;

    core::SaveResult save(const core::SaveRequest &request, const core::Ask &ask) const;
    void deleteTemporary(int number) const;
    void requireNewFromTools() const;

private:
    const Session &m_session;
};

} // namespace tarvelo::accounting::vouchers

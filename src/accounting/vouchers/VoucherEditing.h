#pragma once
#include "accounting/core/VoucherStore.h"

#include <QVariantMap>

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::vouchers {

// How the editor is opened (the old mode globals and request code).
struct EditorOpening {
    enum class Mode { New, Edit, View, Delete };
    Mode mode = Mode::New;
    bool finalVoucher = false; // request 12: a final voucher is browsed
    int number = 0;            // the voucher to open (temporary or final number)
    static EditorOpening fromModeMap(const QVariantMap &map);
};

// The voucher editor's writes, with the rights the editor needs: a save or a
// delete needs feature 16 at level 4, refused in the editor's own words; a
// new voucher from the tools feature 8 at level 4. The core store below asks
// the same level again, as it does of every caller.
class VoucherEditing {
public:
    explicit VoucherEditing(const Session &session);

    core::VoucherStore store() const;
    core::Writer writer() const;
    int year() const;

    core::SaveResult save(const core::SaveRequest &request, const core::Ask &ask) const;
    // `loaded`: the voucher as the editor loaded it.
    void deleteTemporary(int number, const db::Loaded &loaded) const;
    void requireNewFromTools() const;

private:
    const Session &m_session;
};

} // namespace tarvelo::accounting::vouchers

#include "accounting/core/Signatures.h"
#include "accounting/core/CoreTexts.h"
#include "common/db/DbError.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/AccessLevels.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::core {

namespace {
const QString kApplication = QStringLiteral("Account");
constexpr int kSignatureFeature = 21;

QString stored(const QString &text) { return text.isEmpty() ? lit(u" ") : text; }

db::ColumnValues textValues(const SignatureBlock &b)
{
    db::ColumnValues v;
    for (int i = 0; i < 4; ++i) {
        v.push_back({lit(u"Title") + QString::number(i + 1), stored(b.titles[size_t(i)])});
        v.push_back({lit(u"Emza") + QString::number(i + 1), stored(b.names[size_t(i)])});
    }
    return v;
}
} // namespace

SignatureBlock SignatureBlock::defaults()
{
    using namespace texts;
    SignatureBlock b;
    b.titles = {kEmzaTitle1Default, kEmzaTitle2Default, kEmzaTitle3Default, kEmzaTitle4Default};
    b.names = {kEmzaName1Default, lit(u" "), lit(u" "), lit(u" ")};
    return b;
}

Signatures::Signatures(const db::Database &db, int year) : m_db(db), m_year(year) {}

SignatureBlock Signatures::read(int type) const
{
    auto row = m_db.row(lit(u"SELECT * FROM ComEmza WHERE Application = ? AND Type = ?"), {kApplication, type});
    if (!row) {
        db::ColumnValues v = textValues(SignatureBlock::defaults());
        v.push_front({lit(u"YearWork"), m_year});
        v.push_front({lit(u"Type"), type});
        v.push_front({lit(u"Application"), kApplication});
        try {
            m_db.insert(lit(u"ComEmza"), v);
        } catch (const db::DbError &e) {
            if (!e.isUniqueViolation()) // another workstation stored it first
                throw;
        }
        row = m_db.row(lit(u"SELECT * FROM ComEmza WHERE Application = ? AND Type = ?"), {kApplication, type});
    }
    SignatureBlock b;
    for (int i = 0; i < 4; ++i) {
        b.titles[size_t(i)] = row->value(lit(u"Title") + QString::number(i + 1)).toString();
        b.names[size_t(i)] = row->value(lit(u"Emza") + QString::number(i + 1)).toString();
    }
    return b;
}

namespace {
const QString kStampedKind = QStringLiteral("SELECT Title1, Emza1, Title2, Emza2, Title3, Emza3, Title4, Emza4 FROM ComEmza "
                                            "WHERE Application = ? AND Type = ?");
} // namespace

db::Loaded Signatures::stampOf(int type) const { return db::loadedVersion(m_db, kStampedKind, {kApplication, type}); }

void Signatures::save(int type, const SignatureBlock &block, const AccessLevels &access, const db::Loaded &loaded) const
{
    access.require(kSignatureFeature, 4, texts::kNoEmzaRight);
    db::inTransaction(m_db, [&] {
        db::lockTable(m_db, lit(u"ComEmza"));
        db::refuseIfChanged(m_db, loaded, kStampedKind, {kApplication, type});
        read(type); // makes the row when the kind has none
        m_db.update(lit(u"ComEmza"), textValues(block), lit(u"Application = ? AND Type = ?"), {kApplication, type});
    });
}

} // namespace tarvelo::accounting::core

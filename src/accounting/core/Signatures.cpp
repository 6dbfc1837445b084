/*
 * Reads and stores the signature texts of a report kind, one ComEmza row per kind. A screen takes
 * the version first, then reads the texts, and later hands that version to the save, which
 * compares it under a table lock before writing. Reading and saving build the column names from
 * the same numbering, 1 to 4, so array index 0 belongs to Title1 and Emza1.
 */
#include "accounting/core/Signatures.h"
#include "accounting/core/CoreTexts.h"
#include "common/core/WriteRight.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/db/YearRegister.h"
#include "common/session/AccessLevels.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::core {

namespace {
const QString kApplication = QStringLiteral("Account");
constexpr int kSignatureFeature = 21;
// Changing the texts is offered from level 3 of the signatures' feature.
const WriteRight kSignaturesSaveRight{"accounting.Signatures.save", kSignatureFeature, 3, texts::kNoEmzaRight};

// Only a truly empty text is replaced; read does not trim, so such a box comes back as one blank,
// not as empty.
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

bool Signatures::mayEdit(const AccessLevels &access)
{
    // Asks about the same right that save requires, so a screen's answer and the save cannot drift
    // apart.
    return access.allows(kSignaturesSaveRight);
}

SignatureBlock SignatureBlock::defaults()
{
    using namespace texts;
    SignatureBlock b;
    b.titles = {kEmzaTitle1Default, kEmzaTitle2Default, kEmzaTitle3Default, kEmzaTitle4Default};
    // The unused names are single blanks, the form in which stored() writes an empty box.
    b.names = {kEmzaName1Default, lit(u" "), lit(u" "), lit(u" ")};
    return b;
}

Signatures::Signatures(const db::Database &db, int year) : m_db(db), m_year(year) {}

SignatureBlock Signatures::read(int type) const
{
    // A kind without its row reads as the default row, which its first save
    // stores: a reader writes nothing, whatever his level.
    const auto row = m_db.row(lit(u"SELECT * FROM ComEmza WHERE Application = ? AND Type = ?"), {kApplication, type});
    if (!row)
        return SignatureBlock::defaults();
    SignatureBlock b;
    for (int i = 0; i < 4; ++i) {
        b.titles[size_t(i)] = row->value(lit(u"Title") + QString::number(i + 1)).toString();
        b.names[size_t(i)] = row->value(lit(u"Emza") + QString::number(i + 1)).toString();
    }
    return b;
}

namespace {
// Shared by stampOf and save: both must run the same statement, or versions would differ without a
// change. A text column added to the block belongs here too, else changes to it go unnoticed.
const QString kStampedKind = QStringLiteral("SELECT Title1, Emza1, Title2, Emza2, Title3, Emza3, Title4, Emza4 FROM ComEmza "
                                            "WHERE Application = ? AND Type = ?");
} // namespace

db::Loaded Signatures::stampOf(int type) const { return db::loadedVersion(m_db, kStampedKind, {kApplication, type}); }

void Signatures::save(int type, const SignatureBlock &block, const AccessLevels &access, const db::Database &years,
                      const db::Loaded &loaded) const
{
    const Grant grant = access.grant(kSignaturesSaveRight);
    db::inTransaction(m_db, grant, [&] {
        db::requireRegisteredYear(m_db, years, m_year);
        // The lock comes before the comparison, so no other save can slip in between the check and
        // the write.
        db::lockTable(m_db, lit(u"ComEmza"));
        db::refuseIfChanged(m_db, loaded, kStampedKind, {kApplication, type});
        if (!m_db.row(lit(u"SELECT 1 FROM ComEmza WHERE Application = ? AND Type = ?"), {kApplication, type})) {
            // The kind's row, made with its first save.
            db::ColumnValues v = textValues(block);
            // YearWork is written only with a new row. Later saves from another year update the
            // texts and leave it alone, as the row is found by Application and Type.
            v.push_front({lit(u"YearWork"), m_year});
            v.push_front({lit(u"Type"), type});
            v.push_front({lit(u"Application"), kApplication});
            m_db.insert(lit(u"ComEmza"), v);
            return;
        }
        m_db.update(lit(u"ComEmza"), textValues(block), lit(u"Application = ? AND Type = ?"), {kApplication, type});
    });
}

} // namespace tarvelo::accounting::core

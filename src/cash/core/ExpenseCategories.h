#pragma once
#include "common/db/RowStamp.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::cash {

// One expense category of Res_tblHazinehDesc: its description (the name
// expenses carry), overhead kind and the accounts its expenses are posted to.
struct ExpenseCategory {
    qint64 id = 0;
    QString description;
    QString kind; // "سربار متغير", "سربار ثابت" or empty
    QString col, moeen, tafsili, markaz;
};

// The categories frame's work. Expenses name their category by its text, so
// a description is unique, and one that expenses carry is neither renamed
// nor deleted (checked inside the write). Saving needs the expense feature
// at level 4, deleting at 5.
class ExpenseCategories {
public:
    explicit ExpenseCategories(const Session &session);

    // Every category by description.
    QVector<ExpenseCategory> all() const;
    QStringList descriptions() const;
    std::optional<ExpenseCategory> byId(qint64 id) const;
    // Whether the frame may open for the session's user.
    bool mayManage() const;

    // Returns the new identity. Throws UserRefusal.
    qint64 add(const ExpenseCategory &category) const;
    // `loaded`, stampOf(id) when the screen read the category: one another
    // workstation changed since is refused.
    void update(qint64 id, const ExpenseCategory &category, const db::Loaded &loaded) const;
    void remove(qint64 id, const db::Loaded &loaded) const;
    // The stamp of what the frame writes of category `id`, taken before it reads it.
    db::Loaded stampOf(qint64 id) const;

private:
    void checkSavable(const ExpenseCategory &category, qint64 ownId) const;
    const Session &m_session;
};

} // namespace tarvelo::cash

#pragma once
#include "common/db/RowStamp.h"
#include "accounting/chart/Levels.h"

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace tarvelo {
class AccessLevels;
class Session;
}

namespace tarvelo::accounting::chart {

// The parents a panel lists its codes under (the subsidiary and detail panels).
struct Scope {
    QString col, colDescription;
    QString moeen, moeenDescription;
};

// One stored code as a panel lists it.
struct CodeRecord {
    QString code;
    QString col, moeen; // parent codes (subsidiary and detail levels)
    QString description;
    bool stored = true; // R_IS_OLD
};

// One row of a panel's grid handed to the save.
struct PanelRow {
    enum class State { New, Stored, StoredOff };
    State state = State::New;
    QString loadedCode; // the code as listed (stored rows)
    QString code;
    QString description;
};

// Where a panel save stopped: the row and the message shown; nothing was
// written. An empty message means the user said No to the question.
struct SaveStop {
    int row = -1;
    QString message;
};

// The natures of a general account, as the nature form edits them.
struct Nature {
    QString col, description;
    QString type, group, mahiyat, mandeh;
};

// The chart of accounts of the working year, and its cost centres and
// floating codes. Every write checks the user's access and is one transaction.
class ChartService {
public:
    explicit ChartService(const Session &session);

    int year() const { return m_year; }

    // The codes of a level under its scope, by code (or description), for the working year.
    QVector<CodeRecord> list(Level level, const Scope &scope = {}, bool byDescription = false) const;
    // The description of a stored code of the working year, or empty.
    QString description(Level level, const QString &code, const Scope &scope = {}) const;

    // Saves a panel: new rows are inserted with their flattened rows, stored
    // rows get their description rewritten (cascading into the flattened
    // chart). `askSameDescription` is asked before anything is written when a
    // new code repeats a description in its scope (not for cost centres).
    // Throws UserRefusal for access and a missing parent; returns the stop
    // for a row refused, with nothing written.
    using AskSameDescription = std::function<bool(const QString &question)>;
    // `loaded` is the panel as listed (panelVersion): stored rows changed by
    // another workstation since are refused (UserRefusal).
    std::optional<SaveStop> savePanel(Level level, const Scope &scope, const QVector<PanelRow> &rows,
                                      const AskSameDescription &askSameDescription, const db::Loaded &loaded) const;
    // The version of a level's codes under its scope, taken before a panel lists them.
    db::Loaded panelVersion(Level level, const Scope &scope) const;

    // Delete of one stored code (parent codes in `scope` for the lower levels).
    // Whether `access` may delete a code of `level`, as remove() asks it.
    static bool mayRemove(const AccessLevels &access, Level level);
    static QString deleteQuestion(Level level, const QString &code, const Scope &scope);
    // Throws UserRefusal with the level's text when access is short, a
    // voucher line uses the code or child codes exist; else deletes it.
    // Refused as savePanel is when the codes under `scope` changed since `loaded`.
    void remove(Level level, const QString &code, const Scope &scope, const db::Loaded &loaded) const;

    // Copies the year's chart into another year (accounts it lacks); one transaction.
    int copyYear(int from, int to) const;

    // Natures of the working year's general accounts, by code.
    QVector<Nature> natures() const;
    // True when a final voucher line (any year) uses the general code.
    bool usedInFinalVouchers(const QString &col) const;
    // The version of the year's natures as a screen lists them, taken before it reads them.
    db::Loaded naturesVersion() const;
    // Whether `access` may change the natures, as saveNature() asks it.
    static bool mayEditNatures(const AccessLevels &access);
    // Throws UserRefusal: access, empty balance side or nature, a final
    // line, and natures another workstation changed since `loaded`.
    void saveNature(const Nature &nature, const db::Loaded &loaded) const;

private:
    const Session &m_session;
    int m_year = 0;
};

} // namespace tarvelo::accounting::chart

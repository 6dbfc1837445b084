#pragma once
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::picker {

// What the picker lists: one level of the chart, or general and subsidiary
// (and detail) together from the flattened chart.
enum class PickLevel { None, Col, Moeen, Tafsili, Joze, Markaz, ColMoeen, ColMoeenTafsili };

bool isCombined(PickLevel level);

// The level a request code opens on and the levels it may choose.
struct PickerPreset {
    PickLevel level = PickLevel::None;
    QVector<PickLevel> enabled;
};
PickerPreset presetFor(int requestCode);

// The boxes of the search bar.
struct PickSearch {
    bool byCode = false; // code search, else description search
    QString col, moeen, tafsili, description;
};

// One listed row: the codes and descriptions of the levels it carries.
struct PickRow {
    QString col, colDescription;
    QString moeen, moeenDescription;
    QString tafsili, tafsiliDescription;
    QString code, description; // the single levels' own code (floating, cost centre too)
};

// The picker's answer. Single levels give `code` and `description`; the
// combined levels also the joined code and description (" - " between).
struct PickedCode {
    PickLevel level = PickLevel::None;
    QString code, description;
    QString col, colDescription, moeen, moeenDescription, tafsili, tafsiliDescription;
    QString joinedCode, joinedDescription;

    QVariantMap toMap() const;
    static PickedCode fromMap(const QVariantMap &map);
};

PickedCode pickedFrom(PickLevel level, const PickRow &row);

// The lists of the picker for the working year (cost centres and floating
// codes have none). Search texts are matched literally anywhere in the
// column, ي/ی and ك/ک alike.
class CodePickerQuery {
public:
    explicit CodePickerQuery(const Session &session);
    QVector<PickRow> list(PickLevel level, const PickSearch &search, const QString &parentCol = {},
                          const QString &parentMoeen = {}) const;

private:
    const Session &m_session;
};

} // namespace tarvelo::accounting::picker

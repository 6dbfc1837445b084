#pragma once
#include "common/core/Reader.h"
#include "common/ui/Grid.h"

#include <QString>
#include <QVector>

namespace tarvelo::app::definitions {

// What the opener of frmRizData asks for (the old BasicDataMode values).
enum class ListMode : int {
    Places = 1,
    Tables = 2,
    PlacesInUse = 3,
    Categories = 4,
    PrintGroups = 5,
    Warehouses = 6,
    GuestPlaces = 7,
    Halls = 8,
    WorkGroups = 9,
    Wristbands = 10,
    CustomerAccount = 11,
    CreditDeposits = 12,
    CreditBalances = 13,
    CustomerTypes = 14,
    ProfitGroups = 15,
    NoteTypes = 16,
};

// A lookup in another table that names a row of the list. A whole-edit guard
// refuses Edit at once; a rename guard refuses only a save that changes the
// looked-up value. Delete is refused while the value is in use either way.
struct UseGuard {
    enum class Value { Code, Name };
    QString table;
    QString column;
    Value value = Value::Name;
    bool wholeEdit = false; // false: only a rename is refused
    bool guardsEdit = true;
    QString editMessage;
    QString deleteMessage;
};

enum class SideButton { None, Prices, CostCentre };

// One mode of the definition screen: table, columns, labels, grid, order,
// tests and guards. The screen and the service read everything from here.
struct ModeDescriptor {
    ListMode mode;
    bool listTab = true;       // false for the credit views
    QString caption;
    QString table;
    QString key;
    QString codeColumn;        // empty: the code box is hidden
    QString codeLabel;
    bool codeIsNumber = true;  // stored as a number and compared as one
    bool codeIsFigure = false; // a figure of its Long column (a display priority), not a code
    bool codeRequired = false;
    bool duplicateCode = false;
    QString nameColumn;
    bool nameRequired = true;
    QString thirdColumn;       // empty: hidden
    QString thirdLabel;
    bool thirdNumeric = false; // numeric value stored (0 when empty)
    bool accountCodes = false; // warehouses' five codes
    SideButton side = SideButton::None;
    bool sideVisible = false;
    QString loadFrom;          // table or query the load reads
    QString loadOrder;         // ORDER BY at load (empty: the database's order)
    QString rereadOrder;       // ORDER BY after a change
    bool persianReread = false; // re-read order is by a text column
    QVector<ui::GridColumn> grid;
    bool focusCodeOnNew = false;
    QVector<UseGuard> guards;
    int accessFeature = 0;     // 0: no access check
    QStringList extraWrites;   // constant columns every save writes (CodeTafkik)
};

const ModeDescriptor *modeDescriptor(int mode);
inline const ModeDescriptor *modeDescriptor(ListMode mode) { return modeDescriptor(int(mode)); }

// The five account-code columns of a warehouse, in the order of their boxes.
const QStringList &warehouseCodeColumns();

} // namespace tarvelo::app::definitions

#pragma once
// What a write needs before it may change anything, as one type every write
// transaction takes. A write service declares its right once, where it is
// written (a feature of the access tree, the level on it, the refusal a user
// below it reads); declaring it registers it, so the walk over every write
// service finds a new one by its being written. A Grant is handed out only
// by the level check that passed (AccessLevels::grant) or by the one table of
// writes that need no right (OpenWrite), and a transaction cannot be begun
// without one: a write that names no right does not compile.
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

namespace tarvelo {

class AccessLevels;

// The tables whose rows a write applies: rows a screen read and put into
// the write without showing them as the record it edits (a customer's open
// entries, his credit, a package's prices). The write carries the version
// of each such read and compares it with the stored row inside its
// transaction; the walk from an older screen changes a row of each table
// between the read and the write.
class Applies {
public:
    Applies() = default;
    Applies(std::initializer_list<const char *> tables) : m_tables(tables) {}

    const std::vector<const char *> &tables() const { return m_tables; }
    bool contains(const QString &table) const;

private:
    std::vector<const char *> m_tables;
};

class WriteRight {
public:
    // `service` names the write for the walk and for a developer reading a
    // failure ("hall.ContractServices.write"); `refusal` is what a user below
    // `level` reads; `applies`, the tables whose rows it applies.
    WriteRight(const char *service, int feature, int level, const QString &refusal, Applies applies = {});
    WriteRight(const WriteRight &) = delete;
    WriteRight &operator=(const WriteRight &) = delete;

    const char *service() const { return m_service; }
    int feature() const { return m_feature; }
    int level() const { return m_level; }
    const QString &refusal() const { return m_refusal; }
    const Applies &applies() const { return m_applies; }

    // Every right declared in the program, in the order they registered.
    static const std::vector<const WriteRight *> &all();

private:
    const char *m_service;
    int m_feature;
    int m_level;
    QString m_refusal;
    Applies m_applies;
};

// The writes whose opening command names no right: each stands in the one
// table (WriteRight.cpp, openWriteReason) with why it needs none.
enum class OpenWrite {
    SchemaSetup,      // tables, shipped rows and upgrades of a database
    Workstation,      // this workstation's own database (its path table)
    Scratch,          // a user's scratch rows on this workstation
    FirstYear,        // a fresh installation's first fiscal year, at start
    CallLog,          // the caller-ID console's log of the calls it takes
    CallerIdConsole,  // the caller-ID console's own settings and list export
    DefinitionLists,  // the definition lists no command guards
    CustomerAccount,  // settling a customer's unpaid orders from his account view
    PrintRoutes,      // the print routes and their editor
    Phrases,          // the fixed phrases
    InvoiceTexts,     // the verses and sayings printed on invoices
    WarehouseSettings,// the warehouse settings of each fiscal year
    DailyMenu,        // the foods of each day
    HelpTopics,       // the help window's topics
    ReportExport,     // a preview's sheet of what its viewer shows
    OpenOrderScreen,  // a new order on the tablet, dining-hall and card-canteen screens
    HandheldOrders,   // the orders the handheld devices took, stored by their exchange
    CourierDesk,      // couriers leaving and coming back, scanned at the barcode desk
    DesignedReports,  // the reports a user designs over the sales
    HallPackages,     // the hall's menu packages
    HallServices,     // the hall's services catalogue
    HallCalendar,     // the work calendar's days and their special marks
    SupplyContracts,  // food supply contracts
    DishReservations, // daily dish reservations
    GuestHouse,       // guest stays, their charges and companions
    ProductionOrders, // the kitchen's production orders
    WorkGroups,       // the work groups of the print routes
    SmsSettings,      // the SMS settings row
    SmsQueue,         // messages queued for the SMS sender
    ConsoleRegister,  // the caller-ID console's own customer register
    Count
};

// Why `write` needs no right, as the table gives it.
const char *openWriteReason(OpenWrite write);
// The tables whose rows the open write applies (see Applies).
const Applies &openWriteApplies(OpenWrite write);

// Leave for one write: either a right that a level check passed, or an
// open write of the table. Cheap to copy; there is no default.
class Grant {
public:
    const WriteRight *right() const { return m_right; }        // null for an open write
    OpenWrite openWrite() const { return m_open; }            // OpenWrite::Count for a right
    bool isOpen() const { return m_right == nullptr; }
    // What the write this grant is for declares it applies.
    const Applies &applies() const;

    // What a test watches while it is set: every right asked (granted or
    // refused) and every open write.
    struct Asked {
        const WriteRight *right; // null for an open write
        OpenWrite open;
        bool granted;
    };
    using Observer = std::function<void(const Asked &)>;
    static void setObserver(Observer observer);
    static void noteAsked(const Asked &asked);

private:
    explicit Grant(const WriteRight &right);
    explicit Grant(OpenWrite open);

    const WriteRight *m_right = nullptr;
    OpenWrite m_open = OpenWrite::Count;

    friend class AccessLevels;
    friend Grant openWrite(OpenWrite write);
};

// A grant for a write of the open table.
Grant openWrite(OpenWrite write);

} // namespace tarvelo

#pragma once
#include "app/definitions/CustomerCredit.h"
#include "app/definitions/DefinitionLists.h"
#include "app/definitions/PlacePrices.h"

#include <QDialog>
#include <QSqlRecord>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace tarvelo {
class Session;
}
namespace tarvelo::serial {
class CardReader;
}
namespace tarvelo::ui {
class RecordController;
class RecordToolbar;
}

namespace tarvelo::app::definitions {

// What the screen needs of the form that opened it.
struct RizDataContext {
    // Mode 3: the place picked by a double click goes back into the guest form.
    std::function<void(const QString &code, const QString &name)> placePicked;
    // Mode 12: the customer shown in the customer register (number, first, last name).
    std::function<QStringList()> registerCustomer;
};

// The account code picker of the accounting area: request code, parent
// general and subsidiary codes; the chosen code, or nothing when closed
// without a choice. By default it opens "FrmViewCode" from the screen registry.
using AccountCodePicker = std::function<std::optional<QString>(int requestCode, const QString &parentCol, const QString &parentMoeen)>;
void setAccountCodePicker(AccountCodePicker picker);
std::optional<QString> pickAccountCode(Session &session, int requestCode, const QString &parentCol, const QString &parentMoeen);
// Whether the picker can open: installed (tests) or built by an area.
bool accountCodePickerAvailable();

// The definition screen: one list form for every mode of ModeDescriptor,
// with the place prices, customer account, credit deposits and credit
// report tabs. The mode is fixed when the screen is built.
class frmRizData : public QDialog {
    Q_OBJECT
public:
    frmRizData(Session &session, int mode, QWidget *parent = nullptr, RizDataContext context = {});
    ~frmRizData() override;

    int mode() const { return m_modeNumber; }
    qint64 currentId() const { return m_currentId; }

    // List tab "ورود اطلاعات"
    QTabWidget *SSTab1;
    QLabel *lblAmaliyat;
    QTableWidget *Grid;
    QLabel *lbl1, *lbl2, *lbl3;
    QLineEdit *txtCode, *txtDesc, *txtTedad;
    QPushButton *cmdCur;
    QGroupBox *FraCode;
    QLineEdit *txtCodeColS, *txtCodeMoeenS, *txtCodeTafsiliS, *txtCodeSh, *txtCodeMarkazS;
    QPushButton *cmdColS, *cmdMoeenS, *cmdTafsiliS, *cmdCodeSh, *cmdMarkazS;
    ui::RecordToolbar *tlbRize;
    serial::CardReader *com;

    // Prices tab "ثبت قيمت"
    QLabel *lblNameMahal;
    QTableWidget *GridCur;
    QComboBox *DescCur;
    QLineEdit *CurMahal;
    ui::RecordToolbar *tlbCur;
    QPushButton *cmdGoBack;

    // Customer account tab "حساب اشخاص"
    QLineEdit *txtMoch;
    QPushButton *cmdAcc;
    QLabel *lblCur;
    QPushButton *cmdTasviyeh;
    QTableWidget *gridJoze;

    // Credit tab "اعتبار"
    QLineEdit *R_CodeMoshtari;
    QLabel *lblName;
    QLineEdit *CodeVariz, *DateVariz, *CurVariz;
    QPushButton *cmdRepDateYadAz;
    QLabel *lblTotalCur;
    QTableWidget *GridEtebar;
    ui::RecordToolbar *Toolbar1;
    QCheckBox *chkMabna;

    // Credit report tab "گزارش اعتبار"
    QTableWidget *GridRepM, *GridRepSub;
    QLineEdit *txtDateE;
    QRadioButton *optCode, *optAll;
    QCheckBox *chkRiz;
    QPushButton *cmdVariz, *cmdKharid, *cmdMojodi, *cmdEnteghal;

    // Hexadecimal digits to their value: `str1` comes back in capitals, `out`
    // holds the value of the digits before the first other character, and the
    // result says whether every character was a digit.
    static bool hex2dec(QString &str1, qint64 &out);

    // The hand-overs of a card or wristband read (what a timer tick does).
    void readerIdentifier(const QString &identifier);

    enum Tab { TabList = 0, TabPrices = 1, TabAccount = 2, TabCredit = 3, TabCreditReport = 4 };

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildListTab(QWidget *tab);
    void buildPricesTab(QWidget *tab);
    void buildAccountTab(QWidget *tab);
    void buildCreditTab(QWidget *tab);
    void buildReportTab(QWidget *tab);
    void load();
    void openReader(int port);

    // List tab
    DefinitionValues shownValues() const;
    void fillGridRiz();
    void showRow(const QSqlRecord &row);
    void clearBoxes();
    // Reads the list again; shows the current row when `keepCurrent` and it is still there, else the first.
    bool rereadList(bool keepCurrent);
    bool showId(qint64 id);
    void gridClicked(int row);
    void gridDoubleClicked(int row);
    void pickAccount(int request);
    void listStateChanged();

    // Prices tab
    void openPrices();
    void closePrices();
    bool reloadPrices(bool keepCurrent);
    void showPrice(const QSqlRecord &row);
    void priceGridClicked(int row);

    // Account tab
    void showAccount();
    void settleAccount();

    // Credit tabs
    void openDeposits(qint64 customer);
    bool reloadDeposits(bool keepCurrent);
    void showDeposit(const QSqlRecord &row);
    void clearDeposit();
    void lookUpCustomer();
    void depositClicked(int row);
    void fillBalances();
    void balanceClicked(int row);
    void carryOver();
    void showReport(int reportMode);
    void toggleReader(bool on);

    int m_modeNumber;
    const ModeDescriptor *m_desc;
    Session &m_session;
    RizDataContext m_ctx;
    int m_year = 0;

    std::optional<DefinitionLists> m_lists;
    QVector<QSqlRecord> m_rows;
    qint64 m_currentId = 0;
    std::optional<qint64> m_codeAtEditStart;
    ui::RecordController *m_list;

    QVector<QSqlRecord> m_prices;
    qint64 m_currentPrice = 0;
    std::optional<db::Loaded> m_priceStamp; // the shown price line as read, for the write's check
    QString m_shownPriceDesc;               // its description: kept where the list lacks it
    std::optional<db::Loaded> m_rowStamp;   // the shown list row as read, likewise
    qint64 m_pricePlace = 0;
    ui::RecordController *m_price;

    QVector<QSqlRecord> m_deposits;
    qint64 m_currentDeposit = 0;
    std::optional<db::Loaded> m_depositStamp; // the shown deposit as read, for the write's check
    QVector<ShownOrder> m_shownOrders; // the account as the cashier was shown it
    qint64 m_depositCustomer = 0;
    ui::RecordController *m_deposit;
};

} // namespace tarvelo::app::definitions

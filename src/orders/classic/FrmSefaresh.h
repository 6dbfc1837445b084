#pragma once
// The classic, keyboard-driven order form (caption "ثبت سفارش"). Mode 1
// takes orders; mode 2 shows only the per-user order settings tab. The form
// is its panels (head, customer, lines, amounts, order lists, toolbar) and
// the order they work on: what is shown, entered or edited, priced by the
// order core. Numbering, checks, saving and printing are
// ClassicOrderService and the order core.
#include "app/settings/PrintWalk.h"
#include "common/session/Session.h"
#include "orders/classic/ClassicKeys.h"
#include "orders/classic/ClassicOrderService.h"
#include "orders/core/MenuLookup.h"
#include "orders/core/OrderTotals.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

class QAction;
class QTabWidget;

namespace tarvelo::orders::classic {

class ClassicAmountsPanel;
class ClassicCommandBar;
class ClassicCustomerPanel;
class ClassicHeaderPanel;
class ClassicLinesPanel;
class ClassicOrderLists;
class FrmSelect;
class OrderSettingsTab;

class FrmSefaresh : public QWidget {
    Q_OBJECT
public:
    FrmSefaresh(Session &session, int mode, QWidget *parent = nullptr);

    // False when the form closed itself while opening (no menu, no cash box).
    bool isReady() const { return m_ready; }
    bool isEntering() const { return m_new || m_edit; }

    // The order toolbar's commands, by key.
    void pressNew();
    void pressEdit();
    void pressUpdate();
    void pressNext();
    void pressPrev();
    void pressUndo();
    void pressDelete();
    void pressPrint();
    QAction *action(const QString &key) const;

    // The price chooser's row (0 normal, 1 special) for the line in entry.
    void choosePrice(int row);
    // A pick of the menu picker: written into the current line, then the
    // next line is entered.
    void writePickedLine(qint32 code, const QString &quantity, double unitPrice);
    void openPicker();
    // A row chosen in the period list or the year list.
    void chooseListRow(int row, bool yearList);

    // The key dispatcher for a key pressed in a control of `zone`.
    void dispatch(const KeyPress &press);
    // Recomputes the amounts from the lines and the boxes.
    void recalculate();

    // Where the print walk sends its layouts (the report engine when unset).
    void setPrintOutput(app::settings::LayoutPrinter *printer) { m_printOutput = printer; }
    OrderSettingsTab *settingsTab() const { return m_settingsTab; }
    const QVector<OrderLine> &lines() const;
    int currentLine() const;
    // The menu the lines and the picker look items up in.
    MenuLookup &menu() { return m_menu; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildOrderTab(QWidget *tab);
    void enterOrderTaking();
    void lockOrder(bool locked);
    void clearOrder();
    void refreshPeriodList(bool ascending, bool wholeYear = false);
    void refreshYearList();
    void showOrder(qint64 id, bool fromYearList = false);
    // After a refused write: the order shown as stored now, or, gone, the
    // list's first order or nothing.
    void showStoredAfterRefusal();
    // Shows what is stored now after the list changed: its first order, or nothing.
    void showFirstOrNothing();
    // The customer of the code in the box was looked up; false stops the save.
    bool customerLookedUpForSave();
    double payableNow();
    void openCourier();
    void printShown(bool fromSave);
    void forward(QWidget *w, KeyZone zone, bool lettersArmed = false);
    ClassicHeader header() const;

    Session &m_session;
    int m_mode = 1;
    bool m_ready = true;
    bool m_started = false; // the user's period allows taking orders
    ClassicOrderService m_service;
    std::optional<OrderSettingsRow> m_settings;
    ClassicPeriod m_period;
    qint64 m_cashBox = 0;
    MenuLookup m_menu;
    bool m_new = false;
    bool m_edit = false;
    std::optional<StoredOrder> m_shown;
    TotalsResult m_totals;
    TypedAmounts m_typed; // the amount boxes as the last recalculation read them
    app::settings::LayoutPrinter *m_printOutput = nullptr;
    QHash<QObject *, QPair<KeyZone, bool>> m_forwarding;

    QTabWidget *SSTab1 = nullptr;
    OrderSettingsTab *m_settingsTab = nullptr;
    ClassicHeaderPanel *m_head = nullptr;
    ClassicCommandBar *m_commands = nullptr;
    ClassicCustomerPanel *m_customer = nullptr;
    ClassicLinesPanel *m_grid = nullptr;
    ClassicAmountsPanel *m_amounts = nullptr;
    ClassicOrderLists *m_lists = nullptr;
    QPointer<FrmSelect> m_picker;
};

} // namespace tarvelo::orders::classic

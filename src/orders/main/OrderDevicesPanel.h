#pragma once
// The devices of the main order form: the caller-ID frame above the order,
// the card and wristband reader, and the mouse wheel that pages the grids.
// What a call or a card means for the order is the form's; the panel starts
// the devices and hands on what they bring.
#include "common/session/Session.h"

#include <QPointer>
#include <QTableWidget>
#include <QWidget>

#include <functional>

class QTableWidget;

namespace tarvelo::callerid {
class FraCaller;
struct ListedCall;
} // namespace tarvelo::callerid

namespace tarvelo::orders {

class CardReaderPort;

class OrderDevicesPanel : public QWidget {
    Q_OBJECT
public:
    explicit OrderDevicesPanel(Session &session, QWidget *parent = nullptr);

    callerid::FraCaller *callerFrame() const { return m_caller; }

    // Lists the calls of the screen's date; true when a further order
    // window should be offered for calls that arrive during an order.
    // `orderLines` gives up rows while the call list is shown.
    bool startCallerId(const QString &screenDate, QTableWidget *orderLines);
    // The caller-ID key: starts reading the box on this workstation's port,
    // or, while it reads, only shows the call panel again.
    void startSerialCallerId();
    // Opens the card reader when this workstation has one.
    void startCardReader(bool onlyWhenPortNamed);
    // One page per wheel step in each of the grids.
    void pageByWheel(const QList<QTableWidget *> &grids);

    // What the devices bring, for the form.
    std::function<void(const callerid::ListedCall &)> takeCall;
    std::function<void(const QString &number, qint64 knownCode)> registerCaller;
    std::function<bool()> orderOpen;                       // a card counts only during an order
    std::function<void(const QString &identifier)> swiped; // a card read

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The order lines keep fewer rows in view while the call list shows.
    static constexpr int kRowsBesideCalls = 4;
    void fitOrderLines();
    void keepRowsOfOrderLines(int rows, int fewest);

    Session &m_session;
    callerid::FraCaller *m_caller = nullptr;
    QPointer<QTableWidget> m_orderLines;
    CardReaderPort *m_cardReader = nullptr;
};

} // namespace tarvelo::orders

#pragma once
#include "app/definitions/GoodsCatalogue.h"

#include <QDialog>
#include <QSqlRecord>

#include <optional>

class QLineEdit;
class QRadioButton;
class QTableWidget;
class QToolBar;

namespace tarvelo {
class Session;
}
namespace tarvelo::app::definitions {

struct PickedGoods {
    qint64 code = 0;
    QString name;
    QString unit;
};

// The goods picker. The request code (104 to 110) says where it stands and
// where a pick goes: into the asking form's controls (found by their names
// under `asker`), or, for 106, only into picked() for the asker to copy.
class frmCode : public QDialog {
    Q_OBJECT
public:
    frmCode(const Session &session, int request, QWidget *asker, QWidget *parent = nullptr);

    int request() const { return m_request; }
    const std::optional<PickedGoods> &picked() const { return m_picked; }

    QRadioButton *optDesk, *optCode;
    QLineEdit *txtCode;
    QTableWidget *Grid;
    QToolBar *Toolbar8;

    // The pick of the grid's current row, as a double click or Enter does it.
    void pickCurrent();
    // Where the picker stands for its request (screen coordinates).
    QPoint placeFor() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fill(const QVector<QSqlRecord> &rows);
    void sortBy(bool byCode);
    void writeToAsker(const PickedGoods &g);

    const Session &m_session;
    int m_request;
    QWidget *m_asker;
    std::optional<PickedGoods> m_picked;
    bool m_sorting = false;
};

// Shows the picker modally for `request` on behalf of `asker`; the pick, if any.
std::optional<PickedGoods> pickGoods(const Session &session, int request, QWidget *asker);

} // namespace tarvelo::app::definitions

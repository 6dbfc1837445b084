#pragma once
#include "cash/core/ExpenseCategories.h"

#include <QGroupBox>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}
namespace tarvelo::ui {
class RecordController;
class RecordToolbar;
} // namespace tarvelo::ui

namespace tarvelo::cash {

// The categories frame laid over the expense fields: the category list, its
// description, overhead kind and account codes, with its own record toolbar.
class CategoryFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit CategoryFrame(Session &session, QWidget *parent = nullptr);

    QTableWidget *GridDaste = nullptr;
    QLineEdit *DescDaste = nullptr, *CodeColDaste = nullptr, *CodeMoeenDaste = nullptr, *CodeTafsiliDaste = nullptr,
              *MarkazDaste = nullptr;
    QComboBox *NoeHazineh = nullptr;
    QPushButton *cmdCol = nullptr, *cmdMoeen = nullptr, *cmdTafsili = nullptr, *cmdMarkaz = nullptr, *cmdCoding = nullptr,
                *cmdClose = nullptr;
    ui::RecordToolbar *tlbDesc = nullptr;

    ui::RecordController *record() const { return m_record; }
    qint64 currentId() const { return m_current; }

    // Shows the frame on its list (the caller has checked the right).
    void open();
    // Hides it, dropping an unsaved entry.
    void closeFrame();
    void pickCode(int request);
    void showGridRow(int row);

signals:
    void closed();

private:
    void wireRecord();
    bool reload();
    void fill();
    void clearFields();
    void showCategory(const ExpenseCategory &c);
    ExpenseCategory typed() const;

    Session &m_session;
    ui::RecordController *m_record = nullptr;
    QVector<ExpenseCategory> m_list;
    qint64 m_current = 0;
    bool m_enteringNew = false;
};

} // namespace tarvelo::cash

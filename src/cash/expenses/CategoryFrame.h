#pragma once
#include "cash/core/ExpenseCategories.h"
#include "cash/expenses/AccountCodeBoxes.h"

#include <QGroupBox>

#include <memory>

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

template <typename Row, typename Rows> class CodingRecord;

// The categories frame laid over the expense fields: the category list, its
// description, overhead kind and account codes, with its own record toolbar.
class CategoryFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit CategoryFrame(Session &session, QWidget *parent = nullptr);
    ~CategoryFrame() override;

    QTableWidget *GridDaste = nullptr;
    QLineEdit *DescDaste = nullptr, *CodeColDaste = nullptr, *CodeMoeenDaste = nullptr, *CodeTafsiliDaste = nullptr,
              *MarkazDaste = nullptr;
    QComboBox *NoeHazineh = nullptr;
    QPushButton *cmdCol = nullptr, *cmdMoeen = nullptr, *cmdTafsili = nullptr, *cmdMarkaz = nullptr, *cmdCoding = nullptr,
                *cmdClose = nullptr;
    ui::RecordToolbar *tlbDesc = nullptr;

    ui::RecordController *record() const { return m_record; }
    qint64 currentId() const;

    // Shows the frame on its list (the caller has checked the right).
    void open();
    // Hides it, dropping an unsaved entry.
    void closeFrame();
    void pickCode(int request);
    void showGridRow(int row);

signals:
    void closed();

protected:
    // Escape closes the frame, as its close button does, never the screen under it.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void wireRecord();
    void clearFields();
    void showCategory(const ExpenseCategory &c);
    ExpenseCategory typed() const;

    Session &m_session;
    ui::RecordController *m_record = nullptr;
    AccountCodeBoxes m_codes;
    using Rows = CodingRecord<ExpenseCategory, ExpenseCategories>;
    std::unique_ptr<Rows> m_rows;
    ExpenseCategory m_shown; // the category the fields show: its kind is kept where the list lacks it
};

} // namespace tarvelo::cash

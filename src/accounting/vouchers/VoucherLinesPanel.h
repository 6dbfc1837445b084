#pragma once
// The voucher's lines: the grid with the cell editor laid on its current
// cell, the function keys of entry, the list of codes beside the editor and
// the help of the keys. The panel owns the working copy, what each row last
// wrote, until the form's save hands it to the accounting core.
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/Voucher.h"
#include "accounting/picker/CodePicker.h"
#include "accounting/vouchers/LineEntry.h"
#include "accounting/vouchers/VoucherHeaderPanel.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::vouchers {

class CellEditor;
class VoucherCodeList;
class VoucherKeysHelp;

class VoucherLinesPanel : public QWidget {
    Q_OBJECT
public:
    // `settings` are the form's, read again when they change.
    VoucherLinesPanel(Session &session, const core::AccountingSettings &settings, QWidget *parent = nullptr);

    // What the panel asks of its form.
    std::function<bool()> entering;      // a new voucher, or the edit command given
    std::function<bool()> editingStored; // a stored voucher is edited: its last row stays
    std::function<bool()> codeListOn;    // the coding list is switched on
    std::function<void()> saveWanted;    // F4
    std::function<std::optional<picker::PickedCode>(int request, const QString &parentCol, const QString &parentMoeen)> pickCode;
    std::function<void(const LineTitles &)> titlesShown;
    std::function<void(qint64 debit, qint64 credit)> totalsShown;

    // No rows and nothing written; the names and totals cleared.
    void clearLines();
    // The stored lines as the working copy, the first row current.
    void showLines(const QVector<core::VoucherLine> &lines);
    // Cells open to the editor or not.
    void openEntry(bool open);
    // The edit command: entry opens on the current row's code cell.
    void startEditing();
    void addRow(); // AddRadifGrid
    void setCodeListWanted(bool wanted);
    void dropCodeListRequest() { m_codeListShown = false; }
    // Lays the editor on the current cell when entering.
    void placeEditor();

    // Before a save: what the grid shows becomes the working copy, the cell
    // still being typed into and rows corrected since they were written
    // included, so the save writes what is shown. False, with the refusal
    // shown naming the row, when a typed cell or a row the grid shows
    // cannot be taken; nothing is saved then.
    bool takeWhatIsShown();
    // The rows written so far (the working copy), in order.
    QVector<core::VoucherLine> workingLines() const;
    const QList<qint64> &removedLines() const { return m_removed; }
    bool anyRowWritten() const;
    // A row written, or a cell of one typed (Enter pressed, the row not ended).
    bool anyCellTyped() const;
    bool firstRowWritten() const;
    int rowCount() const;
    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int row, int column);
    QString cell(int row, int column) const;
    QLineEdit *editor() const { return m_editor.data(); }
    QString editorText() const;

    // The cell editor's keys (the item delegate routes them here).
    bool editorKey(int key, Qt::KeyboardModifiers modifiers);

    QTableWidget *GridSanad;
    VoucherKeysHelp *SSFrameHelp;
    VoucherCodeList *GridViewCode; // the codes of the current column, shown on request

private:
    friend class CellEditor;
    bool editorKeyPress(QObject *watched, QKeyEvent *key);
    LineEntry entry() const;
    void fill();
    void sum();
    void showCodeTitles();
    void setTitles(const LineTitles &titles);
    void commitCell();
    // The editor's text into the current cell when the entry reads it; false with the refusal shown.
    bool acceptTypedCell();
    void endOfRow();
    void writeRow(int row);
    // A row written before keeps what its cells show now (a cell corrected after the row's end).
    void keepShown(int row, const LineTitles &titles);
    void moveTo(int row, int column);
    bool rowCheck();
    void deleteRow(bool ask);
    void copyRowAbove();
    void copyCellAbove();
    void swapAmounts();
    void insertRow();
    void renumber();
    void multiplyAmount(int factor);
    void pickPhrase();
    void showCodeList();
    void pickFromCodeList(const QString &code);
    void openByName(const QString &form);
    void openPicker();
    void setEditorText(const QString &text);
    RowCells rowCells(int row) const;
    void setRowCells(int row, const RowCells &cells);

    Session &m_session;
    const core::AccountingSettings &m_settings;
    // The working copy: what each grid row last wrote (nullopt: never written).
    struct WrittenRow {
        RowCells cells;
        QString descCode, descMarkaz;
        qint64 storedId = 0;
    };
    QVector<std::optional<WrittenRow>> m_written;
    QList<qint64> m_removed;
    EntryState m_entry;
    LineTitles m_titles; // the names shown for the current row
    bool m_textChanged = false;
    bool m_insertMode = false;
    bool m_descTextEdit = false;
    bool m_codeListShown = false;
    QPointer<QLineEdit> m_editor;
};

} // namespace tarvelo::accounting::vouchers

#pragma once
// The list of codes beside the cell editor (the coding list): the codes and
// names of the current column. Enter or a double click takes the current
// code, Escape closes the list; typing does not search it.
#include <QPair>
#include <QTableWidget>
#include <QVector>

#include <functional>

namespace tarvelo::accounting::vouchers {

class VoucherCodeList : public QTableWidget {
    Q_OBJECT
public:
    explicit VoucherCodeList(QWidget *parent = nullptr);

    std::function<void(const QString &code)> picked;
    std::function<void()> closed; // by Escape

    // The (code, name) rows, the first current, and the list shown.
    void showCodes(const QVector<QPair<QString, QString>> &codes);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pickCurrent();
};

} // namespace tarvelo::accounting::vouchers

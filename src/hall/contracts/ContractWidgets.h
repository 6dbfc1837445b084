#pragma once
// Small pieces the contract form's panels share: their grids, the ceremony
// kinds both tabs offer, and how a print command says its layout is missing.
#include <QString>
#include <QStringList>

class QGridLayout;
class QTableWidget;
class QWidget;

namespace tarvelo::hall::contractform {

// The kinds of ceremony the entry box and the list filter offer.
QStringList ceremonyKinds();

// A figure as the boxes hold it: every digit, a fraction kept, no separators.
QString plain(double v);

// A read-only grid selecting whole rows, its last column stretching.
QTableWidget *grid(QWidget *parent, const char *name, const QStringList &headers);
QString cell(const QTableWidget *g, int row, int column);

// A panel's rows, one under another: a caption (a text, or a button that
// names the box), the box, and a widget beside it.
class CaptionedRows {
public:
    explicit CaptionedRows(QWidget *panel);
    void add(QWidget *caption, QWidget *box, QWidget *extra = nullptr);
    void add(const QString &caption, QWidget *box, QWidget *extra = nullptr);
    QGridLayout *grid() const { return m_grid; }
    int row() const { return m_row; }

private:
    QWidget *m_panel;
    QGridLayout *m_grid;
    int m_row = 0;
};

// Layouts come with the hall printouts: a print command whose layout is not
// built yet is disabled and says so, as the shell does for its commands.
bool layoutsBuilt(const QStringList &layouts);
void offerIf(QWidget *control, bool available, bool enabled);

} // namespace tarvelo::hall::contractform

#pragma once
// Small pieces the contract form's panels share: their grids, the ceremony
// kinds both tabs offer, and how a print command says its layout is missing.
#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

namespace tarvelo::hall::contractform {

// The kinds of ceremony the entry box and the list filter offer.
QStringList ceremonyKinds();

// A whole number as the boxes show it, without separators.
QString plain(double v);

// A read-only grid selecting whole rows, its last column stretching.
QTableWidget *grid(QWidget *parent, const char *name, const QStringList &headers);
QString cell(const QTableWidget *g, int row, int column);

// Layouts come with the hall printouts: a print command whose layout is not
// built yet is disabled and says so, as the shell does for its commands.
bool layoutsBuilt(const QStringList &layouts);
void offerIf(QWidget *control, bool available, bool enabled);

} // namespace tarvelo::hall::contractform

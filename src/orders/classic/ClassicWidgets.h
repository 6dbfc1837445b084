#pragma once
// The controls the classic order form's panels are built of, each carrying
// its old control name, and the runner that opens another area's screen
// from one of their buttons.
#include "common/session/Session.h"

#include <QString>
#include <QVariant>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace tarvelo::orders::classic {

// A sunken figure panel.
QLabel *figurePanel(QWidget *parent, const char *name);
QComboBox *namedCombo(QWidget *parent, const char *name, bool editable = true);
QLineEdit *namedBox(QWidget *parent, const char *name);
// A code box (a customer's code or card, a dish's, a place's or a table's)
// read by the shared reader as it is typed; a reader's code read into it is
// taken and looked up. The lookups read it again through typedCode/itemCode.
// `most`: the largest code its column holds (0: eighteen digits).
void codeCombo(QComboBox *c, const QString &name, qint64 most = 0);

// Runs a screen of another area by name, waiting for a dialog to close (a
// screen that is no dialog is shown modal and the opener goes on at once).
// False when it did not open (not built, or its opener refused and said why).
bool runScreen(Session &session, const QString &name, QWidget *parent, const QVariant &mode = {});

} // namespace tarvelo::orders::classic

#pragma once
#include <QString>

class QBoxLayout;
class QCheckBox;
class QFormLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tarvelo::ui {

// Controls carry the old control names as object names, so tests and
// handlers find them; these build one control with its name set.
QLineEdit *namedLineEdit(QWidget *parent, const QString &name);
// A button that Enter in a box does not press by accident.
QPushButton *namedButton(QWidget *parent, const QString &name, const QString &caption);
QLabel *namedLabel(QWidget *parent, const QString &name, const QString &caption);
QCheckBox *namedCheckBox(QWidget *parent, const QString &name, const QString &caption);
// The width a line box needs to show `text` whole inside its frame.
int boxWidthFor(const QLineEdit *box, const QString &text);
// Keeps `box` wide enough to show `widest` whole, however its layout squeezes it.
void keepTextInView(QLineEdit *box, const QString &widest);
// Keeps a list box from growing with its longest choice (a table, a note, a
// dish's category, a courier as long as a name takes): it asks for
// `letters` (about what an empty list box asks), its layout may widen it, a
// longer choice shows cut at the box's edge, and its open list shows each
// choice whole.
void keepChoicesNarrow(QComboBox *box, int letters = 6);

// Two form columns side by side in `row`, each half of it: a form whose
// fields in one column would be taller than a 768-pixel screen.
struct FormColumns {
    QFormLayout *first;
    QFormLayout *second;
};
FormColumns formColumns(QBoxLayout *row);

// Names a control built elsewhere and hands it back, for building in one expression.
template <typename T> T *named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace tarvelo::ui

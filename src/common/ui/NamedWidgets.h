#pragma once
#include <QString>

class QCheckBox;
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

// Names a control built elsewhere and hands it back, for building in one expression.
template <typename T> T *named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace tarvelo::ui

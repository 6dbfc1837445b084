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

} // namespace tarvelo::ui

#pragma once
#include <QString>
#include <QValidator>

class QComboBox;
class QLineEdit;
class QWidget;

namespace tarvelo::ui {

// Number boxes take "0123456789", quantity boxes also ".", date boxes
// "0123456789/". Persian and Arabic-Indic digits are accepted and stored as
// ASCII digits; any other character is refused as it is typed or pasted.
class CharsetValidator : public QValidator {
public:
    CharsetValidator(const QString &allowed, QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;

private:
    QString m_allowed;
};

inline const QString kNumberChars = QStringLiteral("0123456789");
inline const QString kQuantityChars = QStringLiteral("0123456789.");
inline const QString kDateChars = QStringLiteral("0123456789/");

void setNumberInput(QLineEdit *box);
void setQuantityInput(QLineEdit *box);
void setDateInput(QLineEdit *box);
// The box takes no typed or pasted text: its value is a choice from its
// list (or what the program sets).
void chooseFromListOnly(QComboBox *box);

// Entering any line edit under `root` selects its whole text.
void selectAllOnFocus(QWidget *root);
// Enter in any line edit, combo box or check box under `root` moves the
// focus to the next field, as Tab does.
void enterMovesNext(QWidget *root);

} // namespace tarvelo::ui

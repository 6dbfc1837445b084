#pragma once
#include <QDialog>

namespace tarvelo::app::shell {

// A fixed window about the program.
class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget *parent = nullptr);
};

} // namespace tarvelo::app::shell

#pragma once
#include "hall/core/HallPackages.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}
namespace tarvelo::menu {
class FoodPickPanel;
}

namespace tarvelo::hall {

// The hall menu packages: a package's prices and its dishes, each counted
// for a share of the guests.
class frmTalarMenu : public QDialog {
    Q_OBJECT
public:
    explicit frmTalarMenu(Session &session, QWidget *parent = nullptr);

    QLineEdit *NameMenu, *MablaghHarNafar, *MablaghCol, *Tedad, *MablaghVorodi;
    QComboBox *NameTalar;
    QLabel *lblSumMenu;
    QTableWidget *GridTolid, *GridSub;
    QPushButton *cmdAddGhaza, *cmdMenu, *cmdRepReport;
    QPushButton *cmdNew, *cmdEdit, *cmdSave, *cmdUndo, *cmdDel;
    menu::FoodPickPanel *FraList;

    void newPackage();
    void editPackage();
    void savePackage();
    void undoPackage();
    void deletePackage();
    void choosePackage(int row);
    void addDish(qint64 code, const QString &name, const QString &numberText, const QString &note);
    void removeLine();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload(bool byId = false);
    void showPackage(const HallPackage &p);
    void fillLines(const QVector<PackageLine> &lines);
    void clearFields();
    void lock(bool locked);
    void buttons(bool entry, bool any);
    QVector<PackageLine> gridLines() const;

    Session &m_session;
    HallPackages m_packages;
    qint64 m_currentId = 0;
    bool m_new = false, m_edit = false;
};

} // namespace tarvelo::hall

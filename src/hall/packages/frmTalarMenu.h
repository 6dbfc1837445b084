#pragma once
#include "hall/common/LineEntryScreen.h"
#include "hall/core/HallPackages.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// The hall menu packages: a package's prices and its dishes, each counted
// for a share of the guests.
class frmTalarMenu : public LineEntryScreen {
    Q_OBJECT
public:
    explicit frmTalarMenu(Session &session, QWidget *parent = nullptr);

    QLineEdit *NameMenu, *MablaghHarNafar, *MablaghCol, *Tedad, *MablaghVorodi;
    QComboBox *NameTalar;
    QLabel *lblSumMenu;
    QPushButton *cmdAddGhaza, *cmdMenu, *cmdRepReport;

    void newPackage();
    void editPackage();
    void savePackage();
    void undoPackage();
    void deletePackage();
    void choosePackage(int row);
    void addDish(qint64 code, const QString &name, const QString &numberText, const QString &note);

private:
    void reload(bool byId = false);
    void showPackage(const Stamped<HallPackage> &p);
    void fillLines(const QVector<PackageLine> &lines);
    void clearFields();
    QVector<PackageLine> gridLines() const;

    Session &m_session;
    HallPackages m_packages;
    qint64 m_currentId = 0;
    std::optional<db::Loaded> m_loaded; // the shown package as it was loaded
    QString m_shownHall;                // the hall the shown package holds
    QVector<HallPackages::Entry> m_listed; // the packages the list shows, as its read gave them
};

} // namespace tarvelo::hall

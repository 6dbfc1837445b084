#pragma once
#include "common/report/Layout.h"
#include "stock/core/Production.h"

#include <QVector>

class QWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::stock::printouts {

// What the requirements printout is asked for: the chosen documents of one
// kind and the line that names them.
struct RequirementsChoice {
    bool contracts = false; // hall contracts, else production orders
    QVector<qint64> keys;   // NumTolid or IDQarardad
    QString description;
};

// The chosen documents' materials with need, stock and shortage; computed
// afresh, so it prints whether or not the screen has calculated.
class RepAnaliz : public report::Report {
public:
    RepAnaliz(const Session &session, RequirementsChoice choice);
    void dataInitialize() override;

private:
    const Session &m_session;
    RequirementsChoice m_choice;
};

bool showRepAnaliz(const Session &session, const RequirementsChoice &choice, QWidget *parent);

} // namespace tarvelo::stock::printouts

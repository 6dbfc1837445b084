#pragma once
#include <QWidget>

class QPdfDocument;
class QPdfView;
class QTableWidget;

namespace tarvelo::app::shell {

// The PDF manuals of the data folder's Help folder, shown in the program.
class FrmHelpPDF : public QWidget {
    Q_OBJECT
public:
    explicit FrmHelpPDF(QWidget *parent = nullptr);

    QTableWidget *GridHelp;
    QPdfView *AcroPDF1;
    QPdfDocument *document;

    void GridHelp_Click(int row);
};

} // namespace tarvelo::app::shell

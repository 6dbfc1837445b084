#pragma once
#include <QGridLayout>
#include <QLabel>
#include <QString>

namespace tarvelo::hall {

// One row of an entry panel: the caption, then up to three widgets beside it.
inline void captionRow(QGridLayout *panel, int row, const QString &caption, QWidget *a, QWidget *b = nullptr, QWidget *c = nullptr)
{
    panel->addWidget(new QLabel(caption), row, 0);
    panel->addWidget(a, row, 1);
    if (b)
        panel->addWidget(b, row, 2);
    if (c)
        panel->addWidget(c, row, 3);
}

// The widest value a date box holds.
inline const QString kWidestDate = QStringLiteral("1403/01/01");


} // namespace tarvelo::hall

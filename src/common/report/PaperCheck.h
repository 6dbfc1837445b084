#pragma once
// Reads a laid-out printout as a person reads the paper: all ink inside the
// printable area (print::printableArea), every text on the paper and whole
// in its box (each figure and word painted too: nothing of it cut away by
// its box, no name cut to its first words and an ellipsis), figures a blank (at least kFigureGap) from each other and from
// the words beside them, words a figure gap from each other by their
// nearest letters, nothing too small to
// read, numbers and telephones in reading order, words in the order a reader
// from the right reads them, captions beside their own values (a blank apart,
// a caption's colon at least a figure gap from its figure)
// and the printed figures adding up, nothing hidden under a rule, a box,
// a picture (or printed over one) or ink the colour of its ground, and the lines a printout must print. Every
// area's printout tests run their layouts through it.
#include "common/report/Document.h"

#include <QPair>
#include <QStringList>
#include <QVector>

namespace tarvelo::report {

struct PaperRules {
    Spacing spacing = Spacing::LineBoxes;
    double smallestPointSize = kSmallestPointSize; // what still reads on an 8 cm roll
    // A caption and the value it names: on one line, with no other text between.
    QVector<QPair<QString, QString>> captions;
    // A printed figure and the printed figures that add up to it; a control
    // printed more than once (a column) counts every printing. A minus sign
    // takes the part off ("-lblTakhfif").
    struct Sum {
        QString total;
        QStringList parts;
    };
    QVector<Sum> sums;
    // What each charge is called and what it is: a caption holding one of
    // `words` reads with the figure beside it, which must read `amount`.
    struct Named {
        QStringList words;
        double amount = 0;
    };
    QVector<Named> named;
    // The lines a printout must print, in order: each printed band of the
    // detail shows one line's name (`name` holds it, a note may follow) and
    // its quantity; none left out, none added.
    struct Lines {
        QString nameControl, quantityControl;
        QVector<QPair<QString, double>> lines;
    };
    QVector<Lines> lines;
};

// One line per fault, naming the section, control and text.
QStringList readPaper(const Document &document, const PaperRules &rules = {});

// The amount a printed figure reads as: grouping commas, Persian digits and a
// leading or trailing minus understood; 0 for a text with no digits.
double printedAmount(const QString &text);
// Whether a text is a figure: digits with their separators and signs only.
bool isFigure(const QString &text);
// The sum of every printing of a control.
double printedSum(const Document &document, const QString &control);

} // namespace tarvelo::report

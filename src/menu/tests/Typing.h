#pragma once
#include "common/testing/Typing.h"

#include <QLineEdit>
#include <QString>

namespace tarvelo::menu::menutest {

using fixture::typeKeys;

// What a hurried user leaves in a number box when the item is saved, and
// what is stored: the box's reading, or a refusal naming the box.
struct BoxInput {
    const char16_t *text;
    bool typed;    // typed key by key; else left in the box as pasted
    double stored; // -1: refused
};
inline constexpr BoxInput kBoxInputs[] = {
    {u"12abc", false, -1},           {u"0.5", false, -1},          {u"-10000", false, -1},
    {u"abc", false, -1},             {u"1000000000000000", false, -1}, {u"1.500.000", false, 1500000},
    {u"۱۲۳", true, 123},             {u"12abc", true, 12},         {u"", false, 0},
    // A barcode read into the box, and the largest price typed.
    {u"6260100012345", true, -1},    {u"999999999", true, 999999999}};

// Puts the input into the emptied box; returns what the box then shows.
inline QString putInto(QLineEdit *box, const BoxInput &in)
{
    box->clear();
    if (in.typed)
        typeKeys(box, QString::fromUtf16(in.text));
    else
        box->setText(QString::fromUtf16(in.text));
    return box->text();
}

} // namespace tarvelo::menu::menutest

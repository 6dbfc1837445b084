#pragma once
// Every printout a test lays out is also read as paper (common/report/PaperCheck.h):
// a fault names the section, control and text.
#include "common/report/PaperCheck.h"

#include <gtest/gtest.h>

namespace tarvelo::fixture {

inline void expectReadsOnPaper(const report::Document &document, const report::PaperRules &rules = {})
{
    for (const QString &fault : report::readPaper(document, rules))
        ADD_FAILURE() << (document.title.isEmpty() ? std::string() : document.title.toStdString() + ": ") << fault.toStdString();
}

} // namespace tarvelo::fixture

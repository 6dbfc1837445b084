#pragma once
#include "common/core/WriteRight.h"
#include "common/db/Role.h"

#include <QString>
#include <QVariantList>

#include <functional>

// A test's view of what the program's writes store: every statement that
// changes rows of a shared database inside a granted transaction, with its
// values and the write the transaction was begun for. The walks read it to
// learn which write stores which column; the programs set no watch, and an
// unset watch costs a statement one test of a flag.
namespace tarvelo::db {

struct WrittenStatement {
    Role role;
    const QString &sql;
    const QVariantList &params;
    const WriteRight *right; // the write's right; null for an open write
    OpenWrite open;          // the open write; OpenWrite::Count for a right
};

using WriteWatch = std::function<void(const WrittenStatement &)>;
// Sets the watch (an empty one ends it); returns the one it replaces.
WriteWatch watchWrites(WriteWatch watch);

} // namespace tarvelo::db

// One keystroke in the customer register's search over 50,000 customers:
// the query and the refill of the grid, as the screen does them.
#include "BenchGrant.h"
#include "BenchRatio.h"

#include "common/db/Database.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/ui/Grid.h"
#include "customers/core/CustomerRegister.h"
#include "customers/register/RecordGrid.h"
#include "schema/AllSchemas.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tarvelo;

namespace {

// Fills a temporary SQLite file with 50,000 customers, then times CustomerRegister searches and,
// for arguments 0 and 1, the grid refill and repaint after each. All setup is outside the timing
// loop. main has to create the application and register the schemas before the benchmarks run,
// since the setup prepares a database from that registry and shows a widget.
void BM_RegisterSearchKeystroke(benchmark::State &state)
{
    QTemporaryDir dir;
    db::Database d = db::Database::open(db::Role::Main, db::Location::sqliteFile(dir.filePath(QStringLiteral("Restaurant.db"))));
    db::SchemaRegistry::instance().prepare(d);
    const QStringList names = {QStringLiteral("رضايي"), QStringLiteral("احمدي"), QStringLiteral("كريمي"), QStringLiteral("محمدی")};
    // One transaction holds all the rows; a commit per insert would make the setup very slow.
    db::inTransaction(d, bench::generatedDataGrant(), [&] {
        // The name is picked by i % 4 and the number appended, so 1 gets the second name and 4 the
        // first.
        for (int i = 1; i <= 50000; ++i)
            d.insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), i},
                                                         {QStringLiteral("LastName"), names[i % names.size()] + QString::number(i)},
                                                         {QStringLiteral("TelMahal"), QStringLiteral("021%1").arg(i)},
                                                         {QStringLiteral("Raked"), 0}});
    });
    customers::CustomerRegister reg(d);
    const QVector<ui::GridColumn> columns = {{QStringLiteral("NumberEshterak"), QStringLiteral("کد اشتراک"), 1000},
                                             {QStringLiteral("LastName"), QStringLiteral("نام خانوادگي"), 2000},
                                             {QStringLiteral("TelMahal"), QStringLiteral("تلفن"), 1000}};
    // The register's grid: a model over the rows, drawn as the window shows it.
    customers::RecordGrid grid(columns);
    grid.resize(900, 500);
    // repaint() does nothing on a hidden widget, so the grid must be shown before the loop.
    grid.show();
    // 0: a narrow text; 1: a wide one (about 1,400 rows); 2: the wide one's query alone.
    const QString typed = QString::fromUtf8(state.range(0) ? "رضايي9" : "کریمی12");
    for (auto _ : state) {
        const auto rows = reg.search({QStringLiteral("نام خانوادگي"), typed, QStringLiteral("شماره اشتراک"), false});
        if (state.range(0) < 2) {
            grid.setRows(rows);
            // Paints at once instead of queuing an update, which keeps the drawing inside the
            // measured iteration.
            grid.viewport()->repaint();
            QCoreApplication::processEvents();
        }
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_RegisterSearchKeystroke)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, as that is when the platform plugin is
    // chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    schema::registerAll();
    benchmark::Initialize(&argc, argv);
    // The names carry the argument as the library reports it; argument 2 has no entry here.
    return bench::runWithTargets({{"BM_RegisterSearchKeystroke/0", "register search keystroke, narrow text, grid redrawn", 20},
                                  {"BM_RegisterSearchKeystroke/1", "register search keystroke, wide text, grid redrawn", 20}});
}

#include "app/shell/frmPathData.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/ShellTexts.h"
#include "app/shell/Workstation.h"
#include "common/core/DataFolder.h"
#include "common/core/ProgramExit.h"
#include "common/db/Database.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvelo::app::shell {

frmPathData::frmPathData(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("frmPathData"));
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);
    txtDataBasePath = new QLineEdit(this);
    txtDataBasePath->setObjectName(QStringLiteral("txtDataBasePath"));
    // A file's path or a server's address, as typed.
    ui::wordsBox(txtDataBasePath, db::textLength(db::Role::Path, QStringLiteral("tbl_PathDataBase"), QStringLiteral("Path")));
    txtDataBasePath->setLayoutDirection(Qt::LeftToRight);
    txtDataBasePath->setMinimumWidth(420);
    cmdPath = new QPushButton(texts::kPathButton, this);
    cmdPath->setObjectName(QStringLiteral("cmdPath"));
    auto *label = new QLabel(texts::kPathLabel, this);
    label->setObjectName(QStringLiteral("lblDataBasePath"));
    label->setBuddy(txtDataBasePath);
    layout->addWidget(label);
    layout->addWidget(txtDataBasePath);
    layout->addWidget(cmdPath);
    connect(cmdPath, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdPath_Click "), [this] { cmdPath_Click(); }); });

    ui::guarded(QStringLiteral(" Form_Load "), [this] {
        setWindowTitle(texts::kPathCaption);
        if (const auto row = PathStore::read(m_session.database(db::Role::Path)))
            txtDataBasePath->setText(row->path);
    });
}

void frmPathData::cmdPath_Click()
{
    const db::Database &pathDb = m_session.database(db::Role::Path);
    const QString typed = txtDataBasePath->text().trimmed();
    // Several workstations share a PostgreSQL server: its URL is typed, not picked.
    // Its password stays out of the path table, and so out of every backup:
    // the password file or PGPASSWORD gives it.
    if (db::isPostgresUrl(typed)) {
        const QString url = db::urlWithoutPassword(typed);
        txtDataBasePath->setText(url);
        PathStore::storePath(pathDb, url);
        ui::Messages::info(texts::kRestartProgram);
        ProgramExit::request(0);
        return;
    }
    const QString mainName = db::defaultFileName(db::Role::Main);
    const QString filter = QStringLiteral("%1 (%1)").arg(mainName);
    auto chosen = FileDialogs::current().openFile(this, windowTitle(), DataFolder::path(), filter);
    // Only a main database file can be chosen, whatever name was typed into the dialog.
    if (chosen && QFileInfo(*chosen).fileName() != mainName)
        chosen.reset();
    // A cancelled (or refused) choice writes nothing into the box and stores nothing.
    if (!chosen)
        return;
    txtDataBasePath->setText(*chosen);
    PathStore::storePath(pathDb, recordedMainPath(*chosen));
    if (!typed.isEmpty()) {
        ui::Messages::info(texts::kRestartProgram);
        ProgramExit::request(0);
    }
}

} // namespace tarvelo::app::shell

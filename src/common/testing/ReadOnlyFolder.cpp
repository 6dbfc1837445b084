/*
 * Provides a temporary folder that can be switched to refuse writes, and back. The folder is made
 * under /var/tmp, or under the system's temporary folder when that fails. The destructor restores
 * write access before removal, since entries cannot be deleted from a read-only folder.
 */
#include "common/testing/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QProcess>

namespace tarvelo::fixture {

// Memory folders keep no file flags: the folder goes on disk.
ReadOnlyFolder::ReadOnlyFolder() : m_dir(QStringLiteral("/var/tmp/tarvelo-ro-XXXXXX"))
{
    if (!m_dir.isValid()) {
        m_fallback = QDir::temp().filePath(QStringLiteral("tarvelo-ro-%1").arg(QCoreApplication::applicationPid()));
        QDir().mkpath(m_fallback);
    }
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    restore();
    if (!m_fallback.isEmpty())
        QDir(m_fallback).removeRecursively();
}

QString ReadOnlyFolder::path() const { return m_fallback.isEmpty() ? m_dir.path() : m_fallback; }
QString ReadOnlyFolder::filePath(const QString &name) const { return QDir(path()).filePath(name); }

bool ReadOnlyFolder::makeReadOnly()
{
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Mode bits do not stop root, so the folder still counts as writable and the flag is tried.
    // m_immutable is set only when chattr exits with 0.
    if (QFileInfo(path()).isWritable())
        m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path()}) == 0;
    return !QFileInfo(path()).isWritable();
}

void ReadOnlyFolder::restore()
{
    // The flag goes first: an immutable folder refuses a change of mode.
    if (m_immutable)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path()});
    m_immutable = false;
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace tarvelo::fixture

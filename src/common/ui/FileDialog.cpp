#include "common/ui/FileDialog.h"
#include "common/core/DataFolder.h"
#include "common/ui/Messages.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace tarvelo::ui {

namespace {

// Draws a cell with left-to-right text direction inside a right-to-left view.
class LeftToRightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->direction = Qt::LeftToRight;
        option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
};

// Icons and type names from the file's name alone. Qt's own provider reads
// a file whose name does not say its type (Restaurant.db, its -wal and
// -shm), and closing that descriptor drops every POSIX lock this process
// holds on the file: SQLite's locks, which keep another process from
// checkpointing and removing a log this program still writes to.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QFileIconProvider::icon(QAbstractFileIconProvider::Folder);
        return QFileIconProvider::icon(QAbstractFileIconProvider::File);
    }
    QString type(const QFileInfo &info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType mime = m_mimes.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeDatabase m_mimes;
};

// Refuses a database of the data folder when the user accepts it, before
// Qt asks whether to replace it, and stays open for another name.
class SaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty() && refuseDatabaseFile(chosen.constFirst(), FileUse::Write))
            return;
        QFileDialog::accept();
    }
};

QString run(QFileDialog &dialog)
{
    // Outlives every dialog: the model's gatherer thread asks it until it stops.
    static NameOnlyIconProvider icons;
    dialog.setIconProvider(&icons);
    keepNumbersLeftToRight(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void keepNumbersLeftToRight(QFileDialog *dialog)
{
    // The detail view's columns after the name: size, type, date modified.
    for (QAbstractItemView *view : dialog->findChildren<QAbstractItemView *>()) {
        if (view->objectName() != QLatin1String("treeView"))
            continue;
        auto *delegate = new LeftToRightDelegate(view);
        view->setItemDelegateForColumn(1, delegate);
        view->setItemDelegateForColumn(3, delegate);
    }
}

QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog);
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter)
{
    // A suggested path with a file name opens its folder with the name filled in.
    SaveDialog dialog(parent, caption, suggested, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString chosen = run(dialog);
    // Whatever way the dialog was left, a database is never handed back.
    return DataFolder::isDatabaseFile(chosen) ? QString() : chosen;
}

bool refuseDatabaseFile(const QString &chosen, FileUse use)
{
    if (!DataFolder::isDatabaseFile(chosen))
        return false;
    Messages::refuse(use == FileUse::Write ? kDatabaseFileNotWritten : kDatabaseFileRefused);
    return true;
}

QPixmap pictureFile(const QString &path)
{
    const QString file = path.trimmed();
    if (file.isEmpty() || DataFolder::isDatabaseFile(file))
        return {};
    return QPixmap(file);
}

} // namespace tarvelo::ui

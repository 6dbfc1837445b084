/*
 * Builds the named controls of the classic form's panels and opens screens of other areas by name.
 * The object names matter beyond styling, because the form finds the box to focus after a refused
 * save by its name. The parent passed in owns each control.
 */
#include "orders/classic/ClassicWidgets.h"

#include "common/core/Reader.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace tarvelo::orders::classic {

QLabel *figurePanel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(80);
    return l;
}

QComboBox *namedCombo(QWidget *parent, const char *name, bool editable)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editable);
    // Pressing Enter on typed text must not add it to the list, which would otherwise offer
    // entries nobody defined.
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QLineEdit *namedBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

void codeCombo(QComboBox *c, const QString &name, qint64 most) { ui::codeBox(c->lineEdit(), name, false, most); }

bool runScreen(Session &session, const QString &name, QWidget *parent, const QVariant &mode)
{
    if (!ui::ScreenRegistry::instance().has(name)) {
        ui::Messages::info(ui::kNotAvailable);
        return false;
    }
    std::unique_ptr<QWidget> form(ui::ScreenRegistry::instance().create(name, session, parent, mode));
    if (!form)
        return false;
    auto *dialog = qobject_cast<QDialog *>(form.get());
    if (!dialog) {
        // Not a dialog: shown modal; the opener goes on at once.
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->setWindowModality(Qt::ApplicationModal);
        // Ownership is given up here: kept in the unique_ptr, the form would be destroyed on
        // return, just after being shown. Its delete-on-close attribute frees it later.
        form.release()->show();
        return true;
    }
    // Deleted here, after the wait, whatever its factory asked for.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->exec();
    return true;
}

} // namespace tarvelo::orders::classic

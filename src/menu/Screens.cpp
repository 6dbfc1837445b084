/*
 * Fills the shared screen registry with creators keyed by form name, so a screen can be opened
 * without knowing its class. Two of the forms also receive three callbacks, for picking goods,
 * opening definitions and choosing a picture, which lead to the modal helpers defined before the
 * registration. Those callbacks hold the session by reference, so it must outlive the forms. The
 * two price lists are wrapped in a preview window instead, with their filters taken from the mode
 * value.
 */
#include "menu/Screens.h"

#include "common/text/Literal.h"
#include "common/ui/FileDialog.h"
#include "app/definitions/FrmRizData.h"
#include "app/definitions/GoodsPicker.h"
#include "common/report/Engine.h"
#include "common/report/PreviewWindow.h"
#include "common/session/Session.h"
#include "common/ui/ScreenRegistry.h"
#include "menu/daily/FrmDateGhaza.h"
#include "menu/editor/FrmMenuNew.h"
#include "menu/older/FoodTab.h"
#include "menu/core/MenuTexts.h"
#include "menu/pricelist/PriceLists.h"

#include "common/report/FileDialogs.h"
#include <QVariantMap>

namespace tarvelo::menu {

namespace {

// The goods picker as the menu screens ask for it: modal, by request code.
std::optional<QStringList> pickGoods(Session &session, int request, QWidget *asker)
{
    app::definitions::frmCode picker(session, request, asker, asker);
    picker.exec();
    // Closing without a pick gives no value rather than an empty list; a pick gives code, name and
    // unit, in that order.
    if (!picker.picked())
        return std::nullopt;
    return QStringList{QString::number(picker.picked()->code), picker.picked()->name, picker.picked()->unit};
}

void showDefinitions(Session &session, int mode, QWidget *parent)
{
    // A negative mode asks for the goods register, found by its registered name;
    // connectGoodsRegister passes -1 for this. Zero and above go to the definitions form as its
    // own mode.
    if (mode < 0) {
        if (QWidget *w = ui::ScreenRegistry::instance().create(lit(u"frmAnbarKala"), session, parent)) {
            w->setAttribute(Qt::WA_DeleteOnClose);
            if (auto *d = qobject_cast<QDialog *>(w))
                d->exec();
        }
        return;
    }
    app::definitions::frmRizData form(session, mode, parent);
    form.exec();
}

// The program folder of the old system is the data folder.
QString choosePicture(const Session &session, QWidget *parent)
{
    const QString chosen = report::FileDialogs::current().openFileName(parent, {}, session.dataFolder, lit(u"Image File (*.jpg)"));
    // A file the check refuses comes back as an empty path.
    return ui::refuseDatabaseFile(chosen) ? QString() : chosen;
}

// Form needs these three callback members. The lambdas keep a bare pointer to the form and are
// stored in that same form.
template <typename Form>
void wireSeams(Form *form, Session &session)
{
    form->pickGoods = [&session](int request, QWidget *asker) { return pickGoods(session, request, asker); };
    form->showDefinitions = [form, &session](int mode) { showDefinitions(session, mode, form); };
    form->choosePictureFile = [form, &session] { return choosePicture(session, form); };
}

// A mode that is not a map converts to an empty one, so a plain 2 gives two empty filter texts.
MenuListFilter filterFrom(const QVariant &mode)
{
    const QVariantMap m = mode.toMap();
    return {m.value(lit(u"txtSearchMenu")).toString(), m.value(lit(u"cmdSearchDaste")).toString()};
}

} // namespace

void registerScreens()
{
    auto &registry = ui::ScreenRegistry::instance();
    registry.add(lit(u"FrmMenuNew"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        auto *form = new FrmMenuNew(session, parent);
        wireSeams(form, session);
        return form;
    });
    registry.add(lit(u"FrmDateGhaza"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new FrmDateGhaza(session, parent);
    });
    registry.add(lit(u"frmInterData.FoodTab"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        auto *tab = new FoodTab(session, parent);
        wireSeams(tab, session);
        return tab;
    });
    // The price lists on their own, e.g. from a command: mode carries the filters
    // ("txtSearchMenu", "cmdSearchDaste") and for RptMenu "MenuPrintMode" (1 or 2).
    registry.add(lit(u"RptMenu"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // The mode may be a map or a bare number. A map without the key counts as 1, and whatever
        // is not 2 prints the items alone, as an empty mode (0) does.
        const int asked = mode.typeId() == QMetaType::QVariantMap ? mode.toMap().value(lit(u"MenuPrintMode"), 1).toInt() : mode.toInt();
        const auto printMode = asked == 2 ? MenuPrintMode::ItemsWithRecipes : MenuPrintMode::Items;
        auto *preview = new report::PreviewWindow(std::make_unique<RptMenu>(session, printMode, filterFrom(mode)), parent);
        preview->setWindowTitle(texts::kPrintMenu);
        return preview;
    });
    registry.add(lit(u"RptMenuA4"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        auto *preview = new report::PreviewWindow(std::make_unique<RptMenuA4>(session, filterFrom(mode)), parent);
        preview->setWindowTitle(texts::kPrintMenuA4);
        return preview;
    });
}

} // namespace tarvelo::menu

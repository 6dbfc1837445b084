#pragma once
// The users, settings and definitions the drivers of the shell's writes
// arrange (defined with the rights walk's drivers, rights/AppRights.cpp).
#include "app/definitions/DefinitionLists.h"
#include "app/definitions/TableGroups.h"
#include "app/security/UserService.h"
#include "main/tests/rights/RightsWalk.h"

namespace app_rights {

using tarvelo::tests::rights::Desk;

extern const QString kGroup;
extern const QString kPassword;
extern const QString kDepositCustomer;
inline constexpr int kPlacesMode = 1;
inline constexpr int kTablesMode = 2;

// The group kGroup added; its code.
int addGroup(Desk &d);
// A user of kGroup with a 41-letter name and kPassword, as the users screen types him.
tarvelo::app::security::UserInput user(const QString &loginName);
int addUser(Desk &d, const QString &loginName);
// A row of a definition list with `code`, as its screen types it.
tarvelo::app::definitions::DefinitionValues listRow(const char *code);
// Row 41 of list `mode` stored, its id and version kept.
void keepListRow(Desk &d, int mode);
// Table 77 of the tables screen.
tarvelo::app::definitions::TableValues tableRow();
// A customer of the register, by subscription number, through the desk's own handle.
void registerCustomer(Desk &d, qint64 number);
// A deposit of 999,999,999 for kDepositCustomer in 1403; its id.
qint64 deposit(Desk &d);

} // namespace app_rights

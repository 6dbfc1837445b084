// The schema history of the main, security and caller-ID databases, one
// numbered step per old change. Texts are the program's own captions.
#include "common/maintenance/schema/UpgradeSteps.h"

namespace tarvelo::maintenance {

using namespace Qt::StringLiterals;

namespace {

// Starts a step with its identity only: number, database and caption. The work is added by the
// calls chained onto the result in build(), namely addColumns, setEveryRow, createTable, insertRow
// and then. Nothing here touches a database. registerMigrations later wraps each finished step in
// a function that calls its apply() with the database and the current upgrade context, so building
// the list needs no open connection.
UpgradeStep step(int number, db::Role role, const QString &caption)
{
    UpgradeStep s;
    // The number is registered together with the role and kMigrationArea, so it must identify one
    // step only. The list uses three runs: 1 to 41, 101 to 145 and 201 to 213. In the second and
    // third run it is a base plus the counter at the end of the caption: the caption ending in /45
    // belongs to 100 + 45 = 145, and the last one, ending in /13, to 200 + 13 = 213. Renumbering
    // an entry would register the same change under another identity.
    s.number = number;
    // The role picks the database the step is registered for, and the step's work receives that
    // one handle, so a change that spans two databases needs two steps. Steps 8 and 25 name
    // Security because Res_tblSandogh is kept there, and step 205 names CallerId for
    // Res_CallerIDSave; the rest name Main. RemoteOrderExchange follows the same split when it
    // looks up the cash box through the security database and the menu through the main one.
    s.role = role;
    // The caption is passed to the registry as text and has no influence on what the step changes.
    // Steps 1 to 41 carry a Persian sentence describing the change, while the later ones carry
    // only a year and a counter, so for those the table and column names in the entry are the
    // description.
    s.caption = caption;
    // Returned by value, so the entry in build() works on its own step and no two entries share
    // state.
    return s;
}

// A card whose code is a customer's subscription number becomes that
// customer's card. When several cards carry one code, the one defined last
// (highest IdM) wins. Without a card table there is nothing to copy.
void copyCardsToCustomers(const db::Database &db)
{
    // The UPDATE below names ComMaqdar in both subqueries and would fail on a database without
    // that table. Leaving early keeps the defaults that step 142 lists for its two new columns:
    // ChkKart false and an empty txtNumberKart. ComMaqdar is the table step 33 creates, with the
    // three columns used here and the identity IdM.
    if (!db.tableExists(u"ComMaqdar"_s))
        return;
    // Shared by both subqueries below, so the test for a card and the choice of the card cannot
    // drift apart. The clause refers to Res_tblMoshtari, the table being updated, and is therefore
    // evaluated anew for each customer row. Only rows with CodeTafkik 1 count as cards here; a row
    // with another value is ignored even when its CodeMaqdar equals the customer's number. A
    // customer whose NumberEshterak is null matches nothing, because a comparison with null is not
    // true in SQL.
    const QString match = u"FROM ComMaqdar WHERE ComMaqdar.CodeTafkik = 1 AND ComMaqdar.CodeMaqdar = Res_tblMoshtari.NumberEshterak"_s;
    // Take a customer with number 120 and two matching rows, IdM 5 named A and IdM 9 named B.
    // Sorting by IdM downwards and keeping one row yields B, so txtNumberKart becomes B and
    // ChkKart becomes 1. The EXISTS condition limits the update to customers with a match: without
    // it, the others would also get ChkKart 1, and a null card number from the empty subquery. The
    // spaces inside the literals, before ORDER BY and after SELECT 1, are part of the SQL, because
    // the pieces are joined with nothing between them.
    db.exec(u"UPDATE Res_tblMoshtari SET ChkKart = 1, txtNumberKart = (SELECT ComMaqdar.NameMeqdar "_s + match
                + u" ORDER BY ComMaqdar.IdM DESC LIMIT 1) WHERE EXISTS (SELECT 1 "_s + match + u")"_s);
}

// Builds the whole list in ascending number order. Many entries rely on earlier ones, so the order
// matters: step 7 creates Res_Printer, which 12, 17 and 135 extend; step 8 creates Res_tblSandogh,
// extended by 25; step 22 creates Res_tblHazinehDesc, extended by 32; step 34 creates
// Res_tblVariz, extended by 111, 207 and 208; step 127 creates tbl_SetSMS, extended by 130 and
// 203; and step 139 creates Tal_CurQTalar, extended by 202 and 209. Moving an extending step ahead
// of the creating one would leave it without its table on an older database.
QVector<UpgradeStep> build()
{
    // A column is given as name, type and, for Text, a length. Adding a column and filling it are
    // separate calls: setEveryRow supplies the value for rows that already exist, and its column
    // names must match those in addColumns. Steps 15 and 31 have no such call, so they name no
    // value for old rows. Steps 101 to 103 name the same tables, columns and defaults as steps 1
    // to 3, so a column in an entry may already be present when the entry runs.
    QVector<UpgradeStep> s;
    // اضافه كردن فيلدها براي اصلاح قرارداد متمم در تالار
    s.push_back(step(1, db::Role::Main, u"اضافه كردن فيلدها براي اصلاح قرارداد متمم در تالار"_s).addColumns(u"Tal_Qarardad"_s, {{u"chkEslahiyeh"_s, OldType::YesNo}, {u"ShomareAsliGH"_s, OldType::Long}})
        .setEveryRow(u"Tal_Qarardad"_s, {{u"chkEslahiyeh"_s, false}, {u"ShomareAsliGH"_s, qint64(0)}}));
    // اضافه كردن فيلد تعيين اولويت در دسته بندي غذا
    s.push_back(step(2, db::Role::Main, u"اضافه كردن فيلد تعيين اولويت در دسته بندي غذا"_s).addColumns(u"Res_tblTypeMenu"_s, {{u"OlaviyatDaste"_s, OldType::Long}})
        .setEveryRow(u"Res_tblTypeMenu"_s, {{u"OlaviyatDaste"_s, qint64(0)}}));
    // اضافه كردن فيلد اولويت در منوي فروش
    s.push_back(step(3, db::Role::Main, u"اضافه كردن فيلد اولويت در منوي فروش"_s).addColumns(u"Res_tblGhaza"_s, {{u"OlaviyatGhaza"_s, OldType::Long}})
        .setEveryRow(u"Res_tblGhaza"_s, {{u"OlaviyatGhaza"_s, qint64(0)}}));
    // اضافه كردن فيلد قيمت سفارشي براي مشتري در فرم اشتراك
    s.push_back(step(4, db::Role::Main, u"اضافه كردن فيلد قيمت سفارشي براي مشتري در فرم اشتراك"_s).addColumns(u"Res_tblMoshtari"_s, {{u"chkCur"_s, OldType::YesNo}})
        .setEveryRow(u"Res_tblMoshtari"_s, {{u"chkCur"_s, false}}));
    // اضافه كردن فيلد آدرس به جدول ثبت سفارش
    s.push_back(step(5, db::Role::Main, u"اضافه كردن فيلد آدرس به جدول ثبت سفارش"_s).addColumns(u"Res_tblSefaresh"_s, {{u"AddressMoshtari"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_tblSefaresh"_s, {{u"AddressMoshtari"_s, QString(u""_s)}}));
    // اضافه كردن فيلدهاي ارتباطي بخش تعريف منو و انبار
    s.push_back(step(6, db::Role::Main, u"اضافه كردن فيلدهاي ارتباطي بخش تعريف منو و انبار"_s).addColumns(u"Res_tblGhaza"_s, {{u"ChkInAnbar"_s, OldType::YesNo}, {u"CodeKalaInAnbar"_s, OldType::Long}})
        .setEveryRow(u"Res_tblGhaza"_s, {{u"ChkInAnbar"_s, false}, {u"CodeKalaInAnbar"_s, qint64(0)}}));
    // ايجاد جدول مربوط به مديريت پرينترها به صورت نامحدود
    s.push_back(step(7, db::Role::Main, u"ايجاد جدول مربوط به مديريت پرينترها به صورت نامحدود"_s).createTable(u"Res_Printer"_s, {{u"IdPrint"_s, OldType::Identity}, {u"txtDescPrint"_s, OldType::Text, 255}, {u"txtNameRep"_s, OldType::Text, 255}, {u"txtNamePrinter"_s, OldType::Text, 255}, {u"txtNumberCopy"_s, OldType::Long}, {u"FlagTypeIsTrue"_s, OldType::YesNo}, {u"TypeDasteBandi"_s, OldType::Text, 255}, {u"FlagIsCurrent"_s, OldType::YesNo}}));
    // ايجاد جدول صندوق در ديتا بيس امنيت نرم افزار
    s.push_back(step(8, db::Role::Security, u"ايجاد جدول صندوق در ديتا بيس امنيت نرم افزار"_s).createTable(u"Res_tblSandogh"_s, {{u"IDSandogh"_s, OldType::Identity}, {u"NumSandogh"_s, OldType::Long}, {u"NameSandogh"_s, OldType::Text, 255}, {u"NameKarbar"_s, OldType::Text, 255}, {u"DateStart"_s, OldType::Text, 255}, {u"SandoghRaked"_s, OldType::YesNo}})
        .insertRow(u"Res_tblSandogh"_s, {{u"NumSandogh"_s, qint64(1)}, {u"NameSandogh"_s, QString(u"اصلي"_s)}, {u"NameKarbar"_s, QString(u""_s)}, {u"DateStart"_s, QString(u"1390/01/01"_s)}, {u"SandoghRaked"_s, false}}));
    // ايجاد دو فيلد در جدول تنظيمات بابت فاصله از چپ و راست فاكتورهاي حرارتي
    s.push_back(step(9, db::Role::Main, u"ايجاد دو فيلد در جدول تنظيمات بابت فاصله از چپ و راست فاكتورهاي حرارتي"_s).addColumns(u"Res_tblSefareshSet"_s, {{u"MRight"_s, OldType::Long}, {u"MLeft"_s, OldType::Long}})
        .setEveryRow(u"Res_tblSefareshSet"_s, {{u"MRight"_s, qint64(100)}, {u"MLeft"_s, qint64(100)}}));
    // ايجاد فيلد مربوط به هزينه پيك در جدول ثبت اشتراك
    s.push_back(step(10, db::Role::Main, u"ايجاد فيلد مربوط به هزينه پيك در جدول ثبت اشتراك"_s).addColumns(u"Res_tblMoshtari"_s, {{u"txtHazinehPeyk"_s, OldType::Long}})
        .setEveryRow(u"Res_tblMoshtari"_s, {{u"txtHazinehPeyk"_s, qint64(0)}}));
    // ايجاد امكان عدم تخفيف براي منوي فروش
    s.push_back(step(11, db::Role::Main, u"ايجاد امكان عدم تخفيف براي منوي فروش"_s).addColumns(u"Res_tblGhaza"_s, {{u"chkNoTakhfif"_s, OldType::YesNo}})
        .setEveryRow(u"Res_tblGhaza"_s, {{u"chkNoTakhfif"_s, false}}));
    // كد كاربران براي تنظيمات پرينتر و تنظيمات از طرفين براي چاپ
    s.push_back(step(12, db::Role::Main, u"كد كاربران براي تنظيمات پرينتر و تنظيمات از طرفين براي چاپ"_s).addColumns(u"Res_Printer"_s, {{u"CodeUser"_s, OldType::Long}, {u"LeftM"_s, OldType::Long}, {u"RightM"_s, OldType::Long}, {u"TopM"_s, OldType::Long}, {u"BottomM"_s, OldType::Long}})
        .setEveryRow(u"Res_Printer"_s, {{u"CodeUser"_s, qint64(0)}, {u"RightM"_s, qint64(100)}, {u"LeftM"_s, qint64(100)}, {u"TopM"_s, qint64(200)}, {u"BottomM"_s, qint64(200)}}));
    // افزودن جدول درج شعر به نرم افزار
    s.push_back(step(13, db::Role::Main, u"افزودن جدول درج شعر به نرم افزار"_s).createTable(u"Res_Sher"_s, {{u"IdSher"_s, OldType::Identity}, {u"txtMesre1"_s, OldType::Text, 255}, {u"txtMesre2"_s, OldType::Text, 255}, {u"txtMesre3"_s, OldType::Text, 255}, {u"txtMesre4"_s, OldType::Text, 255}, {u"NameShaer"_s, OldType::Text, 50}, {u"DateForNamyesh"_s, OldType::Text, 50}}));
    // افزودن جدول درج جملات قصار به نرم افزار
    s.push_back(step(14, db::Role::Main, u"افزودن جدول درج جملات قصار به نرم افزار"_s).createTable(u"Res_Jomleh"_s, {{u"IdJomleh"_s, OldType::Identity}, {u"Jomleh"_s, OldType::Text, 255}, {u"NameGoyandeh"_s, OldType::Text, 50}, {u"DateNamyesh"_s, OldType::Text, 50}}));
    // ايجاد فيلد ارتباطي جدول پيك با آي دي جدول فروش
    s.push_back(step(15, db::Role::Main, u"ايجاد فيلد ارتباطي جدول پيك با آي دي جدول فروش"_s).addColumns(u"Res_tblPeyk"_s, {{u"R_IdSefaresh"_s, OldType::Long}}));
    // ايجاد فيلد عدم نمايش فروش در گزارش در جدول اصلي فروش
    s.push_back(step(16, db::Role::Main, u"ايجاد فيلد عدم نمايش فروش در گزارش در جدول اصلي فروش"_s).addColumns(u"Res_tblSefaresh"_s, {{u"ChkVisibleRep"_s, OldType::YesNo}})
        .setEveryRow(u"Res_tblSefaresh"_s, {{u"ChkVisibleRep"_s, false}}));
    // افزودن يك فيلد به جدول پرينترها بابت نگهداري گروه پرينت ها
    {
        // This entry needs a named variable because whenAllChanged is a member to be assigned, not
        // a call that can be chained. The braces keep st local to the entry. The step makes two
        // changes that belong together: a table of groups, and a column in Res_Printer that refers
        // to a group. That column is Text and holds the group's name, not its IdGroup, so renaming
        // a group also concerns the printer rows that carry the old name.
        UpgradeStep st = step(17, db::Role::Main, u"افزودن يك فيلد به جدول پرينترها بابت نگهداري گروه پرينت ها"_s)
                             .createTable(u"Res_GroupWork"_s, {{u"IdGroup"_s, OldType::Identity}, {u"GroupName"_s, OldType::Text, 255}})
                             .addColumns(u"Res_Printer"_s, {{u"GroupWork"_s, OldType::Text, 255}});
        // The first work group and the routes' group only when both the table and the column are new.
        st.whenAllChanged = [](const db::Database &db) {
            // Only GroupName is given: IdGroup is an identity column that the database numbers
            // itself, and the other columns of this table do not exist yet. Step 204 adds those
            // later and gives this row its defaults along with the others. The insert stands here
            // and not in insertRow because it must be skipped when the table or the column was
            // already there; otherwise a database with groups of its own would gain an extra one.
            db.insert(u"Res_GroupWork"_s, {{u"GroupName"_s, QString(u"گروه يك"_s)}});
            // There is no WHERE clause, so the printer rows present at this moment all join the
            // first group, replacing whatever the column holds. That suits only a column that was
            // just added, which is why it waits for both changes to be new. The text has to equal
            // the inserted GroupName character for character. Both are written with the Arabic
            // forms of yeh and kaf, and the Persian forms typed on a current keyboard would be a
            // different string that does not match.
            db.exec(u"UPDATE Res_Printer SET GroupWork = ?"_s, {QString(u"گروه يك"_s)});
        };
        // The vector receives a copy, so this must follow the assignment of whenAllChanged. Pushed
        // earlier, the stored step would lack the function, and the first group would not be
        // created.
        s.push_back(st);
    }
    // افزودن دو فيلد به جدول تعريف منوي غذايي براي نگهداري مسير عكس و تعيين رستوران و تالار
    s.push_back(step(18, db::Role::Main, u"افزودن دو فيلد به جدول تعريف منوي غذايي براي نگهداري مسير عكس و تعيين رستوران و تالار"_s).addColumns(u"Res_tblGhaza"_s, {{u"PathPhoto"_s, OldType::Text, 255}, {u"ResTalar"_s, OldType::Byte}})
        .setEveryRow(u"Res_tblGhaza"_s, {{u"PathPhoto"_s, QString(u""_s)}, {u"ResTalar"_s, qint64(1)}}));
    // افرودن فيلد به جدول تنظيمات انبار جهت نگهداشت نوع قيمت گذاري مصرف
    s.push_back(step(19, db::Role::Main, u"افرودن فيلد به جدول تنظيمات انبار جهت نگهداشت نوع قيمت گذاري مصرف"_s).addColumns(u"Res_tblAnbarSet"_s, {{u"NoeMasraf"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_tblAnbarSet"_s, {{u"NoeMasraf"_s, QString(u""_s)}}));
    // اضافه كردن دو فيلد در جدول تعريف منو براي بسته بندي
    s.push_back(step(20, db::Role::Main, u"اضافه كردن دو فيلد در جدول تعريف منو براي بسته بندي"_s).addColumns(u"Res_tblGhaza"_s, {{u"chkBasteBandi"_s, OldType::YesNo}, {u"MablaghBaste"_s, OldType::Double}})
        .setEveryRow(u"Res_tblGhaza"_s, {{u"chkBasteBandi"_s, false}, {u"MablaghBaste"_s, qint64(0)}}));
    // فيلد مربوط به نام غذا به زبان انگليسي يا هر زباني ديگر
    s.push_back(step(21, db::Role::Main, u"فيلد مربوط به نام غذا به زبان انگليسي يا هر زباني ديگر"_s).addColumns(u"Res_tblGhaza"_s, {{u"NameEn"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_tblGhaza"_s, {{u"NameEn"_s, QString(u""_s)}}));
    // جدول مربوط به دسته بندي هزينه ها
    s.push_back(step(22, db::Role::Main, u"جدول مربوط به دسته بندي هزينه ها"_s)
                    .addColumns(u"Res_tblHazineh"_s, {{u"cmbDasteBandi"_s, OldType::Text, 255}})
                    .setEveryRow(u"Res_tblHazineh"_s, {{u"cmbDasteBandi"_s, QString(u""_s)}})
                    .createTable(u"Res_tblHazinehDesc"_s, {{u"idDasteAcc"_s, OldType::Identity}, {u"DescDaste"_s, OldType::Text, 255}, {u"CodeColDaste"_s, OldType::Text, 255}, {u"CodeMoeenDaste"_s, OldType::Text, 255}, {u"CodeTafsiliDaste"_s, OldType::Text, 255}, {u"MarkazDaste"_s, OldType::Text, 255}}));
    // كد حسابداري مشتركين
    s.push_back(step(23, db::Role::Main, u"كد حسابداري مشتركين"_s).addColumns(u"Res_tblMoshtari"_s, {{u"txtCodeAcc"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_tblMoshtari"_s, {{u"txtCodeAcc"_s, QString(u""_s)}}));
    // جدول ثبت كدينگ سندهاي حسابداري
    s.push_back(step(24, db::Role::Main, u"جدول ثبت كدينگ سندهاي حسابداري"_s).createTable(u"Res_tblHazinehSanad"_s, {{u"IdAccSanad"_s, OldType::Identity}, {u"cmbNameSanad"_s, OldType::Text, 255}, {u"txtCodeTafsiliS"_s, OldType::Text, 255}, {u"txtCodeMoeenS"_s, OldType::Text, 255}, {u"txtCodeColS"_s, OldType::Text, 255}, {u"txtCodeMarkazS"_s, OldType::Text, 255}, {u"cmbNoe"_s, OldType::Text, 255}}));
    // فيلدهاي ثبت كدينگ حسابداري براي صندوق
    s.push_back(step(25, db::Role::Security, u"فيلدهاي ثبت كدينگ حسابداري براي صندوق"_s).addColumns(u"Res_tblSandogh"_s, {{u"txtCodeTafsiliS"_s, OldType::Text, 255}, {u"txtCodeMoeenS"_s, OldType::Text, 255}, {u"txtCodeColS"_s, OldType::Text, 255}, {u"txtCodeSh"_s, OldType::Text, 255}, {u"txtCodeMarkazS"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_tblSandogh"_s, {{u"txtCodeTafsiliS"_s, QString(u""_s)}, {u"txtCodeMoeenS"_s, QString(u""_s)}, {u"txtCodeColS"_s, QString(u""_s)}, {u"txtCodeSh"_s, QString(u""_s)}, {u"txtCodeMarkazS"_s, QString(u""_s)}}));
    // فيلد ثبت كد كاربر و كد صندوق در ثبت هزينه هاي رستوران
    s.push_back(step(26, db::Role::Main, u"فيلد ثبت كد كاربر و كد صندوق در ثبت هزينه هاي رستوران"_s).addColumns(u"Res_tblHazineh"_s, {{u"CodeUser"_s, OldType::Long}, {u"NameSandoq"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_tblHazineh"_s, {{u"CodeUser"_s, qint64(0)}, {u"NameSandoq"_s, QString(u"اصلي"_s)}}));
    // جدول مربوط به اطلاعات پوز(دستگاههاي كارت خوان)
    s.push_back(step(27, db::Role::Main, u"جدول مربوط به اطلاعات پوز(دستگاههاي كارت خوان)"_s).createTable(u"Res_tblPoz"_s, {{u"IDPoz"_s, OldType::Identity}, {u"NamePoz"_s, OldType::Text, 255}, {u"PozRaked"_s, OldType::YesNo}, {u"txtCodeTafsiliS"_s, OldType::Text, 255}, {u"txtCodeMoeenS"_s, OldType::Text, 255}, {u"txtCodeColS"_s, OldType::Text, 255}, {u"txtCodeSh"_s, OldType::Text, 255}, {u"txtCodeMarkazS"_s, OldType::Text, 255}})
        .insertRow(u"Res_tblPoz"_s, {{u"NamePoz"_s, QString(u"اصلي"_s)}, {u"PozRaked"_s, false}, {u"txtCodeTafsiliS"_s, QString(u""_s)}, {u"txtCodeMoeenS"_s, QString(u""_s)}, {u"txtCodeColS"_s, QString(u""_s)}, {u"txtCodeSh"_s, QString(u""_s)}, {u"txtCodeMarkazS"_s, QString(u""_s)}}));
    // كد حسابداري مربوط به هر انبار
    s.push_back(step(28, db::Role::Main, u"كد حسابداري مربوط به هر انبار"_s).addColumns(u"Res_tblAnbarName"_s, {{u"txtCodeTafsiliS"_s, OldType::Text, 255}, {u"txtCodeMoeenS"_s, OldType::Text, 255}, {u"txtCodeColS"_s, OldType::Text, 255}, {u"txtCodeSh"_s, OldType::Text, 255}, {u"txtCodeMarkazS"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_tblAnbarName"_s, {{u"txtCodeTafsiliS"_s, QString(u""_s)}, {u"txtCodeMoeenS"_s, QString(u""_s)}, {u"txtCodeColS"_s, QString(u""_s)}, {u"txtCodeSh"_s, QString(u""_s)}, {u"txtCodeMarkazS"_s, QString(u""_s)}}));
    // تعيين انبار براي مواد متشكله هر كالا
    s.push_back(step(29, db::Role::Main, u"تعيين انبار براي مواد متشكله هر كالا"_s).addColumns(u"Res_tblGhazaSub"_s, {{u"NameAnbar"_s, OldType::Text, 255}, {u"R_IdAnbar"_s, OldType::Long}})
        .setEveryRow(u"Res_tblGhazaSub"_s, {{u"NameAnbar"_s, QString(u""_s)}, {u"R_IdAnbar"_s, qint64(0)}}));
    // ايجاد فيلد صدور سند حسابداري دوبل در بخش ثبت هزينه هاي رستوران
    s.push_back(step(30, db::Role::Main, u"ايجاد فيلد صدور سند حسابداري دوبل در بخش ثبت هزينه هاي رستوران"_s).addColumns(u"Res_tblHazineh"_s, {{u"ChkSodorAccSanad"_s, OldType::YesNo}, {u"NumberAccSanad"_s, OldType::Long}})
        .setEveryRow(u"Res_tblHazineh"_s, {{u"ChkSodorAccSanad"_s, false}, {u"NumberAccSanad"_s, qint64(0)}}));
    // ايجاد آيتم هاي بيشتر براي جدول تنظيمات رستوران
    s.push_back(step(31, db::Role::Main, u"ايجاد آيتم هاي بيشتر براي جدول تنظيمات رستوران"_s).addColumns(u"Res_tblSetSoft"_s, {{u"chk09"_s, OldType::YesNo}, {u"chk10"_s, OldType::YesNo}, {u"chk11"_s, OldType::YesNo}, {u"chk12"_s, OldType::YesNo}, {u"chk13"_s, OldType::YesNo}, {u"chk14"_s, OldType::YesNo}, {u"chk15"_s, OldType::YesNo}, {u"chk16"_s, OldType::YesNo}, {u"chk17"_s, OldType::YesNo}, {u"chk18"_s, OldType::YesNo}, {u"chk19"_s, OldType::YesNo}, {u"chk20"_s, OldType::YesNo}}));
    // ايجاد آيتم نوع و گروه در هزينه ها
    s.push_back(step(32, db::Role::Main, u"ايجاد آيتم نوع و گروه در هزينه ها"_s).addColumns(u"Res_tblHazinehDesc"_s, {{u"NoeHazineh"_s, OldType::Text, 255}, {u"GroupHazineh"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_tblHazinehDesc"_s, {{u"NoeHazineh"_s, QString(u""_s)}, {u"GroupHazineh"_s, QString(u""_s)}}));
    // ايجاد جدول مقادير
    s.push_back(step(33, db::Role::Main, u"ايجاد جدول مقادير"_s).createTable(u"ComMaqdar"_s, {{u"IdM"_s, OldType::Identity}, {u"CodeMaqdar"_s, OldType::Long}, {u"NameMeqdar"_s, OldType::Text, 255}, {u"CodeTafkik"_s, OldType::Long}}));
    // ايجاد جدول واريز وجه به صندوق
    s.push_back(step(34, db::Role::Main, u"ايجاد جدول واريز وجه به صندوق"_s).createTable(u"Res_tblVariz"_s, {{u"IdCur"_s, OldType::Identity}, {u"txtDateVariz"_s, OldType::Text, 255}, {u"txtDescVariz"_s, OldType::Text, 255}, {u"txtCurVariz"_s, OldType::Double}}));
    // ايجاد دو فيلد براي نگهداري اسناد صادره حسابداري براي انبار
    s.push_back(step(35, db::Role::Main, u"ايجاد دو فيلد براي نگهداري اسناد صادره حسابداري براي انبار"_s).addColumns(u"Res_tblAnbarSanad"_s, {{u"NumberSanasAcc"_s, OldType::Long}, {u"DateSanadAcc"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_tblAnbarSanad"_s, {{u"NumberSanasAcc"_s, qint64(0)}, {u"DateSanadAcc"_s, QString(u""_s)}}));
    // ايجاد جدول اعتبار براي مشتركين
    s.push_back(step(36, db::Role::Main, u"ايجاد جدول اعتبار براي مشتركين"_s).createTable(u"Res_tblEtebar"_s, {{u"IDVariz"_s, OldType::Identity}, {u"R_CodeMoshtari"_s, OldType::Long}, {u"CodeVariz"_s, OldType::Long}, {u"DateVariz"_s, OldType::Text, 255}, {u"CurVariz"_s, OldType::Double}, {u"SaleMali"_s, OldType::Long}}));
    // ايجاد فيلد نوع مشتري در جدول قراردادها
    s.push_back(step(37, db::Role::Main, u"ايجاد فيلد نوع مشتري در جدول قراردادها"_s).addColumns(u"Res_tblGharardad"_s, {{u"cmbType"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_tblGharardad"_s, {{u"cmbType"_s, QString(u""_s)}}));
    // ايجاد جدول  نوع مشتري
    s.push_back(step(38, db::Role::Main, u"ايجاد جدول  نوع مشتري"_s).createTable(u"Res_tblMoshtariType"_s, {{u"IdMenu"_s, OldType::Identity}, {u"TypeMenu"_s, OldType::Text, 255}, {u"CurMoshtari"_s, OldType::Double}}));
    // ايجاد سه فيلد در جدول آدرس براي نگهداري كدپستي و اقتصادي و نام
    s.push_back(step(39, db::Role::Main, u"ايجاد سه فيلد در جدول آدرس براي نگهداري كدپستي و اقتصادي و نام"_s).addColumns(u"Res_Address"_s, {{u"NameModir"_s, OldType::Text, 255}, {u"CodePosti"_s, OldType::Text, 255}, {u"CodeEqtesadi"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_Address"_s, {{u"NameModir"_s, QString(u""_s)}, {u"CodePosti"_s, QString(u""_s)}, {u"CodeEqtesadi"_s, QString(u""_s)}}));
    // ايجاد جدول انواع دريافتي براي يك فاكتور
    s.push_back(step(40, db::Role::Main, u"ايجاد جدول انواع دريافتي براي يك فاكتور"_s).createTable(u"Res_tblPozFact"_s, {{u"IdPozFact"_s, OldType::Identity}, {u"R_IdFact"_s, OldType::Long}, {u"R_NumFact"_s, OldType::Long}, {u"DateFact"_s, OldType::Text, 255}, {u"TypeDaryaft"_s, OldType::Text, 255}, {u"NamePoz"_s, OldType::Text, 255}, {u"Mablagh"_s, OldType::Double}}));
    // ايجاد سه فيلد در جدول اصلي فاكتور براي تسويه - اعتباري - ويرايش شده- نام و زمان پيك
    s.push_back(step(41, db::Role::Main, u"ايجاد سه فيلد در جدول اصلي فاكتور براي تسويه - اعتباري - ويرايش شده- نام و زمان پيك"_s).addColumns(u"Res_tblSefaresh"_s, {{u"ChkTasvieh"_s, OldType::YesNo}, {u"ChkEdit"_s, OldType::YesNo}, {u"ChkEtebari"_s, OldType::YesNo}, {u"txtNamePayek"_s, OldType::Text, 255}, {u"txtTimePeyk"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_tblSefaresh"_s, {{u"ChkTasvieh"_s, false}, {u"ChkEdit"_s, false}, {u"ChkEtebari"_s, false}, {u"txtNamePayek"_s, QString(u""_s)}, {u"txtTimePeyk"_s, QString(u""_s)}}));
    // 1394 step 1
    s.push_back(step(101, db::Role::Main, u"1394/01"_s).addColumns(u"Tal_Qarardad"_s, {{u"chkEslahiyeh"_s, OldType::YesNo}, {u"ShomareAsliGH"_s, OldType::Long}})
        .setEveryRow(u"Tal_Qarardad"_s, {{u"chkEslahiyeh"_s, false}, {u"ShomareAsliGH"_s, qint64(0)}}));
    // 1394 step 2
    s.push_back(step(102, db::Role::Main, u"1394/02"_s).addColumns(u"Res_tblTypeMenu"_s, {{u"OlaviyatDaste"_s, OldType::Long}})
        .setEveryRow(u"Res_tblTypeMenu"_s, {{u"OlaviyatDaste"_s, qint64(0)}}));
    // 1394 step 3
    s.push_back(step(103, db::Role::Main, u"1394/03"_s).addColumns(u"Res_tblGhaza"_s, {{u"OlaviyatGhaza"_s, OldType::Long}})
        .setEveryRow(u"Res_tblGhaza"_s, {{u"OlaviyatGhaza"_s, qint64(0)}}));
    // 1394 step 4
    s.push_back(step(104, db::Role::Main, u"1394/04"_s).createTable(u"Res_tblGhazaDate"_s, {{u"idDateGhaza"_s, OldType::Identity}, {u"lblCode"_s, OldType::Text, 255}, {u"lblName"_s, OldType::Text, 255}, {u"txtDateGhaza"_s, OldType::Text, 255}, {u"txtTedad"_s, OldType::Double}, {u"txt01"_s, OldType::Text, 255}, {u"txt02"_s, OldType::Text, 255}, {u"txt03"_s, OldType::Text, 255}}));
    // 1394 step 5
    s.push_back(step(105, db::Role::Main, u"1394/05"_s).addColumns(u"Res_tblMoshtari"_s, {{u"CodeMelli"_s, OldType::Text, 255}, {u"ShomareSh"_s, OldType::Text, 255}, {u"SerialSh"_s, OldType::Text, 255}, {u"MahalTavalod"_s, OldType::Text, 255}, {u"mahalSodor"_s, OldType::Text, 255}, {u"Passport"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_tblMoshtari"_s, {{u"CodeMelli"_s, QString(u""_s)}, {u"ShomareSh"_s, QString(u""_s)}, {u"SerialSh"_s, QString(u""_s)}, {u"MahalTavalod"_s, QString(u""_s)}, {u"mahalSodor"_s, QString(u""_s)}, {u"Passport"_s, QString(u""_s)}}));
    // 1394 step 6
    s.push_back(step(106, db::Role::Main, u"1394/06"_s).addColumns(u"Tal_Qarardad"_s, {{u"MablaghDaryafti"_s, OldType::Double}})
        .setEveryRow(u"Tal_Qarardad"_s, {{u"MablaghDaryafti"_s, qint64(0)}}));
    // 1394 step 7
    s.push_back(step(107, db::Role::Main, u"1394/07"_s).addColumns(u"Res_tblMoshtari"_s, {{u"Alaghemandi"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_tblMoshtari"_s, {{u"Alaghemandi"_s, QString(u""_s)}}));
    // 1394 step 8
    s.push_back(step(108, db::Role::Main, u"1394/08"_s).createTable(u"tblRepPoya"_s, {{u"IdRep"_s, OldType::Identity}, {u"FarsiName"_s, OldType::Text, 255}, {u"NameAndAddress"_s, OldType::Text, 255}}));
    // 1394 step 9
    s.push_back(step(109, db::Role::Main, u"1394/09"_s).addColumns(u"Res_tblMoshtari"_s, {{u"chkAccDaftari"_s, OldType::YesNo}})
        .setEveryRow(u"Res_tblMoshtari"_s, {{u"chkAccDaftari"_s, false}}));
    // 1394 step 10
    s.push_back(step(110, db::Role::Main, u"1394/10"_s).createTable(u"Res_Pardakhti"_s, {{u"IdPardakhti"_s, OldType::Identity}, {u"txtNameBank"_s, OldType::Text, 255}, {u"txtNumHesab"_s, OldType::Text, 255}, {u"txtNumCheck"_s, OldType::Text, 255}, {u"txtDatePardakht"_s, OldType::Text, 255}, {u"txtMablaghPar"_s, OldType::Double}, {u"txtCodedaryaft"_s, OldType::Long}, {u"txtNameDaryaft"_s, OldType::Text, 255}, {u"txtBabatPardakht"_s, OldType::Text, 255}, {u"chkVosolShod"_s, OldType::YesNo}}));
    // 1394 step 11
    s.push_back(step(111, db::Role::Main, u"1394/11"_s).addColumns(u"Res_tblVariz"_s, {{u"txtCodeTaraf"_s, OldType::Long}, {u"txtNameTaraf"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_tblVariz"_s, {{u"txtCodeTaraf"_s, qint64(0)}, {u"txtNameTaraf"_s, QString(u""_s)}}));
    // 1394 step 12
    s.push_back(step(112, db::Role::Main, u"1394/12"_s).addColumns(u"Tal_Qarardad"_s, {{u"DarsadPishbini"_s, OldType::Double}, {u"MablaghPishbini"_s, OldType::Double}})
        .setEveryRow(u"Tal_Qarardad"_s, {{u"DarsadPishbini"_s, qint64(0)}, {u"MablaghPishbini"_s, qint64(0)}}));
    // 1394 step 13
    s.push_back(step(113, db::Role::Main, u"1394/13"_s).addColumns(u"Res_tblAnbarSanad"_s, {{u"FlagHBinAnbar"_s, OldType::YesNo}, {u"FlagRBinAnbar"_s, OldType::YesNo}, {u"NameAnbarMaghsad"_s, OldType::Text, 255}, {u"CodeAnbarMaghsad"_s, OldType::Long}})
        .setEveryRow(u"Res_tblAnbarSanad"_s, {{u"FlagHBinAnbar"_s, false}, {u"FlagRBinAnbar"_s, false}, {u"NameAnbarMaghsad"_s, QString(u""_s)}, {u"CodeAnbarMaghsad"_s, qint64(0)}}));
    // 1394 step 14
    s.push_back(step(114, db::Role::Main, u"1394/14"_s).addColumns(u"Res_tblAnbarSanadSub"_s, {{u"FlagHBinAnbar"_s, OldType::YesNo}, {u"FlagRBinAnbar"_s, OldType::YesNo}, {u"NameAnbarMaghsad"_s, OldType::Text, 255}, {u"CodeAnbarMaghsad"_s, OldType::Long}})
        .setEveryRow(u"Res_tblAnbarSanadSub"_s, {{u"FlagHBinAnbar"_s, false}, {u"FlagRBinAnbar"_s, false}, {u"NameAnbarMaghsad"_s, QString(u""_s)}, {u"CodeAnbarMaghsad"_s, qint64(0)}}));
    // 1394 step 15
    s.push_back(step(115, db::Role::Main, u"1394/15"_s).addColumns(u"Tal_Qarardad"_s, {{u"MablaghMarjoee"_s, OldType::Double}})
        .setEveryRow(u"Tal_Qarardad"_s, {{u"MablaghMarjoee"_s, qint64(0)}}));
    // 1394 step 16
    s.push_back(step(116, db::Role::Main, u"1394/16"_s).addColumns(u"Res_tblGhaza"_s, {{u"txtGhazaMablagh3"_s, OldType::Double}, {u"txtGhazaMablagh4"_s, OldType::Double}})
        .setEveryRow(u"Res_tblGhaza"_s, {{u"txtGhazaMablagh3"_s, qint64(0)}, {u"txtGhazaMablagh4"_s, qint64(0)}}));
    // 1394 step 17
    s.push_back(step(117, db::Role::Main, u"1394/17"_s).addColumns(u"Res_tblMiz"_s, {{u"ZamanMin"_s, OldType::Long}, {u"DasteMiz"_s, OldType::Text, 255}, {u"IsRezerv"_s, OldType::YesNo}, {u"DateRezerv"_s, OldType::Text, 255}, {u"TimeRezervS"_s, OldType::Text, 255}, {u"TimeRezervE"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_tblMiz"_s, {{u"ZamanMin"_s, qint64(0)}, {u"DasteMiz"_s, QString(u""_s)}, {u"IsRezerv"_s, false}, {u"DateRezerv"_s, QString(u""_s)}, {u"TimeRezervS"_s, QString(u""_s)}, {u"TimeRezervE"_s, QString(u""_s)}}));
    // 1394 step 18
    s.push_back(step(118, db::Role::Main, u"1394/18"_s).createTable(u"Res_tblMizGroup"_s, {{u"IdGroupMIz"_s, OldType::Identity}, {u"CodeGroupMiz"_s, OldType::Long}, {u"DescGroupMiz"_s, OldType::Text, 255}}));
    // 1394 step 19
    s.push_back(step(119, db::Role::Main, u"1394/19"_s).createTable(u"Res_tblMizBusy"_s, {{u"IdMizBusy"_s, OldType::Identity}, {u"CodeDasteBusy"_s, OldType::Long}, {u"CodeMizBusy"_s, OldType::Long}, {u"DateS"_s, OldType::Text, 255}, {u"TimeS"_s, OldType::Text, 255}}));
    // 1394 step 20
    s.push_back(step(120, db::Role::Main, u"1394/20"_s).addColumns(u"Res_tblSetSoft"_s, {{u"chk21"_s, OldType::YesNo}, {u"chk22"_s, OldType::YesNo}, {u"chk23"_s, OldType::YesNo}, {u"chk24"_s, OldType::YesNo}, {u"chk25"_s, OldType::YesNo}, {u"chk26"_s, OldType::YesNo}, {u"chk27"_s, OldType::YesNo}, {u"chk28"_s, OldType::YesNo}, {u"chk29"_s, OldType::YesNo}, {u"chk30"_s, OldType::YesNo}})
        .setEveryRow(u"Res_tblSetSoft"_s, {{u"chk21"_s, false}, {u"chk22"_s, false}, {u"chk23"_s, false}, {u"chk24"_s, false}, {u"chk25"_s, false}, {u"chk26"_s, false}, {u"chk27"_s, false}, {u"chk28"_s, false}, {u"chk29"_s, false}, {u"chk30"_s, false}}));
    // 1394 step 21
    s.push_back(step(121, db::Role::Main, u"1394/21"_s).addColumns(u"Res_tblSefareshSub"_s, {{u"ValNoeCur"_s, OldType::Long}})
        .setEveryRow(u"Res_tblSefareshSub"_s, {{u"ValNoeCur"_s, qint64(1)}}));
    // 1394 step 22
    s.push_back(step(122, db::Role::Main, u"1394/22"_s).addColumns(u"Res_tblSefaresh"_s, {{u"FaghedeKart"_s, OldType::YesNo}, {u"CalcKarmandi"_s, OldType::YesNo}})
        .setEveryRow(u"Res_tblSefaresh"_s, {{u"FaghedeKart"_s, false}, {u"CalcKarmandi"_s, false}}));
    // 1394 step 23
    s.push_back(step(123, db::Role::Main, u"1394/23"_s).createTable(u"Res_tblMoshtariSub"_s, {{u"IdMoshtariSub"_s, OldType::Identity}, {u"R_IdMoshtari"_s, OldType::Long}, {u"NameSub"_s, OldType::Text, 255}, {u"NesbatSub"_s, OldType::Text, 255}}));
    // 1394 step 24
    s.push_back(step(124, db::Role::Main, u"1394/24"_s).createTable(u"Res_tblBedBes"_s, {{u"IDBedBes"_s, OldType::Identity}, {u"txtR_CodeMoshtari"_s, OldType::Long}, {u"txtR_NameMoshtari"_s, OldType::Text, 255}, {u"txtDateFactor"_s, OldType::Text, 255}, {u"txtNumFactor"_s, OldType::Long}, {u"txtCurFactor"_s, OldType::Double}, {u"OptNoe"_s, OldType::Byte}, {u"chkPardakhtShod"_s, OldType::YesNo}, {u"NumberFP"_s, OldType::Long}, {u"DateFP"_s, OldType::Text, 255}}));
    // 1394 step 25
    s.push_back(step(125, db::Role::Main, u"1394/25"_s).createTable(u"Res_tblGuestHamrah"_s, {{u"idHamrah"_s, OldType::Identity}, {u"R_IdGuest"_s, OldType::Long}, {u"NameHamrah"_s, OldType::Text, 255}, {u"CodeMelliHamrah"_s, OldType::Text, 12}, {u"ShomareShHamrah"_s, OldType::Text, 12}, {u"DateTavalodHamrah"_s, OldType::Text, 10}, {u"NesbatHamrah"_s, OldType::Text, 50}, {u"DescHamrah"_s, OldType::Text, 255}}));
    // 1394 step 26
    s.push_back(step(126, db::Role::Main, u"1394/26"_s).createTable(u"Tal_QarardadSubMenu"_s, {{u"IdMenuSub"_s, OldType::Identity}, {u"R_IdGhardad"_s, OldType::Long}, {u"Radif"_s, OldType::Long}, {u"CodeKala"_s, OldType::Long}, {u"NameKala"_s, OldType::Text, 255}, {u"MablaghVahed"_s, OldType::Double}, {u"TedadVahed"_s, OldType::Double}, {u"DarasadKala"_s, OldType::Double}, {u"MalaghCol"_s, OldType::Double}, {u"DescRadif"_s, OldType::Text, 255}, {u"MablaghSum"_s, OldType::Double}}));
    // 1394 step 27
    s.push_back(step(127, db::Role::Main, u"1394/27"_s).createTable(u"tbl_SetSMS"_s, {{u"IdSMS"_s, OldType::Identity}, {u"chkOnSMS"_s, OldType::YesNo}, {u"chkSendService"_s, OldType::YesNo}, {u"chkEzam"_s, OldType::YesNo}, {u"chkCur"_s, OldType::YesNo}, {u"chkTanx"_s, OldType::YesNo}, {u"txtPayamTanx"_s, OldType::Text, 255}, {u"chkBirthDay"_s, OldType::YesNo}, {u"txtPayamBirthDay"_s, OldType::Text, 255}, {u"chkNoService"_s, OldType::YesNo}, {u"txtDayNoService"_s, OldType::Text, 255}, {u"txtPayamNoSrvice"_s, OldType::Text, 255}, {u"txtHourAz"_s, OldType::Text, 255}, {u"txtHourTa"_s, OldType::Text, 255}, {u"txtSet1"_s, OldType::Text, 255}, {u"txtSet2"_s, OldType::Text, 255}, {u"txtSet3"_s, OldType::Text, 255}, {u"txtSet4"_s, OldType::Text, 255}, {u"cmbSystem"_s, OldType::Text, 255}, {u"AddressDataBase"_s, OldType::Text, 255}, {u"txtEzam"_s, OldType::Text, 255}}));
    // 1394 step 28
    s.push_back(step(128, db::Role::Main, u"1394/28"_s).addColumns(u"Tal_Qarardad"_s, {{u"MablaqTakhfifPer"_s, OldType::Double}, {u"MablaqTakhfifCo"_s, OldType::Double}})
        .setEveryRow(u"Tal_Qarardad"_s, {{u"MablaqTakhfifPer"_s, qint64(0)}, {u"MablaqTakhfifCo"_s, qint64(0)}}));
    // 1394 step 29
    s.push_back(step(129, db::Role::Main, u"1394/29"_s).addColumns(u"Res_tblSefaresh"_s, {{u"txtMobile"_s, OldType::Text, 255}, {u"txtNameTwo"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_tblSefaresh"_s, {{u"txtMobile"_s, QString(u""_s)}, {u"txtNameTwo"_s, QString(u""_s)}}));
    // 1394 step 30
    s.push_back(step(130, db::Role::Main, u"1394/30"_s).addColumns(u"tbl_SetSMS"_s, {{u"chkCurModir"_s, OldType::YesNo}, {u"chkDelModir"_s, OldType::YesNo}, {u"chkEditModir"_s, OldType::YesNo}, {u"chkInterModir"_s, OldType::YesNo}, {u"chkPeky"_s, OldType::YesNo}})
        .setEveryRow(u"tbl_SetSMS"_s, {{u"chkCurModir"_s, false}, {u"chkDelModir"_s, false}, {u"chkEditModir"_s, false}, {u"chkInterModir"_s, false}, {u"chkPeky"_s, false}}));
    // 1394 step 31
    s.push_back(step(131, db::Role::Main, u"1394/31"_s).addColumns(u"Tal_Taqvim"_s, {{u"chkRozColse"_s, OldType::YesNo}})
        .setEveryRow(u"Tal_Taqvim"_s, {{u"chkRozColse"_s, true}}));
    // 1394 step 32
    s.push_back(step(132, db::Role::Main, u"1394/32"_s).addColumns(u"Res_Address"_s, {{u"txtMobile"_s, OldType::Text, 20}})
        .setEveryRow(u"Res_Address"_s, {{u"txtMobile"_s, QString(u""_s)}}));
    // 1394 step 33
    s.push_back(step(133, db::Role::Main, u"1394/33"_s).addColumns(u"Res_tblPersonel"_s, {{u"txtMobile"_s, OldType::Text, 20}})
        .setEveryRow(u"Res_tblPersonel"_s, {{u"txtMobile"_s, QString(u""_s)}}));
    // 1394 step 34
    s.push_back(step(134, db::Role::Main, u"1394/34"_s).addColumns(u"Res_tblGhaza"_s, {{u"chkNoMaliyat"_s, OldType::YesNo}})
        .setEveryRow(u"Res_tblGhaza"_s, {{u"chkNoMaliyat"_s, false}}));
    // 1394 step 35
    s.push_back(step(135, db::Role::Main, u"1394/35"_s).addColumns(u"Res_Printer"_s, {{u"chkDesc1"_s, OldType::YesNo}, {u"chkDesc2"_s, OldType::YesNo}, {u"chkNumber"_s, OldType::YesNo}, {u"chkAddress"_s, OldType::YesNo}, {u"chkDescFactor"_s, OldType::YesNo}, {u"chkName"_s, OldType::YesNo}, {u"chkJozeCur"_s, OldType::YesNo}, {u"chkMiz"_s, OldType::YesNo}, {u"chkKarbar"_s, OldType::YesNo}, {u"FontNameT"_s, OldType::Text, 255}, {u"FontTypeT"_s, OldType::Text, 30}, {u"FontSizeT"_s, OldType::Double}, {u"FontNameDesc"_s, OldType::Text, 255}, {u"FontTypeDesc"_s, OldType::Text, 30}, {u"FontSizeDesc"_s, OldType::Double}, {u"FontNameD"_s, OldType::Text, 255}, {u"FontTypeD"_s, OldType::Text, 30}, {u"FontSizeD"_s, OldType::Double}, {u"DescZirName"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_Printer"_s, {{u"chkDesc1"_s, false}, {u"chkDesc2"_s, false}, {u"chkNumber"_s, false}, {u"chkAddress"_s, false}, {u"chkDescFactor"_s, false}, {u"chkName"_s, false}, {u"chkJozeCur"_s, false}, {u"chkMiz"_s, false}, {u"chkKarbar"_s, false}, {u"FontNameT"_s, QString(u"Tahoma"_s)}, {u"FontTypeT"_s, QString(u"Regular"_s)}, {u"FontSizeT"_s, qint64(8)}, {u"FontNameDesc"_s, QString(u"Tahoma"_s)}, {u"FontTypeDesc"_s, QString(u"Regular"_s)}, {u"FontSizeDesc"_s, qint64(8)}, {u"FontNameD"_s, QString(u"Tahoma"_s)}, {u"FontTypeD"_s, QString(u"Regular"_s)}, {u"FontSizeD"_s, qint64(8)}, {u"DescZirName"_s, QString(u""_s)}}));
    // 1394 step 36
    // The old defaults of this step also set a StartTime column that the
    // order table never had, which made them fail as a whole; without it the
    // existing orders get their defaults (settled with their couriers).
    s.push_back(step(136, db::Role::Main, u"1394/36"_s).addColumns(u"Res_tblSefaresh"_s, {{u"PeykCode"_s, OldType::Long}, {u"EndTime"_s, OldType::Text, 10}, {u"Duration"_s, OldType::Text, 10}, {u"TasviyehPeyk"_s, OldType::YesNo}, {u"txtTelMoshtari"_s, OldType::Text, 20}, {u"FindRec"_s, OldType::Long}})
        .setEveryRow(u"Res_tblSefaresh"_s, {{u"PeykCode"_s, qint64(0)}, {u"EndTime"_s, QString(u""_s)}, {u"Duration"_s, QString(u""_s)}, {u"TasviyehPeyk"_s, true}, {u"txtTelMoshtari"_s, QString(u""_s)}, {u"FindRec"_s, qint64(0)}}));
    // 1394 step 37
    s.push_back(step(137, db::Role::Main, u"1394/37"_s).addColumns(u"Tal_Qarardad"_s, {{u"chkPishF"_s, OldType::YesNo}})
        .setEveryRow(u"Tal_Qarardad"_s, {{u"chkPishF"_s, false}}));
    // 1394 step 38
    s.push_back(step(138, db::Role::Main, u"1394/38"_s).addColumns(u"Res_tblHazineh"_s, {{u"NameUser"_s, OldType::Text, 50}})
        .setEveryRow(u"Res_tblHazineh"_s, {{u"NameUser"_s, QString(u""_s)}}));
    // 1394 step 39
    s.push_back(step(139, db::Role::Main, u"1394/39"_s).createTable(u"Tal_CurQTalar"_s, {{u"IdCurTalar"_s, OldType::Identity}, {u"R_ID_QTalar"_s, OldType::Long}, {u"CodeMoshtari"_s, OldType::Double}, {u"NameMoshtari"_s, OldType::Text, 255}, {u"DateCurTalar"_s, OldType::Text, 20}, {u"CurTalar"_s, OldType::Double}, {u"TypeDaryaft"_s, OldType::Text, 50}, {u"DescDaryaft"_s, OldType::Text, 255}, {u"UserCode"_s, OldType::Long}, {u"UserName"_s, OldType::Text, 255}, {u"FindRec"_s, OldType::Long}}));
    // 1394 step 40
    s.push_back(step(140, db::Role::Main, u"1394/40"_s).addColumns(u"Res_tblGhaza"_s, {{u"CurTamam"_s, OldType::Double}})
        .setEveryRow(u"Res_tblGhaza"_s, {{u"CurTamam"_s, qint64(0)}}));
    // 1394 step 41
    s.push_back(step(141, db::Role::Main, u"1394/41"_s).addColumns(u"Res_tblSetSoft"_s, {{u"ChkPass"_s, OldType::YesNo}})
        .setEveryRow(u"Res_tblSetSoft"_s, {{u"ChkPass"_s, false}}));
    // 1394 step 42
    s.push_back(step(142, db::Role::Main, u"1394/42"_s).addColumns(u"Res_tblMoshtari"_s, {{u"ChkKart"_s, OldType::YesNo}, {u"txtNumberKart"_s, OldType::Text, 100}})
        .setEveryRow(u"Res_tblMoshtari"_s, {{u"ChkKart"_s, false}, {u"txtNumberKart"_s, QString(u""_s)}})
        .then(copyCardsToCustomers));
    // 1394 step 43
    // Where PINs are kept as text they are hashes: the default PIN is hashed.
    s.push_back(step(143, db::Role::Main, u"1394/43"_s)
                    .addColumns(u"Res_tblMoshtari"_s, {{u"txtPassMoshtari"_s, OldType::Double}})
                    .setEveryRow(u"Res_tblMoshtari"_s, {{u"txtPassMoshtari"_s, {}, StepValue::DefaultCustomerPin}}));
    // 1394 step 44
    s.push_back(step(144, db::Role::Main, u"1394/44"_s).createTable(u"Res_tblEtebarKasr"_s, {{u"IdKasr"_s, OldType::Identity}, {u"R_CodeMoshtari"_s, OldType::Double}, {u"CurKasr"_s, OldType::Double}, {u"DateKasr"_s, OldType::Text, 20}, {u"UserKasr"_s, OldType::Text, 100}, {u"TypeMahalKasr"_s, OldType::Text, 100}, {u"SaleMali"_s, OldType::Long}}));
    // 1394 step 45
    s.push_back(step(145, db::Role::Main, u"1394/45"_s).addColumns(u"Res_tblSetSoft"_s, {{u"cmbZamanCaller"_s, OldType::Double}})
        .setEveryRow(u"Res_tblSetSoft"_s, {{u"cmbZamanCaller"_s, qint64(1)}}));
    // 1395 step 1
    s.push_back(step(201, db::Role::Main, u"1395/01"_s)
                    .addColumns(u"Tal_Qarardad"_s, {{u"UserNewQ"_s, OldType::Text, 100}, {u"NewDateTimeQ"_s, OldType::Text, 100}, {u"UserEditQ"_s, OldType::Text, 100}, {u"EditDateTime"_s, OldType::Text, 100}})
                    .setEveryRow(u"Tal_Qarardad"_s, {{u"UserNewQ"_s, {}, StepValue::RunningUser}, {u"NewDateTimeQ"_s, QString(u""_s)}, {u"UserEditQ"_s, {}, StepValue::RunningUser}, {u"EditDateTime"_s, QString(u""_s)}}));
    // 1395 step 2
    s.push_back(step(202, db::Role::Main, u"1395/02"_s).addColumns(u"Tal_CurQTalar"_s, {{u"NewDateTimeQ"_s, OldType::Text, 100}})
        .setEveryRow(u"Tal_CurQTalar"_s, {{u"NewDateTimeQ"_s, QString(u""_s)}}));
    // 1395 step 3
    s.push_back(step(203, db::Role::Main, u"1395/03"_s).addColumns(u"tbl_SetSMS"_s, {{u"chkEdit"_s, OldType::YesNo}})
        .setEveryRow(u"tbl_SetSMS"_s, {{u"chkEdit"_s, false}}));
    // 1395 step 4
    s.push_back(step(204, db::Role::Main, u"1395/04"_s).addColumns(u"Res_GroupWork"_s, {{u"chkMaliyat"_s, OldType::YesNo}, {u"chkService"_s, OldType::YesNo}, {u"txtDarsad"_s, OldType::Double}, {u"chkNoEshterak"_s, OldType::YesNo}, {u"CodeEshterak"_s, OldType::Double}, {u"lblEshterak"_s, OldType::Text, 255}})
        .setEveryRow(u"Res_GroupWork"_s, {{u"chkMaliyat"_s, false}, {u"chkService"_s, false}, {u"txtDarsad"_s, qint64(0)}, {u"chkNoEshterak"_s, false}, {u"CodeEshterak"_s, qint64(0)}, {u"lblEshterak"_s, QString(u""_s)}}));
    // 1395 step 5
    s.push_back(step(205, db::Role::CallerId, u"1395/05"_s).addColumns(u"Res_CallerIDSave"_s, {{u"txtAddress"_s, OldType::Text, 255}, {u"SumKharid"_s, OldType::Double}, {u"LastKharid"_s, OldType::Text, 20}})
        .setEveryRow(u"Res_CallerIDSave"_s, {{u"txtAddress"_s, QString(u""_s)}, {u"SumKharid"_s, qint64(0)}, {u"LastKharid"_s, QString(u""_s)}}));
    // 1395 step 6
    s.push_back(step(206, db::Role::Main, u"1395/06"_s).createTable(u"Tal_ZamanMarasem"_s, {{u"idZaman"_s, OldType::Identity}, {u"NameZaman"_s, OldType::Text, 20}, {u"TimeStart"_s, OldType::Text, 5}, {u"TimeEnd"_s, OldType::Text, 5}}));
    // 1395 step 7
    s.push_back(step(207, db::Role::Main, u"1395/07"_s).addColumns(u"Res_tblVariz"_s, {{u"txtCurBardasht"_s, OldType::Double}, {u"FlagBardasht"_s, OldType::YesNo}, {u"CodeSandgh"_s, OldType::Long}, {u"NameSandoq"_s, OldType::Text, 50}, {u"IdInsert"_s, OldType::Long}, {u"AzKodamSystem"_s, OldType::Text, 50}, {u"CodeUser"_s, OldType::Long}, {u"NameUser"_s, OldType::Text, 50}, {u"DateTimeUser"_s, OldType::Text, 50}, {u"DelItem"_s, OldType::YesNo}, {u"SaleMali"_s, OldType::Long}, {u"NameUserDel"_s, OldType::Text, 50}, {u"DateTimeDel"_s, OldType::Text, 50}})
        .setEveryRow(u"Res_tblVariz"_s, {{u"txtCurBardasht"_s, qint64(0)}, {u"FlagBardasht"_s, false}, {u"CodeSandgh"_s, qint64(0)}, {u"NameSandoq"_s, QString(u""_s)}, {u"IdInsert"_s, qint64(0)}, {u"AzKodamSystem"_s, QString(u""_s)}, {u"CodeUser"_s, qint64(0)}, {u"NameUser"_s, QString(u""_s)}, {u"DateTimeUser"_s, QString(u""_s)}, {u"DelItem"_s, false}, {u"SaleMali"_s, qint64(0)}, {u"NameUserDel"_s, QString(u""_s)}, {u"DateTimeDel"_s, QString(u""_s)}}));
    // 1395 step 8
    s.push_back(step(208, db::Role::Main, u"1395/08"_s).addColumns(u"Res_tblVariz"_s, {{u"FindRec"_s, OldType::Long}})
        .setEveryRow(u"Res_tblVariz"_s, {{u"FindRec"_s, qint64(0)}}));
    // 1395 step 9
    s.push_back(step(209, db::Role::Main, u"1395/09"_s).addColumns(u"Tal_CurQTalar"_s, {{u"R_ID_Sandoq"_s, OldType::Long}})
        .setEveryRow(u"Tal_CurQTalar"_s, {{u"R_ID_Sandoq"_s, qint64(0)}}));
    // 1395 step 10
    s.push_back(step(210, db::Role::Main, u"1395/10"_s).addColumns(u"Res_tblHazineh"_s, {{u"R_ID_Sandoq"_s, OldType::Long}, {u"FindRec"_s, OldType::Long}})
        .setEveryRow(u"Res_tblHazineh"_s, {{u"R_ID_Sandoq"_s, qint64(0)}, {u"FindRec"_s, qint64(0)}}));
    // 1395 step 11
    s.push_back(step(211, db::Role::Main, u"1395/11"_s).addColumns(u"Res_tblHazineh"_s, {{u"txtCodeTalar"_s, OldType::Long}, {u"txtNameTalar"_s, OldType::Text, 150}})
        .setEveryRow(u"Res_tblHazineh"_s, {{u"txtCodeTalar"_s, qint64(0)}, {u"txtNameTalar"_s, QString(u""_s)}}));
    // 1395 step 12
    s.push_back(step(212, db::Role::Main, u"1395/12"_s).addColumns(u"Tal_Radirada"_s, {{u"ShameleMaliat"_s, OldType::YesNo}})
        .setEveryRow(u"Tal_Radirada"_s, {{u"ShameleMaliat"_s, false}}));
    // 1395 step 13
    s.push_back(step(213, db::Role::Main, u"1395/13"_s).addColumns(u"Res_tblSetSoft"_s, {{u"chkViewSum"_s, OldType::YesNo}})
        .setEveryRow(u"Res_tblSetSoft"_s, {{u"chkViewSum"_s, false}}));

    // A new step goes in just above this return, with a number that is not yet taken. Some entries
    // take part of their value from the run instead of the list: an empty value with a StepValue
    // kind, such as RunningUser in step 201, is a request that can only be answered once apply()
    // receives the upgrade context. A literal could not serve there, because the list is built at
    // registration. Steps 119 and 123 have a second definition in declareTables() in
    // Migrations.cpp with the same columns, so a change to either table has to be made in both
    // places.
    return s;
}

} // namespace

// Gives access to the one list of steps in the program. registerMigrations walks it and hands
// every entry to the schema registry, keeping a pointer to the entry for the moment the migration
// runs. Callers therefore depend on the address of the steps and not just on their content, and
// the return type is a reference to const for that reason: the list cannot grow or be reordered
// through it, either of which could move the entries.
const QVector<UpgradeStep> &upgradeSteps()
{
    // Built on the first call and kept until the program ends; C++ guarantees that this
    // initialisation happens once even when two threads arrive together. Filling it on demand also
    // avoids depending on the order in which the globals of different source files are
    // constructed.
    static const QVector<UpgradeStep> steps = build();
    // Must stay a reference to the static list. The migration functions hold the address of their
    // step and use it after registration has finished; with a returned copy, those addresses would
    // point into a temporary vector that is destroyed when the registering loop ends.
    return steps;
}

} // namespace tarvelo::maintenance

/*
 * Checks the account code picker from its rules up to its callers. presetFor turns a request
 * number into a starting level and the levels a user may switch to, CodePickerQuery lists and
 * filters the chart's codes, and FrmViewCode joins the two in a dialog that hands back the chosen
 * row. The tests take these in that order and end with the cash and definitions calls, which open
 * the dialog modally. Apart from the preset test, they share a small chart saved through
 * ChartService.
 */
#include "accounting/Screens.h"
#include "accounting/chart/ChartService.h"
#include "accounting/picker/CodePicker.h"
#include "accounting/picker/FrmViewCode.h"
#include "accounting/picker/PickerTexts.h"
#include "accounting/tests/ChartFixture.h"
#include "app/definitions/FrmRizData.h"
#include "cash/ui/Pickers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace tarvelo;
using namespace tarvelo::accounting;
using namespace tarvelo::accounting::picker;
using chart::Level;
using chart::PanelRow;

namespace {

PanelRow freshRow(const QString &code, const QString &description) { return {PanelRow::State::New, {}, code, description}; }

// The chart holds 101, 112 and 201 at Col, 0001 and 0012 under 101 at Moeen, and 000001 and 000002
// under 101 and 0001 at Tafsili. Joze and Markaz codes have no parent. Expected codes and row
// counts below depend on exactly these rows.
class PickerTest : public fixtures::ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        const chart::ChartService chart(session);
        // Answers yes to whatever savePanel asks, so no save stops at a question.
        const auto yes = [](const QString &) { return true; };
        // Saved from the top down, because the Moeen panel names 101 as its parent and the Tafsili
        // panel names 101 and 0001. The result must test false for a save that worked, and the
        // panel's version is read anew for each save.
        ASSERT_FALSE(chart.savePanel(Level::Col, {}, {freshRow("101", "موجودي نقد"), freshRow("112", "بانك ها"), freshRow("201", "حساب‌هاي پرداختني")}, yes, chart.panelVersion(Level::Col, {})));
        ASSERT_FALSE(chart.savePanel(Level::Moeen, {"101"}, {freshRow("0001", "صندوق"), freshRow("0012", "تنخواه")}, yes, chart.panelVersion(Level::Moeen, {"101"})));
        ASSERT_FALSE(chart.savePanel(Level::Tafsili, {"101", "", "0001", ""}, {freshRow("000001", "صندوق يك"), freshRow("000002", "صندوق دو")}, yes, chart.panelVersion(Level::Tafsili, {"101", "", "0001", ""})));
        // The search test needs these descriptions: one with quotes, one with a percent sign and
        // an underscore, one with the Arabic kaf and yeh.
        ASSERT_FALSE(chart.savePanel(Level::Joze, {}, {freshRow("000012", "شركت 'آلفا'"), freshRow("000120", "100%_ سود"), freshRow("000300", "كيان")}, yes, chart.panelVersion(Level::Joze, {})));
        ASSERT_FALSE(chart.savePanel(Level::Markaz, {}, {freshRow("000001", "آشپزخانه")}, yes, chart.panelVersion(Level::Markaz, {})));
    }
    // Keeps the codes in list order, so callers check sorting as well as filtering. Combined
    // levels join their parts without a separator: 101 and 0001 give 1010001.
    QStringList codes(PickLevel level, const PickSearch &search, const QString &col = {}, const QString &moeen = {})
    {
        QStringList out;
        for (const PickRow &r : CodePickerQuery(session).list(level, search, col, moeen))
            out << (isCombined(level) ? r.col + r.moeen + r.tafsili : r.code);
        return out;
    }
    // Runs `act` on the picker once it is shown modally.
    static void whenShown(const std::function<void(FrmViewCode *)> &act)
    {
        // A zero timer fires from the event loop, so act runs once the modal picker has started
        // its own. The lambda copies act, since whenShown has returned by then. With no picker
        // active, the assert leaves the lambda and act is not run.
        QTimer::singleShot(0, [act] {
            auto *picker = qobject_cast<FrmViewCode *>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            act(picker);
        });
    }
};

TEST(PickerPresets, RequestCodesChooseLevelAndOptions)
{
    using L = PickLevel;
    const QVector<L> generalOnly{L::Col}, voucherGeneral{L::Col, L::ColMoeen, L::ColMoeenTafsili};
    // Each entry groups requests that must give the same preset. The level alone would not tell
    // them apart: 1 and 24 both start on Col, but 1 also allows the two combined levels.
    struct Case {
        QVector<int> requests;
        L level;
        QVector<L> enabled;
    } cases[] = {
        {{1}, L::Col, voucherGeneral},
        {{2}, L::Moeen, {L::Moeen, L::ColMoeen, L::ColMoeenTafsili}},
        {{3}, L::Tafsili, {L::Tafsili, L::ColMoeen, L::ColMoeenTafsili}},
        {{24, 34, 40, 43, 50, 53, 60, 74, 84, 201}, L::Col, generalOnly},
        {{25, 35, 41, 44, 51, 54, 61, 75, 85, 202}, L::Moeen, {L::Moeen}},
        {{26, 36, 42, 45, 52, 55, 62, 76, 86, 203}, L::Tafsili, {L::Tafsili}},
        {{8, 9, 28, 77, 87, 204, 206, 207, 208}, L::Joze, {L::Joze}},
        {{4, 7, 27, 37, 47, 48, 57, 58, 64, 78, 88, 205, 231}, L::Markaz, {L::Markaz, L::Joze}},
        {{210, 215, 221, 222, 223}, L::ColMoeen, {L::ColMoeen, L::ColMoeenTafsili}},
        {{0, 100, 224, 255}, L::None, {L::Col, L::Moeen, L::Tafsili, L::Joze, L::Markaz, L::ColMoeen, L::ColMoeenTafsili}},
    };
    for (const Case &c : cases)
        for (int request : c.requests) {
            const PickerPreset p = presetFor(request);
            EXPECT_EQ(p.level, c.level) << request;
            EXPECT_EQ(p.enabled, c.enabled) << request;
        }
}

TEST_F(PickerTest, ListsSortAndSearchLiterally)
{
    // Description order by default, code order under code search.
    EXPECT_EQ(codes(PickLevel::Col, {}), (QStringList{"112", "201", "101"}));
    // The first search value switches to code search; after it come the texts for the Col, Moeen
    // and Tafsili codes and, last, the description.
    EXPECT_EQ(codes(PickLevel::Col, {true}), (QStringList{"101", "112", "201"}));
    // A code matches wherever the text occurs in it: 1 is found in all three, 12 just in 112.
    EXPECT_EQ(codes(PickLevel::Col, {true, "1"}), (QStringList{"101", "112", "201"}));
    EXPECT_EQ(codes(PickLevel::Col, {true, "12"}), (QStringList{"112"}));
    // Floating codes: six digits searched, quotes and LIKE characters literal, ي/ی alike.
    EXPECT_EQ(codes(PickLevel::Joze, {true, "0003"}), (QStringList{"000300"}));
    EXPECT_EQ(codes(PickLevel::Joze, {true, "0012"}), (QStringList{"000012", "000120"}));
    EXPECT_EQ(codes(PickLevel::Joze, {false, {}, {}, {}, "'آلفا'"}), (QStringList{"000012"}));
    EXPECT_EQ(codes(PickLevel::Joze, {false, {}, {}, {}, "%_"}), (QStringList{"000120"}));
    // As a LIKE wildcard the underscore would match all three descriptions; taken literally it
    // occurs in one.
    EXPECT_EQ(codes(PickLevel::Joze, {false, {}, {}, {}, "_"}), (QStringList{"000120"}));
    // Typed with the Persian kaf and yeh while the stored text has the Arabic ones; kaf must be
    // treated alike too.
    EXPECT_EQ(codes(PickLevel::Joze, {false, {}, {}, {}, QStringLiteral(u"کیان")}), (QStringList{"000300"}));
    // Lower levels need their parents.
    EXPECT_TRUE(codes(PickLevel::Moeen, {}).isEmpty());
    EXPECT_EQ(codes(PickLevel::Moeen, {true}, "101"), (QStringList{"0001", "0012"}));
    EXPECT_EQ(codes(PickLevel::Tafsili, {true}, "101", "0001"), (QStringList{"000001", "000002"}));
    // Combined levels: each subsidiary once, the boxes' conditions joined.
    EXPECT_EQ(codes(PickLevel::ColMoeen, {true}), (QStringList{"1010001", "1010012"}));
    // 10 is found in 101, and 12 in 0012 but not in 0001, so one of the two subsidiaries remains.
    EXPECT_EQ(codes(PickLevel::ColMoeen, {true, "10", "12"}), (QStringList{"1010012"}));
    EXPECT_EQ(codes(PickLevel::ColMoeenTafsili, {true, {}, {}, "2"}), (QStringList{"1010001000002"}));
    // Another year has no chart yet.
    session.fiscalYear = QStringLiteral("1404");
    EXPECT_TRUE(codes(PickLevel::ColMoeen, {true}).isEmpty());
    EXPECT_EQ(codes(PickLevel::Joze, {true}).size(), 3); // floating codes have no year
}

TEST_F(PickerTest, DialogPresetsAndHandsBackTheChosenRow)
{
    FrmViewCode general(session, 1, {}, {});
    EXPECT_TRUE(general.optCol->isChecked());
    EXPECT_TRUE(general.optColMoeen->isEnabled());
    EXPECT_FALSE(general.optJoze->isEnabled());
    EXPECT_EQ(general.rowCount(), 3);
    EXPECT_FALSE(general.txtSearchDesc->isHidden());
    // Row 2 is 101 because the dialog starts in description order: 112, 201, 101.
    general.DataGrid->setCurrentCell(2, 0);
    general.DataGrid_DblClick();
    ASSERT_TRUE(general.picked());
    EXPECT_EQ(general.picked()->code, QStringLiteral("101"));
    EXPECT_EQ(general.property("pickedCode").toString(), QStringLiteral("101"));
    EXPECT_EQ(general.result(), QDialog::Accepted);

    // Hall slot: a combined pick gives the joined code and description.
    FrmViewCode hall(session, 215, {}, {});
    EXPECT_TRUE(hall.optCode->isChecked());
    EXPECT_FALSE(hall.txtSearchMoeen->isHidden());
    EXPECT_FALSE(hall.optCol->isEnabled());
    hall.optColMoeenTafsili->setChecked(true);
    QTest::keyClicks(hall.txtSearchTafsili, "x2"); // letters dropped under code search
    EXPECT_EQ(hall.txtSearchTafsili->text(), QStringLiteral("2"));
    ASSERT_EQ(hall.rowCount(), 1);
    // The test selects no row here, so the double click has to take the single listed row by
    // itself.
    hall.DataGrid_DblClick();
    ASSERT_TRUE(hall.picked());
    EXPECT_EQ(hall.picked()->joinedCode, QStringLiteral("1010001000002"));
    EXPECT_EQ(hall.picked()->joinedDescription, QStringLiteral(u"موجودي نقد - صندوق - صندوق دو"));
    EXPECT_EQ(hall.picked()->level, PickLevel::ColMoeenTafsili);

    // Cost centre: the code box takes six digits; a search with no match hides the list and OK hands nothing.
    FrmViewCode centre(session, 4, {}, {});
    centre.optCode->setChecked(true);
    EXPECT_EQ(centre.txtSearchCol->maxLength(), 6);
    QTest::keyClicks(centre.txtSearchCol, "000009");
    EXPECT_EQ(centre.rowCount(), 0);
    centre.cmdSabt->click();
    EXPECT_FALSE(centre.picked());
    centre.txtSearchCol->setText("000001");
    EXPECT_EQ(centre.rowCount(), 1);

    // No preset: nothing listed until a level is chosen.
    FrmViewCode none(session, 100, {}, {});
    // Entered before a level is chosen, the text must still filter afterwards: it occurs in no
    // Joze description and in one of the three under Col.
    none.txtSearchDesc->setText(QStringLiteral(u"نقد"));
    EXPECT_EQ(none.rowCount(), 0);
    none.optJoze->setChecked(true);
    EXPECT_EQ(none.rowCount(), 0);
    none.optCol->setChecked(true);
    EXPECT_EQ(none.rowCount(), 1);
}

TEST_F(PickerTest, CashAndDefinitionsPickThroughTheRealPicker)
{
    registerScreens();
    // Armed before the pick call, which does not return until the picker closes. Code search
    // matters here: by description 0012 would come first, by code 0001 does, and the double click
    // takes the first row.
    whenShown([](FrmViewCode *p) {
        p->optCode->setChecked(true);
        p->DataGrid_DblClick();
    });
    EXPECT_EQ(cash::pickAccountCode(session, nullptr, 75, QStringLiteral("101")), std::optional<QString>(QStringLiteral("0001")));
    // Request 87 opens on Joze, where code order puts 000012 first.
    whenShown([](FrmViewCode *p) {
        p->optCode->setChecked(true);
        p->DataGrid_DblClick();
    });
    EXPECT_EQ(app::definitions::pickAccountCode(session, 87, {}, {}), std::optional<QString>(QStringLiteral("000012")));
    // Cancelling must give nullopt rather than an empty code, here and in the definitions call
    // below.
    whenShown([](FrmViewCode *p) { p->cmdCancel->click(); });
    EXPECT_EQ(cash::pickAccountCode(session, nullptr, 74), std::nullopt);
    whenShown([](FrmViewCode *p) { p->cmdCancel->click(); });
    EXPECT_EQ(app::definitions::pickAccountCode(session, 84, {}, {}), std::nullopt);
}

} // namespace

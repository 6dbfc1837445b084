/*
 * Tests the typed-date check through its returned text, its message boxes and the outcome it
 * remembers, then the same check attached to a real box that loses the focus. ScriptedMessages
 * stands in for the message boxes, so the tests can count them and read their kind, title and
 * text. The remembered outcome is shared between calls, so it is read straight after the call it
 * belongs to.
 */
#include "common/calendar/CalendarTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/ui/Messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tarvelo;
using namespace tarvelo::calendar;

TEST(DateCheck, MessagesAreTheProgramTexts)
{
    // The format message carries a zero-width non-joiner inside "ميباشد"; the
    // wording for parts below 1 a plain space.
    EXPECT_TRUE(texts::kBadDateFormat.contains(QString::fromUtf8("\xd9\x85\xd9\x8a\xe2\x80\x8c\xd8\xa8\xd8\xa7\xd8\xb4\xd8\xaf")));
    EXPECT_TRUE(texts::kBadDateBelowOne.endsWith(QString::fromUtf8("\xd9\x85\xd9\x8a \xd8\xa8\xd8\xa7\xd8\xb4\xd8\xaf")));
    // With the non-joiner turned into a blank the two messages must be equal, so a change to the
    // wording of just one of them fails here.
    EXPECT_EQ(QString(texts::kBadDateFormat).replace(QChar(0x200C), QLatin1Char(' ')), texts::kBadDateBelowOne);
}

TEST(DateCheck, AcceptsAndRejectsTypedDates)
{
    // The expected boxes: none, the format message, the below-one message, or the format message
    // followed by a second box with the text of a run-time error.
    enum Outcome { Accept, Format, BelowOne, FormatAndError };
    struct Case {
        QString typed;
        Outcome outcome;
        QString stored; // when accepted
        QString error = {}; // second box, when shown
    };
    const Case cases[] = {
        {"1402/05/09", Accept, "1402/05/09"},
        {"1402/5/9", Accept, "1402/05/09"}, // 8 characters: the short form reads it
        {"1402/5/19", Accept, "1402/05/19"},
        {"1402/10/1", Accept, "1402/10/01"},
        {"95/10/10", Accept, "1395/10/10"},
        {"95/1/1", Format, {}}, // 6 characters
        {"02/10/10", Format, {}}, // one-digit year once the zero falls away
        {"14020/1/01", Format, {}},
        {"1402-01-01", Format, {}},
        {"1402/06/31", Accept, "1402/06/31"},
        {"1402/07/31", Format, {}},
        {"1403/12/30", Accept, "1403/12/30"}, // a leap year
        {"1402/12/30", Format, {}}, // Esfand 30 only in leap years
        {"1402/12/29", Accept, "1402/12/29"},
        {"1402/13/01", Format, {}},
        {"1402/00/10", BelowOne, {}},
        {"1402/01/00", BelowOne, {}},
        {"0099/01/01", Accept, "99/01/01"}, // the long form does not count the year's digits
        {"1402/01-01", FormatAndError, {}, "تاريخ وارد شده صحيح نمي باشد"},
        {"99999/1/1", FormatAndError, {}, "عدد وارد شده در تاريخ بيش از حد مجاز مي باشد"},
        {"1402/ab/01", Format, {}},
        {"1402//0101", Format, {}},
        {"1402/01/011", Format, {}}, // 11 characters
        {"140/2/01/1", Format, {}},
        {"1402/1/1", Accept, "1402/01/01"},
        {QString::fromUtf8("\xdb\xb1\xdb\xb4\xdb\xb0\xdb\xb2/\xdb\xb5/\xdb\xb9"), Accept, "1402/05/09"}, // Persian digits
    };
    for (const Case &c : cases) {
        // New for each case, so the counts below belong to a single typed text.
        ui::ScriptedMessages messages;
        const QString result = CheckJalaliDate(c.typed);
        const std::string label = c.typed.toStdString();
        EXPECT_EQ(CheckedDateValid(), c.outcome == Accept) << label;
        if (c.outcome == Accept) {
            EXPECT_EQ(result, c.stored) << label;
            EXPECT_EQ(CheckedDateText(), c.stored) << label;
            EXPECT_EQ(messages.count(), 0) << label;
            continue;
        }
        EXPECT_EQ(result, QString()) << label;
        // first() needs a filled list, so an absent message has to end the test here.
        ASSERT_GE(messages.count(), 1) << label;
        const auto &first = messages.shown().first();
        EXPECT_EQ(first.kind, ui::Messages::Kind::Error) << label;
        EXPECT_EQ(first.title, ui::Messages::title()) << label;
        EXPECT_EQ(first.text, c.outcome == BelowOne ? texts::kBadDateBelowOne : texts::kBadDateFormat) << label;
        if (c.outcome == FormatAndError) {
            // The second box carries the description of the reading error: "1402/01-01" lacks its
            // second "/" and gets the text of number 5, "99999/1/1" exceeds 16 bits and gets that
            // of number 6.
            ASSERT_EQ(messages.count(), 2) << label;
            EXPECT_EQ(messages.lastText(), c.error) << label;
        } else {
            EXPECT_EQ(messages.count(), 1) << label;
        }
    }
}

// The two remembered values part ways on a rejection: the valid flag drops to false, while the
// text still holds the date accepted before it.
TEST(DateCheck, ARejectionKeepsTheLastAcceptedDate)
{
    ui::ScriptedMessages messages;
    // The later expectations mean nothing unless this date was accepted first, hence the ASSERT.
    ASSERT_EQ(CheckJalaliDate(QStringLiteral("1401/2/3")), QStringLiteral("1401/02/03"));
    EXPECT_EQ(CheckJalaliDate(QStringLiteral("1401/13/03")), QString());
    EXPECT_FALSE(CheckedDateValid());
    EXPECT_EQ(CheckedDateText(), QStringLiteral("1401/02/03"));
}

// Needs a second box in the same window, since the check runs when the focus moves away from the
// first.
TEST(DateCheck, DateBoxChecksWhenItLosesTheFocus)
{
    ui::ScriptedMessages messages;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *date = new QLineEdit(&window);
    date->setObjectName(QStringLiteral("txtDate"));
    auto *other = new QLineEdit(&window);
    layout->addWidget(date);
    layout->addWidget(other);
    QStringList accepted;
    attachDateCheck(date, true, [&](const QString &d) { accepted << d; });
    window.show();
    QApplication::setActiveWindow(&window);
    // Focus changes reach the boxes only in an active window, so the test stops here if it never
    // becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    struct Case {
        QString typed;
        QString shown; // the box's text afterwards
        bool keepsFocus;
        int messages;
    };
    const Case cases[] = {
        {"1402/5/9", "1402/05/09", false, 0},
        {"1402/13/9", "1402/13/9", true, 1},
        {"", "", false, 0},
    };
    // After the rejected case the date box still has the focus, and the next case starts from
    // there.
    for (const Case &c : cases) {
        messages.clear();
        accepted.clear();
        // The box must hold the focus before the text is set, or the move to the other box would
        // not be a loss of focus.
        date->setFocus();
        QApplication::processEvents();
        date->setText(c.typed);
        other->setFocus();
        // Lets pending focus events run, including a return of the focus to a rejected box, before
        // anything is compared.
        QApplication::processEvents();
        EXPECT_EQ(date->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(date->hasFocus(), c.keepsFocus) << c.typed.toStdString();
        EXPECT_EQ(messages.count(), c.messages) << c.typed.toStdString();
        // The check was attached with selectAllOnReject, so the rejected text must be selected as
        // a whole.
        if (c.keepsFocus)
            EXPECT_EQ(date->selectedText(), c.typed);
        // The callback gets the stored form, "1402/05/09" for "1402/5/9". The empty box shows no
        // message either but must not call it, so the message count alone cannot decide.
        EXPECT_EQ(accepted, c.messages == 0 && !c.typed.isEmpty() ? QStringList{c.shown} : QStringList{});
    }
}

/*
 * Taps the attendance sheet on a fixed day and checks the reward, the day count and what reaches
 * the disk. The stage sets the clock to 10 March 2026, so the cases differ in the count and the
 * day of the last claim.
 */
#include "persistence/online/attendance.h"

#include "online_stage.h"

namespace dornwick {

namespace {

class attendance_stage : public online_stage {
public:
    attendance_stage(int count, double last_claim) {
        state().attendance_count = count;
        state().attendance_day = last_claim;
        state().date = date_at({2026, 3, 10, 0, 0, 5});
        open<attendance_book>();
    }

    stage& tap_sheet() { return tap(the<attendance>()); }
};

} // namespace

TEST(attendance, pays_double_and_three_cash_once_a_calendar_day_and_saves_both_together) {
    // The last claim is 65 seconds old but falls on the day before, so the first tap pays and the
    // second doesn't.
    attendance_stage play{4, date_at({2026, 3, 9, 23, 59, 0})};
    play.tap_sheet();
    play.tap_sheet();
    EXPECT_EQ(play.state().gold, 60000);

    reload(play);
    EXPECT_EQ(play.state().attendance_count, 5);
    EXPECT_EQ(play.state().attendance_day, play.state().date);
    EXPECT_EQ(play.state().gold, 60000);
    EXPECT_EQ(play.state().cash, 3);
}

TEST(attendance, follows_the_month) {
    struct visit {
        int count;
        double last_claim;
        int after_one_tap;
        int after_two;
        whole cash;
    };
    // A count left from another month, or from March of another year, is cleared by the first tap,
    // and the second one pays: 5, 0, 1. A count of 0 has nothing to clear and pays at once. At 28
    // the sheet is full and pays nothing more.
    for (const auto& each : {
             visit{0, 0, 1, 1, 3},
             visit{5, date_at({2026, 2, 28}), 0, 1, 3},
             visit{5, date_at({2025, 3, 9}), 0, 1, 3},
             visit{0, date_at({2026, 2, 28}), 1, 1, 3},
             visit{27, date_at({2026, 3, 9}), 28, 28, 3},
             visit{28, date_at({2026, 3, 9}), 28, 28, 0},
         }) {
        SCOPED_TRACE(each.count);
        attendance_stage play{each.count, each.last_claim};
        EXPECT_EQ(saved_number(play.tap_sheet(), "attendance_count"), each.after_one_tap);
        EXPECT_EQ(saved_number(play.tap_sheet(), "attendance_count"), each.after_two);
        EXPECT_EQ(play.state().cash, each.cash);
    }
}

} // namespace dornwick

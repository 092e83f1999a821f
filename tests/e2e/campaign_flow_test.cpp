// A campaign as a player begins it: the country's text, the briefing under the campaign's name,
// the first mission won, the next mission announced and briefed.
#include <gtest/gtest.h>

#include <QThread>

#include "e2e/derived_data.h"
#include "e2e/e2e_session.h"
#include "e2e/flow_steps.h"
#include "e2e/screens.h"

namespace kestrane::e2e {
namespace {

// The first campaign of the list, USN SUNDRA, opens with PEARL HARBOR and goes on to CORAL SEA.
TEST(CampaignFlow, TheFirstMissionWonAnnouncesAndBriefsTheNext) {
    Session session;
    MakeOneTurnDefence(session.DataRoot());
    session.StartGame();

    MenuToSelection(session, at::MenuNewCampaign, at::DifficultyCaptain, CampaignSelectionShown);
    ChooseGameRow(session, 1);
    ClickAt(session, at::SelectionStart);
    E2E_EXPECT_SCREEN(session, CountryTextShown, "campaign-country-text", 15s);
    // The country's title in black at the top of the text.
    EXPECT_TRUE(InkIn(session.Screenshot(), 400, 126, 620, 140, {0, 0, 0}, 30));
    ClickAt(session, at::CountryTextOk);
    E2E_EXPECT_SCREEN(session, BriefingShown, "campaign-briefing", 20s);
    // The campaign's name stands top left in black, where a single mission shows none.
    const QImage first = session.Screenshot();
    EXPECT_TRUE(InkIn(first, 134, 102, 256, 116, {0, 0, 0}, 40));

    BriefingToBattle(session);
    session.Click(600, 300);
    ASSERT_TRUE(session.WaitFor([](const QImage& s) { return BattleShown(s) && !TurnMessageShown(s); }, 10s));
    ClickAt(session, at::BattleStand);
    E2E_EXPECT_SCREEN(session, VictoryEndShown, "campaign-end", 40s);
    ClickAt(session, at::EndOk);
    E2E_EXPECT_SCREEN(session, MessageOverEndShown, "campaign-message-55", 10s);
    session.Click(600, 300);
    E2E_EXPECT_SCREEN(session, BriefingShown, "campaign-next-briefing", 20s);
    // The same campaign's name over another mission's name and objective.
    const QImage next = session.Screenshot();
    const QRect campaignName(134, 100, 130, 20), missionName(386, 112, 240, 20), objective(386, 166, 260, 16);
    EXPECT_EQ(next.copy(campaignName), first.copy(campaignName));
    EXPECT_NE(next.copy(missionName), first.copy(missionName));
    EXPECT_NE(next.copy(objective), first.copy(objective));
    EXPECT_TRUE(session.GameRunning());
}

}  // namespace
}  // namespace kestrane::e2e

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigNumber.h"

namespace qv {

class Harness;

/// One campaign match of the scripted player.
struct MatchRecord {
    int level = 0;
    bool isWon = false;
    /// Virtual seconds from the first room to the result.
    double seconds = 0;
    /// The least health that the hero had left, as a share of its most.
    double lowestHealth = 1;
    /// What the player holds after the match, before the spending that follows it.
    BigNumber gold;
    int gems = 0;
    /// The hero's level, and the levels of the weapon and armour worn.
    int heroLevel = 0, weaponLevel = 0, armorLevel = 0;
    /// Empty, or where the match was given up as stuck.
    std::string stuck;
};

/// How a scripted player plays the campaign.
struct PlayStyle {
    /// Off: it only plays, and keeps the equipment it started with.
    bool isSpending = true;
    /// It stops once it has passed this level...
    int lastLevel = 20;
    /// ...or played this many matches.
    int mostMatches = 120;
};

/// A new player that starts from the title of a fresh game and plays the campaign by the bot, level after level. It
/// follows the tutorial's pointer, gives up a revive, and plays a lost level again. Between matches it spends what
/// it has earned as a player would, by taps on the real screens: it claims quests and achievements, opens the boxes
/// that it owns or can pay for, puts on better pieces and upgrades what it wears, cheapest first. When it runs out of
/// energy it waits for the refill.
class NewPlayer {
public:
    NewPlayer(Harness& game, PlayStyle style);

    /// From the title until the last level is passed or the matches run out; the game must have started.
    std::vector<MatchRecord> PlayCampaign();

    /// Told of each match as soon as it ends.
    std::function<void(const MatchRecord&)> m_OnMatch;

    /// What the player has done between matches.
    struct Spending {
        int claims = 0, boxes = 0, piecesPutOn = 0, upgrades = 0;
    };
    const Spending& Spent() const { return m_Spent; }

private:
    /// In a battle scene: the bot fights to the result, and the player goes back to the menu.
    MatchRecord FinishMatch();
    void GoHomeFromTheResult(bool isWon);
    /// Taps what the tutorial points at until it points at nothing; true when that started a match.
    bool FollowTheTutorial();
    void Spend();
    void ClaimQuests();
    void OpenBoxes();
    void PutOnBetterPieces();
    void UpgradeWornPieces();
    void WaitForEnergy();
    void PlayLevel(int level);
    /// Taps the control once it can be tapped; false when it cannot be within a moment.
    bool TryTap(std::string_view query);
    void OpenTab(const char* tab);
    void CloseTopPopups();

    Harness& m_Game;
    PlayStyle m_Style;
    Spending m_Spent;
};

/// The figures of one run that the balance is judged by.
struct CampaignSummary {
    int matches = 0;
    int losses = 0;
    /// Matches up to and including the first win of the last level; 0 when it was never won.
    int matchesToPass = 0;
    /// Of levels 1 to 3, how many were won at the first try.
    int firstTryWinsOfFirstThree = 0;
    int highestLevelPassed = 0;
};

CampaignSummary Summarise(const std::vector<MatchRecord>& matches, int lastLevel);

}  // namespace qv

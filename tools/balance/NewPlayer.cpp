/*
 * Drives a scripted player through the campaign by taps on the game's screens, and reads the
 * profile and the match directly to decide what to tap. PlayCampaign loops: it waits for a battle,
 * lets FinishMatch see it through and bring the player home, then follows the tutorial or spends
 * and has PlayLevel start the next match. The spending steps find their controls by path, or by
 * scanning the interface for item cells, and wait for screens to settle between taps. Progress
 * lives in the profile rather than here; the object itself keeps only its style, its callback and
 * the tally of what it did.
 */
#include "balance/NewPlayer.h"

#include <algorithm>

#include "combat/heroes/Character.h"
#include "data/equipment/EquipmentItemData.h"
#include "data/equipment/OwnedEquipment.h"
#include "drive/Battles.h"
#include "drive/GameState.h"
#include "drive/Harness.h"
#include "engine/platform/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lift.h"
#include "match/IngameManager.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/heroes/CharacterProfileData.h"
#include "profile/tutorial/TutorialElement.h"
#include "ui/equipment/details/PopupItemDetails.h"
#include "ui/equipment/inventory/PieceOrder.h"
#include "ui/equipment/widgets/UIItem.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/SceneNames.h"
#include "ui/shell/levels/PopupSelectLevel.h"
#include "ui/shell/popups/PopupTutorial.h"

namespace qv {
namespace {

/// The longest match of world 1 takes the bot some five minutes; a stuck one is given up.
constexpr double MATCH_SECONDS = 900;
/// Screens slide and fade in; a tap lands where it is meant once they are still.
constexpr double SETTLE_SECONDS = 0.6;
/// How long the tutorial takes to point at its next control.
constexpr double POINTER_SECONDS = 3;
// The energy that WaitForEnergy wants to see in the profile before a level is chosen.
constexpr int MATCH_ENERGY = 10;
// OpenBoxes compares the gems with this and the next figure to decide whether a box can be paid
// for, and which kind.
constexpr int NORMAL_BOX_GEMS = 50;
constexpr int EPIC_BOX_GEMS = 300;
/// Enough for the longest row of quests or achievements.
constexpr int MOST_CLAIMS = 40;
// Caps the owned and paid boxes of one visit; the free one is opened outside that loop, so a visit
// opens 21 at most.
constexpr int MOST_BOXES = 20;
// One pass raises one piece by one level, so this also bounds the levels gained in one round of
// spending.
constexpr int MOST_UPGRADES = 200;
// Shared by the inventory list and the level map: a control that stays out of reach ends the
// search instead of hanging it.
constexpr int MOST_DRAGS = 12;

// Fetched anew at each call, so a reading taken after a tap sees the profile as it is then.
PlayerProfile& Profile() {
    return *ProfileManager::MyProfile();
}

// Null both before the GUI manager exists and when no popup is open; CloseTopPopups takes either
// as nothing left to close.
Ref<UICanvas> TopPopup() {
    const Ref<GUIManager> screens = GUIManager::Instance();
    return screens ? screens->GetCurrentPopup() : nullptr;
}

/// A match under way, not one that shows its result.
bool IsInBattle() {
    const Ref<IngameManager> match = IngameManager::Instance();
    return Engine::Get<Scenes>().ActiveName() == SceneName::CAMPAIGN && match && match->m_CurrentRoom &&
           !match->IsEndGame;
}

// The rect holds a corner in x and y and the size in z and w: (100, 40, 60, 20) gives the point
// (130, 50).
Vec2 CentreOf(const InspectedNode& node) {
    return {node.rect.x + node.rect.z / 2, node.rect.y + node.rect.w / 2};
}

/// The control that the tutorial points at, lifted above its overlay.
Ref<Node> Pointed() {
    // Markers are looked at only while a tutorial popup exists. Among them, the one whose node
    // carries a Lift is the one being pointed at.
    if (Node::FindAll<PopupTutorial>().empty()) return nullptr;
    for (const Ref<TutorialElement>& marker : Node::FindAll<TutorialElement>()) {
        if (marker->GetComponent<Lift>()) return marker->GetNode();
    }
    return nullptr;
}

/// What a piece adds to its wearer: a weapon its damage a second, an outfit its health and shield.
double Worth(const EquipmentItemData& piece) {
    if (const auto* weapon = dynamic_cast<const WeaponData*>(&piece)) {
        return weapon->GetAttackDamage().ToDouble() * weapon->GetRateOfFire();
    }
    return piece.GetHP().ToDouble() + piece.GetShieldPoint().ToDouble();
}

int WornID(const CharacterProfileData& hero, EquipmentType kind) {
    switch (kind) {
        case EquipmentType::WEAPON: return hero.GetEquippedWeaponInventoryID();
        case EquipmentType::ARMOR: return hero.GetEquippedArmorInventoryID();
        case EquipmentType::HELMET: return hero.GetEquippedHelmetInventoryID();
        case EquipmentType::WING: return hero.GetEquippedWingInventoryID();
        default: return -1;
    }
}

/// The worn pieces' slots on the inventory page.
constexpr std::pair<EquipmentType, const char*> SLOTS[] = {
    {EquipmentType::WEAPON, "PanelInventory.m_UIWeaponItem"},
    {EquipmentType::ARMOR, "PanelInventory.m_UIArmorItem"},
    {EquipmentType::HELMET, "PanelInventory.m_UIHelmetItem"},
    {EquipmentType::WING, "PanelInventory.m_UIWingItem"},
};

// Reads the profile as it stands, so FinishMatch calls it before any spending changes the gold,
// gems or levels. An empty weapon or armour slot is noted as level 0.
void NoteHolding(MatchRecord& record) {
    record.gold = Profile().GetGold();
    record.gems = Profile().GetGem();
    const auto hero = Profile().GetCharacterProfile(Profile().GetSelectedCharacterType());
    record.heroLevel = hero->lv;
    const auto levelOf = [&](EquipmentType kind) {
        const auto piece = Profile().GetEquipmentItemByInventoryID(WornID(*hero, kind));
        return piece ? piece->GetLevel() : 0;
    };
    record.weaponLevel = levelOf(EquipmentType::WEAPON);
    record.armorLevel = levelOf(EquipmentType::ARMOR);
}

// Has to run while the match is still loaded, since it reads the living enemies, the hero and the
// room from it. Positions are given on the floor plane, as x and z.
std::string DescribeStuck(int level) {
    std::string enemies;
    // Each entry brings its own leading space, so the list can follow the word "were" directly,
    // and an empty list is replaced by " none".
    for (const Ref<IngameObject>& enemy : LivingEnemies()) {
        enemies += fmt::format(" {} at ({:.1f}, {:.1f}) with {} health", enemy->ClassName(), enemy->Position().x,
                               enemy->Position().z, enemy->GetHP().ToString3());
    }
    const Ref<IngameManager> match = IngameManager::Instance();
    const Vec3 hero = match->CurrentCharacter()->Position();
    return fmt::format(
        "level {} was still going after {} s, in room {}; the hero was at ({:.1f}, {:.1f}), and the "
        "enemies were{}",
        level, MATCH_SECONDS, match->m_CurrentStageID, hero.x, hero.z, enemies.empty() ? " none" : enemies);
}

}  // namespace

NewPlayer::NewPlayer(Harness& game, PlayStyle style) : m_Game(game), m_Style(style) {}

std::vector<MatchRecord> NewPlayer::PlayCampaign() {
    std::vector<MatchRecord> matches;
    m_Game.WaitForScene(SceneName::TITLE);
    // A new player's first tap goes straight into level 1.
    m_Game.Tap("TapToStart");
    // The profile's lv stands for the levels passed so far. Both limits are tested before a match
    // is awaited, so a tutorial that has just started another one does not carry the player past
    // them.
    while (std::ssize(matches) < m_Style.mostMatches && Profile().lv < m_Style.lastLevel) {
        m_Game.WaitUntil([] { return IsInBattle(); }, "the match");
        matches.push_back(FinishMatch());
        // The reference points into the vector, whose next push_back may move its elements; a
        // listener that needs the record later should copy it.
        if (m_OnMatch) m_OnMatch(matches.back());
        // The first win hands the player to the tutorial, whose last step starts the next level.
        if (FollowTheTutorial()) continue;
        // The limits are tested again here because the steps below would otherwise spend once more
        // and start a match that no FinishMatch records.
        if (Profile().lv >= m_Style.lastLevel || std::ssize(matches) >= m_Style.mostMatches) break;
        if (m_Style.isSpending) Spend();
        // After a loss lv has not moved, so the same level comes up again: with lv 4, level 5 is
        // played until it is won.
        PlayLevel(std::min(Profile().lv + 1, m_Style.lastLevel));
    }
    return matches;
}

// Needs a match under way, since the level is read from the manager at once. The bot is switched
// on here and off again on both ways out, before the player heads home.
MatchRecord NewPlayer::FinishMatch() {
    MatchRecord record{.level = IngameManager::Instance()->GetCurrentLevel()};
    const double start = Time::Now();
    m_Game.SetBot(true);
    const auto isOver = [] { return IsOnTop(UIID::POPUP_WIN_LEVEL) || IsOnTop(UIID::POPUP_LOSE_LEVEL); };
    // Besides ending the wait, this predicate samples the hero's health each time it is polled, so
    // the record's minimum is built up while RunUntil runs. It also stops at the revive popup,
    // which comes before the result.
    const auto isDecided = [&] {
        if (const Ref<IngameManager> match = IngameManager::Instance()) {
            if (const Ref<Character> hero = match->CurrentCharacter()) {
                const double maxHP = hero->GetMaxHP().ToDouble();
                // A maximum of zero is skipped to avoid dividing by it. Health of 30 out of 120
                // lowers the share to 0.25, and healing back to 60 leaves it there.
                if (maxHP > 0) record.lowestHealth = std::min(record.lowestHealth, hero->GetHP().ToDouble() / maxHP);
            }
        }
        return isOver() || IsOnTop(UIID::POPUP_REVIVE);
    };
    if (!m_Game.RunUntil(isDecided, MATCH_SECONDS)) {
        // A player who can get no further gives up by the pause popup; the match counts as lost.
        record.stuck = DescribeStuck(record.level);
        // The clock is read before the taps that leave the match, so the way home is not counted
        // as play.
        record.seconds = Time::Now() - start;
        m_Game.SetBot(false);
        m_Game.Tap("PanelIngame.m_ButtonPause");
        m_Game.Tap("PopupPause.m_ButtonHome");
        m_Game.WaitForScene(SceneName::MENU);
        WaitUntilSettled(m_Game);
        m_Game.Wait(SETTLE_SECONDS);
        NoteHolding(record);
        return record;
    }
    record.seconds = Time::Now() - start;
    // Declining the revive leads on to the result popup, which the next wait expects; the time was
    // already taken above.
    if (IsOnTop(UIID::POPUP_REVIVE)) m_Game.Tap("PopupRevive.m_ButtonSkip");
    m_Game.WaitUntil(isOver, "the result");
    m_Game.SetBot(false);
    // Read while the result popup is still on top, because going home takes it away.
    record.isWon = IsOnTop(UIID::POPUP_WIN_LEVEL);
    GoHomeFromTheResult(record.isWon);
    NoteHolding(record);
    return record;
}

// Ends in the settled menu, except after a win at which the tutorial points somewhere: then it
// returns at once and leaves the next taps to FollowTheTutorial.
void NewPlayer::GoHomeFromTheResult(bool isWon) {
    if (!isWon) {
        m_Game.Tap("PopupLoseLevel/Window/Choices/Home");
    } else {
        m_Game.Wait(SETTLE_SECONDS);
        // The first win hands the player to the tutorial, which points the way from its free box onwards.
        if (m_Game.RunUntil([] { return static_cast<bool>(Pointed()); }, POINTER_SECONDS)) return;
        m_Game.Tap("PopupWinLevel.m_ButtonHome");
    }
    TakeTheWayHome(m_Game);
    m_Game.WaitForScene(SceneName::MENU);
    WaitUntilSettled(m_Game);
    m_Game.Wait(SETTLE_SECONDS);
}

bool NewPlayer::FollowTheTutorial() {
    WaitUntilSettled(m_Game);
    // Each round allows the tutorial three seconds to point at something or to start a match; when
    // neither happens, it is taken to have finished.
    while (m_Game.RunUntil([] { return static_cast<bool>(Pointed()) || IsInBattle(); }, POINTER_SECONDS)) {
        // Tested before the tap, since the wait may have ended because of a battle, with Pointed()
        // null and no path to tap.
        if (IsInBattle()) return true;
        m_Game.Tap(Pointed()->Path());
        m_Game.Wait(SETTLE_SECONDS);
        WaitUntilSettled(m_Game);
    }
    return IsInBattle();
}

// The order matters: boxes are opened before the inventory is searched, so that what they add can
// be worn, and upgrades come last, so that gold goes to the pieces just chosen.
void NewPlayer::Spend() {
    AnswerTheMenuOpening(m_Game, GiftAnswer::CLAIM);
    ClaimQuests();
    OpenBoxes();
    PutOnBetterPieces();
    UpgradeWornPieces();
    OpenTab("DashboardTab");
}

// Meant for controls that may rightly be missing, such as the free box or the Use button; callers
// branch on the answer. It waits up to 1.2 seconds for the control to be present, enabled and
// reachable.
bool NewPlayer::TryTap(std::string_view query) {
    const auto canTap = [&] {
        const std::optional<InspectedNode> node = m_Game.Find(query);
        return node && node->enabled && node->reachable;
    };
    if (!m_Game.RunUntil(canTap, SETTLE_SECONDS * 2)) return false;
    m_Game.Tap(query);
    return true;
}

void NewPlayer::OpenTab(const char* tab) {
    CloseTopPopups();
    // The tab of the page shown cannot be tapped.
    if (const std::optional<InspectedNode> shown = m_Game.Find(tab); shown && !shown->enabled) return;
    m_Game.Tap(tab);
    m_Game.Wait(SETTLE_SECONDS);
    // Whatever a tab offers on the way in, a tutorial's step among it, is followed first.
    FollowTheTutorial();
}

void NewPlayer::CloseTopPopups() {
    for (Ref<UICanvas> top = TopPopup(); top; top = TopPopup()) {
        m_Game.PressKey("Escape");
        m_Game.Wait(SETTLE_SECONDS);
        // If Escape leaves the same popup on top, it does not close that way, and pressing on
        // would loop forever.
        if (TopPopup() == top) break;
    }
}

void NewPlayer::ClaimQuests() {
    OpenTab("QuestTab");
    for (const char* list : {"Tabs/Daily", "Tabs/Achievements"}) {
        m_Game.Tap(list);
        m_Game.Wait(SETTLE_SECONDS);
        for (int claim = 0; claim < MOST_CLAIMS; ++claim) {
            // The interface is read afresh for every claim, since the last one may have changed or
            // moved the rows.
            const std::vector<InspectedNode> shown = m_Game.Ui();
            const auto ready = std::ranges::find_if(shown, [](const InspectedNode& node) {
                // The added slash makes the ending match whole path segments: "Row/Action/Claim"
                // and a bare "Action/Claim" fit, "Row/PreAction/Claim" does not.
                return node.button && node.enabled && node.reachable && ("/" + node.path).ends_with("/Action/Claim");
            });
            if (ready == shown.end()) break;
            m_Game.TapAt(CentreOf(*ready));
            ++m_Spent.claims;
            m_Game.Wait(SETTLE_SECONDS);
            if (m_Game.IsShown("PanelReward.OK")) m_Game.Tap("PanelReward.OK");
            m_Game.Wait(SETTLE_SECONDS);
        }
    }
}

void NewPlayer::OpenBoxes() {
    // Its own boxes first, then what the gems pay for: an epic box when they reach that far, else a normal one.
    const auto nextIsNormal = [] {
        const PlayerProfile& profile = Profile();
        if (profile.GetBoxNormalAmount() > 0) return true;
        // Reached only with no normal box in hand. An owned epic box goes next; with none, 350
        // gems choose an epic box and 120 a normal one.
        return profile.GetBoxEpicAmount() == 0 && !profile.IsEnoughtGem(EPIC_BOX_GEMS);
    };
    const auto canOpen = [] {
        const PlayerProfile& profile = Profile();
        return profile.GetBoxNormalAmount() > 0 || profile.GetBoxEpicAmount() > 0 ||
               profile.IsEnoughtGem(NORMAL_BOX_GEMS);
    };
    OpenTab("DashboardTab");
    m_Game.Tap("PanelDashboard.m_ButtonBox");
    m_Game.WaitUntil([] { return IsOnTop(UIID::POPUP_BOX); }, "the box screen");
    m_Game.Wait(SETTLE_SECONDS);
    // A normal box is free once in a while, for a video.
    if (TryTap("NormalCard/Info/Free/Watch")) {
        m_Game.WaitUntil([this] { return !m_Game.IsShown("AdvertScreen.m_ButtonClose"); }, "the end of the video",
                         Harness::PATIENCE * 2);
        m_Game.Wait(SETTLE_SECONDS * 4);
        ++m_Spent.boxes;
        TryTap("PopupBox.m_BackPanelNormal");
        m_Game.Wait(SETTLE_SECONDS);
    }
    // Both conditions are asked again for each box, as opening one uses up a box or gems. A
    // control that cannot be tapped ends the loop, and the box is counted only once Open has been
    // tapped.
    for (int box = 0; box < MOST_BOXES && canOpen(); ++box) {
        const bool isNormal = nextIsNormal();
        if (!TryTap(isNormal ? "PopupBox.m_OpenNormalPanel" : "PopupBox.m_OpenEpicPanel")) break;
        m_Game.Wait(SETTLE_SECONDS);
        if (!TryTap(isNormal ? "PanelNormal/Choices/Open" : "PanelEpic/Choices/Open")) break;
        ++m_Spent.boxes;
        m_Game.Wait(SETTLE_SECONDS * 4);
        if (!TryTap(isNormal ? "PopupBox.m_BackPanelNormal" : "PopupBox.m_BackPanelEpic")) break;
        m_Game.Wait(SETTLE_SECONDS);
    }
    // An inner panel goes back to the cards, and the cards' own arrow leaves the screen.
    TryTap("PopupBox.m_BackPanelNormal") || TryTap("PopupBox.m_BackPanelEpic");
    m_Game.Tap("PopupBox.m_ButtonClose");
    m_Game.WaitUntil([] { return !IsOnTop(UIID::POPUP_BOX); }, "the box screen to close");
    m_Game.Wait(SETTLE_SECONDS);
}

void NewPlayer::PutOnBetterPieces() {
    OpenTab("InventoryTab");
    const CharacterType hero = Profile().GetSelectedCharacterType();
    for (const auto& [kind, slot] : SLOTS) {
        // The worn piece is looked up again for every slot, because the pass before may have
        // changed what the hero wears.
        const auto wearer = Profile().GetCharacterProfile(hero);
        const auto worn = Profile().GetEquipmentItemByInventoryID(WornID(*wearer, kind));
        // Starting from the worn piece means that only a strictly better one replaces it; a tie
        // changes nothing. An empty slot takes the best piece that fits, even one worth nothing.
        std::shared_ptr<EquipmentItemData> best = worn;
        for (const InspectedNode& seen : m_Game.Ui()) {
            const Ref<UIItemMenu> cell = seen.node->GetComponent<UIItemMenu>();
            if (!cell) continue;
            const auto piece = Profile().GetEquipmentItemByInventoryID(cell->m_InventoryID);
            // Pieces in use are passed over, as are those of another kind or unfit for this hero.
            if (!piece || piece->GetEquipmentType() != kind || piece->IsUsing() || !FitsHero(*piece, hero)) continue;
            if (!best || Worth(*piece) > Worth(*best)) best = piece;
        }
        if (!best || best == worn) continue;
        // Its cell may lie further down the list.
        const Vec2 size = Engine::Get<Display>().Size();
        std::optional<InspectedNode> cell;
        // Looks first and drags after, so a cell already in reach needs no scrolling.
        for (int drag = 0; drag <= MOST_DRAGS; ++drag) {
            for (const InspectedNode& seen : m_Game.Ui()) {
                const Ref<UIItemMenu> each = seen.node->GetComponent<UIItemMenu>();
                if (each && each->m_InventoryID == best->GetInventoryID() && seen.reachable) cell = seen;
            }
            if (cell) break;
            // An upward drag over a fifth of the screen's height, from 850 to 650 on a screen 1000
            // high, brings lower rows into view.
            m_Game.Drag({size.x / 2, size.y * 0.85f}, {size.x / 2, size.y * 0.65f});
            m_Game.Wait(SETTLE_SECONDS);
        }
        if (!cell) continue;
        m_Game.TapAt(CentreOf(*cell));
        m_Game.WaitUntil([] { return IsOnTop(UIID::POPUP_ITEM_DETAILS); }, "the piece's details");
        m_Game.Wait(SETTLE_SECONDS);
        // Some pieces ask for a higher hero first, and offer no Use until then.
        if (TryTap("PopupItemDetails.m_ButtonUse")) {
            ++m_Spent.piecesPutOn;
            m_Game.Wait(SETTLE_SECONDS);
        }
        CloseTopPopups();
        FollowTheTutorial();
    }
}

void NewPlayer::UpgradeWornPieces() {
    OpenTab("InventoryTab");
    // One level at a time to whichever worn piece is cheapest to raise, as long as the purse allows.
    for (int upgrade = 0; upgrade < MOST_UPGRADES; ++upgrade) {
        const char* cheapest = nullptr;
        // Holds a real price only once cheapest is set, which is why the comparison below tests
        // cheapest first.
        BigNumber lowest;
        for (const auto& [kind, slot] : SLOTS) {
            const auto wearer = Profile().GetCharacterProfile(Profile().GetSelectedCharacterType());
            const auto worn = Profile().GetEquipmentItemByInventoryID(WornID(*wearer, kind));
            if (!worn || worn->IsMaxLevel()) continue;
            // The price is read from the details popup itself, so each pass opens and closes it
            // for every worn piece that is not at its highest level.
            m_Game.Tap(slot);
            m_Game.WaitUntil([] { return IsOnTop(UIID::POPUP_ITEM_DETAILS); }, "the piece's details");
            const auto details = GUIManager::Instance()->GetUICanvasByID<PopupItemDetails>(UIID::POPUP_ITEM_DETAILS);
            const BigNumber price = details->UpgradePrice();
            CloseTopPopups();
            // With 500 gold and prices of 300, 120 and 600, the second is picked. Equal prices
            // keep the earlier slot.
            if (price <= Profile().GetGold() && (!cheapest || price < lowest)) {
                cheapest = slot;
                lowest = price;
            }
        }
        if (!cheapest) return;
        const BigNumber before = Profile().GetGold();
        m_Game.Tap(cheapest);
        m_Game.WaitUntil([] { return IsOnTop(UIID::POPUP_ITEM_DETAILS); }, "the piece's details");
        m_Game.Wait(SETTLE_SECONDS);
        m_Game.Tap("PopupItemDetails.m_ButtonUpgrade");
        m_Game.Wait(SETTLE_SECONDS);
        CloseTopPopups();
        FollowTheTutorial();
        // Unchanged gold means that the upgrade did not go through; the next pass would pick the
        // same piece again, so the round ends here.
        if (Profile().GetGold() == before) return;
        ++m_Spent.upgrades;
    }
}

void NewPlayer::WaitForEnergy() {
    // A player who has run dry comes back once the energy has refilled.
    while (!Profile().IsEnoughEnergy(MATCH_ENERGY)) {
        // Skips a minute at least, so the loop still moves on when the reported time is zero or
        // very short.
        m_Game.Skip(std::max(Profile().GetTimeToFullEnergy(), 60.0));
        m_Game.Wait(1);
    }
}

// Expects the menu. Energy is awaited first, so that the battle button is pressed only with enough
// of it.
void NewPlayer::PlayLevel(int level) {
    WaitForEnergy();
    OpenTab("DashboardTab");
    AnswerTheMenuOpening(m_Game, GiftAnswer::CLAIM);
    m_Game.Tap("PanelDashboard.m_ButtonBattle");
    m_Game.WaitUntil([] { return IsOnTop(UIID::POPUP_SELECT_LEVEL); }, "the level map");
    m_Game.Wait(SETTLE_SECONDS);
    const auto levels = GUIManager::Instance()->GetUICanvasByID<PopupSelectLevel>(UIID::POPUP_SELECT_LEVEL);
    // The map opens on the next level to play; another is scrolled to and chosen first. A second tap on the chosen
    // node would play it.
    if (levels->CurrentLevel() != level) {
        const std::string node = "UIWorld_1/Level" + std::to_string(level);
        const Vec2 size = Engine::Get<Display>().Size();
        const auto isReachable = [&] {
            const std::optional<InspectedNode> found = m_Game.Find(node);
            return found && found->reachable && found->enabled;
        };
        for (int drag = 0; drag < MOST_DRAGS && !isReachable(); ++drag) {
            // Rects grow downwards. A node at 800 on a screen 1000 high is dragged for from 700 up
            // to 300; one in the upper half, or not found, the other way.
            const bool isBelow = m_Game.Find(node) && m_Game.Find(node)->rect.y > size.y / 2;
            const float from = isBelow ? 0.7f : 0.3f, to = isBelow ? 0.3f : 0.7f;
            m_Game.Drag({size.x / 2, size.y * from}, {size.x / 2, size.y * to});
            m_Game.Wait(SETTLE_SECONDS * 2);
        }
        m_Game.Tap(node);
        m_Game.Wait(SETTLE_SECONDS);
    }
    m_Game.Tap("PopupSelectLevel.m_ButtonPlay");
    m_Game.WaitUntil([] { return IsInBattle(); }, "the match", Harness::PATIENCE * 2);
    // Guards the records: a match of another level would be counted under the wrong one, so the
    // run is stopped instead.
    if (IngameManager::Instance()->GetCurrentLevel() != level) {
        throw std::runtime_error(fmt::format("level {} was chosen, but level {} began", level,
                                             IngameManager::Instance()->GetCurrentLevel()));
    }
}

// Matches must be in the order played. Level 1 won, level 2 lost and then won, with 2 as the last
// level, gives 3 matches, 1 loss, 1 first-try win and 3 matches to pass.
CampaignSummary Summarise(const std::vector<MatchRecord>& matches, int lastLevel) {
    CampaignSummary summary{.matches = static_cast<int>(matches.size())};
    std::map<int, int> tries;
    for (const MatchRecord& match : matches) {
        // Raised before the tests below, so a count of 1 there means the first attempt at that
        // level.
        ++tries[match.level];
        if (!match.isWon) ++summary.losses;
        if (match.isWon) summary.highestLevelPassed = std::max(summary.highestLevelPassed, match.level);
        if (match.isWon && match.level <= 3 && tries[match.level] == 1) ++summary.firstTryWinsOfFirstThree;
        if (match.isWon && match.level == lastLevel && summary.matchesToPass == 0) {
            // The loop variable refers to the vector's own element, so the distance from its start
            // is the index: the third match gives 2 + 1 = 3.
            summary.matchesToPass = static_cast<int>(&match - matches.data()) + 1;
        }
    }
    return summary;
}

}  // namespace qv

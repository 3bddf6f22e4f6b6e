#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/App.h"
#include "data/GameData.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "drive/Openers.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "match/IngameManager.h"
#include "meta/gifts/PopupOnlineReward.h"
#include "profile/ProfileManager.h"
#include "profile/achievements/AchievementManager.h"
#include "support/SeededProfiles.h"
#include "ui/equipment/heroes/UIPanelHeroSelector.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"
#include "ui/shell/hud/PanelIngame.h"
#include "ui/shell/hud/UIIngameNotification.h"
#include "ui/shell/widgets/UIGameText.h"

namespace qv {
namespace {

constexpr glm::ivec2 USUAL{540, 960};
constexpr glm::ivec2 TALL{540, 1200};
constexpr double ENTRANCE_SECONDS = 2.5;
/// How often the hunter page looks again at what unlocks a hunter.
constexpr double UNLOCK_CHECK_SECONDS = 0.6;
/// What the game logs when a text id has no text in the language.
constexpr std::string_view NO_TEXT = ": no text ";
/// Shorter runs of letters are marks ("Lv", "HP") rather than words.
constexpr size_t SHORTEST_WORD = 3;
/// The sprite of the mark on a corner that calls for a look.
constexpr std::string_view BADGE = "badge";

/// In window pixels, as the driver tells them.
bool Overlap(const Vec4& a, const Vec4& b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

/// Whether the round mark drawn in the first rectangle reaches into the second; the rim of the mark and the outline
/// of the letters may touch.
bool DiscMeets(const Vec4& square, const Vec4& rect) {
    constexpr float RIM = 0.85f;
    const Vec2 centre{square.x + square.z / 2, square.y + square.w / 2};
    const Vec2 nearest = glm::clamp(centre, Vec2(rect.x, rect.y), Vec2(rect.x + rect.z, rect.y + rect.w));
    return glm::distance(centre, nearest) < RIM * std::min(square.z, square.w) / 2;
}

std::string Text(const Vec4& rect) {
    return fmt::format("{} {} {}x{}", rect.x, rect.y, rect.z, rect.w);
}

/// Of the node's own rectangle, or of a part of it given in the node's own space.
Vec4 WindowRectOf(const Node& node, std::optional<Rect> part = {}) {
    const Ref<RectTransform> transform = node.GetComponent<RectTransform>();
    const Rect bounds = part ? Project(node.WorldMatrix(), *part) : transform->WorldRect();
    const Vec2 corner = Canvas::ToWindow(bounds.At({0, 1}));
    return {corner, Canvas::ToWindow(bounds.At({1, 0})) - corner};
}

struct Viewing {
    LANGUAGE_ID language;
    glm::ivec2 size;
};

// Each language at each size is a test of its own, so that ctest runs them side by side.
std::vector<Viewing> Viewings() {
    std::vector<Viewing> viewings;
    for (const glm::ivec2& size : {USUAL, TALL}) {
        for (const LANGUAGE_ID language : EnumValues<LANGUAGE_ID>()) {
            if (language != LANGUAGE_ID::CNT) viewings.push_back({language, size});
        }
    }
    return viewings;
}

std::string LowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

/// The runs of Latin letters in a text, lower-cased.
std::vector<std::string> LatinWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i <= text.size(); ++i) {
        const char letter = i < text.size() ? text[i] : ' ';
        if (std::isalpha(static_cast<unsigned char>(letter))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            continue;
        }
        if (word.size() >= SHORTEST_WORD) words.push_back(word);
        word.clear();
    }
    return words;
}

std::set<std::string> WordsOfTexts(LANGUAGE_ID language) {
    std::set<std::string> words;
    for (const LanguageInfo& info : GameData::Instance()->GetLanguageList()) {
        if (info.languageID != language) continue;
        const Json table = Assets::ReadJson("texts/" + info.fileName + ".json");
        for (const Json& row : table.Items()) {
            const Json* text = row.Find("Text");
            if (!text || !text->IsString()) continue;
            for (std::string& word : LatinWords(text->AsString())) words.insert(std::move(word));
        }
    }
    return words;
}

/// The words of the English texts that the language's own texts never use. A label that holds one of them was left
/// in English: code wrote it before the language changed, or wrote English of its own.
std::set<std::string> EnglishOnlyWords(LANGUAGE_ID language) {
    if (language == LANGUAGE_ID::EN) return {};
    std::set<std::string> words = WordsOfTexts(LANGUAGE_ID::EN);
    for (const std::string& own : WordsOfTexts(language)) words.erase(own);
    return words;
}

void GatherTexts(const Json& json, std::vector<std::string>& texts) {
    if (json.IsString()) {
        texts.push_back(LowerCase(json.AsString()));
    } else if (json.IsArray()) {
        for (const Json& item : json.Items()) GatherTexts(item, texts);
    } else if (json.IsObject()) {
        for (const Json::Member& member : json.Members()) GatherTexts(member.value, texts);
    }
}

/// What the game shows as its tables give it, the same in every language, lower-cased: the names of equipment and
/// of drones; and the game's own name.
std::vector<std::string> TableTexts() {
    std::vector<std::string> texts = LatinWords(App::TITLE);
    for (const std::string& path : Assets::List("tables")) GatherTexts(Assets::ReadJson(path), texts);
    const Json drones = Assets::ReadJson("tables/Drone.json");
    for (const Json& row : drones.Items()) {
        const DroneDataConfig* drone = GameData::Instance()->GetDroneConfigData(row.Find("ID")->AsInt());
        if (!drone) continue;
        texts.push_back(LowerCase(drone->GetName()));
        texts.push_back(LowerCase(drone->GetDescription()));
    }
    return texts;
}

/// Those and what the save holds (a mail keeps the words that it was written in), longest first.
std::vector<std::string> GivenTexts(std::vector<std::string> texts) {
    GatherTexts(Json::Parse(ProfileManager::MyProfile()->ToJsonString()), texts);
    std::erase_if(texts, [](const std::string& text) { return LatinWords(text).empty(); });
    std::ranges::sort(texts, std::greater{}, &std::string::size);
    return texts;
}

/// Opens every screen in each language, after the game has started in English, as a player who changes the language
/// in the settings does.
class ScreensIn : public testing::TestWithParam<Viewing> {
protected:
    explicit ScreensIn(std::string_view profile) {
        SeedFixtureProfile(m_Game, profile);
        m_Game.Start();
        WaitUntilSettled(m_Game);
        m_EnglishOnly = EnglishOnlyWords(GetParam().language);
    }

    // A text id that the language lacks shows as a blank, wherever code or a template asks for it.
    void TearDown() override {
        for (const LogLine& line : m_Game.TakeLog()) {
            EXPECT_THAT(line.text, testing::Not(testing::HasSubstr(NO_TEXT))) << "a label shows nothing";
        }
    }

    void ExpectPresentable(const Node& screen) {
        m_Game.Wait(ENTRANCE_SECONDS);
        int shown = 0;
        for (const InspectedNode& seen : m_Game.Ui()) {
            if (!seen.node->IsWithin(screen)) continue;
            ++shown;
            const Ref<Label> label = seen.node->GetComponent<Label>();
            if (label && label->LacksGlyph()) {
                ADD_FAILURE() << seen.path << " has no glyph for a character of \"" << seen.text << '"';
            } else {
                EXPECT_FALSE(seen.overflow) << seen.path << " cannot hold \"" << seen.text << '"';
            }
            EXPECT_FALSE(IsInEnglish(seen.text)) << seen.path << " is in English: \"" << seen.text << '"';
            // What a list holds is reached by scrolling.
            const bool mustBeInReach = seen.button && seen.enabled && !seen.node->GetComponentInParent<ScrollView>();
            EXPECT_TRUE(seen.reachable || !mustBeInReach) << seen.path << " is out of reach";
        }
        EXPECT_GT(shown, 0) << screen.Name() << " shows nothing";
        ExpectTheFoldedNoticeHidesNothing(screen);
        ExpectBadgesCoverNoText(screen);
        ExpectWordsApart(screen);
        for (const Ref<UIGameText>& caption : screen.GetComponentsInChildren<UIGameText>()) {
            EXPECT_NE(caption->GetComponent<Label>()->Text(), "") << caption->Self().Path() << " is blank";
        }
    }

    /// The icon that the notice of failed saves folds to stays over every screen for as long as saving fails, so it
    /// may hide no control and no words of any.
    void ExpectTheFoldedNoticeHidesNothing(const Node& screen) {
        const Ref<Node> banner = Node::FindByName("SaveNotice")->FindChild("Banner");
        const Ref<Node> card = banner->FindChild("Card");
        if (screen.IsWithin(*banner)) return;
        const std::vector<InspectedNode> seen = m_Game.Ui();
        const bool wasUp = banner->IsActiveSelf(), wasUnfolded = card->IsActiveSelf();
        banner->SetActive(true);
        card->SetActive(false);
        m_Game.Step();
        const Vec4 icon = WindowRectOf(*banner->FindChild("Icon"));
        card->SetActive(wasUnfolded);
        banner->SetActive(wasUp);
        for (const InspectedNode& each : seen) {
            // What scrolls may pass under it.
            if (!each.node->IsWithin(screen) || !each.reachable || each.node->GetComponentInParent<ScrollView>())
                continue;
            const Ref<Label> label = each.node->GetComponent<Label>();
            const bool isWords = label && !each.text.empty();
            const bool isAround = each.rect.x <= icon.x && each.rect.x + each.rect.z >= icon.x + icon.z &&
                                  each.rect.y <= icon.y && each.rect.y + each.rect.w >= icon.y + icon.w;
            if (!isWords && !(each.button && each.enabled && !isAround)) continue;
            const Vec4 area = isWords ? WindowRectOf(*each.node, label->TextArea()) : each.rect;
            EXPECT_FALSE(Overlap(icon, area)) << "the folded save notice at " << Text(icon) << " hides " << each.path
                                              << " \"" << each.text << "\" at " << Text(area);
        }
    }

    /// Whether words drawn before `later` lie under a picture that `later` is drawn on, such as a lock over a card.
    static bool IsCoveredBy(const Node& earlier, const Vec4& area, const Node& later) {
        for (const Node* cover = &later; cover && !earlier.IsWithin(*cover); cover = cover->Parent().Get()) {
            if (!cover->GetComponent<Image>()) continue;
            const Vec4 picture = WindowRectOf(*cover);
            if (picture.x <= area.x && picture.y <= area.y && picture.x + picture.z >= area.x + area.z &&
                picture.y + picture.w >= area.y + area.w)
                return true;
        }
        return false;
    }

    /// No words are drawn over other words. What scrolls may pass under what stays.
    void ExpectWordsApart(const Node& screen) {
        constexpr float TOUCH = 2;
        struct Words {
            const InspectedNode* seen;
            Vec4 area;
            bool scrolls;
        };
        std::vector<Words> all;
        const std::vector<InspectedNode> seen = m_Game.Ui();
        for (const InspectedNode& each : seen) {
            const Ref<Label> label = each.node->GetComponent<Label>();
            if (!label || each.text.empty() || !each.reachable || !each.node->IsWithin(screen)) continue;
            all.push_back({&each, WindowRectOf(*each.node, label->TextArea()),
                           static_cast<bool>(each.node->GetComponentInParent<ScrollView>())});
        }
        for (size_t i = 0; i < all.size(); ++i) {
            for (size_t j = i + 1; j < all.size(); ++j) {
                const Vec4 a = all[i].area, b = all[j].area;
                if (all[i].scrolls != all[j].scrolls) continue;
                if (IsCoveredBy(*all[i].seen->node, a, *all[j].seen->node)) continue;
                const float wide = std::min(a.x + a.z, b.x + b.z) - std::max(a.x, b.x);
                const float high = std::min(a.y + a.w, b.y + b.w) - std::max(a.y, b.y);
                EXPECT_FALSE(wide > TOUCH && high > TOUCH)
                    << all[i].seen->path << " \"" << all[i].seen->text << "\" meets " << all[j].seen->path << " \""
                    << all[j].seen->text << '"';
            }
        }
    }

    /// A badge sits on the corner of what it marks, and must leave the words around it readable. What scrolls may
    /// pass under the badge of a bar that stays.
    void ExpectBadgesCoverNoText(const Node& screen) {
        const std::vector<InspectedNode> seen = m_Game.Ui();
        for (const InspectedNode& mark : seen) {
            const Ref<Node> badge = mark.node->Parent();
            const Ref<Image> plate = badge ? badge->GetComponent<Image>() : Ref<Image>();
            if (!plate || plate->Sprite() != BADGE || !mark.node->IsWithin(screen) || !mark.reachable) continue;
            const Vec4 area = WindowRectOf(*badge);
            const bool scrolls = static_cast<bool>(badge->GetComponentInParent<ScrollView>());
            for (const InspectedNode& words : seen) {
                const Ref<Label> label = words.node->GetComponent<Label>();
                if (!label || words.text.empty() || !words.reachable || !words.node->IsWithin(screen) ||
                    words.node->IsWithin(*badge) ||
                    static_cast<bool>(words.node->GetComponentInParent<ScrollView>()) != scrolls)
                    continue;
                const Vec4 text = WindowRectOf(*words.node, label->TextArea());
                EXPECT_FALSE(DiscMeets(area, text))
                    << badge->Path() << " covers " << words.path << " \"" << words.text << '"';
            }
        }
    }

    bool HasEnglishWord(const std::string& text) const {
        return std::ranges::any_of(LatinWords(text),
                                   [&](const std::string& word) { return m_EnglishOnly.contains(word); });
    }

    bool IsInEnglish(const std::string& text) {
        if (!HasEnglishWord(text)) return false;
        if (m_TableTexts.empty()) m_TableTexts = TableTexts();
        std::string rest = LowerCase(text);
        for (const std::string& given : GivenTexts(m_TableTexts)) {
            for (size_t at = rest.find(given); at != std::string::npos; at = rest.find(given))
                rest.erase(at, given.size());
        }
        return HasEnglishWord(rest);
    }

    /// Picks the language as the settings do, where the player is; screens that are already up must follow.
    void SpeakTheLanguage() {
        const LANGUAGE_ID language = GetParam().language;
        if (GameData::GetCurrentLanguage() == language) return;
        GameData::SetCurrentLanguage(language);
        GameData::Instance()->LoadGameText(language);
    }

    void EnterTheMenu() {
        GoToMainMenu(m_Game);
        GUIManager::Instance()->HideAllUIPopup();
        SpeakTheLanguage();
    }

    void ExpectAllPresentable(Opener::Place place) {
        for (const Opener& opener : AllOpeners()) {
            if (opener.place != place) continue;
            SCOPED_TRACE(EnumName(opener.id));
            if (place == Opener::Place::MATCH) {
                SpeakTheLanguage();
                StartBattle(m_Game, {});
            } else {
                EnterTheMenu();
            }
            OpenScreen(m_Game, opener);
            ExpectPresentable(ScreenOf<UICanvas>(opener.id)->Self());
        }
    }

    /// Announces the first achievement, once the notice before it has gone, and answers the card of its notice.
    Ref<Node> AnnounceAnAchievement() {
        const auto& achievements = ProfileManager::MyProfile()->GetAchievementManager()->GetAchievements();
        EXPECT_FALSE(achievements.empty());
        if (achievements.empty()) return nullptr;
        m_Game.WaitUntil([] { return !GUIManager::Instance()->IsLockedNotify(); }, "the last notice to go");
        GameManager::Instance()->AddCompletedAchievement(achievements.front());
        m_Game.Step();
        const auto notice = Node::FindAll<UIIngameNotification>();
        EXPECT_EQ(notice.size(), 1u);
        return notice.empty() ? nullptr : notice.front()->Self().FindChild("Card");
    }

    static constexpr bool WHAT_SCROLLS_MAY_PASS = true;

    /// The card hides no words and no control of what lies below it on the screen whose path holds `below`.
    void ExpectTheNoticeHidesNothingOf(const Node& card, std::string_view below, bool scrollsMayPass = false) {
        const Vec4 area = WindowRectOf(card);
        for (const InspectedNode& seen : m_Game.Ui()) {
            if (seen.node->IsWithin(card) || seen.path.find(below) == std::string::npos) continue;
            if (seen.text.empty() && !seen.button) continue;
            if (scrollsMayPass && seen.node->GetComponentInParent<ScrollView>()) continue;
            EXPECT_FALSE(Overlap(area, seen.rect))
                << "the notice at " << Text(area) << " hides " << seen.path << " at " << Text(seen.rect);
        }
    }

    Harness m_Game{{.size = GetParam().size}};
    std::set<std::string> m_EnglishOnly;
    std::vector<std::string> m_TableTexts;
};

/// A player who has seen nearly everything.
class EveryScreen : public ScreensIn {
protected:
    EveryScreen() : ScreensIn("veteran") {}
};

TEST_P(EveryScreen, TheTitleFitsAndIsInReach) {
    SpeakTheLanguage();
    ExpectPresentable(*Node::FindByName("PanelStartMenu"));
}

TEST_P(EveryScreen, TheMenusFitAndAreInReach) {
    ExpectAllPresentable(Opener::Place::MENU);
}

TEST_P(EveryScreen, TheWorkshopPageFitsAndIsInReach) {
    EnterTheMenu();
    m_Game.Tap("CraftTab");
    ExpectPresentable(*Node::FindByName("PanelCrafting"));
}

TEST_P(EveryScreen, TheHunterPageFitsAndIsInReach) {
    EnterTheMenu();
    m_Game.Tap("InventoryTab");
    ExpectPresentable(*Node::FindByName("PanelInventory"));
}

TEST_P(EveryScreen, TheMatchScreensFitAndAreInReach) {
    ExpectAllPresentable(Opener::Place::MATCH);
}

// A win of a level passed before shows what a first win does not: the boxes left today beside the offer of one.
TEST_P(EveryScreen, TheVictoryOfALevelPassedBeforeFitsAndIsInReach) {
    SpeakTheLanguage();
    StartBattle(m_Game, {});
    ProfileManager::MyProfile()->ResetWinningBox();
    IngameManager::Instance()->WinLevel();
    ExpectPresentable(*Node::FindByName("PopupWinLevel"));
    EXPECT_TRUE(m_Game.IsShown("PopupWinLevel.m_TextRemainningWinBox"));
    EXPECT_TRUE(m_Game.IsShown("PopupWinLevel.m_ButtonAdsWinBox"));
    const Ref<Node> box = Node::FindByName("PopupWinLevel")->FindChild("Window")->FindChild("Box");
    const Ref<Node> hint = box->FindChild("Open")->FindChild("Words")->FindChild("Hint");
    const Vec4 words = WindowRectOf(*hint, hint->GetComponent<Label>()->TextArea());
    const Vec4 count = WindowRectOf(*box->FindChild("Count"));
    EXPECT_FALSE(Overlap(words, count)) << "the count at " << Text(count) << " covers the offer's words at "
                                        << Text(words);
}

// Pages and panels without a screen id, opened as a player opens them.
TEST_P(EveryScreen, TheQuestPageAndTheRewardPanelsFitAndAreInReach) {
    EnterTheMenu();
    m_Game.Tap("QuestTab");
    m_Game.Wait(1);
    const Ref<Node> page = Node::FindByName("PanelQuest");
    ASSERT_TRUE(page);
    const Node& quests = *page;
    ExpectPresentable(quests);
    m_Game.Tap("Tabs/Achievements");
    ExpectPresentable(quests);
    m_Game.Tap("DashboardTab");
    m_Game.Wait(1);
    m_Game.Tap("PanelDashboard.m_ButtonOnlineReward");
    m_Game.Wait(0.5);
    const auto online = GUIManager::Instance()->GetMainCanvas()->GetComponentInChildren<PopupOnlineReward>(true);
    ASSERT_TRUE(online);
    ExpectPresentable(online->Self());
    const Ref<Node> codes =
        GUIManager::GetPopupPrefabByName("PopupGiftCode").Instantiate(GUIManager::Instance()->GetMainCanvas());
    ExpectPresentable(*codes);
}

// The notice that progress cannot be saved lies over every scene for as long as saving fails: each reason fits, and
// neither the card nor the icon that it folds to hides a control or any of the match's figures.
TEST_P(EveryScreen, TheSaveNoticeFitsAndHidesNoControl) {
    const Ref<Node> notice = Node::FindByName("SaveNotice");
    ASSERT_TRUE(notice);
    const Ref<Node> banner = notice->FindChild("Banner");
    const std::vector<Ref<Node>> reasons = banner->FindChild("Card")->FindChild("Reasons")->Children();
    banner->SetActive(true);
    // Shown first in the language the game started in, the notice must follow the player's choice.
    SpeakTheLanguage();
    for (const Ref<Node>& reason : reasons) {
        SCOPED_TRACE(reason->Name());
        for (const Ref<Node>& other : reasons) other->SetActive(other == reason);
        ExpectPresentable(*banner);
    }

    const Ref<Node> card = banner->FindChild("Card");
    const Ref<Node> icon = banner->FindChild("Icon");
    const auto expectUncoveredBy = [&](const char* scene, const Node& shown) {
        const Vec4 area = WindowRectOf(shown);
        for (const InspectedNode& seen : m_Game.Ui()) {
            if (seen.node->IsWithin(*banner)) continue;
            // A tap anywhere on the title is still a tap around the notice.
            const bool isAround = seen.rect.x <= area.x && seen.rect.x + seen.rect.z >= area.x + area.z &&
                                  seen.rect.y <= area.y && seen.rect.y + seen.rect.w >= area.y + area.w;
            const bool matters = (seen.button && seen.enabled && seen.reachable && !isAround) ||
                                 seen.path.find("PanelIngame/") != std::string::npos;
            EXPECT_FALSE(matters && Overlap(area, seen.rect)) << scene << ": " << shown.Name() << " at " << Text(area)
                                                              << " hides " << seen.path << " at " << Text(seen.rect);
        }
    };
    const auto expectUncovered = [&](const char* scene) {
        m_Game.Wait(ENTRANCE_SECONDS);
        expectUncoveredBy(scene, *card);
        expectUncoveredBy(scene, *icon);
        card->SetActive(false);
        m_Game.Step();
        expectUncoveredBy(scene, *icon);
        card->SetActive(true);
    };
    expectUncovered("title");
    GoToMainMenu(m_Game);
    GUIManager::Instance()->HideAllUIPopup();
    expectUncovered("main menu");
    StartBattle(m_Game, {});
    expectUncovered("match");
}

// The notice of an achievement won comes in the fight, and may stay on over the victory that ends it: its words fit,
// and it hides neither the fight nor the match's figures, nor any words or control of the victory.
TEST_P(EveryScreen, TheAchievementNoticeFitsAndHidesNeitherTheFightNorAFigure) {
    SpeakTheLanguage();
    StartBattle(m_Game, {});
    const Ref<Node> inFight = AnnounceAnAchievement();
    ASSERT_TRUE(inFight);
    ExpectPresentable(*inFight);
    ExpectTheNoticeHidesNothingOf(*inFight, "PanelIngame/");
    const Rect fight = GUIManager::Instance()->GetPanelIngame()->PlayArea();
    const Rect card = inFight->GetComponent<RectTransform>()->WorldRect();
    EXPECT_TRUE(card.CutTo(fight).IsEmpty()) << "the notice reaches into the fight";

    IngameManager::Instance()->WinLevel();
    const Ref<Node> overVictory = AnnounceAnAchievement();
    ASSERT_TRUE(overVictory);
    m_Game.Wait(ENTRANCE_SECONDS);
    ExpectTheNoticeHidesNothingOf(*overVictory, "PopupWinLevel/");
}

// In the menu achievements are won in the windows opened from the hunter page, and the notice stays on while the
// player closes them and taps on to another page: over a page it hides no tab, and nothing but what scrolls under it;
// over a window nothing of the window, and when the window closes under it, again no tab.
TEST_P(EveryScreen, TheAchievementNoticeOverTheMenuHidesNoTab) {
    EnterTheMenu();
    for (const char* tab : {"InventoryTab", "CraftTab"}) {
        SCOPED_TRACE(tab);
        m_Game.Tap(tab);
        m_Game.Wait(ENTRANCE_SECONDS);
        const Ref<Node> onPage = AnnounceAnAchievement();
        ASSERT_TRUE(onPage);
        ExpectTheNoticeHidesNothingOf(*onPage, "PanelMainMenu/", WHAT_SCROLLS_MAY_PASS);
    }

    OpenScreen(m_Game, UIID::POPUP_ITEM_DETAILS);
    const Ref<Node> overWindow = AnnounceAnAchievement();
    ASSERT_TRUE(overWindow);
    m_Game.Wait(ENTRANCE_SECONDS);
    ExpectTheNoticeHidesNothingOf(*overWindow, "PopupItemDetails/");
    GUIManager::Instance()->HideAllUIPopup();
    m_Game.Step();
    ASSERT_TRUE(overWindow) << "the notice went before its window";
    ExpectTheNoticeHidesNothingOf(*overWindow, "PanelMainMenu/", WHAT_SCROLLS_MAY_PASS);
}

/// A player part of the way in, who meets what is still locked: the endless mode, three of the hunters, the modes.
class EveryLockedScreen : public ScreensIn {
protected:
    EveryLockedScreen() : ScreensIn("midgame") {}

    /// Where the hunter tabs are, in order.
    std::vector<Vec2> HunterTabs() const {
        std::vector<Vec2> tabs;
        for (const InspectedNode& seen : m_Game.Ui()) {
            if (seen.node->GetComponent<UICharacterSelector>() && seen.reachable) {
                tabs.emplace_back(seen.rect.x + seen.rect.z / 2, seen.rect.y + seen.rect.w / 2);
            }
        }
        return tabs;
    }
};

TEST_P(EveryLockedScreen, TheMenusFitAndAreInReach) {
    ExpectAllPresentable(Opener::Place::MENU);
}

// The lock covers the page below the hunter tabs, and holds all that a hunter not yet owned shows.
TEST_P(EveryLockedScreen, TheLockOfEachHunterNotYetOwnedFitsAndIsInReach) {
    EnterTheMenu();
    m_Game.Tap("InventoryTab");
    m_Game.WaitFor("PanelInventory.m_TextCharacterName");
    m_Game.Wait(ENTRANCE_SECONDS);
    const Ref<Node> lock = Node::FindByName("PanelInventory")->FindChild("Lock");
    ASSERT_TRUE(lock);
    int locked = 0;
    for (const Vec2& tab : HunterTabs()) {
        m_Game.TapAt(tab);
        m_Game.Wait(UNLOCK_CHECK_SECONDS);
        if (!lock->IsActive()) continue;
        ++locked;
        ExpectPresentable(*lock);
    }
    EXPECT_GT(locked, 0) << "no hunter is locked";
}

const auto VIEWING_NAME = [](const testing::TestParamInfo<Viewing>& info) {
    return EnumName(info.param.language) + (info.param.size == TALL ? "_Tall" : "");
};
INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(Viewings()), VIEWING_NAME);
INSTANTIATE_TEST_SUITE_P(, EveryLockedScreen, testing::ValuesIn(Viewings()), VIEWING_NAME);

}  // namespace
}  // namespace qv

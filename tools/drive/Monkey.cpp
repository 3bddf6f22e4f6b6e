#include "drive/Monkey.h"

#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/platform/Display.h"
#include "engine/scene/Scenes.h"
#include "match/IngameManager.h"
#include "profile/ProfileManager.h"
#include "services/account/SignInDialog.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/GameManager.h"

namespace qv {
namespace {

constexpr int MOST_ACTIONS_ON_ONE_SCREEN = 600;
/// Restarting would get it off a screen that has no way out, so it only does so soon after arriving on one.
constexpr int LATEST_RESTART = 10;
constexpr int LONGEST_PAUSE_FRAMES = 20;
constexpr double SKIPS[] = {5, 200, 3600, 86400, 8 * 86400};
/// A window's frame can take this long while the machine is busy or the window is dragged.
constexpr double LONGEST_STALL = 3;
/// A change of scene takes a little over a second; a tap that starts none is given up after this many frames.
constexpr int FRAMES_TO_START_A_CHANGE = 30;
constexpr int MOST_FRAMES_OF_A_CHANGE = 600;
/// A copy arrives a frame or a few after it is asked for, later when the device's profile goes up first.
constexpr int FRAMES_TO_ANSWER = 4;
/// A slow frame can gather this many clicks of a quick hand.
constexpr int MOST_CLICKS_IN_A_FRAME = 4;
/// A press held this long is still a tap to the player, who may let go elsewhere.
constexpr int LONGEST_PRESS_FRAMES = 90;
constexpr int MOST_MINIMISED_FRAMES = 600;
/// The window's sizes: the usual portrait one first, then others that a player's dragging gives.
constexpr glm::ivec2 WINDOW_SIZES[] = {{540, 960}, {1080, 1920}, {960, 540}, {400, 960}, {720, 1280}, {600, 700}};

bool CanBeTapped(const InspectedNode& node) {
    return node.button && node.enabled && node.reachable;
}

}  // namespace

Monkey::Monkey(Harness& game, uint64_t seed) : m_Game(game), m_Random(seed) {
    m_Game.m_BeforeFrame = [this] { BeforeFrame(); };
}

// The hook before each frame and the witness's listener call this monkey back, so they end with it.
Monkey::~Monkey() {
    m_Game.m_BeforeFrame = nullptr;
    if (m_Witness) m_Witness->DestroyNow();
}

void Monkey::Act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Habit HABITS[] = {
        {640, &Monkey::Tap},
        {140, &Monkey::DoubleTap},
        {90, &Monkey::Drag},
        {80, &Monkey::PressBack},
        {8, &Monkey::Type},
        {20, &Monkey::Play},
        {6, &Monkey::Minimise},
        {12, &Monkey::SkipTime},
        {4, &Monkey::Restart},
        {10, &Monkey::Stall},
        {40, &Monkey::TapThroughChange},
        {20, &Monkey::AnswerThroughChange},
        {60, &Monkey::Burst},
        {60, &Monkey::HoldPress},
        {4, &Monkey::Resize},
    };
    int total = 0;
    for (const Habit& habit : HABITS) total += habit.weight;
    const Habit* habit = HABITS;
    for (int draw = m_Random.Range(0, total); draw >= habit->weight; ++habit) draw -= habit->weight;

    // The title's quit button ends the game.
    if (!m_Game.IsRunning()) m_Game.Restart();
    (this->*habit->act)();
    if (m_Game.IsRunning()) m_Game.Step(m_Random.Range(1, LONGEST_PAUSE_FRAMES));
    if (m_Game.IsRunning()) Check();
}

void Monkey::Check() {
    WatchArrivals();
    CheckStartUpRoad();
    CheckBalances();
    CheckPassedLevel();
    CheckMatch();
    CheckMovement();
}

Vec2 Monkey::AnyPoint() {
    return Vec2{m_Random.Value(), m_Random.Value()} * Vec2(Engine::Get<Display>().Size());
}

Vec2 Monkey::AnyControl() {
    std::vector<InspectedNode> controls = m_Game.Ui();
    std::erase_if(controls, std::not_fn(CanBeTapped));
    const int pick = m_Random.Range(0, static_cast<int>(controls.size()) + 1);
    if (pick == controls.size()) return AnyPoint();
    const Vec4 rect = controls[pick].rect;
    return {rect.x + rect.z / 2, rect.y + rect.w / 2};
}

void Monkey::Tap() {
    m_Game.TapAt(AnyControl());
}

void Monkey::DoubleTap() {
    const Vec2 point = AnyControl();
    m_Game.TapAt(point);
    if (m_Game.IsRunning()) m_Game.TapAt(point);
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    m_Game.Drag(from, AnyPoint());
}

void Monkey::PressBack() {
    m_Game.PressKey("Escape");
}

void Monkey::Type() {
    m_Game.Type("<color=#F00>Ж{0}");
}

void Monkey::Play() {
    constexpr float LONGEST_PLAY = 12;
    m_Game.SetBot(true);
    m_Game.Wait(m_Random.Range(1.f, LONGEST_PLAY));
    m_Game.SetBot(false);
}

// A minimised window runs no frame, but the clocks go on.
void Monkey::Minimise() {
    m_Game.SetMinimised(true);
    m_Game.Step(m_Random.Range(0, MOST_MINIMISED_FRAMES));
    m_Game.SetMinimised(false);
}

// Behind a slow frame, a quick hand's clicks all arrive in the next one, each with its press and its release.
void Monkey::Burst() {
    const int clicks = m_Random.Range(1, MOST_CLICKS_IN_A_FRAME + 1);
    for (int click = 0; click < clicks; ++click) {
        const Vec2 point = m_Random.Range(0, 2) == 0 ? AnyControl() : AnyPoint();
        m_Game.PressAt(point);
        m_Game.ReleaseAt(point);
    }
    if (m_Random.Range(0, 2) == 0) return m_Game.Step();
    Stall();
}

// A press held over frames, in which the finger may drift or wander off to another control, the window may lose focus
// or a frame may be slow; it ends where the finger is then.
void Monkey::HoldPress() {
    Vec2 point = AnyControl();
    m_Game.PressAt(point);
    const int frames = m_Random.Range(1, LONGEST_PRESS_FRAMES + 1);
    for (int frame = 0; frame < frames && m_Game.IsRunning(); ++frame) {
        switch (m_Random.Range(0, 12)) {
            case 0: point = AnyControl(); break;
            case 1: point += Vec2{m_Random.Range(-4.f, 4.f), m_Random.Range(-4.f, 4.f)}; break;
            case 2: m_Game.LoseFocus(); break;
            case 3: Stall(); continue;
            default: break;
        }
        m_Game.MovePointerTo(point);
        m_Game.Step();
    }
    if (m_Game.IsRunning()) m_Game.ReleaseAt(point);
}

void Monkey::Resize() {
    m_Game.Resize(WINDOW_SIZES[m_Random.Range(0, static_cast<int>(std::size(WINDOW_SIZES)))]);
}

void Monkey::SkipTime() {
    m_Game.Skip(SKIPS[m_Random.Range(0, static_cast<int>(std::size(SKIPS)))]);
}

void Monkey::Restart() {
    if (m_ActionsOnScreen <= LATEST_RESTART) m_Game.Restart();
}

void Monkey::Stall() {
    m_Game.StepLong(m_Random.Range(0.1f, static_cast<float>(LONGEST_STALL)));
}

// A real player does not wait for the loading screen: taps, double taps, back presses and long frames arrive while
// the old scene still runs behind it, while the new one waits to be let in, and on the frame it arrives.
void Monkey::TapThroughChange() {
    const auto isChanging = [] {
        const Ref<GameManager> shell = GameManager::Instance();
        return shell && shell->IsChanging;
    };
    for (int frame = 0; !isChanging(); ++frame) {
        if (frame == FRAMES_TO_START_A_CHANGE || !m_Game.IsRunning()) return;
        m_Game.TapAt(AnyControl());
    }
    for (int frame = 0; frame < MOST_FRAMES_OF_A_CHANGE && m_Game.IsRunning(); ++frame) {
        const bool wasChanging = isChanging();
        switch (m_Random.Range(0, 8)) {
            case 0: m_Game.PressKey("Escape"); break;
            case 1: Stall(); break;
            case 2: DoubleTap(); break;
            case 3: m_Game.Step(); break;
            case 4: Burst(); break;
            case 5: HoldPress(); break;
            default: Tap(); break;
        }
        if (!wasChanging && !isChanging()) return;
    }
}

// The server's copy of the account, which a sign-in or a signed-in start asks for, is made to arrive near the end of
// the next change of scene, whatever starts it: on the frames around the one that lets the next scene in.
void Monkey::AnswerThroughChange() {
    if (!ProfileManager::Instance() || !ProfileManager::IsLoggedInFB()) return Tap();
    m_IsCopyDue = true;
    TapThroughChange();
}

// A change takes as long as the last one from the same scene, with or without a loading popup: that tells when it will
// let its scene in.
void Monkey::BeforeFrame() {
    WatchArrivals();
    const Ref<GameManager> shell = GameManager::Instance();
    if (!shell || !shell->IsChanging) {
        if (m_FramesIntoChange > 0) m_ChangeFrames[m_ChangeKind] = m_FramesIntoChange;
        m_FramesIntoChange = 0;
        return;
    }
    if (m_FramesIntoChange++ == 0) {
        m_ChangeKind = Engine::Get<Scenes>().ActiveName() + (IsOnTop(UIID::POPUP_LOADING) ? " with a tip" : "");
        const int learnt = m_ChangeFrames[m_ChangeKind];
        m_CopyDueAt = learnt > 0 ? learnt - m_Random.Range(1, FRAMES_TO_ANSWER + 1)
                                 : m_Random.Range(1, MOST_FRAMES_OF_A_CHANGE / 6);
    }
    if (!m_IsCopyDue || m_FramesIntoChange != m_CopyDueAt || !ProfileManager::IsLoggedInFB()) return;
    m_IsCopyDue = false;
    ProfileManager::Instance()->SynchronizeUserData();
}

// Once a copy has taken the profile's place, the scene that arrives next is the start-up one: any other was made
// ready for the profile that is gone. A copy that cannot be read is refused and leaves the player where they are, so
// only one that the profile manager holds as the last copy taken counts.
void Monkey::WatchArrivals() {
    if (m_Witness) return;
    m_Witness = Node::Create("MonkeyWitness");
    m_Witness->MakePersistent();
    m_CopyTaken = LastCopyTaken();
    Engine::Get<Scenes>().loaded.Add(m_Witness, [this](int index) {
        const std::shared_ptr<PlayerProfile> copy = LastCopyTaken();
        const bool isNew = copy && (copy.owner_before(m_CopyTaken) || m_CopyTaken.owner_before(copy));
        if (!isNew) return;
        m_CopyTaken = copy;
        if (index != 0 && m_SkippedStartUp.empty()) m_SkippedStartUp = Engine::Get<Scenes>().ActiveName();
    });
}

std::shared_ptr<PlayerProfile> Monkey::LastCopyTaken() {
    const Ref<ProfileManager> manager = ProfileManager::Instance();
    return manager ? manager->m_CloudProfile : nullptr;
}

void Monkey::CheckStartUpRoad() {
    if (m_SkippedStartUp.empty()) return;
    const std::string arrived = std::exchange(m_SkippedStartUp, {});
    throw std::runtime_error(
        fmt::format("a copy from the server took the profile's place, and {} came in place of the start-up", arrived));
}

void Monkey::CheckBalances() const {
    if (!ProfileManager::Instance()) return;
    const PlayerProfile& profile = *ProfileManager::MyProfile();
    const std::pair<const char*, double> balances[] = {
        {"gold", profile.GetGold().ToDouble()},
        {"gems", profile.cc},
        {"gadium", profile.dst},
        {"dust", profile.dt},
        {"food", profile.cf},
        {"energy", profile.GetCurrentEnergy()},
        {"normal boxes", profile.nb},
        {"epic boxes", profile.eb},
        {"legend boxes", profile.lb},
        {"legend keys", profile.lbk},
    };
    for (const auto& [name, balance] : balances) {
        if (balance < 0) throw std::runtime_error(fmt::format("the player has {} {}", balance, name));
    }
}

// A level once passed stays passed, also across a restart and a server's copy taking the profile's place. Only the
// player's own choice of another account may go back: signing in to one, or a button of the account panel.
void Monkey::CheckPassedLevel() {
    if (!ProfileManager::Instance()) return;
    m_HasSignedIn |= !Node::FindAll<SignInDialog>().empty();
    const std::shared_ptr<PlayerProfile> profile = ProfileManager::MyProfile();
    if (profile.get() != m_Profile) {
        const int choices = m_Game.CountLogged("Start Confirm");
        const bool isChosen =
            std::exchange(m_HasSignedIn, false) || std::exchange(m_AccountChoices, choices) != choices;
        m_Profile = profile.get();
        if (isChosen) m_PassedLevel = profile->lv;
    }
    if (profile->lv < m_PassedLevel) {
        throw std::runtime_error(fmt::format("the passed level went back from {} to {}", m_PassedLevel, profile->lv));
    }
    m_PassedLevel = profile->lv;
}

// Every way into a battle scene begins a match there, with its panel. A match that is not the one the profile records
// is lost when it ends.
void Monkey::CheckMatch() const {
    const Ref<IngameManager> match = IngameManager::Instance();
    const Ref<GameManager> shell = GameManager::Instance();
    if (!match || !shell || shell->IsChanging) return;
    const std::string scene = Engine::Get<Scenes>().ActiveName();
    const auto fail = [&scene](std::string_view what) {
        throw std::runtime_error(fmt::format("{} in {}", what, scene));
    };
    if (!match->GetMatchData()) fail("no match began");
    if (match->IsEndGame) return;
    const auto profile = ProfileManager::MyProfile();
    if (match->GetMatchData() != profile->GetMatchData()) fail("a match runs that the profile does not record");
    if (!GUIManager::Instance()->CurrentOpenedPopup().empty()) return;
    if (!m_Game.IsShown("PanelIngame.m_TextCurrentRoom")) fail("a match runs without its panel");
    if (profile->IsPassedDemoTutorial() && !m_Game.IsShown("PanelIngame.m_ButtonPause")) {
        fail("a match runs without its pause button");
    }
}

void Monkey::CheckMovement() {
    std::string screen = Engine::Get<Scenes>().ActiveName();
    for (const InspectedNode& node : m_Game.Ui()) {
        if (CanBeTapped(node)) screen += " " + node.path;
    }
    m_ActionsOnScreen = screen == m_Screen ? m_ActionsOnScreen + 1 : 0;
    m_Screen = std::move(screen);
    if (m_ActionsOnScreen > MOST_ACTIONS_ON_ONE_SCREEN) throw std::runtime_error("there is no way out of " + m_Screen);
}

}  // namespace qv

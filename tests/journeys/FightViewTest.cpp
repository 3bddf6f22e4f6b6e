#include <gmock/gmock.h>

#include <fmt/format.h>

#include <sstream>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/WarningMark.h"
#include "combat/enemies/bosses/BossWarning.h"
#include "combat/heroes/Character.h"
#include "combat/heroes/effects/EffectTextDamaged.h"
#include "core/camera/CameraFollower.h"
#include "drive/Battles.h"
#include "drive/Harness.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/render/models/Model.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Animator.h"
#include "engine/world/Collider.h"
#include "match/IngameManager.h"
#include "match/entities/IngameEntityManager.h"
#include "support/NamedBattles.h"
#include "support/SeededProfiles.h"
#include "ui/shell/GUIManager.h"
#include "ui/shell/hud/PanelIngame.h"

namespace qv {
namespace {

/// A match of `battle`, in a window of `size`, for a player well along the campaign.
class Fight {
public:
    Fight(glm::ivec2 size, const Battle& battle) : m_Game(AppOptions{.size = size}) {
        SeedFixtureProfile(m_Game, "midgame");
        m_Game.Start();
        WaitUntilSettled(m_Game);
        StartBattle(m_Game, battle);
    }

    static Ref<Camera> Lens() { return IngameEntityManager::Instance()->MainCamera(); }
    static Vec2 OnPicture(Vec3 point) { return Vec2(Lens()->WorldToViewportPoint(point)); }

    static std::vector<Ref<Enemy>> LivingBosses() {
        std::vector<Ref<Enemy>> bosses;
        for (const auto& entity : IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::ENEMY)) {
            const auto enemy = entity.As<Enemy>();
            if (enemy && enemy->m_EnemyType == EnemyType::BOSS && !enemy->IsDead()) bosses.push_back(enemy);
        }
        return bosses;
    }

    /// Lets the bot fight while the frame hook counts, until the count reaches its end, the bosses it has met fall
    /// or the match is over; then the hook is taken away.
    void PlayByBot(const int& count, int end) {
        m_Game.SetBot(true);
        (void)m_Game.RunUntil(
            [&] { return count >= end || (count > 0 && LivingBosses().empty()) || !IngameManager::Instance(); }, 300);
        m_Game.m_BeforeFrame = nullptr;
    }

    Harness m_Game;
};

// The top bars, the boss's bar and the joystick at rest lie outside the play area, which still leaves most of the
// picture to the fight.
TEST(PlayArea, IsClearOfTheInterface) {
    for (const glm::ivec2& size : WINDOW_SIZES) {
        SCOPED_TRACE(SizeName(size));
        Fight fight(size, {.mode = GameMode::BOSS, .number = 5});
        const auto panel = GUIManager::Instance()->GetPanelIngame();
        ASSERT_TRUE(panel);
        const Rect area = panel->PlayArea();
        const Rect screen = Canvas::ScreenRect();
        EXPECT_GT(area.Size().y, screen.Size().y / 2);
        EXPECT_GT(area.Size().x, screen.Size().x * 0.9f);
        for (const char* part : {"HeroPlate", "Corner", "TargetBars", "Gold", "Food"}) {
            const auto node = panel->Self().FindChild(part);
            ASSERT_TRUE(node) << part;
            const Rect covered = node->GetComponent<RectTransform>()->WorldRect();
            EXPECT_GE(covered.min.y, area.max.y) << part << " reaches down into the play area";
        }
        const auto stick = Joystick::Find("Movement");
        ASSERT_TRUE(stick);
        const Rect base = stick->Self().FindChild("Base")->GetComponent<RectTransform>()->WorldRect();
        EXPECT_LE(base.max.y, area.min.y) << "the joystick reaches up into the play area";
    }
}

class BossInView : public testing::TestWithParam<std::tuple<NamedBattle, glm::ivec2>> {};

// The bot fights the boss while the camera is watched: the boss's feet, the top of its body, the whole of it as it is
// drawn (legs, wings and tail wherever its clips put them, such as Subject Zero's arms raised for its slam) and the
// marks of its blows stay inside the play area, as do the warnings that its clips lay on the floor, such as the lane of
// Pyrrhax's breath, and the marks of shells and falling fire beside the hero.
TEST_P(BossInView, TheCameraKeepsTheBossAndItsWarningsInThePlayArea) {
    const auto& [boss, size] = GetParam();
    Fight fight(size, boss.battle);
    // A little room for the camera, which moves in fixed steps, as a share of the picture.
    constexpr float LAG = 0.02f;
    constexpr int LOOK_EVERY = 15;
    constexpr float BESIDE_THE_HERO = 3;
    int frame = 0, looks = 0, outside = 0, marksOutside = 0;
    bool isOutside = false;
    std::string firstOutside;
    const auto look = [&](Vec3 point, const char* what) {
        const Rect area = IngameManager::Instance()->PlayArea().Grown(Vec2(LAG));
        if (isOutside || area.Contains(Fight::OnPicture(point))) return;
        isOutside = true;
        if (outside == 0) {
            std::ostringstream text;
            text << what << " at (" << point.x << ", " << point.y << ", " << point.z << ") is seen at ("
                 << Fight::OnPicture(point).x << ", " << Fight::OnPicture(point).y << ") in look " << looks;
            firstOutside = text.str();
        }
    };
    fight.m_Game.m_BeforeFrame = [&] {
        const auto match = IngameManager::Instance();
        if (!match || match->IsEndStage || ++frame % LOOK_EVERY != 0) return;
        const auto bosses = Fight::LivingBosses();
        if (bosses.empty()) return;
        ++looks;
        isOutside = false;
        const auto hero = match->CurrentCharacter();
        bool isTellOutside = false;
        for (const auto& enemy : bosses) {
            look(enemy->Position(), "the boss's feet");
            if (const auto body = enemy->m_Collider) {
                const Vec3 center = enemy->Self().TransformPoint(body->Center());
                look(center + Vec3(0, body->Size().y * enemy->Self().WorldScale().y / 2, 0), "the top of the boss");
            }
            // Its sprites on the floor as the game sees them, to tell those that its clips grow, such as the lane of
            // Pyrrhax's breath, which are not marks of their own.
            std::vector<std::pair<Ref<SpriteRenderer>, std::array<Vec3, 4>>> sprites;
            for (const auto& sprite : enemy->Self().GetComponentsInChildren<SpriteRenderer>())
                sprites.emplace_back(sprite, sprite->Corners());
            const PosedScene drawn;
            for (const auto& model : enemy->m_MeshRenderers) {
                if (!model) continue;
                for (const Vec3& point : model->PosedPoints()) look(point, "the drawn boss");
            }
            for (const auto& [sprite, rest] : sprites) {
                const std::array<Vec3, 4> corners = sprite->Corners();
                if (corners == rest || Distance(corners[0], corners[2]) < 0.5f) continue;
                for (const Vec3& corner : corners) look(corner, "a warning that its clip grows");
                // Where it lies beside the hero, the player must see it to step out of it.
                constexpr int CUTS = 8;
                for (int across = 0; across <= CUTS && hero; ++across) {
                    for (int along = 0; along <= CUTS; ++along) {
                        const float x = static_cast<float>(across) / CUTS, z = static_cast<float>(along) / CUTS;
                        const Vec3 at = Lerp(Lerp(corners[0], corners[1], x), Lerp(corners[3], corners[2], x), z);
                        if (Distance(WithY(at, 0), WithY(hero->Position(), 0)) > BESIDE_THE_HERO) continue;
                        isTellOutside |=
                            !IngameManager::Instance()->PlayArea().Grown(Vec2(LAG)).Contains(Fight::OnPicture(at));
                    }
                }
            }
        }
        for (const auto& warning : Node::FindAll<BossWarning>()) look(warning->Position(), "a warning");
        outside += isOutside;
        marksOutside += isTellOutside;
        // Where a shell or fire will fall beside the hero, the player must see it, however far off the boss is.
        if (!hero) return;
        for (const auto& mark : Node::FindAll<WarningMark>()) {
            const Vec3 at = mark->Position();
            if (Distance(WithY(at, 0), WithY(hero->Position(), 0)) > BESIDE_THE_HERO) continue;
            marksOutside += !IngameManager::Instance()->PlayArea().Grown(Vec2(LAG)).Contains(Fight::OnPicture(at));
        }
    };
    fight.PlayByBot(looks, 240);
    ASSERT_GT(looks, 20) << "the boss was hardly met";
    EXPECT_LE(outside, looks / 20) << "of " << looks << " looks; first " << firstOutside;
    // A mark may show for a step before the camera has moved to it.
    EXPECT_LE(marksOutside, 1) << "marks or warnings beside the hero were out of sight";
}

std::vector<NamedBattle> BossFights() {
    return {
        {{.mode = GameMode::CAMPAIGN, .number = 5}, "Level5"},  {{.mode = GameMode::BOSS, .number = 0}, "Sporecap"},
        {{.mode = GameMode::BOSS, .number = 5}, "SubjectZero"}, {{.mode = GameMode::BOSS, .number = 6}, "Cindertoad"},
        {{.mode = GameMode::BOSS, .number = 8}, "Caldera"},     {{.mode = GameMode::BOSS, .number = 11}, "Pyrrhax"},
        {{.mode = GameMode::BOSS, .number = 17}, "DuneTyrant"}, {{.mode = GameMode::BOSS, .number = 9}, "Ashwing"},
        {{.mode = GameMode::BOSS, .number = 22}, "RimeWraith"}, {{.mode = GameMode::BOSS, .number = 23}, "VorekPrime"},
    };
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossInView,
                         testing::Combine(testing::ValuesIn(BossFights()), testing::ValuesIn(WINDOW_SIZES)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + SizeName(std::get<1>(info.param));
                         });

/// Counts the turns of a value that goes back the other way by more than `slack`, from its start.
class Turns {
public:
    explicit Turns(float slack) : m_Slack(slack) {}

    void Start(float value) { m_Extreme = value, m_Direction = 0, m_From = value, m_Count = 0; }
    void Take(float value) {
        if (m_Direction == 0) {
            if (std::abs(value - m_From) > m_Slack) m_Direction = value > m_From ? 1 : -1, m_Extreme = value;
            return;
        }
        if ((value - m_Extreme) * m_Direction > 0) {
            m_Extreme = value;
        } else if ((m_Extreme - value) * m_Direction > m_Slack) {
            ++m_Count;
            m_Direction = -m_Direction;
            m_Extreme = value;
        }
    }
    int Count() const { return m_Count; }

private:
    float m_Slack;
    float m_From = 0, m_Extreme = 0;
    int m_Direction = 0;
    int m_Count = 0;
};

class BossCamera : public testing::TestWithParam<glm::ivec2> {};

/// What the player sees of the camera: the spot on the floor in the middle of the picture, across and along, and how
/// high the camera stands over it. The rig's own place mixes the two, for drawing back takes it back as well as up: a
/// picture that pans ahead while it draws back carries the rig ahead and then back without ever turning.
Vec3 PictureOf(const CameraFollower& follower) {
    const Vec3 rig = follower.Position();
    // Along the lens at rest: a shake comes and goes on its own.
    const Vec3 sight = follower.Self().Rotation() * Fight::Lens()->Self().LocalRotation() * Axis::FORWARD;
    const Vec3 spot = rig + sight * (rig.y / -sight.y);
    return {spot.x, rig.y, spot.z};
}

// Ashwing beats its wide wings and turns about as it fights. Whenever it holds its place, so does the hero, and the
// camera settles on them instead of swinging to and fro with the wings, the turns or its own draw-back. It may change
// course once in such a moment, as what it is following comes to rest: it comes in once it has stayed drawn back for
// its second, or eases back once it has been carried to take in a warning at once. A warning that comes or goes on
// the floor, such as the lane of a blow, and a new clip of the boss's, whose reach the camera frames, are taken in on
// purpose: the moment begins again with them.
TEST_P(BossCamera, SettlesWhileTheBossBeatsItsWingsAndTurnsInPlace) {
    Fight fight(GetParam(), {.mode = GameMode::BOSS, .number = 9});
    // The camera moves in fixed steps, which a frame may or may not hold.
    constexpr float SLACK = 0.05f;
    // Long enough for a good few moments in which the wings and the turns bound the picture.
    constexpr int FRAMES = 3000;
    std::array<Turns, 3> turns{Turns(SLACK), Turns(SLACK), Turns(SLACK)};
    // On each axis of the picture, the most turns in one moment.
    std::array<int, 3> most{};
    int frames = 0, stillFrames = 0, worstAt = 0;
    Vec3 hero(0), boss(0);
    std::string clip;
    // The marks on the floor, and how many points the camera must keep in, which take a new mark in a step later.
    std::vector<const WarningMark*> marks;
    size_t kept = 0;
    bool wasStill = false;
    fight.m_Game.m_BeforeFrame = [&] {
        const auto match = IngameManager::Instance();
        if (!match || match->IsEndStage || !match->CurrentCharacter()) return;
        const auto bosses = Fight::LivingBosses();
        if (bosses.empty()) return;
        ++frames;
        const Vec3 heroNow = match->CurrentCharacter()->Position(), bossNow = bosses.front()->Position();
        // The hero stands while the boss does, so that the moments last as long as its pauses.
        if (Distance(boss, bossNow) < 1e-4f) fight.m_Game.HoldStick({});
        const auto& animator = bosses.front()->m_Animator;
        std::string clipNow(animator ? animator->CurrentState() : "");
        std::vector<const WarningMark*> marksNow;
        for (const auto& mark : Node::FindAll<WarningMark>()) marksNow.push_back(&*mark);
        const size_t keptNow = match->m_CameraFollower->m_KeepInView.size();
        const bool isStill = Distance(hero, heroNow) + Distance(boss, bossNow) < 1e-4f && clipNow == clip &&
                             marksNow == marks && keptNow == kept;
        hero = heroNow, boss = bossNow, clip = std::move(clipNow), marks = std::move(marksNow), kept = keptNow;
        const Vec3 picture = PictureOf(*match->m_CameraFollower);
        for (int axis = 0; axis < 3; ++axis) {
            if (!isStill) continue;
            if (!wasStill) turns[axis].Start(picture[axis]);
            turns[axis].Take(picture[axis]);
            if (turns[axis].Count() > most[axis]) most[axis] = turns[axis].Count(), worstAt = frames;
        }
        stillFrames += isStill;
        wasStill = isStill;
    };
    fight.PlayByBot(frames, FRAMES);
    ASSERT_GT(stillFrames, 600) << "the boss and the hero hardly stood still";
    EXPECT_THAT(most, testing::Each(testing::Le(1)))
        << "turns in one still moment: across " << most[0] << ", draw-back " << most[1] << ", along " << most[2]
        << ", the worst by frame " << worstAt << " of " << frames << "; " << stillFrames << " frames standing still";
}

INSTANTIATE_TEST_SUITE_P(Sizes, BossCamera, testing::ValuesIn(WINDOW_SIZES),
                         [](const auto& info) { return SizeName(info.param); });

// The toad leaps on to the hero, and the pillars of its arena cut his line of fire as he runs: for a moment each time
// his sights lose it. The boss bar stays up through those moments instead of blinking out for a frame or two.
TEST(BossBar, StaysUpWhileTheHeroLosesTheBossForAMoment) {
    Fight fight({540, 960}, {.mode = GameMode::BOSS, .number = 6});
    const auto panel = GUIManager::Instance()->GetPanelIngame();
    ASSERT_TRUE(panel);
    const auto bar = panel->Self().FindDescendant("TargetBars")->FindChild("Boss");
    ASSERT_TRUE(bar);
    constexpr int BLINK_FRAMES = 3;
    int frames = 0, hiddenFor = 0, blinks = 0;
    // Before the hero first has the boss in his sights, the bar is rightly hidden.
    bool isShown = false;
    fight.m_Game.m_BeforeFrame = [&] {
        const auto match = IngameManager::Instance();
        if (!match || match->IsEndStage || Fight::LivingBosses().empty()) return;
        ++frames;
        if (!bar->IsActive()) {
            ++hiddenFor;
            return;
        }
        blinks += isShown && hiddenFor > 0 && hiddenFor <= BLINK_FRAMES;
        isShown = true;
        hiddenFor = 0;
    };
    fight.PlayByBot(frames, 3000);
    ASSERT_GT(frames, 600) << "the boss was hardly met";
    EXPECT_EQ(blinks, 0) << "in " << frames << " frames";
}

/// Where a damage number's label is on the picture, and half its size there.
Rect BoxOf(const EffectTextDamaged& number) {
    const Ref<Label> label = number.m_TextDamage;
    const Vec3 at = label->Position();
    const Vec2 center = Fight::OnPicture(at);
    const Vec2 perMetre(std::abs(Fight::OnPicture(at + Fight::Lens()->Self().Right()).x - center.x),
                        std::abs(Fight::OnPicture(at + Fight::Lens()->Self().Up()).y - center.y));
    const Vec2 half = Vec2(label->PreferredWidth(), label->FontSize()) / Canvas::UNITS_PER_METRE *
                      number.Self().LocalScale().x * perMetre / 2.f;
    return {center - half, center + half};
}

/// The numbers that can be read in the scene as it is posed: one shrinking away at the end of its life needs no room.
std::vector<Ref<EffectTextDamaged>> ReadableNumbers() {
    std::vector<Ref<EffectTextDamaged>> readable;
    for (const auto& number : Node::FindAll<EffectTextDamaged>()) {
        if (number->m_TextDamage->Self().Parent()->LocalScale().x >= 0.9f) readable.push_back(number);
    }
    return readable;
}

float Overlap(const Rect& a, const Rect& b) {
    const Rect shared = a.CutTo(b);
    return shared.IsEmpty() ? 0 : shared.Size().x * shared.Size().y;
}

// A volley of hits on the boss, and on spots at the edges of the picture, all in one frame: each number shows
// inside the play area and covers no other by more than a sliver, however many land together.
TEST(DamageNumbers, StayInsideThePlayAreaAndApartWhenManyLandAtOnce) {
    for (const glm::ivec2& size : WINDOW_SIZES) {
        SCOPED_TRACE(SizeName(size));
        Fight fight(size, {.mode = GameMode::BOSS, .number = 5});
        const auto match = IngameManager::Instance();
        ASSERT_TRUE(fight.m_Game.RunUntil([] { return !Fight::LivingBosses().empty(); }));
        fight.m_Game.Wait(1);
        // The numbers are laid out on the picture of the moment, so the camera first comes to rest on the fight. It
        // moves in fixed steps, which a frame may lack.
        Vec3 camera = match->m_CameraFollower->Position();
        int stillFrames = 0;
        ASSERT_TRUE(fight.m_Game.RunUntil([&] {
            const Vec3 now = match->m_CameraFollower->Position();
            stillFrames = Distance(now, camera) < 1e-4f ? stillFrames + 1 : 0;
            camera = now;
            return stillFrames >= 2;
        }));
        const auto boss = Fight::LivingBosses().front();
        const auto lens = Fight::Lens();
        const Vec4 screen = Camera::ScreenArea(Vec2(size));
        // The floor under a corner and an edge of the picture.
        const auto floorUnder = [&](Vec2 fraction) {
            const CameraRay ray =
                lens->ScreenPointToRay({screen.x + fraction.x * screen.z, screen.y + (1 - fraction.y) * screen.w});
            return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
        };
        // The numbers' scatter comes from the look-only sequence, which every spark draws from too: started afresh, the
        // volley lands the same however the fight went before it.
        RenderWorld::LookRandom() = RandomStream();
        for (int hit = 0; hit < 30; ++hit) {
            match->PutHitStatusEffect(BigNumber(1000 + hit * 37),
                                      hit % 5 == 0 ? DamageType::CRITICAL : DamageType::NORMAL, boss->Position());
        }
        for (const Vec2& fraction : {Vec2(0.02f, 0.98f), Vec2(0.98f, 0.9f), Vec2(0.5f, 0.02f)}) {
            for (int hit = 0; hit < 3; ++hit)
                match->PutHitStatusEffect(BigNumber(88888), DamageType::NORMAL, floorUnder(fraction));
        }
        // Until they have popped up to their size.
        fight.m_Game.Step(6);

        // A number that the layout put right on the edge may be seen a hair's breadth past it, far less than a pixel.
        const Rect area = match->PlayArea().Grown(Vec2(1e-4f));
        // Where they are drawn: the hero's own numbers from before the volley have climbed off their nodes.
        const PosedScene drawn;
        const auto numbers = ReadableNumbers();
        ASSERT_GE(numbers.size(), 12u) << "the volley was hardly shown";
        std::vector<Rect> boxes;
        for (const auto& number : numbers) boxes.push_back(BoxOf(*number));
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(area.Contains(boxes[i].min) && area.Contains(boxes[i].max))
                << numbers[i]->m_TextDamage->Text() << " is seen from (" << boxes[i].min.x << ", " << boxes[i].min.y
                << ") to (" << boxes[i].max.x << ", " << boxes[i].max.y << ")";
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const float smaller =
                    std::min(boxes[i].Size().x * boxes[i].Size().y, boxes[j].Size().x * boxes[j].Size().y);
                EXPECT_LE(Overlap(boxes[i], boxes[j]), smaller * 0.15f)
                    << numbers[i]->m_TextDamage->Text() << " covers " << numbers[j]->m_TextDamage->Text();
            }
        }
    }
}

// Hits on the boss frame after frame, as a fast gun lands them: while they climb, no number that can still be read
// comes to cover another, neither a young one racing up past an older one nor an old one stalled over a new one.
TEST(DamageNumbers, StayApartWhileTheyClimbUnderAStreamOfHits) {
    Fight fight({540, 960}, {.mode = GameMode::BOSS, .number = 5});
    const auto match = IngameManager::Instance();
    ASSERT_TRUE(fight.m_Game.RunUntil([] { return !Fight::LivingBosses().empty(); }));
    fight.m_Game.Wait(1);
    const auto boss = Fight::LivingBosses().front();
    RenderWorld::LookRandom() = RandomStream();
    int covered = 0, seen = 0;
    std::string first;
    for (int frame = 0; frame < 120; ++frame) {
        if (frame % 2 == 0 && !boss->IsDead()) {
            // Now and then a critical one, which is drawn bigger and climbs farther.
            match->PutHitStatusEffect(BigNumber(frame % 3 == 0 ? 128 : 1303 + frame),
                                      frame % 10 == 4 ? DamageType::CRITICAL : DamageType::NORMAL, boss->Position());
        }
        fight.m_Game.Step();
        // Where the numbers are drawn: their clips lift them off their nodes.
        const PosedScene drawn;
        const auto readable = ReadableNumbers();
        for (size_t i = 0; i < readable.size(); ++i) {
            const Rect a = BoxOf(*readable[i]);
            for (size_t j = i + 1; j < readable.size(); ++j) {
                const Rect b = BoxOf(*readable[j]);
                ++seen;
                if (Overlap(a, b) <= std::min(a.Size().x * a.Size().y, b.Size().x * b.Size().y) * 0.15f) continue;
                if (covered++ == 0) {
                    first = fmt::format("frame {}: {} covers {}", frame, readable[i]->m_TextDamage->Text(),
                                        readable[j]->m_TextDamage->Text());
                }
            }
        }
    }
    ASSERT_GT(seen, 100) << "the numbers were hardly shown together";
    EXPECT_EQ(covered, 0) << "of " << seen << " pairs; first " << first;
}

}  // namespace
}  // namespace qv

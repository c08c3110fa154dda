// The cutting content: a slash effect for every effect type of the slash
// effect table, the miss effect, the weapon holder, a fever slash for every
// special-skill skin, the floor splat, all loading without a problem and
// holding what the code looks for; and the pool list naming them all.
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/prefab_asset.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/canvas/canvas.h"
#include "engine/render/renderer.h"
#include "game/cutting/fever_slash.h"
#include "game/cutting/menu_fever_slash.h"
#include "game/cutting/splat_effect.h"
#include "game/stage/particle_emitter.h"
#include "game/stage/stage_services.h"
#include "game/ui/tween/tween_utility.h"
#include "tests/game/cutting/cutting_world.h"

namespace Orvane::cuttingtest {
namespace {

namespace fs = std::filesystem;

// Only the JSON tables are read through this path. The prefabs go through eng::Assets, which the
// CuttingWorld constructor points at the same folder.
const fs::path kAssets = fs::path(ORVANE_SOURCE_DIR) / "assets";

// The last argument turns parse exceptions off, so a file that is missing or malformed gives a
// discarded value rather than a throw. The caller has to notice this itself, as the pool list test
// does by asking for its key first.
eng::Json ReadJson(const fs::path& file) {
  std::ifstream f(file);
  return eng::Json::parse(f, nullptr, false);
}

class CuttingContent : public CuttingWorld {
 protected:
  // Returns the shared template, not a copy, so tests that need a live object instantiate it. A
  // warning logged while loading fails the test, but only through an EXPECT: the pointer still
  // comes back, possibly null, and the caller decides whether to go on.
  eng::GameObject* Load(const std::string& name) {
    eng::ScopedLogCapture capture(eng::LogLevel::Warning);
    eng::GameObject* t = eng::Assets::current().LoadPrefab(name);
    EXPECT_EQ(capture.text(), "") << name;
    return t;
  }
  // Several rows may share an effect type; the set folds them together, so each prefab is loaded
  // and checked once.
  std::set<int> EffectTypes() {
    std::set<int> types;
    const eng::Json table = ReadJson(kAssets / "AssetBundles/InApp/Parameter/slash_effect_id.json");
    for (const auto& r : table["slashEffectId"])
      types.insert(r["effect_type"].get<int>());
    return types;
  }
  // Takes the resource id of the matching rows, since that number, and not the row itself, forms
  // the prefab's name.
  std::set<int> SpecialSkills() {
    std::set<int> ids;
    const eng::Json table = ReadJson(kAssets / "AssetBundles/InApp/Parameter/skin.json");
    for (const auto& r : table["skin"])
      if (r["type"] == int(eSkinType::SpecialSkill)) ids.insert(r["resource_id"].get<int>());
    return ids;
  }
};

// The names to load come from the table, so a new effect type without its prefab fails here with
// no change to the test. The check for an empty set matters because a loop over nothing would pass
// without having looked at a single effect.
TEST_F(CuttingContent, ASlashEffectForEveryEffectTypeThatPlaysOnceAndLastsPastTheBossFreeze) {
  const std::set<int> types = EffectTypes();
  ASSERT_FALSE(types.empty());
  for (int type : types) {
    // Padded to two digits: type 3 asks for EffectSlash03 and type 12 for EffectSlash12.
    const std::string name = fmt::format("EffectSlash{:02}", type);
    eng::GameObject* t = Load(name);
    ASSERT_NE(t, nullptr) << name;
    auto* emitter = t->GetComponent<ParticleEmitter>();
    ASSERT_NE(emitter, nullptr) << name;
    const eng::ParticleSystem* p = emitter->_particle.get();
    ASSERT_NE(p, nullptr) << name;
    EXPECT_FALSE(p->main.loop) << name << ": a looping effect would never go back to its pool";
    // Playing is left to whoever rents the effect. The lifetime check that follows uses the lower
    // end of the range, so that even the shortest-lived particle outlasts the freeze.
    EXPECT_FALSE(p->main.playOnAwake) << name;
    // Frozen 0.12 s in, it must still be showing.
    EXPECT_GT(p->main.startLifetime.min, 0.12f) << name;
    EXPECT_FALSE(p->sharedMaterials.empty()) << name;
  }
}

TEST_F(CuttingContent, TheMissEffectAndTheWeaponHolder) {
  eng::GameObject* miss = Load("EffectMiss00");
  ASSERT_NE(miss, nullptr);
  ASSERT_NE(miss->GetComponent<ParticleEmitter>(), nullptr);
  EXPECT_FALSE(miss->GetComponent<ParticleEmitter>()->_particle->main.loop) << "its copy is destroyed when it ends";
  eng::GameObject* holder = Load("SlashSword");
  ASSERT_NE(holder, nullptr);
  EXPECT_GE(holder->transform()->childCount(), 1) << "the first child carries the weapon";
}

// Checked in two stages: the template must have its components and the SwordModel child, then an
// instantiated copy must have found its tweens and its sword by itself.
TEST_F(CuttingContent, AFeverSlashForEverySpecialSkillWithItsTweenGroupsAndSwordModel) {
  const std::set<int> ids = SpecialSkills();
  ASSERT_FALSE(ids.empty());
  for (int id : ids) {
    const std::string name = fmt::format("FeverSlash{:02}", id);
    eng::GameObject* t = Load(name);
    ASSERT_NE(t, nullptr) << name;
    ASSERT_NE(t->GetComponent<FeverSlash>(), nullptr) << name;
    eng::Transform* model = t->transform()->Find("SwordModel");
    ASSERT_NE(model, nullptr) << name;
    EXPECT_NE(model->gameObject()->GetComponent<SwordAnimation>(), nullptr) << name;
    // Gathered on a live copy, as the game does.
    eng::GameObject* copy = eng::Instantiate(t);
    // The copy is activated before its tween lists, sword reference and hidden model are looked
    // at, so they are judged in the state a live slash has.
    copy->SetActive(true);
    auto* fever = copy->GetComponent<FeverSlash>();
    EXPECT_FALSE(fever->_in_tweens.empty()) << name << ": \"in\" tweens";
    EXPECT_FALSE(fever->_slash_tweens.empty()) << name << ": \"slash\" tweens";
    // Looked up from the copy, so a reference still pointing at the template's sword would fail.
    EXPECT_EQ(fever->_sword_anime.get(), copy->transform()->Find("SwordModel")->gameObject()->GetComponent<SwordAnimation>());
    // activeSelf reads the model's own flag, so the active parent does not hide the answer.
    EXPECT_FALSE(copy->transform()->Find("SwordModel")->gameObject()->activeSelf()) << "hidden until drawn";
    eng::Destroy(copy);
  }
}

TEST_F(CuttingContent, TheSplatterIsABuiltInResourceLyingFlatAboveItsPoint) {
  // The splat is loaded by resource path and not through Load, so the test captures the log
  // itself. The capture spans both the load and the making of the template.
  eng::ScopedLogCapture capture(eng::LogLevel::Warning);
  const auto prefab = eng::Resources::Load<eng::PrefabAsset>(SplatEffect::kTemplatePath);
  ASSERT_NE(prefab, nullptr);
  eng::GameObject* t = prefab->Template();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(capture.text(), "");
  EXPECT_GT(t->transform()->position().y, 0.0f) << "above the floor, so it never sinks in";
  EXPECT_LT(t->transform()->position().y, 0.1f);
  EXPECT_NEAR(t->transform()->eulerAngles().y, 90.0f, 1e-3f) << "its x angle is the floor's roll";
  EXPECT_FALSE(t->GetComponentsInChildren<eng::Renderer>(true).empty());
}

// Works in both directions: what the list names must load and be named once, and what the two
// tables call for must be in the list.
TEST_F(CuttingContent, ThePoolListNamesEveryTemplateOnce) {
  const eng::Json list = ReadJson(kAssets / "Prefabs/Cutting/CuttingPools.json");
  // Guards the loop below: a list that could not be read fails here instead of at the lookup of
  // its pools.
  ASSERT_TRUE(list.contains("pools"));
  std::set<std::string> names;
  for (const auto& p : list["pools"]) {
    const std::string name = p["prefab"];
    // insert reports false in its second member when the name was already there, which is how a
    // repeated entry shows.
    EXPECT_TRUE(names.insert(name).second) << name << " twice";
    EXPECT_NE(Load(name), nullptr) << name;
  }
  // Only absences fail from here on; the list is free to name further prefabs.
  for (int type : EffectTypes()) EXPECT_TRUE(names.count(fmt::format("EffectSlash{:02}", type)));
  for (int id : SpecialSkills()) EXPECT_TRUE(names.count(fmt::format("FeverSlash{:02}", id)));
  EXPECT_TRUE(names.count("EffectMiss00"));
  EXPECT_TRUE(names.count("SlashSword"));
  EXPECT_TRUE(names.count("Canvas_FeverSlash"));
}

TEST_F(CuttingContent, TheFeverSlashScreenInitialisesItselfOnceRentedFromItsPool) {
  PoolContent({"Canvas_FeverSlash"}, false);
  auto* menu = StagePool::Rent<Menu_FeverSlash>("Canvas_FeverSlash");
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(menu->GetComponent<eng::Canvas>(), nullptr);
  EXPECT_NE(menu->transform()->Find("Mask"), nullptr) << "the input mask every menu blocks with";
  menu->gameObject()->SetActive(true);
  // The test makes no set-up call of its own, so the tweens can only come from what the screen
  // does while these frames run.
  Frames(2);
  ASSERT_TRUE(menu->tweens().has_value()) << "made, it initialises itself";
  for (const char* group : {"in", "out"}) EXPECT_FALSE(TweenUtility::Select(*menu->tweens(), group).empty()) << group;
}

}  // namespace
}  // namespace Orvane::cuttingtest

/*
 * Sets up a scene in which a Slasher can cut, and gives tests the means to place targets, swing at
 * them and count pooled copies. The constructor makes the camera and pooled content before the
 * slasher's own SetUp. From then on each cut reported through OnCut leaves its number of pieces in
 * cutEvents.
 */
#include "tests/game/cutting/slasher_world.h"

#include "engine/core/world.h"
#include "game/stage/cleaner.h"

namespace Orvane::cuttingtest {

ENG_REGISTER(ScriptedGimmick)

SlasherWorld::SlasherWorld() {
  camera = MakeMainCamera({0, 1.5f, 0});
  PoolContent({"EffectSlash00", "EffectSlash01", "EffectSlash02", "EffectSlash03", "EffectSlash04"});
  PoolContent({"EffectMiss00", "SlashSword"}, false);
  PoolTestWeapon();
  eng::GameObject* g = eng::GameObject::Create("Slasher");
  // Off until both components are on and the slicer's fields are set, so activation finds them
  // complete.
  g->SetActive(false);
  slicer = g->AddComponent<MeshSlicer>();
  slicer->_result_wait_ms = 5000.0f;
  slicer->_thread_num = 2;
  slasher = g->AddComponent<Slasher>();
  g->SetActive(true);
  slasher->SetUp();
  slasher->OnCut.AddListener([this](const std::vector<eng::Ref<eng::GameObject>>& pieces, const CutPlane&,
                                    IDefeatable*) { cutEvents.push_back(pieces.size()); });
}

stagetest::TestDefeatable* SlasherWorld::Target(const std::string& name, eng::Vector3 at, bool defeat_object) {
  eng::GameObject* g = MakeCuttable(name, at);
  auto* d = g->AddComponent<stagetest::TestDefeatable>();
  d->defeatObject = defeat_object;
  Cleaner::instance()->SetUp(d);
  return d;
}

void SlasherWorld::Slash(eng::GameObject* target, eng::Vector3 dir, float pause, bool ignore_gimmick) {
  const eng::Vector3 at = target->transform()->position();
  // A stroke {1, 0, 0} gives the normal {0, 1, 0}. A stroke along z gives zero, hence the fallback
  // below.
  const eng::Vector3 normal = glm::cross(eng::Vector3(0, 0, 1), dir);
  slasher->Cut(target, at, glm::dot(normal, normal) > 0 ? normal : eng::Vector3(1, 0, 0), dir, pause, ignore_gimmick);
}

int SlasherWorld::ActiveCopies(const std::string& name) {
  int n = 0;
  for (eng::GameObject* g : ObjectsNamed(name))
    if (g->activeInHierarchy()) ++n;
  return n;
}

}  // namespace Orvane::cuttingtest

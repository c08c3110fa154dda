/*
 * Supplies the two components that the core tests attach to objects. One reports its hooks as text
 * in order of arrival, so a test can compare a whole sequence at once; the other carries fields of
 * many types, which the prefab tests load, save and copy.
 */
#pragma once
// Small components shared by the core tests.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/type.h"

namespace coretest {

// Records every hook it receives in a shared journal, tagged with its label.
class Probe : public eng::Component {
  ENG_COMPONENT(Probe, eng::Component)
 public:
  // One list serves all probes and is not cleared here, so each test has to empty it.
  static std::vector<std::string>& journal();
  // Read anew at each hook, so changing it after AddComponent affects only later entries.
  std::string label = "probe";
  int hits = 0;
  ENG_FIELDS(Probe, label, hits)

  void Awake() override { journal().push_back(label + ".Awake"); }
  void OnEnable() override { journal().push_back(label + ".OnEnable"); }
  void Start() override { journal().push_back(label + ".Start"); }
  void Update() override { journal().push_back(label + ".Update"); }
  void LateUpdate() override { journal().push_back(label + ".LateUpdate"); }
  void FixedUpdate() override { journal().push_back(label + ".FixedUpdate"); }
  void OnDisable() override { journal().push_back(label + ".OnDisable"); }
  void OnDestroy() override { journal().push_back(label + ".OnDestroy"); }
};

struct Stats {
  // Defaults other than zero let a test tell an absent field from one that was cleared.
  int health = 3;
  float speed = 1.5f;
  std::vector<int> levels;
  ENG_FIELDS(Stats, health, speed, levels)
};

enum class Mode : int32_t { Idle = 0, Run = 1, Max = 2 };

// Every kind of field the prefab reader must handle.
class Linker : public eng::Component {
  ENG_COMPONENT(Linker, eng::Component)
 public:
  eng::Ref<eng::GameObject> target;
  eng::Ref<Probe> probe;
  std::vector<eng::Ref<eng::GameObject>> many;
  eng::Ref<eng::GameObject> templateRef;
  Stats stats;
  std::vector<Stats> history;
  Mode mode = Mode::Idle;
  eng::Vector3 offset{0, 0, 0};
  eng::Color tint = eng::Color::white();
  bool flag = false;
  ENG_FIELDS(Linker, target, probe, many, templateRef, stats, history, mode, offset, tint, flag)
};

}  // namespace coretest

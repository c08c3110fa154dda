/*
 * Turns plain plan structs into the JSON document of a whole stage object. A test fills a
 * StagePlan with waves, path segments and a goal distance, and StageDocument writes one child
 * object per gun, trigger and path point, then the Stage component that refers to them. The
 * references are paths from the stage root, built from the same generated names as the children,
 * so a renamed node must change in both places.
 */
#pragma once
// Small stage documents for the play tests: a straight path along +z, waves
// whose guns stand ahead and fire back along -z, a goal area at the end.
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace Orvane::stagetest {

struct GunPlan {
  // The position is local to the wave object, which has no transform entry of its own in the
  // document.
  eng::Vector3 at{0, 1.5f, 20};
  float delay = 0.0f;
  float speed = 4.0f;
  // TestGun only reports this count; its Shoot fires a single bullet whatever the number.
  int32_t bullets = 1;
};

struct WavePlan {
  float triggerZ = 0.0f;
  // Nothing ties this to the number of guns: a plan may ask for 0 cuts with no guns at all, or for
  // 1 cut with several guns.
  int32_t maxDefeat = 1;
  std::vector<GunPlan> guns;
};

struct SegmentPlan {
  int moveType = 0;  // 0 straight, 1 parabola
  // An end point in the space of the Path node, not an offset from the previous segment: a run of
  // 10, 20 and 40 units lists exactly those z values.
  eng::Vector3 to{0, 0, 10};
  float duration = 2.0f;
  float gravity = -1.8f;
};

struct StagePlan {
  std::vector<WavePlan> waves;
  std::vector<SegmentPlan> path;
  // The centre of the goal box, which is 1 deep, so its near face lies at goalZ - 0.5; the finish
  // locator stands 5 further on.
  float goalZ = 40.0f;
};

inline eng::Json Vec(const eng::Vector3& v) { return eng::Json::array({v.x, v.y, v.z}); }
// A reference to the transform of the object at `path`.
inline eng::Json TRef(const std::string& path) { return {{"ref", path}, {"component", "eng.Transform"}}; }

inline eng::Json StageDocument(const StagePlan& plan) {
  using eng::Json;
  // Both start as arrays, as do the lists inside the loop, so a plan without waves or a wave
  // without guns yields an empty list and not a null value.
  Json waves = Json::array(), waveRefs = Json::array();
  for (size_t w = 0; w < plan.waves.size(); ++w) {
    const WavePlan& ws = plan.waves[w];
    const std::string name = "Wave" + std::to_string(w);
    Json children = Json::array(), gunRefs = Json::array();
    children.push_back({{"name", "Trigger"}, {"transform", {{"localPosition", Vec({0, 0, ws.triggerZ})}}}});
    for (size_t g = 0; g < ws.guns.size(); ++g) {
      const GunPlan& gs = ws.guns[g];
      const std::string gun = "Gun" + std::to_string(g);
      // The half turn about y points the gun's forward along -z, so its bullets fly towards the
      // oncoming character.
      children.push_back({{"name", gun},
                          {"transform", {{"localPosition", Vec(gs.at)}, {"localRotation", Json::array({0, 180, 0})}}},
                          {"components", Json::array({{{"$type", "Orvane.stagetest.TestGun"},
                                                       {"delay", gs.delay},
                                                       {"bulletSpeed", gs.speed},
                                                       {"bulletCount", gs.bullets}}})}});
      // For the first gun this gives "Waves/Wave0/Gun0": the Waves node, the wave's name and the
      // gun's name must match the children written here and below.
      gunRefs.push_back({{"ref", "Waves/" + name + "/" + gun}, {"component", "Orvane.stagetest.TestGun"}});
    }
    waves.push_back({{"name", name},
                     {"components", Json::array({{{"$type", "Orvane.StageWave"},
                                                  {"_max_defeat_num", ws.maxDefeat},
                                                  {"_wave_info",
                                                   {{"guns", gunRefs},
                                                    {"passingTrans", TRef("Waves/" + name + "/Trigger")}}}}})},
                     {"children", children}});
    waveRefs.push_back({{"ref", "Waves/" + name}, {"component", "Orvane.StageWave"}});
  }
  Json points = Json::array(), segments = Json::array();
  for (size_t i = 0; i < plan.path.size(); ++i) {
    const SegmentPlan& s = plan.path[i];
    const std::string name = "P" + std::to_string(i);
    points.push_back({{"name", name}, {"transform", {{"localPosition", Vec(s.to)}}}});
    // Segments keep the order of the plan, and gravity is written for straight ones too.
    segments.push_back({{"moveType", s.moveType},
                        {"point", TRef("Path/" + name)},
                        {"moveDuration", s.duration},
                        {"parabolaGravity", s.gravity}});
  }
  // Start carries no transform, which puts the character at the stage's origin. With goalZ 40 the
  // goal box spans z 39.5 to 40.5 and, being 4 high around y = 1, y -1 to 3.
  return {{"name", "StageTest"},
          {"components", Json::array({{{"$type", "Orvane.Stage"},
                                       {"_stage_waves", waveRefs},
                                       {"_player_start_point", TRef("Start")},
                                       {"_player_movement_points", segments},
                                       {"_finish_game_locator", TRef("FinishLocator")}}})},
          {"children", Json::array({{{"name", "Start"}},
                                    {{"name", "Path"}, {"children", points}},
                                    {{"name", "Waves"}, {"children", waves}},
                                    {{"name", "GoalArea"},
                                     {"tag", "GoalArea"},
                                     {"layer", 24},
                                     {"transform", {{"localPosition", Vec({0, 1, plan.goalZ})}}},
                                     {"components", Json::array({{{"$type", "eng.BoxCollider"},
                                                                  {"isTrigger", true},
                                                                  {"size", Json::array({10, 4, 1})}}})}},
                                    {{"name", "FinishLocator"},
                                     {"transform", {{"localPosition", Vec({0, 0, plan.goalZ + 5})}}}}})}};
}

}  // namespace Orvane::stagetest

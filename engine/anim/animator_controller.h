#pragma once
// Animator controllers: the states an Animator moves between, what each plays,
// and the parameters that drive it.
//
// Document form (".controller.json"):
//   { "parameters": [ { "name": "State", "type": "int", "default": 0 },
//                     { "name": "Speed", "type": "float", "default": 1 } ],
//     "stateParameter": "State",   the integer that selects states by number (this is the default)
//     "speedParameter": "Speed",   the float that scales playback (this is the default)
//     "blend": 0.1,                default transition time in seconds
//     "layers": [ { "name": "Base Layer", "weight": 1, "defaultState": "Idle",
//       "states": [
//         { "name": "Idle", "number": 0, "clip": "Sword/Idle" },
//         { "name": "DrawnSword", "number": 1, "blend": 0.05, "speed": 1.5,
//           "clip": { "length": 0.5, "tracks": [ ... ] },
//           "exit": { "to": "Idle", "at": 1.0, "blend": 0.2 } } ] } ] }
// A state's "clip" names a clip asset or holds the clip itself. The state and
// speed parameters are added when not declared. States are named
// "<layer>.<state>" ("Base Layer.Idle"); both that and the short name hash to
// the ids Animator::Play takes.
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/asset.h"
#include "engine/core/json.h"

namespace eng {

// The id of a state or parameter name (FNV-1a, 32 bits).
int AnimatorNameHash(std::string_view name);

enum class AnimatorParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
  std::string name;
  int nameHash = 0;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorStateDef {
  std::string name;      // "Idle"
  std::string fullPath;  // "Base Layer.Idle"
  int nameHash = 0;
  int fullPathHash = 0;
  // Writing this number to the state parameter moves the layer here.
  std::optional<int> number;
  std::shared_ptr<AnimationClip> clip;  // none: the state holds the pose it was given
  float speed = 1;
  float blend = -1;  // transition time into this state; below 0: the controller's
  // When the normalised time reaches `at`, move to state `target` of the same layer.
  struct Exit {
    int target = -1;
    float at = 1;
    float blend = -1;
  };
  std::optional<Exit> exit;
  // A state without clip lasts one second, so its normalised time still advances.
  float length() const { return clip && clip->length() > 0 ? clip->length() : 1.0f; }
  bool loop() const { return clip && clip->isLooping(); }
};

struct AnimatorLayerDef {
  std::string name;
  float weight = 1;
  int defaultState = 0;
  std::vector<AnimatorStateDef> states;
  // By full path hash or short name hash; -1 when absent.
  int FindState(int hash) const;
  int FindNumber(int number) const;
};

class AnimatorController : public Asset {
 public:
  // Problems are reported naming `label`; a document that is no object gives nothing.
  static std::shared_ptr<AnimatorController> FromJson(const Json& doc, std::string name, const std::string& label);

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayerDef> layers;
  std::string stateParameter = "State";
  std::string speedParameter = "Speed";
  float defaultBlend = 0.1f;

  int FindParameter(int nameHash) const;
  // Adds the state and speed parameters when missing and fills in hashes.
  void Finish();
};

}  // namespace eng

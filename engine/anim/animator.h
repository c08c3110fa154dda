#pragma once
// The animator: plays the states of a controller asset on the objects below
// its own, blending from one state to the next.
//
// How states change:
// - Writing the controller's state parameter ("State") moves each layer that
//   has a state of that number into it, blending over that state's "blend"
//   time. The write is what counts: the same number written again after the
//   layer has left the state (by an exit, or by Play) enters it again, while
//   writing the number of the state the layer is in or going to does nothing.
// - A state's exit moves on once its normalised time reaches the exit's "at".
// - Play jumps at once; CrossFade blends.
// Parameter writes and plays take effect at the animator's next evaluation,
// once per frame after every LateUpdate.
//
// The float parameter "Speed" (the controller's speed parameter) and `speed`
// scale playback and transitions; a state's own speed scales its playback.
// Normalised time is the time in the state divided by its clip's length: it
// keeps growing past 1 (whole loops for looping clips; a clip that does not
// loop holds its last frame).
//
// Properties animated by any state of the controller are written every frame;
// a state that does not animate one gives it the value it had when the
// animator first ran. Deactivating the object returns the animator to its
// default states and parameter values; disabling only the component pauses it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/pose_rig.h"
#include "engine/core/component.h"

namespace eng {

enum class AnimatorUpdateMode : int32_t { Normal = 0, UnscaledTime = 1 };

struct AnimatorStateInfo {
  int fullPathHash = 0;
  int shortNameHash = 0;
  float normalizedTime = 0;
  float length = 0;
  float speed = 1;            // the state's own speed
  float speedMultiplier = 1;  // from the speed parameter
  bool loop = false;
  bool IsName(std::string_view name) const {
    int h = AnimatorNameHash(name);
    return h == fullPathHash || h == shortNameHash;
  }
};

class Animator : public Component {
  ENG_COMPONENT(Animator, Component)
 public:
  std::shared_ptr<AnimatorController> controller;
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  ENG_FIELDS(Animator, controller, speed, updateMode)

  static int StringToHash(std::string_view name) { return AnimatorNameHash(name); }

  // Parameters by name or by name hash. Unknown names, and values of another
  // type than the parameter's, are reported at debug level and ignored.
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) { return GetInteger(StringToHash(name)); }
  int GetInteger(int id);
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) { return GetFloat(StringToHash(name)); }
  float GetFloat(int id);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) { return GetBool(StringToHash(name)); }
  bool GetBool(int id);
  void SetTrigger(std::string_view name) { SetBool(StringToHash(name), true); }
  void ResetTrigger(std::string_view name) { SetBool(StringToHash(name), false); }
  const std::vector<AnimatorParameter>& parameters();
  int parameterCount() { return int(parameters().size()); }

  // Jumps to a state (full path or short name hash) at a normalised time; layer -1
  // is the first layer that has the state. An unknown state is reported and ignored.
  void Play(int stateHash, int layer = -1, float normalizedTime = 0);
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0) {
    Play(StringToHash(stateName), layer, normalizedTime);
  }
  void CrossFade(int stateHash, float seconds, int layer = -1);
  bool HasState(int layer, int stateHash);

  // The state a layer is in; during a transition the one it is leaving.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
  // The state a layer is going to; all zero outside transitions.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
  bool IsInTransition(int layer);

  int layerCount();
  std::string GetLayerName(int layer);
  int GetLayerIndex(std::string_view name);
  float GetLayerWeight(int layer);
  void SetLayerWeight(int layer, float weight);

  // Advances by `deltaTime` seconds now and writes the pose; the world does
  // this once per frame with the frame time.
  void Evaluate(float deltaTime);
  // Takes the objects' current placement as the values unanimated states give,
  // and finds the animated objects again (after children were added).
  void Rebind();

  bool ReceivesUpdates() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;
  struct LayerRun {
    int current = -1;
    float time = 0;  // seconds played in the current state, speed applied
    int next = -1;
    float nextTime = 0;
    float elapsed = 0;
    float duration = 0;
    bool frozen = false;  // an interrupted blend continues from a still pose
    Pose frozenPose;
    float weight = 1;
  };
  union Value {
    float f;
    int i;
    bool b;
  };
  void Tick();
  bool Ready();
  void ResetRuntime();
  int ParamIndex(int id, AnimatorParameterType type, const char* what);
  float SpeedMultiplier() const;
  AnimatorStateInfo InfoOf(int layer, int state, float time) const;
  void StartTransition(int layer, int state, float duration);
  void Advance(int layer, float dt);
  void SampleLayer(int layer, Pose& out);
  void SampleState(const AnimatorStateDef& s, float time, Pose& out);

  std::shared_ptr<AnimatorController> bound_;  // the controller the runtime was made for
  std::vector<Value> values_;
  int stateParam_ = -1;
  int speedParam_ = -1;
  std::vector<LayerRun> layers_;
  bool stateWritten_ = false;
  bool rigBound_ = false;
  PoseRig rig_;
  Pose pose_, scratch_, scratch2_;
};

}  // namespace eng

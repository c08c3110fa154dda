#pragma once
// The bot of the headless modes. It plays the way a good player would: it
// taps the title's play area, strokes across whatever is in slow motion (and
// the finish games' and bosses' targets), uses the special skill when it is
// ready, and taps through the result, reward and dialog screens without
// watching videos. It runs as the headless platform's input script: once a
// frame, before the frame, it reads the game and writes the pointer.
//
// Each stage has a time limit: a stage that runs past it (content missing,
// a boss that never comes) is ended as lost and the bot goes on. A run that
// stays away from the title for too long between stages stops with a reason.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/startup/autoplay/stage_report.h"

namespace eng {
class Button;
class Camera;
class World;
}  // namespace eng

namespace Orvane {

class MenuBase;
class Menu_InGame;
class Menu_Result;
class Menu_Title;

struct AutoPlayOptions {
  // Stages to play; negative: no end (the attract mode).
  int32_t stages = -1;
  uint32_t seed = 1;
  // Game seconds from the tap on the title to the result.
  float stageSeconds = 150.0f;
  // Game seconds the bot waits for the title between stages.
  float menuSeconds = 120.0f;
  // Frames a screen stays untouched before the bot taps it, as a person reads.
  int32_t readFrames = 20;
  // Called once, when the start-up has reached the title (the frame number).
  std::function<void(int64_t)> onTitle;
  // Called as each stage's result comes up.
  std::function<void(const StageRecord&)> onStage;
};

class AutoPlayer {
 public:
  explicit AutoPlayer(AutoPlayOptions options);

  // One frame's look at the game and the pointer for it.
  void Step(eng::World& world);

  enum class ePhase { StartUp, Title, Playing, AfterPlay };
  ePhase phase() const { return _phase; }
  // The title has been waiting for its tap this many frames (0 when not).
  int64_t titleReadyFrames() const { return _title_ready_since < 0 ? 0 : _frame - _title_ready_since; }
  // Holds the bot's taps (its strokes go on), so a screen can be looked at.
  void SetHoldTaps(bool hold) { _hold_taps = hold; }

  bool finished() const { return _finished; }
  // Why the run stopped early; empty while it goes or when it went well.
  const std::string& failure() const { return _failure; }
  const std::vector<StageRecord>& records() const { return _records; }
  int64_t frames() const { return _frame; }

 private:
  void _OnTitle(Menu_Title& title, Menu_InGame& hud);
  void _OnPlaying(Menu_InGame& hud, Menu_Result* result);
  void _OnMenus();
  // The screens open now, for the reason a run stopped.
  static std::string _OpenMenus();
  void _Stroke(Menu_InGame& hud);
  // Pressed at `from`, through `through` to `to`, lifted there: one frame a point.
  void _Swipe(eng::Vector2 from, eng::Vector2 through, eng::Vector2 to);
  void _Finish(const std::string& why);
  void _Press(eng::Button* button);
  bool _TapDialog(MenuBase& menu);
  std::optional<eng::Vector3> _PickTarget(const eng::Camera& camera);
  int _StrokesAt(eng::ObjectId id) const;
  void _CountStroke(eng::ObjectId id);

  static constexpr int kStrokesPerTarget = 3;

  AutoPlayOptions _options;
  std::mt19937 _random;
  ePhase _phase = ePhase::StartUp;
  int64_t _frame = 0;
  // Frame of the last step forward (a stage begun or ended).
  int64_t _progress_frame = 0;
  int64_t _stage_start_frame = 0;
  float _stage_start_time = 0;
  int32_t _start_hp = 0;
  bool _recorded = false;
  bool _gave_up = false;
  StageRecord _current;
  std::vector<StageRecord> _records;
  // Pointer of the coming frames: pressed or not, where.
  struct PointerStep {
    bool down;
    eng::Vector2 at;
  };
  std::deque<PointerStep> _pointer;
  // The strokes made at each target of this stage.
  std::vector<std::pair<eng::ObjectId, int>> _strokes;
  // The screen direction the last picked target must be stroked along, if any.
  std::optional<eng::Vector2> _target_along;
  int32_t _strokes_phase = -1;
  // The screen that has been waiting for a tap, and since when.
  eng::Ref<MenuBase> _waiting_menu;
  int64_t _waiting_since = 0;
  int64_t _title_ready_since = -1;
  bool _finished = false;
  bool _hold_taps = false;
  std::string _failure;
};

}  // namespace Orvane

#include "web/web_probe.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/render_system.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/part/part_manager.h"
#include "game/frame/pool/resource_pack.h"
#include "game/screens/menu_in_game.h"
#include "game/screens/menu_result.h"
#include "game/screens/menu_title.h"
#include "game/ui/menu/menu_base.h"
#include "game/stage/defeatable.h"
#include "game/stage/gimmick.h"
#include "game/stage/player.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage_base.h"
#include "game/stage/stage_object_base.h"
#include "game/stage/stage_services.h"
#include "game/stage/stage_wave.h"
#include "game/startup/autoplay/finish_strokes.h"

namespace Orvane::web {
namespace {

int64_t g_frame = 0;
// Times of the last second's frames and the work each took, for the frame
// rate and the share of it the game's own work takes.
struct FrameTime {
  double at_ms;
  double work_ms;
};
std::deque<FrameTime> g_frame_times;

template <class T>
T* FromPack(const char* name) {
  ResourcePack* pack = ResourcePack::instance();
  return pack ? pack->Rent<T>(name) : nullptr;
}

eng::Json Point(eng::Vector2 p) { return eng::Json::array({p.x, p.y}); }

// The centre of a button on the screen, when it is there to be tapped.
std::optional<eng::Vector2> ButtonCentre(eng::Button* b) {
  if (!b || !b->gameObject()->activeInHierarchy() || !b->enabled() || !b->IsInteractable()) return std::nullopt;
  auto* rect = b->gameObject()->GetComponent<eng::RectTransform>();
  if (!rect) return std::nullopt;
  eng::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  const eng::Vector3 mid = (corners[0] + corners[2]) * 0.5f;
  const eng::Camera* camera = nullptr;
  if (auto* canvas = b->gameObject()->GetComponentInParent<eng::Canvas>())
    if (eng::Canvas* root = canvas->rootCanvas(); root && root->renderMode != eng::RenderMode::ScreenSpaceOverlay)
      camera = root->worldCamera.get();
  return eng::RectTransformUtility::WorldToScreenPoint(camera, mid);
}

// What a stroke may cut now, in front of the gameplay camera, best first:
// in slow motion what counts for the wave before decoration, then the
// nearest; outside it only what never counts (props, the figures holding
// the guns, the finish games' pieces). Each with its object's
// id (a test gives up on one that takes stroke after stroke) and, when its
// mark asks for one (a slash-angle bullet's arrow), the way the stroke must go.
struct Candidate {
  float score;
  eng::Json json;
};

eng::Json Targets() {
  eng::Json list = eng::Json::array();
  const eng::Camera* camera = StageServices::GetCamera("MainCamera");
  if (!camera) return list;
  const bool finish = StageObjectBase::SlowMode == eSlowMode::None;
  std::vector<Candidate> found;
  const eng::Vector3 eye = camera->transform()->position();
  SlowObjectsHolder::instance()->ForEach([&](ISlowable& s) {
    auto* d = dynamic_cast<IDefeatable*>(&s);
    auto* c = dynamic_cast<eng::Component*>(&s);
    if (!d || !c || d->IsDefeated() || !d->CanSlash() || !c->gameObject()->activeInHierarchy()) return;
    if (finish && d->IsDefeatObject()) return;
    const eng::Collider* col = d->Collider();
    if (!col || !col->enabled() || !col->gameObject()->activeInHierarchy()) return;
    const eng::Vector3 centre = col->bounds().center;
    const eng::Vector3 screen = camera->WorldToScreenPoint(centre);
    if (screen.z <= 0.3f || screen.x < 0 || screen.y < 0 || screen.x > float(eng::Screen::width()) ||
        screen.y > float(eng::Screen::height()))
      return;
    float score = glm::length(centre - eye);
    if (!finish && !d->IsDefeatObject()) score += 1000.0f;
    // The id as text: a packed id may not fit a script's number.
    const std::string id = std::to_string(c->id().index) + "." + std::to_string(c->id().generation);
    eng::Json t = {{"id", id}, {"at", Point({screen.x, screen.y})}, {"along", nullptr}, {"counts", d->IsDefeatObject()}};
    if (const IGimmick* g = c->GetComponent<IGimmick>(); g && g->GimmickKind() == eGimmickKind::SlashAngle) {
      // The slash compares the stroke's movement on the screen with the
      // bullet's own up axis.
      const eng::Vector3 up = c->transform()->up();
      if (up.x * up.x + up.y * up.y > 1e-6f) t["along"] = Point(glm::normalize(eng::Vector2(up.x, up.y)));
    }
    found.push_back({score, std::move(t)});
  });
  std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
  // A handful is plenty for a test to choose from.
  for (size_t i = 0; i < found.size() && i < 8; ++i) list.push_back(std::move(found[i].json));
  return list;
}

// Every defeat object of the play not yet cut: where it is on the screen
// (x, y and the depth in front of the camera) and whether a stroke may cut
// it, so a test that finds nothing to cut can say what is left and where.
eng::Json Foes() {
  eng::Json list = eng::Json::array();
  const eng::Camera* camera = StageServices::GetCamera("MainCamera");
  SlowObjectsHolder::instance()->ForEach([&](ISlowable& s) {
    auto* d = dynamic_cast<IDefeatable*>(&s);
    auto* c = dynamic_cast<eng::Component*>(&s);
    if (!d || !c || d->IsDefeated() || !d->IsDefeatObject()) return;
    const eng::Collider* col = d->Collider();
    eng::Json foe = {{"name", StripCloneSuffixes(c->gameObject()->name())},
                     {"active", c->gameObject()->activeInHierarchy()},
                     {"canSlash", d->CanSlash()},
                     {"collider", col && col->enabled() && col->gameObject()->activeInHierarchy()},
                     {"screen", nullptr}};
    if (col && camera) {
      const eng::Vector3 p = camera->WorldToScreenPoint(col->bounds().center);
      foe["screen"] = eng::Json::array({p.x, p.y, p.z});
    }
    const eng::Vector3 w = c->transform()->position();
    foe["world"] = eng::Json::array({w.x, w.y, w.z});
    list.push_back(foe);
  });
  return list;
}

// Screens that belong to the play or decorate it; any other open menu is a
// dialog in front of the title or the result.
constexpr std::array<std::string_view, 12> kNotDialogs{
    "Canvas_Title",      "Canvas_InGame",   "Canvas_Coin",        "Canvas_CoinEffect",
    "Canvas_ChestKey",   "Canvas_Confetti", "Canvas_WorldResult", "Canvas_Loading",
    "Canvas_Ads",        "Canvas_BossCutin", "Canvas_FeverSlash", "Canvas_Result"};

// What a player taps to move a dialog on, best first (never a video).
constexpr std::array<std::string_view, 7> kMoveOn{"CoinButton", "GetButton", "NextButton", "CloseButton",
                                                  "OKButton",   "NoThanks",  "SkinButton"};

// The dialog in front (the last one opened over the others), with the
// button that moves it on when it takes taps.
eng::Json Dialog(eng::World& world) {
  MenuBase* front = nullptr;
  std::string front_name;
  for (eng::GameObject* g : world.objects()) {
    if (!g || !g->activeInHierarchy()) continue;
    MenuBase* menu = g->GetComponent<MenuBase>();
    if (!menu || !menu->isOpenWithoutClosing()) continue;
    std::string name = StripCloneSuffixes(g->name());
    if (std::find(kNotDialogs.begin(), kNotDialogs.end(), name) != kNotDialogs.end()) continue;
    front = menu;
    front_name = std::move(name);
  }
  if (!front) return nullptr;
  eng::Json d = {{"name", front_name}, {"ready", !front->IsBlockInput()}, {"next", nullptr}};
  if (!front->IsBlockInput()) {
    const std::vector<eng::Button*> buttons = front->gameObject()->GetComponentsInChildren<eng::Button>();
    for (std::string_view name : kMoveOn) {
      for (eng::Button* b : buttons)
        if (b->gameObject()->name() == name)
          if (auto p = ButtonCentre(b)) {
            d["next"] = Point(*p);
            return d;
          }
    }
  }
  return d;
}

}  // namespace

void ProbeFrame(int64_t frame, double now_ms, double work_ms) {
  g_frame = frame;
  g_frame_times.push_back({now_ms, work_ms});
  while (!g_frame_times.empty() && now_ms - g_frame_times.front().at_ms > 1000.0) g_frame_times.pop_front();
}

std::string ProbeJson(eng::World& world) {
  eng::Json j;
  j["frame"] = g_frame;
  const std::size_t n = g_frame_times.size();
  j["fps"] = n >= 2 ? double(n - 1) * 1000.0 / (g_frame_times.back().at_ms - g_frame_times.front().at_ms + 1e-9) : 0.0;
  double work = 0;
  for (const FrameTime& f : g_frame_times) work += f.work_ms;
  j["workMs"] = n > 0 ? work / double(n) : 0.0;
  j["screen"] = eng::Json::array({world.screen().width, world.screen().height});
  if (const eng::RenderSystem* render = eng::RenderSystem::Of(world)) {
    const eng::RenderStats& s = render->stats();
    j["draw"] = {{"cameras", s.cameras}, {"calls", s.drawCalls}, {"triangles", s.triangles}};
  }
  j["time"] = eng::Time::time();

  PartManager* parts = PartManager::instance();
  j["part"] = int(parts->currentPart);
  j["started"] = parts->currentPart == PartDefinitions::ePart::Main && !parts->isTransiting;

  eng::Json title = {{"open", false}, {"shown", false}, {"ready", false}, {"play", nullptr}};
  eng::Json play = {{"playing", false}, {"slow", false},    {"finish", false}, {"target", nullptr},
                    {"connect", nullptr}, {"steer", nullptr}, {"cuts", 0},
                    {"targets", eng::Json::array()}};
  eng::Json result = {{"open", false}, {"won", false}, {"cuts", 0}, {"max", 0}, {"next", nullptr}};
  eng::Json dialog = nullptr;
  if (j["started"].get<bool>()) {
    dialog = Dialog(world);
    Menu_Title* t = FromPack<Menu_Title>(Menu_Title::kCanvasName);
    Menu_InGame* hud = FromPack<Menu_InGame>(Menu_InGame::kCanvasName);
    Menu_Result* r = FromPack<Menu_Result>(Menu_Result::kCanvasName);
    if (t && hud) {
      title["open"] = t->isOpen();
      // Shown: the load is over and the title waits for the player; ready:
      // no dialog over it (a login bonus, a reward) takes the taps.
      const bool shown = t->isOpen() && !t->IsBlockInput() && hud->stage() && !hud->IsPlaying;
      const bool ready = shown && dialog.is_null();
      title["shown"] = shown;
      title["ready"] = ready;
      if (ready)
        if (auto p = ButtonCentre(t->_play_button.get())) title["play"] = Point(*p);
      play["playing"] = hud->IsPlaying;
      if (StageBase* stage = hud->stage()) {
        play["cuts"] = stage->CutNum;
        play["slow"] = StageObjectBase::SlowMode != eSlowMode::None;
        play["finish"] = stage->IsPlayingFinishGame();
        play["wave"] = stage->CurrentWave();
        play["wavePlaying"] = stage->IsWavePlaying;
        play["tutorial"] = StageServices::IsWaitTutorial();
        play["progress"] = stage->GetProgress();
        play["foes"] = Foes();
        // The character takes strokes only with its sword in hand and still.
        const Player* player = stage->player();
        play["still"] = !player || player->state() == Player::eState::None;
        if (player) {
          const eng::Vector3 w = player->transform()->position();
          play["runner"] = eng::Json::array({w.x, w.y, w.z});
        }
        if (const StageWave* wave = stage->currentWave())
          play["waveCuts"] = {{"cut", wave->cutCount()}, {"missed", wave->missedCount()}, {"of", wave->CutObjectNum()}};
        if (hud->IsPlaying && !StageServices::IsWaitTutorial()) {
          play["targets"] = Targets();
          if (!play["targets"].empty()) play["target"] = play["targets"][0]["at"];
          // The finish games not played by striking what is in view: the
          // circles to join in one line, or the way to steer the blade.
          if (const eng::Camera* camera = StageServices::GetCamera("MainCamera")) {
            const std::vector<eng::Vector2> path = FinishStrokes::ConnectPath(*stage, *camera);
            if (!path.empty()) {
              eng::Json points = eng::Json::array();
              for (const eng::Vector2& p : path) points.push_back(Point(p));
              play["connect"] = points;
            }
          }
          if (float steer = 0; FinishStrokes::FirewoodSteer(*stage, steer)) play["steer"] = steer;
        }
      }
    }
    if (r && r->isOpen()) {
      const Menu_Result::ResultData& d = r->data();
      result = {{"open", true}, {"won", d.isWin}, {"cuts", d.cutNum}, {"max", d.cutMax}, {"next", nullptr}};
      // What a player taps to move on: the coins of a won stage, the close of a lost one.
      eng::Button* next = r->isLost() ? r->_failed_close_button.get() : r->_coin_button.get();
      if (auto p = ButtonCentre(next)) result["next"] = Point(*p);
    }
  }
  j["title"] = title;
  j["play"] = play;
  j["result"] = result;
  j["dialog"] = dialog;

  const SystemSaveData& data = SaveDataHolder::instance()->system_data;
  j["save"] = {{"stage", data.stage}, {"coins", data.coin_num}};
  return j.dump();
}

}  // namespace Orvane::web

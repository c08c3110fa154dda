/*
 * Prints a line when the title is reached, when a stage starts or ends, and when the open screens
 * or their pressable buttons change. Step belongs in the loop once a frame, since it counts its
 * own calls as frames. It prints nothing before the title, then compares what it finds with the
 * state kept from the call before.
 */
#include "game/main/screen_trace.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/part/part_manager.h"
#include "game/frame/pool/resource_pack.h"
#include "game/screens/menu_in_game.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane::app {

namespace {

void Say(const std::string& line) {
  std::printf("orvane: %s\n", line.c_str());
  std::fflush(stdout);
}

bool Pressable(const eng::Button* b) {
  return b && b->gameObject()->activeInHierarchy() && b->enabled() && b->IsInteractable();
}

// A button's centre in drawable pixels, origin at the bottom left.
eng::Vector2 CentreOf(const eng::Button& b) {
  auto* rect = b.gameObject()->GetComponent<eng::RectTransform>();
  if (!rect) return eng::Vector2(b.transform()->position());
  eng::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  // Opposite corners give the true middle wherever the pivot lies: (100, 40) and (300, 100) make
  // (200, 70).
  const eng::Vector3 mid = (corners[0] + corners[2]) * 0.5f;
  const eng::Camera* camera = nullptr;
  if (auto* canvas = b.gameObject()->GetComponentInParent<eng::Canvas>())
    if (eng::Canvas* root = canvas->rootCanvas(); root && root->renderMode != eng::RenderMode::ScreenSpaceOverlay)
      camera = root->worldCamera.get();
  return eng::RectTransformUtility::WorldToScreenPoint(camera, mid);
}

}  // namespace

void ScreenTrace::Step(eng::World& world) {
  ++_frame;
  PartManager* parts = PartManager::instance();
  if (!_title) {
    if (!parts || parts->currentPart != PartDefinitions::ePart::Main || parts->isTransiting) return;
    _title = true;
    Say(fmt::format("title after {} frames", _frame));
  }
  ResourcePack* pack = ResourcePack::instance();
  if (Menu_InGame* hud = pack ? pack->Rent<Menu_InGame>(Menu_InGame::kCanvasName) : nullptr) {
    if (hud->IsPlaying && !_playing) {
      // The saved stage counts from 0, so a saved 0 prints as stage 1. The number is kept for the
      // "ended" line, which stays right even if the save has moved on by then.
      _stage = SaveDataHolder::IsAvailable() ? SaveDataHolder::instance()->system_data.stage + 1 : _stage + 1;
      Say(fmt::format("stage {} started", _stage));
    } else if (!hud->IsPlaying && _playing) {
      Say(fmt::format("stage {} ended", _stage));
    }
    _playing = hud->IsPlaying;
  }
  _Screens(world);
}

void ScreenTrace::_Screens(eng::World& world) {
  // Each screen that takes taps now and the names of its pressable buttons:
  // a line whenever either changes (a dialog that swaps its buttons as it
  // moves on is shown again).
  std::map<std::string, std::string> now;
  // Positions are kept apart from the names that are compared, so a button sliding into place does
  // not print a new line every frame.
  std::map<std::string, std::string> lines;
  const float height = float(world.screen().height);
  for (eng::GameObject* g : world.objects()) {
    if (!g || !g->activeInHierarchy()) continue;
    const MenuBase* menu = g->GetComponent<MenuBase>();
    if (!menu || !menu->isOpenWithoutClosing() || menu->IsBlockInput()) continue;
    const std::string name = StripCloneSuffixes(g->name());
    std::string names, line;
    for (eng::Button* b : g->GetComponentsInChildren<eng::Button>()) {
      if (!Pressable(b)) continue;
      const eng::Vector2 at = CentreOf(*b);
      names += " " + b->gameObject()->name();
      // CentreOf measures from the bottom and the trace from the top: in a window 1280 high, 200
      // becomes 1080.
      line += fmt::format(" {} {},{}", b->gameObject()->name(), std::lround(at.x), std::lround(height - at.y));
    }
    // Appending joins menus that share a name once their clone suffixes are gone, and it also
    // enters a menu without buttons, which is still reported as shown.
    now[name] += names;
    lines[name] += line;
  }
  for (auto it = _shown.begin(); it != _shown.end();) {
    if (now.count(it->first)) {
      ++it;
      continue;
    }
    Say("closed " + it->first);
    it = _shown.erase(it);
  }
  for (const auto& [name, buttons] : now) {
    auto it = _shown.find(name);
    if (it != _shown.end() && it->second == buttons) continue;
    Say("shown " + name + (lines[name].empty() ? "" : " buttons" + lines[name]));
    _shown[name] = buttons;
  }
}

}  // namespace Orvane::app

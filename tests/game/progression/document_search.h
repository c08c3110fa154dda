#pragma once
// Questions the menu content tests ask of a document or of the objects made
// from it.
#include <functional>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "game/ui/tween/tween.h"

namespace Orvane::menutest {

// Every value of `key` anywhere in the document.
inline void Collect(const eng::Json& j, const std::string& key, const std::function<void(const eng::Json&)>& out) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == key) out(it.value());
      Collect(it.value(), key, out);
    }
  } else if (j.is_array()) {
    for (const auto& v : j) Collect(v, key, out);
  }
}

// The tween groups of every tween under `root`, switched off ones included.
inline std::set<std::string> TweenGroups(const eng::GameObject* root) {
  std::set<std::string> groups;
  for (const Tween* t : root->GetComponentsInChildren<Tween>(true)) groups.insert(t->groupName());
  return groups;
}

}  // namespace Orvane::menutest

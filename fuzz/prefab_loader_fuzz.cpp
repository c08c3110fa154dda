// libFuzzer target: prefab documents. Each input that parses as JSON is
// built into an object tree in a fresh world, with every component class of
// the libraries linked in, then saved and copied the way the game copies
// templates.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/json.h"
#include "fuzz/fuzz_entry.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"

ORVANE_FUZZ_TARGET(prefab_loader) {
  OrvaneFuzz::Quiet();
  // Refused before parsing, as the game's prefab readers do.
  if (eng::JsonNestingDepth(std::string_view(reinterpret_cast<const char*>(data), size)) > eng::kMaxJsonDepth) return 0;
  eng::Json doc = eng::Json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  eng::World world;
  // A template may name other templates; the input stands for all of them.
  eng::PrefabLibrary::current().SetSource([&doc](const std::string&) {
    return std::optional<std::pair<eng::Json, std::string>>(std::pair(doc, std::string("fuzz")));
  });
  if (eng::GameObject* root = eng::Prefab::Load(doc, "fuzz")) {
    (void)eng::Prefab::Save(root);
    (void)eng::Instantiate(root);
  }
  return 0;
}

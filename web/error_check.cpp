#include "web/error_check.h"

#include <stdexcept>
#include <thread>

#include "engine/core/json.h"
#include "game/content/json/json_text.h"

namespace Orvane::web {
namespace {
// What each reading gave: the reader's message for the malformed text, and
// an error thrown through a few frames and caught by its type.
eng::Json Check() {
  eng::Json out = eng::Json::object();
  const auto parsed = JsonText::Parse(R"({"coins": 10, "skins": [1, 2,)");
  out["malformed"] = parsed ? std::string("read as valid") : parsed.error();
  try {
    std::string kept = "kept";
    throw std::runtime_error("thrown past " + kept);
  } catch (const std::logic_error&) {
    out["thrown"] = "caught as the wrong type";
  } catch (const std::runtime_error& e) {
    out["thrown"] = e.what();
  }
  return out;
}
}  // namespace

std::string ErrorCheckJson() {
  eng::Json result = eng::Json::object();
  result["main"] = Check();
  std::thread worker([&result] {
    eng::Json got = Check();
    result["worker"] = std::move(got);
  });
  worker.join();
  return result.dump();
}

}  // namespace Orvane::web

// libFuzzer target: the message table file and the control codes of the
// texts it holds. Each message is looked up with user codes filled from the
// other messages, so texts that hold placeholders meet texts that replace them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_entry.h"
#include "engine/core/world.h"
#include "game/content/message/message_manager.h"

ORVANE_FUZZ_TARGET(message_table) {
  OrvaneFuzz::Quiet();
  eng::World world;
  Orvane::MessageManager& m = *Orvane::MessageManager::instance();
  m.Clear();
  m.userControlCode().Clear();
  m.globalControlCode().Clear();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  m.AddTable(text);
  // The ids the table can hold that the input names most cheaply.
  for (int32_t id = -2; id < 12; ++id) {
    if (!m.HasMessage(id)) continue;
    const std::string raw = m.GetMessage(id, false);
    m.userControlCode().Add(id, raw);
    m.globalControlCode().Add(id + 1, raw);
  }
  for (int32_t id = -2; id < 12; ++id) (void)m.GetMessage(id, true);
  return 0;
}

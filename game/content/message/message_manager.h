#pragma once
// Interface texts by number, from the message table of the current
// language ("AssetBundles/InApp/Message/JP_msg_text"), with placeholders
// filled in at look-up time.
//
// The table file has one message per line: the id, then the text; "|"
// separates pieces, and the pieces after the id are joined with line feeds
// (so "12|Hello|World" is "Hello\nWorld"). Lines whose first piece is not a
// number are skipped, which leaves room for comments; the first line of an
// id wins.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/type.h"
#include "game/content/message/control_code_store.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

class MessageManager : public eng::Component {
  ENG_COMPONENT(MessageManager, eng::Component)

 public:
  enum class eLanguage : int32_t { JP = 0, US = 1, KO = 2, TW = 3, Max = 4 };
  enum class eResourceType : int32_t { Text = 0, Max = 1 };

  static constexpr std::string_view RESOURCES_PATH = "AssetBundles/InApp/Message";

  // The manager in the scene, made on first use.
  static MessageManager* instance();
  static bool IsAvailable() { return static_cast<bool>(_instance); }

  eLanguage language() const { return _language; }
  void language(eLanguage language) { _language = language; }
  // "JP", "US", "KO", "TW"; "" for anything else.
  static std::string_view GetLanguageCode(eLanguage language);
  std::string GetResourceFileName(eResourceType type) const;

  // Empties the table and starts loading it; isLoading() turns false when
  // the table is in.
  void LoadAll();
  Routine Load(eResourceType resource_type);
  bool isLoading() const { return _loading_count > 0; }
  Routine waitLoading();

  // "" for an id not in the table. With replacement, user codes are filled
  // first (and used up), then the global ones (kept).
  std::string GetMessage(int32_t message_id, bool is_replace_control_code = true);
  bool HasMessage(int32_t message_id) const { return _message_table.count(message_id) != 0; }
  std::size_t messageCount() const { return _message_table.size(); }
  void Clear() { _message_table.clear(); }
  // Adds the lines of a table file by the rules above; returns how many
  // messages were added.
  std::size_t AddTable(std::string_view text);

  ControlCodeStore& userControlCode() { return _user_control_code; }
  ControlCodeStore& globalControlCode() { return _global_control_code; }

  // Largest table file read.
  static constexpr std::size_t kMaxTableBytes = std::size_t(8) << 20;

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool ReceivesUpdates() const override { return false; }

 private:
  static inline eng::Ref<MessageManager> _instance;

  eLanguage _language = eLanguage::JP;
  std::unordered_map<int32_t, std::string> _message_table;
  ControlCodeStore _user_control_code;
  ControlCodeStore _global_control_code;
  int32_t _loading_count = 0;
};

}  // namespace Orvane

/*
 * Loads the text table of the current language from an asset bundle and answers look-ups by id,
 * filling placeholders on the way out. LoadAll empties the table and runs Load as a coroutine,
 * which waits for the loader, then for the asset, and hands the text to AddTable. GetMessage reads
 * that same table, so a look-up made before the load is through gives an empty string. One manager
 * is shared through a static reference that Awake claims, OnDestroy releases and instance() finds
 * or creates.
 */
#include "game/content/message/message_manager.h"

#include <charconv>

#include "engine/assets/asset_types.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/content/utf8.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"

namespace Orvane {

ENG_REGISTER(MessageManager)

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The id piece as a decimal int32: an optional sign, digits, and white space
// around them, as a number typed into a spreadsheet may carry.
bool ReadId(std::string_view s, int32_t& out) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  // from_chars accepts a minus but not a plus, so the plus is dropped here.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole piece must be used up: "12a" stops early and is refused, and a number outside int32
  // gives an error code.
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

MessageManager* MessageManager::instance() {
  if (MessageManager* m = _instance.get()) return m;
  // The scan runs only while the reference is empty; what it finds is stored, so later calls
  // return at once.
  for (eng::GameObject* g : eng::World::current().objects()) {
    // Templates kept asleep for copying are not in the scene.
    if (g->scene() && g->scene()->hidden()) continue;
    if (auto* m = g->GetComponent<MessageManager>()) {
      _instance = m;
      return m;
    }
  }
  auto* m = eng::GameObject::Create("MessageManager")->AddComponent<MessageManager>();
  // Set only when still empty, because Awake fills the same reference.
  if (!_instance) _instance = m;
  return _instance.get();
}

void MessageManager::Awake() {
  if (!_instance) _instance = this;
}

void MessageManager::OnDestroy() {
  // A second manager going away must not clear the reference to the registered one.
  if (_instance.get() == this) _instance.reset();
}

std::string_view MessageManager::GetLanguageCode(eLanguage language) {
  switch (language) {
    case eLanguage::JP: return "JP";
    case eLanguage::US: return "US";
    case eLanguage::KO: return "KO";
    case eLanguage::TW: return "TW";
    default: return "";
  }
}

std::string MessageManager::GetResourceFileName(eResourceType type) const {
  if (type != eResourceType::Text) return {};
  return std::string(GetLanguageCode(_language)) + "_" + "msg_text";
}

void MessageManager::LoadAll() {
  Clear();
  Co::Run(Load(eResourceType::Text));
}

Routine MessageManager::waitLoading() {
  // The lambda holds a Ref and tests it, so the wait also ends when the manager is gone.
  return Wait::While([self = eng::Ref<MessageManager>(this)] { return self && self->isLoading(); });
}

Routine MessageManager::Load(eResourceType resource_type) {
  // The name is fixed before the first yield, so changing the language during a load does not
  // change which file it reads.
  const std::string file_name = GetResourceFileName(resource_type);
  // A count rather than a flag: with overlapping loads, isLoading() stays true until the last one
  // is through.
  ++_loading_count;
  LoaderRelease release{AssetBundleLoader::Create(std::string(RESOURCES_PATH))};
  while (release.loader->keepWaiting()) co_yield nullptr;
  // The callback owns a share of this slot, so it does not depend on the coroutine's frame.
  auto text = std::make_shared<std::shared_ptr<eng::TextAsset>>();
  Routine load = release.loader->LoadAssetRoutine<eng::TextAsset>(
      file_name, [text](std::shared_ptr<eng::TextAsset> a) { *text = std::move(a); });
  co_yield load;
  // No yield may come between this and AddTable, or waiters would see loading finished with the
  // table still empty.
  --_loading_count;
  if (!*text) {
    eng::Log::Debug("{}/{}: no message file; texts will be empty", RESOURCES_PATH, file_name);
  } else if ((*text)->bytes().size() > kMaxTableBytes) {
    eng::Log::Warning("{}/{}: message file of {} bytes is too large; not read", RESOURCES_PATH, file_name,
                      (*text)->bytes().size());
  } else {
    AddTable((*text)->text());
  }
}

std::size_t MessageManager::AddTable(std::string_view text) {
  std::size_t added = 0;
  std::size_t line_no = 0;
  for (std::size_t start = 0;;) {
    ++line_no;
    const std::size_t lf = text.find('\n', start);
    const std::string_view line = text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
    const std::size_t bar = line.find('|');
    int32_t id = 0;
    // Without a bar, substr takes the whole line, so "12" alone is an id with an empty message.
    if (ReadId(line.substr(0, bar), id)) {
      // Tested only once an id is found, so comment lines are passed over without a log entry.
      if (!Utf8::IsValid(line)) {
        eng::Log::Debug("message table line {}: not valid UTF-8; skipped", line_no);
      } else if (!_message_table.count(id)) {
        std::string message;
        if (bar != std::string_view::npos) {
          // Only the first bar is cut off. Later ones become line feeds, a trailing one too:
          // "12|a|" gives "a" and a line feed.
          message.assign(line.substr(bar + 1));
          for (char& c : message)
            if (c == '|') c = '\n';
        }
        _message_table.emplace(id, std::move(message));
        ++added;
      }
    }
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  return added;
}

std::string MessageManager::GetMessage(int32_t message_id, bool is_replace_control_code) {
  const auto it = _message_table.find(message_id);
  if (it == _message_table.end()) return {};
  // The raw form leaves the user codes untouched, so argument texts can be fetched while codes are
  // still being gathered.
  if (!is_replace_control_code) return it->second;
  std::string message = _user_control_code.Replace(it->second, true);
  return _global_control_code.Replace(std::move(message), false);
}

}  // namespace Orvane

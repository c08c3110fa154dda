/*
 * Sets numbered user codes on the shared manager, then asks it for the message, whose look-up
 * fills them in.
 */
#include "game/content/message/messege_manager_utility.h"

#include "game/content/message/message_manager.h"

namespace Orvane::MessegeManagerUtility {

std::string ToMessage(int32_t message_id) { return MessageManager::instance()->GetMessage(message_id, true); }

std::string ToMessage(int32_t message_id, std::span<const int32_t> caset_message_ids) {
  MessageManager* m = MessageManager::instance();
  // The argument texts are fetched without replacement, because a full look-up here would run the
  // user code pass and use up codes added for earlier arguments.
  for (std::size_t i = 0; i < caset_message_ids.size(); ++i)
    m->userControlCode().Add(int32_t(i), m->GetMessage(caset_message_ids[i], false));
  return m->GetMessage(message_id, true);
}

std::string ToMessage(int32_t message_id, std::span<const std::string> caset_messages) {
  MessageManager* m = MessageManager::instance();
  for (std::size_t i = 0; i < caset_messages.size(); ++i) m->userControlCode().Add(int32_t(i), caset_messages[i]);
  return m->GetMessage(message_id, true);
}

}  // namespace Orvane::MessegeManagerUtility

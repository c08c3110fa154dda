/*
 * Writes the message named by MessageID into the text element on the same object, going through
 * the argument helper only when there are arguments to fill in.
 */
#include "game/content/message/simple_message.h"

#include "engine/canvas/text.h"
#include "engine/core/game_object.h"
#include "game/content/message/message_manager.h"
#include "game/content/message/messege_manager_utility.h"

namespace Orvane {

ENG_REGISTER(SimpleMessage)

void SimpleMessage::Refresh() {
  auto* text = GetComponent<eng::Text>();
  if (!text) return;
  text->text = Arguments.empty() ? MessageManager::instance()->GetMessage(MessageID, true)
                                 : MessegeManagerUtility::ToMessage(MessageID, Arguments);
}

}  // namespace Orvane

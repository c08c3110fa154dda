#pragma once
// Shorthands for messages with their placeholders filled: user code i
// becomes the i-th text given.
//
//   MessegeManagerUtility::ToMessage(MessageId::LoginBonusDay, std::vector<std::string>{"3"});  // "3日目"
#include <cstdint>
#include <span>
#include <string>

namespace Orvane::MessegeManagerUtility {

std::string ToMessage(int32_t message_id);
// User code i is the message of caset_message_ids[i].
std::string ToMessage(int32_t message_id, std::span<const int32_t> caset_message_ids);
// User code i is caset_messages[i].
std::string ToMessage(int32_t message_id, std::span<const std::string> caset_messages);

}  // namespace Orvane::MessegeManagerUtility

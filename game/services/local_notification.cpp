/*
 * Keeps at most one reminder pending: going to the background schedules it, and coming back
 * cancels whatever is scheduled.
 */
#include "game/services/local_notification.h"

#include <chrono>

#include "game/content/save/save_data_holder.h"
#include "game/services/notification_center.h"

namespace Orvane {

ENG_REGISTER(LocalNotification)

void LocalNotification::Awake() {
  NotificationCenter& center = NotificationCenter::current();
  center.RegisterChannel({CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION, CHANNEL_IMPORTANCE});
  hasPermission = center.RequestPermission();
}

void LocalNotification::Start() { CheckStatus(false); }

void LocalNotification::CheckStatus(bool status) {
  // Pause and focus loss may both report the same change; the second is dropped here, so one
  // reminder is scheduled. isPaused starts true, which lets the call from Start through to cancel.
  if (status == isPaused || !hasPermission) return;
  isPaused = status;
  NotificationCenter& center = NotificationCenter::current();
  if (!status) {
    center.CancelAllScheduled();
    return;
  }
  if (SaveDataHolder::instance()->system_data.last_login_day > 6) return;
  NotificationCenter::Notification n;
  n.channel_id = CHANNEL_ID;
  n.title = title;
  n.text = content;
  n.delay_seconds = delaySeconds;
  n.fire_time = std::chrono::system_clock::now() + std::chrono::seconds(delaySeconds);
  center.Schedule(n);
}

}  // namespace Orvane

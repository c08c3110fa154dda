#pragma once
// Small operations the progression screens repeat on their authored parts:
// each takes a handle that may be empty (content left a part out) and then
// does nothing.
#include <string>
#include <string_view>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "game/frame/pool/resource_pack.h"

namespace Orvane::ui {

inline void Show(const eng::Ref<eng::GameObject>& object, bool show) {
  if (eng::GameObject* g = object.get()) g->SetActive(show);
}
template <class C>
inline void ShowOf(const eng::Ref<C>& component, bool show) {
  if (C* c = component.get()) c->gameObject()->SetActive(show);
}
inline bool IsShown(const eng::Ref<eng::GameObject>& object) {
  const eng::GameObject* g = object.get();
  return g && g->activeSelf();
}
template <class C>
inline bool IsShownOf(const eng::Ref<C>& component) {
  const C* c = component.get();
  return c && c->gameObject()->activeSelf();
}
inline void SetText(const eng::Ref<eng::Text>& text, std::string value) {
  if (eng::Text* t = text.get()) t->text = std::move(value);
}
inline void SetInteractable(const eng::Ref<eng::Button>& button, bool on) {
  if (eng::Button* b = button.get()) b->interactable = on;
}
inline void SetColor(const eng::Ref<eng::Image>& image, const eng::Color& color) {
  if (eng::Image* i = image.get()) i->color = color;
}

// A menu or other ready object of the resource scene by its template name;
// nullptr when there is no pack or no such pool.
template <class T>
T* Find(std::string_view name) {
  ResourcePack* pack = ResourcePack::instance();
  return pack ? pack->Rent<T>(name) : nullptr;
}

// The camera a canvas element is drawn with: its canvas's camera, or
// nullptr for a screen-space overlay (whose world space is screen pixels).
eng::Camera* CanvasCameraOf(const eng::Component* element);
// "SystemCamera", the camera of the coin counter and the coin effects.
eng::Camera* SystemCamera();
// The screen point of a world position seen by `camera` (nullptr: overlay).
eng::Vector3 ScreenPointOf(const eng::Vector3& world, const eng::Camera* camera);

}  // namespace Orvane::ui

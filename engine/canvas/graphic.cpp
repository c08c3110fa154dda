/*
 * Builds the geometry of a drawable element: BuildMesh lets OnPopulateMesh fill the stream, hands
 * it to the modifiers beside it and tints the result last. Modifiers therefore see colours before
 * the state tint and group alpha, and vertices they add are tinted too.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas.h"
#include "engine/core/game_object.h"

namespace eng {

ENG_REGISTER(Graphic)
ENG_REGISTER(BaseMeshEffect)

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>(true) : nullptr; }

std::shared_ptr<Texture> Graphic::mainTexture() const { return Texture::white(); }

void Graphic::OnPopulateMesh(UIVertexStream& stream) {
  RectTransform* rt = rectTransform();
  // Without a RectTransform the stream stays empty and nothing is drawn.
  if (!rt) return;
  Rect r = rt->rect();
  AddRectQuad(stream, r.min(), r.max(), {0, 0}, {1, 1}, Color32::From(color));
}

void Graphic::BuildMesh(UIVertexStream& out, float alpha) {
  out.clear();
  OnPopulateMesh(out);
  for (const auto& c : gameObject()->components()) {
    // Disabled modifiers are passed over, and the graphic never modifies its own mesh here.
    if (c.get() == this || !c->enabled()) continue;
    if (auto* m = dynamic_cast<IMeshModifier*>(c.get())) m->ModifyMesh(out);
  }
  Color tint = stateTint_;
  tint.a *= alpha;
  if (tint != Color::white())
    for (UIVertex& v : out) v.color = MultiplyColor(v.color, tint);
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

// Raises the graphic's dirty count, so layouts cached against it are recomputed.
void BaseMeshEffect::OnEnable() {
  if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
  if (Graphic* g = graphic()) g->SetVerticesDirty();
}

}  // namespace eng

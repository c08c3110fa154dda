#pragma once
// Drawable user-interface elements and the mesh modifiers that edit them.
//
// A Graphic sits on an object with a RectTransform under a Canvas. Each frame
// the canvas layer asks it for its geometry (a triangle list in the local
// space of its rectangle, see ui_vertex.h), passes the list through every
// enabled IMeshModifier on the same object in component order, tints it and
// draws it with the graphic's texture. A graphic with `raycastTarget` set is
// what pointer events hit, whether or not it draws anything.
#include <memory>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_vertex.h"
#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace eng {

class Canvas;

// Implemented by components that edit the vertex stream of the graphic on
// their object before it is drawn (colour gradients, reveals, shadows).
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(UIVertexStream& stream) = 0;
};

class Graphic : public Component {
  ENG_COMPONENT(Graphic, Component)
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  ENG_FIELDS(Graphic, color, raycastTarget)

  bool ReceivesUpdates() const override { return false; }

  RectTransform* rectTransform() const;
  // The nearest canvas among this object and its ancestors.
  Canvas* canvas() const;

  // The texture the geometry samples; white when the graphic has none.
  virtual std::shared_ptr<Texture> mainTexture() const;

  // The finished geometry in local space: OnPopulateMesh, then every enabled
  // modifier on the object, then the tint of `color` and of the selectable
  // state applied. `alpha` multiplies in (canvas groups).
  void BuildMesh(UIVertexStream& out, float alpha = 1.0f);

  // Whether a screen point hits this graphic; `eventCamera` is its canvas's
  // camera (nullptr for an overlay canvas).
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

  // An extra tint multiplied over `color`, for the colour transitions of
  // buttons; not saved.
  const Color& stateTint() const { return stateTint_; }
  void SetStateTint(const Color& c) { stateTint_ = c; }

  // Meshes are rebuilt every frame they are drawn; these keep the familiar
  // calls working and let cached layouts know they must be recomputed.
  void SetVerticesDirty() { ++dirtyCount_; }
  void SetLayoutDirty() { ++dirtyCount_; }
  void SetAllDirty() { ++dirtyCount_; }
  uint64_t dirtyCount() const { return dirtyCount_; }

 protected:
  // Fills the stream (empty on entry) in local space, colours in `color`.
  // The base draws the rectangle with the whole texture.
  virtual void OnPopulateMesh(UIVertexStream& stream);

 private:
  Color stateTint_ = Color::white();
  uint64_t dirtyCount_ = 0;
};

// A base for modifiers: the graphic beside it is rebuilt when the modifier is
// switched on or off.
class BaseMeshEffect : public Component, public IMeshModifier {
  ENG_COMPONENT(BaseMeshEffect, Component)
 public:
  bool ReceivesUpdates() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;
  Graphic* graphic() const { return GetComponent<Graphic>(); }
};

}  // namespace eng

/*
 * Answers size queries from the enabled components of an object, and runs layout over a subtree
 * from the top down. LayoutSubtree lets an object fix its own size and placement before its group
 * controllers arrange the children, then recurses, so a child starts from the rectangle its parent
 * has just given it. ForEach calls the controllers of one kind on one object.
 */
#include "engine/canvas/layout.h"

#include "engine/core/game_object.h"

namespace eng {
namespace {

enum class Kind { Min, Preferred, Flexible };

// The value of the highest-priority element with an opinion; the largest
// among equal priorities. 0 when nothing has an opinion.
float Query(const RectTransform* rect, int axis, Kind kind) {
  if (!rect) return 0.0f;
  float best = -1.0f;
  int bestPriority = -1 << 30;
  for (const auto& c : rect->gameObject()->components()) {
    if (!c->enabled()) continue;
    auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (!e) continue;
    float v = kind == Kind::Min ? e->LayoutMinSize(axis)
              : kind == Kind::Preferred ? e->LayoutPreferredSize(axis)
                                        : e->LayoutFlexibleSize(axis);
    // A negative value abstains whatever its priority: -1 at priority 1 leaves 30 reported at
    // priority 0 as the answer.
    if (v < 0) continue;
    int p = e->LayoutPriority();
    if (p > bestPriority || (p == bestPriority && v > best)) {
      best = v;
      bestPriority = p;
    }
  }
  return best < 0 ? 0.0f : best;
}

template <class I>
void ForEach(GameObject* g, void (I::*fn)()) {
  // Copies, since a controller may add components.
  std::vector<I*> list;
  for (const auto& c : g->components())
    if (c->enabled())
      if (auto* i = dynamic_cast<I*>(c.get())) list.push_back(i);
  for (I* i : list) (i->*fn)();
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) { return Query(rect, axis, Kind::Min); }

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  // A preferred size below the minimum is raised to it: minimum 50 and preferred 30 give 50.
  return std::max(Query(rect, axis, Kind::Min), Query(rect, axis, Kind::Preferred));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) { return Query(rect, axis, Kind::Flexible); }

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
  if (!rect) return true;
  for (const auto& c : rect->gameObject()->components())
    if (c->enabled())
      if (auto* e = dynamic_cast<const ILayoutElement*>(c.get()); e && e->IgnoresLayout()) return true;
  return false;
}

void LayoutRebuilder::LayoutSubtree(Transform* t) {
  GameObject* g = t->gameObject();
  if (!g->activeInHierarchy()) return;
  auto* rt = dynamic_cast<RectTransform*>(t);
  if (rt) {
    ForEach<ILayoutSelfController>(g, &ILayoutSelfController::SetLayoutSelf);
    rt->UpdatePlacement();
    ForEach<ILayoutGroupController>(g, &ILayoutGroupController::SetLayoutChildren);
  }
  // The child list is read afresh at each step, so no iterator is held while the controllers below
  // run.
  for (size_t i = 0; i < t->children().size(); ++i) LayoutSubtree(t->children()[i]);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect) return;
  if (auto* p = rect->parent()) {
    // LayoutSubtree refreshes placements only from this rectangle down, so its ancestors are
    // brought up to date first.
    if (auto* pr = dynamic_cast<RectTransform*>(p)) pr->ForceUpdateRectTransforms();
  }
  LayoutSubtree(rect);
}

}  // namespace eng

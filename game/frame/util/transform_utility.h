#pragma once
// Transform helpers; a missing transform or an empty name finds nothing.
#include <string_view>

#include "engine/core/transform.h"

namespace Orvane::TransformUtility {

// Sets the layer of the object and of every descendant; layers outside
// 0 .. 31 are ignored.
void SetLayerRecursive(eng::Transform* transform, int layer);

// The first descendant named `name`, depth first: each child in order, the
// child itself before anything inside it. Inactive descendants count.
eng::Transform* FindChildRecursive(const eng::Transform* transform, std::string_view name);

}  // namespace Orvane::TransformUtility

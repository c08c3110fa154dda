/*
 * Finds decoded objects by id and class members by name. Objects sit in one list, and a separate
 * index maps each id to its position there.
 */
#include "game/content/nrbf/graph.h"

namespace Orvane::Nrbf {

const Value* ClassObject::Member(std::string_view name) const {
  if (!info) return nullptr;
  // Bounded by both lists, so a name without a value counts as missing.
  for (std::size_t i = 0; i < info->member_names.size() && i < members.size(); ++i) {
    if (info->member_names[i] == name) return &members[i];
  }
  return nullptr;
}

const Object* Graph::Find(ObjectId id) const {
  const auto it = _index.find(id);
  return it == _index.end() ? nullptr : &_objects[it->second];
}

std::string_view Graph::RootClassName() const {
  const Object* root = Root();
  const ClassObject* cls = root ? root->AsClass() : nullptr;
  return cls && cls->info ? std::string_view(cls->info->name) : std::string_view();
}

bool Graph::Add(Object object) {
  // The index records the position the object is about to take; a duplicate id leaves both
  // containers as they were.
  if (!_index.emplace(object.id, _objects.size()).second) return false;
  _objects.push_back(std::move(object));
  return true;
}

}  // namespace Orvane::Nrbf

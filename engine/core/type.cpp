/*
 * Keeps one process-wide list of registered types, looks them up by name and turns compiler type
 * names into point-separated ones.
 */
#include "engine/core/type.h"

#include <cxxabi.h>

#include <cstdlib>

namespace eng {
namespace {
std::vector<TypeInfo*>& types() {
  // Built on first use, so registrars in other source files can add to it during static
  // initialisation, whatever order they run in.
  static std::vector<TypeInfo*> v;
  return v;
}
}  // namespace

std::vector<const std::vector<FieldInfo>*> TypeInfo::FieldChain() const {
  std::vector<const std::vector<FieldInfo>*> chain;
  // Inserting at the front puts the root type's fields first.
  for (const TypeInfo* t = this; t; t = t->base) chain.insert(chain.begin(), &t->fields);
  return chain;
}

void TypeRegistry::Add(TypeInfo& t) {
  for (TypeInfo* e : types())
    if (e == &t) return;
  types().push_back(&t);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  const TypeInfo* byShort = nullptr;
  int shortMatches = 0;
  for (TypeInfo* t : types()) {
    if (t->name == name) return t;
    if (t->shortName == name) {
      byShort = t;
      ++shortMatches;
    }
  }
  // A short name shared by two types finds neither; the full name is then needed.
  return shortMatches == 1 ? byShort : nullptr;
}

const std::vector<TypeInfo*>& TypeRegistry::All() { return types(); }

std::string ReadableTypeName(const std::type_info& t) {
  int status = 0;
  char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string s = (status == 0 && d) ? d : t.name();
  // The demangler allocates its result with malloc, so it is released with free, which accepts
  // null.
  std::free(d);
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') {
      out.push_back('.');
      ++i;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

}  // namespace eng

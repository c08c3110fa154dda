#pragma once
// Small helpers over arrays (std::vector, std::array), lists (std::vector)
// and dictionaries (std::map, std::unordered_map). A missing collection
// (a null pointer) or an index out of range finds nothing; element look-ups
// then give the element type's default (nullptr for pointers, 0 for numbers).
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvane {
namespace collection_detail {

template <class C>
using Elem = std::ranges::range_value_t<C>;

template <class C>
bool IsNullOrEmpty(const C* c) {
  return !c || std::ranges::empty(*c);
}
template <std::ranges::range C>
bool IsNullOrEmpty(const C& c) {
  return std::ranges::empty(c);
}

template <std::ranges::random_access_range C>
Elem<C> Last(const C& c) {
  return std::ranges::empty(c) ? Elem<C>{} : *std::ranges::prev(std::ranges::end(c));
}
template <std::ranges::random_access_range C>
Elem<C> Top(const C& c) {
  return std::ranges::empty(c) ? Elem<C>{} : *std::ranges::begin(c);
}
template <std::ranges::random_access_range C>
Elem<C> At(const C& c, std::ptrdiff_t index) {
  if (index < 0 || index >= std::ptrdiff_t(std::ranges::size(c))) return Elem<C>{};
  return std::ranges::begin(c)[index];
}

template <std::ranges::input_range C>
std::vector<Elem<C>> ToList(const C& c) {
  return std::vector<Elem<C>>(std::ranges::begin(c), std::ranges::end(c));
}

// In place and not stable. `comparison` is either a "less" predicate or an
// int-returning comparison (negative, zero, positive); either way it must
// order consistently.
template <std::ranges::random_access_range C, class F>
void Sort(C& c, F comparison) {
  using E = Elem<C>;
  if constexpr (std::is_same_v<std::invoke_result_t<F&, const E&, const E&>, bool>) {
    std::sort(std::ranges::begin(c), std::ranges::end(c), comparison);
  } else {
    std::sort(std::ranges::begin(c), std::ranges::end(c),
              [&comparison](const E& a, const E& b) { return comparison(a, b) < 0; });
  }
}

template <std::ranges::input_range C, class V>
bool Contains(const C& c, const V& value) {
  return std::ranges::find(c, value) != std::ranges::end(c);
}

// The first element that matches, or the default.
template <std::ranges::input_range C, class P>
Elem<C> Find(const C& c, P match) {
  auto it = std::ranges::find_if(c, match);
  return it == std::ranges::end(c) ? Elem<C>{} : *it;
}
template <std::ranges::input_range C, class P>
std::vector<Elem<C>> FindAll(const C& c, P match) {
  std::vector<Elem<C>> out;
  for (const auto& e : c)
    if (match(e)) out.push_back(e);
  return out;
}
// The index of the first element that matches, or -1.
template <std::ranges::input_range C, class P>
int FindIndex(const C& c, P match) {
  int i = 0;
  for (const auto& e : c) {
    if (match(e)) return i;
    ++i;
  }
  return -1;
}

template <std::ranges::bidirectional_range C>
void Reverse(C& c) {
  std::ranges::reverse(c);
}

}  // namespace collection_detail

namespace CollectionExtension_Array {
using collection_detail::At;
using collection_detail::Contains;
using collection_detail::Find;
using collection_detail::FindAll;
using collection_detail::FindIndex;
using collection_detail::IsNullOrEmpty;
using collection_detail::Last;
using collection_detail::Reverse;
using collection_detail::Sort;
using collection_detail::ToList;
using collection_detail::Top;
}  // namespace CollectionExtension_Array

namespace CollectionExtension_List {
using collection_detail::At;
using collection_detail::Contains;
using collection_detail::Find;
using collection_detail::FindAll;
using collection_detail::FindIndex;
using collection_detail::IsNullOrEmpty;
using collection_detail::Last;
using collection_detail::Reverse;
using collection_detail::Sort;
using collection_detail::ToList;
using collection_detail::Top;

// Drops the last element; nothing on an empty list.
template <class T, class A>
void RemoveLast(std::vector<T, A>& list) {
  if (!list.empty()) list.pop_back();
}
template <class T, class A>
void RemoveLast(std::vector<T, A>* list) {
  if (list) RemoveLast(*list);
}
}  // namespace CollectionExtension_List

namespace CollectionExtension_Dictionary {
using collection_detail::IsNullOrEmpty;

// The value under `key`, or `fallback` (the value type's default) when absent.
template <class M>
typename M::mapped_type Get(const M& dict, const typename M::key_type& key,
                            const typename M::mapped_type& fallback = typename M::mapped_type{}) {
  auto it = dict.find(key);
  return it == dict.end() ? fallback : it->second;
}
template <class M>
typename M::mapped_type Get(const M* dict, const typename M::key_type& key,
                            const typename M::mapped_type& fallback = typename M::mapped_type{}) {
  return dict ? Get(*dict, key, fallback) : fallback;
}

template <class M>
bool Contains(const M& dict, const typename M::key_type& key) {
  return dict.find(key) != dict.end();
}
}  // namespace CollectionExtension_Dictionary

}  // namespace Orvane

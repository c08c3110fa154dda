/*
 * Expands a decoded object graph into a JSON tree by recursive descent. Convert charges one value
 * to the budget and dispatches on the variant; a reference goes through ConvertObject, which hands
 * over to Array or Class, and these call Convert again for each item or member. The budget and the
 * set of objects being expanded are shared by the whole descent. Any fault throws ConvertError,
 * which ToJson turns into a Failure.
 */
#include "game/content/nrbf/to_json.h"

#include "game/content/utf8.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <unordered_set>

namespace Orvane::Nrbf {
namespace {

using Json = nlohmann::ordered_json;

// Unwinds the recursion from any depth; it is caught in ToJson and does not leave it.
struct ConvertError {
  std::string reason;
};
[[noreturn]] void FailConversion(std::string reason) { throw ConvertError{std::move(reason)}; }

// Counts each object once however often it is referenced. A class with 3 members and an array of
// 10 items give 4 + 11 = 15, so the default budget becomes 65536 + 60 = 65596.
std::size_t CountValues(const Graph& graph) {
  std::size_t n = 0;
  for (const Object& object : graph.objects()) {
    n += 1;
    if (const auto* cls = object.AsClass()) n += cls->members.size();
    if (const auto* array = object.AsArray()) n += array->items.size();
  }
  return n;
}

// Matches only the prefix, so the type arguments recorded after it do not matter.
bool IsList(const ClassInfo& info) {
  return info.name.starts_with("System.Collections.Generic.List`1");
}

class JsonBuilder {
 public:
  JsonBuilder(const Graph& graph, const JsonLimits& limits)
      : _graph(graph),
        _budget(limits.max_values ? limits.max_values : 65536 + 4 * CountValues(graph)),
        _max_depth(limits.max_depth) {}

  // A reference is charged here and not again in ConvertObject, so a string object costs one
  // value.
  Json Convert(const Value& value, std::size_t depth) {
    Spend();
    return std::visit([&](const auto& v) { return Primitive(v, depth); }, value);
  }

  // Depth grows by one per reference followed: a root reference starts at 0 and its object is
  // converted at 1, so a limit of 256 admits 256 nested objects.
  Json ConvertObject(ObjectId id, std::size_t depth) {
    if (depth > _max_depth) FailConversion(fmt::format("objects nest deeper than {} (at object {})", _max_depth, id));
    const Object* object = _graph.Find(id);
    if (!object) FailConversion(fmt::format("object {} is referenced but not defined", id));
    // The set holds only the objects between the root and this one. Two members may therefore
    // share an object, which is written out twice, while meeting it inside itself fails.
    if (!_on_path.insert(id).second) FailConversion(fmt::format("object {} refers back to itself through its members", id));
    Json out;
    if (const auto* s = object->AsString()) {
      out = s->value;
    } else if (const auto* array = object->AsArray()) {
      out = Array(*array, depth);
    } else {
      out = Class(*object->AsClass(), id, depth);
    }
    _on_path.erase(id);
    return out;
  }

 private:
  void Spend() {
    // Testing before the decrement keeps the unsigned counter from wrapping round.
    if (_budget == 0) FailConversion("the graph expands to more JSON values than the limit allows (objects shared too often)");
    --_budget;
  }

  Json Primitive(std::monostate, std::size_t) { return nullptr; }
  Json Primitive(const ObjectRef& ref, std::size_t depth) { return ConvertObject(ref.id, depth + 1); }
  Json Primitive(float f, std::size_t) { return FloatToJson(f); }
  Json Primitive(double d, std::size_t) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    return d;
  }
  Json Primitive(const Char& c, std::size_t) {
    std::string text;
    Utf8::Append(text, c.code_point);
    return text;
  }
  Json Primitive(const Decimal& d, std::size_t) { return d.text; }
  Json Primitive(const TimeSpan& t, std::size_t) { return t.ticks; }
  Json Primitive(const DateTime& t, std::size_t) { return t.raw; }
  // Takes the alternatives without an overload of their own. Being an exact match, it also keeps
  // integers from being converted to float or double.
  template <class T>
  Json Primitive(T v, std::size_t) {
    return v;
  }

  Json Array(const ArrayObject& array, std::size_t depth) {
    const bool rectangular = array.lengths.size() > 1;
    if (!rectangular) {
      Json out = Json::array();
      for (const Value& item : array.items) out.push_back(Convert(item, depth));
      return out;
    }
    std::size_t next = 0;
    return Dimension(array, 0, next, depth);
  }

  // `next` is one cursor shared by all levels, so items are consumed with the last dimension
  // varying fastest: lengths {2, 3} give items 0-2, then 3-5.
  Json Dimension(const ArrayObject& array, std::size_t dim, std::size_t& next, std::size_t depth) {
    Json out = Json::array();
    if (array.lengths[dim] < 0) FailConversion("an array has a negative length");
    const auto length = static_cast<std::size_t>(array.lengths[dim]);
    for (std::size_t i = 0; i < length; ++i) {
      if (dim + 1 == array.lengths.size()) {
        if (next >= array.items.size()) FailConversion("an array holds fewer elements than its dimensions say");
        out.push_back(Convert(array.items[next++], depth));
      } else {
        // Inner arrays do not pass through Convert, so they are charged here. Otherwise lengths
        // such as {1000000, 0} would produce a million empty arrays at no cost.
        Spend();
        out.push_back(Dimension(array, dim + 1, next, depth));
      }
    }
    return out;
  }

  Json Class(const ClassObject& cls, ObjectId id, std::size_t depth) {
    // Names and values are paired by index below, so their counts must agree.
    if (!cls.info || cls.info->member_names.size() != cls.members.size()) {
      FailConversion(fmt::format("object {} does not match its class layout", id));
    }
    const ClassInfo& info = *cls.info;
    if (info.member_names.size() == 1 && info.member_names[0] == "value__") return Convert(cls.members[0], depth);
    if (IsList(info)) {
      const Value* items = cls.Member("_items");
      const Value* size = cls.Member("_size");
      const auto* ref = items ? std::get_if<ObjectRef>(items) : nullptr;
      const auto* count = size ? std::get_if<std::int32_t>(size) : nullptr;
      const Object* object = ref ? _graph.Find(ref->id) : nullptr;
      const ArrayObject* array = object ? object->AsArray() : nullptr;
      // A list whose `_items` or `_size` has another shape, such as a null `_items`, is written as
      // an ordinary object instead.
      if (array && count) {
        if (*count < 0 || static_cast<std::size_t>(*count) > array->items.size()) {
          FailConversion(fmt::format("the list {} claims {} items but holds {}", id, *count, array->items.size()));
        }
        if (!_on_path.insert(ref->id).second) FailConversion(fmt::format("object {} refers back to itself", ref->id));
        Json out = Json::array();
        // Only the used part of the backing array is written: 4 slots with a `_size` of 3 give 3
        // elements. This bypasses ConvertObject, so the array's path entry and its extra level of
        // depth are supplied here.
        for (std::size_t i = 0; i < static_cast<std::size_t>(*count); ++i) out.push_back(Convert(array->items[i], depth + 1));
        _on_path.erase(ref->id);
        return out;
      }
    }
    Json out = Json::object();
    for (std::size_t i = 0; i < info.member_names.size(); ++i) {
      const std::string& name = info.member_names[i];
      // Assigning through `out[name]` would silently replace the earlier member's value.
      if (out.contains(name)) FailConversion(fmt::format("class {} has two members named {}", info.name, name));
      out[name] = Convert(cls.members[i], depth);
    }
    return out;
  }

  const Graph& _graph;
  // Values still allowed; it only shrinks during a conversion.
  std::size_t _budget;
  std::size_t _max_depth;
  std::unordered_set<ObjectId> _on_path;
};

}  // namespace

namespace {

double ParseDouble(const std::string& text) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  double d = 0;
  std::from_chars(text.data(), text.data() + text.size(), d);
  return d;
#else
  return Json::parse(text).get<double>();
#endif
}

float ParseFloat(const std::string& text) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  float f = 0;
  std::from_chars(text.data(), text.data() + text.size(), f);
  return f;
#else
  return static_cast<float>(ParseDouble(text));
#endif
}

}  // namespace

Json FloatToJson(float f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  // The text .NET's round-trip format gives a float: seven significant
  // digits when they read back to the same float, nine otherwise. Our JSON
  // form and the .NET-made one then agree digit for digit, and the double
  // read from that text prints the same way again.
  std::string text = fmt::format("{:.7g}", f);
  // Nine significant digits always identify a 32-bit float, so the longer text needs no second
  // check.
  if (ParseFloat(text) != f) text = fmt::format("{:.9g}", f);
  // Parsing as double keeps a whole value such as "3" a floating-point JSON number.
  return ParseDouble(text);
}

// Each call makes a new builder, so the budget and the path start fresh.
Result<Json> ToJson(const Graph& graph, const Value& value, const JsonLimits& limits) {
  try {
    return JsonBuilder(graph, limits).Convert(value, 0);
  } catch (const ConvertError& e) {
    return Failure{e.reason};
  } catch (const std::bad_alloc&) {
    return Failure{"out of memory while converting to JSON"};
  }
}

// Wrapping the root id in a reference gives the root the same checks as any other object,
// including the failure for an undefined id.
Result<Json> ToJson(const Graph& graph, const JsonLimits& limits) {
  return ToJson(graph, Value{ObjectRef{graph.root_id}}, limits);
}

}  // namespace Orvane::Nrbf

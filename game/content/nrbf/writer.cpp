/*
 * Walks a JSON tree alongside its class schema and appends NRBF records to one byte buffer,
 * breadth first. Run writes the root, then empties a queue: nested objects and arrays leave only a
 * reference where they occur, and Refer queues them to be written later. Ids come from one counter
 * at the moment something is first mentioned, so reordering calls to NextId, Library or Refer
 * changes the ids in the stream. Library and layout tables remember what has already been
 * described, so later records can refer back to it. Errors are thrown as EncodeError from any
 * depth and become a Failure in Write.
 */
#include "game/content/nrbf/writer.h"

#include "game/content/nrbf/json_values.h"

#include <fmt/format.h>

#include <bit>
#include <deque>
#include <limits>
#include <map>
#include <type_traits>
#include <unordered_map>

namespace Orvane::Nrbf {
namespace {

using Json = nlohmann::ordered_json;
using encode::EncodeError;

// Appends values to a growing buffer, with integers in little-endian order whatever the byte order
// of the machine.
class ByteSink {
 public:
  std::vector<std::uint8_t> bytes;

  void U8(std::uint8_t b) { bytes.push_back(b); }
  void Type(RecordType t) { U8(static_cast<std::uint8_t>(t)); }
  template <class T>
  void Int(T value) {
    // Converted to unsigned so that the shifts bring in zeros. An Int32 of -2 becomes 0xFFFFFFFE
    // and goes out as FE FF FF FF.
    auto v = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void I32(std::int32_t v) { Int(v); }
  void String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // The length goes out seven bits at a time, lowest first, with the high bit set while more
    // follow. For 300 the first byte is 0x2C | 0x80 = 0xAC and the second is 0x02. The loop tests
    // at its end so that an empty string still writes its single 0 byte.
    do {
      const auto low = static_cast<std::uint8_t>(length & 0x7F);
      length >>= 7;
      U8(length ? (low | 0x80) : low);
    } while (length);
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
};

// One member's type as a class record states it.
struct MemberType {
  BinaryType kind = BinaryType::Primitive;
  // Written only for Primitive and PrimitiveArray. TypeOf sets it to 0 for the other kinds, and it
  // still takes part in the layout signature.
  PrimitiveType primitive = PrimitiveType::Int32;
  // The name and the library id are written only for the kind Class.
  std::string class_name;
  std::int32_t library = 0;
};

// Objects that are written after the object referring to them.
struct Pending {
  ObjectId id = 0;
  // Not owned: it points into the tree given to Run or at the shared empty array, so that tree
  // must outlive the queue.
  const Json* json = nullptr;
  const ClassSchema* schema = nullptr;  // the object's class, or the array's element class
  // Null for the root and for the elements of a class array, which Run therefore writes as
  // classes.
  const Member* member = nullptr;       // the referring member, for arrays
  // Where the value sits in the JSON tree, for error messages; empty for the root.
  std::string path;
};

// Holds the state of one stream. Run moves the buffer out and leaves the counter and tables
// filled, so an instance serves for one stream only.
class StreamWriter {
 public:
  std::vector<std::uint8_t> Run(const Json& root, const ClassSchema& schema) {
    if (!root.is_object()) encode::Fail("the table must be a JSON object");
    // Taken before anything else, so the root gets id 1, which the header then names.
    const ObjectId root_id = NextId(false);
    _out.Type(RecordType::SerializedStreamHeader);
    _out.I32(root_id);
    _out.I32(-1);  // header id
    _out.I32(1);
    _out.I32(0);
    _queue.push_back({root_id, &root, &schema, nullptr, ""});
    while (!_queue.empty()) {
      // Taken out of the queue before it is written, because writing it may append further
      // entries.
      const Pending next = std::move(_queue.front());
      _queue.pop_front();
      // A member of kind Class and an entry without a member are both single objects; what remains
      // is one of the three array kinds.
      if (!next.member || next.member->kind == Member::Kind::Class) {
        WriteClass(next.id, *next.json, *next.schema, next.path);
      } else {
        WriteArray(next);
      }
    }
    _out.Type(RecordType::MessageEnd);
    return std::move(_out.bytes);
  }

 private:
  // Both signs draw on the same counter, so no magnitude is used twice: with root 1 and library 2,
  // an enum value gets -3 and the next string 4. The limit is tested before the increment, which
  // therefore cannot overflow.
  ObjectId NextId(bool value_type) {
    if (_counter == std::numeric_limits<std::int32_t>::max()) encode::Fail("too many objects for one stream");
    const std::int32_t n = _counter++;
    return value_type ? -n : n;
  }

  // Records the library when it is first needed; the record precedes the one
  // that names it.
  std::int32_t Library(const std::string& name) {
    // May append a whole record and use up an id, so a library must be looked up before the first
    // byte of the record that names it, never halfway through.
    const auto it = _libraries.find(name);
    if (it != _libraries.end()) return it->second;
    const std::int32_t id = NextId(false);
    _libraries.emplace(name, id);
    _out.Type(RecordType::BinaryLibrary);
    _out.I32(id);
    _out.String(name);
    return id;
  }

  static std::string Path(const std::string& parent, std::string_view member) {
    return parent.empty() ? std::string(member) : fmt::format("{}.{}", parent, member);
  }

  // An enum without a library of its own is taken to live in that of the class holding it.
  const std::string& EnumLibrary(const Member& m, const ClassSchema& owner) const {
    return m.library.empty() ? owner.library : m.library;
  }

  static const ClassSchema& Element(const Member& m) {
    if (!m.element) encode::Fail(fmt::format("the schema gives member {} no class", m.name));
    return *m.element;
  }

  // Besides describing the member, this may write library records, so WriteClass calls it for all
  // members before ClassRecord starts.
  MemberType TypeOf(const Member& m, const ClassSchema& owner) {
    switch (m.kind) {
      case Member::Kind::Primitive: return {BinaryType::Primitive, m.primitive, {}, 0};
      case Member::Kind::String: return {BinaryType::String, {}, {}, 0};
      case Member::Kind::Enum:
        if (m.type_name.empty()) encode::Fail(fmt::format("the schema gives enum member {} no type name", m.name));
        return {BinaryType::Class, {}, m.type_name, Library(EnumLibrary(m, owner))};
      case Member::Kind::Class: return {BinaryType::Class, {}, Element(m).name, Library(Element(m).library)};
      case Member::Kind::PrimitiveArray: return {BinaryType::PrimitiveArray, m.primitive, {}, 0};
      case Member::Kind::StringArray: return {BinaryType::StringArray, {}, {}, 0};
      case Member::Kind::ClassArray:
        // An array of classes is described as a class of its own: elements of class Item give the
        // name "Item[]" in Item's library.
        return {BinaryType::Class, {}, Element(m).name + "[]", Library(Element(m).library)};
    }
    encode::Fail("unknown member kind");
  }

  // Writes the class record: in full the first time a class is met, as a
  // reference to that first object's layout afterwards. A different layout
  // under the same name is written in full again, as .NET does.
  void ClassRecord(ObjectId id, const std::string& name, const std::vector<std::string_view>& names,
                   const std::vector<MemberType>& types, std::int32_t library) {
    // Text that is equal for equal layouts. An Int32 member "id" followed by a string member
    // "name" gives "id:0:8:;name:1:0:;". Member order counts; library ids do not.
    std::string signature;
    for (std::size_t i = 0; i < names.size(); ++i) {
      signature += fmt::format("{}:{}:{}:{};", names[i], static_cast<int>(types[i].kind),
                               static_cast<int>(types[i].primitive), types[i].class_name);
    }
    const auto it = _layouts.find(name);
    if (it != _layouts.end() && it->second.signature == signature) {
      _out.Type(RecordType::ClassWithId);
      _out.I32(id);
      _out.I32(it->second.first);
      return;
    }
    // The first layout of a name is kept for good. An object with a differing layout does not
    // replace it, so later objects that match the first can still refer to it.
    if (it == _layouts.end()) _layouts.emplace(name, Layout{id, std::move(signature)});
    _out.Type(RecordType::ClassWithMembersAndTypes);
    _out.I32(id);
    _out.String(name);
    _out.I32(static_cast<std::int32_t>(names.size()));
    for (const auto n : names) _out.String(n);
    // The format wants all the kind bytes together, then the extra details in the same member
    // order. String and StringArray have no details and add nothing to the second pass.
    for (const auto& t : types) _out.U8(static_cast<std::uint8_t>(t.kind));
    for (const auto& t : types) {
      if (t.kind == BinaryType::Primitive || t.kind == BinaryType::PrimitiveArray) {
        _out.U8(static_cast<std::uint8_t>(t.primitive));
      } else if (t.kind == BinaryType::Class) {
        _out.String(t.class_name);
        _out.I32(t.library);
      }
    }
    _out.I32(library);
  }

  void WriteClass(ObjectId id, const Json& json, const ClassSchema& schema, const std::string& path) {
    // The root has an empty path, so its class name stands in for it in the message.
    if (!json.is_object()) encode::Fail(fmt::format("{}: expected an object", path.empty() ? schema.name : path));
    // Unknown members are looked for before this object writes anything or takes further ids.
    for (const auto& item : json.items()) {
      bool known = false;
      for (const Member& m : schema.members) known = known || m.name == item.key();
      if (!known) encode::Fail(fmt::format("{}: {} has no member of that name", Path(path, item.key()), schema.name));
    }
    // The class's own library comes before those of its members, which fixes the order of their
    // ids.
    const std::int32_t library = Library(schema.library);
    std::vector<std::string_view> names;
    std::vector<MemberType> types;
    for (const Member& m : schema.members) {
      names.push_back(m.name);
      types.push_back(TypeOf(m, schema));
    }
    ClassRecord(id, schema.name, names, types, library);
    // Values follow the schema's order, whatever the order in the JSON text, because a reader
    // matches them to the record by position alone. An absent member is passed on as a null
    // pointer.
    for (const Member& m : schema.members) {
      const auto found = json.find(m.name);
      WriteMember(m, schema, found == json.end() ? nullptr : &*found, Path(path, m.name));
    }
  }

  // A null pointer means the member is absent, which is not the same as a JSON null: an absent
  // string or array is written as an empty one, while an explicit null becomes ObjectNull. For a
  // nested class both give ObjectNull.
  void WriteMember(const Member& m, const ClassSchema& owner, const Json* value, const std::string& path) {
    switch (m.kind) {
      case Member::Kind::Primitive: WritePrimitive(m.primitive, value, path); return;
      case Member::Kind::String:
        if (value && value->is_null()) return _out.Type(RecordType::ObjectNull);
        return WriteString(value ? encode::Text(*value, path) : std::string());
      case Member::Kind::Enum: {
        const ObjectId id = NextId(true);
        // TypeOf has already recorded this library while the owner was being described, so the
        // lookup writes nothing among the owner's values.
        const std::int32_t library = Library(EnumLibrary(m, owner));
        // Enum types share the layout table with classes: the first value of a type carries the
        // full description, and later ones refer to its negative id.
        ClassRecord(id, m.type_name, {"value__"}, {{BinaryType::Primitive, m.primitive, {}, 0}}, library);
        WritePrimitive(m.primitive, value, path);
        return;
      }
      case Member::Kind::Class:
        if (!value || value->is_null()) return _out.Type(RecordType::ObjectNull);
        // The 0 is a placeholder that Refer replaces with the real id.
        return Refer({0, value, &Element(m), &m, path});
      case Member::Kind::PrimitiveArray:
      case Member::Kind::StringArray:
      case Member::Kind::ClassArray:
        if (value && value->is_null()) return _out.Type(RecordType::ObjectNull);
        if (value && !value->is_array()) encode::Fail(fmt::format("{}: expected an array", path));
        return Refer({0, value ? value : &EmptyArray(), m.element.get(), &m, path});
    }
  }

  // Static because a queued entry keeps only a pointer, and a temporary would be gone by the time
  // Run reaches it.
  static const Json& EmptyArray() {
    static const Json empty = Json::array();
    return empty;
  }

  // Draws the id now and writes the object later, so ids follow the order of mention. The target's
  // record gets the same id through the queue.
  void Refer(Pending pending) {
    pending.id = NextId(false);
    _out.Type(RecordType::MemberReference);
    _out.I32(pending.id);
    _queue.push_back(std::move(pending));
  }

  // Strings are written in place, not queued. Equal texts are not shared: each occurrence gets its
  // own record and id.
  void WriteString(const std::string& text) {
    _out.Type(RecordType::BinaryObjectString);
    _out.I32(NextId(false));
    _out.String(text);
  }

  // Writes the bare value with no record type or id before it; the reader knows the type from the
  // class or array record. Absent values go to the encode helpers as a null pointer.
  void WritePrimitive(PrimitiveType type, const Json* v, const std::string& path) {
    switch (type) {
      case PrimitiveType::Boolean: return _out.U8(encode::Boolean(v, path) ? 1 : 0);
      case PrimitiveType::Byte: return _out.Int(encode::Integer<std::uint8_t>(v, path));
      case PrimitiveType::SByte: return _out.Int(encode::Integer<std::int8_t>(v, path));
      case PrimitiveType::Int16: return _out.Int(encode::Integer<std::int16_t>(v, path));
      case PrimitiveType::UInt16: return _out.Int(encode::Integer<std::uint16_t>(v, path));
      case PrimitiveType::Int32: return _out.Int(encode::Integer<std::int32_t>(v, path));
      case PrimitiveType::UInt32: return _out.Int(encode::Integer<std::uint32_t>(v, path));
      case PrimitiveType::Int64:
      case PrimitiveType::TimeSpan: return _out.Int(encode::Integer<std::int64_t>(v, path));
      case PrimitiveType::UInt64:
      case PrimitiveType::DateTime: return _out.Int(encode::Integer<std::uint64_t>(v, path));
      // The bit pattern is written, not a converted number: 1.0 is 0x3F800000 and goes out as 00
      // 00 80 3F.
      case PrimitiveType::Single: return _out.Int(std::bit_cast<std::uint32_t>(encode::Single(v, path)));
      case PrimitiveType::Double: return _out.Int(std::bit_cast<std::uint64_t>(encode::Double(v, path)));
      case PrimitiveType::Char: {
        const std::string text = encode::CharText(v, path);
        _out.bytes.insert(_out.bytes.end(), text.begin(), text.end());
        return;
      }
      case PrimitiveType::Decimal: return _out.String(encode::DecimalText(v, path));
    }
    encode::Fail(fmt::format("{}: unknown primitive type", path));
  }

  // Writes a run of nulls in its shortest form and resets the caller's count. A count of 0 writes
  // nothing, 255 still fits the two-byte record, and 256 needs the five-byte one.
  void FlushNulls(std::int32_t& nulls) {
    if (nulls == 1) {
      _out.Type(RecordType::ObjectNull);
    } else if (nulls > 1 && nulls < 256) {
      _out.Type(RecordType::ObjectNullMultiple256);
      _out.U8(static_cast<std::uint8_t>(nulls));
    } else if (nulls >= 256) {
      _out.Type(RecordType::ObjectNullMultiple);
      _out.I32(nulls);
    }
    nulls = 0;
  }

  void WriteArray(const Pending& p) {
    const Json& items = *p.json;
    // Checked before the cast below, as the format stores the length as a signed 32-bit number.
    if (items.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
      encode::Fail(fmt::format("{}: too many elements", p.path));
    }
    const auto length = static_cast<std::int32_t>(items.size());
    const Member& m = *p.member;
    if (m.kind == Member::Kind::PrimitiveArray) {
      _out.Type(RecordType::ArraySinglePrimitive);
      _out.I32(p.id);
      _out.I32(length);
      _out.U8(static_cast<std::uint8_t>(m.primitive));
      // Primitive elements lie back to back, so nulls cannot be folded here; a null item goes to
      // WritePrimitive like any other value.
      for (std::size_t i = 0; i < items.size(); ++i) WritePrimitive(m.primitive, &items[i], fmt::format("{}[{}]", p.path, i));
      return;
    }
    if (m.kind == Member::Kind::StringArray) {
      _out.Type(RecordType::ArraySingleString);
      _out.I32(p.id);
      _out.I32(length);
    } else {
      const ClassSchema& element = Element(m);
      // Looked up before the array record begins, since it may write a record of its own.
      const std::int32_t library = Library(element.library);
      _out.Type(RecordType::BinaryArray);
      _out.I32(p.id);
      _out.U8(static_cast<std::uint8_t>(BinaryArrayType::Single));
      _out.I32(1);  // rank
      _out.I32(length);
      _out.U8(static_cast<std::uint8_t>(BinaryType::Class));
      _out.String(element.name);
      _out.I32(library);
    }
    std::int32_t nulls = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const Json& item = items[i];
      if (item.is_null()) {
        ++nulls;
        continue;
      }
      // The nulls counted so far must go out before this element, or it would land at too low an
      // index. For ["a", null, null, "b"] the run of two is written just before "b".
      FlushNulls(nulls);
      const std::string path = fmt::format("{}[{}]", p.path, i);
      if (m.kind == Member::Kind::StringArray) {
        WriteString(encode::Text(item, path));
      } else {
        // The member is left null so that Run writes the element as a class; passing the array's
        // member would have it treated as another array.
        Refer({0, &item, &Element(m), nullptr, path});
      }
    }
    // Nulls at the end have no later element to flush them.
    FlushNulls(nulls);
  }

  struct Layout {
    // Id of the object whose record holds the full description; negative when that is an enum
    // value.
    ObjectId first = 0;
    std::string signature;
  };

  ByteSink _out;
  // Starts at 1, so 0 is never handed out and can serve as the placeholder in Pending.
  std::int32_t _counter = 1;
  std::map<std::string, std::int32_t> _libraries;
  std::unordered_map<std::string, Layout> _layouts;
  std::deque<Pending> _queue;
};

}  // namespace

// Uses a new writer for each call, so ids and layouts do not carry over. After a failure the
// partly filled buffer is dropped and only the reason is returned.
Result<std::vector<std::uint8_t>> Write(const nlohmann::ordered_json& root, const ClassSchema& schema) {
  try {
    return StreamWriter().Run(root, schema);
  } catch (const EncodeError& e) {
    return Failure{e.reason};
  } catch (const std::bad_alloc&) {
    return Failure{"out of memory while writing the stream"};
  }
}

}  // namespace Orvane::Nrbf

/*
 * Decodes a serialized .NET object stream into a Graph in one forward pass. Run checks the header,
 * then takes top-level records until the end marker; the object, member and element readers call
 * one another for nested values, store each object under its id and leave an ObjectRef in its
 * place. References may point forward, so they are gathered on the way and checked at the end. A
 * value budget and a depth limit hold for the whole pass, and a broken rule throws DecodeError,
 * which Read turns into a Failure.
 */
#include "game/content/nrbf/reader.h"

#include "game/content/nrbf/byte_cursor.h"

#include <algorithm>
#include <new>
#include <unordered_map>

namespace Orvane::Nrbf {
namespace {

using decode::ByteCursor;
using decode::DecodeError;
using decode::Fail;

// .NET refuses arrays of more dimensions than this.
constexpr std::int32_t kMaxRank = 32;

// Good for one stream: the cursor only moves forward and Run moves the graph out when it is done.
class StreamReader {
 public:
  // With no limit given, the budget grows with the input: a stream of 1,000 bytes gets 1,048,576 +
  // 16,000 = 1,064,576 values. It is needed because a null run of a few bytes can stand for a
  // great many elements.
  StreamReader(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
      : _in(bytes),
        _budget(limits.max_values ? limits.max_values : (std::size_t{1} << 20) + 16 * bytes.size()),
        _max_depth(limits.max_depth) {}

  Graph Run() {
    // Real tables spend a few dozen bytes an object.
    _graph.Reserve(_in.remaining() / 32);
    ReadHeader();
    for (;;) {
      // Taken before the type byte is read, so that errors point at the start of the record.
      const std::size_t at = _in.offset();
      const RecordType type = NextRecord("a record");
      if (type == RecordType::MessageEnd) break;
      // A library yields no object, but it has to come before the class record that names it,
      // because Library looks the id up at once.
      if (type == RecordType::BinaryLibrary) {
        ReadLibrary();
      } else if (IsObjectRecord(type)) {
        ReadObject(type, 0, at);
      } else {
        Fail(fmt::format("{} at byte {} cannot stand at the top level of a stream", Name(type), at));
      }
    }
    // The root may be defined anywhere in the stream, so its absence is certain only after the end
    // marker.
    if (!_graph.Find(_graph.root_id)) {
      Fail(fmt::format("the root object {} is never defined", _graph.root_id));
    }
    // The same holds for references: one may name an object that is stored later, so none can be
    // judged while reading.
    for (const auto& [id, at] : _references) {
      if (!_graph.Find(id)) Fail(fmt::format("the reference at byte {} names object {}, which is never defined", at, id));
    }
    // A member is not moved by a plain return; without the move the whole graph would be copied.
    return std::move(_graph);
  }

 private:
  static bool IsObjectRecord(RecordType t) {
    switch (t) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: return true;
      default: return false;
    }
  }

  RecordType NextRecord(std::string_view what) {
    const std::size_t at = _in.offset();
    const std::uint8_t b = _in.U8(what);
    const auto type = ToRecordType(b);
    if (!type) Fail(fmt::format("unknown record type {} at byte {}", b, at));
    return *type;
  }

  // Comparing before subtracting keeps the unsigned budget from wrapping round. Callers spend
  // before they reserve, so an oversized count fails before memory is set aside for it.
  void Spend(std::uint64_t n) {
    if (n > _budget) Fail(fmt::format("the stream holds more values than the limit allows (near byte {})", _in.offset()));
    _budget -= static_cast<std::size_t>(n);
  }

  // Only zero is refused; negative ids pass.
  ObjectId NewId(std::string_view what) {
    const std::size_t at = _in.offset();
    const ObjectId id = _in.I32(what);
    if (id == 0) Fail(fmt::format("object id 0 at byte {}", at));
    return id;
  }

  void ReadHeader() {
    if (NextRecord("the stream header") != RecordType::SerializedStreamHeader) {
      Fail("the stream does not start with a serialization header");
    }
    // The header is four int32 values in fixed order: root id, header id, major and minor version.
    // The unused one must still be read to move the cursor on.
    _graph.root_id = _in.I32("the stream header");
    _in.I32("the stream header");  // header id: only meaningful to remoting
    const std::int32_t major = _in.I32("the stream header");
    const std::int32_t minor = _in.I32("the stream header");
    if (major != 1 || minor != 0) Fail(fmt::format("unsupported stream version {}.{}", major, minor));
    if (_graph.root_id == 0) Fail("the stream header names no root object");
  }

  void ReadLibrary() {
    const std::size_t at = _in.offset();
    const std::int32_t id = _in.I32("a library record");
    std::string name = _in.String("a library name");
    if (!_graph.libraries.emplace(id, std::move(name)).second) {
      Fail(fmt::format("library id {} at byte {} is defined twice", id, at));
    }
  }

  // Throws when the library has not been read yet. The result refers into a std::map, whose
  // entries stay in place as more are added.
  const std::string& Library(std::int32_t id, std::size_t at) const {
    const auto it = _graph.libraries.find(id);
    if (it == _graph.libraries.end()) Fail(fmt::format("library {} named at byte {} is never defined", id, at));
    return it->second;
  }

  PrimitiveType ReadPrimitiveType() {
    const std::size_t at = _in.offset();
    const std::uint8_t b = _in.U8("a primitive type");
    const auto type = ToPrimitiveType(b);
    if (!type) Fail(fmt::format("invalid primitive type {} at byte {}", b, at));
    return *type;
  }

  // The alternative stored in the Value is the only record of the primitive's type, so the type
  // read in each case has to match its label.
  Value ReadPrimitive(PrimitiveType type) {
    constexpr std::string_view what = "a primitive value";
    switch (type) {
      // Any byte other than zero is true.
      case PrimitiveType::Boolean: return _in.U8(what) != 0;
      case PrimitiveType::Byte: return _in.Int<std::uint8_t>(what);
      case PrimitiveType::SByte: return _in.Int<std::int8_t>(what);
      case PrimitiveType::Int16: return _in.Int<std::int16_t>(what);
      case PrimitiveType::UInt16: return _in.Int<std::uint16_t>(what);
      case PrimitiveType::Int32: return _in.Int<std::int32_t>(what);
      case PrimitiveType::UInt32: return _in.Int<std::uint32_t>(what);
      case PrimitiveType::Int64: return _in.Int<std::int64_t>(what);
      case PrimitiveType::UInt64: return _in.Int<std::uint64_t>(what);
      case PrimitiveType::Single: return _in.F32(what);
      case PrimitiveType::Double: return _in.F64(what);
      case PrimitiveType::TimeSpan: return TimeSpan{_in.Int<std::int64_t>(what)};
      case PrimitiveType::DateTime: return DateTime{_in.Int<std::uint64_t>(what)};
      case PrimitiveType::Decimal: return Decimal{_in.String("a decimal")};
      case PrimitiveType::Char: {
        const std::size_t at = _in.offset();
        const std::uint8_t lead = _in.U8("a char");
        // A char has no length prefix, so its first byte tells how many follow: 0xE6 opens a
        // three-byte sequence, and two more are read. When no more are called for, DecodeOne
        // judges the single byte.
        const std::size_t n = Utf8::SequenceLength(lead);
        std::string sequence(1, static_cast<char>(lead));
        if (n > 1) {
          _in.Need(n - 1, "a char");
          for (std::size_t i = 1; i < n; ++i) sequence += static_cast<char>(_in.U8("a char"));
        }
        const auto cp = Utf8::DecodeOne(sequence);
        if (!cp) Fail(fmt::format("the char at byte {} is not valid UTF-8", at));
        return Char{*cp};
      }
    }
    Fail("unreachable primitive type");
  }

  // The extra information that follows the member type bytes of a class record.
  TypeInfo ReadTypeDetail(BinaryType kind) {
    TypeInfo info;
    info.kind = kind;
    switch (kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: info.primitive = ReadPrimitiveType(); break;
      case BinaryType::SystemClass: info.class_name = _in.String("a class name"); break;
      case BinaryType::Class: {
        info.class_name = _in.String("a class name");
        const std::size_t at = _in.offset();
        info.library_id = _in.I32("a library id");
        // Called for its check alone, so that an unknown library fails at the place that names it.
        Library(info.library_id, at);
        break;
      }
      // The other kinds, such as strings and plain objects, carry no extra bytes.
      default: break;
    }
    return info;
  }

  BinaryType ReadBinaryType() {
    const std::size_t at = _in.offset();
    const std::uint8_t b = _in.U8("a member type");
    const auto type = ToBinaryType(b);
    if (!type) Fail(fmt::format("invalid member type {} at byte {}", b, at));
    return *type;
  }

  // Objects, references, nulls and boxed primitives: whatever may stand for one
  // member or array element that is not written as a bare primitive.
  Value ReadValueRecord(RecordType type, std::size_t at, std::size_t depth) {
    // Runs of nulls are refused here, because they stand for several values and only ReadElements
    // can count them.
    switch (type) {
      case RecordType::ObjectNull: return std::monostate{};
      case RecordType::MemberReference: {
        const ObjectId id = NewId("a member reference");
        // The offset is kept so that Run can say where a reference to an undefined object stood.
        _references.emplace_back(id, at);
        return ObjectRef{id};
      }
      case RecordType::MemberPrimitiveTyped: return ReadPrimitive(ReadPrimitiveType());
      default:
        // The one place where depth grows. Every nested object passes through here, so the limit
        // counts nesting, not objects, and bounds the recursion on the call stack.
        if (IsObjectRecord(type)) return ObjectRef{ReadObject(type, depth + 1, at)};
        Fail(fmt::format("{} at byte {} cannot stand for a value", Name(type), at));
    }
  }

  // A declared primitive is written bare, while any other member starts with a record type byte. A
  // null type means the class record carried no types, and then every member must be a record.
  Value ReadMember(const TypeInfo* type, std::size_t depth) {
    if (type && type->kind == BinaryType::Primitive) return ReadPrimitive(type->primitive);
    for (;;) {
      const std::size_t at = _in.offset();
      const RecordType record = NextRecord("a member value");
      // A library record may stand in front of the value that needs it. It is taken in, and the
      // member's own value is read on the next turn.
      if (record == RecordType::BinaryLibrary) {
        ReadLibrary();
        continue;
      }
      return ReadValueRecord(record, at, depth);
    }
  }

  void ReadElements(ArrayObject& array, std::uint64_t count, std::size_t depth) {
    if (array.element.kind == BinaryType::Primitive) {
      const std::size_t size = FixedSize(array.element.primitive);
      // A size of zero counts as one byte, the least an element can take. The count is below 2^31,
      // so the product fits in 64 bits.
      _in.Need(count * std::max<std::size_t>(size, 1), "the elements of an array");
      Spend(count);
      array.items.reserve(static_cast<std::size_t>(count));
      for (std::uint64_t i = 0; i < count; ++i) array.items.push_back(ReadPrimitive(array.element.primitive));
      return;
    }
    // Elements are records of at least one byte, except for runs of nulls, so
    // the stream size bounds what is reserved up front.
    Spend(count);
    // With a count of 1,000,000 and 50 bytes left, 50 places are reserved; the list grows later if
    // null runs fill it.
    array.items.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(count, _in.remaining())));
    // Each turn uses up at least one byte, so a run of zero nulls cannot keep the loop going for
    // ever.
    while (array.items.size() < count) {
      const std::size_t at = _in.offset();
      const RecordType record = NextRecord("an array element");
      std::uint64_t nulls = 0;
      if (record == RecordType::BinaryLibrary) {
        ReadLibrary();
        continue;
      } else if (record == RecordType::ObjectNullMultiple256) {
        nulls = _in.U8("a null run");
      } else if (record == RecordType::ObjectNullMultiple) {
        nulls = _in.Count("a null run");
      } else {
        array.items.push_back(ReadValueRecord(record, at, depth));
        continue;
      }
      // Compared with the places still open: with a count of 10 and 7 items read, a run of 3 fits
      // and a run of 4 fails.
      if (nulls > count - array.items.size()) {
        Fail(fmt::format("the run of {} nulls at byte {} runs past the end of its array", nulls, at));
      }
      array.items.insert(array.items.end(), static_cast<std::size_t>(nulls), std::monostate{});
    }
  }

  ObjectId Store(Object object, std::size_t at) {
    // Copied out first, because the object is moved away on the next line.
    const ObjectId id = object.id;
    if (!_graph.Add(std::move(object))) Fail(fmt::format("object id {} at byte {} is defined twice", id, at));
    return id;
  }

  // The caller has already consumed the type byte, and at is the offset of that byte.
  ObjectId ReadObject(RecordType type, std::size_t depth, std::size_t at) {
    if (depth > _max_depth) Fail(fmt::format("objects nest deeper than {} at byte {}", _max_depth, at));
    // Pays for the object itself; its members or elements are charged separately, so an array of
    // 10 Int32 values costs 11.
    Spend(1);
    switch (type) {
      case RecordType::BinaryObjectString: {
        Object object;
        object.id = NewId("a string record");
        object.body = StringObject{_in.String("a string")};
        return Store(std::move(object), at);
      }
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        Object object;
        object.id = NewId("an array record");
        ArrayObject array;
        const std::uint32_t length = _in.Count("an array length");
        array.lengths = {static_cast<std::int32_t>(length)};
        if (type == RecordType::ArraySinglePrimitive) {
          array.element.kind = BinaryType::Primitive;
          array.element.primitive = ReadPrimitiveType();
        } else {
          // These two records carry no element type byte; the record type alone decides it.
          array.element.kind = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        }
        ReadElements(array, length, depth);
        object.body = std::move(array);
        return Store(std::move(object), at);
      }
      case RecordType::BinaryArray: return ReadBinaryArray(depth, at);
      // Only class records get this far, since both callers let through nothing but object
      // records.
      default: return ReadClass(type, depth, at);
    }
  }

  ObjectId ReadBinaryArray(std::size_t depth, std::size_t at) {
    Object object;
    object.id = NewId("an array record");
    ArrayObject array;
    const std::size_t shape_at = _in.offset();
    const std::uint8_t shape_byte = _in.U8("an array record");
    const auto shape = ToBinaryArrayType(shape_byte);
    if (!shape) Fail(fmt::format("invalid array shape {} at byte {}", shape_byte, shape_at));
    array.shape = *shape;
    const std::size_t rank_at = _in.offset();
    const std::int32_t rank = _in.I32("an array rank");
    // Only rectangular shapes may have several dimensions. A jagged array has one, and its
    // elements are arrays themselves.
    const bool rectangular = array.shape == BinaryArrayType::Rectangular || array.shape == BinaryArrayType::RectangularOffset;
    if (rank < 1 || rank > kMaxRank || (!rectangular && rank != 1)) {
      Fail(fmt::format("invalid array rank {} at byte {}", rank, rank_at));
    }
    std::uint64_t count = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
      const std::uint32_t length = _in.Count("an array length");
      array.lengths.push_back(static_cast<std::int32_t>(length));
      // Tested after every factor, so the product is at most about 2^62 before the check and
      // cannot overflow. Lengths 3 and 4 give 12 elements; a length of 0 makes the array empty.
      count *= length;
      if (count > 0x7FFFFFFF) Fail(fmt::format("the array at byte {} has more than 2^31 elements", at));
    }
    // Relies on the offset shapes coming last in the enum. The bounds lie between the lengths and
    // the element type, so leaving them unread would make the next byte read as a type.
    if (array.shape >= BinaryArrayType::SingleOffset) {
      for (std::int32_t i = 0; i < rank; ++i) array.lower_bounds.push_back(_in.I32("an array lower bound"));
    }
    array.element = ReadTypeDetail(ReadBinaryType());
    ReadElements(array, count, depth);
    object.body = std::move(array);
    return Store(std::move(object), at);
  }

  std::shared_ptr<ClassInfo> ReadClassInfo(ObjectId& id) {
    auto info = std::make_shared<ClassInfo>();
    id = NewId("a class record");
    info->name = _in.String("a class name");
    const std::uint32_t count = _in.Count("a member count");
    // Each name takes at least its length byte, so a count above the bytes left is refused before
    // anything is reserved.
    _in.Need(count, "the member names");
    Spend(count);
    info->member_names.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) info->member_names.push_back(_in.String("a member name"));
    return info;
  }

  void ReadMemberTypes(ClassInfo& info) {
    const std::size_t count = info.member_names.size();
    _in.Need(count, "the member types");
    std::vector<BinaryType> kinds;
    kinds.reserve(count);
    // The stream holds the type bytes of all members first and their details afterwards, hence two
    // loops. Reading a detail straight after its type byte would consume the next member's type.
    for (std::size_t i = 0; i < count; ++i) kinds.push_back(ReadBinaryType());
    info.member_types.reserve(count);
    for (const BinaryType kind : kinds) info.member_types.push_back(ReadTypeDetail(kind));
  }

  ObjectId ReadClass(RecordType type, std::size_t depth, std::size_t at) {
    ObjectId id = 0;
    std::shared_ptr<const ClassInfo> shared;
    if (type == RecordType::ClassWithId) {
      id = NewId("a class record");
      const std::size_t meta_at = _in.offset();
      const ObjectId metadata = _in.I32("a metadata id");
      // The metadata id is the object id of an earlier instance whose class was written in full;
      // both then share one ClassInfo.
      const auto it = _metadata.find(metadata);
      if (it == _metadata.end()) {
        Fail(fmt::format("the class record at byte {} reuses the layout of object {}, which has none yet", meta_at, metadata));
      }
      shared = it->second;
      // The layout is shared but the values are not, so each instance pays for its members. For a
      // full record ReadClassInfo has already paid.
      Spend(shared->member_names.size());
    } else {
      auto info = ReadClassInfo(id);
      const bool typed = type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
      if (typed) ReadMemberTypes(*info);
      // The library id follows the member types in the record, so this step has to stay after
      // ReadMemberTypes.
      if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) {
        const std::size_t lib_at = _in.offset();
        info->library = Library(_in.I32("a library id"), lib_at);
      }
      // The layout is registered before the members are read, because an object nested in this one
      // may already reuse it.
      shared = std::move(info);
      // Only objects described in full lend their layout to later ones.
      _metadata.emplace(id, shared);
    }

    ClassObject cls;
    cls.info = shared;
    const std::size_t count = shared->member_names.size();
    // Every member takes at least one byte, so the bytes left cap what is reserved.
    cls.members.reserve(std::min<std::size_t>(count, _in.remaining()));
    for (std::size_t i = 0; i < count; ++i) {
      // The type list is either empty or as long as the name list, which keeps this index in
      // range.
      const TypeInfo* member_type = shared->member_types.empty() ? nullptr : &shared->member_types[i];
      cls.members.push_back(ReadMember(member_type, depth));
    }
    Object object;
    object.id = id;
    object.body = std::move(cls);
    // Stored only after its members, so objects written inline come earlier in the graph than the
    // one that holds them.
    return Store(std::move(object), at);
  }

  ByteCursor _in;
  Graph _graph;
  // Values still allowed; it only goes down.
  std::size_t _budget;
  std::size_t _max_depth;
  // Layouts by the id of the object that described them in full.
  std::unordered_map<ObjectId, std::shared_ptr<const ClassInfo>> _metadata;
  // Target id and record offset of each reference, kept for the last check in Run.
  std::vector<std::pair<ObjectId, std::size_t>> _references;
};

}  // namespace

Result<Graph> Read(std::span<const std::uint8_t> stream, const ReadLimits& limits) {
  // Errors travel as exceptions inside the reader and as a value outside. A half-built graph is
  // dropped with the reader, so the caller gets a complete graph or a reason.
  try {
    return StreamReader(stream, limits).Run();
  } catch (const DecodeError& e) {
    return Failure{e.reason};
  } catch (const std::bad_alloc&) {
    return Failure{"out of memory while reading the stream"};
  }
}

}  // namespace Orvane::Nrbf

#pragma once
// The base of every saved record, and the file operations on it.
//
// A save file holds the record's JSON text (members in field order),
// enciphered with Aes and stored as Base64 text, nothing else. It lives in
// the user's data folder under "m" + Aes::Encrypt(logical name) + ".dat".
//
// Each file operation is a routine of one step: all of its work happens in
// its first Advance, so `isOnSave` is only ever true inside that step. The
// same work is available as plain calls (WriteFile, ReadFile) for tools.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "game/content/result.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

using Done = std::monostate;

class SaveDataBase {
 public:
  enum class eResult : int32_t {
    Success = 0,
    Failed = 1,
    FailedCausedNoData = 2,
    FailedCausedNoSpace = 3,
    FailedCausedBroken = 4,
  };

  SaveDataBase() = default;
  SaveDataBase(const SaveDataBase&) = default;
  SaveDataBase& operator=(const SaveDataBase&) = default;
  virtual ~SaveDataBase() = default;

  // Outcome of the last file operation.
  static eResult result() { return _result; }
  static bool isSuccess() { return _result == eResult::Success; }
  static bool isOnSave() { return _loading_count > 0; }

  // The folder save files live in: the user's data folder unless a test or
  // tool has pointed it elsewhere (an empty path goes back to the default).
  static std::filesystem::path persistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path folder);

  // The file name of a logical name: "m" + its Base64 cipher text + ".dat".
  // A "/" of the Base64 text (possible under other keys) becomes "-", which
  // Base64 never uses, so a name can never make or leave a folder.
  static std::string FileName(std::string_view path);
  static std::filesystem::path GetFilePath(std::string_view path);
  static bool FileExists(std::string_view path);
  // Where an unreadable save file is kept before defaults are written over
  // its place: the file's path + ".broken".
  static std::filesystem::path GetBrokenCopyPath(std::string_view path);
  // Copies the file there (replacing an older copy), so a damaged save can
  // still be looked at or mended instead of being lost; false when there was
  // nothing to copy or the copy failed. Leaves `result` as it was.
  static bool KeepBrokenCopy(std::string_view path);

  // The record's JSON form (members in field order); the base has none.
  virtual eng::Json ToJson() const { return eng::Json::object(); }
  // UTF-8 bytes of the JSON text.
  std::vector<uint8_t> ToBytes() const;

  // Parses UTF-8 JSON text into `data`: a fresh record, or over the given one
  // with `is_override`. Members that are absent keep their values, unknown
  // ones are ignored; only text that is not one JSON object fails.
  template <class T>
  static Result<Done> FromBytes(std::span<const uint8_t> bytes, T& data, bool is_override);

  // The whole of a save file's contents for this record, and back.
  Result<std::string> Encode() const;
  template <class T>
  static Result<T> Decode(std::string_view file_contents);
  // The JSON text a save file holds, deciphered.
  static Result<std::string> DecipherText(std::string_view file_contents);

  // Plain calls doing what the routines below do, setting `_result` the same way.
  eResult WriteFile(std::string_view path) const;
  template <class T>
  static std::optional<T> ReadFile(std::string_view path);  // nullopt when the file is missing
  static eResult DeleteFile(std::string_view path);

  Routine Save(std::string path) const;
  template <class T>
  static Routine Load(std::string path, std::function<void(T)> out_action);
  static Routine FileDelete(std::string path);
  // Runs while a file operation is in progress; checks on its first step.
  static Routine WaitSaving();

  // Largest save file read; anything bigger is not ours.
  static constexpr std::size_t kMaxFileBytes = std::size_t(16) << 20;

 protected:
  static inline eResult _result = eResult::Success;
  static inline int32_t _loading_count = 0;

 private:
  static Result<std::string> ReadContents(const std::filesystem::path& file);
  static Result<eng::Json> ParseObject(std::span<const uint8_t> bytes);
  static void NoteFailure(std::string_view what, std::string_view path, std::string_view why);

  // A routine whose single step runs `body`.
  class OneStep final : public RoutineBase {
   public:
    explicit OneStep(std::function<void()> body) : _body(std::move(body)) {}
    bool Advance() override {
      if (auto body = std::exchange(_body, nullptr)) body();
      return false;
    }

   private:
    std::function<void()> _body;
  };
};

template <class T>
Result<Done> SaveDataBase::FromBytes(std::span<const uint8_t> bytes, T& data, bool is_override) {
  auto json = ParseObject(bytes);
  if (!json) return Failure{json.error()};
  if (!is_override) data = T();
  // Unknown members are expected (older and newer versions of the record),
  // so they are noted at debug level only.
  eng::LoadContext ctx("save data", eng::LogLevel::Debug);
  eng::FromJson(data, *json, ctx);
  return Done{};
}

template <class T>
Result<T> SaveDataBase::Decode(std::string_view file_contents) {
  auto text = DecipherText(file_contents);
  if (!text) return Failure{text.error()};
  T data;
  auto parsed = FromBytes(std::span(reinterpret_cast<const uint8_t*>(text->data()), text->size()), data, false);
  if (!parsed) return Failure{parsed.error()};
  return data;
}

template <class T>
std::optional<T> SaveDataBase::ReadFile(std::string_view path) {
  const auto file = GetFilePath(path);
  if (!FileExists(path)) {
    _result = eResult::FailedCausedNoData;
    return std::nullopt;
  }
  ++_loading_count;
  _result = eResult::Success;
  T data;
  auto contents = ReadContents(file);
  if (contents) {
    if (auto decoded = Decode<T>(*contents)) data = std::move(*decoded);
    else contents = Failure{decoded.error()};
  }
  if (!contents) {
    _result = eResult::Failed;
    NoteFailure("load", path, contents.error());
  }
  --_loading_count;
  return data;
}

template <class T>
Routine SaveDataBase::Load(std::string path, std::function<void(T)> out_action) {
  return Routine::Make<OneStep>([path = std::move(path), out_action = std::move(out_action)] {
    auto data = ReadFile<T>(path);
    // Also after a failure, with the fresh default record.
    if (data && out_action) out_action(std::move(*data));
  });
}

}  // namespace Orvane

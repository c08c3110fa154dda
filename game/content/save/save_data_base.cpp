/*
 * Maps logical save names to files and moves a record's JSON text through encryption to disk and
 * back. Writing goes ToJson, ToBytes, Encode, then an atomic file write; reading goes
 * ReadContents, DecipherText, then ParseObject. Outcome and progress live in static members shared
 * by all records, so a result must be read before the next operation replaces it. The routines
 * only wrap the plain calls and do nothing until they are advanced.
 */
#include "game/content/save/save_data_base.h"

#include <fstream>
#include <system_error>

#include "engine/assets/data_folder.h"
#include "game/content/crypto/aes.h"
#include "game/content/json/json_text.h"
#include "game/frame/routine/wait.h"

namespace Orvane {
namespace {
// Returns a reference to a static local, which is created on first use and written through by the
// setter.
std::filesystem::path& DataPathOverride() {
  static std::filesystem::path path;
  return path;
}
}  // namespace

// Looked up anew for each path, so a changed folder applies from the next file operation on.
std::filesystem::path SaveDataBase::persistentDataPath() {
  const auto& o = DataPathOverride();
  return o.empty() ? eng::UserDataFolder() : o;
}

void SaveDataBase::SetPersistentDataPath(std::filesystem::path folder) { DataPathOverride() = std::move(folder); }

std::string SaveDataBase::FileName(std::string_view path) {
  // The name is computed again for each operation, so finding a file later relies on equal names
  // enciphering to equal text.
  auto cipher = Aes::Encrypt(path);
  // Enciphering text cannot fail under a valid key; an empty name would
  // still stay inside the folder.
  std::string name = "m";
  if (cipher) name += *cipher;
  name += ".dat";
  for (char& c : name)
    if (c == '/') c = '-';
  return name;
}

std::filesystem::path SaveDataBase::GetFilePath(std::string_view path) { return persistentDataPath() / FileName(path); }

bool SaveDataBase::FileExists(std::string_view path) {
  std::error_code ec;
  // The error_code overload returns false instead of throwing; a folder of that name also counts
  // as no file.
  return std::filesystem::is_regular_file(GetFilePath(path), ec);
}

std::vector<uint8_t> SaveDataBase::ToBytes() const {
  const std::string text = ToJson().dump();
  return std::vector<uint8_t>(text.begin(), text.end());
}

Result<std::string> SaveDataBase::Encode() const {
  const auto bytes = ToBytes();
  auto cipher = Aes::Encrypt(bytes, true);
  if (!cipher) return Failure{cipher.error()};
  return std::string(cipher->begin(), cipher->end());
}

Result<std::string> SaveDataBase::DecipherText(std::string_view file_contents) {
  auto text = Aes::Decrypt(file_contents);
  if (!text) return Failure{"cannot decipher: " + text.error()};
  return std::move(*text);
}

Result<eng::Json> SaveDataBase::ParseObject(std::span<const uint8_t> bytes) {
  auto json = JsonText::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!json) return Failure{"not JSON: " + json.error()};
  // Text such as [1,2] parses as JSON but has no members to fill a record from, so it is refused.
  if (!json->is_object()) return Failure{"the JSON text is not an object"};
  return std::move(*json);
}

Result<std::string> SaveDataBase::ReadContents(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return Failure{"cannot read: " + ec.message()};
  // Checked before the buffer is allocated, so an oversized file costs no memory. A file of
  // exactly kMaxFileBytes is still read.
  if (size > kMaxFileBytes) return Failure{"file of " + std::to_string(size) + " bytes is too large"};
  std::ifstream in(file, std::ios::binary);
  std::string contents(size, '\0');
  // A read that comes up short also fails, so a file that shrank after its size was taken is not
  // returned padded with zeros.
  if (!in || !in.read(contents.data(), std::streamsize(size))) return Failure{"cannot read the file"};
  return contents;
}

std::filesystem::path SaveDataBase::GetBrokenCopyPath(std::string_view path) {
  std::filesystem::path file = GetFilePath(path);
  file += ".broken";
  return file;
}

// Copies instead of moving, so the original stays in place until something overwrites it.
bool SaveDataBase::KeepBrokenCopy(std::string_view path) {
  if (!FileExists(path)) return false;
  const std::filesystem::path copy = GetBrokenCopyPath(path);
  std::error_code ec;
  std::filesystem::copy_file(GetFilePath(path), copy, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    eng::Log::Warning("save data \"{}\": unreadable, and no copy could be kept: {}", path, ec.message());
    return false;
  }
  eng::Log::Warning("save data \"{}\": unreadable; starting from defaults, the old file kept as {}", path,
                    copy.string());
  return true;
}

void SaveDataBase::NoteFailure(std::string_view what, std::string_view path, std::string_view why) {
  eng::Log::Debug("save data \"{}\": {} failed: {}", path, what, why);
}

SaveDataBase::eResult SaveDataBase::WriteFile(std::string_view path) const {
  // Const applies to the record only; the count and the result are static. The increment pairs
  // with the decrement at the end, so a return added in between would leave isOnSave true.
  ++_loading_count;
  _result = eResult::Success;
  auto contents = Encode();
  // Doubles as the failure flag: any text means the save failed, which is why a write error
  // without a message gets one.
  std::string why;
  // Written beside the old file and renamed over it, so an interrupted save
  // leaves the previous file whole instead of a truncated one.
  if (!contents) why = contents.error();
  else if (!eng::WriteFileAtomic(GetFilePath(path), *contents, &why) && why.empty()) why = "cannot write";
  if (!why.empty()) {
    _result = eResult::Failed;
    NoteFailure("save", path, why);
  }
  --_loading_count;
  return _result;
}

SaveDataBase::eResult SaveDataBase::DeleteFile(std::string_view path) {
  // A missing file returns before the count is raised, so there is nothing to undo.
  if (!FileExists(path)) return _result = eResult::FailedCausedNoData;
  ++_loading_count;
  _result = eResult::Success;
  std::error_code ec;
  // remove returns false without an error when the file vanished after the check above; that too
  // is reported as Failed, not as FailedCausedNoData.
  if (!std::filesystem::remove(GetFilePath(path), ec) || ec) {
    _result = eResult::Failed;
    NoteFailure("delete", path, ec ? ec.message() : "the file was already gone");
  }
  --_loading_count;
  return _result;
}

Routine SaveDataBase::Save(std::string path) const {
  // Captures the record by pointer, so the record must outlive the routine. It is encoded on the
  // first Advance, and changes made before then are saved too.
  return Routine::Make<OneStep>([this, path = std::move(path)] { WriteFile(path); });
}

Routine SaveDataBase::FileDelete(std::string path) {
  // The path is owned by the lambda, because the caller's string may be gone when the step runs.
  return Routine::Make<OneStep>([path = std::move(path)] { DeleteFile(path); });
}

Routine SaveDataBase::WaitSaving() { return Wait::While([] { return isOnSave(); }); }

}  // namespace Orvane

#include "base/files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace pluvenna {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

constexpr std::size_t kChunkSize = 16 * 1024;

bool WriteAndSync(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return fsync(descriptor) == 0;
}

std::system_error WriteError(int code, const std::filesystem::path& path) {
  return {code, std::generic_category(), "Cannot write " + path.string()};
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;

  std::string bytes;
  std::array<char, kChunkSize> chunk;
  while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
    bytes.append(chunk.data(), count);
  }
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) create_directories(path.parent_path());

  // The draft lies in the same folder, because a rename is atomic only within one file system.
  std::string draft = path.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) throw WriteError(errno, path);

  const bool done = WriteAndSync(descriptor, bytes) && std::rename(draft.c_str(), path.c_str()) == 0;
  const int failure = errno;
  close(descriptor);
  if (done) return;
  unlink(draft.c_str());
  throw WriteError(failure, path);
}

std::error_code CreatePrivateFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (create_directories(folder, error)) permissions(folder, std::filesystem::perms::owner_all, error);
  return error;
}

}  // namespace pluvenna

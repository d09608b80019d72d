// The device's copies of shared engine data. It keeps no original alive, and drops a copy once its
// original is gone.
#pragma once

#include <map>
#include <memory>

namespace pluvenna {

template <class Original, class Copy>
class UploadCache {
 public:
  // A Copy is constructed from its Original the first time it is asked for.
  Copy& Get(const std::shared_ptr<const Original>& original) {
    return copies.try_emplace(original, *original).first->second;
  }

  void DropOrphans() {
    std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
  }

  std::size_t Size() const { return copies.size(); }

 private:
  // Keyed by ownership, not by address: a new original may be allocated where a dead one was.
  std::map<std::weak_ptr<const Original>, Copy, std::owner_less<>> copies;
};

}  // namespace pluvenna

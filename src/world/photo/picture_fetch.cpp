/*
 * Collects the pictures that the account lists and gives them to the sprite manager together or
 * not at all. Each entry is first looked for on disk and otherwise requested from cloud storage.
 * Its settled flag tells the waits, the retry and the final check whether it is finished. Replies
 * come in through Arrive while the routine waits, and Arrive also writes the file that a later
 * fetch can read.
 */
#include "world/photo/picture_fetch.h"

#include <algorithm>
#include <deque>

#include "base/log.h"
#include "base/png.h"
#include "core/game_manager.h"
#include "platform/platform.h"
#include "screens/album/collection_sprite_manager.h"
#include "services/security_manager.h"
#include "world/photo/picture_files.h"

namespace pluvenna {
namespace {

constexpr int kLocalReadsPerFrame = 5;
constexpr float kFirstWaitSeconds = 10;
constexpr float kRetryWaitSeconds = 5;

// One listed picture on its way. Downloads that outlive the fetch find it gone.
struct Wanted : Tracked {
  Wanted(std::string slimeKey, std::string slotKey, PictureName name)
      : slimeKey(std::move(slimeKey)), slotKey(std::move(slotKey)), name(std::move(name)) {}

  std::string slimeKey;
  std::string slotKey;
  PictureName name;
  Sprite picture;
  // It has arrived, or never will.
  bool settled = false;
};

// A copy, because a reply may replace the account state while the pictures are on their way.
std::deque<Wanted> ListedPictures() {
  // Downloads hold references to the entries, and a deque does not move its elements when it grows
  // at the end.
  std::deque<Wanted> listed;
  for (const auto& [slimeKey, slots] : SecurityManager::Instance->mSecurityData.collection) {
    for (const auto& [slotKey, photo] : slots) {
      if (!photo.success) continue;
      if (const std::optional<PictureName> name = PictureName::Parse(photo.fileName)) {
        listed.emplace_back(slimeKey, slotKey, *name);
      } else {
        LogWarning("The account lists a picture under a name that is no picture's; it is skipped.");
      }
    }
  }
  return listed;
}

// No picture when the bytes are no PNG.
Sprite Decode(std::string_view bytes) {
  const std::optional<Bitmap> picture = DecodePng(bytes);
  return picture ? CollectionSpriteManager::Reduce(*picture) : Sprite();
}

// A damaged file counts as missing, so that a download mends it.
bool ReadLocally(Wanted& wanted) {
  if (const std::optional<std::string> bytes = ReadLocalPicture(wanted.name)) {
    wanted.picture = Decode(*bytes);
  }
  wanted.settled = static_cast<bool>(wanted.picture);
  if (wanted.settled) Log("파일 확인 완료 !! {}", wanted.name.ToString());
  return wanted.settled;
}

// A retry can run beside a slow first download, so two replies may come for one entry; the second
// is dropped if the first settled it. An error other than notFound leaves the entry open for the
// retry.
void Arrive(Wanted& wanted, const StorageResult& result, const char* logPrefix) {
  if (wanted.settled) return;
  wanted.settled = result.success || result.notFound;
  if (result.success) wanted.picture = Decode(result.bytes);
  if (!wanted.picture) {
    Log("{}{}: {}", logPrefix, wanted.name.ToString(), result.success ? "It is not a PNG" : result.error);
    return;
  }
  // Bytes that did not decode never get this far, so they are not written to disk.
  StoreLocalPicture(wanted.name, result.bytes, fmt::format("{}file save Error : ", logPrefix));
  Log("{}파일 다운로드 완료 !! {}", logPrefix, wanted.name.ToString());
}

void Download(Wanted& wanted, const char* logPrefix) {
  Platform::Instance->storage.GetBytes(CloudPathOf(wanted.name), kMaxDownloadBytes,
                                       Owned(wanted, [&wanted, logPrefix](const StorageResult& result) {
                                         Arrive(wanted, result, logPrefix);
                                       }));
}

bool AllSettled(const std::deque<Wanted>& listed) {
  return std::all_of(listed.begin(), listed.end(), [](const Wanted& wanted) { return wanted.settled; });
}

Routine WaitForDownloads(const std::deque<Wanted>& listed, float limit) {
  // The limit is in seconds and shrinks by each frame's time. The wait ends early once all entries
  // are settled, and an empty list does not wait at all.
  for (; limit > 0 && !AllSettled(listed); limit -= Time::Delta()) co_await NextFrame();
}

void StoreSprites(const std::deque<Wanted>& listed) {
  for (const Wanted& wanted : listed) {
    if (!wanted.picture) continue;
    CollectionSpriteManager::Instance->mSprite[wanted.slimeKey][wanted.slotKey] = wanted.picture;
    Log("SPRITE 생성 완료 ! {}", wanted.name.ToString());
  }
}

}  // namespace

Routine FetchPictures(std::function<void(int)> progress, std::function<void(bool)> done) {
  std::deque<Wanted> listed = ListedPictures();
  int localReads = 0;
  for (Wanted& wanted : listed) {
    const bool local = ReadLocally(wanted);
    // Pictures read from disk pause only at every fifth: the first four go straight on, and the
    // fifth reports 5 and waits a frame. A download reports 1 and waits a frame at once.
    if (local && ++localReads % kLocalReadsPerFrame != 0) continue;
    if (!local) Download(wanted, "");
    if (progress) progress(local ? kLocalReadsPerFrame : 1);
    co_await NextFrame();
  }
  co_await WaitForDownloads(listed, kFirstWaitSeconds);

  for (Wanted& wanted : listed) {
    // Checked entry by entry, since late replies may settle some while this loop waits between
    // frames.
    if (wanted.settled) continue;
    Download(wanted, "[재시도] ");
    co_await NextFrame();
  }
  co_await WaitForDownloads(listed, kRetryWaitSeconds);

  const bool complete = AllSettled(listed);
  // One unsettled entry holds back all the sprites.
  if (complete) StoreSprites(listed);
  if (done) done(complete);
}

Routine GameManager::GetCollectionData(std::function<void(bool)> callback) {
  return FetchPictures({}, std::move(callback));
}

}  // namespace pluvenna

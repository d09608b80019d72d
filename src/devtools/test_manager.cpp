/*
 * Lets buttons exercise cloud storage, screen capture and texture pasting, with results reported
 * in the log. Connect opens the bucket, so it comes before storing, downloading and deleting.
 * Captures come either from the display or from a separate camera, and are returned as PNG bytes.
 * The copy test is split in two: Test finds the renderer and makes the target, and TestThread
 * later pastes and shows it.
 */
#include "devtools/test_manager.h"

#include "base/log.h"
#include "base/png.h"
#include "core/game_manager.h"
#include "device/display.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/input/screen.h"
#include "engine/ui/image.h"
#include "platform/platform.h"
#include "services/deployment.h"
#include "services/server_request.h"
#include "world/photo/picture_files.h"

namespace pluvenna {
namespace {

constexpr glm::ivec2 kBaseSize{1024, 1024};
constexpr glm::ivec2 kPatchSize{128, 128};

// A transfer cannot be cancelled, and counts as completed however it ends.
void LogCompletion(std::string_view operation, const StorageResult& result) {
  Log("{}::IsCompleted:True IsCanceled:False IsFaulted:{}", operation, result.success ? "False" : "True");
  if (!result.success) Log("{}", result.error);
}

Bitmap Resampled(const Bitmap& source, glm::ivec2 size) {
  Bitmap scaled(size);
  for (int y = 0; y < size.y; ++y) {
    // Coordinates run from 0 to just under 1: a width of 4 samples at 0, 0.25, 0.5 and 0.75.
    for (int x = 0; x < size.x; ++x) scaled.At(x, y) = source.Sample(Vec2(x, y) / Vec2(size));
  }
  return scaled;
}

}  // namespace

void TestManager::Connect() {
  // Runs when the server answers, and only a successful reply opens the bucket, with the member's
  // identifiers from that reply.
  const auto answered = [this](const ServerReply<MemberInfoData>& reply) {
    if (!reply.Succeeded()) return LogWarning("The storage test needs a server that was started with --dev.");
    Platform::Instance->storage.SetBucket(
        storageUrl.empty() ? ServerData::Locate(ServerData::STORAGE) : storageUrl,
        {{"memberIdx", reply.data.item.memberIdx}, {"memberId", reply.data.item.memberId}});
    Log("The bucket is open.");
  };
  const std::string query = EncodeFields({{"memberId", DeploymentSettings().editorMember}});
  AskServer<MemberInfoData>(PostFormRequest(ServerData::Address(ServerData::MEMBER_INFO) + query),
                            Owned(*this, answered));
}

void TestManager::OnClickUpload() { StartRoutine(CaptureAtEndOfFrame()); }

Routine TestManager::CaptureAtEndOfFrame() {
  co_await EndOfFrame();
  // The PNG is dropped here; what remains of the capture is the picture in `img`.
  ReturnCameraScreenShot();
}

void TestManager::OnClickStore() {
  // The screenshot is taken and encoded before the transfer begins, so it shows the moment of the
  // click. The callback captures nothing and does not depend on this object.
  Platform::Instance->storage.PutBytes(
      kStorageTestFile, ReturnNowScreenShot(),
      [](const StorageResult& result) { LogCompletion("OnClickStore", result); });
}

void TestManager::OnClickDownload() {
  Platform::Instance->storage.GetBytes(kStorageTestFile, kMaxDownloadBytes, [](const StorageResult& result) {
    LogCompletion("OnClickDownload", result);
    if (!result.success) return;
    Log("Finished downloading...");
    Log("Contents={}", result.bytes.size());
  });
}

void TestManager::OnClickDelete() {
  Platform::Instance->storage.Delete(
      kStorageTestFile, [](const StorageResult& result) { LogCompletion("OnClickDelete", result); });
}

std::string TestManager::ReturnNowScreenShot() {
  // The cast throws std::bad_cast when the graphics device is not a Display.
  return EncodePng(dynamic_cast<Display&>(*GraphicsDevice::Instance).Screenshot());
}

std::string TestManager::ReturnCameraScreenShot() {
  const glm::ivec2 screen = GraphicsDevice::Instance->ScreenSize();
  // A screen half as wide as the canvas gives a factor of 2. The height is scaled by the same
  // factor, so the picture keeps its shape.
  const float factor = kCanvasSize.x / screen.x;
  Log("{} : {}", screen.x, factor);

  // The camera's node is on for this one render and is left off afterwards, whatever it was
  // before.
  captureCamera->GetNode().SetActive(true);
  const TexturePtr shot = ScaleTexture(std::make_shared<Texture>(captureCamera->Render(screen)), factor);
  captureCamera->GetNode().SetActive(false);
  img->sprite = Sprite(shot);
  return EncodePng(shot->Pixels());
}

TexturePtr TestManager::ScaleTexture(const TexturePtr& source, float scaleFactor) {
  static const TexturePtr black = std::make_shared<Texture>(Bitmap({1, 1}, Pixel(0, 0, 0, 255)));
  if (scaleFactor == 1) return source;
  if (scaleFactor == 0) return black;
  // Rounds to the nearest pixel: 7 pixels at a factor of 0.4 make 2.8 and so 3, where truncation
  // would give 2.
  const glm::ivec2 size = glm::round(Vec2(source->Size()) * scaleFactor);
  return std::make_shared<Texture>(Resampled(source->Pixels(), size));
}

// Width and height are scaled independently, so the picture's proportions may change. Even an
// equal size yields a new texture.
TexturePtr TestManager::ScaleTexture(const TexturePtr& source, int targetWidth, int targetHeight) {
  return std::make_shared<Texture>(Resampled(source->Pixels(), {targetWidth, targetHeight}),
                                   Sampling{.mipmaps = true});
}

// Uses its fields unchecked: Test sets `newTexture` and `render`, while the two source textures
// and `testmat` must come from whoever builds the scene.
void TestManager::TestThread() {
  newTexture->Paste(mNowTexture->Pixels().Cropped({0, 0}, kBaseSize), {0, 0});
  // Has to follow the base, which covers the whole target and would hide the patch.
  newTexture->Paste(mNextTexture->Pixels().Cropped({0, 0}, kPatchSize), {0, 0});
  // The second name is the one that the game's own shaders know.
  for (const char* name : {"_Albedo", "_MainTex"}) testmat->properties.Set(name, newTexture);
  render->material = testmat;
}

void TestManager::Test() {
  render = GameManager::FindObjType<Renderer>(kCombinedSlimeMesh);
  if (!render) return LogWarning("The scene has no {}.", kCombinedSlimeMesh);
  // Made anew on each run, and only after the renderer was found, so a failed search leaves the
  // previous texture in place.
  newTexture = std::make_shared<Texture>(Bitmap(kBaseSize));
  Platform::Instance->mainThread.Post(Owned(*this, [this] {
    Log("This is executed from the main thread");
    TestThread();
  }));
}

}  // namespace pluvenna

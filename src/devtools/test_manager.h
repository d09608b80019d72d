// Tries out cloud storage, screen capture and texture handling. The test bench binds it to buttons.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/material.h"
#include "engine/scene/single.h"

namespace pluvenna {

class Camera;
class Image;
class Renderer;

class TestManager : public Component, public Single<TestManager> {
 public:
  // The name of the node whose renderer Test dresses.
  static constexpr const char* kCombinedSlimeMesh = "SlimeBaker-mesh-mesh";

  Camera* captureCamera = nullptr;
  // Shows the last capture.
  Image* img = nullptr;

  // The copy test pastes the second over the first, into `newTexture`, and shows that through `testmat`.
  TexturePtr mNowTexture, mNextTexture;
  std::shared_ptr<Texture> newTexture;
  std::shared_ptr<Material> testmat;
  Renderer* render = nullptr;

  // The bucket. Empty for the one that holds the game's pictures.
  std::string storageUrl;

  // Signs in as the developers' member, which only a server started with --dev admits, and opens the bucket.
  // The device's own account is left alone.
  void Connect();

  // Takes a camera capture at the end of the frame, and sends nothing.
  void OnClickUpload();
  // These three work on the test file.
  void OnClickStore();
  void OnClickDownload();
  void OnClickDelete();

  // As PNG files. The camera's is scaled to the canvas's width and also shown in `img`.
  static std::string ReturnNowScreenShot();
  std::string ReturnCameraScreenShot();

  // A factor of 1 gives the source itself, and 0 a shared black texture. Only the second form
  // makes mipmaps.
  static TexturePtr ScaleTexture(const TexturePtr& source, float scaleFactor);
  static TexturePtr ScaleTexture(const TexturePtr& source, int targetWidth, int targetHeight);

  // The copy test: at once, or prepared now and run by the main thread's queue.
  void TestThread();
  void Test();

 private:
  void Awake() override { BecomeInstance(); }
  Routine CaptureAtEndOfFrame();
};

}  // namespace pluvenna

/*
 * Sends a 2x2 bitmap through the encoder and back, feeds the decoder bytes it has to refuse, and
 * crops and samples the same four pixels.
 */
#include "base/png.h"

#include <gtest/gtest.h>

namespace pluvenna {
namespace {

Bitmap Corners() {
  Bitmap bitmap({2, 2});
  bitmap.pixels = {{200, 0, 0, 255}, {0, 100, 0, 128}, {0, 0, 40, 255}, {20, 20, 20, 0}};
  return bitmap;
}

TEST(Png, KeepsEveryPixelAndLeavesAlphaOutUnlessAsked) {
  EXPECT_EQ(DecodePng(EncodePng(Corners(), PngChannels::Rgba)), Corners());

  Bitmap opaque = Corners();
  for (Pixel& pixel : opaque.pixels) pixel.a = 255;
  EXPECT_EQ(DecodePng(EncodePng(Corners())), opaque);
}

TEST(Png, RefusesWhatIsNotAWholePictureOfASensibleSize) {
  const std::string whole = EncodePng(Bitmap({64, 64}, Pixel(90)));
  // In area this is only 20000 pixels, so the refusal has to come from the length of a side.
  const std::string huge = EncodePng(Bitmap({20000, 1}));
  for (const std::string& bytes :
       {std::string(), std::string("<html>"), whole.substr(0, whole.size() / 2), huge}) {
    EXPECT_FALSE(DecodePng(bytes)) << bytes.size() << " bytes";
  }
}

TEST(Bitmap, CropsPastItsEdgesAndSamplesBetweenPixelCentres) {
  // The block covers x 1 to 2 and y -1 to 0, so only its third pixel lies on the picture, at (1,
  // 0).
  const Bitmap block = Corners().Cropped({1, -1}, {2, 2});
  EXPECT_EQ(block.pixels, (std::vector<Pixel>{Pixel(0), Pixel(0), {0, 100, 0, 128}, Pixel(0)}));

  EXPECT_EQ(Corners().Sample({0, 0}), Pixel(200, 0, 0, 255));
  // On two pixels, x 0.25 is the centre of the first column and y 0.5 lies midway between the
  // rows, so (200, 0, 0) and (0, 0, 40) average to (100, 0, 20).
  EXPECT_EQ(Corners().Sample({0.25f, 0.5f}), Pixel(100, 0, 20, 255));
  EXPECT_EQ(Corners().Sample({1, 1}), Pixel(20, 20, 20, 0));
}

}  // namespace
}  // namespace pluvenna

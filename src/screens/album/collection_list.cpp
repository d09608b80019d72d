#include "screens/album/collection_list.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "platform/platform.h"
#include "screens/album/collection_sprite_manager.h"
#include "screens/album/collection_ui.h"
#include "services/security_manager.h"
#include "shell/vell_text.h"

namespace pluvenna {
namespace {

// The two ends of a range that a figure is drawn from.
struct Range {
  float from, to;

  float Draw() const { return Lerp(from, to, SharedRandom().Float()); }
};

constexpr CollectionList::BySlot<Range> framePosX{{{-290, -325}, {-90, -110}, {90, 110}, {290, 325}}};
constexpr Range kFrameDrop{-20, -34};
constexpr Range kTiltDegrees{1.5f, 3};
constexpr Range kClipShift{-30, 30};
constexpr float kClipGrip = -11;

// Ten pastels. The six entries that are left white make a plain frame the most common one.
constexpr std::array<Color, 16> frameColor{Color::Bytes(255, 254, 227), Color::Bytes(255, 240, 227),
                                           Color::Bytes(255, 228, 227), Color::Bytes(255, 227, 243),
                                           Color::Bytes(247, 227, 255), Color::Bytes(230, 227, 255),
                                           Color::Bytes(227, 241, 255), Color::Bytes(227, 255, 255),
                                           Color::Bytes(227, 255, 239), Color::Bytes(232, 255, 227)};

// The account's entry for a picture that has been taken, or null.
const CollectionData* TakenPicture(int kind, int slot) {
  const Table<CollectionData>* const slots =
      SecurityManager::Instance->mSecurityData.collection.Find(KeyOf(kind));
  const CollectionData* const entry = slots ? slots->Find(KeyOf(slot)) : nullptr;
  return entry && entry->success ? entry : nullptr;
}

// The store may also hold a picture that the server never accepted, and may lack one that failed to download.
Sprite PictureOf(int kind, int slot) {
  return TakenPicture(kind, slot) ? CollectionSpriteManager::Instance->Find(KeyOf(kind), KeyOf(slot))
                                  : Sprite();
}

Sprite FullSizePictureOf(int kind, int slot) {
  const CollectionData* const entry = TakenPicture(kind, slot);
  if (!entry) return {};
  return CollectionSpriteManager::Instance->FindFullSize(KeyOf(kind), KeyOf(slot), entry->fileName);
}

const Sprite& OrEmpty(const Sprite& picture) {
  return picture ? picture : ImageManager::Instance->collectionEmpty;
}

}  // namespace

void CollectionList::Awake() {
  const std::vector<Sprite>& frames = ImageManager::Instance->collectionFrame;
  frameIndex = {0, 1, 2, SharedRandom().Int(0, std::ssize(frames))};
  SlimeUtility::ShuffleArray(frameIndex);
  auto tints = frameColor;
  SlimeUtility::ShuffleArray(tints);

  for (int slot = 0; slot < kPhotoSlotCount; ++slot) {
    frame[slot]->sprite = frames[frameIndex[slot]];
    frame[slot]->color = tints[slot];
    Hang(slot);
  }
}

void CollectionList::Hang(int slot) const {
  const float side = SharedRandom().Int(0, 2) == 0 ? -1 : 1;
  const Vec2 place{framePosX[slot].Draw(), kFrameDrop.Draw()};
  frameRect[slot]->GetNode().SetLocalRotation(Euler(0, 0, side * kTiltDegrees.Draw()));
  frameRect[slot]->SetAnchoredPosition(place);
  tongsRect[slot]->SetAnchoredPosition({kClipShift.Draw(), kClipGrip});
  tongsRect[slot]->sizeDelta.y = lineRect->AnchoredPosition().y - (place.y + kClipGrip);
}

int CollectionList::Draw(int kind) {
  const SlimeBalanceData& record = DataManager::Instance->mSlimeData[kind];
  index = kind;
  icon->sprite = record.sprite;
  MultiFormat(title, "{0}{1}", record.koName, StringData::SLIME_MEMORY);

  int count = 0;
  for (int slot = 0; slot < kPhotoSlotCount; ++slot) {
    count += TakenPicture(kind, slot) != nullptr;
    screenIcon[slot]->sprite = OrEmpty(PictureOf(kind, slot));
  }
  countText->SetText(Format("{0}/{1}", count, kPhotoSlotCount));
  return count;
}

void CollectionList::Click(int buttonIndex) const {
  CollectionDetailPop& detail = *GameManager::Instance->mCollectionDetailPop;
  detail.Initialize(index, buttonIndex, frame[buttonIndex]->color, frameIndex[buttonIndex]);
  detail.Show();
}

void CollectionDetailPop::Initialize(int index, int subIndex, Color color, int frameIndex) {
  Platform::Instance->analytics.LogEvent("collection detail");
  click = false;
  frame->color = color;
  frame->sprite = ImageManager::Instance->collectionDetailFrame[frameIndex];
  kind = index;
  slot = subIndex;
  Refresh();
  GameManager::Instance->mCollectionUi->BadgeOff(kind, slot);
}

void CollectionDetailPop::Refresh() {
  const Sprite picture = FullSizePictureOf(kind, slot);
  screenImage->sprite = OrEmpty(picture);
  dateText->SetText(picture ? TakenPicture(kind, slot)->createTime.ToString() : "");
  desc->SetText(GameManager::GetCollectionDesc(kind, slot));
}

}  // namespace pluvenna

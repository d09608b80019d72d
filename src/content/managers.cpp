/*
 * Puts each manager on a named child of its own under the holder, then calls BuildStandIns.
 * SaveManager is added first and takes the platform's settings, so Platform::Instance must be set
 * before this runs.
 */
#include "content/managers.h"

#include "content/windows/stand_ins.h"
#include "holders/save_manager.h"
#include "platform/platform.h"
#include "screens/album/collection_sprite_manager.h"
#include "services/ads_manager.h"
#include "services/iap_manager.h"
#include "services/security_manager.h"
#include "shell/language_manager.h"

namespace pluvenna {

void BuildManagers(Node& holder) {
  holder.AddChild("SaveManager").Add<SaveManager>(Platform::Instance->settings);
  holder.AddChild("SecurityManager").Add<SecurityManager>();
  holder.AddChild("LanguageManager").Add<LanguageManager>();
  holder.AddChild("CollectionSpriteManager").Add<CollectionSpriteManager>();
  holder.AddChild("AdsManager").Add<AdsManager>();
  holder.AddChild("IAPManager").Add<IAPManager>();
  BuildStandIns(holder);
}

}  // namespace pluvenna

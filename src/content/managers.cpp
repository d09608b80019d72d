#include "content/managers.h"

#include "holders/save_manager.h"
#include "platform/platform.h"
#include "screens/collection_sprite_manager.h"
#include "services/security_manager.h"
#include "shell/language_manager.h"

namespace pluvenna {

void BuildManagers(Node& holder) {
  holder.AddChild("SaveManager").Add<SaveManager>(Platform::Instance->settings);
  holder.AddChild("SecurityManager").Add<SecurityManager>();
  holder.AddChild("LanguageManager").Add<LanguageManager>();
  holder.AddChild("CollectionSpriteManager").Add<CollectionSpriteManager>();
}

}  // namespace pluvenna

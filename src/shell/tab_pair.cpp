/*
 * Switches a window between its tabs, changing look, page and animation together.
 */
#include "shell/tab_pair.h"

#include "engine/animation/animation.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "shell/vell_text.h"

namespace pluvenna {

void TabPair::SetCaption(int index, const Sprite& icon, std::string_view title) const {
  // Both looks get the icon, so it stays the same when the tab is chosen or left.
  tabOnIcon[index]->sprite = tabOffIcon[index]->sprite = icon;
  tabTitle[index]->SetText(title);
}

void TabPair::Select(int index) {
  tabIndex = index;
  for (int tab = 0; tab < std::ssize(tabOn); ++tab) {
    const bool chosen = tab == index;
    tabOn[tab]->SetActive(chosen);
    tabOff[tab]->SetActive(!chosen);
    tabContent[tab]->SetActive(chosen);
    // Plays again even if the choice is unchanged.
    tabAnim[tab]->Play(chosen ? kChosenClip : kLeftClip);
  }
}

}  // namespace pluvenna

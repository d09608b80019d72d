/*
 * A component on the lead switches the understudy off when it is enabled and on when it is
 * disabled, through a handle that is tested before use.
 */
#include "content/kit/understudy.h"

#include "engine/scene/node.h"

namespace pluvenna {
namespace {

class Lead : public Component {
 public:
  explicit Lead(Node& understudy) : understudy(&understudy) {}

 private:
  void OnEnable() override { ShowUnderstudy(false); }
  void OnDisable() override { ShowUnderstudy(true); }

  void ShowUnderstudy(bool shown) {
    if (understudy) understudy->SetActive(shown);
  }

  Handle<Node> understudy;
};

}  // namespace

void Understudy(Node& lead, Node& understudy) { lead.Add<Lead>(understudy); }

}  // namespace pluvenna

// The labels that render again when the language changes. Each takes itself off before it goes.
#pragma once

#include <algorithm>
#include <vector>

namespace pluvenna {

class IMultiLangText {
 public:
  virtual void ReLoadText() = 0;
  virtual bool IsLabelEnabled() const = 0;

 protected:
  ~IMultiLangText() = default;
};

class LabelList {
 public:
  void Add(IMultiLangText& label) {
    if (std::find(labels.begin(), labels.end(), &label) == labels.end()) labels.push_back(&label);
  }

  void Remove(IMultiLangText& label) { std::erase(labels, &label); }

  void Reload() const {
    for (IMultiLangText* label : labels) label->ReLoadText();
  }

 private:
  std::vector<IMultiLangText*> labels;
};

}  // namespace pluvenna

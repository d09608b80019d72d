// What the machine says about itself, for the first choice of language and for support mail.
#pragma once

#include <string>

namespace pluvenna {

enum class SystemLanguage { Korean, English, Japanese, Chinese, ChineseTraditional, Other };

struct DeviceDescription {
  std::string operatingSystem;
  std::string model;
  SystemLanguage language = SystemLanguage::Korean;
};

DeviceDescription DescribeThisDevice();

}  // namespace pluvenna

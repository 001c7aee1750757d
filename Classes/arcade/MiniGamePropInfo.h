#pragma once

#include "base/Ref.h"

#include <string>

/// A prop that can be won by playing.
class MiniGamePropInfo final : public engine::Ref {
  public:
    static MiniGamePropInfo* create() { return engine::create<MiniGamePropInfo>(); }

    std::string getPicName() const { return picName; }
    void setPicName(const std::string& picture) { picName = picture; }

    /// The settings key under which the prop is stored once won.
    std::string getKeyName() const { return keyName; }
    void setKeyName(const std::string& key) { keyName = key; }

    /// How many boxes are offered for it.
    int getBoxNum() const { return boxNum; }
    void setBoxNum(int count) { boxNum = count; }

  private:
    std::string picName;
    std::string keyName;
    int boxNum = 1;
};

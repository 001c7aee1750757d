#pragma once

#include "app/Runtime.h"
#include "base/Singleton.h"

#include <map>
#include <string>

namespace PXSupports {

/// Texts in the device's language. Its file is a run of `"key" = "value";` entries, with no escapes or comments.
class PXLanguages {
  public:
    static PXLanguages* curLanguages() { return instance.get(); }

    PXLanguages() { initCurLanguage(); }

    /// Adds the entries of the current language's file to the table.
    void initCurLanguage();
    /// Starts over, so that a changed device language takes effect.
    void resetCurrentLanguage();
    /// The key's text, or the key itself when it has none. The answer is good until the next reset.
    const std::string& valueForString(const std::string& key);

  private:
    static inline engine::Singleton<PXLanguages> instance;

    engine::Language currentLanguage = engine::Language::English;
    std::map<std::string, std::string> table;
};

} // namespace PXSupports

#pragma once

#include <string>
#include <vector>

namespace engine {

/// A value of an XML property list: a text, a number, a flag, an array or a dictionary.
/// Asking for what is not there gives an empty value, so lookups can be chained.
class PropertyList {
  public:
    /// A file that is missing or malformed is reported, and gives an empty value.
    static PropertyList load(const std::string& name);

    bool isEmpty() const { return text_.empty() && items_.empty(); }
    const std::string& text() const { return text_; }
    /// A flag counts as 0 or 1; what is not a number, as 0.
    double number() const;

    /// The entries of an array or a dictionary, in the file's order.
    const std::vector<PropertyList>& items() const { return items_; }
    /// The key of this entry in its dictionary.
    const std::string& key() const { return key_; }
    const PropertyList& operator[](const std::string& key) const;

  private:
    friend struct PropertyListReader;

    std::string key_;
    std::string text_;
    std::vector<PropertyList> items_;
};

} // namespace engine

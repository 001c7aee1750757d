/*
 * Reads an XML property list into a tree of values. `load` gets the text through `files()` and has
 * pugixml parse it; the reader then descends the elements, putting plain values into `text_` and
 * the entries of containers into `items_`. Numbers are converted only when asked for.
 */
#include "storage/PropertyList.h"

#include "base/Log.h"
#include "storage/Files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

struct PropertyListReader {
    static constexpr int kDeepestNesting = 32;

    static PropertyList read(pugi::xml_node element, int depth) {
        PropertyList value;
        const std::string_view type = element.name();
        if (type == "true" || type == "false") {
            value.text_ = type == "true" ? "1" : "0";
        } else if (type != "dict" && type != "array") {
            value.text_ = element.child_value();
        } else if (depth < kDeepestNesting) {
            // Containers at depths 0 to 31 are read and deeper ones stay empty, which bounds the
            // recursion.
            std::string key;
            for (const pugi::xml_node child : element.children()) {
                if (std::string_view(child.name()) == "key") {
                    key = child.child_value();
                } else {
                    // A dictionary's key comes just before its value, so the last one seen belongs
                    // to it. Entries of an array get an empty key.
                    value.items_.emplace_back(read(child, depth + 1)).key_ = key;
                }
            }
        }
        return value;
    }
};

PropertyList PropertyList::load(const std::string& name) {
    const auto text = files().read(name);
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size()) || !document.child("plist")) {
        reportProblem((text ? "Broken property list: " : "Missing property list: ") + name);
        return {};
    }
    return PropertyListReader::read(document.child("plist").first_child(), 0);
}

double PropertyList::number() const {
    double value = 0;
    // Leaves `value` at 0 when no number leads the text or it is out of range; "12px" gives 12. It
    // does accept "inf" and "nan", which the next line turns into 0.
    std::from_chars(text_.data(), text_.data() + text_.size(), value);
    return std::isfinite(value) ? value : 0;
}

const PropertyList& PropertyList::operator[](const std::string& key) const {
    static const PropertyList kNothing;
    const auto found = std::ranges::find(items_, key, &PropertyList::key_);
    // The first of duplicate keys wins. The reference points into this value's own entries, or to
    // the shared empty value, whose lookups give itself again.
    return found != items_.end() ? *found : kNothing;
}

} // namespace engine

#include "base/Ref.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed, so that objects with static lifetime may let go of theirs in any order.
std::vector<Ref*>& lingering() {
    static auto* objects = new std::vector<Ref*>;
    return *objects;
}

} // namespace

void Ref::release() {
    if (--owners_ == 0 && !lingering_) {
        lingering_ = true;
        lingering().push_back(this);
    }
}

void Ref::destroyUnowned() {
    // Destroying a parent orphans its children, which then join the list.
    while (!lingering().empty()) {
        Ref* object = lingering().back();
        lingering().pop_back();
        object->lingering_ = false;
        if (object->owners_ == 0) {
            delete object;
        }
    }
}

} // namespace engine

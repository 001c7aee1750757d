#pragma once

#include <cassert>

namespace engine {

/// The one instance of a service of the engine, reached through its module's accessor (`settings()`, `director()`
/// and their like). The runtime makes the services, puts each in place at its start and takes it away at its end.
template <class Service> class Current {
  public:
    static Service& get() {
        assert(instance_);
        return *instance_;
    }
    static void set(Service* instance) { instance_ = instance; }

  private:
    static inline Service* instance_ = nullptr;
};

} // namespace engine

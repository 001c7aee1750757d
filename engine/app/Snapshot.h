#pragma once

#include "scene/Node.h"

namespace engine {

/// Draws the nodes, in order, on a transparent sheet of the window's size, and saves that as a PNG file in the
/// writable directory. `saved` gets the full path at the next tick; it is not called when there is no file.
void saveSnapshot(const std::vector<RefPtr<Node>>& nodes, const std::string& fileName,
                  std::function<void(const std::string& path)> saved);

} // namespace engine

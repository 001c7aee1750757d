/*
 * Keeps the current host behind a mutex and passes calls and messages on to it. Each caller works
 * on its own shared_ptr, so a host that setHost replaces lives on until the calls under way have
 * returned.
 */
#include "host/Host.h"

#include "base/Log.h"

#include <mutex>

namespace engine {
namespace {

std::mutex hostMutex;
std::shared_ptr<Host> currentHost;

std::shared_ptr<Host> host() {
    const std::scoped_lock lock(hostMutex);
    return currentHost;
}

} // namespace

void Host::showMessage(const std::string& title, const std::string& text) { logLine(title + " " + text); }

void setHost(std::shared_ptr<Host> host) {
    const std::scoped_lock lock(hostMutex);
    currentHost = std::move(host);
}

HostValue callHost(const HostCall& call) {
    Journal::record(&Journal::hostCalls, call.method);
    const auto receiver = host(); // Not under the lock: the host may call back into the game.
    return receiver ? receiver->call(call) : HostValue{};
}

void showMessageBox(const std::string& title, const std::string& text) {
    // With no host set the message is dropped, and the journal does not note it.
    if (const auto receiver = host()) {
        receiver->showMessage(title, text);
    }
}

} // namespace engine

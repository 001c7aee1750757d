// Calls out to the application that hosts the game. Safe from any thread.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// An argument or an answer. The empty state is a void answer, or that of a host without the method.
using HostValue = std::variant<std::monostate, bool, int, std::string>;

/// One call of a static method, described as a Java VM would look it up.
struct HostCall {
    std::string className;
    std::string method;
    std::string descriptor;
    std::vector<HostValue> arguments;
};

/// The other end: a Java VM, or the desktop's own services.
class Host {
  public:
    virtual ~Host() = default;
    virtual HostValue call(const HostCall& call) = 0;
    /// A host without message boxes logs the message.
    virtual void showMessage(const std::string& title, const std::string& text);
};

void setHost(std::shared_ptr<Host> host);

/// With no host set, the call is only noted in the journal.
HostValue callHost(const HostCall& call);

/// The platform's own box with a title, a text and an OK button.
void showMessageBox(const std::string& title, const std::string& text);

namespace host_detail {
template <class T> inline constexpr const char* kDescriptor = "Ljava/lang/String;";
template <> inline constexpr const char* kDescriptor<void> = "V";
template <> inline constexpr const char* kDescriptor<bool> = "Z";
template <> inline constexpr const char* kDescriptor<int> = "I";

inline HostValue toValue(bool flag) { return flag; }
inline HostValue toValue(int number) { return number; }
inline HostValue toValue(const char* text) { return std::string(text ? text : ""); }
} // namespace host_detail

/// Calls a method whose descriptor follows from the types: flags, ints and C strings in; void, bool or std::string
/// out. A host without the method does nothing, and answers false or the empty text.
template <class Answer = void, class... Arguments>
Answer callHost(const char* className, const char* method, Arguments... arguments) {
    using host_detail::kDescriptor;
    const std::string descriptor = (std::string("(") + ... + kDescriptor<Arguments>)+")" + kDescriptor<Answer>;
    const HostValue answer = callHost({className, method, descriptor, {host_detail::toValue(arguments)...}});
    if constexpr (!std::is_void_v<Answer>) {
        const auto* value = std::get_if<Answer>(&answer);
        return value ? *value : Answer{};
    }
}

} // namespace engine

#pragma once

#include "host/Host.h"

#include <jni.h>

namespace engine {

/// Host calls as static methods of a Java VM. A method that is missing or throws harms nothing.
class JavaHost final : public Host {
  public:
    explicit JavaHost(JavaVM* vm) : vm_(vm) {}

    HostValue call(const HostCall& call) override;

  private:
    JavaVM* vm_;
};

// Texts cross as UTF-16. JNI's own UTF-8 functions abort the VM on bytes that are not valid.

jstring toJavaString(JNIEnv* env, const std::string& text);
/// Null gives the empty text.
std::string fromJavaString(JNIEnv* env, jstring text);

} // namespace engine

/*
 * Carries out a HostCall as a static Java method through JNI. JavaHost::call finds the calling
 * thread's environment and opens a frame for local references; invoke then looks up the method,
 * converts the arguments and makes the call. An exception from any of these three steps is logged
 * and cleared, and the answer is then empty.
 */
#include "java/JavaHost.h"

#include "base/Log.h"
#include "base/Unicode.h"

namespace engine {
namespace {

/// The calling thread's environment. A thread that the VM does not know is attached until it ends.
JNIEnv* environmentOf(JavaVM* vm) {
    struct Attachment {
        JavaVM* vm = nullptr;
        ~Attachment() {
            if (vm) {
                vm->DetachCurrentThread();
            }
        }
    };
    // Destroyed when its thread ends. Its vm stays null on a thread that was attached elsewhere,
    // so such a thread is not detached here.
    thread_local Attachment attachment;

    void* env = nullptr;
    // As a daemon, so that the VM does not wait for this thread when it shuts down.
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        attachment.vm = vm;
    }
    return static_cast<JNIEnv*>(env);
}

/// Logs and clears a pending exception, and answers whether there was one.
bool clearException(JNIEnv* env, const HostCall& call, const char* what) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    // JNI allows few calls while an exception is pending, so it must go before any other work with
    // env.
    env->ExceptionClear();
    logLine(
        format("The host's %s.%s%s %s", call.className.c_str(), call.method.c_str(), call.descriptor.c_str(), what));
    return true;
}

jvalue toJava(JNIEnv* env, const HostValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return {.l = toJavaString(env, *text)};
    }
    if (const int* number = std::get_if<int>(&value)) {
        return {.i = *number};
    }
    // A bool or the empty state is left here. Only true compares equal, so an empty value is
    // passed as false.
    return {.z = static_cast<jboolean>(value == HostValue(true))};
}

HostValue invoke(JNIEnv* env, const HostCall& call) {
    // No class or method is kept from one call to the next: the calls are rare.
    jclass owner = env->FindClass(call.className.c_str());
    // A failed FindClass leaves an exception pending, so the method lookup must be skipped until
    // it is cleared.
    jmethodID method = owner ? env->GetStaticMethodID(owner, call.method.c_str(), call.descriptor.c_str()) : nullptr;
    if (clearException(env, call, "is missing") || !method) {
        return {};
    }

    std::vector<jvalue> arguments;
    for (const HostValue& argument : call.arguments) {
        arguments.push_back(toJava(env, argument));
        // Making a string can run out of memory. This is checked before the next argument makes
        // another JNI call.
        if (clearException(env, call, "could not be given its arguments")) {
            return {};
        }
    }

    HostValue answer;
    jobject text = nullptr;
    // The return type at the descriptor's end picks the JNI function: "(I)V" goes to the void one,
    // "(I)Z" to the boolean one.
    if (call.descriptor.ends_with(")V")) {
        env->CallStaticVoidMethodA(owner, method, arguments.data());
    } else if (call.descriptor.ends_with(")Z")) {
        answer = env->CallStaticBooleanMethodA(owner, method, arguments.data()) != JNI_FALSE;
    } else {
        text = env->CallStaticObjectMethodA(owner, method, arguments.data());
    }
    if (clearException(env, call, "threw an exception")) {
        return {};
    }
    // The Java string is copied here, while the frame that holds its reference is still open. A
    // null string gives the empty answer.
    return text ? fromJavaString(env, static_cast<jstring>(text)) : answer;
}

} // namespace

HostValue JavaHost::call(const HostCall& call) {
    constexpr jint kLocalReferences = 16;
    JNIEnv* env = environmentOf(vm_);
    if (!env) {
        return {};
    }
    // Such an exception comes from earlier code on this thread. It is cleared and the call still
    // goes ahead.
    clearException(env, call, "was called with an exception pending");
    // Without a frame, local references would pile up on a thread that stays in native code for
    // long.
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        clearException(env, call, "found no memory");
        return {};
    }
    HostValue answer = invoke(env, call);
    env->PopLocalFrame(nullptr); // Deletes the class's reference and every string.
    return answer;
}

jstring toJavaString(JNIEnv* env, const std::string& text) {
    const std::u16string units = toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) {
        return {};
    }
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<std::size_t>(length));
    // Copies the units out, so there is no buffer to give back to the VM.
    env->GetStringRegion(text, 0, length, units.data());
    return toUtf8(std::u16string(units.begin(), units.end()));
}

} // namespace engine

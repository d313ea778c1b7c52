// Wires the recording host to the game as the real host's JVM would be.
#include "host/GameJavaHost.h"

#include <string>

#include "shell/AndroidJNI.h"
#include "shell/JavaHostMethods.h"

namespace host {

// Sets up a recording host to play the game's Java side: it declares every method in the game's
// own list, then binds the bridge class's callbacks to the game's functions. After that, calling a
// native on the host by class path and name runs game code.
void bindGameNatives(RecordingJavaHost& host) {
    const std::string bridge = JavaClassPath::Bridge;
    // Fits a callback without parameters to the span signature; arguments passed to it are
    // ignored. The function pointer is captured by value, so the binding outlives this call.
    const auto noArgs = [](void (*callback)()) {
        return [callback](std::span<const engine::JavaArg>) { callback(); };
    };
    host.bindNative(bridge, JavaNative::getReward, noArgs(&AndroidJNI::getReward));
    host.bindNative(bridge, JavaNative::videoFailCallback, noArgs(&AndroidJNI::videoFailCallback));
    host.bindNative(bridge, JavaNative::InternetTrueCallback, noArgs(&AndroidJNI::InternetTrueCallback));
    host.bindNative(bridge, JavaNative::InternetFalseCallback, noArgs(&AndroidJNI::InternetFalseCallback));
    host.bindNative(bridge, JavaNative::SignInSuccessfully, noArgs(&AndroidJNI::SignInSuccessfully));
    host.bindNative(bridge, JavaNative::SignOutSuccessfully, noArgs(&AndroidJNI::SignOutSuccessfully));
    host.bindNative(bridge, JavaNative::ScaleMyView, [](std::span<const engine::JavaArg> args) {
        // Java passes one string; anything else reads as a text without digits.
        const auto* text = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
        AndroidJNI::ScaleMyView(text ? *text : std::string());
    });
}

std::shared_ptr<RecordingJavaHost> makeGameJavaHost() {
    auto host = std::make_shared<RecordingJavaHost>();
    // Declaring a method also creates its class, so classes need no step of their own.
    for (const engine::JavaMethodRef& method : JavaMethod::all()) {
        host->declareMethod(method);
    }
    bindGameNatives(*host);
    return host;
}

}  // namespace host

// The runner's subcommands and its main job.
#include "app/Commands.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/CatalogueCommand.h"
#include "app/GenerateCommand.h"
#include "app/Transcript.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Format.h"
#include "engine/JavaMethods.h"
#include "engine/Scene.h"
#include "engine/SceneTransition.h"
#include "engine/SettingsStore.h"
#include "engine/SystemLog.h"
#include "host/GameJavaHost.h"
#include "shell/AppInit.h"

namespace {

// A scene line names the class of the scene's first child; a transition also names what it brings in.
std::string describeScene(const engine::Scene& scene) {
    if (const auto* transition = dynamic_cast<const engine::SceneTransition*>(&scene))
        return transition->getClassName() + " to " + describeScene(*transition->getIncomingScene());
    const auto& children = scene.getChildren();
    return children.empty() ? std::string("(none)") : children.front()->getClassName();
}

// The logs and the store's writes as transcript lines; texts are escaped to stay on one line.
void printRecords(Transcript& transcript, engine::Engine& engine) {
    using engine::escapeText;
    using engine::QuoteEscaping;
    engine.log().setSink(
        [&](const std::string& text) { transcript.line("log", escapeText(text, QuoteEscaping::Keep)); });
    engine.systemLog().setSink([&](const engine::SystemLogEntry& entry) {
        transcript.line("syslog", std::string(engine::logPriorityName(entry.priority)) + ' ' + entry.tag + ": " +
                                      escapeText(entry.text, QuoteEscaping::Keep));
    });
    engine.settings().setObserver([&](const engine::SettingsStore::Event& event) {
        if (event.kind == engine::SettingsStore::Event::Kind::Flush) {
            transcript.line("store", event.succeeded ? "flush" : "flush failed");
            return;
        }
        transcript.line("store", "set \"" + escapeText(event.key, QuoteEscaping::Escape) + "\" " +
                                     engine::describeSettingsValue(*event.value));
    });
}

}  // namespace

std::span<const Command> commands() {
    // Subcommands are listed here.
    static const std::vector<Command> all = {
        {"catalogue", "SIZE", runCatalogueCommand},
        {"generate", "[--size N] [--levels K] [--seconds S]", runGenerateCommand},
    };
    return all;
}

std::string usage() {
    std::string text = "usage: marbelquist [--seconds N] [--store DIR]";
    for (const Command& c : commands()) {
        text += "\n       marbelquist [--seconds N] [--store DIR] ";
        text += c.name;
        if (!c.arguments.empty()) {
            text += ' ';
            text += c.arguments;
        }
    }
    return text + "\n";
}

int runMainJob(const RunOptions& options) {
    Transcript transcript(std::cout);
    engine::Engine& engine = engine::Engine::get();
    engine.setSceneChangeHook([&](engine::Scene& scene) { transcript.line("scene", describeScene(scene)); });
    engine.audio().setCallHook(
        [&](const engine::AudioCall& call) { transcript.line(call.transcriptKind(), call.describe()); });
    printRecords(transcript, engine);
    engine.settings().open(engine::resolveSettingsFolder(options.storeDir, ::getenv));
    const auto javaHost = host::makeGameJavaHost();
    javaHost->setCallListener([&](const host::JavaCall& call) {
        std::ostringstream text;
        text << call;
        transcript.line("java", text.str());
    });
    engine.javaMethods().setBackend(javaHost);
    // As the host does: the library's load hook, then launch once the surface exists.
    appInit(nullptr);
    engine.launchApplication();
    // At the frame rate the game asked for.
    const double step = engine.getAnimationInterval();
    const auto frames = std::llround(options.seconds / step);
    for (long long i = 0; i < frames; ++i) engine.step(static_cast<float>(step));
    engine::Engine::reset();
    std::cout.flush();
    return 0;
}

// The engine's records as transcript lines.
#include "app/RecordPrinter.h"

#include <sstream>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Format.h"
#include "engine/Scene.h"
#include "engine/SceneTransition.h"
#include "engine/SettingsStore.h"
#include "engine/SystemLog.h"
#include "engine/SystemServices.h"
#include "host/RecordingJavaHost.h"

namespace {

using engine::escapeText;
using engine::QuoteEscaping;

// A scene line names the class of the scene's first child; a transition also names what it brings in.
std::string describeScene(const engine::Scene& scene) {
    // The transition is tested before the children because it is itself a Scene and would
    // otherwise be named by its own first child. The call recurses, so a transition into another
    // transition prints both class names before it reaches the plain scene.
    if (const auto* transition = dynamic_cast<const engine::SceneTransition*>(&scene))
        return transition->getClassName() + " to " + describeScene(*transition->getIncomingScene());
    const auto& children = scene.getChildren();
    return children.empty() ? std::string("(none)") : children.front()->getClassName();
}

}  // namespace

// The callbacks capture `this`, so the printer has to outlive the last call that the engine or the
// Java host makes to them.
RecordPrinter::RecordPrinter(Transcript& transcript, engine::Engine& engine, host::RecordingJavaHost& javaHost)
    : transcript_(transcript) {
    engine.setSceneChangeHook([this](engine::Scene& scene) { transcript_.line("scene", describeScene(scene)); });
    engine.audio().setCallHook(
        [this](const engine::AudioCall& call) { transcript_.line(call.transcriptKind(), call.describe()); });
    engine.log().setSink([this](const std::string& text) { printLog(text); });
    engine.systemLog().setSink([this](const engine::SystemLogEntry& entry) {
        transcript_.line("syslog", std::string(engine::logPriorityName(entry.priority)) + ' ' + entry.tag + ": " +
                                       escapeText(entry.text, QuoteEscaping::Keep));
    });
    engine.settings().setObserver([this](const engine::SettingsStore::Event& event) {
        if (event.kind == engine::SettingsStore::Event::Kind::Flush) {
            flushed(event.succeeded);
        } else {
            transcript_.line("store", "set \"" + escapeText(event.key, QuoteEscaping::Escape) + "\" " +
                                          engine::describeSettingsValue(*event.value));
        }
        // Cleared after flushed() has compared it. A log entry from before this event then can't
        // pass for the cause of a later flush.
        justLogged_.reset();
    });
    engine.system().setMessageBoxSink([this](const engine::MessageBoxRecord& box) {
        transcript_.line("msgbox", "\"" + escapeText(box.title, QuoteEscaping::Escape) + "\" \"" +
                                       escapeText(box.text, QuoteEscaping::Escape) + "\"");
    });
    engine.system().setOpenURLSink(
        [this](const std::string& url) { transcript_.line("url", escapeText(url, QuoteEscaping::Keep)); });
    javaHost.setCallListener([this](const host::JavaCall& call) {
        std::ostringstream text;
        text << call;
        transcript_.line("java", text.str());
    });
}

// The text is remembered before the early return, so flushed() can recognise a repeated cause even
// when its line is held back.
void RecordPrinter::printLog(const std::string& text) {
    justLogged_ = text;
    // The cause of a failed flush, again: the failure's count covers it.
    if (failing_ && failureLog_ == text) return;
    transcript_.line("log", escapeText(text, QuoteEscaping::Keep));
}

// Three failures in a row, each logging X first, print "log X" and "flush failed" once. The other
// two raise repeats_ to 2, and finish() prints "flush failed 2 more times".
void RecordPrinter::flushed(bool succeeded) {
    lastFlushFailed_ = !succeeded;
    if (succeeded) {
        finish();
        transcript_.line("store", "flush");
        return;
    }
    // Both sides are optionals, so failures that logged nothing compare equal and count as one
    // run.
    if (failing_ && justLogged_ == failureLog_) {
        ++repeats_;
        return;
    }
    // Closes the run of another cause first, so its count stands before the new failure.
    finish();
    failing_ = true;
    failureLog_ = justLogged_;
    transcript_.line("store", "flush failed");
}

void RecordPrinter::finish() {
    // A run of one failure has no count to print. The resets below make a second call print
    // nothing.
    if (failing_ && repeats_ > 0) transcript_.line("store", "flush failed " + std::to_string(repeats_) + " more times");
    failing_ = false;
    failureLog_.reset();
    repeats_ = 0;
}

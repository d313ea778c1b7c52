// The main job.
#include "app/MainJob.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstdlib>
#include <iostream>

#include "app/Arguments.h"
#include "app/InputPlayer.h"
#include "app/RecordPrinter.h"
#include "app/SceneDump.h"
#include "app/ScreenPicture.h"
#include "app/RunPlatform.h"
#include "app/StopSignals.h"
#include "app/Transcript.h"
#include "engine/Engine.h"
#include "engine/JavaMethods.h"
#include "engine/SettingsStore.h"
#include "engine/TimeTolerance.h"
#include "host/GameJavaHost.h"
#include "shell/AppInit.h"

int runMainJob(const RunOptions& options) {
    const StopSignals stop;
    engine::Engine& engine = engine::Engine::get();
    Transcript transcript(STDOUT_FILENO, [&engine] { return engine.getClock(); });
    transcript.showOnly(options.shownKinds);
    const auto javaHost = host::makeGameJavaHost();
    RecordPrinter records(transcript, engine, *javaHost);
    useRunPlatform(engine, options.seed, options.date);
    engine.settings().open(engine::resolveSettingsFolder(options.storeDir, ::getenv));
    const std::string storeFile = engine.settings().getFilePath().string();
    engine.javaMethods().setBackend(javaHost);
    // As the host does: the library's load hook, then launch once the surface exists.
    appInit(nullptr);
    engine.launchApplication();
    openStartScreen(options.start);
    InputPlayer input(options.input, engine, transcript);
    std::vector<double> dumps = options.dumps;
    std::sort(dumps.begin(), dumps.end());
    std::size_t nextDump = 0;
    std::vector<RunOptions::Picture> pictures = options.pictures;
    std::stable_sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::size_t nextPicture = 0;
    ScreenPicture painter([&](const std::string& line) { transcript.line("picture", line); });
    std::string pictureFailure;
    // Between two frames: what is due at the end of the one, the input due before the next.
    const auto betweenFrames = [&] {
        for (; nextDump < dumps.size() && engine::hasReached(engine.getClock(), dumps[nextDump]); ++nextDump)
            dumpScene(engine.getRunningScene(), transcript);
        for (; nextPicture < pictures.size() && engine::hasReached(engine.getClock(), pictures[nextPicture].time);
             ++nextPicture) {
            const std::string& file = pictures[nextPicture].file;
            const std::string why = writePngFile(file, painter.render(engine));
            transcript.line("picture", why.empty() ? file : file + " not written: " + why);
            if (!why.empty() && pictureFailure.empty()) pictureFailure = file + ": " + why;
        }
        input.deliverDue();
        transcript.flush();
    };
    betweenFrames();
    // At the frame rate the game asked for; the seconds are bounded, so the count fits.
    const double step = engine.getAnimationInterval();
    const auto frames = std::llround(options.seconds / step);
    for (long long i = 0; i < frames && stop.caught() == 0; ++i) {
        engine.step(static_cast<float>(step));
        betweenFrames();
    }
    // The teardown may still log and flush; its lines keep the last frame's time.
    const double end = engine.getClock();
    transcript.setClock([end] { return end; });
    engine::Engine::reset();
    records.finish();
    transcript.flush();
    if (stop.caught() != 0) stop.raiseAgain();
    // Said once, and not a failure: a script may well be longer than the run it is used for.
    if (const std::size_t late = input.countUndelivered(); late > 0)
        std::cerr << "marbelquist: " << late << (late == 1 ? " input event comes" : " input events come")
                  << " after the run ends at --seconds " << shortestText(options.seconds) << " and "
                  << (late == 1 ? "was" : "were") << " not played\n";
    if (!transcript.ok()) {
        std::cerr << "marbelquist: cannot write the transcript: " << transcript.failure() << '\n';
        return 1;
    }
    if (!pictureFailure.empty()) {
        std::cerr << "marbelquist: cannot write the picture " << pictureFailure << '\n';
        return 1;
    }
    if (records.lastFlushFailed()) {
        std::cerr << "marbelquist: the settings store could not be written at its last flush: " << storeFile << '\n';
        return 1;
    }
    return 0;
}

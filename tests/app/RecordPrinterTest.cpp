// The engine's records as transcript lines: message boxes and opened URLs as they happen, and a
// run of identical failed flushes as its first failure and one count.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/RecordPrinter.h"
#include "app/Transcript.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/SettingsStore.h"
#include "engine/SystemLog.h"
#include "engine/SystemServices.h"
#include "host/GameJavaHost.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// Feeds a RecordPrinter from a live engine and compares the whole text that reaches the transcript
// file. The fixture makes the file, opens it for the transcript and gives it a clock fixed at 1.5,
// so expected lines start with "1.500". A test builds its printer as a local, makes the engine
// act, then calls written() to read the result back. TearDown clears the engine's sinks before the
// base class's teardown.
class RecordPrinterTest : public mqtest::HeadlessTest {
protected:
    // What the transcript wrote to its file.
    std::string written() {
        // The file is read back through a stream of its own, so anything the transcript still
        // holds must be pushed out first.
        transcript.flush();
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    mqtest::TemporaryFolder folder;
    std::string file = (folder.path / "transcript").string();
    // Members are initialised in the order they are declared, and the open() below has no O_CREAT:
    // without this stream first, the file would not exist and fd would be -1.
    std::ofstream create{file};
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND);
    Transcript transcript{fd, [] { return 1.5; }};
    std::shared_ptr<host::RecordingJavaHost> javaHost = host::makeGameJavaHost();

    // The printer of a test is gone by now: its sinks must not be called by the engine's teardown.
    void TearDown() override {
        engine().setSceneChangeHook({});
        engine().audio().setCallHook({});
        engine().log().setSink({});
        engine().systemLog().setSink({});
        engine().settings().setObserver({});
        engine().system().setMessageBoxSink({});
        engine().system().setOpenURLSink({});
        ::close(fd);
        HeadlessTest::TearDown();
    }
};

TEST_F(RecordPrinterTest, MessageBoxesAndURLsArePrintedAsTheyHappen) {
    RecordPrinter records(transcript, engine(), *javaHost);
    engine().system().showMessageBox("Level Design Remain", "Say \"hi\"");
    engine().system().openURL("https://example.org/privacy");
    // The message, the second argument, is printed before the title, and the quotes inside it are
    // escaped.
    EXPECT_EQ(written(), "1.500 msgbox \"Say \\\"hi\\\"\" \"Level Design Remain\"\n"
                         "1.500 url https://example.org/privacy\n");
}

TEST_F(RecordPrinterTest, ASuccessfulFlushEndsARunOfFailuresWithItsCount) {
    std::ofstream(folder.path / "file") << "where the store's folder should be";
    RecordPrinter records(transcript, engine(), *javaHost);
    engine().settings().open(folder.path / "file");
    // The first failure prints the log line and "store flush failed"; the other two are only
    // counted, giving "2 more times" once a flush succeeds.
    for (int i = 0; i < 3; ++i) engine().settings().flush();
    EXPECT_TRUE(records.lastFlushFailed());
    engine().settings().open(folder.path / "store");
    engine().settings().flush();
    EXPECT_FALSE(records.lastFlushFailed());
    const std::string path = (folder.path / "file").string();
    EXPECT_EQ(written(), "1.500 log settings store: cannot write " + path + "/settings.plist: cannot create folder " +
                             path + ": Not a directory\n"
                             "1.500 store flush failed\n"
                             "1.500 store flush failed 2 more times\n"
                             "1.500 store flush\n");
}

}  // namespace

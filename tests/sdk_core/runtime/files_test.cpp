/*
 * Runs file operations and downloads against real temporary folders and a local server, then looks
 * at the disk by other means, so that a wrong answer from the utility can't confirm itself. The
 * file tests pair a root with a relative path and compare return values, log text and the files
 * left behind. The download tests share a fixture that puts "old" at the destination, starts a
 * request and gathers its events as letters in one string. A test then runs the engine until the
 * closing letter arrives, and checks status, message and folder.
 */
#include "sdk_support/files.h"

#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "sdk_core/runtime/threading/thread_utility.h"
#include "sdk_core/runtime/web/file_download_request.h"
#include "sdk_support/core_test.h"
#include "support/loopback_server.h"

namespace Halvex {
namespace {

using support::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;
using Utility::FileUtility;
using Web::FileDownloadRequest;
using enum Utility::TargetDirectory;
using Mishap = LoopbackServer::Mishap;
using FileUtilityTest = support::CoreTest;

TEST_F(FileUtilityTest, FilesAreReadUnderAllFiveRoots) {
  const support::TempFolder package;
  // The folder is set before Relaunch, so that the new run has DataPath at the package folder and
  // StreamingAssets at "assets" inside it.
  options.assets = package.Path() / "assets";
  Relaunch();
  // Global takes the path as given. The DataPath row writes "assets/f", which is the very file
  // that StreamingAssets reads as "f" further down.
  const std::tuple<Utility::TargetDirectory, std::string, std::filesystem::path> roots[] = {
      {Global, package.Path() / "g/f", package.Path() / "g/f"},
      {DataPath, "assets/f", options.assets / "f"},
      {PersistentDataPath, "p/f", dataDir.Path() / "p/f"},
      {Cache, "f", engine::Paths::TemporaryCache() / "f"}};
  for (const auto& [root, relative, global] : roots) {
    // A missing file gives nullopt, which keeps it apart from an empty one.
    EXPECT_EQ(FileUtility::ReadTextFile(relative, root), std::nullopt);
    EXPECT_TRUE(FileUtility::WriteTextFile(relative, "a\r\nb", root));
    EXPECT_EQ(engine::ReadFile(global), "a\r\nb");
    EXPECT_EQ(FileUtility::ReadTextFile(relative, root), "a\r\nb");
  }
  // The bytes come back untouched, while reading the same asset as text goes line by line:
  // "a\r\nb" becomes "a\nb\n", with a line end added after the last line too.
  EXPECT_EQ(FileUtility::ReadBinaryFile("f", StreamingAssets), "a\r\nb");
  EXPECT_EQ(FileUtility::ReadTextFile("f", StreamingAssets), "a\nb\n");
  EXPECT_EQ(FileUtility::GetGlobalPathToFile("f", StreamingAssets),
            "jar:file://" + package.Path().string() + "!/assets/f");

  // StreamingAssets refuses changes, yet the same file can be changed through DataPath. Once
  // emptied that way, it counts as absent under StreamingAssets.
  EXPECT_FALSE(FileUtility::WriteTextFile("f", "", StreamingAssets));
  EXPECT_FALSE(FileUtility::DeleteFile("f", StreamingAssets));
  EXPECT_TRUE(FileUtility::FileExists("f", StreamingAssets));
  FileUtility::WriteTextFile("assets/f", "", DataPath);
  EXPECT_FALSE(FileUtility::FileExists("f", StreamingAssets));

  // Only the name of the split package is replaced; the folder before it and the part from "!" on
  // are kept.
  EXPECT_EQ(FileUtility::GetFilePathInBaseApk("/app/split_config.en.apk!/assets/a"),
            "/app/base.apk!/assets/a");
  EXPECT_EQ(FileUtility::FixPathFileProtocol("/a/b"), "file:///a/b");
  EXPECT_EQ(FileUtility::FixPathFileProtocol("http://a"), "http://a");
}

TEST_F(FileUtilityTest, AFailedWriteOrMoveIsToldAndLeavesTheOldFileWhole) {
  FileUtility::WriteTextFile("d/f", "old", PersistentDataPath);
  {
    // With a limit of 4 bytes the 3 bytes of "new" fit and the 12 of "far too long" don't. The
    // block ends the limit before the moves below.
    const support::FileSizeLimit limit(4);
    EXPECT_FALSE(FileUtility::WriteTextFile("d/f", "far too long", PersistentDataPath));
    for (const auto& [text, fits] : {std::pair("far too long", false), {"new", true}}) {
      // The callback holds a copy of the source, and its result still reaches the task taken from
      // this one, so copies share one state.
      const engine::TaskSource<bool> written;
      FileUtility::WriteTextFileAsync("g", text, PersistentDataPath,
                                      [written](bool ok) { written.SetResult(ok); });
      EXPECT_EQ(written.GetTask().Result(), fits);
    }
  }
  EXPECT_TRUE(log.Contains("Could not write 'd/f'"));
  // A move doesn't replace an existing file. "g" has to exist by now, or the move would fail for
  // another reason; the second asynchronous write made it.
  EXPECT_FALSE(FileUtility::MoveFile("g", "d/f", PersistentDataPath));
  // "d/f" is a file and can't serve as a folder, which is reported by throwing and not by false.
  EXPECT_THROW(FileUtility::WriteTextFile("d/f/below", "", PersistentDataPath),
               Utility::IOException);
  EXPECT_EQ(FileUtility::ReadTextFile("d/f", PersistentDataPath), "old");

  EXPECT_TRUE(FileUtility::MoveFile("g", "e/g", PersistentDataPath));
  EXPECT_TRUE(FileUtility::DeleteDirectory("d", PersistentDataPath));
  // The full listing also shows that the failed writes left no temporary file, and that the move
  // made the folder "e".
  EXPECT_THAT(support::FilesBelow(dataDir.Path()), ElementsAre("e/g"));
}

TEST_F(FileUtilityTest, NoRelativePathLeadsOutOfItsRoot) {
  const support::TempFolder package, outside;
  options.assets = package.Path() / "assets";
  Relaunch();
  // The call returns an error, so false means the file was written.
  ASSERT_FALSE(engine::WriteFileAtomically(outside.Path() / "d/secret", "host"));
  const std::pair<Utility::TargetDirectory, std::filesystem::path> roots[] = {
      {DataPath, package.Path()},
      {PersistentDataPath, dataDir.Path()},
      {Cache, engine::Paths::TemporaryCache()},
      {StreamingAssets, options.assets}};
  for (const auto& [root, folder] : roots) {
    // For a root /tmp/A/assets and a file /tmp/B/d/secret this gives "../../B/d/secret".
    const std::string secret = (outside.Path() / "d/secret").lexically_relative(folder);
    SCOPED_TRACE(secret);
    ASSERT_TRUE(secret.starts_with("../"));
    // The third spelling drops the first "../" of the secret, because its own second ".." already
    // leaves the root: "../B/d/secret" becomes "inside/./../../B/d/secret".
    for (const std::string& path :
         {secret, "inside/../" + secret, "inside/./../../" + secret.substr(3)}) {
      EXPECT_FALSE(FileUtility::FileExists(path, root));
      // This names the folder "d", which does exist, so false can only come from the refusal.
      EXPECT_FALSE(FileUtility::DirectoryExists(path + "/..", root));
      EXPECT_EQ(FileUtility::ReadTextFile(path, root), std::nullopt);
      EXPECT_EQ(FileUtility::ReadBinaryFile(path, root), std::nullopt);
      EXPECT_FALSE(FileUtility::WriteTextFile(path, "", root));
      // The target doesn't exist yet, so the check must not depend on finding something there.
      EXPECT_FALSE(FileUtility::WriteTextFile(path + "2", "", root));
      EXPECT_FALSE(FileUtility::CreateDirectory(path + "_folder", root));
      EXPECT_FALSE(FileUtility::DeleteFile(path, root));
      EXPECT_FALSE(FileUtility::DeleteDirectory(path + "/..", root));
      EXPECT_FALSE(FileUtility::MoveFile(path, "taken", root));
      // A path has no value that could mean refusal, so this one throws.
      EXPECT_THROW(FileUtility::GetGlobalPathToFile(path, root), ArgumentException);
    }
    // The length is passed because a null in a plain literal would end the string. System calls
    // stop at a null, so the path would otherwise reach the secret itself.
    EXPECT_FALSE(FileUtility::FileExists(secret + std::string("\0", 1), root));
  }
  FileUtility::WriteTextFile("x/mine", "inside", PersistentDataPath);
  // The destination of a move or replacement is checked as well as the source.
  EXPECT_FALSE(FileUtility::MoveFile("x/mine", "../mine", PersistentDataPath));
  EXPECT_FALSE(FileUtility::ReplaceFile("x/mine", "x/../../mine", PersistentDataPath));
  EXPECT_THAT(support::FilesBelow(outside.Path()), ElementsAre("d/secret"));
  EXPECT_TRUE(log.Contains("leads out of its folder"));

  // Climbing within the root is harmless.
  EXPECT_EQ(FileUtility::ReadTextFile("x/../x/mine", PersistentDataPath), "inside");
  // Global has no root to climb out of, so the path is returned unchanged.
  EXPECT_EQ(FileUtility::GetGlobalPathToFile("../g", Global), "../g");
}

TEST_F(FileUtilityTest, AFolderIsNeverWrittenOver) {
  FileUtility::WriteTextFile("d/f", "old", PersistentDataPath);
  // The empty path names the root itself, and "d/" is the same folder as "d" with a slash at its
  // end.
  for (const char* folder : {"", "d", "d/"}) {
    EXPECT_FALSE(FileUtility::WriteTextFile(folder, "new", PersistentDataPath)) << folder;
  }
  EXPECT_FALSE(FileUtility::WriteTextFile("", "new", Global));
  EXPECT_TRUE(log.Contains("Can't get parent directory of target path"));
  EXPECT_TRUE(log.Contains("Could not write 'd'"));
  EXPECT_THAT(support::FilesBelow(dataDir.Path()), ElementsAre("d/f"));
}

class DownloadTest : public support::CoreTest {
 protected:
  DownloadTest() {
    StartCore("{}");
    server.On("/film.mp4", {.body = film});
    server.On("/stall", {.body = film, .mishap = Mishap::Stall});
    FileUtility::WriteTextFile("file", "old", PersistentDataPath);
  }

  // Handlers are attached before the download starts, so no event is missed. Only events is
  // emptied here; progress keeps the values of earlier calls in the same test.
  std::shared_ptr<FileDownloadRequest> Start(const std::string& url, int timeout = 60000,
                                             bool overwrite = true) {
    const auto request =
        std::make_shared<FileDownloadRequest>(url, "file", PersistentDataPath, timeout);
    request->OverwriteIfExists = overwrite;
    request->DispatchEventsInMainThread = true;
    events.clear();
    // A "?" marks a call off the main thread, so comparing with "SE" checks the thread as well as
    // the order.
    request->Succeded.Add(owner, [this] { events += ThreadUtility::IsMainThread() ? "S" : "?"; });
    request->Failed.Add(owner, [this] { events += "F"; });
    request->Executed.Add(owner, [this] { events += "E"; });
    request->DownloadProgressChangedTo.Add(owner,
                                           [this](float value) { progress.push_back(value); });
    request->StartDownload();
    return request;
  }
  // Executed comes last, after success or failure alike, so its letter marks the end.
  bool AwaitEnd() {
    return RunUntil([this] { return events.ends_with('E'); });
  }

  void ExpectOnlyTheOldFile() const {
    EXPECT_THAT(support::FilesBelow(dataDir.Path()), ElementsAre("file"));
    EXPECT_EQ(engine::ReadFile(dataDir.Path() / "file"), "old");
  }
  // "FE" means one failure followed by the end, with no success in between. The assertion leaves
  // only this helper, not the calling test.
  void ExpectFailure(const std::shared_ptr<FileDownloadRequest>& request, int code,
                     const char* message) {
    SCOPED_TRACE(request->FileUrl());
    ASSERT_TRUE(AwaitEnd());
    EXPECT_EQ(events, "FE");
    EXPECT_EQ(request->StatusCode(), code);
    EXPECT_THAT(request->Error(), HasSubstr(message));
    ExpectOnlyTheOldFile();
  }

  // The halves differ, so a lost or swapped half shows up in the comparison.
  const std::string film = std::string(1 << 20, 'a') + std::string(1 << 20, 'b');
  LoopbackServer server;
  std::string events;
  std::vector<float> progress;
  // Members are destroyed in reverse order, so the owner of the handlers goes before the string
  // and the list they write to.
  engine::Lifetime owner;
};

TEST_F(DownloadTest, TheDestinationChangesOnlyWhenTheWholeFileHasArrived) {
  const auto request = Start(server.Url("/stall"));
  // The stalled server has sent 1 MiB of 2 MiB, hence exactly 0.5.
  ASSERT_TRUE(RunUntil([&] { return !progress.empty() && progress.back() == 0.5f; }));
  EXPECT_EQ(engine::ReadFile(dataDir.Path() / "file"), "old");

  server.Release();
  ASSERT_TRUE(AwaitEnd());
  EXPECT_EQ(events, "SE");
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing megabytes of text.
  EXPECT_TRUE(engine::ReadFile(dataDir.Path() / "file") == film);
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(progress.back(), 1);
}

TEST_F(DownloadTest, ALongFileIsWrittenBackAsItArrivesAndAFailureOnTheWayLeavesNothing) {
  std::string longFilm;
  for (int megabyte = 0; megabyte < 20; ++megabyte)
    longFilm += std::string(1 << 20, 'a' + megabyte);
  server.On("/long.mp4", {.body = longFilm});
  Start(server.Url("/long.mp4"));
  ASSERT_TRUE(AwaitEnd());
  EXPECT_EQ(events, "SE");
  EXPECT_TRUE(engine::ReadFile(dataDir.Path() / "file") == longFilm);
  EXPECT_THAT(support::FilesBelow(dataDir.Path()), ElementsAre("file"));

  // The disk may fail while more arrives, or only once all of it has arrived.
  for (const rlim_t size : {rlim_t{14} << 20, (rlim_t{20} << 20) - 1}) {
    SCOPED_TRACE(size);
    FileUtility::WriteTextFile("file", "old", PersistentDataPath);
    const support::FileSizeLimit limit(size);
    ExpectFailure(Start(server.Url("/long.mp4")), 100,
                  "Unhandled IO exception during file download.");
  }
}

TEST_F(DownloadTest, ByDefaultEventsComeFromTheWorkerAndTheUrlNamesTheFile) {
  const auto request =
      std::make_shared<FileDownloadRequest>(server.Url("/film.mp4?from=a/b"), PersistentDataPath);
  const engine::TaskSource<bool> onMainThread;
  request->Executed.Add(owner,
                        [onMainThread] { onMainThread.SetResult(ThreadUtility::IsMainThread()); });
  request->CancelDownload();  // It is still idle.
  request->StartDownload();
  // The main thread waits here, which works only because the event comes from the worker; an event
  // sent to the main thread would never be run.
  EXPECT_FALSE(onMainThread.GetTask().Result());
  // The name is taken from the path of the address; the slash in the query doesn't make it "b".
  EXPECT_THAT(support::FilesBelow(dataDir.Path()), ElementsAre("file", "film.mp4"));
}

TEST_F(DownloadTest, EachFailureHasItsCodeAndLeavesNothingBehind) {
  ExpectFailure(Start(server.Url("/film.mp4"), 60000, false), 102,
                "/file) exists. Set OverwriteIfExists");
  // The existing file is noticed before anything is sent. This must come first, while the server
  // has seen no request.
  EXPECT_THAT(server.Requests(), testing::IsEmpty());

  server.On("/busy", {.status = 503, .body = "later"});
  server.On("/drop", {.body = film, .mishap = Mishap::Drop});
  ExpectFailure(Start(server.Url("/missing")), 400, "404");
  ExpectFailure(Start(server.Url("/busy")), 500, "503");
  ExpectFailure(Start(server.Url("/drop")), 1, "closed");
  ExpectFailure(Start(LoopbackServer::DeadUrl()), 400, "connect");
  ExpectFailure(Start("file:///etc/passwd"), 400, "not supported");
  ExpectFailure(Start(server.Url("/stall"), 50), 2, "Request timed out.");

  const auto cancelled = Start(server.Url("/stall"));
  // Waiting for some progress makes sure that the cancellation meets a running transfer.
  ASSERT_TRUE(RunUntil([&] { return cancelled->DownloadProgress() > 0; }));
  cancelled->CancelDownload();
  ExpectFailure(cancelled, 401, "Request has been cancelled.");

  // The limit is half the film and lasts until the test ends, so this case has to stay last.
  const support::FileSizeLimit limit(1 << 20);
  ExpectFailure(Start(server.Url("/film.mp4")), 100,
                "Unhandled IO exception during file download.");
}

TEST_F(DownloadTest, QuittingCancelsWhatIsRunning) {
  const auto request = Start(server.Url("/stall"));
  ASSERT_TRUE(RunUntil([&] { return request->DownloadProgress() > 0; }));
  ShutDownCore();
  Quit();
  // The status is read without running the engine further, so the cancellation must be settled by
  // the time Quit returns.
  EXPECT_EQ(request->StatusCode(), 401);
  ExpectOnlyTheOldFile();
}

}  // namespace
}  // namespace Halvex

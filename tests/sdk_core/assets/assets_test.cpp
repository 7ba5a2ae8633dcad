/*
 * Tests the asset service against a local server and a temporary data folder, from the download
 * through the cached file and its record to the loaded texture or bundle. A test sets the server's
 * replies, writes a configuration and relaunches the core; the files stay between launches, which
 * is how versions, start-up cleaning and older copies are exercised. Transfers end only while
 * frames run, so the helpers wait by running them. Failures are told apart by status codes, and
 * the list of files shows what a step left behind.
 */
#include "sdk_core/assets/assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "engine/render/materials/texture.h"
#include "engine/storage/asset_bundle.h"
#include "engine/storage/files.h"
#include "sdk_core/assets/cache/cache.h"
#include "sdk_core/assets/cache/cache_paths.h"
#include "sdk_core/runtime/base/text.h"
#include "sdk_core/runtime/web/partial_file.h"
#include "sdk_support/core_test.h"
#include "sdk_support/files.h"
#include "support/loopback_server.h"

namespace Halvex::Assets {
namespace {

namespace fs = std::filesystem;
using support::LoopbackServer;
using testing::ElementsAre;
using testing::IsEmpty;
using Mishap = LoopbackServer::Mishap;
using Reply = LoopbackServer::Reply;
using Transfer = std::shared_ptr<IAssetFileDownloadRequest>;

// The width tells which picture was loaded.
Reply Png(int width) {
  return {.body = engine::Bitmap::Filled({width, 1}).EncodePng(), .contentType = "image/png"};
}

Reply Bundle(const std::string& name) {
  const support::TempFolder folder;
  // The file is written by zip_close, so it can be read only after that, and before the folder
  // goes out of scope. The archive's comment carries the bundle's name, which tests use as
  // resourceName.
  zip_t* archive = zip_open((folder.Path() / "b").c_str(), ZIP_CREATE, nullptr);
  zip_file_add(archive, "texts/hello", zip_source_buffer(archive, "hi", 2, 0), 0);
  zip_set_archive_comment(archive, name.data(), name.size());
  zip_close(archive);
  return {.body = *engine::ReadFile(folder.Path() / "b"), .contentType = "application/zip"};
}

// Sends whatever is written to the downloads under way to a device that is always full.
void FillTheDisk() {
  // Writing to this device fails for lack of space. Each open descriptor whose file has the prefix
  // of a partial download is replaced by it under the same number, so the downloading code notices
  // nothing until it writes. The error code takes care of descriptors that close while the folder
  // is read.
  const int full = open("/dev/full", O_WRONLY);
  for (const fs::path& descriptor : fs::directory_iterator("/proc/self/fd")) {
    std::error_code closed;
    const std::string name = fs::read_symlink(descriptor, closed).filename();
    if (name.starts_with(Web::PartialFile::kNamePrefix))
      dup2(full, std::stoi(descriptor.filename()));
  }
  // The duplicates made by dup2 stay open.
  close(full);
}

class AssetsTest : public support::CoreTest {
 protected:
  AssetsTest() { server.On("/logo", Png(1)); }

  void RegisterTypes() override { Assets::RegisterTypes(); }
  static IAssetsService& Service() { return *Core::Assets(); }

  void Launch(std::string_view resources) {
    // Doubled braces come out of Format as single ones. The configuration is read as the core
    // starts, so a relaunch has to follow each change.
    UseConfig(Format(R"({{"CoreAssets":{{"serverConfig":{{"url":"{0}/"}},"resources":[{1}]}}}})",
                     server.Url(), resources));
    RelaunchCore();
  }
  /// With the one resource "logo", whose variant has these members too.
  void LaunchWithLogo(std::string_view more = "") {
    Launch(Format(
        R"({{"identifier":"logo","defaultVariant":{{"serverRelativePath":"/logo",{0}}}}})", more));
  }

  // Hands the request back, so that a call can be wrapped and read in one expression.
  template <class Request>
  std::shared_ptr<Request> Await(std::shared_ptr<Request> request) {
    EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
    return request;
  }
  // Folds both outcomes into one number: a loaded texture gives its width, a failure its negated
  // status. A picture three pixels wide gives 3, and a request that ended with 400 gives -400.
  int WidthOf(const std::shared_ptr<ITextureRequest>& request) {
    return Await(request)->IsSuccessful() ? request->LoadedTexture()->Size().x
                                          : -request->StatusCode();
  }
  Transfer DownloadUrl(const std::string& url, uint32_t version) {
    Transfer ended;
    // Serves for success and failure alike, so the wait below ends either way and the caller reads
    // the outcome from the transfer.
    const auto keep = [&](const Transfer& transfer) { ended = transfer; };
    Service().DownloadTemporaryResource(url, version, nullptr, keep, keep);
    EXPECT_TRUE(RunUntil([&] { return ended != nullptr; }));
    return ended;
  }

  void Put(const fs::path& path, std::string_view bytes) {
    // Joining with an absolute path yields that path alone, so Put can also write outside the data
    // folder, as the test of packaged copies does.
    ASSERT_FALSE(engine::WriteFileAtomically(dataDir.Path() / path, bytes));
  }
  std::set<std::string> Files() const { return support::FilesBelow(dataDir.Path()); }

  LoopbackServer server;
};

TEST(CachePathsTest, OrdinaryNamesAreKept) {
  // The two addresses differ only in their query. The readable part is the same, and the number at
  // the end keeps them in separate files.
  EXPECT_EQ(CachePaths::ForUrl("http://host/ads/logo.v2.png?w=1"), "Temp/logo.v2_1064352932");
  EXPECT_EQ(CachePaths::ForUrl("http://host/ads/logo.v2.png?w=2"), "Temp/logo.v2_1064352935");
  EXPECT_EQ(CachePaths::ForUrl("http://host/é🧵"), "Temp/é🧵_2133730049");
  // Backslashes count as separators and repeated separators become one, while two dots inside a
  // longer name are left alone.
  EXPECT_EQ(CachePaths::ForResource("/ui/logo..big/\\hd"), "AssetBundles/ui/logo..big/hd");
}

TEST_F(AssetsTest, AResourceIsFetchedOncePerVersionAndReplacesItsOlderCopy) {
  LaunchWithLogo();
  std::string events;
  const auto request = Service().LoadTexture(
      "logo", [&](auto& ended) { events += ended.IsDone() ? "E" : "?"; },
      [&](auto&) { events = "P"; });
  EXPECT_EQ(Service().GetCurrentDownloadRequest("logo"), request);
  EXPECT_EQ(WidthOf(request), 1);
  EXPECT_EQ(events, "PE");
  EXPECT_EQ(engine::ReadFile(dataDir.Path() / "AssetBundles/logo.meta"),
            R"({"fileVersion":1,"mimeType":"image/png","fileExtension":".png"})");

  // The server now has a picture of width 2. Getting 1 from the next load shows that the stored
  // copy was used, until version 2 is required.
  server.On("/logo", Png(2));
  LaunchWithLogo();
  EXPECT_EQ(WidthOf(Service().LoadTexture("logo")), 1);
  LaunchWithLogo(R"("requiredVersion":2)");
  EXPECT_FALSE(Service().IsResourceUpToDate("logo"));
  EXPECT_EQ(WidthOf(Service().LoadTexture("logo")), 2);

  // The new copy has another extension, so it does not overwrite the old file by name. The .png
  // has to be removed separately, and only one picture and its record may remain.
  server.On("/logo",
            {.body = engine::Bitmap::Filled({3, 1}).EncodeJpeg(), .contentType = "image/jpeg"});
  LaunchWithLogo(R"("requiredVersion":3)");
  EXPECT_EQ(WidthOf(Service().LoadTexture("logo")), 3);
  EXPECT_THAT(Files(), ElementsAre("AssetBundles/logo.jpg", "AssetBundles/logo.meta"));
  EXPECT_EQ(Service().GetCachedResourcePath("logo"), dataDir.Path() / "AssetBundles/logo.jpg");

  // The stored version 3 is now above what is asked for. It still counts as up to date, with a
  // note in the log.
  LaunchWithLogo();
  EXPECT_TRUE(Service().IsResourceUpToDate("logo"));
  EXPECT_TRUE(log.Contains("version is higher than required"));
  Service().DeleteCachedResource("logo");
  // Deleting the last file takes its emptied folder along.
  EXPECT_FALSE(fs::exists(dataDir.Path() / "AssetBundles") || fs::exists(dataDir.Path() / "Temp"));
}

TEST_F(AssetsTest, VariantsAreChosenByNameOrByDefault) {
  LoopbackServer other;
  other.On("/big", Png(2));
  Launch(
      Format(R"({{"identifier":"logo","variants":[{{"identifier":"sd","serverRelativePath":"logo"}},
      {{"identifier":"hd","serverRelativePath":"big","customServerConfig":{{"url":"{0}"}}}}]}})",
             other.Url()));
  // The plain name fails here too, since the resource has variants but no default has been named
  // yet.
  for (const ResourceName& unknown : {ResourceName("logo"), {"logo", "xl"}, {"banner"}}) {
    EXPECT_THROW(Service().LoadTexture(unknown), ArgumentException);
  }
  Service().AddDefaultVariant("hd");
  EXPECT_EQ(WidthOf(Service().LoadTexture("logo")), 2);
  // The default added last wins, so sd is chosen although hd is still in the list. The hd copy
  // keeps its own file in a folder named after the resource.
  Service().AddDefaultVariant("sd");
  EXPECT_EQ(WidthOf(Service().LoadTexture("logo")), 1);
  EXPECT_EQ(Service().GetCachedResourcePath({"logo", "hd"}),
            dataDir.Path() / "AssetBundles/logo/hd.png");
}

TEST_F(AssetsTest, APackagedCopyOrOneInTheOlderPlaceSparesTheDownload) {
  // The packaged picture is version 3 and 2 is required, so it serves without a request. When its
  // version is not stated, as in the next launch, the resource does not count as up to date.
  Put(assetsDir.Path() / "packaged.png", Png(4).body);
  LaunchWithLogo(
      R"("requiredVersion":2,"streamingAssetsPath":"packaged.png","versionInStreamingAssets":3)");
  EXPECT_EQ(WidthOf(Service().LoadTexture("logo")), 4);
  EXPECT_TRUE(
      log.Contains("Resource \"logo\" version in streaming assets is higher than required."));

  LaunchWithLogo(R"("requiredVersion":2,"streamingAssetsPath":"packaged.png")");
  EXPECT_FALSE(Service().IsResourceUpToDate("logo"));

  // The copy that an earlier version left is moved before the start-up clean-up could delete it.
  Put("AssetBundles/v1/logo.png", Png(5).body);
  Put("AssetBundles/v1/logo.meta", R"({"fileVersion":1,"fileExtension":".png"})");
  Launch(R"({"identifier":"logo","defaultVariant":{"serverRelativePath":"v1/logo"}})");
  EXPECT_THAT(Files(), ElementsAre("AssetBundles/logo.meta", "AssetBundles/logo.png"));
  Transfer succeeded;
  // There is nothing to fetch, so success is reported before the call returns, and no frames need
  // to run before the assertion.
  Service().DownloadResource("logo", nullptr,
                             [&](const Transfer& transfer) { succeeded = transfer; });
  ASSERT_TRUE(succeeded);
  EXPECT_EQ(succeeded->DownloadedFileLocation(), dataDir.Path() / "AssetBundles/logo.png");
  EXPECT_EQ(WidthOf(Service().LoadTexture("logo")), 5);
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(AssetsTest, AFailedUpdateHasItsStatusAndLeavesTheOlderCopyUsable) {
  Launch("");
  const std::string url = server.Url("/logo");
  const fs::path file = DownloadUrl(url, 1)->DownloadedFileLocation();
  const auto expectFailure = [&](
                                 const Reply& reply, int status, engine::Action mishap = [] {}) {
    const auto before = Files();
    // The mishap runs while the server prepares its answer, when the download is already under
    // way. For FillTheDisk that matters, because it needs an open partial file to redirect.
    server.On("/logo", [=](const auto&) {
      mishap();
      return reply;
    });
    const Transfer failed = DownloadUrl(url, 2);
    EXPECT_EQ(failed->StatusCode(), status);
    EXPECT_NE(failed->Error(), "");
    EXPECT_EQ(WidthOf(Service().LoadTemporaryTexture(url, 2)), -status);
    // Version 1 must load from the stored copy after each failure, as the server would now answer
    // with the failing reply.
    EXPECT_EQ(WidthOf(Service().LoadTemporaryTexture(url, 1)), 1);
    EXPECT_EQ(Files(), before);
  };
  // A missing file reaches the caller as 400, while a server error keeps its 500. The dropped
  // connection ends with 1, the full disk with 101 and the record that cannot be written with 100.
  expectFailure({.status = 404}, 400);
  expectFailure({.status = 500}, 500);
  expectFailure({.body = "cut short", .mishap = Mishap::Drop}, 1);
  expectFailure(Png(2), 101, FillTheDisk);
  {
    // The file fits, and its record does not.
    const support::FileSizeLimit limit(20);
    // The body has three bytes and stays under the limit of 20, but the record with its version,
    // type and extension is longer.
    expectFailure({.body = "new", .contentType = "image/png"}, 100);
  }
  EXPECT_TRUE(log.Contains("Could not create meta file for asset"));

  server.On("/logo", {.body = "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"});
  // The download itself succeeds, and the file is not one that loads as a texture, hence a failure
  // with status 200. The reply names no content type, so the stored file has no extension, and it
  // has replaced version 1.
  EXPECT_EQ(WidthOf(Service().LoadTemporaryTexture(url, 2)), -200);
  EXPECT_EQ(Service().GetCachedTemporaryResourcePath(url), fs::path(file).replace_extension());
  Service().DeleteTemporaryResource(url);
  EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(AssetsTest, OneDownloadRunsAtATimeAndACancelledOneFinishesOnce) {
  Reply stalling = Png(1);
  stalling.mishap = Mishap::Stall;
  server.On("/logo", stalling);
  LaunchWithLogo();
  std::vector<int> statuses;
  const auto ended = [&](ITextureRequest& request) { statuses.push_back(request.StatusCode()); };
  const auto failed = [&](const Transfer& transfer) { statuses.push_back(transfer->StatusCode()); };

  const auto first = Service().LoadTexture("logo", ended);
  // While the first load is stalled, a second request for the same resource is refused at once
  // with 402, whether it loads or only downloads.
  Service().LoadTexture("logo", ended);
  Service().DownloadResource("logo", nullptr, nullptr, failed);
  Service().CancelDownload("logo");
  // The service has already cancelled this request, so cancelling it again must not report a
  // second 499.
  first->CancelDownload();
  EXPECT_THAT(statuses, ElementsAre(402, 402, 499));
  EXPECT_EQ(first->Error(), "Client closed the request.");

  // This one is cancelled after the worker has finished, but before the main thread has heard.
  server.Release();
  ASSERT_TRUE(RunUntil([&] { return Files().empty(); }));
  Service().DownloadResource("logo", nullptr, nullptr, failed);
  // Waits for the partial file without RunUntil, which would let the main thread hear of the
  // result before the cancellation.
  ASSERT_TRUE(support::Eventually([&] { return fs::exists(dataDir.Path() / "Temp/.partial-3"); }));
  Service().CancelDownload("logo");
  ASSERT_TRUE(RunUntil([&] { return statuses.size() == 4; }));
  EXPECT_THAT(Files(), IsEmpty());

  Service().LoadTexture("logo", ended);
  ShutDownCore();
  // The fourth status, 401, belongs to the download cancelled after its worker had finished.
  // Shutting down ends the load still running with 499, and does so once.
  EXPECT_THAT(statuses, ElementsAre(402, 402, 499, 401, 499));
}

TEST_F(AssetsTest, BundlesLoadOverFramesAndOnlyOnce) {
  server.On("/logo", Bundle("winter"));
  LaunchWithLogo(R"("resourceName":"winter")");
  const auto bundle = Await(Service().LoadBundle("logo"))->Bundle();
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Read("texts/hello"), "hi");
  // This request already has its bundle when the call returns, the same object as before.
  EXPECT_EQ(Service().LoadBundle("logo")->Bundle(), bundle);
  // A second file with the same bundle name cannot be loaded while the first is loaded, so the
  // download succeeds and the load fails with 200.
  EXPECT_EQ(Await(Service().LoadTemporaryBundle(server.Url("/logo"), 1))->StatusCode(), 200);

  // Unloaded first, so that the next failure comes from the damage and not from the name still
  // being in use.
  bundle->Unload();
  Reply damaged = Bundle("winter");
  // One changed letter no longer matches the checksum that the archive keeps for the entry.
  damaged.body[damaged.body.find("hi")] = 'H';
  server.On("/damaged", damaged);
  EXPECT_EQ(Await(Service().LoadTemporaryBundle(server.Url("/damaged"), 1))->StatusCode(), 200);

  // The bundle was unloaded above, so this load has to start afresh and is still going when the
  // core shuts down. It must end as done and successful, yet without a bundle.
  const auto interrupted = Service().LoadBundle("logo");
  EXPECT_EQ(interrupted->State(), AssetRequestState::Loading);
  ShutDownCore();
  EXPECT_TRUE(interrupted->IsDone() && interrupted->IsSuccessful() && !interrupted->Bundle());
}

TEST_F(AssetsTest, StartUpRemovesWhatIsUndeclaredUnusedOrHalfWritten) {
  const auto put = [&](const std::string& path, int daysSinceUse) {
    Put(path + ".png", Png(1).body);
    Put(path + ".meta", R"({"fileVersion":1,"fileExtension":".png"})");
    // Sets only the time of last access and leaves the time of modification alone, since the
    // clean-up goes by when a file was last used.
    const timespec times[] = {{time(nullptr) - daysSinceUse * 86400, 0}, {0, UTIME_OMIT}};
    utimensat(AT_FDCWD, (dataDir.Path() / (path + ".png")).c_str(), times, 0);
  };
  // A declared resource stays however old it is, and an undeclared one goes even if used today.
  // Temporary files go by age: six days is kept and eight is not.
  put("AssetBundles/logo", 30);
  put("AssetBundles/gone/hd", 0);
  put("Temp/recent", 6);
  put("Temp/stale", 8);
  Put("Temp/.partial-1", "half");
  // Files that no readable record names.
  Put("AssetBundles/logo", "stray");
  Put("AssetBundles/lost/hd.png", Png(1).body);
  Put("AssetBundles/array.png", Png(1).body);
  Put("AssetBundles/array.meta", "[]");
  Put("Temp/lost", "x");
  Put("Temp/tail.png", Png(1).body);
  Put("Temp/tail.meta", R"({"fileVersion":1,"fileExtension":".png"} and more)");
  LaunchWithLogo();
  EXPECT_THAT(Files(), ElementsAre("AssetBundles/logo.meta", "AssetBundles/logo.png",
                                   "Temp/recent.meta", "Temp/recent.png"));
  EXPECT_FALSE(fs::exists(dataDir.Path() / "AssetBundles/gone") ||
               fs::exists(dataDir.Path() / "AssetBundles/lost"));

  // Handing out the path counts as a use, although nothing is read here.
  const std::string used = CachePaths::ForUrl("http://host/used");
  // Eight days would be too old at the next start, as for Temp/stale. Asking for the file has to
  // renew its last use, so that the relaunch keeps it.
  put(used, 8);
  DownloadUrl("http://host/used", 1);
  LaunchWithLogo();
  EXPECT_TRUE(Files().contains(used + ".png"));
}

TEST_F(AssetsTest, ARecordIsOneWholeObject) {
  // White space around the object is allowed. An array, a second object, trailing text, a missing
  // brace and an empty file each make the whole record unreadable.
  const std::pair<const char*, std::optional<uint32_t>> records[] = {
      {R"({"fileVersion":2,"mimeType":"image/png","fileExtension":".png"})", 2},
      {" {\"fileVersion\":2}\r\n", 2},
      {"[]", std::nullopt},
      {"[{\"fileVersion\":2}]", std::nullopt},
      {R"({"fileVersion":2} {"fileVersion":3})", std::nullopt},
      {R"({"fileVersion":2} x)", std::nullopt},
      {R"({"fileVersion":2)", std::nullopt},
      {"", std::nullopt}};
  for (const auto& [text, version] : records) {
    Put("Temp/x.meta", text);
    const auto record = Cache::LoadFileMeta("Temp/x.meta");
    EXPECT_EQ(record ? std::optional(record->fileVersion) : std::nullopt, version) << text;
  }

  // A mistyped version is told once for each question about it, and start-up asks once.
  Put("AssetBundles/logo.png", Png(5).body);
  Put("AssetBundles/logo.meta", R"({"fileVersion":"two","fileExtension":".png"})");
  Put("Temp/x", "x");
  Put("Temp/x.meta", R"({"fileVersion":"two"})");
  const auto complaints = [&] {
    return std::ranges::count_if(log.Lines(engine::LogLevel::Error), [](const std::string& line) {
      return line.find("fileVersion") != line.npos;
    });
  };
  log.Clear();
  LaunchWithLogo();
  EXPECT_EQ(complaints(), 1);
  // The record can be read although its version cannot, so start-up keeps the files.
  EXPECT_THAT(Files(), testing::IsSupersetOf({"AssetBundles/logo.png", "Temp/x"}));
  log.Clear();
  EXPECT_FALSE(Service().IsResourceUpToDate("logo"));
  EXPECT_EQ(complaints(), 1);
  const auto request = Service().LoadTexture("logo");
  EXPECT_EQ(complaints(), 2);
  // A version that cannot be read never counts as new enough, so the stored picture of width 5
  // gives way to the server's.
  EXPECT_EQ(WidthOf(request), 1);
}

TEST_F(AssetsTest, EveryDownloadIsBoundedInSize) {
  UseConfig(Format(R"({{"CoreAssets":{{"serverConfig":{{"url":"{0}/"}},
      "largestTemporaryResource":1000,"resources":[
      {{"identifier":"logo","defaultVariant":{{"serverRelativePath":"logo"}}}},
      {{"identifier":"huge","defaultVariant":{{"serverRelativePath":"huge"}}}}]}}}})",
                   server.Url()));
  RelaunchCore();
  server.On("/huge", {.body = std::string(4000, 'x'), .contentType = "image/png"});
  EXPECT_EQ(WidthOf(Service().LoadTexture("logo")), 1);
  // The 4000 bytes are above the configured 1000, and the declared resource fails just like the
  // plain address below, with status 1. Neither leaves a file behind.
  EXPECT_EQ(WidthOf(Service().LoadTexture("huge")), -1);
  EXPECT_EQ(DownloadUrl(server.Url("/huge"), 1)->StatusCode(), 1);
  EXPECT_THAT(Files(), ElementsAre("AssetBundles/logo.meta", "AssetBundles/logo.png"));
}

TEST_F(AssetsTest, OutsideNamesReachNothingOutsideTheCache) {
  Put("save", Png(9).body);
  Put("save.meta", R"({"fileVersion":1})");
  // Leads from the packaged files to the picture of width 9 in the data folder. Loading a width of
  // 1 below shows that this path was not followed and the server was asked.
  const std::string packagedEscape = (dataDir.Path() / "save").lexically_relative(assetsDir.Path());

  server.On("/save", Png(1));
  // The length is given for the name with a zero byte, which would otherwise end the string early.
  // The name of 300 letters is longer than common file systems allow.
  const std::string names[] = {"../save", "..", "", std::string("..\0", 3), std::string(300, 'x')};
  for (const std::string& name : names) {
    Launch(Format(R"({{"identifier":"{0}","defaultVariant":{{"serverRelativePath":"../save",
        "streamingAssetsPath":"{1}"}}}})",
                  name, packagedEscape));
    EXPECT_EQ(WidthOf(Service().LoadTexture(name)), 1) << name;
    EXPECT_THAT(Service().GetCachedResourcePath(name),
                testing::StartsWith(dataDir.Path() / "AssetBundles/"));
    Service().DeleteCachedResource(name);
  }
  // The folder has to exist for the next record to matter: its extension, appended to
  // AssetBundles/evil, would lead through that folder and back up to save.
  Put("AssetBundles/evil/placeholder", "");
  Put("AssetBundles/evil.meta", R"({"fileVersion":1,"fileExtension":"/../../save"})");
  EXPECT_FALSE(Cache::IsCachedVersionUpToDate("AssetBundles/evil", 1));
  Cache::DeleteFile("AssetBundles/evil", true);
  Cache::DeleteFile("Temp/../save", true);
  // The planted files must all survive the deletions, except the record that belonged to the
  // deleted name.
  EXPECT_THAT(Files(), ElementsAre("AssetBundles/evil/placeholder", "save", "save.meta"));

  const std::string longUrl = server.Url("/logo?" + std::string(3000, 'q'));
  EXPECT_EQ(WidthOf(Service().LoadTemporaryTexture(longUrl, 1)), 1);
  EXPECT_TRUE(Service().IsTemporaryResourceUpToDate(longUrl, 1));
}

TEST_F(AssetsTest, TheCacheGoesThroughNoLinkAndCleaningRemovesOnlyTheLink) {
  const support::TempFolder outside;
  const fs::path data = dataDir.Path();
  // Lists each regular file together with its contents, so an altered file is missed just like a
  // deleted one. Links are left out, and so are the preferences, which are not part of the cache.
  const auto everything = [&] {
    std::set<std::string> files;
    for (const fs::path& root : {data, outside.Path()}) {
      for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const bool isPrefs = entry.path().filename().string().starts_with("prefs.");
        if (!entry.is_symlink() && entry.is_regular_file() && !isPrefs)
          files.insert(entry.path().string() + "=" + *engine::ReadFile(entry.path()));
      }
    }
    return files;
  };
  const std::pair<std::string, fs::path> links[] = {
      {"Temp", "."},
      {"AssetBundles", "."},
      {"Temp", outside.Path()},
      {"AssetBundles", outside.Path()},
      {"AssetBundles/ui", outside.Path() / "sub"},
      {"Temp/sub", outside.Path()},
      {"AssetBundles/logo.png", outside.Path() / "own.png"},
      {"AssetBundles/logo.meta", outside.Path() / "logo.meta"},
      {"Temp/x.meta", outside.Path() / "logo.meta"}};
  for (const auto& [place, target] : links) {
    // Removing a link from the previous round removes only the link, not what it leads to.
    fs::remove_all(data / "AssetBundles");
    fs::remove_all(data / "Temp");
    for (const char* file : {"saved", "notes/saved", "AssetBundles/logo.png", "Temp/x.png"})
      Put(file, Png(9).body);
    Put("AssetBundles/logo.meta", R"({"fileVersion":1,"fileExtension":".png"})");
    Put("Temp/x.meta", R"({"fileVersion":1,"fileExtension":".png"})");
    for (const char* file : {"own.png", "sub/deep.png", "sub/deep.meta", "logo.meta"}) {
      ASSERT_FALSE(engine::WriteFileAtomically(outside.Path() / file, "outside"));
    }
    fs::remove_all(data / place);
    fs::create_symlink(target, data / place);
    // Taken after the link is in place, so whatever the link itself displaced is not expected
    // back.
    std::set<std::string> before = everything();

    LaunchWithLogo();
    EXPECT_FALSE(fs::is_symlink(data / place)) << place << " -> " << target;
    // Behind the link, nothing has gone. In the cache, what lost its record has.
    std::erase_if(before, [&](const std::string& file) {
      return place.ends_with(".meta") &&
             file.starts_with(fs::path(data / place).replace_extension(".png").string());
    });
    EXPECT_THAT(everything(), testing::IsSupersetOf(before)) << place << " -> " << target;
    EXPECT_GT(WidthOf(Service().LoadTexture("logo")), 0) << place;
    EXPECT_EQ(DownloadUrl(server.Url("/logo"), 1)->StatusCode(), 0) << place;
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(data / "Temp")) ||
                 fs::is_symlink(fs::symlink_status(data / "AssetBundles")));
  }

  // A link made while the game runs is not followed either: the download fails, and nothing is
  // written through it.
  for (const char* place : {"AssetBundles", "Temp"}) {
    // Version 2 is above what the earlier rounds stored, so the load has to download and therefore
    // write.
    LaunchWithLogo(R"("requiredVersion":2)");
    fs::remove_all(data / place);
    fs::create_symlink(outside.Path(), data / place);
    const std::set<std::string> before = everything();
    EXPECT_LT(WidthOf(Service().LoadTexture("logo")), 0) << place;
    EXPECT_EQ(everything(), before) << place;
    // Takes away the link alone, so that the next place is tried without it.
    fs::remove(data / place);
  }
}

}  // namespace
}  // namespace Halvex::Assets

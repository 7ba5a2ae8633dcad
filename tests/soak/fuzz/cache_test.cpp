/*
 * Feeds the asset cache spoilt records and spoilt downloads over many rounds. Each round puts
 * damaged data in place, loads through Core's assets and checks that the request ends and that no
 * file outside the cache is touched. A loopback server answers every download from the same
 * address. Rounds stop at the first failure, and the trace then shows the record or the round that
 * caused it.
 */
#include <zip.h>

#include "engine/render/materials/texture.h"
#include "engine/storage/asset_bundle.h"
#include "engine/storage/files.h"
#include "sdk_core/assets/assets.h"
#include "sdk_core/assets/cache/cache_paths.h"
#include "sdk_support/core_test.h"
#include "sdk_support/files.h"
#include "soak/fuzz/mutator.h"
#include "soak/scale.h"
#include "support/loopback_server.h"

namespace soak {
namespace {

using namespace Halvex::Assets;
using engine::ReadFile;
using Halvex::Core;

std::string SoundBundle() {
  const support::TempFolder folder;
  // The archive refers to this buffer without copying it and reads it when it is closed, so the
  // text must live until then.
  const std::string text(500, 'x');
  zip_t* archive = zip_open((folder.Path() / "zip").c_str(), ZIP_CREATE, nullptr);
  zip_dir_add(archive, "texts", 0);
  for (const char* name : {"texts/first", "second"}) {
    const auto index =
        zip_file_add(archive, name, zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    // A fixed time keeps the archive's bytes the same from run to run, so the damage done to them
    // can be repeated.
    zip_file_set_dostime(archive, index, 0, 0, 0);
  }
  zip_close(archive);
  return *ReadFile(folder.Path() / "zip");
}

class CacheFuzz : public support::CoreTest {
 protected:
  void RegisterTypes() override { Halvex::Assets::RegisterTypes(); }

  void Put(const std::string& path, std::string_view bytes) {
    ASSERT_FALSE(engine::WriteFileAtomically(dataDir.Path() / path, bytes));
  }
  // Fails the test if the request does not finish, but leaves it to the caller whether success is
  // required.
  bool Succeeds(const std::shared_ptr<IAssetRequest>& request) {
    EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
    return request->IsSuccessful();
  }

  Mutator mutator;
  support::LoopbackServer server;
  // Uses server in its initialiser, so it has to be declared after it.
  const std::string url = server.Url("/file");
  const std::string picture = engine::Bitmap::Filled({9, 5}).EncodePng();
};

TEST_F(CacheFuzz, NoRecordKeepsAPictureFromLoadingOrLeadsOutOfTheCache) {
  server.On("/file", {.body = picture, .contentType = "image/png"});
  const std::string path = CachePaths::ForUrl(url);
  // Lies in the data folder but outside the cache. The extension in some records leads to it by
  // way of "/../../".
  Put("precious.png", "precious");
  for (int round = 0; round < Scaled(400) && !HasFailure(); ++round) {
    const std::string record = mutator.Json(
        mutator.OneIn(4)
            ? R"({"fileVersion":1,"mimeType":"image/png","fileExtension":"/../../precious.png"})"
            : R"({"fileVersion":1,"mimeType":"image/png","fileExtension":".png"})");
    SCOPED_TRACE(Shown(record));
    // Makes the cache path a real folder. Without it the ".." steps of such a record would not
    // resolve, and the test would prove nothing.
    std::filesystem::create_directories(dataDir.Path() / path);
    Put(path + ".png", picture);
    Put(path + ".meta", record);
    // The first round comes through here too, which is what starts Core. Later ones make Core meet
    // spoilt records at its start.
    if (round % 10 == 0) RelaunchCore();

    // The server still has the sound picture, so loading must succeed even if the record is
    // useless.
    EXPECT_TRUE(Succeeds(Core::Assets()->LoadTemporaryTexture(url, 1 + mutator.Below(2))));
    // Loading may have replaced the record, so the spoilt one is put back for the deletion to
    // read.
    Put(path + ".meta", record);
    Core::Assets()->DeleteTemporaryResource(url);
    EXPECT_EQ(ReadFile(dataDir.Path() / "precious.png"), "precious");
  }
}

TEST_F(CacheFuzz, DamagedDownloadsEndTheirRequests) {
  const std::string bundle = SoundBundle();
  const std::string photo = engine::Bitmap::Filled({9, 5}).EncodeJpeg();
  StartCore();
  for (int round = 0; round < Scaled(400) && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const auto serve = [&](const std::string& sample, const char* type) {
      // Removes what the last round stored, so that the new answer is fetched.
      Core::Assets()->DeleteTemporaryResource(url);
      server.On("/file", {.body = mutator.Bytes(sample),
                          .contentType = mutator.OneIn(4) ? mutator.Text(type) : type});
    };
    serve(bundle, "application/zip");
    // Damage may go unnoticed or make the request fail; both are accepted. A bundle that did load
    // must be able to read every asset it lists.
    if (const auto request = Core::Assets()->LoadTemporaryBundle(url, 1); Succeeds(request)) {
      for (const std::string& name : request->Bundle()->AssetNames()) {
        EXPECT_TRUE(request->Bundle()->Read(name));
      }
      request->Bundle()->Unload();
    }
    mutator.OneIn(2) ? serve(picture, "image/png") : serve(photo, "image/jpeg");
    // The result is ignored on purpose: what counts is the check inside that the request ends.
    Succeeds(Core::Assets()->LoadTemporaryTexture(url, 1));
  }
  // Whatever the downloads left behind must lie in the cache's folder.
  EXPECT_THAT(support::FilesBelow(dataDir.Path()), testing::Each(testing::StartsWith("Temp/")));
}

}  // namespace
}  // namespace soak

/*
 * Checks that a video's bytes change neither with the number of cores the writer may use nor with
 * what the heap held before. The first test calls WriteVideo() in this process under two CPU
 * affinities; the second runs the whole program under several heap fill bytes and compares its
 * videos with the committed ones.
 */
#include "ad_creatives/video_file.h"

#include <array>
#include <filesystem>
#include <memory>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sched.h>

#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace ad_creatives {
namespace {

/// Moving bands, so that the encoder has work for its threads.
engine::Bitmap Bands(float seconds) {
  engine::Bitmap picture = engine::Bitmap::Filled({64, 64});
  for (std::size_t i = 0; i < picture.rgba.size(); ++i) {
    // i counts bytes, 256 to a row, so i / 64 steps every 16 pixels, and the cast wraps at 256.
    // Byte 300 at half a second is 300 / 64 + 45 = 49.
    picture.rgba[i] = static_cast<std::uint8_t>(i / 64 + static_cast<std::size_t>(seconds * 90));
  }
  return picture;
}

TEST(VideoFileTest, IsTheSameOnAMachineWithFewerCores) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  if (CPU_COUNT(&all) < 2) GTEST_SKIP() << "one core is all there is";
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; !CPU_COUNT(&one); ++cpu) {
    if (CPU_ISSET(cpu, &all)) CPU_SET(cpu, &one);
  }

  const support::TempFolder folder;
  const auto write = [&](const cpu_set_t& cores, const char* name) {
    // The encoder counts the cores that the calling thread may run on.
    EXPECT_EQ(sched_setaffinity(0, sizeof cores, &cores), 0);
    WriteVideo(folder.Path() / name, {64, 64}, 1, Bands);
    return engine::ReadFile(folder.Path() / name).value_or("");
  };
  const std::string onOne = write(one, "one.mp4");
  // The full set comes last, which also gives the thread its cores back for later tests.
  const std::string onAll = write(all, "all.mp4");
  // A file that can't be read becomes "", and two of those would compare equal.
  EXPECT_FALSE(onAll.empty());
  EXPECT_TRUE(onOne == onAll);
}

/// glibc fills each block that it hands out with the complement of MALLOC_PERTURB_ (ASan with its
/// malloc_fill_byte), so that a read of bytes that nothing wrote changes what the program writes.
TEST(VideoFileTest, TheAdVideosAreTheCommittedBytesWhateverTheHeapHeld) {
  const std::filesystem::path committed =
      std::filesystem::canonical(engine::Paths::DefaultAssets()).parent_path() /
      "tools/ad_server/creatives";
  std::vector<std::string> videos;
  for (const auto& entry : std::filesystem::directory_iterator(committed)) {
    if (entry.path().extension() == ".mp4") videos.push_back(entry.path().filename());
  }
  ASSERT_FALSE(videos.empty());

  constexpr std::array kFills{1, 90, 200};
  // Declared before runs, so that the folders are destroyed after the process objects that use
  // them.
  std::array<support::TempFolder, kFills.size()> folders;
  std::vector<std::unique_ptr<support::Process>> runs;
  for (std::size_t i = 0; i < kFills.size(); ++i) {
    // glibc takes the complement itself, while ASan writes the byte as given: for 1, both fill
    // with 254.
    const int fill = kFills[i] ^ 0xff;
    runs.push_back(std::make_unique<support::Process>(
        "skeinora-ad-creatives", std::vector<std::string>{folders[i].Path()}, "",
        std::vector<std::string>{
            fmt::format("MALLOC_PERTURB_={}", kFills[i]),
            fmt::format("ASAN_OPTIONS=malloc_fill_byte={}:max_malloc_fill_size={}", fill,
                        1 << 30)}));
  }
  for (std::size_t i = 0; i < kFills.size(); ++i) {
    SCOPED_TRACE(fmt::format("MALLOC_PERTURB_={}", kFills[i]));
    ASSERT_EQ(runs[i]->Wait(), 0) << testing::PrintToString(runs[i]->ErrorLines());
    for (const std::string& video : videos) {
      EXPECT_TRUE(engine::ReadFile(folders[i].Path() / video) ==
                  engine::ReadFile(committed / video))
          << video;
    }
  }
}

}  // namespace
}  // namespace ad_creatives

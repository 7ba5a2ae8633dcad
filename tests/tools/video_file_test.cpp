#include "ad_creatives/video_file.h"

#include <gmock/gmock.h>
#include <sched.h>

#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace ad_creatives {
namespace {

/// Moving bands, so that the encoder has work for its threads.
engine::Bitmap Bands(float seconds) {
  engine::Bitmap picture = engine::Bitmap::Filled({64, 64});
  for (std::size_t i = 0; i < picture.rgba.size(); ++i) {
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
  const std::string onAll = write(all, "all.mp4");
  EXPECT_FALSE(onAll.empty());
  EXPECT_TRUE(onOne == onAll);
}

}  // namespace
}  // namespace ad_creatives

/*
 * Unpacks a ZIP archive into a map of names to bytes on a worker, then lets the main thread
 * publish the result by name. Loader and worker share one Work object: the worker stores the
 * bundle and then sets the done flag, and TakeBundle touches the bundle only after seeing that
 * flag. Dropping the loader sets another flag, which the worker checks before each entry.
 * FindLoaded sees a bundle from a successful TakeBundle until its Unload.
 */
#include "engine/storage/asset_bundle.h"

#include <atomic>

#include <zip.h>

#include "engine/core/app_state.h"
#include "engine/core/workers.h"

namespace engine {
namespace {

// 256 MiB for the whole archive, not for each entry: after 200 MiB of entries, one of 60 MiB is
// refused.
constexpr zip_uint64_t kMostUnpackedBytes = 256 << 20;

struct LoadedBundles : std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>> {};

bool ReadEntry(zip_t* archive, const zip_stat_t& entry, std::string& bytes) {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      zip_fopen_index(archive, entry.index, 0), zip_fclose);
  // Unpack has already held this size against the room left, so the allocation is bounded.
  bytes.resize(entry.size);
  // Only a read past the end makes libzip compare the checksum.
  char beyond;
  // A failed read gives -1 and a truncated entry gives too few bytes, so neither equals the size.
  return file && zip_fread(file.get(), bytes.data(), entry.size) == zip_int64_t(entry.size) &&
         zip_fread(file.get(), &beyond, 1) == 0;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::FindLoaded(std::string_view name) {
  const auto found = AppState<LoadedBundles>().find(name);
  return found == AppState<LoadedBundles>().end() ? nullptr : found->second;
}

std::vector<std::string> AssetBundle::AssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files_) names.push_back(name);
  return names;
}

std::optional<std::string> AssetBundle::Read(std::string_view assetName) const {
  const auto found = files_.find(assetName);
  return found == files_.end() ? std::nullopt : std::optional(found->second);
}

void AssetBundle::Unload() {
  files_.clear();
  // The name may belong to another bundle, if TakeBundle refused this one, so only its own entry
  // is erased. The local reference also keeps this object and its name alive during the erase.
  if (const auto loaded = FindLoaded(name_); loaded.get() == this)
    AppState<LoadedBundles>().erase(name_);
}

struct AssetBundleLoad::Work {
  std::shared_ptr<AssetBundle> Unpack(const std::filesystem::path& file,
                                      const std::stop_token& shutdown) {
    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
        zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!archive) return nullptr;
    AssetBundle::Files files;
    zip_uint64_t room = kMostUnpackedBytes;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
      zip_stat_t entry;
      // The entry must be filled in before its size is compared, and the comparison keeps the
      // unsigned subtraction below from wrapping.
      if (abandoned || shutdown.stop_requested() ||
          zip_stat_index(archive.get(), i, 0, &entry) != 0 || entry.size > room) {
        return nullptr;
      }
      room -= entry.size;
      const bool isFolder = std::string_view(entry.name).ends_with('/');
      if (!isFolder && !ReadEntry(archive.get(), entry, files[entry.name])) return nullptr;
      progress = static_cast<float>(i + 1) / static_cast<float>(count);
    }
    const char* comment = zip_get_archive_comment(archive.get(), nullptr, 0);
    return std::make_shared<AssetBundle>(comment && *comment ? comment : file.filename().string(),
                                         std::move(files));
  }

  std::atomic<float> progress = 0;
  std::atomic<bool> abandoned = false;
  // The bundle is written once, before this is set.
  std::atomic<bool> done = false;
  std::shared_ptr<AssetBundle> bundle;
};

AssetBundleLoad::AssetBundleLoad(std::filesystem::path file) : work_(std::make_shared<Work>()) {
  // The task holds its own reference to the work, so the loader may be destroyed while unpacking
  // goes on.
  Workers::Run([work = work_, file = std::move(file)](std::stop_token shutdown) {
    work->bundle = work->Unpack(file, shutdown);
    work->done = true;
  });
}

AssetBundleLoad::~AssetBundleLoad() { work_->abandoned = true; }

bool AssetBundleLoad::IsDone() const { return work_->done; }

float AssetBundleLoad::Progress() const { return work_->progress; }

std::shared_ptr<AssetBundle> AssetBundleLoad::TakeBundle() {
  // Moving the bundle out makes a second call return null, also when the name was taken and the
  // bundle was refused.
  const auto bundle = IsDone() ? std::move(work_->bundle) : nullptr;
  return bundle && AppState<LoadedBundles>().emplace(bundle->Name(), bundle).second ? bundle
                                                                                    : nullptr;
}

}  // namespace engine

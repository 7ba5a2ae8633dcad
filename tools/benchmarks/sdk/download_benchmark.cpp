#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <httplib.h>
#include <unistd.h>

#include "benchmarks/measure.h"
#include "engine/core/task.h"
#include "engine/net/http.h"
#include "engine/storage/paths.h"
#include "sdk_core/runtime/web/file_download_request.h"

namespace {

namespace fs = std::filesystem;

// Serves any number of bytes from one small block, so that memory shows only what the client takes.
class Server {
 public:
  explicit Server(size_t bytes) {
    server_.Get("/", [this, bytes](const httplib::Request&, httplib::Response& response) {
      response.set_content_provider(bytes, "video/mp4", [this](size_t, size_t left, auto& sink) {
        return sink.write(block_.data(), std::min(left, block_.size()));
      });
    });
    url_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1")) + "/";
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~Server() { server_.stop(); }

  const std::string& Url() const { return url_; }

 private:
  const std::string block_ = std::string(1 << 20, 'x');
  httplib::Server server_;
  std::string url_;
  std::jthread thread_;
};

// The most that this process has held since the peak was last reset, or since it started.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// Lets the peak start again from what is resident now, so that each repetition has its own.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void WithRequest(const std::string& url, const fs::path& file) {
  const auto request = std::make_shared<Halvex::Web::FileDownloadRequest>(url, file);
  const engine::TaskSource<> executed;
  const engine::Lifetime owner;
  request->Executed.Add(owner, [executed] { executed.SetResult(); });
  request->StartDownload();
  executed.GetTask().Result();
}

void WithCurl(const std::string& url, const fs::path& file) {
  const std::string command =
      "exec curl --silent --noproxy '*' --output '" + file.string() + "' " + url;
  benchmark::DoNotOptimize(std::system(command.c_str()));
}

// What the disk alone asks of a download that must be on it before it counts: the same bytes
// written from memory and synced. `curl` doesn't sync, so it can be quicker than this.
void WithSyncedWrite(size_t bytes, const fs::path& file) {
  const std::string block(1 << 20, 'x');
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  for (size_t left = bytes; left > 0;) {
    const auto written = ::write(descriptor, block.data(), std::min(left, block.size()));
    if (written <= 0) break;
    left -= static_cast<size_t>(written);
  }
  ::fsync(descriptor);
  ::close(descriptor);
}

// What the network alone asks: the same request to the same server through the same client, with
// the bytes dropped as they arrive. Returns how many arrived.
uint64_t WithDroppedReceive(const std::string& url) {
  const engine::HttpRequest request{.url = url, .timeout = {}, .maxBodyBytes = UINT64_MAX};
  uint64_t received = 0;
  const engine::HttpSink drop{.write = [&received](std::string_view bytes) {
    received += bytes.size();
    return true;
  }};
  return engine::Http::Transfer(request, {}, drop).IsSuccess() ? received : 0;
}

// Asks the disk to finish what a turn left behind, so that it holds up none of the next.
void SettleDisk(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ::syncfs(descriptor);
  ::close(descriptor);
}

// The four take turns, so that a busy machine slows all alike, and each counts the median of its
// turns, so that one turn held up by another program's writing doesn't move the figure. A download
// can go no quicker than the slower of the two floors: the disk's and the network's.
void Download(benchmark::State& state) {
  const size_t bytes = state.range();
  const Server server(bytes);
  const fs::path file = engine::Paths::PersistentData() / "download";
  const auto milliseconds = [&](auto download) {
    const benchmarks::Stopwatch stopwatch;
    download(server.Url(), file);
    const double took = stopwatch.Milliseconds();
    if (!fs::exists(file) || fs::file_size(file) != bytes)
      state.SkipWithError("The download failed.");
    fs::remove(file);
    SettleDisk(file.parent_path());
    return took;
  };

  ResetPeak();
  const double residentBefore = benchmarks::ResidentMegabytes();
  std::vector<double> ours, curl, disk, network;
  for (auto _ : state) {
    ours.push_back(milliseconds(WithRequest));
    curl.push_back(milliseconds(WithCurl));
    disk.push_back(milliseconds(
        [bytes](const std::string&, const fs::path& to) { WithSyncedWrite(bytes, to); }));
    const benchmarks::Stopwatch stopwatch;
    if (WithDroppedReceive(server.Url()) != bytes) state.SkipWithError("The receive failed.");
    network.push_back(stopwatch.Milliseconds());
  }
  const auto median = [](const std::vector<double>& turns) {
    return benchmarks::Percentile(turns, 0.5);
  };
  const double floor = std::max(median(disk), median(network));
  state.counters["ours_ms"] = median(ours);
  state.counters["curl_ms"] = median(curl);
  state.counters["disk_floor_ms"] = median(disk);
  state.counters["network_floor_ms"] = median(network);
  state.counters["to_floor"] = median(ours) / floor;
  state.counters["to_curl"] = median(ours) / median(curl);
  state.counters["peak_growth_MB"] = PeakMegabytes() - residentBefore;
}

BENCHMARK(Download)
    ->Arg(1000)
    ->Arg(100'000'000)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

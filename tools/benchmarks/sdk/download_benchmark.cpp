#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sys/resource.h>

#include "engine/core/task.h"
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

double PeakMegabytes() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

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

// The two take turns, so that a busy machine slows both alike.
void Download(benchmark::State& state) {
  const size_t bytes = state.range();
  const Server server(bytes);
  const fs::path file = engine::Paths::PersistentData() / "download";
  const auto milliseconds = [&](auto download) {
    const auto start = std::chrono::steady_clock::now();
    download(server.Url(), file);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (!fs::exists(file) || fs::file_size(file) != bytes)
      state.SkipWithError("The download failed.");
    fs::remove(file);
    return took.count();
  };

  const double peakBefore = PeakMegabytes();
  double ours = 0, curl = 0;
  for (auto _ : state) {
    ours += milliseconds(WithRequest);
    curl += milliseconds(WithCurl);
  }
  state.counters["ours_ms"] = ours / state.iterations();
  state.counters["curl_ms"] = curl / state.iterations();
  state.counters["ratio"] = ours / curl;
  state.counters["peak_growth_MB"] = PeakMegabytes() - peakBefore;
}

BENCHMARK(Download)
    ->Arg(1000)
    ->Arg(100'000'000)
    ->Iterations(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

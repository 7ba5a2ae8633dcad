/*
 * Answers a game's ad requests over HTTP from a small table of made-up apps. The constructor binds
 * a port first, because the addresses in the answers contain it, then registers the routes and
 * only then starts the thread that listens. JsonHandler and Page build most of the handlers, and
 * each handler keeps its own copy of the text it needs, so requests share no changing state. After
 * routing, each request is reported to the owner's callback together with its status.
 */
#include "ad_server/ad_server.h"

#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>

#include "engine/storage/paths.h"

namespace ad_server {
namespace {

using Json = nlohmann::json;
using httplib::Response;
using Incoming = httplib::Request;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kJsonType = "application/json";
constexpr const char* kHtmlType = "text/html";
constexpr int kBadRequest = 400;
// 1 MiB, or 1,048,576 bytes; the library refuses a longer body before a handler sees it.
constexpr size_t kLongestBody = 1 << 20;

/// A game that doesn't exist. Its creatives are named after its key.
struct PromotedApp {
  std::string_view key;
  std::string_view name;
  /// Without a video it has a poster, and stays out of the embedded square.
  bool hasVideo;
  /// Without an impression address of its own, its displays come to "api/event".
  bool tracksImpressions;
};

// The order here is the order of the ads in each queue.
constexpr PromotedApp kApps[] = {{"tumbloo", "Tumbloo Tower", true, false},
                                 {"plinket", "Plinket Pond", true, true},
                                 {"orbeny", "Orbeny Comet", false, false}};

/// The unit's creatives for the app, or null when it has none.
Json Assets(const std::string& base, const PromotedApp& app, const Json& unit) {
  const std::string stem = fmt::format("{}/creatives/{}", base, app.key);
  const std::string creative = stem + (app.hasVideo ? ".mp4" : "_poster.png");
  if (unit == "banner") return {{"standard", stem + "_banner.png"}, {"ipad", stem + "_banner.png"}};
  if (unit == "video" && app.hasVideo) return {{"video", creative}};
  // The full-screen units suit every app: one without a video sends its poster under the same
  // "video" key, with the page that shows an image.
  if (unit == "interstitial" || unit == "rewarded") {
    return {{"html", base + (app.hasVideo ? "/test/video.html" : "/test/banner.html")},
            {"video", creative}};
  }
  // Reached by a unit of an unknown name, and by "video" for an app that has none.
  return nullptr;
}

// Leaves out the apps that have nothing for the unit, so an unknown unit gets an empty array and
// not an error.
Json Queue(const std::string& base, const Json& unit) {
  Json queue = Json::array();
  for (const PromotedApp& app : kApps) {
    const Json assets = Assets(base, app, unit);
    if (assets.is_null()) continue;
    const auto tracker = [&](const char* what) {
      return fmt::format("{}/{}/{}", base, what, app.key);
    };
    // The two tracking addresses end in the app's key, as in "/click/plinket", and must match the
    // routes that AddRoutes registers for each app.
    queue.push_back({{"app_id", fmt::format("com.tenvora.{}", app.key)},
                     {"app_name", app.name},
                     {"app_type", "game"},
                     {"app_store_product_page_id", ""},
                     {"alternative_click_url", ""},
                     {"click_url", tracker("click")},
                     {"impression_url", app.tracksImpressions ? tracker("impression") : ""},
                     {"assets", assets}});
  }
  return queue;
}

// Maps each requested unit's name to its queue. A missing field or a name that isn't a string
// throws a Json exception, which JsonHandler turns into a 400.
Json AnswerQueue(const std::string& base, const Json& request) {
  Json units = Json::object();
  for (const Json& unit : request.at("ad_units"))
    units[unit.get<std::string>()] = Queue(base, unit);
  return {{"app", request.at("app_id")}, {"ad_units", units}};
}

// The content is ignored, but JsonHandler has parsed it by then, so a malformed report still gets
// a 400.
Json Accept(const Json&) { return {{"status", "ok"}}; }

/// A body that is no JSON, or lacks what the answer needs, is a bad request.
httplib::Server::Handler JsonHandler(std::function<Json(const Json&)> answer) {
  return [answer](const Incoming& request, Response& response) {
    try {
      // The answer is computed and written out as text before set_content is called, so a failure
      // leaves no half-made response behind.
      response.set_content(answer(Json::parse(request.body)).dump(), kJsonType);
    } catch (const Json::exception& error) {
      response.status = kBadRequest;
      response.set_content(error.what(), "text/plain");
    }
  };
}

// Builds the page once, at registration, so `body` needn't outlive the call. It goes in as an
// argument of the format, so braces within it are left alone.
httplib::Server::Handler Page(std::string_view body) {
  const std::string page = fmt::format(
      R"(<!DOCTYPE html><meta charset="utf-8"><body style="margin:0;font-family:sans-serif">{})",
      body);
  return [page](const Incoming&, Response& response) { response.set_content(page, kHtmlType); };
}

// `base` must be final by now, since the handlers copy it.
void AddRoutes(httplib::Server& server, const std::string& base) {
  server.Get("/", Page("Skeinora's local ad server."));
  server.Get("/terms", Page("<h1>Terms of Service</h1><p>A publisher puts its own terms here."));
  server.Get("/privacy", Page("<h1>Privacy Policy</h1><p>A publisher puts its own policy here."));
  server.Get("/store/apps/details", Page("<h1>Store</h1><p>The game's store page would be here."));
  server.Post("/api/queue", JsonHandler(std::bind_front(AnswerQueue, base)));
  server.Post("/api/event", JsonHandler(Accept));
  // Paths are matched as regular expressions: this takes "/send-data/v1" and
  // "/send-data/ironsource/v1".
  server.Post("/send-data/(ironsource/)?v1", JsonHandler(Accept));
  server.Get("/test/banner.html", Page(R"(<img src="$asset_path_0$" style="width:100%">)"));
  server.Get("/test/video.html",
             Page(R"(<video src="$asset_path_0$" style="width:100%" autoplay muted></video>)"));

  for (const PromotedApp& app : kApps) {
    const std::string storePage = fmt::format("/store/{}", app.key);
    // The visit itself is the message: the callback gets the path, so the page can be empty.
    server.Get(fmt::format("/impression/{}", app.key), Page(""));
    server.Get(fmt::format("/click/{}", app.key),
               [target = base + storePage](const Incoming&, Response& response) {
                 response.set_redirect(target);
               });
    server.Get(storePage,
               Page(fmt::format(R"(<center><p><img src="/creatives/{}_banner.png"><h1>{}</h1>)"
                                "<p>This game is made up, so there is nothing to install.</center>",
                                app.key, app.name)));
  }
}

}  // namespace

// The order of the members matters: the thread is destroyed first, and so joined, while the server
// it runs on still exists.
struct AdServer::State {
  httplib::Server server;
  std::string base;
  std::jthread thread;
};

// A neighbour of the program's own folder: "/build/ad_server" gives "/build/ad_creatives".
std::filesystem::path AdServer::Creatives() {
  return engine::Paths::ProgramFolder().parent_path() / "ad_creatives";
}

// Whatever can fail comes before the thread starts, because a constructor that throws doesn't run
// the destructor, and nothing would then call stop().
AdServer::AdServer(int port, std::function<void(const Request&)> onRequest)
    : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  if (!server.set_mount_point("/creatives", Creatives())) {
    throw std::runtime_error(fmt::format("there is no folder {}", Creatives().string()));
  }
  // The library's own choice would let a second server share the port unnoticed.
  server.set_socket_options([](int socket) {
    const int on = 1;
    // With this option a restarted server can take its port back while old connections linger, but
    // a port that another server listens on is still refused.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  // Ends as the real port, or a negative number on failure: 8765 stays 8765, while 0 becomes
  // whichever port the system picked.
  const int bound = port == kAnyPort                   ? server.bind_to_any_port(kHost)
                    : server.bind_to_port(kHost, port) ? port
                                                       : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("can't listen on {}:{}", kHost, port));
  state_->base = fmt::format("http://{}:{}", kHost, bound);

  server.set_payload_max_length(kLongestBody);
  AddRoutes(server, state_->base);
  // Before the answer goes out, so that a client never gets ahead of the report.
  server.set_post_routing_handler([onRequest](const Incoming& request, Response& response) {
    if (onRequest) onRequest({request.method, request.path, request.body, response.status});
  });
  // listen_after_bind returns only once the server is stopped, hence a thread of its own.
  state_->thread = std::jthread([&server] { server.listen_after_bind(); });
  // A server that isn't running yet would miss the call to stop.
  while (!server.is_running()) std::this_thread::yield();
}

// Makes listen_after_bind return. Without it, the join that follows when the state is destroyed
// would wait forever.
AdServer::~AdServer() { state_->server.stop(); }

// The path needs its own leading slash, as the base ends with the port.
std::string AdServer::Url(std::string_view path) const { return state_->base + std::string(path); }

}  // namespace ad_server

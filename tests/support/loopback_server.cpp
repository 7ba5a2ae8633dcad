/*
 * Serves canned or computed replies over real sockets from a background thread, and records each
 * request that it routes. Tests set routes and read requests on their own thread while the
 * server's threads answer, so both sides share a State under one mutex. A reply can also go wrong
 * on purpose, by stalling, breaking off or never ending.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace support {
namespace {

constexpr const char* kHost = "127.0.0.1";

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>(kHost), -1,
                             -1, 0);
  // The issuer is the subject itself and the key signs its own certificate, which is what makes it
  // self-signed.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  // Valid from now for 3600 seconds, an hour.
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  // The server's TLS context takes its own references, so both may be freed on return.
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
  Reply Route(const Request& request) {
    std::unique_lock lock(mutex);
    // Recorded before the lookup, so requests answered with 404 are listed too.
    requests.push_back(request);
    const auto route = routes.find(request.path);
    if (route == routes.end()) return {.status = 404};
    // The handler is copied and runs without the lock. It may therefore call On or Requests
    // without a deadlock, and a slow one doesn't hold up other requests.
    const auto handler = route->second;
    lock.unlock();
    return handler(request);
  }

  void Answer(const httplib::Request& in, httplib::Response& out) {
    const Reply reply =
        Route({in.method, in.path, in.target, {in.headers.begin(), in.headers.end()}, in.body});
    out.status = reply.status;
    out.headers.insert(reply.headers.begin(), reply.headers.end());
    if (reply.mishap == Mishap::None) return out.set_content(reply.body, reply.contentType);
    if (reply.mishap == Mishap::Endless) {
      // The provider is called again as long as it succeeds, and it never reports an end, so the
      // answer stops only with the connection or the server. It owns a copy of the body because it
      // runs after this method has returned.
      return out.set_chunked_content_provider(reply.contentType,
                                              [body = reply.body](size_t, httplib::DataSink& sink) {
                                                return sink.write(body.data(), body.size());
                                              });
    }

    // The full length is announced first, so a client can tell that a dropped body is short. Of 5
    // bytes, 2 are sent before the mishap and 3 after a stall.
    const auto send = [this, reply](size_t, size_t, httplib::DataSink& sink) {
      const size_t half = reply.body.size() / 2;
      sink.write(reply.body.data(), half);
      if (reply.mishap == Mishap::Drop) return false;
      std::unique_lock lock(mutex);
      // The flag is checked before waiting, so a Release that came earlier counts as well.
      releasedChanged.wait(lock, [this] { return released; });
      lock.unlock();
      return sink.write(reply.body.data() + half, reply.body.size() - half);
    };
    out.set_content_provider(reply.body.size(), reply.contentType, send);
  }

  // Guards the flag, the routes and the requests. The origin is set before the server's thread
  // starts.
  std::mutex mutex;
  std::condition_variable releasedChanged;
  bool released = false;
  std::map<std::string, std::function<Reply(const Request&)>> routes;
  std::vector<Request> requests;
  std::string origin;
  std::unique_ptr<httplib::Server> server;
  // Declared last, so that it is joined before the server and the data it uses are destroyed.
  std::jthread thread;
};

std::string LoopbackServer::Request::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (strcasecmp(key.c_str(), std::string(name).c_str()) == 0) return value;
  }
  return {};
}

LoopbackServer::LoopbackServer(Security security) : state_(std::make_unique<State>()) {
  const bool secure = security == Security::SelfSigned;
  state_->server = secure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
  httplib::Server& server = *state_->server;
  const auto answer = std::bind_front(&State::Answer, state_.get());
  // Post is overloaded for handlers that read the content themselves, so the type has to be named.
  server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
  // Each connection serves one request, so none is left open to hold up the end of a test.
  server.set_keep_alive_max_count(1);
  // By default servers may share a port, and tests run side by side.
  server.set_socket_options([](socket_t) {});
  // Binding comes before listening, so the port is known for the origin.
  const int port = server.bind_to_any_port(kHost);
  if (port < 0) throw std::runtime_error("No loopback port is free.");
  state_->origin =
      std::string(secure ? "https://" : "http://") + kHost + ":" + std::to_string(port);
  // The constructor returns only once the server runs; a stop before that would have no effect and
  // the thread would never end.
  state_->thread = std::jthread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // A stalled answer would otherwise keep its thread waiting, and the join with it.
  Release();
  state_->server->stop();
}

std::string LoopbackServer::Url(std::string_view path) const {
  return state_->origin + std::string(path);
}

std::string LoopbackServer::DeadUrl(std::string_view path) {
  return "http://127.0.0.1:1" + std::string(path);
}

void LoopbackServer::On(const std::string& path, Reply reply) {
  On(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::On(const std::string& path, std::function<Reply(const Request&)> handler) {
  const std::scoped_lock lock(state_->mutex);
  // A request already being handled keeps its copy of the old handler.
  state_->routes[path] = std::move(handler);
}

void LoopbackServer::Release() {
  const std::scoped_lock lock(state_->mutex);
  state_->released = true;
  state_->releasedChanged.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(std::string_view path) const {
  const std::scoped_lock lock(state_->mutex);
  std::vector<Request> requests = state_->requests;
  std::erase_if(requests, [&](const Request& r) { return !path.empty() && r.path != path; });
  return requests;
}

}  // namespace support

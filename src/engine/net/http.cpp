#include "engine/net/http.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>
#include <strings.h>

#include "engine/core/workers.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 50;
constexpr long kReceiveBufferBytes = 256 << 10;
constexpr milliseconds kLongestPoll{1000};

template <auto Free>
struct Freed {
  void operator()(auto* handle) const { Free(handle); }
};

// One exchange. It runs on a multi handle only because that can be woken from another thread.
class Exchange {
 public:
  Exchange(const HttpRequest& request, const HttpSink& sink) : request_(request), sink_(sink) {}

  HttpResponse Run(const std::stop_token& cancel) {
    if (!easy_ || !multi_ || !IsWellFormed()) {
      Fail(HttpError::Transport, "The request is malformed.");
      return std::move(response_);
    }
    Configure();
    curl_multi_add_handle(multi_.get(), easy_.get());
    Pump(cancel);
    ReadAnswer();
    curl_multi_remove_handle(multi_.get(), easy_.get());
    if (sinkError_) std::rethrow_exception(sinkError_);
    return std::move(response_);
  }

 private:
  // A line break would let outside text add headers of its own, and a zero would cut it short.
  bool IsWellFormed() const {
    const auto isOneLine = [](std::string_view text) {
      return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos;
    };
    return isOneLine(request_.url) && isOneLine(request_.method) &&
           std::ranges::all_of(request_.headers, [&](const auto& header) {
             return isOneLine(header.first) && isOneLine(header.second);
           });
  }

  void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

  void Configure() {
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    // Without this, an address that names no scheme would be taken for http.
    Set(CURLOPT_DEFAULT_PROTOCOL, "file");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    Set(CURLOPT_FOLLOWLOCATION, long{request_.followRedirects});
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_TIMEOUT_MS, long{request_.timeout.count()});
    Set(CURLOPT_NOSIGNAL, 1L);
    // Cancelling must not wait for a name lookup, which can't be interrupted.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    Set(CURLOPT_ERRORBUFFER, errorText_);
    Set(CURLOPT_WRITEFUNCTION, &Exchange::OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &Exchange::OnHeader);
    Set(CURLOPT_HEADERDATA, this);

    if (request_.method == "POST" || !request_.body.empty()) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request_.body.size()));
      Set(CURLOPT_POSTFIELDS, request_.body.data());
    }
    if (request_.method == "HEAD") {
      Set(CURLOPT_NOBODY, 1L);
    } else if (request_.method != "GET" && request_.method != "POST") {
      Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }
    for (const auto& [name, value] : request_.headers) {
      headers_.reset(curl_slist_append(headers_.release(), (name + ": " + value).c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  void Pump(const std::stop_token& cancel) {
    const std::stop_callback wake(cancel, [this] { curl_multi_wakeup(multi_.get()); });
    while (!cancel.stop_requested()) {
      int running = 0;
      if (const CURLMcode code = curl_multi_perform(multi_.get(), &running)) {
        return Fail(HttpError::Transport, curl_multi_strerror(code));
      }
      if (running == 0) return Conclude();

      milliseconds wait = kLongestPoll;
      if (request_.stallTimeout.count() > 0) {
        const auto left = lastArrival_ + request_.stallTimeout - Clock::now();
        if (left.count() <= 0) return Fail(HttpError::TimedOut, "The server stopped answering.");
        wait = std::min(wait, ceil<milliseconds>(left));
      }
      curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr);
    }
    Fail(HttpError::Canceled, "The request was canceled.");
  }

  void Conclude() {
    int queued = 0;
    const CURLMsg* done = curl_multi_info_read(multi_.get(), &queued);
    const CURLcode code = done ? done->data.result : CURLE_FAILED_INIT;
    if (code == CURLE_OK) return;
    Fail(code == CURLE_OPERATION_TIMEDOUT ? HttpError::TimedOut : HttpError::Transport,
         errorText_[0] ? errorText_ : curl_easy_strerror(code));
  }

  // The first failure is the cause of any that follow.
  void Fail(HttpError error, std::string message) {
    if (response_.error != HttpError::None) return;
    response_.error = error;
    response_.errorMessage = std::move(message);
  }

  template <class T>
  T Info(CURLINFO info) const {
    T value{};
    curl_easy_getinfo(easy_.get(), info, &value);
    return value;
  }

  void ReadAnswer() {
    response_.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
    if (const char* url = Info<char*>(CURLINFO_EFFECTIVE_URL)) response_.url = url;
    if (const char* url = Info<char*>(CURLINFO_REDIRECT_URL)) response_.redirectUrl = url;
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, -1, header));) {
      response_.headers.emplace_back(header->name, header->value);
    }
  }

  bool Receive(std::string_view bytes) {
    received_ += bytes.size();
    if (received_ > request_.maxBodyBytes) {
      Fail(HttpError::TooLarge, "The answer is too large.");
    } else if (!sink_.write) {
      response_.body += bytes;
    } else if (Info<long>(CURLINFO_RESPONSE_CODE) / 100 != 2) {
      return true;
    } else if (!sink_.write(bytes)) {
      Fail(HttpError::Refused, "The answer could not be stored.");
    } else if (sink_.progress) {
      const auto total = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
      sink_.progress(received_, std::max<curl_off_t>(total, 0));
    }
    return response_.error == HttpError::None;
  }

  static size_t OnBody(char* bytes, size_t, size_t count, void* exchange) {
    auto& self = *static_cast<Exchange*>(exchange);
    try {
      return self.Receive({bytes, count}) ? OnHeader(bytes, 1, count, exchange) : 0;
    } catch (...) {
      self.sinkError_ = std::current_exception();  // It may not unwind through libcurl.
      return 0;
    }
  }

  static size_t OnHeader(char*, size_t, size_t count, void* exchange) {
    static_cast<Exchange*>(exchange)->lastArrival_ = Clock::now();
    return count;
  }

  const HttpRequest& request_;
  const HttpSink& sink_;
  HttpResponse response_;
  std::uint64_t received_ = 0;
  Clock::time_point lastArrival_ = Clock::now();
  std::exception_ptr sinkError_;
  char errorText_[CURL_ERROR_SIZE] = {};
  std::unique_ptr<curl_slist, Freed<curl_slist_free_all>> headers_;
  std::unique_ptr<CURL, Freed<curl_easy_cleanup>> easy_{curl_easy_init()};
  std::unique_ptr<CURLM, Freed<curl_multi_cleanup>> multi_{curl_multi_init()};
};

}  // namespace

HttpRequest HttpRequest::Get(std::string url) { return {.url = std::move(url)}; }

HttpRequest HttpRequest::Post(std::string url, std::string contentType, std::string body) {
  return {std::move(url), "POST", {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

std::string_view HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) {
      return value;
    }
  }
  return {};
}

Task<HttpResponse> Http::Send(HttpRequest request, std::stop_token cancel) {
  const TaskSource<HttpResponse> source;
  Workers::Run([source, request = std::move(request), cancel](std::stop_token shutdown) {
    std::stop_source either;
    const auto stop = [&either] { either.request_stop(); };
    const std::stop_callback onCancel(cancel, stop), onShutdown(shutdown, stop);
    source.SetResult(Transfer(request, either.get_token()));
  });
  return source.GetTask();
}

HttpResponse Http::Transfer(const HttpRequest& request, std::stop_token cancel,
                            const HttpSink& sink) {
  [[maybe_unused]] static const CURLcode kInitialized = curl_global_init(CURL_GLOBAL_DEFAULT);
  return Exchange(request, sink).Run(cancel);
}

}  // namespace engine

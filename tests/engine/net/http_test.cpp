/*
 * Sends real requests to a server on the loopback interface. Send returns a task that completes as
 * frames run, while Transfer hands back the response directly. Failed exchanges are not thrown but
 * reported in the response's error, so most tests compare that field. Pages are registered with On
 * before they are requested, and the server keeps the requests it saw for checking.
 */
#include "engine/net/http.h"

#include "engine/core/main_thread.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::LoopbackServer;
using Mishap = LoopbackServer::Mishap;
using Reply = LoopbackServer::Reply;

class HttpTest : public support::EngineTest {
 protected:
  // An exchange with this page does not finish by itself, which the tests of limits and cancelling
  // rely on.
  HttpTest() { server.On("/stall", {.body = "half and half", .mishap = Mishap::Stall}); }

  HttpRequest Get(std::string_view path) const { return HttpRequest::Get(server.Url(path)); }

  LoopbackServer server;
};

TEST_F(HttpTest, APostArrivesWholeAndItsAnswerResumesOnTheMainThread) {
  server.On("/echo", [](const auto& request) {
    return Reply{
        .status = 201, .body = request.body, .headers = {{"X-Seen", request.Header("X-Key")}}};
  });
  // The length is given because the text contains a null byte. Without it the string would end
  // after "a", and the test could not show that such bodies arrive whole.
  const std::string body("a\0b", 3);
  HttpRequest request = HttpRequest::Post(server.Url("/echo"), "application/json", body);
  request.headers.emplace_back("X-Key", "7");

  const Lifetime owner;
  std::optional<HttpResponse> response;
  Http::Send(request).Then(owner, [&](const Task<HttpResponse>& task) {
    EXPECT_TRUE(MainThread::IsCurrent());
    response = task.Result();
  });
  // The continuation runs on the main thread, so frames have to run while waiting for it.
  ASSERT_TRUE(RunUntil([&] { return response.has_value(); }));
  EXPECT_TRUE(response->IsSuccess());
  EXPECT_EQ(response->body, body);
  // Header names are matched regardless of case: the server sent "X-Seen".
  EXPECT_EQ(response->Header("x-seen"), "7");
  EXPECT_EQ(server.Requests()[0].Header("Content-Type"), "application/json");
}

TEST_F(HttpTest, RedirectsAreFollowedOrReported) {
  server.On("/first", Reply::Redirect("/second"));
  server.On("/second", {.body = "there", .contentType = "image/png"});
  const HttpResponse followed = Http::Transfer(Get("/first"));
  EXPECT_EQ(followed.body, "there");
  // The response carries the address finally reached, not the one asked for.
  EXPECT_EQ(followed.url, server.Url("/second"));
  EXPECT_EQ(followed.Header("Content-Type"), "image/png");

  HttpRequest request = Get("/first");
  // Without following, the caller gets the 302 itself and its target, made absolute from the
  // relative "/second".
  request.followRedirects = false;
  const HttpResponse reported = Http::Transfer(request);
  EXPECT_EQ(reported.status, 302);
  EXPECT_EQ(reported.redirectUrl, server.Url("/second"));
}

TEST_F(HttpTest, OnlyTrustedHttpIsSpoken) {
  LoopbackServer untrusted(LoopbackServer::Security::SelfSigned);
  untrusted.On("/secret", {.body = "secret"});
  // The page exists on both servers, so an empty body below comes from the request being turned
  // down, not from a missing page.
  server.On("/secret", {.body = "secret"});
  server.On("/to-file", Reply::Redirect("file:///etc/passwd"));
  server.On("/loop", Reply::Redirect("/loop"));
  HttpRequest injected = Get("/secret");
  // Sent as it is, the line break would turn one header value into a second header. The whole
  // request has to fail instead.
  injected.headers.emplace_back("X-Key", "7\r\nX-Admin: 1");

  // In turn: a file address, a bare path, an address with its scheme cut off, a redirect to a
  // file, an endless redirect, a self-signed certificate and a header with a line break.
  for (const HttpRequest& request :
       {HttpRequest::Get("file:///etc/passwd"), HttpRequest::Get("/etc/passwd"),
        HttpRequest::Get(server.Url("/secret").substr(strlen("http://"))), Get("/to-file"),
        Get("/loop"), HttpRequest::Get(untrusted.Url("/secret")), injected}) {
    const HttpResponse response = Http::Transfer(request);
    EXPECT_EQ(response.error, HttpError::Transport) << request.url;
    EXPECT_EQ(response.body, "") << request.url;
  }
  EXPECT_THAT(Http::Transfer(HttpRequest::Get(untrusted.Url())).errorMessage,
              testing::HasSubstr("certificate"));
}

TEST_F(HttpTest, LimitsEndAnExchange) {
  // One byte over the limit of 1000 used below.
  server.On("/large", {.body = std::string(1001, 'x')});
  EXPECT_EQ(Http::Transfer({.url = server.Url("/large"), .maxBodyBytes = 1000}).error,
            HttpError::TooLarge);
  EXPECT_EQ(Http::Transfer({.url = server.Url("/stall"), .timeout = 50ms}).error,
            HttpError::TimedOut);
  EXPECT_EQ(Http::Transfer({.url = server.Url("/stall"), .stallTimeout = 50ms}).error,
            HttpError::TimedOut);
  // The callback returns false, which ends the exchange as Refused.
  EXPECT_EQ(Http::Transfer(Get("/large"), {}, {[](std::string_view) { return false; }}).error,
            HttpError::Refused);
}

TEST_F(HttpTest, CancellingAndShutdownEndStalledExchanges) {
  std::stop_source cancel;
  const auto canceled = Http::Send(Get("/stall"), cancel.get_token());
  const auto abandoned = Http::Send(Get("/stall"));
  // Waits until both requests have reached the server, so that cancelling meets exchanges already
  // under way.
  ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 2; }));

  cancel.request_stop();
  ASSERT_TRUE(RunUntil([&] { return canceled.IsDone(); }));
  EXPECT_EQ(canceled.Result().error, HttpError::Canceled);
  // Only the first request was given the token, so the second must still be waiting.
  EXPECT_FALSE(abandoned.IsDone());

  Quit();
  // No frame runs after Quit, so Quit itself must have completed the task.
  ASSERT_TRUE(abandoned.IsDone());
  EXPECT_EQ(abandoned.Result().error, HttpError::Canceled);
}

}  // namespace
}  // namespace engine

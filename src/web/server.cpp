#include "web/server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "make/word_list_file.h"
#include "platform/clock.h"
#include "platform/listening_socket.h"
#include "platform/memory_arenas.h"
#include "platform/stop_signals.h"
#include "web/api.h"
#include "web/work_gate.h"

namespace qx::web {

namespace {

// When the request on this connection thread began, for its access line.
thread_local int64_t requestStartMs = 0;

// The threads that read and write connections, with a bounded queue of
// accepted connections: while it is full the server accepts no more (they
// wait in the system's queue of the listening socket).
class ConnectionPool : public httplib::TaskQueue {
 public:
  ConnectionPool(int threads, int mostWaiting) : mostWaiting_(static_cast<size_t>(mostWaiting)) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
  }

  void enqueue(std::function<void()> job) override {
    {
      std::unique_lock lock(mutex_);
      room_.wait(lock, [&] { return jobs_.size() < mostWaiting_; });
      jobs_.push_back(std::move(job));
    }
    ready_.notify_one();
  }

  void shutdown() override {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    ready_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

 private:
  void work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return closing_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      room_.notify_one();
      requestStartMs = steadyMilliseconds();
      job();
    }
  }

  const size_t mostWaiting_;
  std::mutex mutex_;
  std::condition_variable ready_, room_;
  std::deque<std::function<void()>> jobs_;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

// The library's server, with its listening socket in reach.
class HttpServer : public httplib::Server {
 public:
  int listeningSocket() const { return svr_sock_; }
};

int workerCount(int asked) {
  if (asked > 0) return asked;
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostWorkers);
}

void fill(httplib::Response& res, const Answer& a) {
  res.status = a.status;
  for (const auto& [name, value] : a.headers) res.set_header(name, value);
  res.set_content(a.body, a.contentType);
}

class Site {
 public:
  Site(const ServeOptions& o, ProcessIo& io)
      : io_(io), quiet_(o.quiet), gate_(workerCount(o.workers), kMostWaitingRequests) {
    server_.new_task_queue = [] { return new ConnectionPool(kConnectionThreads, kMostWaitingConnections); };
    server_.set_socket_options([](socket_t socket) { prepareListeningSocket(socket); });
    server_.set_payload_max_length(kMostBodyBytes);
    server_.set_read_timeout(kReadTimeoutSeconds, 0);
    server_.set_write_timeout(kWriteTimeoutSeconds, 0);
    server_.set_keep_alive_timeout(kIdleSeconds);
    server_.set_keep_alive_max_count(kMostRequestsPerConnection);
    httplib::Headers headers;
    for (const auto& [name, value] : securityHeaders()) headers.emplace(name, value);
    server_.set_default_headers(headers);

    const auto handle = [this](const httplib::Request& req, httplib::Response& res) {
      fill(res, answer(req));
    };
    // Every method and path comes to answer(), which alone tells them apart.
    server_.Get(".*", handle).Post(".*", handle).Put(".*", handle).Patch(".*", handle);
    server_.Delete(".*", handle).Options(".*", handle);
    server_.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
      requestStartMs = steadyMilliseconds();
      return httplib::Server::HandlerResponse::Unhandled;
    });
    // Answers the library gives itself (a body past the limit, a request
    // it cannot read) carry a message too.
    server_.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
      if (!res.body.empty()) return;
      std::string reason = "the request cannot be read";
      if (res.status == 413)  // the library holds a form's body to a limit of its own
        reason = req.get_header_value("Content-Type") == "application/x-www-form-urlencoded"
                     ? "a form's body holds at most " +
                           std::to_string(CPPHTTPLIB_FORM_URL_ENCODED_PAYLOAD_MAX_LENGTH) +
                           " bytes; send the settings as application/json"
                     : "the request is larger than " + std::to_string(kMostBodyBytes / 1024) + " KiB";
      fill(res, errorAnswer(res.status, reason));
    });
    server_.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
      fill(res, errorAnswer(500, "the server failed on this request"));
    });
    if (!quiet_)
      server_.set_logger(
          [this](const httplib::Request& req, const httplib::Response& res) { log(req, res); });
  }

  HttpServer& server() { return server_; }

 private:
  Answer answer(const httplib::Request& req) {
    auto read = readRequest(Request{req.method, req.path, req.body, io_.clockSeed(), kSearchBudgetMs});
    if (auto* ready = std::get_if<Answer>(&read)) return std::move(*ready);
    if (!gate_.enter()) {
      Answer busy = errorAnswer(503, "the server is busy; try again in a moment");
      busy.headers.emplace_back("Retry-After", std::to_string(kRetryAfterSeconds));
      return busy;
    }
    struct Leave {
      WorkGate& gate;
      ~Leave() { gate.leave(); }
    } leave{gate_};
    return makePuzzle(std::get<PuzzleJob>(read));
  }

  void log(const httplib::Request& req, const httplib::Response& res) {
    const int64_t now = steadyMilliseconds();
    const std::string line = utcTimeText() + " " + printableText(req.method) + " " + printableText(req.path) +
                             " " + std::to_string(res.status) + " " + std::to_string(now - requestStartMs) +
                             " ms\n";
    requestStartMs = now;  // a request on a kept connection that never reaches the handlers counts from here
    std::lock_guard lock(logMutex_);
    io_.writeStandardError(line);
  }

  ProcessIo& io_;
  const bool quiet_;
  WorkGate gate_;
  std::mutex logMutex_;
  HttpServer server_;
};

}  // namespace

void Serve(const ServeOptions& options, ProcessIo& io) {
  limitMemoryArenas(kMemoryArenas);
  StopSignals signals;
  Site site(options, io);
  HttpServer& server = site.server();
  const ListenAddress& at = options.listen;
  const int port = at.port == 0                            ? server.bind_to_any_port(at.host)
                   : server.bind_to_port(at.host, at.port) ? at.port
                                                           : -1;
  if (port <= 0)
    throw ServeFailure{"cannot listen on " + printableText(pageAddress(at.host, at.port)) +
                       ": the address is in use or not of this machine"};
  widenListenBacklog(server.listeningSocket(), kMostWaitingConnections);
  io.writeStandardOutput("Open " + pageAddress(at.host, port) + " in a browser; Ctrl+C stops the server.\n");

  std::promise<void> ended;
  std::future<void> listening = ended.get_future();
  std::thread listener([&] {
    server.listen_after_bind();
    ended.set_value();
    signals.wake();
  });
  signals.wait();
  if (listening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    listener.join();
    throw ServeFailure{"the server stopped listening on " + printableText(pageAddress(at.host, port))};
  }
  server.stop();
  if (listening.wait_for(std::chrono::seconds(kDrainSeconds)) != std::future_status::ready) {
    io.writeStandardError("qx_grid: requests still running after " + std::to_string(kDrainSeconds) +
                          " s; stopped\n");
    endProcessNow(0);
  }
  listener.join();
}

}  // namespace qx::web

// The server on Boost.Beast (over Boost.Asio), because it is packaged in
// Debian and header-only; it is asynchronous, so no thread is tied to a
// connection and a slow or silent client holds a few kilobytes, never a
// thread; its parser takes limits for the header and the body; each
// operation can have a deadline of its own; and it links no OpenSSL.
//
// One thread reads and writes every connection; the workers of the
// WorkGate make the puzzles and compress their answers, and hand them back
// to that thread to write.
#include "web/server.h"

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/write.hpp>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include "make/word_list_file.h"
#include "platform/clock.h"
#include "platform/memory_arenas.h"
#include "platform/stop_signals.h"
#include "web/api.h"
#include "web/http_answer.h"
#include "web/http_request_reader.h"
#include "web/work_gate.h"

namespace qx::web {

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// Room for a whole header block and the reads behind it.
constexpr size_t kReadBufferBytes = 2 * kMostHeaderBytes;
// After an answer that closes the connection, the connection stays open,
// unread, for this long before it is closed: a client reads its answer
// before a reset could take it away, and one that sends on and on is held
// up rather than read.
constexpr auto kLingerTime = std::chrono::milliseconds(500);
// What the system holds of a connection's bytes not yet read: room for the
// largest request, and no more, so that a client that sends on and on
// fills little, and closing it frees little.
constexpr int kReceiveBufferBytes = 64 * 1024;
// A failed accept (too many open files) is tried again after this pause.
constexpr auto kAcceptPause = std::chrono::milliseconds(50);

int workerCount(int asked) {
  if (asked > 0) return asked;
  // hardware_concurrency may give 0 when the number is unknown, which becomes one worker; 128
  // processors give 64. A number asked for is taken as it is.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostWorkers);
}

class Connection;

// What every connection shares; touched by the connection thread alone.
class Site {
 public:
  Site(const ServeOptions& o, ProcessIo& io)
      : io_(io), quiet_(o.quiet), acceptor_(context_), gate_(workerCount(o.workers), kMostWaitingRequests) {}

  asio::io_context& context() { return context_; }
  ProcessIo& io() { return io_; }
  WorkGate& gate() { return gate_; }
  bool stopping() const { return stopping_; }
  void closeAside(tcp::socket socket) {
    asio::post(closer_, [socket = std::move(socket)]() mutable {
      error_code ignored;
      socket.close(ignored);
    });
  }

  // The port listened on; throws ServeFailure.
  int listen(const ListenAddress& at);
  void accept();
  // Stops taking connections and closes those waiting for a request; the
  // others end after the answer they are reading or making.
  void stop();

  void opened(Connection* c, const asio::ip::address& from) {
    connections_.insert(c);
    ++perAddress_[from];
  }
  void closed(Connection* c, const asio::ip::address& from) {
    connections_.erase(c);
    if (--perAddress_[from] == 0) perAddress_.erase(from);
  }

  void log(const std::string& method, const std::string& path, int status, int64_t startMs) {
    if (quiet_) return;
    io_.writeStandardError(utcTimeText() + " " + printableText(method) + " " + printableText(path) + " " +
                           std::to_string(status) + " " + std::to_string(steadyMilliseconds() - startMs) +
                           " ms\n");
  }

 private:
  bool roomFor(const asio::ip::address& from) const {
    if (connections_.size() >= static_cast<size_t>(kMostConnections)) return false;
    const auto at = perAddress_.find(from);
    return at == perAddress_.end() || at->second < kMostConnectionsPerAddress;
  }

  ProcessIo& io_;
  const bool quiet_;
  // Before the context: a connection that its handlers hold ends as they do.
  std::set<Connection*> connections_;
  std::map<asio::ip::address, int> perAddress_;
  bool stopping_ = false;
  asio::io_context context_{1};
  tcp::acceptor acceptor_;
  std::optional<asio::steady_timer> acceptPause_;
  // Closes sockets off the connection thread: closing one whose client has
  // sent much that was not read frees it all, which on loopback takes a
  // while. Before the context ends, as a socket's end needs it.
  asio::thread_pool closer_{1};
  WorkGate gate_;  // last: its workers end, with their makes, before what they hand answers to
};

// One client connection: requests read one after another, each answered
// before the next is read.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Site& site, tcp::socket socket, asio::ip::address from)
      : site_(site), socket_(std::move(socket)), from_(std::move(from)), timer_(site.context()) {
    site_.opened(this, from_);
  }
  ~Connection() { site_.closed(this, from_); }

  void start() {
    error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);  // an answer leaves at once, not after an ACK
    socket_.set_option(tcp::socket::receive_buffer_size(kReceiveBufferBytes), ignored);
    awaitRequest();
  }

  // Ends a connection that waits for a request; one busy with a request
  // ends after its answer.
  void stopIfIdle() {
    if (phase_ == Phase::idle || phase_ == Phase::lingering) close();
  }

 private:
  enum class Phase { idle, reading, making, writing, lingering };

  void awaitRequest() {
    phase_ = Phase::idle;
    reader_.emplace(site_.io().clockSeed());
    continueSent_ = false;
    if (site_.stopping()) return close();
    if (buffer_.size() > 0) return beginRequest();  // a request sent behind the last one
    armTimer(std::chrono::seconds(kIdleSeconds));
    read();
  }

  void beginRequest() {
    phase_ = Phase::reading;
    startMs_ = steadyMilliseconds();
    armTimer(std::chrono::seconds(kRequestSeconds));  // for all of the header and the body
    takeBytes();
  }

  void read() {
    const size_t room = kReadBufferBytes - buffer_.size();
    socket_.async_read_some(buffer_.prepare(room),
                            [self = shared_from_this()](error_code ec, size_t n) { self->onRead(ec, n); });
  }

  void onRead(error_code ec, size_t n) {
    if (phase_ != Phase::idle && phase_ != Phase::reading) return;  // timed out meanwhile
    buffer_.commit(n);
    if (ec) return close();  // the client left, or went away mid-request: no one to answer
    if (phase_ == Phase::idle) return beginRequest();
    takeBytes();
  }

  void takeBytes() {
    buffer_.consume(reader_->take(
        std::string_view(static_cast<const char*>(buffer_.data().data()), buffer_.data().size())));
    if (!reader_->wantsMore()) return answer();
    if (reader_->expectsContinue() && !continueSent_) {
      continueSent_ = continueWriting_ = true;
      static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
      return asio::async_write(socket_, asio::buffer(kContinue),
                               [self = shared_from_this()](error_code ec, size_t) {
                                 self->continueWriting_ = false;
                                 if (ec) return self->close();
                                 if (self->phase_ == Phase::reading) self->read();
                               });
    }
    read();
  }

  void answer() {
    timer_.cancel();
    ReadRequest& r = reader_->request();
    method_ = std::move(r.method);
    path_ = std::move(r.path);
    framing_ = {path_, r.coding, r.version, r.head, r.keepAlive};
    if (auto* ready = std::get_if<Answer>(&r.work)) return write(std::move(*ready));
    phase_ = Phase::making;
    // The worker makes the puzzle and compresses its answer, then hands it
    // to the connection thread; the guard keeps that thread running for it.
    auto make = [self = shared_from_this(), job = std::move(std::get<PuzzleJob>(r.work)),
                 guard = asio::make_work_guard(site_.context())]() mutable {
      Answer made = makePuzzle(job);
      const int status = made.status;
      HttpAnswer out = httpAnswerOf(std::move(made), self->framing_);
      asio::post(guard.get_executor(), [self = std::move(self), status, out = std::move(out)]() mutable {
        self->send(status, std::move(out));
      });
    };
    if (!site_.gate().enter(std::move(make))) write(busyAnswer());
  }

  void write(Answer a) {
    const int status = a.status;
    send(status, httpAnswerOf(std::move(a), framing_));
  }

  void send(int status, HttpAnswer out) {
    phase_ = Phase::writing;
    if (site_.stopping()) out.keep_alive(false);  // the last answer on the connection
    out_ = std::move(out);
    status_ = status;
    armTimer(std::chrono::seconds(kWriteSeconds));
    http::async_write(socket_, out_,
                      [self = shared_from_this()](error_code ec, size_t) { self->onWritten(ec); });
  }

  void onWritten(error_code ec) {
    site_.log(method_, path_, status_, startMs_);
    if (ec) return close();
    if (!out_.keep_alive()) return linger();
    out_ = {};
    awaitRequest();
  }

  // Sends no more, and closes in a moment.
  void linger() {
    phase_ = Phase::lingering;
    error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    armTimer(kLingerTime);
  }

  void armTimer(std::chrono::steady_clock::duration after) {
    timer_.expires_after(after);
    timer_.async_wait([self = shared_from_this()](error_code ec) {
      if (ec || self->timer_.expiry() > std::chrono::steady_clock::now()) return;  // cancelled, or set again
      self->onTimeout();
    });
  }

  void onTimeout() {
    if (phase_ == Phase::reading &&
        !continueWriting_) {  // the request took too long to come: 408, then closed
      reader_.reset();
      error_code ignored;
      socket_.cancel(ignored);
      method_ = path_ = "-";
      framing_ = {path_, Coding::identity, 11, false, false};
      return write(errorAnswer(408, "the request took more than " + std::to_string(kRequestSeconds) +
                                        " s to come; it is dropped"));
    }
    close();  // silent between requests, or not taking its answer
  }

  void close() {
    phase_ = Phase::lingering;
    timer_.cancel();
    if (!socket_.is_open()) return;
    error_code ignored;
    socket_.cancel(ignored);  // what waits on it ends now, here
    site_.closeAside(std::move(socket_));
  }

  Site& site_;
  tcp::socket socket_;
  const asio::ip::address from_;
  asio::steady_timer timer_;  // the deadline of what the connection waits for
  boost::beast::flat_buffer buffer_{kReadBufferBytes};
  std::optional<HttpRequestReader> reader_;
  std::string method_, path_;  // of the request answered, for its access line
  Framing framing_;            // of the request answered; its path is path_
  HttpAnswer out_;
  int status_ = 0;
  int64_t startMs_ = 0;
  Phase phase_ = Phase::idle;
  bool continueSent_ = false, continueWriting_ = false;
};

int Site::listen(const ListenAddress& at) {
  const std::string address = printableText(pageAddress(at.host, at.port));
  error_code ec;
  tcp::resolver resolver(context_);
  const auto endpoints = resolver.resolve(at.host, std::to_string(at.port), tcp::resolver::passive, ec);
  if (ec) throw ServeFailure{"cannot listen on " + address + ": the address is not of this machine"};
  for (const auto& endpoint : endpoints) {
    acceptor_.close(ec);
    acceptor_.open(endpoint.endpoint().protocol(), ec);
    if (ec) continue;
    // The address may be taken again at once after an earlier server on it
    // has ended; no second server takes it while the first still listens.
    acceptor_.set_option(tcp::acceptor::reuse_address(true), ec);
    acceptor_.bind(endpoint.endpoint(), ec);
    if (ec) continue;
    acceptor_.listen(kMostConnections, ec);
    if (!ec) return acceptor_.local_endpoint().port();
  }
  throw ServeFailure{"cannot listen on " + address + ": the address is in use or not of this machine"};
}

void Site::accept() {
  acceptor_.async_accept([this](error_code ec, tcp::socket socket) {
    if (stopping_) return;
    if (ec) {  // out of files for a moment: try again shortly
      acceptPause_.emplace(context_, kAcceptPause);
      acceptPause_->async_wait([this](error_code) { accept(); });
      return;
    }
    error_code peerUnknown;
    const tcp::endpoint peer = socket.remote_endpoint(peerUnknown);
    // Past the caps the connection is closed at once: it holds nothing.
    if (!peerUnknown && roomFor(peer.address()))
      std::make_shared<Connection>(*this, std::move(socket), peer.address())->start();
    accept();
  });
}

void Site::stop() {
  stopping_ = true;
  error_code ignored;
  acceptor_.close(ignored);
  if (acceptPause_) acceptPause_->cancel();
  for (Connection* c : std::vector<Connection*>(connections_.begin(), connections_.end())) c->stopIfIdle();
}

}  // namespace

void Serve(const ServeOptions& options, ProcessIo& io) {
  limitMemoryArenas(kMemoryArenas);
  compressPageFiles();
  StopSignals signals;
  Site site(options, io);
  const int port = site.listen(options.listen);
  io.writeStandardOutput("Open " + pageAddress(options.listen.host, port) +
                         " in a browser; Ctrl+C stops the server.\n");
  site.accept();

  std::promise<void> ended;
  std::future<void> served = ended.get_future();
  std::thread connections([&] {
    site.context().run();
    ended.set_value();
  });
  signals.wait();
  asio::post(site.context(), [&] { site.stop(); });
  if (served.wait_for(std::chrono::seconds(kDrainSeconds)) != std::future_status::ready) {
    io.writeStandardError("qx_grid: requests still running after " + std::to_string(kDrainSeconds) +
                          " s; stopped\n");
    endProcessNow(0);
  }
  connections.join();
}

}  // namespace qx::web

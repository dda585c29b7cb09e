// The server on loopback: time answers and durable uploads over 64 keep-alive connections, beside the pace at which
// the same disk commits the same uploads one after another in SQLite. Fails unless the uploads go at least twice as
// fast as those commits. With --against, another build's time answers are measured by turns with these. With
// --largest, as many connections as the server serves at once upload the largest bodies that it takes instead, and
// it fails if the server's peak of memory reaches 256 MiB.
#include "server/uploads.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <openssl/ssl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <latch>
#include <optional>
#include <thread>

namespace server {

namespace {

using clock = std::chrono::steady_clock;
using seconds = std::chrono::duration<double>;

constexpr int connections = 64;
constexpr int most_connections = 256; // that the server serves at once
constexpr long most_memory = 256L << 20;
constexpr std::size_t text_size = 2000; // a middling category
constexpr int players = 100;            // for each connection, uploading their copies by turns
constexpr std::string_view asking_time = "GET /time/time_internet.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// The server as a child process on a free port of loopback, which ends with the benchmark however that ends.
class server_process {
public:
    server_process(const std::string& program, const std::filesystem::path& home) {
        std::array<int, 2> ends{};
        if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error{"there is no pipe for the server"};
        child_ = ::fork();
        if (child_ < 0) throw std::runtime_error{"there is no process for the server"};
        if (child_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::dup2(ends[1], STDOUT_FILENO);
            ::execl(program.c_str(), program.c_str(), "--dir", home.c_str(), "--port", "0", nullptr);
            ::_exit(127);
        }
        ::close(ends[1]);
        std::string line;
        for (char each = 0; ::read(ends[0], &each, 1) == 1 && each != '\n';) line += each;
        ::close(ends[0]);
        if (!line.starts_with("listening on https://127.0.0.1:")) throw std::runtime_error{program + " didn't start"};
        port_ = std::stoi(line.substr(line.rfind(':') + 1));
    }
    server_process(const server_process&) = delete;
    server_process& operator=(const server_process&) = delete;
    ~server_process() {
        ::kill(child_, SIGTERM);
        ::waitpid(child_, nullptr, 0);
    }

    int port() const { return port_; }

    // The peak of its resident memory so far, in bytes.
    long peak_memory() const {
        std::ifstream status{"/proc/" + std::to_string(child_) + "/status"};
        for (std::string word; status >> word;) {
            if (long kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes << 10;
        }
        throw std::runtime_error{"the server's memory can't be read"};
    }

private:
    pid_t child_ = 0;
    int port_ = 0;
};

// One connection that asks, waits for the whole answer, and connects anew where the server closes.
class client {
public:
    client(SSL_CTX& context, int port) : context_(context), address_("127.0.0.1:" + std::to_string(port)) {}

    // Whether the answer was 200.
    bool ask(const std::string& request) {
        if (!link_) connect();
        if (!link_) return false;
        const auto size = static_cast<int>(request.size());
        if (BIO_write(link_.get(), request.data(), size) != size) return hang_up();
        std::string answer;
        std::size_t head = std::string::npos;
        std::size_t length = 0;
        while (head == std::string::npos || answer.size() < head + length) {
            std::array<char, 16'384> bytes{};
            const int count = BIO_read(link_.get(), bytes.data(), bytes.size());
            if (count <= 0) return hang_up();
            answer.append(bytes.data(), count);
            if (head != std::string::npos || (head = answer.find("\r\n\r\n")) == std::string::npos) continue;
            head += 4;
            const auto field = answer.find("Content-Length: ");
            length = field < head ? std::stoul(answer.substr(field + 16)) : 0;
        }
        if (answer.find("Connection: close") < head) link_.reset();
        return answer.starts_with("HTTP/1.1 200 ");
    }

    // So that the first request doesn't pay for it.
    void connect() {
        ++connections_made_;
        link_.reset(BIO_new_ssl_connect(&context_));
        BIO_set_conn_hostname(link_.get(), address_.c_str());
        if (BIO_do_handshake(link_.get()) != 1) link_.reset();
    }

    long connections_made() const { return connections_made_; }

private:
    bool hang_up() {
        link_.reset();
        return false;
    }

    SSL_CTX& context_;
    std::string address_;
    owned<BIO, BIO_free_all> link_;
    long connections_made_ = 0;
};

struct measured {
    double rate = 0; // a second
    long failed = 0;
    long reconnected = 0; // where the server closed a connection that it could have kept
};

// Each connection sends its next request once the last is answered, for the given time.
measured over_connections(int port, seconds time, const std::function<std::string(int, long)>& request_of,
                          int count = connections) {
    const owned<SSL_CTX, SSL_CTX_free> context{SSL_CTX_new(TLS_client_method())};
    std::atomic<long> answered = 0;
    std::atomic<long> failed = 0;
    std::atomic<long> reconnected = 0;
    std::latch ready{count + 1};
    std::atomic<clock::time_point> deadline{};
    std::vector<std::jthread> threads;
    threads.reserve(count);
    for (int connection = 0; connection < count; ++connection) {
        threads.emplace_back([&, connection] {
            client asking{*context, port};
            asking.connect();
            ready.arrive_and_wait();
            for (long asked = 0; clock::now() < deadline.load(); ++asked) {
                ++(asking.ask(request_of(connection, asked)) ? answered : failed);
            }
            reconnected += asking.connections_made() - 1;
        });
    }
    const auto start = clock::now();
    deadline = start + std::chrono::duration_cast<clock::duration>(time);
    ready.arrive_and_wait();
    threads.clear();
    return {static_cast<double>(answered) / seconds{clock::now() - start}.count(), failed, reconnected};
}

// The copies that one connection uploads, category by category, as games do.
write_category upload_of(int connection, long count) {
    const std::int64_t code_id = 100'000'000'000 + std::int64_t{connection} * players + count / categories % players;
    const int number = static_cast<int>(count % categories);
    return {{code_id, number}, std::string(text_size, static_cast<char>('a' + number)) + "/"};
}

// Filled up to the size, if it is larger.
std::string upload_request(const write_category& given, std::size_t size = 0) {
    auto body = "id_code=" + std::to_string(given.key.code_id) + "info" + std::to_string(given.key.number) + given.text;
    body.insert(body.size() - 1, size - std::min(size, body.size()), 'z');
    return "POST /data/data_upload.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string request_to_upload(int connection, long count) {
    return upload_request(upload_of(connection, count));
}

// The same at the largest size, for a few players only, so that the database stays small.
std::string request_at_limit(int connection, long count) {
    const write_category given{{100'000'000'000 + connection % 4, static_cast<int>(count % categories)}, "a/"};
    return upload_request(given, largest_body);
}

// The same uploads, each in a transaction of its own, committed one after another.
double serial_commits(const std::filesystem::path& file, seconds time) {
    uploads database{file};
    long count = 0;
    const auto start = clock::now();
    for (; clock::now() - start < time; ++count) {
        const upload one = upload_of(static_cast<int>(count % connections), count / connections);
        database.store({&one, 1});
    }
    return static_cast<double>(count) / seconds{clock::now() - start}.count();
}

double median(std::vector<double> figures) {
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

struct options {
    std::string program = BUILD_FOLDER "/dornwick-server";
    std::string other; // whose time answers are measured by turns with the program's
    // The build folder, since the system's temporary one may never touch a disk.
    std::string dir = BUILD_FOLDER;
    int runs = 3;
    double seconds = 4;
    bool largest = false;
};

std::filesystem::path make_folder(const std::string& dir) {
    std::string made = dir + "/bench_server.XXXXXX";
    if (!::mkdtemp(made.data())) throw std::system_error{errno, std::generic_category(), dir};
    return made;
}

int measure_memory(const options& chosen) {
    const auto home = make_folder(chosen.dir);
    measured stored;
    long peak = 0;
    {
        const server_process running{chosen.program, home / "server"};
        stored = over_connections(running.port(), seconds{chosen.seconds}, request_at_limit, most_connections);
        peak = running.peak_memory();
    }
    std::filesystem::remove_all(home);
    std::printf("%.0f s over %d connections: uploads of %zu bytes %.0f a second; the server's peak of memory %.0f MiB; "
                "%ld failed, %ld connections made anew\n",
                chosen.seconds, most_connections, largest_body, stored.rate, static_cast<double>(peak) / (1 << 20),
                stored.failed, stored.reconnected);
    return peak < most_memory && stored.failed == 0 && stored.reconnected == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int measure(const options& chosen) {
    const auto home = make_folder(chosen.dir);
    const seconds time{chosen.seconds};
    const auto tell_time = [](int, long) { return std::string{asking_time}; };

    std::vector<double> times;
    std::vector<double> other_times;
    std::vector<double> uploaded;
    std::vector<double> serial;
    long failed = 0;
    long reconnected = 0;
    {
        const server_process running{chosen.program, home / "server"};
        std::optional<server_process> other;
        if (!chosen.other.empty()) other.emplace(chosen.other, home / "other");
        for (int run = 1; run <= chosen.runs; ++run) {
            const auto told = over_connections(running.port(), time, tell_time);
            const auto stored = over_connections(running.port(), time, request_to_upload);
            times.push_back(told.rate);
            uploaded.push_back(stored.rate);
            serial.push_back(serial_commits(home / "serial.db", time));
            failed += told.failed + stored.failed;
            reconnected += told.reconnected + stored.reconnected;
            std::printf("run %d: time %.0f a second, durable uploads %.0f a second, serial commits %.0f a second", run,
                        times.back(), uploaded.back(), serial.back());
            if (other) {
                const auto other_told = over_connections(other->port(), time, tell_time);
                other_times.push_back(other_told.rate);
                failed += other_told.failed;
                std::printf("; the other's time %.0f a second", other_times.back());
            }
            std::printf("\n");
        }
    }
    std::filesystem::remove_all(home);

    const double ratio = median(uploaded) / median(serial);
    std::printf("median of %d runs of %.0f s over %d connections: time %.0f a second; durable uploads %.0f a second, "
                "%.2f times the serial commits (%.0f a second); %ld failed, %ld connections made anew\n",
                chosen.runs, chosen.seconds, connections, median(times), median(uploaded), ratio, median(serial),
                failed, reconnected);
    if (!other_times.empty()) std::printf("the other's time: %.0f a second\n", median(other_times));
    return ratio >= 2 && failed == 0 && reconnected == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

} // namespace server

int main(int argc, char** argv) try {
    server::options chosen;
    CLI::App command{"Measures dornwick-server on loopback.", "dornwick-bench-server"};
    command.add_option("--server", chosen.program, "The server to measure")->capture_default_str();
    command.add_option("--against", chosen.other, "Another build, whose time answers are measured by turns");
    command.add_option("--dir", chosen.dir, "On the disk to measure; what is made in it is removed")
        ->capture_default_str();
    command.add_option("--runs", chosen.runs)->check(CLI::PositiveNumber)->capture_default_str();
    command.add_option("--seconds", chosen.seconds, "Of each measure")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command.add_flag("--largest", chosen.largest,
                     "Instead, the server's peak of memory while all the connections that it serves at once upload "
                     "the largest bodies that it takes");
    CLI11_PARSE(command, argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    return chosen.largest ? server::measure_memory(chosen) : server::measure(chosen);
} catch (const std::exception& failure) {
    std::fprintf(stderr, "dornwick-bench-server: %s\n", failure.what());
    return EXIT_FAILURE;
}

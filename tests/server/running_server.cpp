/*
 * Runs the server's program as a child process and talks to it over HTTPS. start() reads the first
 * line of the child's output through a pipe; that line tells that the server is listening and on
 * which port, and get(), post() and settings() rely on that port. stop() signals the child and
 * reaps it, after which start() may run again in the same folder.
 */
#include "server/running_server.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <utility>

namespace server {

namespace {

// Its output goes to the pipe, its time zone is far from UTC, and it ends with the test however that ends.
pid_t spawn(std::vector<std::string> command, int output) {
    // The lists are ready before the fork, so the child makes nothing but system calls. The extra
    // null pointer ends the list for execve.
    std::vector<char*> words(command.size() + 1, nullptr);
    std::ranges::transform(command, words.begin(), [](std::string& each) { return each.data(); });
    std::string time_zone = "TZ=KST-9";
    const std::array<char*, 2> environment{time_zone.data(), nullptr};
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error{"there is no process for the server"};
    // Only the child goes on from here. If execve fails, _exit ends it without running the exit
    // handlers it has inherited from the test.
    if (child > 0) return child;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(output, STDOUT_FILENO);
    ::execve(words[0], words.data(), environment.data());
    ::_exit(127);
}

// A child that dies before it prints gives an empty line, which start() takes for a failure.
std::string first_line(int input) {
    std::string line;
    for (char each = 0; ::read(input, &each, 1) == 1 && each != '\n';) line += each;
    return line;
}

} // namespace

running_server::running_server() {
    start();
}

running_server::~running_server() {
    send(SIGKILL);
    if (process_) ::waitpid(process_, nullptr, 0);
}

void running_server::start(std::vector<std::string> options) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("dornwick-server");
    // With port 0 the system picks a free port.
    options.insert(options.begin(), {program, "--dir", home(), "--port", "0"});
    std::array<int, 2> ends{};
    // The parent has to close its writing end before it reads, or the death of the child would
    // never show as an end of file.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error{"there is no pipe for the server"};
    process_ = spawn(std::move(options), ends[1]);
    ::close(ends[1]);
    const auto line = first_line(ends[0]);
    ::close(ends[0]);
    if (!line.starts_with("listening on https://127.0.0.1:")) {
        // This reaps the child here, because the destructor doesn't run when the constructor
        // throws.
        stop(SIGKILL);
        throw std::runtime_error{"the server didn't start"};
    }
    port_ = std::stoi(line.substr(line.rfind(':') + 1));
}

// Without the check, kill with process 0 would signal the test's own process group.
void running_server::send(int signal) const {
    if (process_) ::kill(process_, signal);
}

int running_server::stop(int signal) {
    if (!process_) throw std::logic_error{"the server isn't running"};
    send(signal);
    int status = 0;
    ::waitpid(std::exchange(process_, 0), &status, 0);
    // A clean exit gives 0, and a death by SIGKILL gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// Clients trust the cert.pem in the folder, so a test changes their trust by replacing that file.
host::server_settings running_server::settings() const {
    return {.address = "https://localhost:" + std::to_string(port_), .certificate_file = home() / "cert.pem"};
}

void running_server::publish(const std::string& path, const std::string& text) const {
    std::ofstream{home() / "public" / path} << text << '\n';
}

engine::http_answer running_server::get(std::string_view path) const {
    host::curl_http client{settings()};
    client.get(path);
    client.wait();
    return client.poll().at(0);
}

engine::http_answer running_server::post(std::string_view path, std::string body) const {
    host::curl_http client{settings()};
    client.post(path, std::move(body));
    client.wait();
    return client.poll().at(0);
}

} // namespace server

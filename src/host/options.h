// The part of the command line that the game and its driver share, and their one way of failing.
#pragma once

#include "core/settings.h"
#include "host/curl_http.h"
#include "host/shipped_files.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <functional>

namespace host {

struct options {
    std::string dir;
    std::string data = shipped_files{}.tables();
    server_settings server;
    dornwick::settings game;
};

// Each option can also be given as an environment variable.
void add_options(CLI::App& command, options& chosen);

// Reads the command line and runs the program. Returns its exit code, after one line of complaint if it threw.
int run_program(CLI::App& command, int argc, char** argv, const std::function<void()>& program);

} // namespace host

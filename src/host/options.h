// The part of the command line that the game and its driver share, and their one way of failing.
#pragma once

#include "core/settings.h"
#include "host/curl_http.h"
#include "host/shipped_files.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <exception>

namespace host {

struct options {
    std::string dir;
    std::string data = shipped_files{}.tables();
    server_settings server;
    dornwick::settings game;
};

// Each option can also be given as an environment variable.
void add_options(CLI::App& command, options& chosen);

// Writes one line on why the program gives up, and returns its exit code.
int complain(std::string_view program, const std::exception& failure);

} // namespace host

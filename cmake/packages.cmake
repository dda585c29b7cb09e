# What the build needs of the system. tools/packages.txt names the Debian packages that bring it.
find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Threads REQUIRED)

# The game and its tools
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
find_file(typeface NanumSquareRoundB.ttf PATH_SUFFIXES share/fonts/truetype/nanum REQUIRED)

# The server
find_package(OpenSSL 3 REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# Tests and measurements
find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)

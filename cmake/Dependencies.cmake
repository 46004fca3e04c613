# The libraries of the platform layer. Only platform/ includes their headers; the
# interface target below carries them to it.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
# The transfer library is compiled against but opened at run time, on the first transfer
# (platform/net/CurlLibrary), so only its headers come in here.
pkg_check_modules(CURL REQUIRED libcurl)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(Boost REQUIRED)
find_package(Threads REQUIRED)

add_library(platform_deps INTERFACE)
target_link_libraries(platform_deps INTERFACE
  PkgConfig::SDL2 PkgConfig::SQLITE OpenSSL::Crypto
  nlohmann_json::nlohmann_json fmt::fmt glm::glm Boost::boost Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(platform_deps SYSTEM INTERFACE ${CURL_INCLUDE_DIRS})
target_compile_options(platform_deps INTERFACE ${CURL_CFLAGS_OTHER})
target_compile_definitions(platform_deps INTERFACE GLM_ENABLE_EXPERIMENTAL)

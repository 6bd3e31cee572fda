# The browser build (emscripten): the game and engine/backend/web only. The content tools,
# tests and benchmarks are the native build's; the page gets the art, sound and tables the
# native build generated (TIDEWICK_NATIVE_ASSETS).
set(TIDEWICK_TOOLS OFF)
set(TIDEWICK_TESTS OFF)
set(TIDEWICK_BENCH OFF)
set(TIDEWICK_NATIVE_ASSETS "${PROJECT_SOURCE_DIR}/build/default/assets_gen" CACHE PATH
    "Generated assets (assets_gen) of a native build, packaged for the page")

# The toolchain's libc++ has coroutines only as <experimental/coroutine>, which its compiler
# marks as going away; engine/core/Coroutine.h picks whichever is there.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The game catches exceptions (bad data, a failing routine): the browser build keeps that.
add_compile_options(-fexceptions -sDISABLE_EXCEPTION_CATCHING=0)
add_link_options(-fexceptions -sDISABLE_EXCEPTION_CATCHING=0)

# No threads in the page: one frame loop on the browser's main thread.
add_library(Threads::Threads INTERFACE IMPORTED)

# nlohmann/json is header-only: the page uses Debian's copy, alone in an include folder of its
# own so that no other system header can shadow the toolchain's.
set(web_json_include ${PROJECT_BINARY_DIR}/web_include)
file(MAKE_DIRECTORY ${web_json_include})
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
    message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev (scripts/setup)")
endif()
file(CREATE_LINK /usr/include/nlohmann ${web_json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_json_include})

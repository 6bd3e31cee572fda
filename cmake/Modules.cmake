# The standard headers most sources include, parsed once per library instead of once per source
# (GCC builds of libraries with several sources; TIDEWICK_PCH=OFF parses them in every source).
# The web build compiles the same sources without them, so a missing #include still shows.
option(TIDEWICK_PCH "Precompile the common standard headers of the larger libraries (GCC)" ON)
set(TIDEWICK_PCH_MIN_SOURCES 8)
function(tidewick_precompile_std name)
    list(LENGTH ARGN count)
    if(TIDEWICK_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND count GREATER_EQUAL TIDEWICK_PCH_MIN_SOURCES)
        target_precompile_headers(${name} PRIVATE
            <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional>
            <string> <string_view> <unordered_map> <utility> <vector>)
    endif()
endfunction()

# One static library per source folder: every .cpp below DIR (not in nested module
# folders listed in EXCLUDE, nor the files listed in EXCLUDE_FILES, relative to DIR) is
# compiled into NAME. New files are picked up on the next build without editing any CMakeLists.
function(tidewick_module name dir)
    cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE;EXCLUDE_FILES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    foreach(ex IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${dir}/${ex}/")
    endforeach()
    foreach(ex IN LISTS ARG_EXCLUDE_FILES)
        list(REMOVE_ITEM sources "${dir}/${ex}")
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
        tidewick_precompile_std(${name} ${sources})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# One GoogleTest executable per test folder: every .cpp in DIR becomes part of NAME.
function(tidewick_test name dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        TIDEWICK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        TIDEWICK_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets"
        TIDEWICK_GENERATED_ASSETS_DIR="${PROJECT_BINARY_DIR}/assets_gen")
    # Each test runs in its own process under ctest: point the default asset folder at the
    # shipped assets so a test never depends on an earlier one having set it.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 1800 ENVIRONMENT "TIDEWICK_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()

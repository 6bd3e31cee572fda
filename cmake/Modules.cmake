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

# Every header is included by its path from the repository root ("engine/core/Scene.h",
# "game/fish/Fish.h"), but a library reaches only the headers of what it links: each library
# exports one include root of its own, <build>/include/<library>, in which the build links its
# source folders by their repository paths (<build>/include/game_fish/game/fish -> game/fish).
# An include of a library it does not link finds no such file and fails the build.
function(tidewick_stage_headers name)
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    foreach(dir IN LISTS ARGN)
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
        set(link ${root}/${rel})
        if(IS_SYMLINK ${link})
            file(READ_SYMLINK ${link} target)
            if(target STREQUAL dir)
                continue()
            endif()
            file(REMOVE ${link})
        elseif(EXISTS ${link})
            message(FATAL_ERROR "${link} is in the way of the include folder of ${name}")
        endif()
        get_filename_component(parent ${link} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${dir} ${link} SYMBOLIC)
    endforeach()
endfunction()

# One static library per source folder (or per list of folders, DIR and ALSO): every .cpp below
# them (not in nested module folders listed in EXCLUDE, nor the files listed in EXCLUDE_FILES,
# relative to DIR unless absolute) is compiled into NAME. New files are picked up on the next build without
# editing any CMakeLists. NAME exports the include root of its folders only (see above).
function(tidewick_module name dir)
    cmake_parse_arguments(ARG "" "" "ALSO;DEPS;EXCLUDE;EXCLUDE_FILES" ${ARGN})
    set(sources "")
    foreach(d IN ITEMS ${dir} LISTS ARG_ALSO)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${d}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    foreach(ex IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${dir}/${ex}/")
    endforeach()
    foreach(ex IN LISTS ARG_EXCLUDE_FILES)
        if(NOT IS_ABSOLUTE ${ex})
            set(ex "${dir}/${ex}")
        endif()
        list(REMOVE_ITEM sources "${ex}")
    endforeach()
    tidewick_stage_headers(${name} ${dir} ${ARG_ALSO})
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${root})
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
        tidewick_precompile_std(${name} ${sources})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${root})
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
    # Tests sit above everything: they include from the repository root (their own helpers too).
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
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

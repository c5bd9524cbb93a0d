# Language level, warnings, sanitizers, the compiler cache and the shared precompiled header.

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "Parlour needs clang: g++ 12 frees temporaries inside co_await twice. "
                        "Use ./dev or one of the presets.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOMOC_MOC_OPTIONS --no-notes)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-fPIC -Wall -Wextra -Werror -Wno-missing-field-initializers)

if(PARLOUR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD AND NOT ANDROID)
    add_link_options(-fuse-ld=mold)
endif()

# With paths made relative, every checkout on a machine is served from one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fdebug-compilation-dir=.)
endif()

# Precompiles cmake/precompiled.h, with any further flags given. CMake's own way writes the checkout's path into the result, which would keep
# every file that uses it out of the shared cache; read from standard input, the header has no path.
function(parlour_precompiled_header name)
    set(header ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
    set(result ${PROJECT_BINARY_DIR}/${name}.pch)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    get_directory_property(options COMPILE_OPTIONS)
    set(includes $<TARGET_PROPERTY:Qt6::Quick,INTERFACE_INCLUDE_DIRECTORIES>)
    add_custom_command(
        OUTPUT ${result}
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${options} ${ARGN}
                "-isystem$<JOIN:$<FILTER:${includes},EXCLUDE,^/usr/include/?$>,;-isystem>"
                "-D$<JOIN:$<TARGET_PROPERTY:Qt6::Quick,INTERFACE_COMPILE_DEFINITIONS>,;-D>"
                -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${result}.d -MT ${result}
                -x c++-header - -o ${result} < ${header}
        DEPENDS ${header}
        DEPFILE ${result}.d
        WORKING_DIRECTORY /
        COMMAND_EXPAND_LISTS
        COMMENT "Building ${name}.pch")
    add_custom_target(${name} DEPENDS ${result})
endfunction()

# Compiles the target's sources on top of the precompiled header <name>.
function(parlour_precompile target name)
    set(result ${PROJECT_BINARY_DIR}/${name}.pch)
    add_dependencies(${target} ${name})
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(APPEND sources ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp)
    set_property(SOURCE ${sources} APPEND PROPERTY COMPILE_OPTIONS -include-pch ${result})
    set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${result})
endfunction()

parlour_precompiled_header(precompiled)

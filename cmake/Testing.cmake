find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
find_package(GTest REQUIRED)
include(GoogleTest)

parlour_precompiled_header(precompiled_tests -DGTEST_HAS_PTHREAD=1)

# Qt would put the checkout's path into every test's command line, and so out of the compiler cache.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)

# parlour_tests(<name> LABEL <label> SOURCES <file>... USES <library>...)
#
# One test program. `./dev test <label>` builds the target check_<label> and runs the tests of that label.
function(parlour_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE ${arg_USES} test_support)
    parlour_precompile(${name} precompiled_tests)
    add_dependencies(${name} art)
    gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES LABELS ${arg_LABEL} TIMEOUT 600)
    if(NOT TARGET check_${arg_LABEL})
        add_custom_target(check_${arg_LABEL})
    endif()
    add_dependencies(check_${arg_LABEL} ${name})
endfunction()

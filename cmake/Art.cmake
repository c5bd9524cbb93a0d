# Pictures, sounds and content packs are made from the recipes in art/, once for all presets.

find_program(NODE NAMES node nodejs REQUIRED)
set(PARLOUR_ASSETS ${PROJECT_SOURCE_DIR}/build/assets CACHE PATH "Where the art is built")

file(GLOB_RECURSE recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/*)
add_custom_command(
    OUTPUT ${PARLOUR_ASSETS}/built
    COMMAND ${NODE} art/build.mjs --out ${PARLOUR_ASSETS} --rcc $<TARGET_FILE:Qt6::rcc>
    COMMAND ${CMAKE_COMMAND} -E touch ${PARLOUR_ASSETS}/built
    DEPENDS ${recipes} package-lock.json
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Drawing pictures and making sounds")
add_custom_target(art ALL DEPENDS ${PARLOUR_ASSETS}/built)

# The app looks for its files in ../share/parlour, in the build tree as after an install.
file(MAKE_DIRECTORY ${PARLOUR_ASSETS} ${PROJECT_BINARY_DIR}/share)
file(CREATE_LINK ${PARLOUR_ASSETS} ${PROJECT_BINARY_DIR}/share/parlour SYMBOLIC)
foreach(folder IN ITEMS Audio builtin content fonts)
    install(DIRECTORY ${PARLOUR_ASSETS}/${folder} DESTINATION share/parlour)
endforeach()

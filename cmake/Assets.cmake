# Programs find their content in ../share/quorvane: assets/ as written, derived/ as the build made it.
set(SHARE_FOLDER ${PROJECT_BINARY_DIR}/share/quorvane)
set(DERIVED_FOLDER ${SHARE_FOLDER}/derived)
file(MAKE_DIRECTORY ${DERIVED_FOLDER})
file(RELATIVE_PATH assets_from_share ${SHARE_FOLDER} ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets_from_share} ${SHARE_FOLDER}/assets SYMBOLIC)

# Every program depends on this target; whatever fills the derived folder adds itself to it.
add_custom_target(art)
include(${CMAKE_CURRENT_LIST_DIR}/Art.cmake OPTIONAL)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${DERIVED_FOLDER} DESTINATION share/quorvane)

# Fills the derived folder with the fonts and the rasterised icons.
find_program(NODE node REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(FALLBACK_FONT NotoSansCJK-Bold.ttc PATHS /usr/share/fonts/opentype/noto /usr/share/fonts/noto-cjk REQUIRED)
set(MAIN_FONT ${PROJECT_SOURCE_DIR}/node_modules/@expo-google-fonts/nunito/800ExtraBold/Nunito_800ExtraBold.ttf)
if(NOT EXISTS ${MAIN_FONT})
    message(FATAL_ERROR "The fonts and icon sets are not installed. Run scripts/setup.")
endif()

file(MAKE_DIRECTORY ${DERIVED_FOLDER}/fonts)
file(COPY_FILE ${MAIN_FONT} ${DERIVED_FOLDER}/fonts/main.ttf ONLY_IF_DIFFERENT)
file(COPY_FILE ${FALLBACK_FONT} ${DERIVED_FOLDER}/fonts/fallback.ttc ONLY_IF_DIFFERENT)

file(MAKE_DIRECTORY ${DERIVED_FOLDER}/Flag/Data)
file(COPY_FILE ${PROJECT_SOURCE_DIR}/node_modules/flag-icons/country.json ${DERIVED_FOLDER}/Flag/Data/dataFlag.json
    ONLY_IF_DIFFERENT)

# The script knows what is out of date, so it runs with every build.
add_custom_target(sprites
    COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tools/art/build.mjs ${PROJECT_SOURCE_DIR}/assets/icons ${DERIVED_FOLDER}
    COMMENT "Rasterising icons")
add_dependencies(art sprites)

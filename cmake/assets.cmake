# What the build makes of the asset lists, the drawings and the text sets.
set(generated ${PROJECT_BINARY_DIR}/generated)
set(asset_tools ${PROJECT_SOURCE_DIR}/tools/assets)
set(asset_lists ${PROJECT_SOURCE_DIR}/assets/sprites.csv ${PROJECT_SOURCE_DIR}/assets/sounds.csv ${asset_tools}/catalogue.py)

set(asset_tables ${generated}/assets/names.h ${generated}/assets/tables.cpp)
add_custom_command(OUTPUT ${asset_tables}
    COMMAND Python3::Interpreter -B ${asset_tools}/names.py ${generated}
    DEPENDS ${asset_lists} ${asset_tools}/names.py
    COMMENT "Naming the sprites and sounds")

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/*.svg)
add_custom_command(OUTPUT art/rendered.json
    COMMAND Python3::Interpreter -B ${asset_tools}/art.py render art
    DEPENDS ${drawings} ${asset_lists} ${asset_tools}/art.py
    COMMENT "Rendering the drawings")
add_custom_target(art DEPENDS art/rendered.json)

# Builds a text file into the program as dornwick::<name>_ini, and sets <name> to the source that holds it.
function(embed_text name file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} text)
    file(CONFIGURE OUTPUT ${generated}/${name}.cpp @ONLY CONTENT
         "#include \"text/language.h\"\nconstinit const std::string_view dornwick::@name@_ini = R\"ini(@text@)ini\";\n")
    set_source_files_properties(${generated}/${name}.cpp PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
    set(${name} ${generated}/${name}.cpp PARENT_SCOPE)
endfunction()

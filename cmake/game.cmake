# The engine and the game, which need no device: the tests and the tools run them as they are.
sources_in(engine_sources src/engine)
add_library(engine STATIC ${engine_sources} ${asset_tables})
target_include_directories(engine PUBLIC src ${generated})

sources_in(game_sources src/core src/text src/units src/items src/activities src/persistence src/frame)
embed_text(korean src/text/korean.ini)
embed_text(english src/text/english.ini)
add_library(game STATIC ${game_sources} ${korean} ${english})
target_link_libraries(game PUBLIC engine PRIVATE fmt::fmt)

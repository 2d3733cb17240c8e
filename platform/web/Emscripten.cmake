# Settings of the browser build for every target, set before any is made.
#
# The number routines throw (a text that is no number), so the build catches exceptions.
# The page's script catches them in its own way, not WebAssembly's: the browser tests
# suspend the program while the browser types (Asyncify), which cannot carry WebAssembly's.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# Test programs run under Node, which since version 18 has a fetch of its own that
# Emscripten's loader mistakes for a browser's: the loader gets Node without it.
set(CMAKE_CROSSCOMPILING_EMULATOR
    "node;--require;${PROJECT_SOURCE_DIR}/tests/web/node-without-fetch.cjs" CACHE STRING
    "Runs the build's programs under Node" FORCE)

# Debian's Emscripten links with Node scripts that find their modules only in NODE_PATH,
# which the web presets set for the configuration: the tree keeps it, also for the runs of
# CMake a build starts itself, and every link runs with it, so that building the tree needs
# nothing from the shell.
if(DEFINED ENV{NODE_PATH})
  set(KVARELON_NODE_PATH "$ENV{NODE_PATH}" CACHE INTERNAL "NODE_PATH of Emscripten's links")
endif()
if(KVARELON_NODE_PATH)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${KVARELON_NODE_PATH})
endif()

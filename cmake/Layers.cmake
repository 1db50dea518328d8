# xq_sources(<variable> <folder>...): every C++ file below the folders.
function(xq_sources variable)
    set(patterns)
    foreach(folder IN LISTS ARGN)
        list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
    endforeach()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# A program gets the objects of every layer below it, once each, not only of those it names.
function(xq_pass_objects_on name)
    target_sources(${name} INTERFACE
                   $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
endfunction()

# CMake runs moc again when a file it knows has changed, but not when the glob has found a new one.
function(xq_use_moc name)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
endfunction()

# xq_precompiled(<name> USES <target>... HEADERS <header>...): system headers, precompiled once for
# the layers and tests that name them in PRECOMPILE, as each copy takes some 200 MB. GCC refuses a
# header built with a define that its user lacks, so a target of its own builds it with just the
# defines of what it USES. GCC's output differs from run to run and is slow to hash, so ccache is
# given a summary of what went into it instead.
function(xq_precompiled name)
    cmake_parse_arguments(PARSE_ARGV 1 pch "" "" "USES;HEADERS")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${pch_USES})
    target_precompile_headers(${name} PRIVATE ${pch_HEADERS})
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
         CONTENT "${pch_HEADERS} ${CMAKE_CXX_COMPILER_VERSION} ${Qt6_VERSION} ${GTest_VERSION}")
endfunction()

# Compiles a target with headers that xq_precompiled made. Such targets also need moc.
function(xq_precompile name precompiled)
    target_precompile_headers(${name} REUSE_FROM ${precompiled})
    xq_use_moc(${name})
endfunction()

# xq_layer(<name> FOLDERS <folder of src>... [USES <target>...] [PRIVATE <target>...]
#          [PRECOMPILE <headers of xq_precompiled>])
#
# A layer sees the headers of its own folders and of the layers it USES, and no others: its include
# path holds links to just those folders, so an include that points the wrong way does not compile.
function(xq_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;PRIVATE;PRECOMPILE")
    xq_sources(sources ${layer_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(view ${PROJECT_BINARY_DIR}/include/${name})
    foreach(folder IN LISTS layer_FOLDERS)
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${view}/${parent})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
    endforeach()

    # Objects rather than an archive: nothing in C++ refers to a class that only templates name, and
    # the linker would drop it.
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_PRIVATE})
    xq_pass_objects_on(${name})
    if(layer_PRECOMPILE)
        xq_precompile(${name} ${layer_PRECOMPILE})
    endif()
endfunction()

set(XQ_CORE_HEADERS <algorithm> <functional> <map> <memory> <optional> <vector> <QDateTime> <QObject> <QString>)
set(XQ_QUICK_HEADERS ${XQ_CORE_HEADERS} <QPointer> <QQmlEngine> <QQuickItem> <QQuickWindow>)

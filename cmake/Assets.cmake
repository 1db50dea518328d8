# Everything the app loads by name goes into one resource file, which is linked in under :/assets.
#
#   assets/Book/1.json                 Book/1.json
#   src/**/controls/Label.qml          Xiangqi/Label.qml: a type that every template can use
#   src/**/CommonDialog.qml            UI/CommonDialog.qml: the template "UI/CommonDialog"
#   src/**/MainBoard/MainBoard_1.qml   UI/MainBoard/MainBoard_1.qml: a capitalised folder is kept
#   the folder XQ_GENERATED_ASSETS     like assets/, for files that CMake writes while configuring
set(XQ_GENERATED_ASSETS ${PROJECT_BINARY_DIR}/assets/generated)

function(xq_assets name)
    set(folder ${PROJECT_BINARY_DIR}/assets)
    set(qmldir "module Xiangqi\n")
    macro(add_asset alias file)
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
        list(APPEND inputs ${file})
    endmacro()

    foreach(root IN ITEMS ${PROJECT_SOURCE_DIR}/assets ${XQ_GENERATED_ASSETS})
        file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*)
        foreach(file IN LISTS files)
            add_asset(${file} ${root}/${file})
        endforeach()
    endforeach()

    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src/*.qml)
    foreach(file IN LISTS files)
        if(file MATCHES "/controls/(.+)\\.qml$")
            set(type ${CMAKE_MATCH_1})
            if(type STREQUAL "Theme")
                string(APPEND qmldir "singleton ")
            endif()
            string(APPEND qmldir "${type} 1.0 ${type}.qml\n")
            add_asset(Xiangqi/${type}.qml ${PROJECT_SOURCE_DIR}/${file})
        elseif(file MATCHES "/([A-Z].*)$")
            add_asset(UI/${CMAKE_MATCH_1} ${PROJECT_SOURCE_DIR}/${file})
        endif()
    endforeach()
    file(CONFIGURE OUTPUT ${folder}/qmldir CONTENT "${qmldir}")
    add_asset(Xiangqi/qmldir ${folder}/qmldir)

    file(CONFIGURE OUTPUT ${folder}/assets.qrc
         CONTENT "<RCC><qresource prefix=\"/assets\">\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT ${folder}/assets.rcc
                       COMMAND Qt6::rcc --binary --no-compress --output ${folder}/assets.rcc ${folder}/assets.qrc
                       DEPENDS ${folder}/assets.qrc ${inputs}
                       COMMENT "Packing the assets")

    set(source ${PROJECT_SOURCE_DIR}/cmake/Assets.cpp)
    add_library(${name} OBJECT ${source})
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${folder}/assets.rcc
                                COMPILE_DEFINITIONS XQ_ASSETS_FILE="${folder}/assets.rcc")
    # ccache cannot see that the packed file has changed.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    target_link_libraries(${name} PRIVATE Qt6::Core)
    xq_pass_objects_on(${name})
endfunction()

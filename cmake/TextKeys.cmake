# The target xq_text_keys provides the constants of LString, so that a wrong text key does not compile.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

block()
    set(folder ${PROJECT_BINARY_DIR}/include/xq_text_keys)
    set(script ${CMAKE_CURRENT_LIST_DIR}/text_keys.py)
    set(tables ${PROJECT_SOURCE_DIR}/assets/en/ClientScriptText.json ${PROJECT_SOURCE_DIR}/assets/en/KeruText.json
               ${PROJECT_SOURCE_DIR}/assets/en/UITevloText.json)
    add_custom_command(OUTPUT ${folder}/LStringKeys.h
                       COMMAND Python3::Interpreter ${script} ${folder}/LStringKeys.h ${tables}
                       DEPENDS ${script} ${tables}
                       COMMENT "Listing the text keys")
    add_library(xq_text_keys INTERFACE ${folder}/LStringKeys.h)
    target_include_directories(xq_text_keys INTERFACE ${folder})
endblock()

# How a source folder becomes libraries.
#
# A folder's rules lie at its top and become `hrb_<folder>`, which sees Qt Core only. Its windows lie in ui/ and
# become `hrb_<folder>_ui`. Every library links the ones declared before it, so dependencies point one way.

set(HRB_STANDARD_HEADERS
    <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <ranges> <set> <span> <variant> <vector>)

# Gives `target` the precompiled header of its kind; the first target of each kind builds it.
function(hrb_precompile target kind)
    get_property(owner GLOBAL PROPERTY HRB_PRECOMPILED_${kind})
    if(owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
        target_precompile_headers(${target} PRIVATE ${HRB_STANDARD_HEADERS} ${ARGN})
        set_property(GLOBAL PROPERTY HRB_PRECOMPILED_${kind} ${target})
    endif()
endfunction()

function(hrb_library target kind)
    if(NOT ARGN MATCHES "\\.cpp")
        return()
    endif()
    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)

    # Only classes with signals of their own need moc. Asking for it by name keeps it out of everyone's way.
    set(headers ${ARGN})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    foreach(header IN LISTS headers)
        file(STRINGS ${header} has_signals REGEX "^ *Q_OBJECT")
        if(has_signals)
            qt_wrap_cpp(moc ${header} TARGET ${target})
        endif()
    endforeach()
    target_sources(${target} PRIVATE ${moc})

    get_property(rules GLOBAL PROPERTY HRB_LAST_rules)
    get_property(windows GLOBAL PROPERTY HRB_LAST_windows)
    if(kind STREQUAL "rules")
        target_link_libraries(${target} PUBLIC ${rules} Qt6::Core)
        hrb_precompile(${target} rules <QtCore>)
    else()
        target_link_libraries(${target} PUBLIC ${windows} ${rules} Qt6::Widgets Qt6::PrintSupport)
        hrb_precompile(${target} windows <QtWidgets>)
    endif()
    set_property(GLOBAL PROPERTY HRB_LAST_${kind} ${target})
endfunction()

# hrb_folder(<name> [WINDOWS] [LINK <library>...]); WINDOWS marks a folder that holds nothing but windows.
function(hrb_folder name)
    cmake_parse_arguments(ARG "WINDOWS" "" "LINK" ${ARGN})
    file(GLOB top CONFIGURE_DEPENDS ${name}/*.cpp ${name}/*.h)
    file(GLOB ui CONFIGURE_DEPENDS ${name}/ui/*.cpp ${name}/ui/*.h)
    list(FILTER top EXCLUDE REGEX "/main\\.cpp$")
    if(WIN32)
        list(FILTER top EXCLUDE REGEX "_posix\\.cpp$")
    else()
        list(FILTER top EXCLUDE REGEX "_windows\\.cpp$")
    endif()

    if(ARG_WINDOWS)
        hrb_library(hrb_${name} windows ${top})
    else()
        hrb_library(hrb_${name} rules ${top})
        hrb_library(hrb_${name}_ui windows ${ui})
    endif()
    if(ARG_LINK AND TARGET hrb_${name})
        # Link-only: other libraries' flags would spoil the shared precompiled header.
        list(TRANSFORM ARG_LINK REPLACE "(.+)" "$<LINK_ONLY:\\1>")
        target_link_libraries(hrb_${name} INTERFACE ${ARG_LINK})
    endif()

    get_property(rules GLOBAL PROPERTY HRB_LAST_rules)
    get_property(windows GLOBAL PROPERTY HRB_LAST_windows)
    add_library(hrb_upto_${name} INTERFACE)
    target_link_libraries(hrb_upto_${name} INTERFACE ${windows} ${rules})
endfunction()

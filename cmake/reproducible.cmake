# SPDX-License-Identifier: MIT
# The same sources give the same program whatever folder they are built in,
# in every build type: the source and build folders are mapped out of debug
# information, __FILE__ and the like, unless the builder's own flags map a
# folder already (Debian's map the package's folder to "."). The build
# folder is mapped after the source folder, which may hold it, so that it
# wins there.
if(NOT "${CMAKE_CXX_FLAGS}" MATCHES "-f(file|debug|macro)-prefix-map=")
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                        -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()

# moc includes each header by its path relative to the generated file,
# which changes with the build folder's depth; with a path prefix it
# includes the header by its whole path, which the map above takes out.
function(mileagecost_moc_by_whole_path target folder)
    set_property(TARGET ${target} APPEND PROPERTY AUTOMOC_MOC_OPTIONS -p${PROJECT_SOURCE_DIR}/${folder})
endfunction()

# The prefix above names one folder: a header of a subfolder that moc reads
# is moc'd on its own instead, with its own folder as the prefix.
function(mileagecost_moc_header_by_whole_path target header)
    get_filename_component(path ${header} ABSOLUTE)
    get_filename_component(folder ${path} DIRECTORY)
    set_source_files_properties(${path} PROPERTIES SKIP_AUTOMOC ON)
    qt_wrap_cpp(moc_source ${path} OPTIONS -p${folder})
    target_sources(${target} PRIVATE ${moc_source})
endfunction()

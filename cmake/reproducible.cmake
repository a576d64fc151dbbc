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

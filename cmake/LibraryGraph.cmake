# The libraries' link graph, checked by a test: a cycle among them fails `ctest -R library_graph`
# (CMake itself accepts cycles of static libraries). The graph is written when the build is
# generated, not when this function is called, so a link added anywhere in the build files after
# the call is in it too.
function(harf_library_graph_test)
  set(lines "")
  foreach(lib ${ARGN})
    set(direct "$<TARGET_PROPERTY:${lib},LINK_LIBRARIES>")
    set(interface "$<TARGET_PROPERTY:${lib},INTERFACE_LINK_LIBRARIES>")
    string(APPEND lines "${lib}: $<JOIN:${direct}, > $<JOIN:${interface}, >\n")
  endforeach()
  list(JOIN ARGN " " libs)
  set(graph "${CMAKE_BINARY_DIR}/library_graph.txt")
  # The first line names the libraries; the check keeps only links between them.
  file(GENERATE OUTPUT "${graph}" CONTENT "libraries: ${libs}\n${lines}")
  add_test(NAME library_graph
    COMMAND ${CMAKE_COMMAND} -DGRAPH=${graph} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckLibraryGraph.cmake)
  set_tests_properties(library_graph PROPERTIES LABELS unit)
endfunction()

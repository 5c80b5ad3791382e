# Compiles each header that the patterns name (all of the current folder by
# default) on its own, in a one-line source, with the include directories,
# definitions and links of cible: a header that uses a name without including
# what declares it stops the build. Nothing is linked, nothing goes through moc.
function(amarovelis_entetes_autonomes cible)
  set(motifs ${ARGN})
  if(NOT motifs)
    set(motifs *.hpp)
  endif()
  list(TRANSFORM motifs PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  file(GLOB entetes CONFIGURE_DEPENDS ${motifs})
  set(sources "")
  foreach(entete ${entetes})
    get_filename_component(nom ${entete} NAME_WE)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${cible}_entetes/${nom}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${entete}\"\n")
    list(APPEND sources ${source})
  endforeach()
  add_library(${cible}_entetes OBJECT ${sources})
  set_target_properties(${cible}_entetes PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  target_include_directories(${cible}_entetes PRIVATE
    $<TARGET_PROPERTY:${cible},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${cible}_entetes PRIVATE
    $<TARGET_PROPERTY:${cible},COMPILE_DEFINITIONS>)
  target_link_libraries(${cible}_entetes PRIVATE $<TARGET_PROPERTY:${cible},LINK_LIBRARIES>)
endfunction()

# Copies everything under assets/package into the package folder as it is.
function(lexivo_copy_plain_files)
  set(folder "${PROJECT_SOURCE_DIR}/assets/package")
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/*")
  set(copies)
  foreach(name IN LISTS names)
    add_custom_command(OUTPUT "${LEXIVO_PACKAGE_DIR}/${name}"
      COMMAND "${CMAKE_COMMAND}" -E copy "${folder}/${name}" "${LEXIVO_PACKAGE_DIR}/${name}"
      DEPENDS "${folder}/${name}" COMMENT "Copying ${name}" VERBATIM)
    list(APPEND copies "${LEXIVO_PACKAGE_DIR}/${name}")
  endforeach()
  add_custom_target(plain_files DEPENDS ${copies})
  add_dependencies(package_files plain_files)
endfunction()

# Install rules: the static library, every public header in its folder, and a CMake package
# config exporting the namespaced target, so that `find_package(pexora)` and
# `target_link_libraries(app PRIVATE pexora::pexora)` work after `cmake --install`.

include(CMakePackageConfigHelpers)

set(PEXORA_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/pexora)

install(TARGETS pexora_library EXPORT pexora-targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/fmt ${PROJECT_SOURCE_DIR}/console
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/pexora
  FILES_MATCHING PATTERN "*.hpp")
install(EXPORT pexora-targets NAMESPACE pexora:: FILE pexora-targets.cmake
  DESTINATION ${PEXORA_PACKAGE_DIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/pexora-config.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/pexora-config.cmake
  INSTALL_DESTINATION ${PEXORA_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/pexora-config-version.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pexora-config.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/pexora-config-version.cmake
  DESTINATION ${PEXORA_PACKAGE_DIR})

# What an install lays besides the programs, the library and the data files:
# the files that let other projects build against libvocane3 (pkg-config and
# CMake), the manual pages, the licence, and Pupitre's desktop entry.
if(WIN32)
  return()
endif()

include(CMakePackageConfigHelpers)

# vocane3.pc: paths written under ${prefix} when they lie inside it.
foreach(_dossier LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${_dossier}}")
    set(VOCANE_PC_${_dossier} "${CMAKE_INSTALL_${_dossier}}")
  else()
    set(VOCANE_PC_${_dossier} "\${prefix}/${CMAKE_INSTALL_${_dossier}}")
  endif()
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/cmake/vocane3.pc.in ${PROJECT_BINARY_DIR}/vocane3.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vocane3.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# find_package(Vocane3): Vocane3::vocane3.
set(_cmake_dest ${CMAKE_INSTALL_LIBDIR}/cmake/Vocane3)
install(EXPORT Vocane3Cibles NAMESPACE Vocane3:: DESTINATION ${_cmake_dest})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/Vocane3Config.cmake.in
  ${PROJECT_BINARY_DIR}/Vocane3Config.cmake INSTALL_DESTINATION ${_cmake_dest})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/Vocane3ConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/Vocane3Config.cmake ${PROJECT_BINARY_DIR}/Vocane3ConfigVersion.cmake
  DESTINATION ${_cmake_dest})

# The table compiler and the voice builder, for those who remake the data.
install(TARGETS vocane-tab vocane-voix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages: one per installed program.
set(_pages vocane.1 vocane-tab.1 vocane-voix.1)
if(TARGET pupitre)
  list(APPEND _pages pupitre.1)
  install(FILES ${PROJECT_SOURCE_DIR}/pupitre/pupitre.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/pupitre/pupitre.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
list(TRANSFORM _pages PREPEND ${PROJECT_SOURCE_DIR}/docs/man/)
install(FILES ${_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

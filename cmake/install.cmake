# What an install puts where, by component: the libraries (runtime), what a host
# builds against (dev: the public headers, CMake and pkg-config files), the
# runner (report) and the stand-in host (host). The Debian packages are these
# components (cmake/package.cmake).
include(CMakePackageConfigHelpers)

# The Debian package of each component.
set(TALLOW_PACKAGE_RUNTIME libtallowreport${PROJECT_VERSION_MAJOR})
set(TALLOW_PACKAGE_DEV libtallowreport-dev)
set(TALLOW_PACKAGE_REPORT tallow-report)
set(TALLOW_PACKAGE_HOST tallow-host)

install(TARGETS tallowreport_core tallowreport_print tallowreport EXPORT TallowReportTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev)
install(TARGETS tallow-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT report)
install(TARGETS tallow-host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT host)

# Only the public headers: no internal header, nor libpq's or libxlsxwriter's, reaches a host.
install(FILES
  include/tallowreport/clsreport.h
  include/tallowreport/global.h
  include/tallowreport/headless.h
  include/tallowreport/messenger.h
  include/tallowreport/settingsstore.h
  ${PROJECT_BINARY_DIR}/include/tallowreport/version.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tallowreport COMPONENT dev)

install(EXPORT TallowReportTargets NAMESPACE TallowReport::
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/TallowReport COMPONENT dev)
configure_package_config_file(cmake/TallowReportConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TallowReportConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/TallowReport)
# While the major version is 0 a minor version may change the interface: a host asks for 0.1 and
# gets any 0.1.x.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TallowReportConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TallowReportConfig.cmake
              ${PROJECT_BINARY_DIR}/TallowReportConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/TallowReport COMPONENT dev)

# pkg-config files that find the prefix from where they lie (${pcfiledir}), so that a copy installed
# under any prefix, or extracted from a package, reads right.
file(RELATIVE_PATH tallow_prefix_from_pc "/p/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/p")
string(REGEX REPLACE "/$" "" tallow_prefix_from_pc "${tallow_prefix_from_pc}")
foreach(pc tallowreport tallowreport-core)
  configure_file(packaging/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)
endforeach()

# The manual pages, compressed as Debian keeps them, and the runner's bash completion.
find_program(TALLOW_GZIP gzip REQUIRED)
foreach(page tallow-report.1 tallow-host.1)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${TALLOW_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/${page} > ${PROJECT_BINARY_DIR}/man/${page}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${page} VERBATIM)
  list(APPEND tallow_man_pages ${PROJECT_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
  COMMAND ${TALLOW_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${PROJECT_BINARY_DIR}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(tallow-docs ALL DEPENDS ${tallow_man_pages} ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/man/tallow-report.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT report)
install(FILES ${PROJECT_BINARY_DIR}/man/tallow-host.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT host)
install(FILES packaging/tallow-report.bash-completion DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions
        RENAME tallow-report COMPONENT report)

# The host on the desktop's menu.
install(FILES packaging/tallow-host.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications COMPONENT host)
install(FILES packaging/tallow-host.svg DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
        COMPONENT host)

# Each package's changelog and copyright, where Debian looks for them.
foreach(component runtime dev report host)
  string(TOUPPER ${component} upper)
  install(FILES ${PROJECT_BINARY_DIR}/changelog.gz packaging/copyright
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${TALLOW_PACKAGE_${upper}} COMPONENT ${component})
endforeach()

# Debian packages: `cmake --build build --target package` makes one .deb per
# install component (cmake/install.cmake), stripped, for /usr with the
# libraries in the multiarch folder. Their dependencies are what
# dpkg-shlibdeps finds, plus what is opened only when needed: libpq (the first
# server connection), libxlsxwriter (the first workbook), a CJK font (pages and
# windows) and Qt's translations.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallowreport)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "TallowReport")
set(CPACK_PACKAGE_CONTACT "TallowReport developers <tallowreport@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_COMPONENTS_ALL runtime dev report host)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Our own libraries, which no installed package owns yet, are found in the build.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/src)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

# WenQuanYi, not only Noto CJK: a PDF maps each glyph back to the first code point that has it, and
# Noto gives the Kangxi radicals the glyphs of 日, 页, 户, so a PDF drawn in it cannot be searched.
set(tallow_lazy_depends "libpq5, libxlsxwriter4, fonts-wqy-microhei, qt6-translations-l10n")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${TALLOW_PACKAGE_RUNTIME})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "${tallow_lazy_depends}")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "TallowReport libraries: the reports of a purchase, sales and inventory application\nThe component class clsReport with the criteria dialogs and result windows, the grid, printing\nand templates, and the headless report API, over SQLite or PostgreSQL.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME ${TALLOW_PACKAGE_DEV})
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "qt6-base-dev")
set(CPACK_COMPONENT_DEV_DEPENDS runtime)
set(CPACK_COMPONENT_DEV_DESCRIPTION "TallowReport development files\nThe public headers <tallowreport/clsreport.h> and <tallowreport/headless.h>, CMake package\nfiles (find_package(TallowReport)) and pkg-config files.")

set(CPACK_DEBIAN_REPORT_PACKAGE_NAME ${TALLOW_PACKAGE_REPORT})
set(CPACK_DEBIAN_REPORT_PACKAGE_SECTION utils)
# The report server serves Debian's Chart.js for its charts.
set(CPACK_DEBIAN_REPORT_PACKAGE_DEPENDS "${tallow_lazy_depends}, libjs-chart.js")
set(CPACK_COMPONENT_REPORT_DESCRIPTION "TallowReport command-line runner\ntallow-report runs any report headless and writes it as text, TSV, CSV, JSON, xlsx or PDF, or\nsends it to a print queue; it also creates demo books and moves print templates.")

set(CPACK_DEBIAN_HOST_PACKAGE_NAME ${TALLOW_PACKAGE_HOST})
set(CPACK_DEBIAN_HOST_PACKAGE_SECTION misc)
set(CPACK_COMPONENT_HOST_DEPENDS runtime)
set(CPACK_COMPONENT_HOST_DESCRIPTION "TallowReport stand-in host application\ntallow-host opens every report of the component from a menu, on an embedded demo book that it\ncreates on its first start, or on the book its settings name.")

include(CPack)

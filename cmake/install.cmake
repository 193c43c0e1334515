# SPDX-FileCopyrightText: 2026 Tarvek Geliştiricileri
# SPDX-License-Identifier: GPL-3.0-or-later
# Tarvek as an installed desktop program: the executable, its menu entry,
# icon, AppStream data, manual page and package documents, and the Debian
# package built from them with CPack.

include(GNUInstallDirs)

set(tarvek_packaging_dir ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(tarvek_packaging_out ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(tarvek_icon_sizes 48 64 128 256)

# The release date and the program's page are taken from the program's own
# sources, so that the package says what the program's windows say.
file(STRINGS ground/release_date.h tarvek_release_line REGEX "kReleaseDate\\{")
if(NOT tarvek_release_line MATCHES "\\{([0-9]+), *([0-9]+), *([0-9]+)\\}")
  message(FATAL_ERROR "ground/release_date.h: no kReleaseDate{year, month, day}")
endif()
set(tarvek_release_year ${CMAKE_MATCH_1})
set(tarvek_release_month ${CMAKE_MATCH_2})
set(tarvek_release_day ${CMAKE_MATCH_3})
foreach(part month day)
  string(LENGTH "${tarvek_release_${part}}" length)
  if(length EQUAL 1)
    set(tarvek_release_${part} 0${tarvek_release_${part}})
  endif()
endforeach()
set(TARVEK_RELEASE_DATE ${tarvek_release_year}-${tarvek_release_month}-${tarvek_release_day})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d ${TARVEK_RELEASE_DATE}
  OUTPUT_VARIABLE TARVEK_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)

file(STRINGS ground/config.h tarvek_page_line REGEX "kProgramPageAddress =")
if(NOT tarvek_page_line MATCHES "\"([^\"]+)\"")
  message(FATAL_ERROR "ground/config.h: no kProgramPageAddress")
endif()
set(TARVEK_HOMEPAGE ${CMAKE_MATCH_1})

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tarvek Geliştiricileri <tarvek@example.org>")

# The icon travels inside the executable as well, as the icon of every
# window, wherever the program is installed.
set(tarvek_icon_files)
foreach(size IN LISTS tarvek_icon_sizes)
  list(APPEND tarvek_icon_files packaging/icons/tarvek-${size}.png)
endforeach()
qt_add_resources(tarvek tarvek_icons PREFIX /icons BASE packaging/icons FILES ${tarvek_icon_files})

# The manual page and the changelog are installed compressed, as Debian
# expects: gzip -9, without a time stamp.
find_program(TARVEK_GZIP gzip REQUIRED)
configure_file(packaging/org.example.tarvek.metainfo.xml.in
               ${tarvek_packaging_out}/org.example.tarvek.metainfo.xml @ONLY)
configure_file(packaging/changelog.in ${tarvek_packaging_out}/changelog @ONLY)
add_custom_command(
  OUTPUT ${tarvek_packaging_out}/tarvek.1.gz ${tarvek_packaging_out}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${tarvek_packaging_dir}/tarvek.1 ${tarvek_packaging_out}/tarvek.1
  COMMAND ${TARVEK_GZIP} -9nf ${tarvek_packaging_out}/tarvek.1
  COMMAND ${TARVEK_GZIP} -9nkf ${tarvek_packaging_out}/changelog
  DEPENDS ${tarvek_packaging_dir}/tarvek.1 ${tarvek_packaging_out}/changelog
  VERBATIM)
add_custom_target(tarvek_compressed_documents ALL
  DEPENDS ${tarvek_packaging_out}/tarvek.1.gz ${tarvek_packaging_out}/changelog.gz)

install(TARGETS tarvek RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/org.example.tarvek.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN LISTS tarvek_icon_sizes)
  install(FILES packaging/icons/tarvek-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME tarvek.png)
endforeach()
install(FILES packaging/icons/tarvek.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${tarvek_packaging_out}/org.example.tarvek.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${tarvek_packaging_out}/tarvek.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${tarvek_packaging_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvek)
set(CPACK_PACKAGE_VENDOR "Tarvek Geliştiricileri")
set(CPACK_PACKAGE_CONTACT "tarvek@example.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sınıf öğretmenleri için matematik çalışma kağıtları")
set(CPACK_PACKAGE_DESCRIPTION
  "Tarvek, ilkokul öğretmenlerinin matematik derslerinde dağıtacakları
alıştırma sayfalarını her istendiğinde yeniden hazırlar: alt alta toplama,
çıkarma, çarpma ve bölme (A4 tam sayfa ya da A5 yarım sayfa), kesirler,
sayıları okuma ve yazma, karşılaştırma, sıralama, tek ve çift sayılar,
yuvarlama, ölçü dönüşümleri. Sayfalar ekranda önizlenir ve varsayılan
yazıcıdan yazdırılır; yan yana işlemler kelime işlemciye aktarılmak üzere
Tarvek.txt metin dosyasına yazılır.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TARVEK_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The libraries the executable links come from dpkg-shlibdeps (with them
# the X11 platform plugin in libqt6gui6, and libcups2, through which it
# prints); what it loads beyond them is named here: Qt's Turkish texts, the
# fonts that stand in for Arial and Comic Sans MS (on the pages the rounded
# face that has every Turkish letter), and the face of the sheet codes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, fonts-liberation, fonts-comic-neue, fonts-quicksand, fonts-inconsolata")
# The side-by-side sheets open in LibreOffice Writer, told their code page,
# when it is there; class lists saved as spreadsheets are read through
# LibreOffice Calc.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer, libreoffice-calc")
include(CPack)

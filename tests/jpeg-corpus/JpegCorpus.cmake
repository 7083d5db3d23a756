# The JPEG test corpus, made once per build tree by MakeCorpus.cmake with the build machine's
# ImageMagick and cjpeg (so the Windows tree makes it too), and made again only when its generator or
# its list of files changes. Gives JPEG_CORPUS_DIR, JPEG_CORPUS_FILES (full paths) and the target
# jpeg_corpus to the codec's tests and the benchmark.
# ImageMagick 7's magick first: on Windows, convert.exe is also a system tool for disks.
find_program(IMAGEMAGICK_CONVERT NAMES magick convert REQUIRED)
find_program(CJPEG cjpeg REQUIRED)

set(JPEG_CORPUS_DIR ${PROJECT_BINARY_DIR}/jpeg-corpus)
set(corpus_list ${CMAKE_CURRENT_LIST_DIR}/CorpusFiles.txt)
set(corpus_maker ${CMAKE_CURRENT_LIST_DIR}/MakeCorpus.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${corpus_list})

file(STRINGS ${corpus_list} corpus_lines REGEX "^[^#]")
set(JPEG_CORPUS_FILES)
foreach(line IN LISTS corpus_lines)
  string(REGEX MATCH "^[^ |]+" name "${line}")
  list(APPEND JPEG_CORPUS_FILES ${JPEG_CORPUS_DIR}/${name})
endforeach()

add_custom_command(OUTPUT ${JPEG_CORPUS_FILES} ${JPEG_CORPUS_DIR}/MANIFEST.txt
  COMMAND ${CMAKE_COMMAND} -DCONVERT=${IMAGEMAGICK_CONVERT} -DCJPEG=${CJPEG} -DFILES=${corpus_list}
          -DOUT=${JPEG_CORPUS_DIR} -P ${corpus_maker}
  DEPENDS ${corpus_list} ${corpus_maker}
  COMMENT "Making the JPEG test corpus" VERBATIM)
add_custom_target(jpeg_corpus DEPENDS ${JPEG_CORPUS_FILES} ${JPEG_CORPUS_DIR}/MANIFEST.txt)

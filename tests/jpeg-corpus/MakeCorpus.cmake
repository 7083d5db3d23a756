# Makes the JPEG test corpus into OUT: one photo-like scene drawn by ImageMagick (smooth sky, textured
# ground and foliage, the hard edges of a house and a fence, sensor grain), scaled down to each photo
# size or, for the tiny sizes, cut out around a window's cross so that even a 5x3 file holds edges;
# then each file of CorpusFiles.txt is encoded from it by cjpeg with its options, and MANIFEST.txt
# lists them with their sizes. With a given ImageMagick the scene comes out the same on every run:
# its random numbers start from a fixed seed and, on one thread, are drawn in a fixed order.
#
#   cmake -DCONVERT=<convert> -DCJPEG=<cjpeg> -DFILES=<CorpusFiles.txt> -DOUT=<folder> -P MakeCorpus.cmake
foreach(variable CONVERT CJPEG FILES OUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "MakeCorpus.cmake needs -D${variable}=...")
  endif()
endforeach()

set(pictures ${OUT}/pictures)
file(REMOVE_RECURSE ${pictures})
file(MAKE_DIRECTORY ${pictures})
# A file dropped from the list must not linger: the tests take every .jpg of the folder.
file(GLOB stale ${OUT}/*.jpg ${OUT}/MANIFEST.txt)
if(stale)
  file(REMOVE ${stale})
endif()

function(run)
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
set(magick ${CONVERT} -limit thread 1)

# The scene, 1600x1200. The tiny files are cut around the cross of the house's left window.
set(window "960,420 1080,560")
set(windowCrossX 1020)
set(windowCrossY 490)
set(fencePosts "")
foreach(x RANGE 20 1580 40)
  string(APPEND fencePosts "line ${x},870 ${x},960 ")
endforeach()
run(${magick} -seed 4711
  "(" -size 1600x520 "gradient:#4a7fc4-#d8e6f2"
    "(" -size 1600x520 plasma:grey40-grey90 -blur 0x18 ")" -compose soft-light -composite ")"
  "(" -size 1600x680 "plasma:#4f7a2c-#9c8e4e" -blur 0x0.7 -modulate 100,55 ")" -append
  -compose over
  -fill "#fff4c0" -draw "circle 250,140 250,210"
  -fill "#b8a890" -draw "rectangle 900,330 1380,760"
  -fill "#7a3b2a" -draw "polygon 860,340 1140,150 1420,340"
  -fill "#2c3e50" -draw "rectangle ${window} rectangle 1200,420 1320,560"
  -fill "#5a3a22" -draw "rectangle 1090,600 1180,760"
  -stroke "#f0f0f0" -strokewidth 3
  -draw "line 960,${windowCrossY} 1080,${windowCrossY} line ${windowCrossX},420 ${windowCrossX},560"
  -draw "line 1200,490 1320,490 line 1260,420 1260,560" -stroke none
  -fill "#3d2a1a" -draw "polygon 380,800 388,420 404,420 414,800"
  "(" -size 400x320 "plasma:#1e4a18-#6a9a38" -blur 0x0.8 -modulate 100,60
    "(" -size 400x320 xc:black -fill white -draw "circle 200,160 200,20 circle 90,210 90,290 circle 310,210 310,290" ")"
    -alpha off -compose copy-opacity -composite ")"
  -geometry +195+200 -compose over -composite
  -stroke "#e8e0d0" -strokewidth 2 -draw "line 0,900 1600,880 line 0,940 1600,925 ${fencePosts}" -stroke none
  "(" -size 1600x1200 radial-gradient:white-grey72 ")" -compose multiply -composite -compose over
  -attenuate 0.6 +noise Gaussian -blur 0x0.6
  -depth 8 ${pictures}/1600x1200.ppm)

file(STRINGS ${FILES} lines REGEX "^[^#]")
set(manifest "")
foreach(line IN LISTS lines)
  string(REPLACE " | " ";" fields "${line}")
  list(GET fields 0 name)
  list(GET fields 1 size)
  list(GET fields -1 encoder)
  set(picture ${pictures}/${size}.ppm)
  if(NOT EXISTS ${picture})
    string(REGEX MATCH "^([0-9]+)x([0-9]+)$" matched ${size})
    if(NOT matched)
      message(FATAL_ERROR "${FILES}: ${name} has no width x height")
    endif()
    if(CMAKE_MATCH_1 GREATER_EQUAL 200)
      run(${magick} ${pictures}/1600x1200.ppm -resize ${size}! ${picture})
    else()
      math(EXPR left "${windowCrossX} - ${CMAKE_MATCH_1} / 2")
      math(EXPR top "${windowCrossY} - ${CMAKE_MATCH_2} / 2")
      run(${magick} ${pictures}/1600x1200.ppm -crop ${size}+${left}+${top} +repage ${picture})
    endif()
  endif()
  string(REGEX REPLACE "^cjpeg " "" options "${encoder}")
  separate_arguments(options UNIX_COMMAND "${options}")
  run(${CJPEG} ${options} -outfile ${OUT}/${name} ${picture})
  file(SIZE ${OUT}/${name} bytes)
  list(REMOVE_AT fields 0)
  list(JOIN fields " | " rest)
  string(APPEND manifest "${name} | ${bytes} | ${rest}\n")
endforeach()
file(WRITE ${OUT}/MANIFEST.txt "${manifest}")
file(REMOVE_RECURSE ${pictures})

# Lays out the folder the zip holds and the installer installs, and the installer's list of the
# files it removes again.
#   cmake -DPROGRAM=zandrevo.exe -DSTAGE=folder -DSOUND_LIBRARY=snd.sdl -DREADME=README.txt
#         -DFONTS=a.ttf;b.otf -DLICENCES=name=file;... -DUNINSTALL_LIST=files.nsh -P StageFolder.cmake
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE}/fonts ${STAGE}/licences)
# The packages carry the program without its debugging information.
execute_process(COMMAND x86_64-w64-mingw32-strip -o ${STAGE}/zandrevo.exe ${PROGRAM} RESULT_VARIABLE stripped)
if(NOT stripped EQUAL 0)
  message(FATAL_ERROR "cannot strip ${PROGRAM}")
endif()
file(COPY ${SOUND_LIBRARY} DESTINATION ${STAGE})
file(COPY ${README} DESTINATION ${STAGE})
file(COPY ${FONTS} DESTINATION ${STAGE}/fonts)
foreach(licence ${LICENCES})
  string(REPLACE "=" ";" pair "${licence}")
  list(GET pair 0 name)
  list(GET pair 1 source)
  configure_file(${source} ${STAGE}/licences/${name}.txt COPYONLY)
endforeach()

# The uninstaller removes exactly what was installed, and the folders once they are empty.
file(GLOB_RECURSE staged RELATIVE ${STAGE} ${STAGE}/*)
list(SORT staged)
set(lines "")
foreach(file ${staged})
  string(REPLACE "/" "\\" windows_name "${file}")
  string(APPEND lines "Delete \"$INSTDIR\\${windows_name}\"\n")
endforeach()
string(APPEND lines "RMDir \"$INSTDIR\\fonts\"\nRMDir \"$INSTDIR\\licences\"\n")
file(WRITE ${UNINSTALL_LIST} "${lines}")

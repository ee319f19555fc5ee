# The application folder: everything the game reads at run time, built from assets/.
#   settings.json                                   copied
#   xml/<name>.bin, xml/animals/<name>.bin          secure packed data files
#   locale/<lang>/strings.mo                        compiled translations
#   db/DBBrambleSprint.db                           the empty saved game, with the settings' key
#   sounds/<library>.lib                            synthesised sound libraries
#   textures/<SD|HD|XHD>/<folder>/<name>.bin        texture packs from the SVG art
#   splash.png, splash-<W>x<H>.png                  the packaged splash picture, and smaller copies
# Every file is its own custom command with its inputs as dependencies, so an unchanged tree
# rebuilds nothing. New sources are found through CONFIGURE_DEPENDS globs.

set(BRAMBLE_ASSETS_DIR ${CMAKE_SOURCE_DIR}/assets)
# Rasterised art on its way into the application folder.
set(_art ${CMAKE_BINARY_DIR}/art)
set(_app ${BRAMBLE_APP_DIR})
set(_appOutputs)
file(MAKE_DIRECTORY ${_app})

find_program(BRAMBLE_MSGFMT msgfmt REQUIRED)
find_program(BRAMBLE_RSVG_CONVERT rsvg-convert REQUIRED)

# --- settings -------------------------------------------------------------------------------
add_custom_command(OUTPUT ${_app}/settings.json
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${BRAMBLE_ASSETS_DIR}/settings.json ${_app}/settings.json
    DEPENDS ${BRAMBLE_ASSETS_DIR}/settings.json)
list(APPEND _appOutputs ${_app}/settings.json)

# --- data files -----------------------------------------------------------------------------
function(bramble_pack_xml source subdir)
    get_filename_component(stem ${source} NAME_WE)
    set(out ${_app}/xml/${subdir}${stem}.bin)
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_app}/xml/${subdir}
        COMMAND $<TARGET_FILE:binpack> pack ${out} --secure ${stem}.xml=${source}
        DEPENDS ${source} binpack
        COMMENT "Packing xml/${subdir}${stem}.bin"
        VERBATIM)
    set(_appOutputs ${_appOutputs} ${out} PARENT_SCOPE)
endfunction()

file(GLOB _dataXml CONFIGURE_DEPENDS ${BRAMBLE_ASSETS_DIR}/xml/*.xml)
file(GLOB _animalXml CONFIGURE_DEPENDS ${BRAMBLE_ASSETS_DIR}/xml/animals/*.xml)
if(NOT EXISTS ${BRAMBLE_ASSETS_DIR}/xml/ui.xml)
    # Until the layouts are written the game gets a layouts file without layouts.
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/ui.xml
        CONTENT "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root/>\n")
    list(APPEND _dataXml ${CMAKE_BINARY_DIR}/generated/ui.xml)
endif()
foreach(source IN LISTS _dataXml)
    bramble_pack_xml(${source} "")
endforeach()
foreach(source IN LISTS _animalXml)
    bramble_pack_xml(${source} "animals/")
endforeach()

# --- translations ---------------------------------------------------------------------------
file(GLOB _poFiles CONFIGURE_DEPENDS ${BRAMBLE_ASSETS_DIR}/locale/*.po)
foreach(source IN LISTS _poFiles)
    get_filename_component(lang ${source} NAME_WE)
    set(out ${_app}/locale/${lang}/strings.mo)
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_app}/locale/${lang}
        COMMAND ${BRAMBLE_MSGFMT} --check-format -o ${out} ${source}
        DEPENDS ${source}
        COMMENT "Compiling locale/${lang}/strings.mo"
        VERBATIM)
    list(APPEND _appOutputs ${out})
endforeach()

# --- database -------------------------------------------------------------------------------
set(_db ${_app}/db/DBBrambleSprint.db)
add_custom_command(OUTPUT ${_db}
    COMMAND $<TARGET_FILE:dbinit> ${_app}
    DEPENDS dbinit ${_app}/settings.json
    COMMENT "Writing db/DBBrambleSprint.db"
    VERBATIM)
list(APPEND _appOutputs ${_db})

# --- sounds ---------------------------------------------------------------------------------
# The libraries are the ones the main configuration's library sounds name; without it, the
# two the game ships with. soundsynth reads the configuration itself; the names are only
# needed here to declare the outputs.
set(_config ${BRAMBLE_ASSETS_DIR}/xml/config.xml)
set(_soundLibraries sounds_music.lib sounds_FX.lib)
set(_soundArgs)
set(_soundDepends soundsynth)
if(EXISTS ${_config})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_config})
    file(READ ${_config} _configText)
    string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" _configText "${_configText}")
    string(REGEX MATCHALL "<sound[ \t\r\n][^>]*type=[\"']library[\"'][^>]*>[^<]*</sound>" _librarySounds
        "${_configText}")
    set(_soundLibraries)
    foreach(sound IN LISTS _librarySounds)
        string(REGEX REPLACE "^<sound[^>]*>[ \t\r\n]*([^<]*[^< \t\r\n])[ \t\r\n]*</sound>$" "\\1" library
            "${sound}")
        if(NOT library MATCHES "\\.lib")
            string(APPEND library ".lib")
        endif()
        list(APPEND _soundLibraries ${library})
    endforeach()
    list(REMOVE_DUPLICATES _soundLibraries)
    set(_soundArgs --config ${_config})
    list(APPEND _soundDepends ${_config})
endif()
set(_soundOutputs)
foreach(library IN LISTS _soundLibraries)
    list(APPEND _soundOutputs ${_app}/sounds/${library})
endforeach()
if(_soundOutputs)
    add_custom_command(OUTPUT ${_soundOutputs}
        COMMAND $<TARGET_FILE:soundsynth> ${_soundArgs} ${_app}/sounds
        DEPENDS ${_soundDepends}
        COMMENT "Synthesising the sound libraries"
        VERBATIM)
    list(APPEND _appOutputs ${_soundOutputs})
endif()

# --- splash picture -------------------------------------------------------------------------
# Drawn at the design size and at the two smaller texture sets' sizes; the entry object takes the
# smallest that covers the device and scales it to cover.
set(_splashSvg ${BRAMBLE_ASSETS_DIR}/art/splash/splash.svg)
if(EXISTS ${_splashSvg})
    foreach(size IN ITEMS 1920x1280 960x640 480x320)
        string(REPLACE "x" ";" _sides ${size})
        list(GET _sides 0 _width)
        list(GET _sides 1 _height)
        if(size STREQUAL "1920x1280")
            set(_splash ${_app}/splash.png)
        else()
            set(_splash ${_app}/splash-${size}.png)
        endif()
        get_filename_component(_splashName ${_splash} NAME)
        set(_drawn ${_art}/splash-${size}.png)
        add_custom_command(OUTPUT ${_splash}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${_art}
            COMMAND ${BRAMBLE_RSVG_CONVERT} --width ${_width} --height ${_height} --format png --output ${_drawn}
                ${_splashSvg}
            COMMAND $<TARGET_FILE:atlaspack> picture ${_drawn} ${_splash}
            DEPENDS ${_splashSvg} atlaspack
            COMMENT "Drawing ${_splashName}"
            VERBATIM)
        list(APPEND _appOutputs ${_splash})
    endforeach()
endif()

# --- texture packs --------------------------------------------------------------------------
# assets/art/<folder>/<atlas>/*.svg, drawn at the XHD size. Each texture set rasterises them at
# its scale, packs them into one sheet and writes the pack. A folder with a skeleton.xml is a
# figure's group: its pack holds "skeleton.xml", "texture.xml" and "texture.atf".
set(_textureSets XHD HD SD)
set(_zoom_XHD 1)
set(_zoom_HD 0.5)
set(_zoom_SD 0.25)

file(GLOB _atlasDirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${BRAMBLE_ASSETS_DIR}/art/*/*)
foreach(dir IN LISTS _atlasDirs)
    if(NOT IS_DIRECTORY ${dir})
        continue()
    endif()
    get_filename_component(atlas ${dir} NAME)
    get_filename_component(folderPath ${dir} DIRECTORY)
    get_filename_component(folder ${folderPath} NAME)
    file(GLOB svgs CONFIGURE_DEPENDS ${dir}/*.svg)
    file(GLOB skeleton CONFIGURE_DEPENDS ${dir}/skeleton.xml)
    if(NOT svgs)
        message(WARNING "assets/art/${folder}/${atlas} holds no SVG picture; no pack is made")
        continue()
    endif()
    list(SORT svgs)
    if(skeleton)
        set(layoutEntry texture.xml)
        set(textureEntry texture.atf)
    else()
        set(layoutEntry ${atlas}.xml)
        set(textureEntry ${atlas}.atf)
    endif()

    foreach(textureSet IN LISTS _textureSets)
        set(work ${_art}/${textureSet}/${folder}/${atlas})
        set(pictures)
        set(pictureArgs)
        foreach(svg IN LISTS svgs)
            get_filename_component(name ${svg} NAME_WE)
            set(png ${work}/${name}.png)
            add_custom_command(OUTPUT ${png}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
                COMMAND ${BRAMBLE_RSVG_CONVERT} --zoom ${_zoom_${textureSet}} --format png --output ${png} ${svg}
                DEPENDS ${svg}
                VERBATIM)
            list(APPEND pictures ${png})
            list(APPEND pictureArgs ${name}=${png})
        endforeach()

        set(layout ${work}.xml)
        set(sheet ${work}.png)
        add_custom_command(OUTPUT ${layout} ${sheet}
            COMMAND $<TARGET_FILE:atlaspack> --layout ${layout} --texture ${sheet} --image-path ${textureEntry}
                --padding 2 --max-size 2048 ${pictureArgs}
            DEPENDS ${pictures} atlaspack
            COMMENT "Packing the ${textureSet} atlas ${folder}/${atlas}"
            VERBATIM)

        set(pack ${_app}/textures/${textureSet}/${folder}/${atlas}.bin)
        set(entries ${layoutEntry}=${layout} ${textureEntry}=${sheet})
        set(setSkeleton)
        if(skeleton)
            # The skeleton is authored at the XHD size too; smaller sets get it scaled.
            if(_zoom_${textureSet} EQUAL 1)
                set(setSkeleton ${skeleton})
            else()
                set(setSkeleton ${work}.skeleton.xml)
                add_custom_command(OUTPUT ${setSkeleton}
                    COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
                    COMMAND $<TARGET_FILE:atlaspack> skeleton ${skeleton} ${setSkeleton} ${_zoom_${textureSet}}
                    DEPENDS ${skeleton} atlaspack
                    VERBATIM)
            endif()
            list(PREPEND entries skeleton.xml=${setSkeleton})
        endif()
        add_custom_command(OUTPUT ${pack}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${_app}/textures/${textureSet}/${folder}
            COMMAND $<TARGET_FILE:binpack> pack ${pack} ${entries}
            DEPENDS ${layout} ${sheet} ${setSkeleton} binpack
            COMMENT "Packing textures/${textureSet}/${folder}/${atlas}.bin"
            VERBATIM)
        list(APPEND _appOutputs ${pack})
    endforeach()
endforeach()

add_custom_target(app_folder ALL DEPENDS ${_appOutputs})

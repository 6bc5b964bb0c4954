# The layers code depends on, lowest first; a file may include only files of its own layer or
# below:
#   0 platform   src/platform/ outside ui/
#   1 models     the record types, the models with change signals and each subsystem's state
#                struct: the files listed in MAROVEX_MODELS
#   2 context    src/context/: the application context and ctx()
#   3 procedures every other file outside a ui/ folder; they may call one another
#   4 windows    every ui/ folder, and the entry point main.cpp
# Within the windows, a subsystem's ui/ folder includes no other subsystem's ui/ folder but the
# widget kit (platform/ui/), except where a window hosts another subsystem's panels:
#   app/ui/ the main window frame hosts every subsystem's windows and panels: Forms, Pool and
#           Pool's parts (its layout, animations, chart actions, start-up and exit)
#   setup/ui/FrmTour hosts the two player panels
#   calcutta/ui/ the Calcutta window hosts the hall's payout grid editor
# Run as a script: cmake -DROOT=<folder holding src/> -P cmake/Layers.cmake. It prints every
# breach and fails when there is one.
cmake_policy(SET CMP0057 NEW)
set(MAROVEX_MODELS
    app/AppState app/FrameState
    calcutta/CalcuttaState
    chart/BracketMath chart/ChartBlink chart/ChartGeometry chart/ChartModel chart/ChartState chart/ChartTables
    chart/PosState
    hall/HallModel hall/PayoutSimulation hall/PayoutTableGrid
    play/PlayState play/ScoreCalcModel play/SimulatorModel play/StatusBoard play/TableModel play/WinConfModel
    players/PlayerCardValues players/PlayerInfoModel players/PlayerList players/PlayerListModel players/DatabaseSearch
    players/PlayersModel players/RegisteredPlayer printing/PrintingState
    records/CalcuttaTable records/HallRecord records/PayoutTable records/PlayerRecord
    records/RecordsState
    records/DrawText records/TourFileName records/TourRecord records/ValueRange
    setup/ControlList setup/PayoutGrid setup/SetupModel setup/SetupSummary)

function(marovex_layer path out)
  string(REGEX REPLACE "\\.(h|cpp)$" "" stem "${path}")
  if(path MATCHES "(^|/)ui/" OR path STREQUAL "main.cpp")
    set(${out} 4 PARENT_SCOPE)
  elseif(path MATCHES "^platform/")
    set(${out} 0 PARENT_SCOPE)
  elseif(path MATCHES "^context/")
    set(${out} 2 PARENT_SCOPE)
  elseif(stem IN_LIST MAROVEX_MODELS)
    set(${out} 1 PARENT_SCOPE)
  else()
    set(${out} 3 PARENT_SCOPE)
  endif()
endfunction()

# The hosts: a file matching the first expression may include the ui/ files matching the second.
set(MAROVEX_UI_HOSTS
    "^app/ui/(Forms|Pool[A-Za-z]*|ChartActions|StartupSequence|ExitDialog)\\.(h|cpp)$" "/ui/"
    "^setup/ui/FrmTour\\.(h|cpp)$" "^players/ui/(PlayerDatabasePanel|RegistrationPanel)\\.h$"
    "^calcutta/ui/" "^hall/ui/PayoutGridEditor\\.h$")

# Whether ui/ file `path` may include ui/ file `target`.
function(marovex_ui_include_allowed path target out)
  set(${out} TRUE PARENT_SCOPE)
  string(REGEX MATCH "^([^/]+)/ui/" from "${path}")
  string(REGEX MATCH "^([^/]+)/ui/" to "${target}")
  if(NOT from OR NOT to OR from STREQUAL to OR to STREQUAL "platform/ui/")
    return()
  endif()
  set(hosts ${MAROVEX_UI_HOSTS})
  while(hosts)
    list(POP_FRONT hosts host hosted)
    if(path MATCHES "${host}" AND target MATCHES "${hosted}")
      return()
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND ROOT)
  set(names platform models context procedures windows)
  file(GLOB_RECURSE files RELATIVE ${ROOT}/src ${ROOT}/src/*.h ${ROOT}/src/*.cpp)
  set(breaches 0)
  foreach(f ${files})
    marovex_layer(${f} from)
    file(STRINGS ${ROOT}/src/${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
      if(NOT EXISTS ${ROOT}/src/${target})
        continue() # generated headers and the file's own moc
      endif()
      marovex_layer(${target} to)
      marovex_ui_include_allowed(${f} ${target} allowed)
      if(NOT allowed)
        message("window breach: ${f} includes ${target}, a window of another subsystem")
        math(EXPR breaches "${breaches} + 1")
      endif()
      if(to GREATER from)
        list(GET names ${from} a)
        list(GET names ${to} b)
        message("layering breach: ${f} (${a}) includes ${target} (${b})")
        math(EXPR breaches "${breaches} + 1")
      endif()
    endforeach()
  endforeach()
  if(breaches GREATER 0)
    message(FATAL_ERROR "${breaches} include(s) break the layers or the hosts of cmake/Layers.cmake")
  endif()
endif()

# Run by the build of zoba's manual page: writes OUTPUT, a help2man include whose
# SUBCOMMANDS section is the help of each subcommand that "ZOBA --help" lists, so the
# page never falls behind the tool.
function(run_help output)
  execute_process(COMMAND ${ZOBA} ${ARGN} --help OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zoba ${ARGN} --help failed: ${status}")
  endif()
  # roff takes a backslash as an escape and a line that starts with a dot as a request.
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "\n\n+" "\n" text "${text}")
  string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" text "\n${text}")
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

run_help(help)
string(REGEX REPLACE ".*\nSubcommands:\n" "" listing "${help}")
string(REGEX MATCHALL "\n  [a-z]+" names "\n${listing}")
set(page "[SUBCOMMANDS]\n")
foreach(name IN LISTS names)
  string(STRIP "${name}" name)
  run_help(text ${name})
  # The first line says what the subcommand is for, the usage line follows; then each
  # argument and option: its name (an option's argument in italics) on a line of its
  # own, its text below. The headings and --help, the same everywhere, are left out.
  string(REGEX REPLACE "^\n([^\n]*)\n" ".SS \"zoba ${name}\"\n\\1\n.PP\n" text "${text}")
  string(REGEX REPLACE "\nUsage: ([^\n]*)" "\n.B \\1" text "${text}")
  string(REGEX REPLACE "\n(Arguments|Options):" "" text "${text}")
  string(REGEX REPLACE "\n  \\\\-h,\\\\-\\\\-help  [^\n]*" "" text "${text}")
  string(REGEX REPLACE "\n  ([^ \n]+) ([A-Z_]+)  +([^\n]*)" "\n.TP\n.BI \"\\1\" \" \\2\"\n.br\n\\3" text "${text}")
  string(REGEX REPLACE "\n  ([^ \n]+)  +([^\n]*)" "\n.TP\n.B \\1\n.br\n\\2" text "${text}")
  string(APPEND page "${text}")
endforeach()
file(WRITE ${OUTPUT} "${page}")

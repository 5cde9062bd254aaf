# Script mode: writes torvane-cli's man page and its bash completion from the program's own
# help, so that neither can drift from the options it takes.
#   cmake -DCLI=path/to/torvane-cli -DVERSION=x.y -DMAN_PAGE=out.1 -DCOMPLETION=out.bash -P CliHelpPages.cmake

function(cli_help out)
  execute_process(COMMAND ${CLI} ${ARGN} --help OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CLI} ${ARGN} --help failed: ${status}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# roff reads a backslash, and a line that begins with a dot or a quote, as its own.
function(roff_lines out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

cli_help(top)
string(REGEX MATCH "Subcommands:\n(( +[a-z]+ [^\n]*\n)+)" _ "${top}")
string(REPLACE "\n" ";" lines "${CMAKE_MATCH_1}")
set(subcommands "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  ([a-z]+) ")
    list(APPEND subcommands "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT subcommands)
  message(FATAL_ERROR "No subcommands in the help of ${CLI}")
endif()

# The man page: the summary line as its name, the help as its description, and a section
# for each subcommand's help.
string(REGEX MATCH "^[^\n]*" summary "${top}")
string(REGEX REPLACE "^Torvane: " "" summary "${summary}")
roff_lines(summary "${summary}")
roff_lines(description "${top}")
set(page ".TH TORVANE\\-CLI 1 \"\" \"torvane\\-cli ${VERSION}\" \"User Commands\"\n")
string(APPEND page ".SH NAME\ntorvane\\-cli \\- ${summary}\n.SH DESCRIPTION\n.nf\n${description}.fi\n.SH COMMANDS\n")
set(completion_cases "")
foreach(name IN LISTS subcommands)
  cli_help(help ${name})
  # The exit statuses close every help; the page says them once.
  string(REGEX REPLACE "\nExit status:.*$" "\n" help "${help}")
  roff_lines(body "${help}")
  string(APPEND page ".SS ${name}\n.nf\n${body}.fi\n")
  string(REGEX MATCHALL "--[a-z][a-z-]*" options "${help}")
  list(REMOVE_DUPLICATES options)
  list(JOIN options " " options)
  string(APPEND completion_cases "    ${name}) options=\"-h ${options}\" ;;\n")
endforeach()
file(WRITE "${MAN_PAGE}" "${page}")

cli_help(find_help find)
string(REGEX MATCH "\nKinds: ([^\n]*)" _ "${find_help}")
string(REPLACE "," "" kinds "${CMAKE_MATCH_1}")
cli_help(compare_help compare)
string(REGEX MATCH "format: ([a-z, ]+) or ([a-z]+)" _ "${compare_help}")
string(REPLACE "," "" formats "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
list(JOIN subcommands " " subcommand_words)
list(JOIN subcommands "|" subcommands_pattern)
file(WRITE "${COMPLETION}" "# bash completion for torvane-cli, written from its help.
_torvane_cli() {
  local current=\${COMP_WORDS[COMP_CWORD]} previous=\${COMP_WORDS[COMP_CWORD-1]}
  local command=\"\" word options
  for word in \"\${COMP_WORDS[@]:1:COMP_CWORD-1}\"; do
    case \"\$word\" in
      ${subcommands_pattern}) command=\$word; break ;;
    esac
  done
  if [ -z \"\$command\" ]; then
    COMPREPLY=(\$(compgen -W \"${subcommand_words} --help --version\" -- \"\$current\"))
    return
  fi
  case \"\$previous\" in
    --kinds)
      # A comma-separated list: the kinds typed so far stay, the last one is completed.
      local typed=\"\"
      [[ \$current == *,* ]] && typed=\${current%,*},
      COMPREPLY=(\$(compgen -P \"\$typed\" -W \"${kinds}\" -- \"\${current##*,}\")); return ;;
    --format) COMPREPLY=(\$(compgen -W \"${formats}\" -- \"\$current\")); return ;;
  esac
  case \"\$command\" in
${completion_cases}  esac
  if [[ \$current == -* ]]; then
    COMPREPLY=(\$(compgen -W \"\$options\" -- \"\$current\"))
  else
    COMPREPLY=(\$(compgen -f -- \"\$current\"))
  fi
}
complete -o filenames -F _torvane_cli torvane-cli
")

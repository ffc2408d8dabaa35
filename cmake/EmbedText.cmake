# zz_embed_file(TARGET VARIABLE NAMESPACE FILE): compiles FILE's bytes into TARGET as
#   namespace NAMESPACE { extern const std::string_view VARIABLE; }
# so that readable sources in assets/ become data of the program at build time.
set(ZZ_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedFileScript.cmake)

function(zz_embed_file target variable namespace file)
  get_filename_component(abs ${file} ABSOLUTE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${variable}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${abs} -DOUTPUT=${out} -DVARIABLE=${variable}
            -DNAMESPACE=${namespace} -P ${ZZ_EMBED_SCRIPT}
    DEPENDS ${abs} ${ZZ_EMBED_SCRIPT}
    COMMENT "Embedding ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

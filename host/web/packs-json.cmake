# Writes vernolia-packs.json (cmake -P): what the page downloads before the game starts and after,
# with the sizes its progress counts against.
#   WASM: vernolia.wasm   PACK: the packs' folder (title.js.metadata, rest.js.metadata)   OUT: the JSON
file(SIZE "${WASM}" wasm_bytes)
set(text "{\"wasm\": {\"file\": \"vernolia.wasm\", \"bytes\": ${wasm_bytes}}")
foreach(pack title rest)
  file(READ "${PACK}/${pack}.js.metadata" index)
  string(APPEND text ",\n \"${pack}\": {\"file\": \"vernolia-${pack}.data\", \"index\": ${index}}")
endforeach()
file(WRITE "${OUT}" "${text}}\n")

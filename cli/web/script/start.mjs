// The program's start. This module is the page's first script, run before
// the program's own: the program reads the Module object below as it loads.

/* global brindlemaxWasm */

// The program's WebAssembly travels inside its script, in base64, as the
// comment in brindlemaxWasm's body (ui/web/WasmInComment.cmake). The page's
// worker starts the program with it too: runs.mjs puts this function's text
// into the worker, so it uses nothing but the globals of a page or worker.
export function instantiateProgram(imports, receive) {
  const source = brindlemaxWasm.toString();
  const text = source.substring(source.indexOf("/*") + 2, source.lastIndexOf("*/"));
  const bytes = Uint8Array.from(atob(text), function (c) { return c.charCodeAt(0); });
  WebAssembly.instantiate(bytes, imports).then(
      function (result) { receive(result.instance, result.module); },
      function (reason) { console.error("The program could not start: " + reason); });
  return {};
}

// A var, not a let: the program's script declares "var Module" again and
// takes this object as its own, which a global let would forbid. The page
// (page.mjs) says what runs once the program has started.
export var Module = {instantiateWasm: instantiateProgram};

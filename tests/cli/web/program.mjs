// The page's program under node, started as the page's worker starts it:
// the worker's own script (runs.mjs's workerSource) run in a context of its
// own, with the few globals of a worker that the program reads. The
// program's script is the web build's brindlemax-codes.js, named by the
// BRINDLEMAX_CODES_SCRIPT environment variable (the tests' CMakeLists.txt
// sets it).
import {readFileSync} from "node:fs";
import vm from "node:vm";

import {workerSource} from "../../../cli/web/script/runs.mjs";

// Resolves to {Module, posted, send(data)}: the program's Module, the
// messages the worker posted ([message, transfer list] each) and send,
// which hands the worker a message as the page's postMessage does and
// returns what it posts in answer.
export function startWorker() {
  const script = process.env.BRINDLEMAX_CODES_SCRIPT;
  if (!script)
    throw new Error("BRINDLEMAX_CODES_SCRIPT names no brindlemax-codes.js of the web build");
  const programText = readFileSync(script, "utf8");
  return new Promise(function (resolve, reject) {
    const posted = [];
    const context = vm.createContext({
      atob, console, TextDecoder, TextEncoder, setTimeout, clearTimeout,
      importScripts() {}, self: {location: {href: "file://" + script}},
      postMessage(message, transfer) {
        posted.push([message, transfer]);
        if (posted.length === 1)
          resolve({
            Module: context.Module, posted,
            send(data) {
              const before = posted.length;
              context.onmessage({data});
              return posted.slice(before);
            },
          });
      },
    });
    try {
      vm.runInContext(workerSource(programText), context, {filename: "worker.js"});
    } catch (error) {
      reject(error);
    }
  });
}

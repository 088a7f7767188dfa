// The runs of the program: in the page, or in a Web Worker of its own for
// a large table, so that the page stays responsive.

import {byId} from "./dom.mjs";
import {Module, instantiateProgram} from "./start.mjs";

// The program reads a table of more bytes than this (the learning box's or
// the --table file) in the worker: a megabyte takes it most of a second.
export const largestTableOnPage = 64 * 1024;

// Writes the files into the program's in-memory file system, then runs each
// argument list in turn: a run the program refuses (status 2 or more) ends
// them. A run {picture: args} is the picture's (Module.picture), and one
// {table: args} the table in force's (Module.tableInForce); neither ends
// the runs. The worker runs it too, from its text: it uses nothing but its
// arguments.
export function runAll(program, files, runs) {
  for (const file of files)
    program.FS.writeFile(file.name, file.bytes);
  const results = [];
  for (const args of runs) {
    if (args.picture || args.table) {
      results.push(args.picture ? program.picture(args.picture) : program.tableInForce(args.table, null));
      continue;
    }
    const result = program.run(args);
    results.push(result);
    if (result.status >= 2)
      break;
  }
  return results;
}

// The worker's answer to a job, {files, runs}: runAll's results, their
// output bytes handed over rather than copied. Its text goes into the
// worker, where Module is the worker's program.
function workerRuns(event) {
  const results = runAll(Module, event.data.files, event.data.runs).map(function (r) {
    return Object.assign({}, r);
  });
  postMessage(results, results.filter(function (r) { return r.output; }).map(function (r) { return r.output.buffer; }));
}

// The worker's script: the program's (programText) started as the page
// starts it, posting null once it has started and then answering each
// job's message with workerRuns.
export function workerSource(programText) {
  return instantiateProgram.toString() + "\n" + runAll.toString() + "\n" +
      "var Module = {instantiateWasm: instantiateProgram, onRuntimeInitialized: function () { postMessage(null); }};\n" +
      programText + "\nonmessage = " + workerRuns.toString() + ";\n";
}

// Each update is one generation; the worker's answers for an older one are
// dropped.
let generation = 0;
let worker = null;
let workerBusy = false;
let workerJob = null;
let nextWorkerJob = null;

// A new update: what older ones asked of the worker is no longer wanted.
export function newGeneration() {
  ++generation;
  nextWorkerJob = null;
}

function startWorker() {
  const url = URL.createObjectURL(new Blob([workerSource(byId("program").text)], {type: "text/javascript"}));
  worker = new Worker(url);
  URL.revokeObjectURL(url);
  // Busy until the program has started: its first message.
  workerBusy = true;
  worker.onmessage = function (event) {
    const job = workerJob;
    workerJob = null;
    workerBusy = false;
    if (nextWorkerJob) {
      sendToWorker(nextWorkerJob);
      nextWorkerJob = null;
    }
    if (job && job.generation === generation)
      job.answer(event.data);
  };
  worker.onerror = function (event) {
    byId("busy").hidden = true;
    byId("error").textContent = "The page could not run the program in a worker: " + event.message;
  };
}

// Only the newest job waits while the worker is busy: an older one would be
// answered for nothing.
function sendToWorker(job) {
  if (!worker)
    startWorker();
  if (workerBusy) {
    nextWorkerJob = job;
    return;
  }
  workerBusy = true;
  workerJob = job;
  worker.postMessage({files: job.files, runs: job.runs});
}

export function tableIsLarge(files) {
  return files.some(function (f) { return f.bytes.length > largestTableOnPage; });
}

// Runs the argument lists in the page, or in the worker for a large table;
// answer(results) in both. Returns whether it was answered already.
export function runProgram(runs, files, answer) {
  if (tableIsLarge(files)) {
    sendToWorker({generation: generation, files: files, runs: runs, answer: answer});
    return false;
  }
  answer(runAll(Module, files, runs));
  return true;
}

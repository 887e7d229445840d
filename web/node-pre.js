// The game under node: the environment reaches getenv (the pack's folder,
// the data folder), as it does natively.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  for (var k in process.env) ENV[k] = process.env[k];
});

// Preloaded into the game under node (node -r): notes every file it opens,
// in order, into the file named by PLAYDESK_OPEN_LOG.
"use strict";
const fs = require("fs");
const opened = [];
const open = fs.openSync;
fs.openSync = function (path) {
  opened.push(String(path));
  return open.apply(this, arguments);
};
process.on("exit", () => fs.writeFileSync(process.env.PLAYDESK_OPEN_LOG, opened.join("\n") + "\n"));

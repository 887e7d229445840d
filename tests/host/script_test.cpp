// The script, trace and dump interface as testers outside the repository use
// it: through the real program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "host/script.h"
#include "host_support.h"

using namespace hosttest;

namespace {

// One expected trace event for findFrom to look for. An empty field matches on the event's name
// alone, and value is then ignored. When the trace holds a number in that field, value must be
// text std::stod can read, or it throws.
struct Step {
  std::string ev;
  std::string field;
  std::string value;  // as written in the trace line
};

// Index of the first line at or after `from` that holds the event.
size_t findFrom(const std::vector<Json>& events, size_t from, const Step& s) {
  // The first match wins, and the scan includes `from` itself, so a caller that wants the next
  // match passes the last index plus one.
  for (size_t i = from; i < events.size(); ++i) {
    const Json& e = events[i];
    if (e["ev"].s != s.ev) continue;
    if (s.field.empty()) return i;
    const Json& v = e[s.field];
    // Only strings and booleans are really compared through this text. A number's text is built
    // too, but the branch below compares numbers by value.
    std::string shown = v.kind == Json::Kind::String ? v.s
                        : v.kind == Json::Kind::Bool ? (v.b ? "true" : "false")
                                                     : std::to_string(v.n);
    // Numbers match within 1e-6 and not as text: std::to_string(0.01) gives "0.010000", which
    // would never equal the "0.01" a Step is written with.
    if (v.kind == Json::Kind::Number) {
      if (std::abs(v.n - std::stod(s.value)) < 1e-6) return i;
    } else if (shown == s.value) {
      return i;
    }
  }
  // npos is no usable index, so a caller compares the result with it before indexing into events.
  return std::string::npos;
}

// Parses one JSON value per line and keeps the file's order, so a lower index means an earlier
// line. The order checks built on findFrom rest on this.
std::vector<Json> readTrace(const std::string& path) {
  std::vector<Json> out;
  for (auto& line : readLines(path)) out.push_back(parseJson(line));
  return out;
}

}  // namespace

// Runs one visit from the title to the hub and back, then checks the trace three ways: the form
// and time of every line, the order of the expected events, and the ratio stored for the banner.
TEST(Script, TitleHubAndBackLeaveTheDocumentedTraceInOrder) {
  TempDir tmp;
  writeFile(tmp / "s.txt",
            "# title, hub, back\n"
            "wait 1.5\n"
            "tap 512 234   # Play\n"
            "wait 1.5\n"
            "banner 0.1\n"
            "background\n"
            "foreground\n"
            "key back\n"
            "wait 0.2\n"
            "quit\n"
            "tap 1 1\n");  // after quit: never run
  Outcome r = runProgram({"--headless", "--data", tmp / "data", "--seed", "3", "--script", tmp / "s.txt", "--trace",
                      tmp / "trace.jsonl"});
  ASSERT_EQ(r.code, 0) << r.err;

  std::vector<Json> events = readTrace(tmp / "trace.jsonl");
  ASSERT_FALSE(events.empty());
  double t = 0;
  for (auto& e : events) {
    // order holds a line's keys as they were written. A line with fewer than two keys yields ""
    // and fails here instead of reading past the end.
    ASSERT_EQ(e.order.size() >= 2 ? e.order[0] + "," + e.order[1] : "", "t,ev") << "every line starts with t and ev";
    // Equal times pass, since several events may share one moment; only a step backwards fails.
    EXPECT_GE(e["t"].n, t) << "game time never runs backwards";
    t = e["t"].n;
  }
  // These must appear in this order, but other events may lie between them, so a new trace line
  // elsewhere does not break the test. A Step's value is compared with the one field it names; the
  // line's other fields are not looked at.
  const std::vector<Step> expected = {
      {"music", "file", "bg_dark cartoon.mp3"},
      {"music_volume", "v", "0.01"},
      {"effect", "file", "TitleSound.mp3"},  // set-up runs when the scene is made
      {"scene", "name", "Main_Screen"},
      {"effect", "file", "btn_tap.mp3"},
      {"host", "method", "showBanner"},
      {"scene", "name", "Main_Level"},
      {"store", "key", "AdScale"},
      {"store_flush", "", ""},
      {"store", "key", "AdScaleRatio"},
      {"music_pause", "", ""},
      {"effects_pause_all", "", ""},
      {"music_resume", "", ""},
      {"effects_resume_all", "", ""},
      {"effects_stop_all", "", ""},
      {"music_stop", "", ""},
      {"effect", "file", "btn_tap.mp3"},
      {"scene", "name", "Main_Screen"},
  };
  size_t at = 0;
  for (auto& step : expected) {
    size_t found = findFrom(events, at, step);
    ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << step.ev << " " << step.value;
    // Moving past the match keeps one trace line from serving two steps. btn_tap.mp3 and
    // Main_Screen are each listed twice and so need two separate lines.
    at = found + 1;
  }
  EXPECT_EQ(events.back()["ev"].s, "scene") << "nothing ran after quit";
  // The result of findFrom is used as an index unchecked. That holds only because the loop above
  // has already asserted that an AdScaleRatio store is in the trace.
  const Json& ratio = events[findFrom(events, 0, {"store", "key", "AdScaleRatio"})]["value"];
  // The stored value may be traced as a string or as a number, so both are read. The script's
  // "banner 0.1" makes h 0.1, and 1 - 0.1 is the 0.9 expected.
  EXPECT_NEAR(ratio.kind == Json::Kind::String ? std::stod(ratio.s) : ratio.n, 0.9, 1e-6) << "1 - h on a 4:3 frame";
}

TEST(Script, MalformedLineStopsWithItsNumberAndKeepsTheTrace) {
  TempDir tmp;
  writeFile(tmp / "s.txt", "wait 0.1\n\n# fine so far\ntap 10\ntap 512 234\n");
  Outcome r = runProgram({"--headless", "--data", tmp / "data", "--script", tmp / "s.txt", "--trace", tmp / "t.jsonl"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("s.txt:4:"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("tap X Y"), std::string::npos) << r.err;
  std::vector<Json> events = readTrace(tmp / "t.jsonl");
  EXPECT_NE(findFrom(events, 0, {"scene", "name", "Main_Screen"}), std::string::npos) << "the trace so far is kept";
  EXPECT_EQ(findFrom(events, 0, {"effect", "file", "btn_tap.mp3"}), std::string::npos) << "line 5 never ran";
}

// The two paths fail at different points. On Linux a folder can be opened for reading and gives an
// error only when read, so a check on opening alone would let it pass as an empty script.
TEST(Script, AFolderOrAMissingFileIsNoScript) {
  TempDir tmp;
  for (const std::string& path : {tmp.path.string(), tmp / "missing.txt"}) {
    Outcome r = runProgram({"--headless", "--data", tmp / "data", "--script", path});
    EXPECT_EQ(r.code, 2) << path;
    EXPECT_NE(r.err.find("cannot read the script"), std::string::npos) << r.err;
  }
}

TEST(Script, AShotReplacesOnlyAPlainFileAndWritesThroughALink) {
  TempDir tmp;
  ASSERT_EQ(mkfifo((tmp / "fifo").c_str(), 0644), 0);
  // The target starts empty, so its size at the end can come only from the shot.
  writeFile(tmp / "target.png", "");
  std::filesystem::create_symlink(tmp / "target.png", tmp / "link.png");
  // The refused shot comes first, so the second one also shows that the script carries on after
  // the warning.
  writeFile(tmp / "s.txt", "shot " + tmp / "fifo" + "\nshot " + tmp / "link.png" + "\n");
  Outcome r = runProgram({"--headless", "--data", tmp / "data", "--script", tmp / "s.txt"});
  EXPECT_EQ(r.code, 0) << "a refused shot is a warning: " << r.err;
  EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::is_fifo(tmp / "fifo"));
  // Renaming a finished file onto link.png itself would replace the link with a plain file and
  // leave the target empty.
  EXPECT_TRUE(std::filesystem::is_symlink(tmp / "link.png"));
  EXPECT_GT(std::filesystem::file_size(tmp / "target.png"), 1000u) << "the frame went to the link's target";
}

// A dump is written as a shot is: never into a pipe (which would hold the
// script up), a link's target replaced, and a file replaced whole, not cut
// and rewritten in place (another name of the old file keeps the old text).
TEST(Script, ADumpIsWrittenAsAShotIs) {
  TempDir tmp;
  ASSERT_EQ(mkfifo((tmp / "fifo").c_str(), 0644), 0);
  writeFile(tmp / "target.json", "old");
  std::filesystem::create_symlink(tmp / "target.json", tmp / "link.json");
  writeFile(tmp / "plain.json", "old");
  // Both names refer to the same file on disk. Cutting and rewriting plain.json in place would
  // change what other-name.json reads, while putting a new file under the name plain.json leaves
  // the old text here.
  std::filesystem::create_hard_link(tmp / "plain.json", tmp / "other-name.json");
  writeFile(tmp / "s.txt", "dump " + tmp / "fifo" + "\ndump " + tmp / "link.json" + "\ndump " + tmp / "plain.json" +
                               "\n");
  Outcome r = runProgram({"--headless", "--data", tmp / "data", "--script", tmp / "s.txt"}, 120);
  // Opening a pipe for writing normally waits until something reads it, and nothing here does. The
  // run therefore gets a limit, and a hang ends as kTimedOut.
  ASSERT_NE(r.code, kTimedOut) << "stuck on the pipe: " << r.err;
  EXPECT_EQ(r.code, 0) << "a refused dump is a warning: " << r.err;
  EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::is_fifo(tmp / "fifo"));
  EXPECT_TRUE(std::filesystem::is_symlink(tmp / "link.json"));
  // The old text has no such key, whereas every node of a dump has one, so finding it shows that
  // new content arrived.
  EXPECT_NE(readFile(tmp / "target.json").find("\"children\""), std::string::npos) << "the dump went to the link's target";
  EXPECT_NE(readFile(tmp / "plain.json").find("\"children\""), std::string::npos);
  EXPECT_EQ(readFile(tmp / "other-name.json"), "old");
}

TEST(Script, TapsInTheBackgroundAreDroppedNotReplayedOnReturn) {
  TempDir tmp;
  std::string script = "wait 1.5\nbackground\n";
  // The tap lands where the first test taps Play. Thousands of inputs make a queue that is kept
  // and replayed on return hard to miss.
  for (int i = 0; i < 2000; ++i) script += "tap 512 234\nkey back\n";  // Play, and the back key
  // The wait after the return gives any input held back time to act and leave its events in the
  // trace.
  script += "foreground\nwait 0.5\n";
  writeFile(tmp / "s.txt", script);
  Outcome r = runProgram({"--headless", "--data", tmp / "data", "--script", tmp / "s.txt", "--trace", tmp / "t.jsonl"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<Json> events = readTrace(tmp / "t.jsonl");
  EXPECT_EQ(findFrom(events, 0, {"effect", "file", "btn_tap.mp3"}), std::string::npos);
  EXPECT_EQ(findFrom(events, 0, {"scene", "name", "Main_Level"}), std::string::npos);
  EXPECT_EQ(findFrom(events, 0, {"host", "method", "showExitDialog"}), std::string::npos);
}

// Checks parseLine directly, without running the program: which lines it takes, what form it asks
// for when it refuses one, and how it quotes a bad line.
TEST(Script, ParserNamesWhatItExpected) {
  struct Case {
    const char* line;
    // Only a part of the message has to match, so "drag X1" is enough for the drag form.
    const char* expected;  // "" when the line is fine
  };
  // The limits are tried from both sides: 100000 passes as a coordinate and 100001 fails, a wait
  // of 3600 passes and 3600.5 fails, and a drag may take 0 seconds but not -1.
  const Case cases[] = {
      {"tap 1 2", ""},
      {"  drag 1 2 3 4 0.5  # comment", ""},
      {"key back", ""},
      {"key 4", ""},
      {"key left", ""},
      {"key backtab", ""},
      {"key digit9", ""},
      {"hold space", ""},
      {"release space", ""},
      {"key digit0", "key NAME"},
      {"key Left", "key NAME"},
      {"hold back", "hold NAME"},
      {"hold", "hold NAME"},
      {"release enter now", "release NAME"},
      {"shot out dir/a b.png", ""},
      {"# only a comment", ""},
      {"wait", "wait S"},
      {"wait -1", "wait S"},
      {"wait soon", "wait S"},
      {"tap 1", "tap X Y"},
      {"tap 1 2 3", "tap X Y"},
      {"move 1 nan", "move X Y"},
      {"drag 1 2 3 4", "drag X1 Y1 X2 Y2 S"},
      {"key", "key NAME"},
      {"key 1.5", "key NAME"},
      {"shot", "shot FILE"},
      {"background now", "background"},
      {"jump 1 2", "expected a command"},
      // Numbers a run could not honour: out of bounds, not finite, not decimal.
      {"tap -100000 100000", ""},
      {"wait 3600", ""},
      {"drag 0 0 1 1 0", ""},
      {"tap 100001 0", "tap X Y"},
      {"down 0 -1e300", "down X Y"},
      {"move inf 0", "move X Y"},
      {"up 0x10 5", "up X Y"},
      {"tap 1e999 0", "tap X Y"},
      {"wait 1e300", "wait S"},
      {"wait 1e12", "wait S"},
      {"wait 3600.5", "wait S"},
      {"wait -0.1", "wait S"},
      {"wait nan", "wait S"},
      {"wait 0x1p4", "wait S"},
      {"drag 0 0 1 1 -1", "drag X1"},
      {"drag 0 0 1 1 1e9", "drag X1"},
      {"drag 0 0 1e6 1 1", "drag X1"},
      {"banner 1e9", "banner H"},
  };
  for (auto& c : cases) {
    host::ParsedLine p = host::parseLine(c.line);
    if (*c.expected == 0) {
      EXPECT_TRUE(p.error.empty()) << c.line << ": " << p.error;
    } else {
      // A refused line leaves command empty, so a caller must test it before reading through it.
      EXPECT_FALSE(p.command) << c.line;
      EXPECT_NE(p.error.find(c.expected), std::string::npos) << c.line << ": " << p.error;
    }
  }
  // A shot's file name may hold spaces: "out dir/a b.png" stays one name and is not split into
  // words.
  EXPECT_EQ(host::parseLine("shot out dir/a b.png").command->file, "out dir/a b.png");
  // What the message echoes of a bad line: short, and whole to its end.
  struct Echo {
    const char* what;
    std::string line;
    const char* shows;
  };
  // The count covers the whole line: 4 characters of "tap " and 1048576 sevens make 1048580. The
  // strings with a NUL are given an explicit length because std::string would otherwise stop at
  // the first NUL.
  const Echo echoes[] = {
      {"a megabyte line", "tap " + std::string(1 << 20, '7'), "(1048580 characters)"},
      {"a NUL in the numbers", std::string("tap 1\0 2", 9), "\\x00"},
      {"a NUL in a file name", std::string("shot a\0b.png", 12), "\\x00"},
      {"an escape in the command", "\x1b[2Jtap 1 2", "\\x1b"},
  };
  for (const Echo& e : echoes) {
    host::ParsedLine p = host::parseLine(e.line);
    EXPECT_FALSE(p.command) << e.what;
    EXPECT_LT(p.error.size(), 200u) << e.what;
    EXPECT_NE(p.error.find(e.shows), std::string::npos) << e.what << ": " << p.error;
    // A raw NUL would cut the message short wherever it is printed as a C string, so it has to
    // appear escaped.
    EXPECT_EQ(p.error.find('\0'), std::string::npos) << e.what;
  }
  EXPECT_EQ(host::parseLine("key back").command->code, 6);
  EXPECT_FALSE(host::parseLine("key back").command->stroke);
  EXPECT_EQ(host::parseLine("key digit3").command->code, 10);
  // stroke tells two kinds of key command apart: enter sets it and back does not, though both are
  // written "key NAME".
  EXPECT_TRUE(host::parseLine("key enter").command->stroke);
}

// Keys alone from the title into the hub and an activity.
TEST(Script, NamedKeysPlayWithoutATouch) {
  TempDir tmp;
  writeFile(tmp / "s.txt",
            "wait 1.5\n"
            "key tab   # the highlight shows, on Play\n"
            "key enter\n"
            "wait 1.5   # on the hub it starts on the first thumbnail\n"
            "hold space\nwait 0.1\nrelease space\n"
            "wait 1.5\n"
            "shot " + (tmp / "lesson.png") + "\n");
  Outcome r = runInProcess(
      {"--headless", "--data", tmp / "data", "--trace", tmp / "t.jsonl", "--script", tmp / "s.txt"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> scenes;
  for (const Json& e : readTrace(tmp / "t.jsonl"))
    if (e["ev"].s == "scene") scenes.push_back(e["name"].s);
  // The whole list is compared, so an extra scene or a repeated one fails as well as a missing
  // one.
  EXPECT_EQ(scenes, (std::vector<std::string>{"Main_Screen", "Main_Level", "Abc"}));
}

TEST(Script, DumpHasTheDocumentedFieldsOnEveryNode) {
  TempDir tmp;
  writeFile(tmp / "s.txt", "wait 1.5\ndump " + (tmp / "scene.json") + "\nshot " + (tmp / "title.png") + "\n");
  Outcome r = runInProcess({"--headless", "--data", tmp / "data", "--script", tmp / "s.txt"});
  ASSERT_EQ(r.code, 0) << r.err;
  Json root = parseJson(readFile(tmp / "scene.json"));
  EXPECT_EQ(root["type"].s, "scene");

  // Keys that each node must have. Whatever a node has beyond these is gathered in extra and must
  // be exactly "picture" for a sprite, "text" for a label and nothing for other types.
  const std::set<std::string> always = {"type", "tag", "x", "y", "box", "scale", "rotation", "opacity",
                                        "color", "visible", "z", "actions", "children"};
  int sprites = 0;
  bool background = false;
  // A std::function, not a plain lambda, because check calls itself by name for each child.
  std::function<void(const Json&)> check = [&](const Json& n) {
    std::set<std::string> keys(n.order.begin(), n.order.end());
    std::set<std::string> extra;
    for (auto& k : keys)
      if (!always.count(k)) extra.insert(k);
    for (auto& k : always) EXPECT_TRUE(keys.count(k)) << n["type"].s << " lacks " << k;
    if (n["type"].s == "sprite") {
      ++sprites;
      EXPECT_EQ(extra, std::set<std::string>{"picture"});
      if (n["picture"].s == "Main_Bg.png") {
        background = true;
        EXPECT_NEAR(n["x"].n, 512, 1e-3);
        EXPECT_NEAR(n["y"].n, 384, 1e-3);
        EXPECT_EQ(n["box"].items.size(), 4u);
        // The box is left, bottom or top, width, height: a 1366 wide picture centred at 512 starts
        // at 512 - 683 = -171.
        EXPECT_NEAR(n["box"].items[0].n, -171, 1) << "wider than the window, centred";
        EXPECT_NEAR(n["box"].items[2].n, 1366, 1) << "covers a squeezed wide screen too";
      }
    } else if (n["type"].s == "label") {
      EXPECT_EQ(extra, std::set<std::string>{"text"});
    } else {
      EXPECT_TRUE(extra.empty()) << n["type"].s;
    }
    EXPECT_EQ(n["scale"].items.size(), 2u);
    EXPECT_EQ(n["color"].items.size(), 3u);
    EXPECT_EQ(n["visible"].kind, Json::Kind::Bool);
    for (auto& c : n["children"].items) check(c);
  };
  check(root);
  EXPECT_TRUE(background);
  // Guards against a nearly empty dump, which would pass the per-node checks with little to check.
  EXPECT_GE(sprites, 5);
  // Asserted, not just expected, because the next line reads the first child.
  ASSERT_EQ(root["children"].items.size(), 1u);
  EXPECT_EQ(root["children"].items[0]["type"].s, "layer");
  EXPECT_GT(readFile(tmp / "title.png").size(), 1000u) << "shot wrote the frame";
}

// The switch starts off with --mute, else on: one left off in the settings
// by an earlier run is not kept (only the page keeps it between visits).
TEST(Script, MuteStartsWithTheSoundSwitchOff) {
  // One start of the program: the flag, what an earlier run left in the settings, and the state
  // the switch must show. In the rows, off follows mute whatever is stored.
  struct Row {
    const char* what;
    bool mute;
    const char* stored;  // the settings file's lines after its first
    bool off;
  };
  const Row rows[] = {
      {"--mute", true, "", true},
      {"--mute, switched on when the last run ended", true, "b\tMuted\t0\n", true},
      {"no --mute, switched off when the last run ended", false, "b\tMuted\t1\n", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempDir tmp;
    writeFile(tmp / "s.txt", "wait 0.5\ndump " + (tmp / "scene.json") + "\n");
    std::filesystem::create_directories(tmp.path / "data");
    // The settings are written before the program starts, so it finds them as if an earlier run
    // had saved them.
    writeFile(tmp / "data/playdesk.store", std::string("playdesk-store 1\n") + row.stored);
    std::vector<std::string> args = {"--headless", "--data", tmp / "data", "--script", tmp / "s.txt",
                                     "--trace", tmp / "t.jsonl"};
    if (row.mute) args.push_back("--mute");
    Outcome r = runInProcess(args);
    ASSERT_EQ(r.code, 0) << r.err;
    std::string scene = readFile(tmp / "scene.json");
    // The switch is read from the picture named in the dump, which is what a player would see.
    EXPECT_NE(scene.find(row.off ? "Button_Sound_OFF.png" : "Button_Sound_ON.png"), std::string::npos);
    // The trace checks below are for a muted start only; with the sound on, no zero volume is
    // expected.
    if (!row.off) continue;
    std::vector<Json> events = readTrace(tmp / "t.jsonl");
    size_t title = findFrom(events, 0, {"scene", "name", "Main_Screen"});
    ASSERT_NE(title, std::string::npos);
    // The search starts at the title's scene line, so a volume set earlier, during set-up, does
    // not count.
    EXPECT_NE(findFrom(events, title, {"music_volume", "v", "0"}), std::string::npos);
    EXPECT_NE(findFrom(events, title, {"effects_volume", "v", "0"}), std::string::npos);
  }
}

#pragma once
// The toy-computer lesson: a monitor showing the current item's picture and
// name above a grid of item buttons. Pressing a button says the item and
// shows the button pressed; lifting the finger puts the item on the monitor
// with a pop. The seven lessons are this one machine, each fed its own table.
#include <string>
#include <vector>

#include "shell/ScreenLayer.h"

struct LessonTable {
  // Resource patterns; "%d" stands for the item number, 1-based.
  const char* monitorPicture;
  const char* buttonPicture;
  const char* pressedPicture;
  const char* itemSound;
  int count;
  int (*countNow)() = nullptr;     // when set, the count asked at set-up (the language's letters)
  std::vector<std::string> names;  // item order, in English; unused when reduced
  const char* words = "";          // their keys in the word lists: words.1 ...
  eng::Vec2 monitorPos;
  eng::Vec2 labelPos;
  float besideDrawing = 0;         // where the drawing ends on the right, when the name stands beside it
  std::vector<eng::Vec2> grid;     // button k sits at grid[k - 1] (mirrored right to left)

  // Variants.
  bool firstHitOnly = false;  // a press stops at the first button hit
  bool monitorTap = false;    // tapping the monitor says the letter's phrase
  bool reduced = false;       // no name label, no pop, a press leaves the monitor shown
  const char* instruction = "";  // what the screen says to do (kit/instructions)
};

// The 26-button grid: rows of 7, 6, 7, 6, the short rows set in by half a step.
std::vector<eng::Vec2> gridOf26();
// The same keyboard's four rows holding n buttons (n <= 28), the first rows
// the fuller, each row centred under the 7-button rows; gridOf26() for 26.
std::vector<eng::Vec2> gridOf(int n);
// Two rows of `perRow` buttons, x = x0 + dx * column.
std::vector<eng::Vec2> twoRows(int perRow, float x0, float dx, float yTop, float yBottom);

class LessonScreen : public ScreenLayer {
 public:
  explicit LessonScreen(const LessonTable& table) : ScreenLayer(true), mTable(table) {}

  // Items the screen holds: the table's count, or the language's letters.
  int count() const { return static_cast<int>(mButtons.size()); }
  // Items that do not fit the keyboard at once are on two pages, with arrows.
  int pages() const { return mNext ? 2 : 1; }
  eng::Sprite* nextArrow() const { return mNext; }
  eng::Sprite* previousArrow() const { return mPrevious; }
  int currentItem() const { return mCurrent; }
  eng::Sprite* monitor() const { return mMonitor; }
  eng::Label* nameLabel() const { return mLabel; }
  eng::Sprite* button(int k) const { return mButtons.at(k - 1); }
  const LessonTable& table() const { return mTable; }

 protected:
  void build() override;
  bool onTouchBegan(eng::Vec2 p) override;
  void onTouchEnded(eng::Vec2 p) override;
  std::shared_ptr<eng::Scene> parentScene() override;

 private:
  void addButtons(int count);
  void press(int k);
  void showItem(int k);
  void sayLetterPhrase(eng::Vec2 p);
  void pop();
  std::string name(int k) const;
  float fitLabel();

  const LessonTable& mTable;
  int mCurrent = 1;  // 0: no press pending
  eng::Sprite* mMonitor = nullptr;
  eng::Label* mLabel = nullptr;
  std::vector<eng::Sprite*> mButtons;
  eng::Sprite* mNext = nullptr;
  eng::Sprite* mPrevious = nullptr;
  bool mPressedNow = false;  // this touch began on a button
};

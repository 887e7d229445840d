/*
 * Runs a twelve-part jigsaw: it shuffles the parts, offers three in the tray and refills a slot
 * once its piece is placed. mOrder says which part each piece shows, and a piece shares its tag
 * with the ghost it belongs to, which is how a drop is matched. On a match the ghost turns opaque
 * and the piece itself shrinks to nothing. The twelfth match calls complete, which hands GotoNext
 * to the celebration to open the next picture.
 */
#include "puzzles/Puzzle.h"

#include <algorithm>
#include <utility>

#include "kit/focus.h"
#include "kit/celebration.h"
#include "puzzles/Puzzle_level.h"

using namespace eng;

namespace {
constexpr Vec2 kPicture{439.12f, 398.98f};
constexpr Vec2 kSlots[Puzzle::kParts] = {
    {235, 594.5f}, {361, 560.5f}, {515.5f, 594.5f}, {668, 560.5f},  //
    {209, 401},    {361, 403.5f}, {515.5f, 400},    {641, 401.5f},  //
    {236, 207.5f}, {361, 243},    {515.5f, 208.5f}, {668, 243}};
constexpr Vec2 kTray[3] = {{912.34f, 608.63f}, {912.34f, 408.96f}, {912.34f, 189.32f}};
constexpr float kInTray = 0.7f;
}  // namespace

std::shared_ptr<Scene> Puzzle::createScene() { return makeScene<Puzzle>("Puzzle"); }

Vec2 Puzzle::slot(int j) { return kSlots[j - 1]; }
Vec2 Puzzle::traySlot(int n) { return kTray[n - 1]; }

void Puzzle::build() {
  addBackground("Puzzle_BG.png");
  mWireframe = addSprite("Puzzle_Main_Wireframe.png", kPicture, 5);
  stretch(mWireframe);
  mFull = addSprite(numbered("Puzzle_Main_Img_%d.png", Jig_No), kPicture, 4);
  stretch(mFull);
  mFull->setVisible(false);

  mPlaced = 0;
  for (int i = 0; i < kParts; ++i) mOrder[i] = i + 1;
  shuffle();
  for (int i = 1; i <= kParts; ++i) {
    // If mOrder[0] is 7, piece 1 shows part 7, gets tag 107 and belongs on ghost 7 at (515.5,
    // 400).
    int part = mOrder[i - 1];
    Sprite* p = addSprite(numbered("PUZZLE_%d_%d.png", {Jig_No, part}), {0, 0}, 0);
    p->setScale(0);  // hidden (and untouchable) until offered
    p->setTag(part + 100);
    mPieces[i - 1] = p;
    Sprite* g = addSprite(numbered("PUZZLE_%d_%d.png", {Jig_No, i}), slot(i), 1);
    g->setOpacity(mark::kGhost);
    g->setTag(i + 100);
    mGhosts[i - 1] = g;
  }
  mOffered = 0;
  for (Vec2 t : kTray) Set_Puzzel(t);
  kit::instruct(this, "jigsaw");
  kit::focus(this, [this](kit::Focusables& f) {
    std::vector<Node*> open;
    for (Node* g : mGhosts)
      if (g->opacity() == mark::kGhost) open.push_back(g);
    for (Node* p : mPieces) f.carry(p, open);
  });
}

// Each pass is a uniform shuffle; between two and twenty of them.
void Puzzle::shuffle() {
  Random& random = engine().random();
  auto pass = [&] {
    // Position p swaps with itself or a later one. For p = 1 the offset d reaches 11, for p = 11
    // only 1, so the index never passes 11.
    for (int p = 1; p <= kParts - 1; ++p) {
      int d = random.range(0, kParts - p);
      if (d) std::swap(mOrder[p - 1], mOrder[p - 1 + d]);
    }
  };
  pass();
  // The limit, 2 to 20, is drawn again before each further pass. As 1 is below even the smallest
  // limit, a second pass always runs.
  for (uint32_t n = 1; n < random.next32() % 19 + 2; ++n) pass();
}

bool Puzzle::onTouchBegan(Vec2 p) {
  // Growing or flying pieces run an action, so they cannot be taken.
  if (mDrag.pick(mPieces, p)) {
    Node* piece = mDrag.piece();
    playTap();
    piece->runAction(scaleTo(0.2, 1.0f));  // the size of its ghost
    piece->setZOrder(10);
    mSelected = int(std::find(mPieces.begin(), mPieces.end(), piece) - mPieces.begin()) + 1;
  }
  return true;
}

void Puzzle::onTouchMoved(Vec2 p, Vec2 from) { mDrag.follow(p); }

void Puzzle::onTouchEnded(Vec2 p) {
  if (!mDrag.holding()) return;
  Node* piece = mDrag.piece();
  // The tray slot and the ghost are read from the drag before it is released; the slot then serves
  // either the returning piece or the next one.
  Vec2 home = mDrag.home();
  int index = mSelected;
  Node* ghost = mDrag.target(mGhosts, kReach, kit::Reach::Strict, kit::sameTag);
  mDrag.release();
  mSelected = 0;
  // A quick drop may come while the piece still grows; that growth must not
  // bring a placed piece back.
  piece->stopAllActions();

  if (!ghost) {
    // The index is kept here: by the time the piece lands nothing is in hand.
    piece->runAction(sequence(spawn(scaleTo(0.7, kInTray), moveTo(0.2, home)), call([this, index] { SetOrder(index); })));
    return;
  }
  playTap();
  ghost->setOpacity(mark::kLive);
  piece->setScale(0);
  ++mPlaced;
  if (mPlaced == kParts) complete();
  // Three pieces are out after build, so the ninth match offers the last one and the final three
  // matches leave their slots empty.
  if (mOffered < kParts) Set_Puzzel(home);
}

void Puzzle::Set_Puzzel(Vec2 position) {
  if (mOffered >= kParts) return;
  Node* p = mPieces[mOffered++];
  p->setPosition(position);
  p->runAction(easeOut(scaleTo(0.7, kInTray), 0.2f));
}

void Puzzle::SetOrder(int index) {
  if (index >= 1 && index <= kParts) mPieces[index - 1]->setZOrder(1);
}

void Puzzle::complete() {
  kit::celebrate(this, {{W() / 2 + 118, H() / 2 - 62}, {W() / 2 - 118, H() / 2 + 100}},
                 {"dianti2.mp3", 1.0, [this] { GotoNext(); }, true});
  mWireframe->setVisible(false);
  mFull->setVisible(true);
}

void Puzzle::GotoNext() {
  // Jig_No moves on before the scene is created, because build picks the picture by it: 9 becomes
  // 10, and 10 becomes 1.
  Jig_No = Jig_No > 9 ? 1 : Jig_No + 1;
  fadeToScene(createScene(), 0.4);
}

std::shared_ptr<Scene> Puzzle::parentScene() { return Puzzle_level::createScene(); }

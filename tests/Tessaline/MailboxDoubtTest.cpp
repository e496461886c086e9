// What a half-done write leaves in the sensor's mailbox, followed without the bus: sequences of
// deliveries and looks at the status byte, against the mailbox protocol worked out by hand.
#include "Tessaline/MailboxDoubt.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Tessaline::MailboxDoubt;
using Delivery = MailboxDoubt::Delivery;
using Outcome = MailboxDoubt::Outcome;

// One step: a frame sent with its delivery, or a look at whether a data byte waits.
struct Step {
  std::optional<uint8_t> frame;  // none: the filler that the doubt chooses
  Delivery delivery = Delivery::kTaken;
  std::optional<bool> seen = std::nullopt;  // after the frame
};

struct Case {
  const char* name;
  uint8_t address;
  uint8_t value;
  std::optional<uint8_t> original;
  std::vector<Step> steps;
  bool in_step;
  Outcome outcome;
};

void Follow(MailboxDoubt& doubt, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    doubt.Drained();
    const uint8_t frame = step.frame.value_or(doubt.Filler());
    doubt.Sent(frame, step.delivery);
    if (step.seen) {
      EXPECT_TRUE(doubt.Seen(*step.seen));
    }
  }
}

TEST(MailboxDoubt, FollowsEachDeliveryAndLook) {
  constexpr uint8_t kTime = 0x05;
  constexpr uint8_t kPointer = kTime | 0x80;
  const Case cases[] = {
      {"both frames taken", kTime, 0x19, {}, {{kPointer}, {0x19}}, true, Outcome::kStored},
      {"pointer refused", kTime, 0x19, {}, {{kPointer, Delivery::kRefused}}, true, Outcome::kKept},
      // Stored or not, the one-shot configuration holds what it held; stored, it measured.
      {"one-shot over itself, pointer unsure",
       0x04,
       0x0C,
       0x0C,
       {{0x84, Delivery::kUnsure}, {0x0C}},
       true,
       Outcome::kUnknown},
      {"value refused: the mailbox waits",
       kTime,
       0x19,
       {},
       {{kPointer}, {0x19, Delivery::kRefused}},
       false,
       Outcome::kUnknown},
      {"value unsure",
       kTime,
       0x19,
       {},
       {{kPointer}, {0x19, Delivery::kUnsure}},
       false,
       Outcome::kUnknown},
      // The filler is the value itself: stored where the mailbox waited, a read pointer where not.
      {"value unsure, filler stored",
       kTime,
       0x19,
       {},
       {{kPointer}, {0x19, Delivery::kUnsure}, {std::nullopt, Delivery::kTaken, false}},
       true,
       Outcome::kStored},
      {"value unsure, filler answered",
       kTime,
       0x19,
       {},
       {{kPointer}, {0x19, Delivery::kUnsure}, {std::nullopt, Delivery::kTaken, true}},
       true,
       Outcome::kStored},
      {"pointer unsure, filler answered: nothing arrived",
       kTime,
       0x19,
       {},
       {{kPointer, Delivery::kUnsure}, {std::nullopt, Delivery::kTaken, true}},
       true,
       Outcome::kKept},
      {"pointer unsure, filler stored as the value",
       kTime,
       0x19,
       {},
       {{kPointer, Delivery::kUnsure}, {std::nullopt, Delivery::kTaken, false}},
       true,
       Outcome::kStored},
      // A value of eight bits cannot be a read pointer: the old one is given back.
      {"0x84 over 0x20: the old value comes back",
       kTime,
       0x84,
       0x20,
       {{kPointer, Delivery::kUnsure}, {std::nullopt, Delivery::kTaken, false}},
       true,
       Outcome::kKept},
      {"an unsure filler keeps the doubt",
       kTime,
       0x19,
       {},
       {{kPointer, Delivery::kUnsure}, {std::nullopt, Delivery::kUnsure, false}},
       false,
       Outcome::kUnknown},
      {"the store port",
       0x55,
       21,
       {},
       {{0xD5}, {21, Delivery::kUnsure}, {std::nullopt, Delivery::kTaken, true}},
       true,
       Outcome::kStored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MailboxDoubt doubt;
    doubt.Begin(c.address, c.value, c.original);
    Follow(doubt, c.steps);
    EXPECT_EQ(doubt.IsInStep(), c.in_step);
    EXPECT_EQ(doubt.Result(), c.outcome);
  }
}

// Every filler is a read pointer, and once the write's call has ended it gives back the old value
// where that starts nothing; a reset is never given then, and a measurement only as the new value
// that asked for it.
TEST(MailboxDoubt, ChoosesReadPointersThatStartNothingUnasked) {
  struct Filler {
    uint8_t address;
    uint8_t value;
    std::optional<uint8_t> original;
    uint8_t during;
    uint8_t after;
  };
  for (const Filler& f : std::initializer_list<Filler>{
           {0x05, 0x19, 0x20, 0x19, 0x20},
           {0x05, 0x85, 0x20, 0x20, 0x20},
           {0x05, 0x85, std::nullopt, 0x05, 0x05},
           {0x04, 0x3D, 0x3C, 0x3D, 0x30},  // a factory reset over the one-shot mode
           {0x04, 0x2C, 0x0C, 0x2C, 0x2C},  // the measurement it asked for, and no other
           {0x07, 0xE1, 0xC1, 0x61, 0x41},  // the read-error bit cannot be written
           {0x50, 0xBF, std::nullopt, 0x3F, 0x00},
       }) {
    SCOPED_TRACE(int{f.value});
    MailboxDoubt doubt;
    doubt.Begin(f.address, f.value, f.original);
    doubt.Sent(f.address | 0x80, Delivery::kUnsure);
    EXPECT_EQ(doubt.Filler(), f.during);
    doubt.End();
    EXPECT_FALSE(doubt.IsInStep());
    EXPECT_EQ(doubt.Filler(), f.after);
    EXPECT_LT(doubt.Filler(), 0x80);
  }
}

// Beyond read pointers: a mailbox known to wait for the value of a write under way is given the
// value; a reset under way may pass through a filler, since it sets the configuration afresh, and
// is sent again rather than read back; a bridge that would spoil what an address holds opens only
// for a write of the same register that follows at once.
TEST(MailboxDoubt, GoesOnWhereNoReadPointerCan) {
  struct Case {
    const char* name;
    uint8_t address;
    uint8_t value;
    std::optional<uint8_t> original;
    Delivery pointer;
    bool ended;
    bool rewritten;
    uint8_t filler;
    bool keeps_old_or_new;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"waiting for the value", 0x05, 0xD9, 0xAE, Delivery::kTaken, false, false, 0xD9, true},
           {"waiting, once the call is over", 0x05, 0xD9, 0xAE, Delivery::kTaken, true, false, 0x2E,
            false},
           {"a reset under way", 0x04, 0xAC, 0x2C, Delivery::kUnsure, false, false, 0x20, true},
           {"a reset whose call is over", 0x04, 0xAC, 0x2C, Delivery::kUnsure, true, false, 0x20,
            false},
           {"the last resort, for a rewrite", 0x05, 0xD6, 0xA0, Delivery::kUnsure, true, true, 0xD6,
            true},
           {"no last resort otherwise", 0x05, 0xD6, 0xA0, Delivery::kUnsure, true, false, 0x20,
            false},
       }) {
    SCOPED_TRACE(c.name);
    MailboxDoubt doubt;
    doubt.Begin(c.address, c.value, c.original);
    if (c.address == 0x05) doubt.SetBridge(0xD6, {{0x56, 0x00}}, true);
    doubt.Sent(c.address | 0x80, c.pointer);
    if (c.ended) doubt.End();
    EXPECT_EQ(doubt.Filler(c.rewritten), c.filler);
    EXPECT_EQ(doubt.FillerKeepsOldOrNew(c.rewritten), c.keeps_old_or_new);
  }
  // The reset is sent again once the filler has brought the ways together.
  MailboxDoubt reset;
  reset.Begin(0x04, 0xAC, 0x2C);
  Follow(reset, {{0x84, Delivery::kUnsure}, {std::nullopt, Delivery::kTaken, false}});
  ASSERT_TRUE(reset.IsInStep());
  EXPECT_TRUE(reset.MayHoldFiller());
  EXPECT_FALSE(reset.IsWorthALook());
  Follow(reset, {{0x84}, {0xAC}});
  EXPECT_EQ(reset.Result(), Outcome::kStored);
}

// A look that fits no way shows that the host's ways were wrong: the mailbox is then taken to be
// idle, holding in the register what only a read can tell. Once the write's call has ended, an idle
// mailbox is always one of the ways, since the sensor may have lost its power in between.
TEST(MailboxDoubt, ForgetsWaysThatTheStatusByteContradicts) {
  MailboxDoubt doubt;
  doubt.Begin(0x05, 0x84, 0x20);
  doubt.Sent(0x85, Delivery::kTaken);
  doubt.Sent(0x84, Delivery::kRefused);
  doubt.Drained();
  doubt.Sent(doubt.Filler(), Delivery::kTaken);
  EXPECT_FALSE(doubt.Seen(true));
  EXPECT_TRUE(doubt.IsInStep());
  EXPECT_EQ(doubt.Result(), Outcome::kUnknown) << "until the register is read";
  doubt.Learn(0x20);
  EXPECT_EQ(doubt.Result(), Outcome::kKept);

  doubt.Begin(0x05, 0x84, 0x20);
  doubt.Sent(0x85, Delivery::kTaken);
  doubt.End();
  doubt.Drained();
  doubt.Sent(doubt.Filler(), Delivery::kTaken);
  EXPECT_TRUE(doubt.Seen(true));
  EXPECT_TRUE(doubt.IsInStep());
  EXPECT_EQ(doubt.Result(), Outcome::kKept);
}

}  // namespace

namespace {

// What the end of a call does with the ways: a write in step whose register holds its old or new
// value is forgotten; one in step whose register may hold a filler is kept for its repair; one out
// of step is kept, and the mailbox may also have become idle since.
TEST(MailboxDoubt, EndsACallByWhatItsWaysLeave) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool kept;
    bool in_step;
    std::optional<uint8_t> filler_after;  // the next frame, where the mailbox is out of step
  };
  constexpr uint8_t kPointer = 0x85;
  const Case cases[] = {
      {"stored", {{kPointer}, {0x85}}, false, true, {}},
      {"refused value: waits, and is given the old value",
       {{kPointer}, {0x85, Delivery::kRefused}},
       true,
       false,
       0x20},
      {"a filler of its own value stored",
       {{kPointer}, {0x85, Delivery::kUnsure}},
       true,
       false,
       0x20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MailboxDoubt doubt;
    doubt.Begin(0x05, 0x85, 0x20);
    Follow(doubt, c.steps);
    doubt.End();
    EXPECT_EQ(doubt.IsWriting(), c.kept);
    EXPECT_EQ(doubt.IsInStep(), c.in_step);
    if (c.filler_after) {
      EXPECT_EQ(doubt.Filler(), *c.filler_after);
      // An idle mailbox is one of the ways now: its answer to the filler is believed.
      doubt.Drained();
      doubt.Sent(doubt.Filler(), Delivery::kTaken);
      EXPECT_TRUE(doubt.Seen(true));
      EXPECT_TRUE(doubt.IsInStep());
    }
  }
}

// Where neither the old value nor the new one is a read pointer, the filler is a third value for a
// moment; the repair gives back the value the register held when the filler went in, where that
// starts nothing, and the repair is done once no way can hold the filler.
TEST(MailboxDoubt, RepairsWhatAFillerDisplaced) {
  struct Case {
    const char* name;
    uint8_t address;
    uint8_t value;
    uint8_t original;
    uint8_t filler;
    bool stored;  // the status byte shows that the filler went into the register
    std::optional<uint8_t> repair;
  };
  const Case cases[] = {
      {"0x85 over 0xA7, filler stored", 0x05, 0x85, 0xA7, 0x27, true, 0xA7},
      {"0x85 over 0xA7, filler answered", 0x05, 0x85, 0xA7, 0x27, false, std::nullopt},
      // Giving back the one-shot mode would start a measurement, and the new value a reset.
      {"factory reset over the one-shot mode", 0x04, 0x3D, 0x3C, 0x30, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MailboxDoubt doubt;
    doubt.Begin(c.address, c.value, c.original);
    doubt.Sent(c.address | 0x80, Delivery::kTaken);
    doubt.Sent(c.value, Delivery::kUnsure);
    doubt.End();
    doubt.Drained();
    ASSERT_EQ(doubt.Filler(), c.filler);
    doubt.Sent(c.filler, Delivery::kTaken);
    EXPECT_TRUE(doubt.Seen(!c.stored));
    EXPECT_TRUE(doubt.IsInStep());
    EXPECT_EQ(doubt.MayHoldFiller(), c.stored);
    EXPECT_EQ(doubt.Repair(), c.repair);
    if (!c.repair) continue;
    doubt.Resume(*c.repair);
    EXPECT_FALSE(doubt.IsDone());
    EXPECT_EQ(doubt.Value(), *c.repair);
    doubt.Sent(doubt.Pointer(), Delivery::kTaken);
    doubt.Sent(doubt.Value(), Delivery::kTaken);
    EXPECT_TRUE(doubt.IsDone());
    doubt.End();
    EXPECT_FALSE(doubt.IsWriting());
  }
}

// A repair looks first: it replaces only a filler that the register may hold. Content that no
// frame of the host can have left there, as after the sensor lost its power, is left alone.
TEST(MailboxDoubt, RepairsOnlyAFillerThatTheLookShows) {
  struct Case {
    const char* name;
    bool lost_track;  // a look fitted no way before the repair
    uint8_t content;
    bool done;  // nothing is left to write
  };
  const Case cases[] = {
      {"the filler", false, 0x55, false},
      {"the old value", false, 0xD5, true},
      {"the new value", false, 0xBF, true},
      {"a value that the sensor sets at power-on", false, 0xFF, true},
      {"a read pointer that no way holds", false, 0x33, true},
      {"lost track: any read pointer may be a filler", true, 0x33, false},
      {"lost track: no filler has bit 7", true, 0xFF, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MailboxDoubt doubt;
    doubt.Begin(0x05, 0xBF, 0xD5);
    doubt.Sent(0x85, Delivery::kUnsure);
    doubt.End();
    doubt.Drained();
    ASSERT_EQ(doubt.Filler(), 0x55);
    doubt.Sent(0x55, Delivery::kTaken);
    if (c.lost_track) {
      // Neither way leaves the register's byte waiting once the filler has been answered.
      doubt.Drained();
      EXPECT_FALSE(doubt.Seen(true));
    }
    ASSERT_TRUE(doubt.IsInStep());
    ASSERT_EQ(doubt.Repair(), 0xD5);
    doubt.Resume(0xD5);
    EXPECT_FALSE(doubt.IsContentKnown());
    doubt.Learn(c.content);
    EXPECT_EQ(doubt.IsDone(), c.done);
    doubt.End();
    EXPECT_EQ(doubt.IsWriting(), !c.done);
  }
}

// In step but unsure whether the value arrived, a read of the register settles it.
TEST(MailboxDoubt, LearnsFromTheRegisterReadBack) {
  struct Case {
    uint8_t address;
    uint8_t value;
    uint8_t original;
    uint8_t content;
    Outcome outcome;
    bool filler;
    bool known = true;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0x05, 0x19, 0x20, 0x19, Outcome::kStored, false},
           {0x05, 0x19, 0x20, 0x20, Outcome::kKept, false},
           {0x05, 0x19, 0x20, 0x33, Outcome::kUnknown, true},
           // The configuration's data-ready and reset bits are the sensor's own.
           {0x04, 0x2C, 0x1C, 0x2E, Outcome::kStored, false},
           // The LED configuration's read-error bit cannot be written.
           {0x07, 0x15, 0x2A, 0x95, Outcome::kStored, false},
           // A factory reset leaves the configuration as it was, or at power-on: nothing to learn,
           // but no filler went in.
           {0x04, 0x1D, 0x1C, 0x1C, Outcome::kUnknown, false, false},
           // A one-shot configuration written over itself shows nothing of the measurement.
           {0x04, 0x0C, 0x0C, 0x0E, Outcome::kUnknown, false, false},
       }) {
    SCOPED_TRACE(int{c.content});
    MailboxDoubt doubt;
    doubt.Begin(c.address, c.value, c.original);
    doubt.Sent(c.address | 0x80, Delivery::kUnsure);
    doubt.Sent(c.value, Delivery::kTaken);
    ASSERT_TRUE(doubt.IsInStep());
    EXPECT_FALSE(doubt.IsContentKnown());
    doubt.Learn(c.content);
    EXPECT_EQ(doubt.IsContentKnown(), c.known);
    EXPECT_EQ(doubt.Result(), c.outcome);
    EXPECT_EQ(doubt.MayHoldFiller(), c.filler);
  }
}

// A bridge opens an address whose content is of no account, where one of the two values opens it,
// and closes it again with that content, or, as the last resort, with a read pointer: that only
// where the write's register is written anew at once, or where its old value is not known, so
// that a filler could only be replaced by the new value. Content that is a write pointer opens the
// next hop in a mailbox that was idle. The frames bring the ways together and leave the register
// holding its old or its new value, never a filler.
TEST(MailboxDoubt, BridgesThroughAnAddressOfNoAccount) {
  struct Case {
    const char* name;
    std::optional<uint8_t> original;
    uint8_t pointer;  // the bridge's, one of the two values
    bool last_resort;
    bool ended;
    bool rewritten;
    std::vector<uint8_t> fillers;              // none: the call leaves the mailbox as it is
    std::vector<MailboxDoubt::Hop> hops = {};  // none: the pointer's register, closed with 0x00
  };
  using Hops = std::vector<MailboxDoubt::Hop>;
  // Each register but the last holds a write pointer to the next.
  const Hops two = {{0x7F, 0xC1}, {0x41, 0x00}};
  const Hops three = {{0x7F, 0xC1}, {0x41, 0xB0}, {0x30, 0x31}};
  const Hops from_new = {{0x19, 0xB0}, {0x30, 0x31}};
  for (const Case& c : std::initializer_list<Case>{
           {"content kept, within the call", 0xFF, 0xFF, false, false, false, {0xFF, 0x00}},
           {"content kept, the next call", 0xFF, 0xFF, false, true, false, {0xFF, 0x00}},
           {"last resort, within the call", 0xA0, 0x99, true, false, false, {}},
           {"last resort, the next call", 0xA0, 0x99, true, true, false, {}},
           {"last resort, a rewrite", 0xA0, 0x99, true, true, true, {0x99, 0x00}},
           {"last resort, no old value", std::nullopt, 0x99, true, false, false, {0x99, 0x00}},
           {"two hops, within the call", 0xFF, 0xFF, false, false, false, {0xFF, 0xC1, 0x00}, two},
           {"two hops, the next call", 0xFF, 0xFF, false, true, false, {0xFF, 0xC1, 0x00}, two},
           {"two hops, new value", 0xA0, 0x99, false, false, false, {0x99, 0xB0, 0x31}, from_new},
           {"three hops", 0xFF, 0xFF, false, false, false, {0xFF, 0xC1, 0xB0, 0x31}, three},
       }) {
    SCOPED_TRACE(c.name);
    MailboxDoubt doubt;
    doubt.Begin(0x05, 0x99, c.original);
    doubt.SetBridge(c.pointer,
                    c.hops.empty() ? Hops{{static_cast<uint8_t>(c.pointer & 0x7F), 0x00}} : c.hops,
                    c.last_resort);
    doubt.Sent(0x85, Delivery::kTaken);
    doubt.Sent(0x99, Delivery::kUnsure);
    if (c.ended) doubt.End();
    std::vector<uint8_t> fillers;
    while (!doubt.IsInStep() && doubt.FillerKeepsOldOrNew(c.rewritten) && fillers.size() < 5) {
      fillers.push_back(doubt.Filler(c.rewritten));
      doubt.Sent(fillers.back(), Delivery::kTaken);
    }
    EXPECT_EQ(fillers, c.fillers);
    EXPECT_EQ(doubt.IsInStep(), !c.fillers.empty());
    if (doubt.IsInStep()) {
      EXPECT_FALSE(doubt.MayHoldFiller());
      // Opened by the new value within the call, every way holds it; else old or new, until it is
      // read, since an ended call adds an idle mailbox to the ways.
      EXPECT_EQ(doubt.Result(),
                c.pointer == 0x99 && !c.ended ? Outcome::kStored : Outcome::kUnknown);
    }
  }
}

// A bridge that some way waits for is closed with its own content, also where the next call would
// open another: the ways keep the register that they wait for.
TEST(MailboxDoubt, KeepsABridgeThatAWayWaitsFor) {
  MailboxDoubt doubt;
  doubt.Begin(0x05, 0x85, 0xBF);
  doubt.SetBridge(0xBF, {{0x3F, 0x12}});
  doubt.Sent(0x85, Delivery::kUnsure);
  doubt.Sent(0xBF, Delivery::kUnsure);
  doubt.End();
  doubt.SetBridge(0xD6, {{0x56, 0x00}}, true);
  EXPECT_EQ(doubt.Filler(true), 0x12);
  EXPECT_NE(doubt.Describe().find("waiting for the value of 0x3F"), std::string::npos)
      << doubt.Describe();
  doubt.Sent(0x12, Delivery::kTaken);
  EXPECT_EQ(doubt.Describe().find("0x56"), std::string::npos) << doubt.Describe();
}

// A filler that no value can replace without starting something stands until the register is
// written anew or read holding something else: after a lost reset over the one-shot mode, the
// configuration may keep the gain and INT without a mode.
TEST(MailboxDoubt, KeepsAFillerThatNothingCanReplace) {
  struct Case {
    const char* name;
    uint8_t address;
    uint8_t value;
    uint8_t original;
    bool answered;  // whether the filler was taken for a read pointer
    std::optional<uint8_t> lasting;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"a reset over the one-shot mode", 0x04, 0xAC, 0x2C, false, 0x20},
           {"the filler was a read pointer", 0x04, 0xAC, 0x2C, true, std::nullopt},
           {"the old value can be given back", 0x05, 0x85, 0x27, false, std::nullopt},
           {"the new value starts nothing", 0x04, 0x10, 0x2C, false, std::nullopt},
       }) {
    SCOPED_TRACE(c.name);
    MailboxDoubt doubt;
    doubt.Begin(c.address, c.value, c.original);
    doubt.Sent(c.address | 0x80, Delivery::kUnsure);
    doubt.End();
    doubt.Drained();
    doubt.Sent(doubt.Filler(), Delivery::kTaken);
    ASSERT_TRUE(doubt.Seen(c.answered));
    ASSERT_TRUE(doubt.IsInStep());
    EXPECT_EQ(doubt.HoldsLastingFiller(), c.lasting.has_value());
    EXPECT_EQ(doubt.LastingFiller(), c.lasting);
    if (c.lasting) {
      EXPECT_FALSE(doubt.Repair());
      EXPECT_TRUE(MailboxDoubt::ShowsFiller(c.address, *c.lasting, *c.lasting | 0x02))
          << "the data-ready bit is the sensor's own";
      EXPECT_FALSE(MailboxDoubt::ShowsFiller(c.address, *c.lasting, c.original));
    }
  }
}

}  // namespace

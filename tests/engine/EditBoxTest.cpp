/*
 * Checks a text entry box from three sides: the text it keeps under its limits, the delegate calls
 * and focus changes that taps, keys and direct calls bring about, and the pixels of drawn frames.
 * The fixture puts one box into a started scene and gives it a RecordingDelegate, whose list keeps
 * the order of the calls. Desktop input goes in through the SDL event queue, and colours are read
 * back with at after drawFrame. The last two tests turn to the font lookup and the nine-slice
 * picture on their own.
 */
#include <SDL2/SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MenuDrawingFixture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/FontLocator.h"
#include "engine/ui/NineSliceSprite.h"

using namespace engine;
using rendertest::near;

namespace {

constexpr Color4B kBoxBlue{0, 0, 160, 255};
constexpr Color4B kBorderWhite{255, 255, 255, 255};

// The box argument is ignored, so boxes that share one delegate write into the same list and their
// calls can be compared in order.
class RecordingDelegate : public EditBoxDelegate {
  public:
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override {
        events.push_back("changed " + text);
    }
    void editBoxReturn(EditBox*) override { events.push_back("return"); }

    std::vector<std::string> events;
};

// The invitation entry's box: 160 x 30 points at (160, 300) on a blue picture with a
// white 4-pixel border, white text, at most 8 characters on one line.
class EditBoxTest : public MenuDrawingTest {
  protected:
    void SetUp() override {
        MenuDrawingTest::SetUp();
        // The picture has to be on disk before makeBox names it. It is drawn at two pixels a
        // point, so its 30 pixels make 15 points and the 4-pixel border makes 2.
        rendertest::writePicture(file("box.png"), 30, 30,
                                 {{0, 0, 30, 30, kBorderWhite}, {4, 4, 22, 22, kBoxBlue}});
        scene = startScene();
        box = makeBox(Point(160, 300));
    }
    void TearDown() override {
        // The SDL queue belongs to the whole process, so events a test pushed and nobody took
        // would otherwise turn up in the next test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        MenuDrawingTest::TearDown();
    }

    EditBox* makeBox(Point centre) {
        EditBox* made = EditBox::create(Size(160, 30), "box.png");
        made->setPosition(centre);
        made->setFont("HiraKakuProN-W3", 16);
        made->setFontColor(Color3B::white());
        made->setMaxLength(8);
        made->setInputMode(EditBoxInputMode::SingleLine);
        made->setReturnType(EditBoxReturnType::Done);
        made->setDelegate(&delegate);
        scene->addChild(made);
        return made;
    }
    void tap(float x, float y) {
        touches().touchBegan(Point(x, y));
        touches().touchEnded(Point(x, y));
    }
    // Pixels of the box's inside that are not its blue.
    int textPixels(Rect area) {
        int count = 0;
        // Half-point steps visit each pixel once at two pixels a point: an area of 154 x 24 points
        // gives 308 x 48 samples.
        for (float y = area.getMinY(); y < area.getMaxY(); y += 0.5f) {
            for (float x = area.getMinX(); x < area.getMaxX(); x += 0.5f) {
                if (!near(at(x, y), kBoxBlue, 40))
                    ++count;
            }
        }
        return count;
    }

    Scene* scene = nullptr;
    EditBox* box = nullptr;
    RecordingDelegate delegate;
};

// One case: text goes in, kept must come out. The name becomes part of the test's name, so it must
// be unique and made of letters, digits or underscores.
struct Entry {
    const char* name;
    EditBoxInputMode mode;
    std::string text;
    std::string kept;
};

class EditBoxLimits : public EditBoxTest, public ::testing::WithParamInterface<Entry> {};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Entry. Without
// it a failure would print the raw bytes of the struct.
void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.name;
}

}  // namespace

TEST_P(EditBoxLimits, TextIsCutToTheLimits) {
    box->setInputMode(GetParam().mode);
    box->setText(GetParam().text);
    EXPECT_EQ(box->getText(), GetParam().kept);

    // Typed a character at a time, the same limits hold.
    box->setText("");
    box->beginEditing();
    const std::string& text = GetParam().text;
    // Cuts the text into whole UTF-8 characters, since bytes of the form 10xxxxxx continue the one
    // before. For three-byte kana, end moves from 1 to 3, bytes 0 to 2 are typed, and the next
    // round starts with start 3 and end 4.
    for (std::size_t start = 0, end = 1; start < text.size(); start = end++) {
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        box->insertText(text.substr(start, end - start));
    }
    EXPECT_EQ(box->getText(), GetParam().kept);
}

// The limit of 8 comes from makeBox. "ab\ncd\r\nef" has nine characters, but losing its three
// line-break characters leaves six, so nothing else is cut. The kana go from 27 bytes to 24.
INSTANTIATE_TEST_SUITE_P(
    Entries, EditBoxLimits,
    ::testing::Values(Entry{"Short", EditBoxInputMode::SingleLine, "ab12", "ab12"},
                      Entry{"Exactly8", EditBoxInputMode::SingleLine, "12345678", "12345678"},
                      Entry{"Nine", EditBoxInputMode::SingleLine, "123456789", "12345678"},
                      Entry{"LineBreaks", EditBoxInputMode::SingleLine, "ab\ncd\r\nef", "abcdef"},
                      Entry{"LineBreaksKept", EditBoxInputMode::Any, "ab\ncd", "ab\ncd"},
                      // Characters, not bytes: nine kana of three bytes each keep eight.
                      Entry{"Kana", EditBoxInputMode::SingleLine,
                            "\u3042\u3044\u3046\u3048\u304a\u304b\u304d\u304f\u3051",
                            "\u3042\u3044\u3046\u3048\u304a\u304b\u304d\u304f"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditBoxTest, DelegateHearsBeginChangesReturnAndEndInOrder) {
    tap(160, 300);
    box->insertText("ab");
    box->deleteBackward();
    // Return is reported first and then ends the editing, which also clears the focus. The
    // insertText after it therefore changes neither the text nor the list.
    box->pressReturn();
    box->insertText("ignored once editing ended");

    EXPECT_EQ(delegate.events,
              (std::vector<std::string>{"began", "changed ab", "changed a", "return", "ended"}));
    EXPECT_EQ(box->getText(), "a");
    EXPECT_EQ(EditBox::getFocused(), nullptr);
}

TEST_F(EditBoxTest, ATouchElsewhereEndsEditingWithoutReturn) {
    tap(160, 300);
    box->setText("abc");
    // Setting the same text again must stay silent: the list below has a single "changed abc".
    box->setText("abc");
    tap(160, 100);

    EXPECT_EQ(delegate.events, (std::vector<std::string>{"began", "changed abc", "ended"}));
}

TEST_F(EditBoxTest, OneBoxAtATimeHasTheFocus) {
    EditBox* other = makeBox(Point(160, 400));
    tap(160, 300);
    // The second box spans y 385 to 415, clear of the first. The expected list shows that the old
    // box ends before the new one begins.
    tap(160, 400);
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(other->isEditing());
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"began", "ended", "began"}));
}

TEST_F(EditBoxTest, TouchesOffLeavesTheBoxAlone) {
    box->setTouchEnabled(false);
    tap(160, 300);
    EXPECT_FALSE(box->isEditing());
    // The layer two below the box's priority: the box comes first and swallows.
    box->setTouchEnabled(true);
    box->setTouchPriority(-2);
    tap(160, 300);
    EXPECT_TRUE(box->isEditing());
}

TEST_F(EditBoxTest, DesktopKeysReachTheFocusedBox) {
    auto push = [](const SDL_Event& event) {
        // SDL_PushEvent wants a non-const pointer and copies the event into its queue, so a local
        // copy is enough.
        SDL_Event copy = event;
        SDL_PushEvent(&copy);
    };
    auto text = [&](const char* typed) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, typed, sizeof(event.text.text));
        push(event);
    };
    auto key = [&](SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        push(event);
    };

    // Typed before the box has the focus, as "after" is typed once Return has taken it away;
    // neither may reach the text or the list. No frame is drawn in between, so the keys must
    // arrive without one.
    text("before");
    tap(160, 300);
    text("ab");
    text("c");
    key(SDLK_BACKSPACE);
    key(SDLK_RETURN);
    text("after");

    EXPECT_EQ(box->getText(), "ab");
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"began", "changed ab", "changed abc",
                                                         "changed ab", "return", "ended"}));
}

TEST_F(EditBoxTest, DrawsTheStretchedBoxAndTheText) {
    drawFrame();
    // The box spans x 80..240, y 285..315; its border stays 2 points wide.
    EXPECT_TRUE(near(at(160, 300), kBoxBlue));
    EXPECT_TRUE(near(at(81, 300), kBorderWhite));
    EXPECT_TRUE(near(at(239, 314), kBorderWhite));
    EXPECT_TRUE(near(at(160, 284), kBlack));
    EXPECT_TRUE(near(at(241, 300), kBlack));
    // One point in from the 2-point border on each side: x 83 to 237, y 288 to 312. An empty box
    // must count 0 here, so that later counts come from text alone.
    const Rect inside(83, 288, 154, 24);
    EXPECT_EQ(textPixels(inside), 0);

    box->setText("WWWW");
    drawFrame();
    const int shortText = textPixels(inside);
    EXPECT_GT(shortText, 0);
    // Left-aligned: nothing in the right half.
    EXPECT_EQ(textPixels(Rect(170, 288, 67, 24)), 0);

    // Too long for the box: the end shows and nothing spills out.
    box->setMaxLength(0);
    // A maximum of 0 means no limit; with the 8 from makeBox this string would be cut.
    box->setText("WWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    drawFrame();
    EXPECT_GT(textPixels(Rect(200, 288, 37, 24)), 0);
    EXPECT_TRUE(near(at(241, 300), kBlack));
    EXPECT_TRUE(near(at(79, 300), kBlack));
}

TEST_F(EditBoxTest, PlaceholderShowsInItsColourWhileEmpty) {
    box->setPlaceHolder("ID");
    box->setPlaceholderFontColor(Color3B{255, 0, 0});
    auto redPixels = [&] {
        int count = 0;
        for (float x = 84; x < 120; x += 0.5f) {
            for (float y = 290; y < 310; y += 0.5f) {
                const Color4B c = at(x, y);
                // Little blue rules out the box's own 160 and little green rules out white text,
                // so what is left is the placeholder's red, with some room for blended edges.
                count += c.r > 150 && c.g < 80 && c.b < 120;
            }
        }
        return count;
    };
    drawFrame();
    EXPECT_GT(redPixels(), 0);
    box->setText("x");
    drawFrame();
    EXPECT_EQ(redPixels(), 0);
    EXPECT_GT(textPixels(Rect(83, 288, 154, 24)), 0);
}

TEST_F(EditBoxTest, FontsAreFoundByNameOrReplacedByTheFallback) {
    FontLocator& fonts = FontLocator::instance();
    const std::string fallback = fonts.pathForFont(FontLocator::kFallbackFont);
    // The checks below compare against this path, so an empty one would let them pass without a
    // font.
    ASSERT_FALSE(fallback.empty());
    EXPECT_EQ(std::filesystem::path(fallback).filename(), "DejaVuSans.ttf");

    EXPECT_EQ(fonts.pathForFont("No-Such-Font-Anywhere"), fallback);
    EXPECT_EQ(fonts.pathForFont("No-Such-Font-Anywhere"), fallback);
    // Two lookups of the same missing name, but one line in the log.
    EXPECT_EQ(logLinesWith("No-Such-Font-Anywhere"), 1);

    // A font shipped with the resources wins over the system's.
    std::filesystem::copy_file(fallback, file("ShippedFont.ttf"));
    EXPECT_EQ(fonts.pathForFont("ShippedFont"), file("ShippedFont.ttf").string());
}

TEST_F(EditBoxTest, NineSliceKeepsItsCornersWhenShrunk) {
    NineSliceSprite* slice = NineSliceSprite::create("box.png");
    ASSERT_NE(slice, nullptr);
    EXPECT_EQ(slice->getOriginalSize(), Size(15, 15));
    EXPECT_EQ(slice->getCapInsets(), Rect(5, 5, 5, 5));
    slice->setAnchorPoint(Point());
    slice->setPosition(Point(20, 20));
    // The insets leave 5 points on each side, 10 together, which is more than the new width of 6.
    // The picture must still end at x 26 with its border at both edges and nothing beyond.
    slice->setContentSize(Size(6, 100));
    scene->addChild(slice);
    drawFrame();
    EXPECT_TRUE(near(at(20.5f, 70), kBorderWhite));
    EXPECT_TRUE(near(at(25.5f, 70), kBorderWhite));
    EXPECT_TRUE(near(at(26.5f, 70), kBlack));
}

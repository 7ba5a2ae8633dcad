/*
 * Plays fingers and typing into the interface and checks which element answers. Put, Lift and Tap
 * from UiTest change the input and run frames, so the callbacks have come by the time they return.
 * Results are read from `clicks`, which AddButton's buttons fill, from the log of a Pad, or from
 * the state of a control. Points count from the bottom left of the window, as the areas do.
 */
#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/overlay/immediate_gui.h"
#include "engine/ui/overlay/modal_layer.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes every callback, with the finger's id.
struct Pad : Component,
             IPointerDownHandler,
             IPointerUpHandler,
             IPointerClickHandler,
             IBeginDragHandler,
             IDragHandler,
             IEndDragHandler {
  void OnPointerDown(const PointerEventData& data) override { Note("down", data); }
  void OnPointerUp(const PointerEventData& data) override { Note("up", data); }
  void OnPointerClick(const PointerEventData& data) override { Note("click", data); }
  void OnBeginDrag(const PointerEventData& data) override { Note("begin", data); }
  void OnDrag(const PointerEventData& data) override { Note("drag", data); }
  void OnEndDrag(const PointerEventData& data) override { Note("end", data); }

  // Each entry ends in a space, so a log reads like "down0 down1 ".
  void Note(std::string_view what, const PointerEventData& data) {
    calls += fmt::format("{}{} ", what, data.pointerId);
  }
  // Empties the log as well, so the next expectation sees only what came after this one.
  std::string Take() { return std::exchange(calls, ""); }

  std::string calls;
};

using UiInputTest = UiTest;

TEST_F(UiInputTest, EachFingerPressesDragsAndClicksOnItsOwn) {
  Pad& pad = AddElement(root, "Pad").Add<Pad>();
  Put({100, 100}, 0);
  Put({300, 300}, 1);
  // A move of 5 pixels starts no drag, while the later one of 40 does.
  Put({105, 100}, 0);
  EXPECT_EQ(pad.Take(), "down0 down1 ");

  Put({340, 300}, 1);
  // A finger at rest adds nothing to the log. Once a drag has begun, even the next move of a
  // single pixel is reported.
  RunFrames(3);
  Put({341, 300}, 1);
  Lift(0);
  Lift(1);
  // A drag that ends over the same element still brings a click, between the up and the end.
  // Telling a drag from a tap is thus left to the element, as Button does.
  EXPECT_EQ(pad.Take(), "begin1 drag1 drag1 up0 click0 up1 click1 end1 ");
}

TEST_F(UiInputTest, ATapGoesToTheTopmostTouchableElement) {
  AddButton(root, "Under", Area::Fill());
  Button& over = AddButton(root, "Over", AreaAt({100, 100}));
  // A tap on the face has to climb to its parent, as the face itself handles no click.
  AddElement(over.Owner(), "Face").Add<Image>().raycastTarget = true;
  AddElement(root, "Ornament").Add<Image>();
  AddElement(root, "Shield", AreaAt({300, 300})).Add<Image>().raycastTarget = true;

  // The first tap reaches Over and the last one Under. The middle one ends at the shield, which
  // catches it without having a click to give; the ornament catches nothing.
  for (const Vec2 point : {Vec2(100, 100), Vec2(300, 300), Vec2(500, 500)}) Tap(point);
  over.SetInteractable(false);
  // A button that is switched off still covers what lies under it, so this tap adds no second
  // "Under".
  Tap({100, 100});
  EXPECT_THAT(clicks, ElementsAre("Over", "Under"));
  ASSERT_EQ(ReachableButtons().size(), 1u);
}

TEST_F(UiInputTest, AButtonForgivesAWobbleButNotADragOrAReleaseElsewhere) {
  AddButton(root, "Button", AreaAt({100, 100}));
  // The button spans 50 to 150. A move of 15 pixels still clicks, one of 80 does not although it
  // stays inside, and one of 10 fails because it ends past the edge at 150.
  const struct {
    Vec2 from;
    Vec2 to;
    std::size_t clicks;
  } cases[] = {
      {{100, 100}, {115, 100}, 1}, {{60, 100}, {140, 100}, 0}, {{145, 100}, {155, 100}, 0}};
  for (const auto& stroke : cases) {
    Put(stroke.from);
    // The finger is already down, so Tap first moves it here and then lifts it.
    Tap(stroke.to);
    EXPECT_EQ(std::exchange(clicks, {}).size(), stroke.clicks) << stroke.from.x;
  }
}

TEST_F(UiInputTest, ADisabledEventSystemDeliversOnlyTheReleaseOfAnEarlierPress) {
  Pad& pad = AddElement(root, "Pad").Add<Pad>();
  // A second event system must neither double the callbacks nor step in while the first is
  // disabled.
  GameObject::Create("Another").Add<EventSystem>();
  Put({100, 100});
  events.SetEnabled(false);
  Put({200, 100});
  // The pad learns that the finger has gone, but gets no drag and no click.
  Lift();
  Put({100, 100});
  events.SetEnabled(true);
  // This press began while the system was disabled and was never delivered, so its release is not
  // either.
  Lift();
  EXPECT_EQ(pad.Take(), "down0 up0 ");
}

TEST_F(UiInputTest, AnElementMayBeDestroyedUnderTheFingerOrByItsOwnClick) {
  Button& first = AddButton(root, "First", AreaAt({100, 100}));
  Put({100, 100});
  first.Owner().DestroyImmediate();
  Lift();

  // The name is noted first, by the handler from AddButton. This one then destroys the canvas, and
  // the button with it, in the middle of the click.
  AddButton(root, "Second", AreaAt({100, 100})).onClick.Add(events, [&] {
    root.DestroyImmediate();
  });
  Tap({100, 100});
  Tap({100, 100});
  EXPECT_THAT(clicks, ElementsAre("Second"));
}

TEST_F(UiInputTest, AModalLayerCoversTheGameAndNeedsNoEventSystem) {
  AddButton(root, "Game", Area::Fill());
  GameObject& popup = ModalLayer::Open("Popup");
  AddButton(popup, "Accept", AreaAt({100, 100}));
  // Beside the popup's button the tap ends at the layer and does not reach Game.
  Tap({400, 400});
  events.SetEnabled(false);
  Tap({100, 100});
  Scenes::Register("Empty", [](GameObject&) {});
  Scenes::Load("Empty");
  RunFrames();
  // The scene load has removed the canvas but not the popup, which gives the second "Accept".
  Tap({100, 100});
  EXPECT_THAT(clicks, ElementsAre("Accept", "Accept"));
}

TEST_F(UiInputTest, AListScrollsInsteadOfClickingAndHidesWhatLiesOutsideIt) {
  ScrollView& list = ScrollView::AddTo(AddElement(root, "List", AreaAt({100, 500}, {200, 200})));
  GridLayout& grid = list.Content().Add<GridLayout>();
  grid.columns = 2;
  grid.fitsHeight = true;
  for (int i = 0; i < 9; ++i) AddButton(list.Content(), std::to_string(i), Area::Fill());
  RunFrames();
  // Nine buttons in two columns make five rows of 100, and the list shows 200 of those 500 units:
  // two rows of two.
  EXPECT_EQ(ReachableButtons().size(), 4u);
  // This point lies below the list's lower edge at 400, where a hidden row continues. The next tap
  // hits the second row on the right, which is "3".
  Tap({50, 350});
  Tap({150, 450});

  Put({50, 450});
  Put({50, 490});
  EXPECT_EQ(list.Offset(), 40);
  Lift();
  RunSeconds(0.2f);
  EXPECT_GT(list.Offset(), 80) << "it glides on";
  list.SetOffset(1000);
  // The furthest offset is 500 - 200 = 300. The last row then fills the lower half of the list, so
  // the tap at 450 finds "8".
  EXPECT_EQ(list.Offset(), 300);
  Tap({50, 450});
  EXPECT_THAT(clicks, ElementsAre("3", "8"));
}

TEST_F(UiInputTest, OnlyTheTappedFieldTakesTyping) {
  InputField& name = AddElement(root, "Name", AreaAt({100, 100})).Add<InputField>();
  InputField& number = AddElement(root, "Number", AreaAt({300, 100})).Add<InputField>();
  number.integersOnly = true;
  number.characterLimit = 3;
  const auto type = [&](std::string_view text) {
    Input::Type(text);
    RunFrames();
  };
  // No field has been tapped yet, so this goes nowhere.
  type("lost");
  Tap({100, 100});
  type("пряжа\b");
  Tap({300, 100});
  // The x and the second minus are refused, 2 makes the text three characters long, and 3 and 4 no
  // longer fit. The line end closes the field, so the backspace after it removes nothing.
  type("-1x-234\n\b");
  EXPECT_EQ(name.text, "пряж");
  EXPECT_EQ(number.text, "-12");
}

TEST_F(UiInputTest, ADropdownUnfoldsOverItsSiblingsAndFoldsAtATapBesideIt) {
  Dropdown& dropdown = AddElement(root, "Mode", AreaAt({100, 500}, {160, 50})).Add<Dropdown>();
  dropdown.options = {"Classic", "Challenge"};
  AddButton(root, "Below", AreaAt({100, 400}));
  Tap({100, 500});
  Tap({400, 800});
  EXPECT_THAT(VisibleTexts(), IsEmpty());
  Tap({100, 500});
  // The unfolded list lies over Below, so the tap picks the second option. That folds the list,
  // and the same tap then reaches the button.
  Tap({100, 400});
  EXPECT_EQ(dropdown.Value(), 1);
  Tap({100, 400});
  EXPECT_THAT(clicks, ElementsAre("Below"));
}

TEST_F(UiInputTest, ImmediateControlsLastWhileTheyAreAskedFor) {
  struct Overlay : Component {
    void OnUpdate() override {
      // True only in the one frame that answers the tap, so the sum counts taps and not frames.
      clicks += ImmediateGui::Button(ImmediateGui::ScreenFraction({0, 0}, {0.2f, 0.1f}), "Test");
      // The control hands back the edited text, which must be passed in again at the next update.
      text = ImmediateGui::TextField({{200, 0}, {400, 60}}, text);
    }
    int clicks = 0;
    std::string text = "a";
  };
  AddButton(root, "Game", Area::Fill());
  Overlay& overlay = root.Add<Overlay>();
  RunFrames();
  Tap({50, 920});
  Tap({300, 930});
  Input::Type("b");
  RunFrames(3);
  EXPECT_EQ(overlay.clicks, 1);
  EXPECT_EQ(overlay.text, "ab");

  // With nobody asking for them the controls are gone, and the tap falls through to Game. Neither
  // of the earlier taps did.
  overlay.SetEnabled(false);
  RunFrames();
  Tap({50, 920});
  EXPECT_THAT(clicks, ElementsAre("Game"));
}

}  // namespace
}  // namespace engine

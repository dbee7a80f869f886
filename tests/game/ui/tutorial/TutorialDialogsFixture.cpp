/*
 * Builds the object trees of the big dialog, the banner and the arrow by hand under one bare
 * canvas, wires their components through setters and hands back plain pointers to the parts a test
 * reads or presses. SetUp must run first, since each tree hangs from the canvas it creates. The
 * animated parts are left in their hidden pose, transparent or inactive, so the first Show starts
 * from a known state. Both dialogs read their texts from the fixture's shared language table,
 * which a test can fill before it shows anything. Init comes after the wiring in both.
 */
#include "game/ui/tutorial/TutorialDialogsFixture.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"

namespace IsleTest {

namespace {

// The last argument asks for a RectTransform, which RectOf and the layout calls below depend on.
Engine::GameObject* Ui(const std::string& name, Engine::GameObject* parent) {
    return Engine::GameObject::Create(name, parent->transform(), true);
}

// Gives null for an object with a plain transform. The callers use the result unchecked, so pass
// only objects made by Ui or created with the same flag.
Engine::RectTransform* RectOf(Engine::GameObject* object) {
    return dynamic_cast<Engine::RectTransform*>(object->transform());
}

}  // namespace

void TutorialDialogsTest::SetUp() {
    EngineTest::SetUp();
    canvas = Engine::GameObject::Create("Canvas", true);
    canvas->AddComponent<Engine::UI::Canvas>();
}

TutorialDialogsTest::Big TutorialDialogsTest::MakeBigDialog() {
    using namespace Game::Tutorial;
    Big b;
    Engine::GameObject* holder = Ui("BigDialog", canvas);
    b.dialog = holder->AddComponent<BigDialog>();
    // The animated part is an object of its own because it is switched off whenever the dialog is
    // hidden, while the holder with the dialog component stays active.
    Engine::GameObject* shown = Ui("Shown", holder);
    b.animation = shown->AddComponent<AnimationBigDialog>();
    b.group = shown->AddComponent<Engine::UI::CanvasGroup>();
    b.group->SetAlpha(0);
    Engine::GameObject* next = Ui("Next", shown);
    next->AddComponent<Engine::UI::Image>();
    b.next = next->AddComponent<Engine::UI::Button>();
    Engine::GameObject* character = Ui("Character", shown);
    b.character = RectOf(character);
    // Only x carries the hidden offset. The 400 is the resting height, which the slide must leave
    // alone.
    b.character->SetAnchoredPosition({AnimationBigDialog::HiddenCharacterX, 400});
    b.picture = character->AddComponent<Engine::UI::Image>();
    Engine::GameObject* box = Ui("Dialog", shown);
    b.box = RectOf(box);
    b.box->SetAnchoredPosition({0, AnimationBigDialog::HiddenDialogY});
    Engine::GameObject* nameObject = Ui("Name", box);
    b.name = nameObject->AddComponent<Engine::UI::Text>();
    auto* name = nameObject->AddComponent<TableLabel>();
    // The label needs its text twice: SetTmp serves the base class, while the table and text
    // fields are what TableLabel::SetValue uses. With either field null it writes nothing.
    name->SetTmp(b.name);
    name->table = &language;
    name->text = b.name;
    b.text = Ui("Text", box)->AddComponent<Engine::UI::Text>();
    // The panel sits beside Shown and not inside it, so it is switched separately from the
    // animated part. It starts off and is on only while the dialog moves.
    b.block = Ui("BlockPanel", holder);
    b.block->AddComponent<Engine::UI::Image>();
    b.block->SetActive(false);
    b.animation->SetCharacter(b.character);
    b.animation->SetDialog(b.box);
    b.animation->SetCanvasGroup(b.group);
    b.animation->SetBlockPanel(b.block);
    shown->SetActive(false);
    b.dialog->SetAnimations(b.animation);
    b.dialog->SetCharacter(b.picture);
    b.dialog->SetName(name);
    b.dialog->SetTextDialog(b.text);
    b.dialog->SetNextButton(b.next);
    b.dialog->SetLocalization(&language);
    b.dialog->Init();
    return b;
}

TutorialDialogsTest::Small TutorialDialogsTest::MakeBanner() {
    using namespace Game::Tutorial;
    Small s;
    Engine::GameObject* holder = Ui("Banner", canvas);
    holder->SetActive(false);  // its fields are set before it wakes, as a scene builds it
    s.dialog = holder->AddComponent<SmallDialog>();
    Engine::GameObject* strip = Ui("Strip", holder);
    s.strip = RectOf(strip);
    // The height of 200 goes with the positions of 200 and -200 that the slide test expects.
    s.strip->SetSizeDelta({1000, 200});
    s.animation = strip->AddComponent<AnimationSmallDialog>();
    s.group = strip->AddComponent<Engine::UI::CanvasGroup>();
    s.group->SetAlpha(0);
    s.character = Ui("Character", strip)->AddComponent<Engine::UI::Image>();
    Engine::GameObject* text = Ui("Text", strip);
    // Stretching the text over the whole strip turns its offsets into insets from the strip's
    // edges, which is how the banner tests measure the top margin.
    RectOf(text)->SetAnchorMin({0, 0});
    RectOf(text)->SetAnchorMax({1, 1});
    s.text = text->AddComponent<Engine::UI::Text>();
    Engine::GameObject* task = Ui("Task", strip);
    s.task = task->AddComponent<Engine::UI::Text>();
    task->SetActive(false);
    s.animation->SetDialog(s.strip);
    s.animation->SetCanvasGroup(s.group);
    strip->SetActive(false);
    s.dialog->SetAnimations(s.animation);
    s.dialog->SetCharacter(s.character);
    s.dialog->SetTextDialog(s.text);
    s.dialog->SetTaskDisplay(s.task);
    s.dialog->SetLocalization(&language);
    holder->SetActive(true);
    s.dialog->Init();
    return s;
}

TutorialDialogsTest::ArrowParts TutorialDialogsTest::MakeArrow() {
    ArrowParts a;
    a.home = Ui("ArrowLayer", canvas);
    // Anchors at both corners and a zero size delta make the layer exactly as large as the canvas.
    RectOf(a.home)->SetAnchorMin({0, 0});
    RectOf(a.home)->SetAnchorMax({1, 1});
    RectOf(a.home)->SetSizeDelta({0, 0});
    Engine::GameObject* object = Ui("Arrow", a.home);
    RectOf(object)->SetSizeDelta({120, 120});
    Engine::GameObject* picture = Ui("Picture", object);
    auto* face = picture->AddComponent<Engine::UI::Image>();
    a.animator = object->AddComponent<Engine::Animator>();
    // The animator moves the picture, a child of the arrow, so the motion does not disturb the
    // anchored position that Show gives the arrow itself.
    a.animator->SetTarget(picture->transform());
    a.animator->SetFace(face);
    using Game::Tutorial::Arrow;
    // The names are Arrow's own constants, so the states found here are the ones it asks for. Each
    // offset points the way its state is named: Down moves by -30 on y, Right by 30 on x.
    a.animator->SetStates({{Arrow::IdleState, {0, 0}, 0, ""},
                           {Arrow::DownState, {0, -30}, 0.8, "UI/arrow_down"},
                           {Arrow::UpState, {0, 30}, 0.8, "UI/arrow_up"},
                           {Arrow::RightState, {30, 0}, 0.8, "UI/arrow_right"},
                           {Arrow::LeftState, {-30, 0}, 0.8, "UI/arrow_left"}});
    a.arrow = object->AddComponent<Arrow>();
    a.arrow->SetHomeParent(a.home->transform());
    a.arrow->SetArrow(RectOf(object));
    a.arrow->SetAnimator(a.animator);
    object->SetActive(false);
    return a;
}

}  // namespace IsleTest

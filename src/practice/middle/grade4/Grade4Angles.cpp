// Grade 4, angles: measuring a drawn angle (a movable protractor lies over
// the picture; the pupil types the degrees) and naming its class.
#include <array>
#include <cstdlib>

#include "AngleFigure.h"
#include "Dice.h"
#include "FormBuilder.h"
#include "Grade4Kinds.h"
#include "KindHelpers.h"
#include "UntIniLanguage.h"

namespace lumadi::practice::grade4 {

namespace {

struct Colour {
  int red, green, blue;
};

Colour DrawColour(Dice& dice) {
  int r = dice.between(10, 200), g = dice.between(10, 200), b = dice.between(10, 200);
  return {r, g, b};
}

void PutColour(Instance& i, const Colour& c, const char* red, const char* green, const char* blue) {
  i.fig[red] = c.red;
  i.fig[green] = c.green;
  i.fig[blue] = c.blue;
}

// An angle's picture beside its answer row; the right-answer copy shows the
// answer row only.
Form AnglePage(const std::string& panel, const char* figure, const char* box, const SlotDef& slot,
               const char* unit, const std::string& picture, const std::string& stem) {
  FormBuilder b(Form::Kind::Row, panel);
  b.figure(figure, box).br().text("", "这个角是").slot(slot);
  if (*unit) b.text("", unit);
  b.picture(picture).buttons("btn" + stem + "_Next", "btn" + stem + "_OK", "btn" + stem + "_RightAnswer");
  return WithoutRightLines(b.build(), 1);
}

// The five classes: the popup's caption (what it writes) and the language
// key of the class's name.
struct AngleClass {
  const char* caption;
  const char* key;
};
constexpr std::array<AngleClass, 5> kClasses = {{{"锐角", "RuiJiao"},
                                                 {"直角", "ZhiJiao"},
                                                 {"钝角", "DunJiao"},
                                                 {"平角", "PingJiao"},
                                                 {"周角", "ZhouJiao"}}};

// 1 acute, 2 right, 3 obtuse, 4 straight, 5 full.
int ClassOf(int degrees) {
  if (degrees < 90) return 1;
  if (degrees == 90) return 2;
  if (degrees < 180) return 3;
  return degrees == 180 ? 4 : 5;
}

}  // namespace

std::vector<std::unique_ptr<ExerciseKind>> AngleKinds() {
  std::vector<std::unique_ptr<ExerciseKind>> out;
  // An angle of 0..180 degrees whose first ray is turned 0..360 degrees; the
  // background and the protractor take colours far enough apart to tell.
  out.push_back(MakeKind(
      {.id = "g4.angle_measure",
       .form = AnglePage("JvPanel2", kProtractorFigure, "pbLiangJiaoQi", Spin("lblJiaoDuLiang", 360), "度",
                         "imgJiaoDuLiang_Result", "JiaoDuLiang"),
       .draw = [](Dice& dice) {
         int angle = dice.between(0, 180), turn = dice.between(0, 360);
         Colour back = DrawColour(dice), tool = DrawColour(dice);
         while (std::abs(back.red - tool.red) + std::abs(back.green - tool.green) + std::abs(back.blue - tool.blue) <= 20) {
           back = DrawColour(dice);
           tool = DrawColour(dice);
         }
         Instance i;
         i.num = {{"angle", angle}, {"turn", turn}};
         i.fig = {{kAngle, angle}, {kTurn, turn}};
         PutColour(i, back, kBackRed, kBackGreen, kBackBlue);
         PutColour(i, tool, kToolRed, kToolGreen, kToolBlue);
         i.expect["lblJiaoDuLiang"] = Str(angle);
         return i;
       }}));
  // Acute 20..80 (1 in 7), right (2 in 7), obtuse 100..160 (2 in 7),
  // straight and full (1 in 7 each). The answer row names the class in the
  // program's language.
  out.push_back(MakeKind(
      {.id = "g4.angle_class",
       .form = AnglePage("JvPanel3", kAngleClassFigure, "pbJiaoFenLei", SymbolSlot("lblJiaoFenLei", "pmJiaoFenLei"), "",
                         "imgJiaoFenLei", "JiaoFenLei"),
       .draw = [](Dice& dice) {
         int kind = dice.between(1, 7), angle = 0;
         if (kind == 1) angle = dice.between(20, 80);
         else if (kind <= 3) angle = 90;
         else if (kind <= 5) angle = dice.between(100, 160);
         else angle = kind == 6 ? 180 : 360;
         int turn = dice.upTo(360);
         Instance i;
         i.num = {{"angle", angle}, {"turn", turn}};
         i.fig = {{kAngle, angle}, {kTurn, turn}};
         PutColour(i, DrawColour(dice), kBackRed, kBackGreen, kBackBlue);
         i.expect["lblJiaoFenLei"] = kClasses[static_cast<size_t>(ClassOf(angle) - 1)].caption;
         return i;
       },
       .reveal = [](const Instance& drawn, Instance& row) {
         const AngleClass& c = kClasses[static_cast<size_t>(ClassOf(static_cast<int>(drawn.num.at("angle"))) - 1)];
         row.text["lblJiaoFenLeiR"] = LangText(kLangSection, c.key);
       }}));
  return out;
}

}  // namespace lumadi::practice::grade4

#pragma once

#include <span>
#include <string_view>

#include "fields/fields.h"

// The one place where Tarvik's controls are named. A name carries its form
// ("Form1.Text7"); everything else in the program uses the constants below.
// Every control that holds a value of the design or a result has an entry in
// kFields: where it sits, the caption the user reads beside it, its unit,
// symbol, initial text and role.
namespace fields {

using ControlName = std::string_view;

// "Text7" of "Form1.Text7": the name the control carries inside its form.
constexpr std::string_view ownName(ControlName control) {
    return control.substr(control.find('.') + 1);
}
// "Form1" of "Form1.Text7".
constexpr std::string_view formName(ControlName control) {
    return control.substr(0, control.find('.'));
}

// The design-data form.
namespace form1 {
// Скорость ветра
inline constexpr ControlName kWindCoefficient = "Form1.Combo1";
inline constexpr ControlName kWindRegion = "Form1.Combo2";
inline constexpr ControlName kWindSpeed = "Form1.V";
inline constexpr ControlName kAllowedDeflection = "Form1.Text12";
inline constexpr ControlName kFullWind = "Form1.Option7";     // "=1"
inline constexpr ControlName kReducedWind = "Form1.Option8";  // "<1"
inline constexpr ControlName kCompensated = "Form1.Option11";
inline constexpr ControlName kSemiCompensated = "Form1.Option12";
inline constexpr ControlName kTensionShareList = "Form1.List5";
inline constexpr ControlName kTensionPercent = "Form1.Text17";
inline constexpr ControlName kTensionShare = "Form1.Text18";  // hidden
inline constexpr ControlName kWindCoefficientCaption = "Form1.Label1";
inline constexpr ControlName kWindRegionCaption = "Form1.Label2";
inline constexpr ControlName kWindSpeedCaption = "Form1.Label3";
inline constexpr ControlName kAllowedDeflectionCaption = "Form1.Label16";
inline constexpr ControlName kTensionShareCaption = "Form1.Label21";
// Провода/Троса/Проволока
inline constexpr ControlName kWireList = "Form1.List1";
inline constexpr ControlName kWireCountShown = "Form1.Label25";
inline constexpr ControlName kContactWireName = "Form1.Label22";
inline constexpr ControlName kWirePlus = "Form1.Label23";
inline constexpr ControlName kMessengerName = "Form1.Label24";
inline constexpr ControlName kSizeCaption = "Form1.Label4";
inline constexpr ControlName kWeightCaption = "Form1.Label5";
inline constexpr ControlName kTensionCaption = "Form1.Label6";
inline constexpr ControlName kWindTensionCaption = "Form1.Label20";
inline constexpr ControlName kContactHeight = "Form1.Text1";
inline constexpr ControlName kContactWeight = "Form1.Text2";
inline constexpr ControlName kContactTension = "Form1.Text3";
inline constexpr ControlName kContactWidth = "Form1.Text19";  // hidden
inline constexpr ControlName kMessengerDiameter = "Form1.Text4";
inline constexpr ControlName kMessengerWeight = "Form1.Text5";
inline constexpr ControlName kMessengerTension = "Form1.Text6";
inline constexpr ControlName kTensionInWind = "Form1.Text14";
// Общие данные
inline constexpr ControlName kRadius = "Form1.Text7";
inline constexpr ControlName kRadiusCaption = "Form1.Label8";
inline constexpr ControlName kStraight = "Form1.Option1";
inline constexpr ControlName kCurve = "Form1.Option2";
inline constexpr ControlName kZigzagFrame = "Form1.Frame10";
inline constexpr ControlName kZigzag1 = "Form1.Text11";
inline constexpr ControlName kZigzag2 = "Form1.Text16";
inline constexpr ControlName kZigzagsOpposite = "Form1.Option9";  // "разн"
inline constexpr ControlName kZigzagsAlike = "Form1.Option10";    // "одн"
inline constexpr ControlName kContactWires = "Form1.Combo3";
inline constexpr ControlName kContactWiresCaption = "Form1.Label9";
inline constexpr ControlName kStructuralHeight = "Form1.Combo4";
inline constexpr ControlName kStructuralHeightCaption = "Form1.Label10";
inline constexpr ControlName kInsulatorHeight = "Form1.Text8";
inline constexpr ControlName kInsulatorHeightCaption = "Form1.Label11";
inline constexpr ControlName kConsoleInsulator = "Form1.Option3";
inline constexpr ControlName kTwoInsulators = "Form1.Option4";
inline constexpr ControlName kThreeInsulators = "Form1.Option5";
inline constexpr ControlName kFourInsulators = "Form1.Option6";
inline constexpr ControlName kDeflectionList = "Form1.List2";
inline constexpr ControlName kContactDeflection = "Form1.Text9";
inline constexpr ControlName kContactDeflectionCaption = "Form1.Label13";
inline constexpr ControlName kMessengerDeflection = "Form1.Text10";
inline constexpr ControlName kMessengerDeflectionCaption = "Form1.Label14";
// аэродинамический коэффицент лобового сопротивления
inline constexpr ControlName kContactDragList = "Form1.List3";
inline constexpr ControlName kMessengerDragList = "Form1.List4";
inline constexpr ControlName kContactDrag = "Form1.Text15";
inline constexpr ControlName kContactDragCaption = "Form1.Label15";
inline constexpr ControlName kMessengerDrag = "Form1.Text13";
inline constexpr ControlName kMessengerDragCaption = "Form1.Label18";
inline constexpr ControlName kContactDragShown = "Form1.Option13";
inline constexpr ControlName kMessengerDragShown = "Form1.Option14";
// Buttons
inline constexpr ControlName kDesktopCalculator = "Form1.Option15";  // "windows "
}  // namespace form1

// The calculation form.
namespace form2 {
// Предварительный расчет
inline constexpr ControlName kContactLoad = "Form2.Text13";
inline constexpr ControlName kSpanWithout = "Form2.Text14";
inline constexpr ControlName kWeightLoad = "Form2.Text18";
inline constexpr ControlName kMeanHeight = "Form2.Text19";
inline constexpr ControlName kMessengerLoad = "Form2.Text17";
inline constexpr ControlName kWithMessengerButton = "Form2.Command3";
// Определение Tarvik
inline constexpr ControlName kResultingLoad = "Form2.Text21";
inline constexpr ControlName kEquivalentLoad = "Form2.Text20";
inline constexpr ControlName kSpanWith = "Form2.Text22";
inline constexpr ControlName kSpanWithoutShown = "Form2.Text1";
// Проверка по вертикальному габариту к/провода: данные
inline constexpr ControlName kIceWall = "Form2.Text2";
inline constexpr ControlName kDropperDistance = "Form2.Text6";
inline constexpr ControlName kAllowedRise = "Form2.Text7";
inline constexpr ControlName kStation = "Form2.Option1";
inline constexpr ControlName kHaul = "Form2.Option2";
// Проверить
inline constexpr ControlName kMessengerIce = "Form2.Text3";
inline constexpr ControlName kContactIce = "Form2.Text4";
inline constexpr ControlName kTotalIce = "Form2.Text5";
inline constexpr ControlName kCoefficientA = "Form2.Text8";
inline constexpr ControlName kCoefficientB = "Form2.Text9";
inline constexpr ControlName kClearanceSpan = "Form2.Text10";
inline constexpr ControlName kRecommendation = "Form2.Label11";
inline constexpr ControlName kCheckButton = "Form2.Command5";
// отчет, and the buttons
inline constexpr ControlName kReportAsDoc = "Form2.Option3";
inline constexpr ControlName kReportAsText = "Form2.Option4";
inline constexpr ControlName kDesktopCalculator = "Form2.Option15";  // "windows "
}  // namespace form2

enum class Role {
    DesignInput,       // a value of the design on the design-data form
    CalculationInput,  // a value the calculation form asks for
    Result,            // written by a calculation; a value typed over it is used as it stands
};

struct Field {
    ControlName control;
    Role role;
    std::string_view initialText;
    // The caption as the user reads it beside the field, and the control that shows it
    // (a label or a frame; none for a hidden field).
    std::string_view caption;
    ControlName captionControl;
    std::string_view unit;
    std::string_view symbol;  // as the report's formulas write it
    // Where the field sits, as messages name it ("окно данных, контактные провода").
    std::string_view place;
    // Added to the caption in messages where one caption serves several fields.
    std::string_view qualifier = {};
    // While this option is selected the caption reads `alternativeCaption`.
    ControlName alternativeOption = {};
    std::string_view alternativeCaption = {};
};

// Every value field of both forms, the design-data form's first, each in its form's tab order.
std::span<const Field> allFields() noexcept;

// The entry of a control, nullptr for a control that holds no value.
const Field* findField(ControlName control) noexcept;

// The caption the user reads at this moment, trailing blanks dropped, with its qualifier
// ("К/То, кгс" while "пол" is selected). A label that shows nothing at this moment leaves the
// caption that the field has with its option the other way.
std::string captionNow(const Field& field, const Reader& forms);

}  // namespace fields

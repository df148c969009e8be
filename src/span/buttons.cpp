// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation form's four buttons as adapters over the typed core: read the
// texts each step needs into values (the first field that is no number stops
// the step), run the step, write the results' texts.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "numeric/conversions.h"
#include "span/chain.h"
#include "span/evaluation.h"
#include "span/span.h"
#include "span/sweep_design.h"

namespace span {

namespace {

using numeric::CurrencyToText;

// What a step reads, gathered from both forms.
struct StepInputs {
    // Each step fills just the members its table names, and the rest keep their defaults. One type
    // for all the steps lets tables that mix design inputs with earlier results share one kind of
    // slot.
    Design design;
    PreliminaryResults preliminary;
    IceResults ice;
};

using Slot = Currency& (*)(StepInputs&);

// The member is a template argument, so each instantiation is a plain function whose address fits
// Slot. A table entry can then name a target in any of the three structs without a type switch in
// the reading loop.
template <Currency Design::*member>
Currency& design(StepInputs& in) {
    return in.design.*member;
}
template <Currency PreliminaryResults::*member>
Currency& preliminaryResult(StepInputs& in) {
    return in.preliminary.*member;
}
template <Currency IceResults::*member>
Currency& iceResult(StepInputs& in) {
    return in.ice.*member;
}

// The texts of the preliminary results, read once by the step with the messenger: it needs
// every one of them before it converts anything.
enum class Preliminary { ContactLoad, SpanWithout, WeightLoad, MeanHeight, MessengerLoad, Count };

// The order must follow the enum Preliminary, whose values index this array and the texts read
// through it: WeightLoad is 2, and entry 2 is the field of form2::kWeightLoad. An enumerator added
// before Count without an entry here would leave a null pointer for readPreliminaryTexts to
// dereference.
constexpr std::array<const fields::Field*, static_cast<std::size_t>(Preliminary::Count)>
    kPreliminaryFields{&fields::fieldOf(form2::kContactLoad), &fields::fieldOf(form2::kSpanWithout),
                       &fields::fieldOf(form2::kWeightLoad), &fields::fieldOf(form2::kMeanHeight),
                       &fields::fieldOf(form2::kMessengerLoad)};

using PreliminaryTexts = std::array<std::string, kPreliminaryFields.size()>;

// One input of a step: the control that names it, and the place in StepInputs where its value
// goes.
struct FieldRead {
    fields::ControlName control;
    Slot slot;
    // A preliminary result's text is taken from those read before.
    std::optional<Preliminary> preliminary = std::nullopt;
    // Looked up from `control`, which must therefore be declared first, as members are initialised
    // in order of declaration. The tables are constexpr, so a control for which findField gives
    // null stops the compilation instead of failing at run time.
    const fields::Field& field = *fields::findField(control);
};

// Each step's fields in the order in which it reads them.
// clang-format off
constexpr std::array<FieldRead, 16> kPreliminaryReads{{
    {form1::kContactDrag,        design<&Design::dragContact>},
    {form1::kWindSpeed,          design<&Design::windSpeed>},
    {form1::kContactHeight,      design<&Design::contactHeight>},
    {form1::kContactTension,     design<&Design::contactTension>},
    {form1::kZigzag1,            design<&Design::zigzag1>},
    {form1::kZigzag2,            design<&Design::zigzag2>},
    {form1::kAllowedDeflection,  design<&Design::allowedDeflection>},
    {form1::kContactDeflection,  design<&Design::contactDeflection>},
    {form1::kRadius,             design<&Design::radius>},
    {form1::kContactWeight,      design<&Design::contactWeight>},
    {form1::kMessengerWeight,    design<&Design::messengerWeight>},
    {form1::kContactWires,       design<&Design::wires>},
    {form1::kMessengerTension,   design<&Design::messengerTension>},
    {form1::kStructuralHeight,   design<&Design::structuralHeight>},
    {form1::kMessengerDrag,      design<&Design::dragMessenger>},
    {form1::kMessengerDiameter,  design<&Design::messengerDiameter>},
}};

// Five entries carry a Preliminary index and take their value from the texts already read; for
// these the control only names the field in a failure. Index and control must stand for the same
// field, since nothing compares the two.
constexpr std::array<FieldRead, 17> kWithMessengerReads{{
    {form1::kRadius,              design<&Design::radius>},
    {form1::kZigzag1,             design<&Design::zigzag1>},
    {form1::kZigzag2,             design<&Design::zigzag2>},
    {form1::kAllowedDeflection,   design<&Design::allowedDeflection>},
    {form2::kContactLoad,         preliminaryResult<&PreliminaryResults::contactLoad>, Preliminary::ContactLoad},
    {form1::kMessengerTension,    design<&Design::messengerTension>},
    {form1::kTensionInWind,       design<&Design::tensionInWind>},
    {form2::kMessengerLoad,       preliminaryResult<&PreliminaryResults::messengerLoad>, Preliminary::MessengerLoad},
    {form1::kInsulatorHeight,     design<&Design::insulatorHeight>},
    {form1::kMessengerDeflection, design<&Design::messengerDeflection>},
    {form1::kContactDeflection,   design<&Design::contactDeflection>},
    {form2::kSpanWithout,         preliminaryResult<&PreliminaryResults::spanWithout>, Preliminary::SpanWithout},
    {form2::kMeanHeight,          preliminaryResult<&PreliminaryResults::meanHeight>, Preliminary::MeanHeight},
    {form1::kContactTension,      design<&Design::contactTension>},
    {form1::kContactWeight,       design<&Design::contactWeight>},
    {form2::kWeightLoad,          preliminaryResult<&PreliminaryResults::weightLoad>, Preliminary::WeightLoad},
    {form1::kContactWires,        design<&Design::wires>},
}};

// No entry here is a result of another step, so the ice loads can be calculated before or after
// the other steps.
constexpr std::array<FieldRead, 9> kIceReads{{
    {form2::kIceWall,            design<&Design::iceWall>},
    {form1::kMessengerDiameter,  design<&Design::messengerDiameter>},
    {form1::kContactHeight,      design<&Design::contactHeight>},
    {form1::kContactWidth,       design<&Design::contactWidth>},
    {form2::kDropperDistance,    design<&Design::dropperDistance>},
    {form2::kAllowedRise,        design<&Design::allowedRise>},
    {form1::kContactTension,     design<&Design::contactTension>},
    {form1::kMessengerTension,   design<&Design::messengerTension>},
    {form1::kContactWires,       design<&Design::wires>},
}};

// Every input of a design, in the order of the table of fields.
constexpr std::array<FieldRead, 23> kDesignReads{{
    {form1::kWindSpeed,           design<&Design::windSpeed>},
    {form1::kAllowedDeflection,   design<&Design::allowedDeflection>},
    {form1::kContactHeight,       design<&Design::contactHeight>},
    {form1::kContactWeight,       design<&Design::contactWeight>},
    {form1::kContactTension,      design<&Design::contactTension>},
    {form1::kMessengerDiameter,   design<&Design::messengerDiameter>},
    {form1::kMessengerWeight,     design<&Design::messengerWeight>},
    {form1::kMessengerTension,    design<&Design::messengerTension>},
    {form1::kTensionInWind,       design<&Design::tensionInWind>},
    {form1::kRadius,              design<&Design::radius>},
    {form1::kZigzag1,             design<&Design::zigzag1>},
    {form1::kZigzag2,             design<&Design::zigzag2>},
    {form1::kContactWires,        design<&Design::wires>},
    {form1::kStructuralHeight,    design<&Design::structuralHeight>},
    {form1::kInsulatorHeight,     design<&Design::insulatorHeight>},
    {form1::kContactDeflection,   design<&Design::contactDeflection>},
    {form1::kMessengerDeflection, design<&Design::messengerDeflection>},
    {form1::kContactDrag,         design<&Design::dragContact>},
    {form1::kMessengerDrag,       design<&Design::dragMessenger>},
    {form1::kContactWidth,        design<&Design::contactWidth>},
    {form2::kIceWall,             design<&Design::iceWall>},
    {form2::kDropperDistance,     design<&Design::dropperDistance>},
    {form2::kAllowedRise,         design<&Design::allowedRise>},
}};

// Both coefficients come back from the form, where the step of the ice loads wrote them, so a
// value typed over one of them is the value the check uses.
constexpr std::array<FieldRead, 2> kCheckReads{{
    {form2::kCoefficientA,       iceResult<&IceResults::a>},
    {form2::kCoefficientB,       iceResult<&IceResults::b>},
}};
// clang-format on

// Where each step writes its results, in the order of its writes.
template <typename Results>
struct ResultWrite {
    // The counterpart of FieldRead for output: the control that shows a result, and the member of
    // Results that holds it.
    fields::ControlName control;
    Currency Results::*result;
    const fields::Field& field = *fields::findField(control);
};

// clang-format off
constexpr std::array<ResultWrite<PreliminaryResults>, 5> kPreliminaryWrites{{
    {form2::kContactLoad,   &PreliminaryResults::contactLoad},
    {form2::kSpanWithout,   &PreliminaryResults::spanWithout},
    {form2::kWeightLoad,    &PreliminaryResults::weightLoad},
    {form2::kMeanHeight,    &PreliminaryResults::meanHeight},
    {form2::kMessengerLoad, &PreliminaryResults::messengerLoad},
}};

// The step also writes the span without the messenger, but as the text it read and not as a member
// of its results, so that write is made in withMessenger and has no entry here.
constexpr std::array<ResultWrite<WithMessengerResults>, 3> kWithMessengerWrites{{
    {form2::kResultingLoad,  &WithMessengerResults::resultingLoad},
    {form2::kEquivalentLoad, &WithMessengerResults::equivalentLoad},
    {form2::kSpanWith,       &WithMessengerResults::spanWith},
}};

constexpr std::array<ResultWrite<IceResults>, 5> kIceWrites{{
    {form2::kMessengerIce, &IceResults::messengerIce},
    {form2::kContactIce,   &IceResults::contactIce},
    {form2::kTotalIce,     &IceResults::totalIce},
    {form2::kCoefficientA, &IceResults::a},
    {form2::kCoefficientB, &IceResults::b},
}};
// clang-format on

// Appends the texts of the results, in the order of `table`.
template <typename Results, std::size_t count>
void writeResults(fields::Writes& writes, const Results& results,
                  const std::array<ResultWrite<Results>, count>& table) {
    for (const ResultWrite<Results>& write : table)
        writeText(writes, write.field, CurrencyToText(results.*write.result));
}

// Reads the fields in order, the preliminary results from `preliminaryTexts`.
template <std::size_t count>
StepInputs read(const std::array<FieldRead, count>& reads, const fields::Reader& forms,
                const PreliminaryTexts* preliminaryTexts = nullptr) {
    StepInputs in;
    // The order of the table decides which failure the user sees: the first text that can't be
    // converted throws, and the fields after it are not read.
    for (const FieldRead& field : reads) {
        // `preliminaryTexts` may be null only for a table in which no entry has a Preliminary
        // index. Of the tables here just kWithMessengerReads has such entries, and withMessenger
        // passes the texts along with it.
        field.slot(in) =
            field.preliminary
                ? currencyOf((*preliminaryTexts)[static_cast<std::size_t>(*field.preliminary)],
                             field.control)
                : forms.currency(field.field);
    }
    return in;
}

// The pairs whose choice each step's formulas use, each named by the button readOptions reads.
constexpr std::array<fields::ControlName, 2> kPreliminaryOptions{form1::kStraight,
                                                                 form1::kReducedWind};
// These two lists serve sourcesOf alone. readOptions sets all three choices whichever step runs,
// so a formula that starts to use another choice needs its button added here for the sources to
// stay true.
constexpr std::array<fields::ControlName, 2> kWithMessengerOptions{form1::kStraight,
                                                                   form1::kSemiCompensated};

// The option pairs, each read by one of its buttons.
void readOptions(const fields::Reader& forms, Design& design) {
    // Only one button of each pair is asked, and anything but "selected" counts as the other
    // choice: a form with neither track button selected gives a curve.
    design.track = forms.selected(form1::kStraight) ? Track::Straight : Track::Curve;
    design.windCoefficient =
        forms.selected(form1::kReducedWind) ? WindCoefficient::BelowOne : WindCoefficient::One;
    design.suspension = forms.selected(form1::kSemiCompensated) ? Suspension::SemiCompensated
                                                                : Suspension::Compensated;
}

PreliminaryTexts readPreliminaryTexts(const fields::Reader& forms) {
    PreliminaryTexts texts;
    // The loop index is the Preliminary value of the text, which is how read finds it later.
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = forms.text(*kPreliminaryFields[i]);
    return texts;
}

// Names the smaller span by its field's text; equal spans name the common value.
std::string recommendation(const std::string& withMessengerText, Currency withMessenger,
                           const std::string& clearanceText, Currency clearance) {
    constexpr std::string_view kBefore = "Выбрать ";
    constexpr std::string_view kAfter = "м но не более 75м при 2-х к/пр и 70м при 1-ом";
    // The values decide, but the text is what gets named, so the user sees the span just as its
    // field shows it. With the messenger at 60 and the clearance at 62 the first text is named; at
    // 65 and 62 the second. The reference avoids a copy and is valid as long as the arguments are.
    const std::string& named = withMessenger < clearance ? withMessengerText : clearanceText;
    // One allocation for the whole text.
    std::string text;
    text.reserve(kBefore.size() + named.size() + kAfter.size());
    text.append(kBefore).append(named).append(kAfter);
    return text;
}

// The first field of `reads` that is neither a result nor `given` and could not be read.
template <std::size_t count>
std::optional<numeric::Failure> firstUnreadable(
    const std::array<FieldRead, count>& reads, std::span<const fields::ControlName> given,
    const std::array<std::optional<numeric::Failure>, kDesignReads.size()>& failures) {
    // Goes through the step's own reading order, not that of kDesignReads, to name the field at
    // which the step itself would stop. If wind speed and contact drag are both unreadable, the
    // preliminary step reports the drag, which it reads first, though wind speed comes first in
    // kDesignReads.
    for (const FieldRead& field : reads) {
        // Results must be skipped before the search below: they have no entry in kDesignReads, so
        // the search would end past its last entry and index outside `failures`. For the same
        // reason each design input in a step's table must also stand in kDesignReads.
        if (field.preliminary || std::ranges::find(given, field.control) != given.end()) continue;
        const auto entry = std::ranges::find(kDesignReads, field.control, &FieldRead::control);
        if (const auto& failure = failures[static_cast<std::size_t>(entry - kDesignReads.begin())])
            return failure;
    }
    return std::nullopt;
}

}  // namespace

// Unlike readDesign, one bad field does not end the reading. Each failure is kept and then sorted
// by the steps that need the field, so a sweep can tell which steps a bad text affects.
SweepDesign readDesignForSweep(const fields::Reader& forms,
                               std::span<const fields::ControlName> given) {
    StepInputs in;
    std::array<std::optional<numeric::Failure>, kDesignReads.size()> failures;
    for (std::size_t i = 0; i < kDesignReads.size(); ++i) {
        const FieldRead& field = kDesignReads[i];
        // The text of a given field is not even converted, so it may be empty or no number. Its
        // member of the design keeps the default until the caller sets it.
        if (std::ranges::find(given, field.control) != given.end()) continue;
        try {
            field.slot(in) = forms.currency(field.field);
        } catch (const numeric::Failure& failure) {
            // Stored under the field's index in kDesignReads, by which firstUnreadable finds it
            // again. The conversion threw before the assignment, so the member still has its
            // default.
            failures[i] = failure;
        }
    }
    readOptions(forms, in.design);
    return {
        .design = in.design,
        .unreadableInPreliminary = firstUnreadable(kPreliminaryReads, given, failures),
        .unreadableInWithMessenger = firstUnreadable(kWithMessengerReads, given, failures),
        .unreadableInIceLoads = firstUnreadable(kIceReads, given, failures),
    };
}

// The first unreadable field throws numeric::Failure to the caller; there is no reportingFailure
// around it as in the steps.
Design readDesign(const fields::Reader& forms) {
    Design design = read(kDesignReads, forms).design;
    readOptions(forms, design);
    return design;
}

fields::Outcome preliminary(const fields::Reader& forms) {
    return reportingFailure([&]() -> fields::Outcome {
        StepInputs in = read(kPreliminaryReads, forms);
        readOptions(forms, in.design);
        // Calls the step of chain.h, chosen by the argument's type: a Design, not a Reader. The
        // outcome is built only after it returns, so a failure in reading or calculating leaves no
        // partial writes.
        const PreliminaryResults results = preliminary(in.design);
        fields::Outcome outcome;
        outcome.writes.reserve(kPreliminaryWrites.size() + 1);
        writeResults(outcome.writes, results, kPreliminaryWrites);
        // The step with the messenger needs the five texts written above, so its button is enabled
        // along with them, in the same outcome.
        outcome.writes.push_back(fields::setEnabled(form2::kWithMessengerButton, true));
        return outcome;
    });
}

fields::Outcome withMessenger(const fields::Reader& forms) {
    PreliminaryTexts texts = readPreliminaryTexts(forms);
    // Checked before any conversion, so one missing result gives this notice even when another
    // field holds no number. Only a text of length zero counts as missing; one of blanks goes on
    // to the conversion.
    if (std::ranges::any_of(texts, &std::string::empty))
        return {{}, fields::Missing::PreliminaryResults};
    return reportingFailure([&]() -> fields::Outcome {
        StepInputs in = read(kWithMessengerReads, forms, &texts);
        readOptions(forms, in.design);
        const WithMessengerResults results = withMessenger(in.design, in.preliminary);
        fields::Outcome outcome;
        outcome.writes.reserve(kWithMessengerWrites.size() + 1);
        // Shows the text exactly as it was read, without converting it back from the value. It may
        // be moved from only here, after read has taken its value from `texts`.
        writeText(outcome.writes, fields::fieldOf(form2::kSpanWithoutShown),
                  std::move(texts[static_cast<std::size_t>(Preliminary::SpanWithout)]));
        writeResults(outcome.writes, results, kWithMessengerWrites);
        return outcome;
    });
}

fields::Outcome iceLoads(const fields::Reader& forms) {
    return reportingFailure([&]() -> fields::Outcome {
        // The option buttons are not read: the design keeps its default track, suspension and wind
        // coefficient, and sourcesOf accordingly lists no options for this step.
        const IceResults results = iceLoads(read(kIceReads, forms).design);
        fields::Outcome outcome;
        outcome.writes.reserve(kIceWrites.size() + 1);
        writeResults(outcome.writes, results, kIceWrites);
        outcome.writes.push_back(fields::setEnabled(form2::kCheckButton, true));
        return outcome;
    });
}

fields::Outcome check(const fields::Reader& forms) {
    return reportingFailure([&]() -> fields::Outcome {
        const StepInputs in = read(kCheckReads, forms);
        const Currency clearance = clearanceSpan(in.ice.a, in.ice.b);
        const std::string clearanceText = CurrencyToText(clearance);
        // Room for the recommendation too.
        fields::Outcome outcome;
        outcome.writes.reserve(2);
        writeText(outcome.writes, fields::fieldOf(form2::kClearanceSpan), clearanceText);
        // A failure in here costs only the recommendation. The clearance span is already among the
        // writes and is still shown, with the failure as the notice beside it; one thrown earlier,
        // by a coefficient or by clearanceSpan, leaves this function's lambda and yields no
        // writes.
        try {
            // Kept as text as well as value: the value is compared, and the text is what the
            // recommendation may quote.
            const std::string withMessengerText = forms.text(fields::fieldOf(form2::kSpanWith));
            const Currency withMessenger = currencyOf(withMessengerText, form2::kSpanWith);
            writeText(outcome.writes, fields::fieldOf(form2::kRecommendation),
                      recommendation(withMessengerText, withMessenger, clearanceText, clearance));
        } catch (const numeric::Failure& failure) {
            outcome.notice = failure;
        }
        return outcome;
    });
}

fields::ControlName buttonOf(Step step) {
    constexpr std::array<std::pair<Step, fields::ControlName>, 4> buttons{{
        {Step::Preliminary, form2::kPreliminaryButton},
        {Step::WithMessenger, form2::kWithMessengerButton},
        {Step::IceLoads, form2::kIceLoadsButton},
        {Step::Check, form2::kCheckButton},
    }};
    // The result of the search is dereferenced without a test for the end, so every Step needs its
    // pair in the table; a new step must be added there too.
    return std::ranges::find(buttons, step, &std::pair<Step, fields::ControlName>::first)->second;
}

fields::Outcome run(Step step, const fields::Reader& forms) {
    switch (step) {
        case Step::Preliminary:
            return preliminary(forms);
        case Step::WithMessenger:
            return withMessenger(forms);
        case Step::IceLoads:
            return iceLoads(forms);
        case Step::Check:
            break;
    }
    // The check is called after the switch so that every path returns a value. Without a default
    // label, a compiler can warn when a new Step has no case.
    return check(forms);
}

namespace {

template <std::size_t count>
std::vector<fields::ControlName> controlsOf(const std::array<FieldRead, count>& reads) {
    std::vector<fields::ControlName> controls;
    // Keeps the reading order and includes the preliminary results a step takes from the second
    // form, not just the design's inputs.
    for (const FieldRead& field : reads) controls.push_back(field.control);
    return controls;
}

}  // namespace

Sources sourcesOf(Step step, fields::ControlName result) {
    switch (step) {
        case Step::Preliminary:
            return {controlsOf(kPreliminaryReads),
                    {kPreliminaryOptions.begin(), kPreliminaryOptions.end()}};
        case Step::WithMessenger:
            return {controlsOf(kWithMessengerReads),
                    {kWithMessengerOptions.begin(), kWithMessengerOptions.end()}};
        case Step::IceLoads:
            return {controlsOf(kIceReads), {}};
        case Step::Check:
            break;
    }
    // The recommendation compares the clearance span with the span with the messenger.
    Sources sources{controlsOf(kCheckReads), {}};
    // The check reads this field outside its table, and only for the recommendation; the clearance
    // span depends on A and B alone. For the other steps `result` makes no difference, as all
    // their results share one list of sources.
    if (result == form2::kRecommendation) sources.fields.push_back(form2::kSpanWith);
    return sources;
}

}  // namespace span

// The controls of the layouts drawn at fixed places, one table per band.
// Bands that share controls are joined from the same runs, so a control that
// stands alike in several layouts is written once.
#include "hall/printouts/PlacedLayout.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tarvelo::hall::placed {

namespace {

// The length is part of the type, so join can add up the sizes of its runs and inBold can return a
// run of the same size, with nothing counted by hand.
template <std::size_t N>
using Run = std::array<PlacedItem, N>;

// Each N is deduced from one argument, so runs of different lengths can be mixed in one call.
// Controls keep the order of the arguments, and within a run the order in which they are written.
template <std::size_t... N>
constexpr auto join(const Run<N> &...runs)
{
    // The result is as long as its parts together: kCustom1HeaderItems gets 7 + 2 + 1 + 2 + 30 + 4
    // = 46 slots. std::copy returns the slot after the last one it wrote, and the comma fold runs
    // left to right, so each run starts where the one before ended and the last ends at all.end().
    Run<(N + ...)> all{};
    auto at = all.begin();
    ((at = std::copy(runs.begin(), runs.end(), at)), ...);
    return all;
}

// The four service headings after the row number, at their top and height.
constexpr Run<4> serviceHeadings(int top, int height)
{
    // The boxes touch, each one's right edge being the left edge of the one before: 4535, 3756,
    // 2268. The first ends at 10417, where the row-number heading Label84 begins. That heading is
    // not made here but stands in kParties and kCustom2Top, so the top passed in must be the top
    // of Label84 there, and a changed edge at 10417 has to be changed in those two runs as well.
    return {{{"Label85", 4535, 10417, top, height, "شرح خدمات", nullptr, 0, Centre|Ruled, 0xe0e0e0},
             {"Label86", 3756, 4535, top, height, "تعداد", nullptr, 0, Centre|Ruled, 0xe0e0e0},
             {"Label87", 2268, 3756, top, height, "قيمت واحد", nullptr, 0, Centre|Ruled, 0xe0e0e0},
             {"Label88", 71, 2268, top, height, "قيمت كل", nullptr, 0, Centre|Ruled, 0xe0e0e0}}};
}

// The same rows with the named ones in bold.
template <std::size_t N, std::size_t M>
constexpr Run<N> inBold(Run<N> rows, const std::array<std::string_view, M> &names)
{
    // rows is a copy, so the run passed in stays as it was and another layout can go on using it.
    // Names are compared as string_views, by their characters and not by pointer. A name that
    // matches no control is passed over without a compile error. Bold is or-ed in, so the other
    // flags stay: Field20 goes from Ruled|Sum, 72, to 73, and a control already bold does not
    // change.
    for (PlacedItem &item : rows)
        if (std::find(names.begin(), names.end(), std::string_view(item.name)) != names.end())
            item.flags |= Bold;
    return rows;
}

// A numbered term: its number at the right edge, its text beside it.
struct Term {
    // The number's control name comes first and the text's second. Both are plain strings, so a
    // swapped pair would compile and give each control the other's name.
    const char *numberName, *textName;
    // The top serves both controls of the term, but the height is the text's alone; the number's
    // box has a fixed height in numbered.
    int top, height;
    const char *text;
};

// Turns N terms into 2N controls, in pairs of number and text. The printed number comes from the
// term's position in the list, not from its control names, so moving or inserting a term renumbers
// those after it.
template <std::size_t N>
constexpr Run<2 * N> numbered(const std::array<Term, N> &terms)
{
    // Thirteen captions, as many as the terms of layout 1; layout 2 uses the first twelve.
    constexpr const char *kNumbers[] = {"-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-10", "-11", "-12", "-13"};
    // A list longer than the captions stops the build here, instead of failing later at the index
    // into kNumbers. A fourteenth term therefore needs a fourteenth caption first.
    static_assert(N <= std::size(kNumbers));
    Run<2 * N> items{};
    // Term i fills slots 2i and 2i + 1. The third term, i = 2, gets slots 4 and 5 and the caption
    // "-3".
    for (std::size_t i = 0; i < N; ++i) {
        const Term &t = terms[i];
        // The number has a column of its own, 284 twips wide at the right edge. Its box is 355
        // high whatever the height of the term.
        items[2 * i] = {t.numberName, 10984, 11268, t.top, 355, kNumbers[i], nullptr, 0, 0, 0x000000};
        // The text ends at 10984, where the number column starts, and reaches left to 0. Wrap is
        // set because a term may need more than one line; t.height must leave room for them.
        items[2 * i + 1] = {t.textName, 0, 10984, t.top, t.height, t.text, nullptr, 0, Wrap, 0x000000};
    }
    return items;
}

// The menu lines in four rows of four, right to left.
constexpr Run<16> menuBoxes()
{
    // Names in reading order: the first four are the top row from right to left, the next four the
    // row below. The index in this list alone decides a box's place.
    constexpr const char *kNames[] = {"lblMenu01", "lblMenu02", "lblMenu03", "lblMenu04", "lblMenu05", "lblMenu06", "lblMenu07", "lblMenu08",
                                      "lblMenu09", "lblMenu10", "lblMenu11", "lblMenu12", "lblMenu13", "lblMenu14", "lblMenu15", "lblMenu16"};
    // Rows lie 637 or 638 twips apart and a box is 567 high, which leaves a gap of about 70
    // between rows. The last row ends at 5315 + 567 = 5882, just above the first term of layout 1
    // at 5953.
    constexpr int kTops[] = {3402, 4039, 4677, 5315};
    // Column 0 is the rightmost. The two lists belong together by index, with 71 twips between
    // neighbouring columns.
    constexpr int kLefts[] = {8504, 5740, 2906, 71}, kRights[] = {11268, 8433, 5669, 2835};
    // i % 4 picks the column and i / 4 the row. For lblMenu06, i = 5 gives column 1 and row 1, so
    // the box spans 5740 to 8433 at top 4039. The caption is null because the boxes are Filled and
    // have no design text.
    Run<16> boxes{};
    for (std::size_t i = 0; i < 16; ++i)
        boxes[i] = {kNames[i], kLefts[i % 4], kRights[i % 4], kTops[i / 4], 567, nullptr, "B Traffic", 10.0, Ruled|Filled, 0xe0e0e0};
    return boxes;
}

// The three signatures under a contract.
constexpr Run<3> signatures(int top)
{
    // From right to left the host, the person who drew up the contract and the hall's management.
    // Only the top differs between the layouts that use them: 12118 below the terms of layout 1,
    // 4110 below the money block of layout 6. Layout 2 does not use this run; it has its own four
    // columns in kCustom2Closing.
    return {{{"Label97", 8504, 10346, top, 355, "امضاء ميزبان", nullptr, 0, Centre, 0x000000},
             {"Label148", 5031, 6874, top, 355, "امضا تنظيم كننده", nullptr, 0, Centre, 0x000000},
             {"Label98", 1346, 3189, top, 355, "امضا مديريت تالار", nullptr, 0, Centre, 0x000000}}};
}

// --- custom layouts 1, 3 and 6 ------------------------------------------------

constexpr auto kHeading = std::to_array<PlacedItem>({
    {"imgArm", 8504, 11268, 0, 1346, nullptr, nullptr, 0, Picture, 0x000000},
    {"Label56", 71, 11268, 0, 355, "بسمه تعالي", nullptr, 0, Centre, 0x000000},
    {"Label48", 1346, 3260, 71, 355, "تاريخ تنظيم قرارداد", nullptr, 0, LeftAlign, 0x000000},
    {"lblDate", 71, 1346, 71, 355, nullptr, "B Traffic", 10.0, Filled, 0x000000},
    {"lblName", 71, 11268, 425, 496, nullptr, "B Titr", 14.5, Bold|Centre|Filled, 0x000000},
    {"Label58", 1346, 3118, 425, 355, "شماره قرارداد", nullptr, 0, LeftAlign, 0x000000},
    {"Label57", 71, 1346, 425, 355, nullptr, "B Traffic", 10.0, Filled, 0x000000},
});
// A run of its own because layouts 1 and 6 place a different pair of controls between the heading
// and the title. It starts at 921, where lblName ends (425 + 496). It is Filled and also has a
// caption, so the words here are the design text.
constexpr auto kContractTitle = std::to_array<PlacedItem>({
    {"Label44", 71, 11268, 921, 425, "قرارداد برگزاري مراسم", "B Titr", 11.0, Bold|Centre|Filled, 0x000000},
});
// The parties, the time and place, and the row-number heading of the services.
constexpr auto kParties = std::to_array<PlacedItem>({
    {"Shape1", 71, 11268, 1488, 3756, nullptr, nullptr, 0, Box, 0x000000},
    {"Label59", 8504, 11197, 1488, 355, "اين قرارداد في مابين مديريت", nullptr, 0, 0, 0x000000},
    {"lblTalar", 142, 8504, 1488, 355, nullptr, nullptr, 0, Bold|Filled, 0x000000},
    {"Label113", 9354, 11197, 1843, 355, "به نشاني و تلفن", nullptr, 0, 0, 0x000000},
    {"Label114", 142, 9354, 1843, 355, nullptr, nullptr, 0, Bold|Filled, 0x000000},
    {"Label61", 8504, 11197, 2339, 355, "از يك طرف و ميزبان خانم/آقاي", nullptr, 0, 0, 0x000000},
    {"lblTarafe", 142, 8504, 2339, 355, nullptr, nullptr, 0, Filled, 0x000000},
    {"Label62", 9000, 11197, 2693, 355, "از طرف ديگر به نشاني", nullptr, 0, 0, 0x000000},
    {"Label63", 2268, 9000, 2764, 567, nullptr, nullptr, 0, Filled, 0x000000},
    {"Label65", 1701, 2268, 2693, 355, "تلفن", nullptr, 0, 0, 0x000000},
    {"Label64", 142, 1701, 2764, 567, nullptr, nullptr, 0, Filled, 0x000000},
    {"Label66", 4535, 11197, 3260, 355, "در خصوص برگزاري مراسم با مشخصات زير منعقد و برگزار مي گردد", nullptr, 0, 0, 0x000000},
    {"Label67", 9354, 11197, 3614, 355, "زمان اجراي قرارداد روز", nullptr, 0, 0, 0x000000},
    {"Label68", 7795, 9354, 3614, 355, nullptr, nullptr, 0, Filled, 0x000000},
    {"Label69", 7087, 7795, 3614, 355, "مورخ", nullptr, 0, 0, 0x000000},
    {"Label70", 5811, 7087, 3614, 355, nullptr, nullptr, 0, Filled, 0x000000},
    {"Label71", 5102, 5811, 3614, 355, "از ساعت", nullptr, 0, 0, 0x000000},
    {"Label72", 4181, 5102, 3614, 355, nullptr, nullptr, 0, Filled, 0x000000},
    {"Label73", 3260, 4181, 3614, 355, "تا ساعت", nullptr, 0, 0, 0x000000},
    {"Label74", 1984, 3260, 3614, 355, nullptr, nullptr, 0, Filled, 0x000000},
    {"Label75", 7937, 11197, 4039, 355, "مكان قرارداد", nullptr, 0, Bold, 0x000000},
    {"lblTalar1", 7866, 11197, 4394, 355, nullptr, nullptr, 0, Filled, 0x000000},
    {"Label77", 4535, 7866, 4394, 355, nullptr, nullptr, 0, Filled, 0x000000},
    {"Label78", 3472, 4394, 4394, 355, "مي باشد", nullptr, 0, 0, 0x000000},
    {"Label79", 9142, 11197, 4819, 355, "مجلس فوق جهت تعداد", nullptr, 0, 0, 0x000000},
    {"Label80", 8150, 9142, 4819, 355, nullptr, nullptr, 0, Bold|Filled, 0x000000},
    {"Label81", 6378, 8150, 4819, 355, "نفر مهمان و مراسم ", nullptr, 0, 0, 0x000000},
    {"Label82", 2480, 6378, 4819, 355, nullptr, nullptr, 0, Bold|Filled, 0x000000},
    {"Label83", 567, 2480, 4819, 355, "منعقد گرديده است", nullptr, 0, 0, 0x000000},
    {"Label84", 10417, 11268, 5315, 283, "رديف", nullptr, 0, Centre|Ruled, 0xe0e0e0},
});
// The money block; layout 6 prints its five amounts in bold.
constexpr auto kMoney = std::to_array<PlacedItem>({
    {"Shape2", 71, 11268, 71, 3260, nullptr, nullptr, 0, Box, 0x000000},
    {"Label149", 10417, 11197, 142, 355, "نام منو", nullptr, 0, Ruled, 0x000000},
    {"NameMenu", 4819, 10417, 142, 355, nullptr, nullptr, 0, Bold|Ruled|Filled, 0xe0e0e0},
    {"Label151", 2339, 4465, 142, 355, "مبلغ منوي انتخابي", nullptr, 0, LeftAlign, 0x000000},
    {"lblMenu", 142, 2339, 142, 355, nullptr, "B Titr", 11.5, Bold|Ruled|Filled, 0xe0e0e0},
    {"Field20", 142, 2339, 496, 355, nullptr, "B Titr", 10.0, Ruled|Sum, 0xc0ffc0},
    {"Label89", 2409, 4039, 567, 283, "مبلغ كل خدمات", nullptr, 0, Bold|LeftAlign, 0x000000},
    {"Field28", 4819, 11197, 567, 2055, nullptr, "Tahoma", 10.0, Ruled|Filled, 0x000000},
    {"Label93", 2409, 4748, 850, 355, "حق سرويس", nullptr, 0, Bold|LeftAlign, 0x000000},
    {"Field24", 142, 2339, 850, 355, nullptr, "B Titr", 10.0, Ruled|Filled, 0xffffc0},
    {"Label154", 2409, 4748, 1205, 355, "مبلغ پيش بيني", nullptr, 0, Bold|LeftAlign, 0x000000},
    {"Field29", 142, 2339, 1205, 355, nullptr, "B Titr", 10.0, Bold|Ruled|Filled, 0xffe0c0},
    {"Label92", 2409, 4748, 1559, 355, "ماليات برارزش افزوده", nullptr, 0, Bold|LeftAlign, 0x000000},
    {"Field23", 142, 2339, 1559, 355, nullptr, "B Titr", 10.0, Ruled|Filled, 0x8ecdf0},
    {"Label91", 2409, 4819, 1913, 355, "تخفيف", nullptr, 0, Bold|LeftAlign, 0x000000},
    {"Field22", 142, 2339, 1913, 355, nullptr, "B Titr", 10.0, Ruled|Filled, 0xc0ffff},
    {"Label99", 2409, 4819, 2268, 283, "مبلغ قرارداد", nullptr, 0, Bold|LeftAlign, 0x000000},
    {"Field25", 142, 2339, 2268, 355, nullptr, "B Titr", 10.0, Bold|Ruled|Filled, 0xffc0c0},
    {"Label94", 10488, 11197, 2835, 355, "مبلغ", nullptr, 0, 0, 0x000000},
    {"Label95", 8504, 10488, 2835, 355, nullptr, "B Titr", 10.0, Ruled|Filled, 0xe0e0e0},
    {"Label96", 4819, 8433, 2835, 355, "ريال دريافت شد", nullptr, 0, 0, 0x000000},
    {"Label100", 2409, 4252, 2906, 355, "مبلغ باقيمانده", nullptr, 0, Bold|LeftAlign, 0x000000},
    {"Field26", 142, 2339, 2835, 425, nullptr, "B Titr", 10.0, Bold|Ruled|Filled, 0xe0e0e0},
});
// These must match names in kMoney letter for letter, or inBold leaves the control as it is.
// Label151 is the caption of the menu amount; the other four are amount boxes. Field25, Field26,
// Field29 and lblMenu are missing here because kMoney already has them in bold for both layouts.
constexpr std::array<std::string_view, 5> kBoldAmounts{"Label151", "Field20", "Field24", "Field23", "Field22"};

// The pair follows straight on the contract number, which ends at 425 + 355 = 780. Layout 6 puts
// another pair in the same place.
constexpr auto kCustom1Numbers = std::to_array<PlacedItem>({
    {"Label112", 1346, 3118, 780, 355, "شماره توليد", nullptr, 0, LeftAlign, 0x000000},
    {"Label111", 71, 1346, 780, 355, nullptr, "B Traffic", 10.0, Filled, 0x000000},
});
// Only layout 1 has this row. It takes up the height left above the parties' frame: 1134 + 355 =
// 1489, and Shape1 starts at 1488. Nothing more fits between them without moving the frame.
constexpr auto kCustom1Document = std::to_array<PlacedItem>({
    {"Label153", 1346, 3118, 1134, 355, "شماره  سند", nullptr, 0, LeftAlign, 0x000000},
    {"Label152", 71, 1346, 1134, 355, nullptr, "B Traffic", 10.0, Filled, 0x000000},
});
// Starts where the last term ends, 10772 + 637 = 11409. The sentence itself says the contract has
// two pages and two copies, so a change in how the contract is paged or copied has to be made in
// the wording too.
constexpr auto kCustom1Notice = std::to_array<PlacedItem>({
    {"Label147", 283, 11268, 11409, 355, "اين قرارداد در 2 صفحه و 2 نسخه تهيه و  تنظيم گرديده است و هر كدام حكم واحد را دارند", nullptr, 0, 0, 0x000000},
});
// Tops are absolute and the terms follow one another closely: 5953 + 638 = 6591 is the top of the
// second. Making a term taller therefore means moving the ones below it, and after them
// kCustom1Notice and the signatures. The long stretches of blanks inside some sentences are part
// of the caption. The thirteenth term is only a heading for remarks, with its 637 twips of height
// mostly left open. The control names do not follow the printed numbers.
constexpr auto kCustom1Terms = std::to_array<Term>({
    {"Label106", "Label101", 5953, 638, "ميزبان مي بايست              روز قبل از تاريخ مراسم جهت تسويه حساب كامل و در تاريخ                             براي اخذ مجوز برگزاري مراسم از اماكن به دفتر تالار مراجعه نمايد در غير اينصورت قرارداد به نفع تالار و يك جانبه فسخ و مديريت تالار هيچگونه مسئوليتي در قبال عدم اجراء قرارداد نخواهد داشت"},
    {"Label107", "Label102", 6591, 425, "در صورت فسخ قرارداد به هر عللي و يا تغيير تاريخ مراسم از طرف ميزبان 30 درصد از كل قرارداد بعنوان خسارت به نفع تالار ضبط و دريافت مي گردد"},
    {"Label108", "Label103", 7016, 355, "ورود هرگونه آلات موسيقي به تالار اكيدا ممنوع مي باشد و مديريت تالار از پخش موزيك غير مجاز معذور است"},
    {"Label109", "Label104", 7370, 355, "در صورت بوجود آمدن هرگونه خسارت به لوازم و اثاثيه تالار، ميزبان ملزم به پرداخت خسارت وارده مي باشد"},
    {"Label110", "Label105", 7724, 355, "فيلمبردار و هنرمند از طريق تالار هماهنگ مي شود، در غير اينصورت مبلغ                        ريال وروديه دريافت مي گردد"},
    {"Label132", "Label131", 8079, 355, "مسئوليت حفظ و نگهداري اشياء، پول،جواهرات، به عهده ميهمانان بوده و تالار هيچگونه مسئوليتي در قبال مفقود شدن آنها ندارد"},
    {"Label134", "Label133", 8433, 355, "پذيراي از خانمها و آقايان بطور جداگانه انجام مي شود و تردد آقايان به سالن خانمها و بالعكس بدستور اداره محترم اماكن ممنوع است"},
    {"Label136", "Label135", 8717, 355, "رعايت موازين شرعي و شئونات اسلامي و حجاب كامل در تالار الزامي مي باشد"},
    {"Label138", "Label137", 9071, 355, "در صورتي كه آمار ميهمانان ورودي تالار بيش از آمار قرارداد گردد هزينه پذيرايي معادل هر نفر با حق سرويس دريافت خواهد شد"},
    {"Label140", "Label139", 9425, 355, "اطفال از سن 5 سال به بالا بزرگسال محسوب شده و به ازاء هر نفر بالاي 5 سال هزينه يك نفر دريافت مي گردد"},
    {"Label142", "Label141", 9780, 496, "در صورت جلوگيري از اجراي قرارداد فوق، توسط ادارات و ارگانهاي دولتي مسئوليتي متوجه تالار نبوده و مديريت فقط بيعانه قرارداد را مسترد مي نمايد"},
    {"Label144", "Label143", 10276, 496, "اينجانب                                                    بعنوان ميزبان مجلس، موارد فوق را دقيقا مطالعه نموده و ضمن قبول آن، خود را ملزم به اجرا دقيق آن ميدانم"},
    {"Label146", "Label145", 10772, 637, ":توضيحات"},
});
// Label112 is also a name in kCustom1Numbers, with another caption and width. A control name is
// tied to one layout's table, so it has to be looked up in the table of the layout being printed.
// The value is set in 9 points, where the other small values of this heading use 10.
constexpr auto kCustom6Numbers = std::to_array<PlacedItem>({
    {"Label112", 1346, 3260, 780, 355, "تنظيم کننده اوليه", nullptr, 0, LeftAlign, 0x000000},
    {"lblNewUser", 71, 1346, 780, 355, nullptr, "B Traffic", 9.0, Filled, 0x000000},
});
// Belongs to the middle signature of layout 6: both are centred on the same line, 4535 to 7370
// here and 5031 to 6874 there. It stands 70 twips below that caption, which ends at 4110 + 355 =
// 4465, so a new top for the signatures must move this control too.
constexpr auto kCustom6Editor = std::to_array<PlacedItem>({
    {"lblEndUser", 4535, 7370, 4535, 355, nullptr, nullptr, 0, Centre|Filled, 0x000000},
});

// The service headings come with top 5315 because Label84, the last control of kParties, stands
// there; together they form one heading row of five.
constexpr auto kCustom1HeaderItems = join(kHeading, kCustom1Numbers, kContractTitle, kCustom1Document, kParties, serviceHeadings(5315, 355));
// Tops count from the start of the footer band, not on from the header. Down the page the parts
// are the money block to 3331, the menu from 3402, the terms from 5953, the notice at 11409 and
// the signatures at 12118. The order of the arguments differs from this, which does not matter for
// addTo, as it selects by top: a cut at 5953 would leave money and menu in one part and the rest
// in the other.
constexpr auto kCustom1FooterItems = join(kMoney, menuBoxes(), kCustom1Notice, signatures(12118), numbered(kCustom1Terms));
// Shares kHeading, kContractTitle and kParties with layout 1, so an edit to one of those runs
// changes both contracts. There is no document number row, and the headings are as high as
// Label84, 283.
constexpr auto kCustom6HeaderItems = join(kHeading, kCustom6Numbers, kContractTitle, kParties, serviceHeadings(5315, 283));
// Has neither menu boxes nor terms, so the signatures move up to 4110. inBold works on a copy of
// kMoney, and layout 1 keeps its plain amounts.
constexpr auto kCustom6FooterItems = join(inBold(kMoney, kBoldAmounts), signatures(4110), kCustom6Editor);

// --- custom layout 2 ------------------------------------------------------------

constexpr auto kCustom2Top = std::to_array<PlacedItem>({
    {"Label56", 71, 11268, 0, 355, "بسمه تعالي", nullptr, 0, Centre, 0x000000},
    {"Label48", 1346, 3260, 71, 355, "تاريخ تنظيم قرارداد", nullptr, 0, LeftAlign, 0x000000},
    {"lblDate", 71, 1346, 71, 355, nullptr, "B Traffic", 10.0, Filled, 0x000000},
    {"imgArm", 8504, 11268, 283, 1347, nullptr, nullptr, 0, Picture, 0x000000},
    {"Label58", 1346, 3118, 496, 355, "شماره قرارداد", nullptr, 0, LeftAlign, 0x000000},
    {"Label57", 71, 1346, 496, 355, nullptr, "B Traffic", 10.0, Filled, 0x000000},
    // The name between the number and the logo, the title clear of its descenders and of the frame.
    {"lblName", 3189, 8433, 850, 496, nullptr, "B Titr", 14.5, Bold|Centre|Filled, 0x000000},
    {"Label44", 71, 11268, 1300, 426, "قرارداد برگزاري مراسم", "B Titr", 11.0, Bold|Centre|Filled, 0x000000},
    {"Shape1", 71, 11268, 1701, 3189, nullptr, nullptr, 0, Box, 0x000000},
    {"Label59", 8504, 11197, 1772, 355, "اين قرارداد في مابين مديريت", nullptr, 0, 0, 0x000000},
    {"lblTalar", 142, 8504, 1772, 355, nullptr, nullptr, 0, Bold|Filled, 0x000000},
    {"Label113", 9354, 11197, 2126, 355, "به نشاني و تلفن", nullptr, 0, 0, 0x000000},
    {"Label114", 142, 9354, 2126, 355, nullptr, nullptr, 0, Bold|Filled, 0x000000},
    {"Label61", 8504, 11197, 2480, 355, "از يك طرف و ميزبان خانم/آقاي", nullptr, 0, 0, 0x000000},
    {"lblTarafe", 3472, 8504, 2480, 355, nullptr, nullptr, 0, Filled, 0x000000},
    {"Label172", 2551, 3472, 2480, 355, "محل خدمت", nullptr, 0, LeftAlign, 0x000000},
    {"lblSh", 142, 2551, 2480, 355, nullptr, nullptr, 0, Bold|Filled, 0x000000},
    {"Label62", 9000, 11197, 2835, 355, "از طرف ديگر به نشاني", nullptr, 0, 0, 0x000000},
    {"Label63", 2268, 9000, 2835, 567, nullptr, nullptr, 0, Filled, 0x000000},
    {"Label65", 1701, 2268, 2835, 283, "تلفن", nullptr, 0, LeftAlign, 0x000000},
    {"Label64", 142, 1701, 2835, 283, nullptr, nullptr, 0, Filled, 0x000000},
    {"Label177", 1701, 2268, 3118, 284, "همراه", nullptr, 0, LeftAlign, 0x000000},
    {"hamrah", 142, 1701, 3118, 284, nullptr, nullptr, 0, Bold|Filled, 0x000000},
    {"Label66", 5528, 11197, 3402, 355, "در خصوص برگزاري مراسم با مشخصات زير منعقد و برگزار مي گردد", nullptr, 0, 0, 0x000000},
    {"Label67", 9354, 11197, 3756, 355, "زمان اجراي قرارداد روز", nullptr, 0, 0, 0x000000},
    {"Label68", 7795, 9354, 3756, 355, nullptr, nullptr, 0, Bold|Filled, 0x000000},
    {"Label69", 7087, 7795, 3756, 355, "مورخ", nullptr, 0, 0, 0x000000},
    {"Label70", 5811, 7087, 3756, 355, nullptr, nullptr, 0, Bold|Filled, 0x000000},
    {"Label71", 5102, 5811, 3756, 355, "از ساعت", nullptr, 0, 0, 0x000000},
    {"Label72", 4181, 5102, 3756, 355, nullptr, nullptr, 0, Bold|Filled, 0x000000},
    {"Label73", 3260, 4181, 3756, 355, "تا ساعت", nullptr, 0, 0, 0x000000},
    {"Label74", 1984, 3260, 3756, 355, nullptr, nullptr, 0, Bold|Filled, 0x000000},
    {"Label75", 9354, 11197, 4110, 355, "مكان قرارداد", nullptr, 0, Bold, 0x000000},
    {"lblTalar1", 6024, 9354, 4110, 355, nullptr, nullptr, 0, Filled, 0x000000},
    {"Label78", 1630, 2551, 4110, 355, "مي باشد", nullptr, 0, 0, 0x000000},
    {"Label79", 9142, 11197, 4465, 355, "مجلس فوق جهت تعداد", nullptr, 0, 0, 0x000000},
    {"Label80", 8150, 9142, 4465, 355, nullptr, nullptr, 0, Bold|Filled, 0x000000},
    {"Label81", 6378, 8150, 4465, 355, "نفر مهمان و مراسم ", nullptr, 0, 0, 0x000000},
    {"Label82", 2480, 6378, 4465, 355, nullptr, nullptr, 0, Bold|Filled, 0x000000},
    {"Label83", 567, 2480, 4465, 355, "منعقد گرديده است", nullptr, 0, 0, 0x000000},
    {"Label84", 10417, 11268, 4961, 283, "رديف", nullptr, 0, Centre|Ruled, 0xe0e0e0},
});
// Uses many control names of kMoney at other places, and leaves out the menu and the amount
// received. The frame ends at 71 + 2764 = 2835, where the first of kCustom2Terms begins, and
// Label147 stands at 6803, where the last one ends. The four columns at the bottom pair a title
// with the box below it, lblTitle1 with lblEmza1 and so on, on equal left and right edges; a
// column must be moved in both rows. Their texts are set by the fill, unlike the fixed captions of
// signatures.
constexpr auto kCustom2Closing = std::to_array<PlacedItem>({
    {"Shape2", 71, 11268, 71, 2764, nullptr, nullptr, 0, Box, 0x000000},
    {"Label89", 2409, 4039, 142, 283, "مبلغ كل خدمات", nullptr, 0, Bold|LeftAlign, 0x000000},
    {"Field20", 142, 2339, 142, 355, nullptr, "B Titr", 10.0, Ruled|Sum, 0xc0ffc0},
    {"Field28", 4819, 11126, 213, 2480, nullptr, "Tahoma", 10.0, Ruled|Filled, 0x000000},
    {"Label93", 2409, 4748, 496, 355, "حق سرويس", nullptr, 0, Bold|LeftAlign, 0x000000},
    {"Field24", 142, 2339, 496, 355, nullptr, "B Titr", 10.0, Ruled|Filled, 0xffffc0},
    {"Label154", 2409, 4748, 850, 355, "مبلغ پيش بيني", nullptr, 0, Bold|LeftAlign, 0x000000},
    {"Field29", 142, 2339, 850, 355, nullptr, "B Titr", 10.0, Bold|Ruled|Filled, 0xffe0c0},
    {"Label92", 2409, 4748, 1134, 425, "ماليات برارزش افزوده", nullptr, 0, Bold|LeftAlign, 0x000000},
    {"Field23", 142, 2339, 1205, 355, nullptr, "B Titr", 10.0, Ruled|Filled, 0x8ecdf0},
    {"Field22", 142, 2339, 1559, 355, nullptr, "B Titr", 10.0, Ruled|Filled, 0xc0ffff},
    {"Label91", 2409, 4819, 1630, 283, "تخفيف", nullptr, 0, Bold|LeftAlign, 0x000000},
    {"Label99", 2409, 4819, 1913, 284, "مبلغ قرارداد", nullptr, 0, Bold|LeftAlign, 0x000000},
    {"Field25", 142, 2339, 1913, 355, nullptr, "B Titr", 10.0, Bold|Ruled|Filled, 0xffc0c0},
    {"Label100", 2409, 4252, 2339, 425, "مبلغ باقيمانده", nullptr, 0, Bold|LeftAlign, 0x000000},
    {"Field26", 142, 2339, 2339, 425, nullptr, "B Titr", 10.0, Bold|Ruled|Filled, 0xe0e0e0},
    {"Label147", 283, 11268, 6803, 355, "اين قرارداد در 3 نسخه تهيه و  تنظيم گرديده است و هر كدام حكم واحد را دارند", nullptr, 0, 0, 0x000000},
    {"lblTitle1", 8787, 11268, 7299, 284, nullptr, "Tahoma", 7.0, Centre|Filled, 0x000000},
    {"lblTitle2", 5953, 8433, 7299, 284, nullptr, "Tahoma", 7.0, Centre|Filled, 0x000000},
    {"lblTitle3", 3118, 5598, 7299, 284, nullptr, "Tahoma", 7.0, Centre|Filled, 0x000000},
    {"lblTitle4", 283, 2764, 7299, 284, nullptr, "Tahoma", 7.0, Centre|Filled, 0x000000},
    {"lblEmza1", 8787, 11268, 7654, 283, nullptr, "Tahoma", 7.0, Centre|Filled, 0x000000},
    {"lblEmza2", 5953, 8433, 7654, 283, nullptr, "Tahoma", 7.0, Centre|Filled, 0x000000},
    {"lblEmza3", 3118, 5598, 7654, 283, nullptr, "Tahoma", 7.0, Centre|Filled, 0x000000},
    {"lblEmza4", 283, 2764, 7654, 283, nullptr, "Tahoma", 7.0, Centre|Filled, 0x000000},
});
// Each top is the one before plus its height, from 2835 up to 6307 + 496 = 6803, so a changed
// height shifts the later terms and the controls below them. Some names also occur in
// kCustom1Terms for other sentences: Label136 is number "-1" here and "-8" there.
constexpr auto kCustom2Terms = std::to_array<Term>({
    {"Label136", "Label135", 2835, 354, "مبلغ وديعه پس از پايان مراسم نزد تالار باقي خواهد ماند و عودت مبلغ وديعه منوط به ارايه صورتجلسه خاتمه مراسم مي باشد"},
    {"Label138", "Label137", 3189, 354, "علاوه بر مبلغ كل، ماليات بر ارزش افزوده براساس قوانين جاري كشور از متقاضي اخذ خواهد شد"},
    {"Label140", "Label139", 3543, 355, "تهيه ميوه شسته شده و شيريني بر عهده متقاضي بوده و مي بايست 3 ساعت قبل از شروع مراسم به تالار تحويل نمايد"},
    {"Label142", "Label141", 3898, 283, "ورود هرنوع آلات موسيقي و دستگاههاي پخش كننده موسيقي به تالار و رستوران ممنوع مي باشد"},
    {"Label156", "Label155", 4181, 284, "عكاس و فيلمبردار بايد داراي مجوز قانوني از مراجع ذيصلاح بوده و مدارك مربوط هنگام ورود ارايه گردد"},
    {"Label158", "Label157", 4465, 283, "رعايت شئونات اسلامي براي متقاضي و كليه مهمانان الزامي مي باشد"},
    {"Label162", "Label161", 4748, 283, "چنانچه در حين انجام مراسم خسارتي به اموال تالار يا رستوران توسط متقاضي يا مهمانان وارد آيد جبران آن بعهده متقاضي خواهد بود"},
    {"Label164", "Label163", 5031, 284, "مراقبت از كليه اشيا و لوازم شخصي مهمانان به عهده خودشان بوده و تالار هيچگونه مسئوليتي در قبال آن ندارد"},
    {"Label166", "Label165", 5315, 283, "ارزش منوي انتخابي به صورت علي الحساب بوده و قيمت ها به نرخ روز محاسبه خواهد شد"},
    {"Label168", "Label167", 5598, 426, "چنانچه تعداد مهمانان بيش از 10 درصد تعداد قرارداد افزايش يابد متقاضي موظف است 48 ساعت قبل به تالار اعلام نمايد هزينه مربوط به آن طبق قرارداد مورد توافق محاسبه و اخذ مي گردد"},
    {"Label170", "Label169", 6024, 283, "مهمانان موظف مي باشند پس از پايان مراسم نسبت به ترك تالار اقدام نمايند"},
    {"Label144", "Label143", 6307, 496, "اينجانب                                                                                   بعنوان متقاضي مجلس، موارد فوق را دقيقا مطالعه نموده و ضمن قبول آن، خود را ملزم به اجرا دقيق آن ميدانم"},
});

// Label84 closes kCustom2Top at top 4961 and height 283, and the headings are given the same two
// values. The controls of kCustom2Top are written out separately from kHeading and kParties, so a
// wording change meant for every contract has to be made here as well.
constexpr auto kCustom2HeaderItems = join(kCustom2Top, serviceHeadings(4961, 283));
// The 25 closing controls come first and the 24 controls of the twelve terms after them, although
// the terms print in the middle of the band.
constexpr auto kCustom2FooterItems = join(kCustom2Closing, numbered(kCustom2Terms));

// Keeps only a pointer to the items, so the run must outlive the table. The arrays passed below
// have static storage and do; a run built inside the call would be gone after it. The length turns
// into an int, which gives tables of different sizes one common type.
template <std::size_t N>
constexpr PlacedTable table(const Run<N> &items)
{
    return {items.data(), int(N)};
}

} // namespace

// A const at namespace scope is private to its source file unless declared extern earlier, so
// these definitions need the declarations in PlacedLayout.h. The values are constant expressions,
// set before any code runs, and can be used from another file's static initialisers.
const PlacedTable kCustom1Header = table(kCustom1HeaderItems);
const PlacedTable kCustom1Footer = table(kCustom1FooterItems);
// These two tables share no items with the others, only the helpers that build the service
// headings and the numbered terms.
const PlacedTable kCustom2Header = table(kCustom2HeaderItems);
const PlacedTable kCustom2Footer = table(kCustom2FooterItems);
// join copies its runs, so this table has its own items even where the text comes from a run
// shared with layout 1.
const PlacedTable kCustom6Header = table(kCustom6HeaderItems);
const PlacedTable kCustom6Footer = table(kCustom6FooterItems);

} // namespace tarvelo::hall::placed

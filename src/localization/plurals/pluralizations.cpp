/*
 * Maps a count to the index of a plural form, through stateless tests on the count itself or on
 * its last digits, n % 10 and n % 100. Where the cases of a rule overlap, the earlier one wins, so
 * their order matters. Each result stays below the PluralForms() of the same class, and a new case
 * has to keep to that.
 */
#include "localization/plurals/pluralizations.hpp"

namespace zarn::localization {
namespace {

// Ending in 1, not in 11: the singular of the Slavic and Baltic families.
bool EndsInOneNotEleven(std::uint64_t n) { return n % 10 == 1 && n % 100 != 11; }
// The last two digits rule out the teens: 22 and 102 pass, 12 and 112 do not.
bool EndsInTwoToFourNotTeen(std::uint64_t n) { return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14); }

}  // namespace

std::int32_t Pluralization_0::GetPluralFormIndex(std::uint64_t) const { return 0; }

std::int32_t Pluralization_1::GetPluralFormIndex(std::uint64_t n) const { return n == 1 ? 0 : 1; }

std::int32_t Pluralization_2::GetPluralFormIndex(std::uint64_t n) const { return n <= 1 ? 0 : 1; }

std::int32_t Pluralization_3::GetPluralFormIndex(std::uint64_t n) const {
    if (n == 0) return 0;
    return EndsInOneNotEleven(n) ? 1 : 2;
}

// Compares whole numbers, not endings: 11 gives 0, but 111 gives 3.
std::int32_t Pluralization_4::GetPluralFormIndex(std::uint64_t n) const {
    if (n == 1 || n == 11) return 0;
    if (n == 2 || n == 12) return 1;
    if ((n >= 3 && n <= 10) || (n >= 13 && n <= 19)) return 2;
    return 3;
}

std::int32_t Pluralization_5::GetPluralFormIndex(std::uint64_t n) const {
    if (n == 0) return 1;
    if (n == 1) return 0;
    // The count 1 has already left, so 101 gives 1, and so does 119, while 120 gives 2.
    return n % 100 >= 1 && n % 100 <= 19 ? 1 : 2;
}

std::int32_t Pluralization_6::GetPluralFormIndex(std::uint64_t n) const {
    if (n % 10 == 0) return 1;
    if (n % 10 == 1) return n % 100 == 11 ? 1 : 0;
    // Endings 10 and 11 were handled above, so this catches 12 to 19: 112 gives 1 and 22 gives 2.
    return n % 100 >= 11 && n % 100 <= 19 ? 1 : 2;
}

std::int32_t Pluralization_7::GetPluralFormIndex(std::uint64_t n) const {
    if (EndsInOneNotEleven(n)) return 0;
    return EndsInTwoToFourNotTeen(n) ? 1 : 2;
}

// The range is on n itself: 22 gives 2 here, but 1 in family 9.
std::int32_t Pluralization_8::GetPluralFormIndex(std::uint64_t n) const {
    if (n == 1) return 0;
    return n >= 2 && n <= 4 ? 1 : 2;
}

// Only 1 itself is singular: 21 gives 2 here, but 0 in family 7.
std::int32_t Pluralization_9::GetPluralFormIndex(std::uint64_t n) const {
    if (n == 1) return 0;
    return EndsInTwoToFourNotTeen(n) ? 1 : 2;
}

std::int32_t Pluralization_10::GetPluralFormIndex(std::uint64_t n) const {
    switch (n % 100) {
        case 1: return 0;
        case 2: return 1;
        case 3:
        case 4: return 2;
        default: return 3;
    }
}

std::int32_t Pluralization_11::GetPluralFormIndex(std::uint64_t n) const {
    if (n == 1) return 0;
    if (n == 2) return 1;
    if (n >= 3 && n <= 6) return 2;
    if (n >= 7 && n <= 10) return 3;
    return 4;
}

std::int32_t Pluralization_12::GetPluralFormIndex(std::uint64_t n) const {
    if (n == 0) return 5;
    if (n == 1) return 0;
    if (n == 2) return 1;
    // With 0, 1 and 2 gone, this sees only counts such as 100, 101 and 202; 103 goes on to form 2
    // and 111 to form 4.
    if (n % 100 <= 2) return 3;
    if (n % 100 <= 10) return 2;
    return 4;
}

std::int32_t Pluralization_13::GetPluralFormIndex(std::uint64_t n) const {
    if (n == 0) return 1;
    if (n == 1) return 0;
    // Whole hundreds part from zero here: 100 gives 3 although 0 gives 1.
    if (n % 100 == 0) return 3;
    if (n % 100 >= 1 && n % 100 <= 10) return 1;
    if (n % 100 >= 11 && n % 100 <= 19) return 2;
    return 3;
}

std::int32_t Pluralization_15::GetPluralFormIndex(std::uint64_t n) const { return EndsInOneNotEleven(n) ? 0 : 1; }

std::int32_t Pluralization_16::GetPluralFormIndex(std::uint64_t n) const {
    // Holds the last two digits, not the tens digit: 21 gives 0, while 71 is not counted and gives
    // 4.
    const std::uint64_t tens = n % 100;
    const bool counted = !(tens >= 10 && tens <= 19) && !(tens >= 70 && tens <= 79) && !(tens >= 90 && tens <= 99);
    if (n % 10 == 1 && counted) return 0;
    if (n % 10 == 2 && counted) return 1;
    if ((n % 10 == 3 || n % 10 == 4 || n % 10 == 9) && counted) return 2;
    // Zero is also divisible by 1000000, so it is excluded by name and takes form 4.
    if (n != 0 && n % 1000000 == 0) return 3;
    return 4;
}

std::int32_t Pluralization_17::GetPluralFormIndex(std::uint64_t n) const { return n == 0 ? 0 : 1; }

std::int32_t Pluralization_18::GetPluralFormIndex(std::uint64_t n) const {
    // Counts 0 to 3 are their own index; 6 gives 4, while 4 and 5 give 5.
    if (n <= 3) return static_cast<std::int32_t>(n);
    return n == 6 ? 4 : 5;
}

std::int32_t Pluralization_19::GetPluralFormIndex(std::uint64_t n) const {
    // Any change to family 7 changes this family too.
    return Pluralization_7().GetPluralFormIndex(n);
}

}  // namespace zarn::localization

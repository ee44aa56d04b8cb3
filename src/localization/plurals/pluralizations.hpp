#pragma once

#include <cstdint>

#include "localization/plurals/i_pluralization.hpp"

// The plural families, by the forms their texts hold; the language codes of each are in
// PluralizationHelper. "Ends in 11" tests n mod 100, so 111 and 211 count with 11.
namespace zarn::localization {

// One form (Persian, Japanese, Chinese, ...).
class Pluralization_0 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 1; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// One, other (English, German, ...).
class Pluralization_1 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 2; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// Zero and one, other (French, Brazilian Portuguese).
class Pluralization_2 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 2; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// Zero, ending in 1 but not 11, other (Latvian).
class Pluralization_3 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 3; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// 1 or 11, 2 or 12, 3..10 or 13..19, other (Scottish Gaelic).
class Pluralization_4 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 4; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// One, zero or ending in 01..19, other (Romanian).
class Pluralization_5 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 3; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// Ending in 1 but not 11, ending in 0 or 11..19, other (Lithuanian).
class Pluralization_6 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 3; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// Ending in 1 but not 11, ending in 2..4 but not 12..14, other (Russian, Ukrainian, Belarusian).
class Pluralization_7 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 3; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// One, 2..4, other (Czech, Slovak).
class Pluralization_8 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 3; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// One, ending in 2..4 but not 12..14, other (Polish).
class Pluralization_9 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 3; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// Ending in 01, in 02, in 03 or 04, other (Slovenian, Sorbian).
class Pluralization_10 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 4; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// One, two, 3..6, 7..10, other (Irish).
class Pluralization_11 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 5; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// One, two, ending in 03..10, ending in 00..02 (from 100 on), ending in 11..99, zero (Arabic).
class Pluralization_12 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 6; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// One, zero or ending in 01..10, ending in 11..19, other (Maltese).
class Pluralization_13 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 4; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// Ending in 1 but not 11, other (Icelandic, Macedonian).
class Pluralization_15 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 2; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// Breton's five forms; millions take form 3.
class Pluralization_16 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 5; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// Zero, other.
class Pluralization_17 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 2; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// 0, 1, 2, 3, 6, other (Welsh).
class Pluralization_18 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 6; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

// As family 7 (Bosnian, Croatian, Serbian).
class Pluralization_19 final : public IPluralization {
public:
    std::int32_t PluralForms() const override { return 3; }
    std::int32_t GetPluralFormIndex(std::uint64_t n) const override;
};

}  // namespace zarn::localization

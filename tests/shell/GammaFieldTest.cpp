// SPDX-License-Identifier: MIT
#include "GammaField.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The locales whose number notation the fields meet: the full stop as decimal separator with
// the comma grouping thousands (C, English), the comma with the full stop grouping (German,
// Spanish), and the comma with a space grouping (French).
const QLocale kLocales[] = {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                            QLocale(QLocale::German, QLocale::Germany),
                            QLocale(QLocale::French, QLocale::France),
                            QLocale(QLocale::Spanish, QLocale::Spain)};

// What typing a text and pressing Enter applies, the same in every locale; none where the
// text is refused and the field keeps the value it had.
struct TypedCase {
    const char *name;
    const char *typed;
    std::optional<float> applied;
};

void PrintTo(const TypedCase &c, std::ostream *os) {
    *os << c.typed;
}

const TypedCase kTyped[] = {
    {"FullStop", "1.3", 1.3f},
    {"Comma", "1,2", 1.2f},
    {"CommaAfterZero", "0,2", 0.2f},
    {"ThousandsAndDecimals", "1.234,5", std::nullopt},
    {"DecimalsAndThousands", "1,234.5", std::nullopt},
    {"NoNumber", "abc", std::nullopt},
    {"Blank", "1 2", std::nullopt},
    {"BlankAtTheEnd", "1.5 ", 1.5f},
    {"ExponentOfOne", "1e0", std::nullopt},
    {"ExponentOfTwo", "2e0", std::nullopt},
    {"NegativeExponent", "1.5e-1", std::nullopt},
    {"ExponentWithoutDigits", "3e", std::nullopt},
    {"CapitalExponent", "1E0", std::nullopt},
    {"Sign", "+1.5", std::nullopt},
    {"BelowTheScaleWithComma", "0,05", std::nullopt},
    {"AboveTheScaleWithComma", "5,5", std::nullopt},
    {"AboveTheScale", "7", std::nullopt},
    {"LowestOfTheScale", "0.1", 0.1f},
    {"HighestOfTheScale", "5,000", 5.0f},
    {"OnlyASeparator", ",", std::nullopt},
};

class TypedInField : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedInField, AppliesTheSameValueInEveryLocale) {
    const TypedCase &c = GetParam();
    for (const QLocale &locale : kLocales) {
        SCOPED_TRACE(locale.name().toStdString());
        shell::GammaField field;
        field.setLocale(locale);
        field.showGamma(0.9f);
        QSignalSpy edits(&field, &shell::GammaField::edited);
        field.selectAll();
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClicks(&field, QString::fromLatin1(c.typed));
        QSignalSpy refusals(&field, &shell::GammaField::refused);
        QTest::keyClick(&field, Qt::Key_Return);
        if (c.applied) {
            EXPECT_EQ(refusals.size(), 0);
            ASSERT_EQ(edits.size(), 1);
            EXPECT_FLOAT_EQ(edits.front().front().toFloat(), *c.applied);
        } else {
            EXPECT_EQ(edits.size(), 0) << "applied " << field.value();
            ASSERT_EQ(refusals.size(), 1) << "the field says which values it takes";
            EXPECT_TRUE(refusals.front().front().toString().contains(locale.toString(0.1, 'f', 2)));
            EXPECT_TRUE(refusals.front().front().toString().contains(locale.toString(5.0, 'f', 2)));
        }
        const float shown = c.applied.value_or(0.9f);
        EXPECT_FLOAT_EQ(float(field.value()), shown);
        EXPECT_EQ(field.text(), locale.toString(double(shown), 'f', 3)) << "the field shows it";
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedInField, ::testing::ValuesIn(kTyped),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

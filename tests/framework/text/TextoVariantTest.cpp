/*
 * Checks how a QVariant is shown as text by its type, how lists are converted item by item, and
 * which values count as empty. Text follows Brazilian form, such as 1.234,50 for numbers and day
 * first for dates. Null values and the unsupported QSize give an empty string.
 */
#include "framework/core/Decimal.h"
#include "framework/text/TextoVariant.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

TEST(TextoVariantTest, TextoPorTipo)
{
    EXPECT_EQ(TextoVariant(QVariant()), QString());
    EXPECT_EQ(TextoVariant(QVariant::fromValue(nullptr)), QString());
    EXPECT_EQ(TextoVariant(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(TextoVariant(42), QStringLiteral("42"));
    EXPECT_EQ(TextoVariant(qlonglong(-1234567)), QStringLiteral("-1234567"));
    EXPECT_EQ(TextoVariant(1234.5), QStringLiteral("1.234,50"));
    // The third decimal is a tie and rounds away from zero: .125 gives 13.
    EXPECT_EQ(TextoVariant(QVariant::fromValue(Decimal::deTexto(u"-1234567.125"))), QStringLiteral("-1.234.567,13"));
    EXPECT_EQ(TextoVariant(true), QStringLiteral("Verdadeiro"));
    EXPECT_EQ(TextoVariant(false), QStringLiteral("Falso"));
    EXPECT_EQ(TextoVariant(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    // Midnight hides the time; the year 1500 case below still shows it.
    EXPECT_EQ(TextoVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), QStringLiteral("05/03/2024"));
    EXPECT_EQ(TextoVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 5))), QStringLiteral("05/03/2024 14:30:05"));
    EXPECT_EQ(TextoVariant(QDateTime(QDate(1500, 1, 1), QTime(0, 0))), QStringLiteral("01/01/1500 00:00:00"));
    EXPECT_EQ(TextoVariant(QVariant::fromValue(QSize(1, 2))), QString());
}

TEST(TextoVariantTest, ComoTexto)
{
    const QVariant lista = VariantComoTexto(QVariantList{1, QStringLiteral("x"), true, QVariant()});
    ASSERT_EQ(lista.typeId(), QMetaType::QVariantList);
    // A null item stays in the list as an empty string, so positions do not shift.
    EXPECT_EQ(lista.toList(), (QVariantList{QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("Verdadeiro"), QString()}));
    EXPECT_EQ(VariantComoTexto(7), QVariant(QStringLiteral("7")));
}

TEST(TextoVariantTest, Vazio)
{
    EXPECT_TRUE(VariantVazio(QVariant()));
    EXPECT_TRUE(VariantVazio(QVariant::fromValue(nullptr)));
    EXPECT_TRUE(VariantVazio(0));
    EXPECT_TRUE(VariantVazio(0.0));
    EXPECT_TRUE(VariantVazio(QVariant::fromValue(Decimal())));
    EXPECT_TRUE(VariantVazio(QString()));
    // This date counts as empty, but a time of day on it, as 8:00 below, makes the value filled.
    EXPECT_TRUE(VariantVazio(QDate(1500, 1, 1)));
    EXPECT_TRUE(VariantVazio(QDateTime(QDate(1899, 12, 30), QTime(0, 0))));
    EXPECT_FALSE(VariantVazio(QDateTime(QDate(1500, 1, 1), QTime(8, 0))));
    EXPECT_FALSE(VariantVazio(QDate(2024, 1, 1)));
    // A false is a real value and not empty, although 0 is.
    EXPECT_FALSE(VariantVazio(false));
    EXPECT_FALSE(VariantVazio(1));
    EXPECT_FALSE(VariantVazio(QStringLiteral(" ")));
}

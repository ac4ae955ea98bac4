/*
 * Checks that LerLinhaCMC7 turns a 34-character cheque line into bank, branch, account and cheque
 * number, or gives no value. One table holds lines that must be read, with their fields; the other
 * holds lines that must be refused. The account is cut by bank code, so changing the length for
 * one bank touches only that bank's row.
 */
#include "framework/documents/LinhaCMC7.h"

#include <gtest/gtest.h>

namespace {

TEST(LinhaCMC7Test, CamposDaLinha)
{
    struct Caso {
        const char *linha;
        const char *banco, *agencia, *conta, *cheque;
    };
    // In the bank 001 row the ten account digits 0987654321 lose their first two, which leaves
    // 8765432-1. Leading zeros are dropped, as in 7-2.
    const Caso casos[] = {
        // bank 237: seven-digit account
        {"<23700015<0180001235>700001234568:", "237", "0001", "12345-6", "000123"},
        // bank 001: eight digits
        {"<00112345<0180004565>709876543218:", "001", "1234", "8765432-1", "000456"},
        // any other bank: ten digits
        {".34198765.0180007895.012345678903C", "341", "9876", "123456789-0", "000789"},
        {"<10400012<0180000015>900000000728?", "104", "0001", "7-2", "000001"},
    };
    for (const Caso &c : casos) {
        const auto r = LerLinhaCMC7(QString::fromLatin1(c.linha));
        ASSERT_TRUE(r.has_value()) << c.linha;
        EXPECT_EQ(r->banco, QString::fromLatin1(c.banco));
        EXPECT_EQ(r->agencia, QString::fromLatin1(c.agencia));
        EXPECT_EQ(r->conta, QString::fromLatin1(c.conta)) << c.linha;
        EXPECT_EQ(r->numeroCheque, QString::fromLatin1(c.cheque));
    }
}

TEST(LinhaCMC7Test, LinhasInvalidas)
{
    // Apart from the empty one, each line is the valid bank 237 line with a single fault.
    const char *ruins[] = {
        "<23700015<0180001235>70000123456:",   // 33 characters
        "<23700015<0180001235>7000012345680:", // 35 characters
        "",
        "x23700015<0180001235>700001234568:",  // separator 1
        "<23700015x0180001235>700001234568:",  // separator 10
        "<23700015<0180001235<700001234568:",  // separator 21
        "<23700015<0180001235>700001234568X",  // final character
        "<23700015<0180001235>70000123A568:",  // a letter in the account
        "<2?700015<0180001235>700001234568:",  // an unread character in the bank
    };
    for (const char *l : ruins) EXPECT_FALSE(LerLinhaCMC7(QString::fromLatin1(l)).has_value()) << l;
}

} // namespace

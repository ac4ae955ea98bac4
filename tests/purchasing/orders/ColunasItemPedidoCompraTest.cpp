// The purchase order item table carries the credit and supplier-expense columns under the
// names every reader of the system uses, in their three forms, and none under the former names.
#include "support/BancoTeste.h"

namespace {

class ColunasItemPedidoCompraTest : public TesteComBanco {};

TEST_F(ColunasItemPedidoCompraTest, CreditosEDespesasDoFornecedor)
{
    const struct {
        const char *coluna;
        bool existe;
    } casos[] = {
        {"pciperccredicms", true},       {"pcivluncredicms", true},       {"pcivlcredicms", true},
        {"pciperccredpiscofins", true},  {"pcivluncredpiscofins", true},  {"pcivlcredpiscofins", true},
        {"pcipercoutrasdespforn", true}, {"pcivlunoutrasdespforn", true}, {"pcivloutrasdespforn", true},
        {"pcipercicms", false},          {"pcivlunicms", false},          {"pcivlicms", false},
        {"pcipercpiscofins", false},     {"pcivlunpiscofins", false},     {"pcivlpiscofins", false},
        {"pcipercdespforn", false},      {"pcivlundespforn", false},      {"pcivldespforn", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from information_schema.columns where table_schema = current_schema() "
                                        "and table_name = 'pci' and column_name = :0"),
                         QString::fromLatin1(c.coluna)),
                  c.existe ? 1 : 0)
            << c.coluna;
}

} // namespace

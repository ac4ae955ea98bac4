/*
 * Supplies the fixed table of import options, in the order listed.
 */
#include "shell/OpcoesImportacaoPC.h"

const QList<TOpcaoImportacaoPC> &OpcoesImportacaoPC()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Two rows share the command ImportarPreco2 and differ in the source sent, 69 or 73.
    static const QList<TOpcaoImportacaoPC> opcoes{
        {QStringLiteral("Cliente 69/73"), QStringLiteral("ImportarCliente"), QStringLiteral("69"), QStringLiteral("cli")},
        {QStringLiteral("Produto 69/73"), QStringLiteral("ImportarProduto"), QStringLiteral("69"), QStringLiteral("pro")},
        {QStringLiteral("Preço 69"), QStringLiteral("ImportarPreco2"), QStringLiteral("69"), QStringLiteral("preco")},
        {QStringLiteral("Preço 73"), QStringLiteral("ImportarPreco2"), QStringLiteral("73"), QStringLiteral("preco")},
        {QStringLiteral("Estoque 69/73"), QStringLiteral("ImportarEstoque"), QStringLiteral("69"), QStringLiteral("est")},
    };
    return opcoes;
}

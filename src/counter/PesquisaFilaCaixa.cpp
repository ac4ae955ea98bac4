/*
 * Supplies the SQL with which the code cells of a cashier queue row are looked up, and refreshes
 * the row's operation data. A cell's kind and the lookup type select one statement, and the row's
 * own values narrow the plan and operation lists. The same conditions go into the describe and the
 * list statement, so a code typed by hand is held to the same limits as one picked from the list.
 */
#include "counter/PesquisaFilaCaixa.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/search/EventoSQLLookup.h"
#include "sales/orders/LookupsPedido.h"

// Punctuation is skipped, so only digits count: "123.456.789-09" has 11 and gives true,
// "12.345.678/0001-95" has 14 and gives false.
bool DocumentoCPFCaixa(const QString &cnpjCpf)
{
    int digitos = 0;
    for (const QChar c : cnpjCpf)
        if (c.isDigit()) ++digitos;
    return digitos < 12;
}

// Any type other than slDescricao yields the list statement. The code is the one bound value in
// both forms; everything else is already part of the text.
QString SQLPesquisaFilaCaixa(TCodigoFilaCaixa codigo, int tipo, const TPedidoCaixa &linha, int empresa)
{
    const bool descreve = tipo == slDescricao;
    switch (codigo) {
    case TCodigoFilaCaixa::Cliente:
        return descreve ? QStringLiteral("select pardes from par join cli on cliparcod = parcod where parcod = :0")
                        : QStringLiteral("select parcod as \"Código\", pardes as \"Descrição\" from par join cli on cliparcod = parcod "
                                         "where cast(parcod as varchar(254)) like :0 order by parcod");
    case TCodigoFilaCaixa::Cobranca:
        return descreve ? QStringLiteral("select tctdoc, tcdes from tc where tccod = :0")
                        : QStringLiteral("select tccod as \"Código\", tctdoc as \"Sigla\", tcdes as \"Descrição\" from tc "
                                         "where cast(tccod as varchar(254)) like :0 order by tccod");
    case TCodigoFilaCaixa::Plano: {
        // A plan without an average term counts as 0 and so passes for any customer limit from 0
        // up. With a limit of 30, a plan of 28 is offered and one of 35 is not.
        const QString prazo = QStringLiteral(" and coalesce(plpgpzmedio, 0) <= %1").arg(linha.prazoCliente);
        return descreve ? QStringLiteral("select plpgdes from plpg where plpgcod = :0") + prazo
                        : QStringLiteral("select plpgcod as \"Código\", plpgdes as \"Descrição\" from plpg where cast(plpgcod as varchar(254)) like :0")
                              + prazo + QStringLiteral(" order by plpgcod");
    }
    case TCodigoFilaCaixa::Operacao: {
        // the row's items stay: the statuses the order may take with items
        const QString condicoes = QStringLiteral(" and opnfsit = 'A' and opnfnat = 'S' and trim(coalesce(opnfsta, '')) in ")
                                  + FiltroStatusOperacaoPedido(linha.opnfsta, true)
                                  + (DocumentoCPFCaixa(linha.cnpjCpf) ? QStringLiteral(" and eol_vende_cpf = 'S'") : QString());
        // The inner join on eol is what limits the operations to those listed for this company; it
        // also brings in eol_vende_cpf, which the conditions may test.
        const QString origem = QStringLiteral(" from opnf join eol on eolopnfcod = opnfcod and eolempparcod = %1 ").arg(empresa);
        return descreve ? QStringLiteral("select opnfdes") + origem + QStringLiteral("where opnfcod = :0") + condicoes
                        : QStringLiteral("select opnfcod as \"Código\", opnfdes as \"Operação\", opnfsta as \"Status\"") + origem
                              + QStringLiteral("where cast(opnfcod as varchar(254)) like :0") + condicoes + QStringLiteral(" order by opnfcod");
    }
    }
    return {};
}

void CarregarDadosOperacao(TPedidoCaixa &p)
{
    // Both columns come back as one list. QList::value gives an empty QVariant for an index that
    // is not there, so a short list does not read out of range. Only the row in memory changes.
    const QVariantList o = SelecionarValor(QStringLiteral("select opnfesp, opnfsta from opnf where opnfcod =:0"), p.operacao).toList();
    p.opnfesp = ValorTexto(o.value(0)).trimmed();
    p.opnfsta = ValorTexto(o.value(1)).trimmed();
}

/*
 * Builds a single UPDATE from parts: the public functions supply an assignment, its values and,
 * where the outcome depends on the stored rows, a condition that spots negative prices. The helper
 * adds the stamps, the join to the pairs and the execution. Placeholders go by position in the
 * value list, so text and values must be extended together.
 */
#include "pricing/formation/AtualizacaoInstantaneaPreco.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

#include <QVariant>

namespace {

const QString kPrecoNegativo = QStringLiteral("O preço não pode ser negativo.");

// "update preco set <atribuicao>, stamps from (pairs) j where the row is a pair"
int atualizar(const void *dono, const TFiltroSQL &pares, const QString &atribuicao, const QVariantList &valores, int usuario,
              const QString &guarda = QString())
{
    int n = 0;
    TControleTransacao::Executar(dono, [&] {
        TFiltroSQL c;
        c.sql = QStringLiteral("update preco set ") + atribuicao;
        // The assignment's values go in first because its text already calls them :0 onwards; the
        // stamps come after them.
        c.valores = valores;
        c.sql += QStringLiteral(", precoaltusuparcod = ") + ParametroSQL(c.valores, usuario);
        c.sql += QStringLiteral(", precoalthorario = ") + ParametroSQL(c.valores, DataHoraServidor());
        c.sql += QStringLiteral(", acao = ") + ParametroSQL(c.valores, kAcaoInstantaneaPrecificacao);
        JuntarFiltroSQL(c, QStringLiteral(" from ("), pares, QStringLiteral(") as j(procod, lpcod)"));
        c.sql += QStringLiteral(" where preco.precoprocod = j.procod and preco.precolpcod = j.lpcod");
        if (!guarda.isEmpty()) {
            // a change that would leave a negative price is refused whole
            TFiltroSQL v;
            v.sql = QStringLiteral("select count(*) from preco join (");
            JuntarFiltroSQL(v, QString(), pares, QStringLiteral(") as j(procod, lpcod) on preco.precoprocod = j.procod and preco.precolpcod = j.lpcod where "));
            // The condition numbers its values from :0 again, so it is joined as a filter with its
            // own list, apart from the values of the pairs already in v.
            TFiltroSQL g{guarda, valores};
            JuntarFiltroSQL(v, QString(), g);
            if (ValorInteiro(SelecionarValor(v.sql, QVariant(v.valores))) > 0) throw Excecao(kPrecoNegativo);
        }
        n = ExecutarComando(c.sql, QVariant(c.valores));
    });
    return n;
}

} // namespace

int AtribuirFuturoAoAtual(const void *dono, const TFiltroSQL &pares, int usuario)
{
    return atualizar(dono, pares, QStringLiteral("precovlvendaatual = precovlvendafuturo"), {}, usuario,
                     QStringLiteral("precovlvendafuturo < 0"));
}

int AplicarMesmoValor(const void *dono, const TFiltroSQL &pares, TColunaPreco coluna, const Decimal &valor, int usuario)
{
    // One value goes to every row, so it is checked here and no stored row has to be counted;
    // columns that are not prices accept a negative.
    if (ColunaEhPreco(coluna) && valor.negativo()) throw Excecao(kPrecoNegativo);
    const QString c = ColunaPrecoSQL(coluna);
    return atualizar(dono, pares, c + QStringLiteral(" = :0"), {QVariant::fromValue(valor.arredondadoPar(4))}, usuario);
}

int AplicarAjustePercentual(const void *dono, const TFiltroSQL &pares, TColunaPreco coluna, const Decimal &percentual, int usuario)
{
    const QString c = ColunaPrecoSQL(coluna);
    // A price of 80 with 12.5 becomes 80 + 80 * 12.5 / 100 = 90; null counts as 0 and stays at 0.
    // Below -100 a positive price would turn negative, which the guard finds by testing this same
    // expression before the update.
    const QString novo = QStringLiteral("round(coalesce(%1, 0) + (coalesce(%1, 0) * :0 / 100), 4)").arg(c);
    return atualizar(dono, pares, c + QStringLiteral(" = ") + novo, {QVariant::fromValue(percentual)}, usuario,
                     ColunaEhPreco(coluna) ? novo + QStringLiteral(" < 0") : QString());
}

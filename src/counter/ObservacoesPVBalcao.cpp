/*
 * Reads, compares and writes the four observation columns of a pv row, all driven by one table
 * that pairs a struct member with its column. The caller keeps the struct it read and passes it
 * back as anterior, because the row is not read again before the write. What the write returns can
 * serve as the next anterior.
 */
#include "counter/ObservacoesPVBalcao.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/text/Acentos.h"

namespace {

// Each observation with its column; the column names are fixed here, never typed.
struct ColunaObservacaoBalcao {
    QString ObservacoesPedidoBalcao::*campo;
    const char *coluna;
};

// A column added here must also enter the select of LerObservacoesPedidoBalcao, which spells out
// its columns and is then read through this table.
constexpr ColunaObservacaoBalcao kColunasObservacaoBalcao[] = {{&ObservacoesPedidoBalcao::notaFiscal, "pvobsnf"},
                                                               {&ObservacoesPedidoBalcao::pedido, "pvobsped"},
                                                               {&ObservacoesPedidoBalcao::mapa, "pvobsmapa"},
                                                               {&ObservacoesPedidoBalcao::caixa, "pvobscx"}};

QString TextoObservacaoBalcao(const QString &texto) { return RemoverAcentos(texto).left(254); }

} // namespace

ObservacoesPedidoBalcao LerObservacoesPedidoBalcao(int pedido, int empresa)
{
    ObservacoesPedidoBalcao o;
    if (pedido <= 0) return o;
    auto q = AbrirConsulta(QStringLiteral("select pvobsnf, pvobsped, pvobsmapa, pvobscx from pv where pvcod = :0 and pvempparcod = :1"), {pedido, empresa});
    if (q->vazia()) return o;
    for (const ColunaObservacaoBalcao &c : kColunasObservacaoBalcao) o.*c.campo = RemoverAcentos(q->texto(QString::fromLatin1(c.coluna)));
    return o;
}

bool ObservacoesAlteradasBalcao(const ObservacoesPedidoBalcao &agora, const ObservacoesPedidoBalcao &anterior)
{
    for (const ColunaObservacaoBalcao &c : kColunasObservacaoBalcao)
        if (agora.*c.campo != anterior.*c.campo) return true;
    return false;
}

ObservacoesPedidoBalcao GravarObservacoesPedidoBalcao(int pedido, int empresa, const ObservacoesPedidoBalcao &agora,
                                                      const ObservacoesPedidoBalcao &anterior)
{
    ObservacoesPedidoBalcao gravadas = anterior;
    TTransacaoAtomica transacao;
    for (const ColunaObservacaoBalcao &c : kColunasObservacaoBalcao) {
        if (agora.*c.campo == anterior.*c.campo) continue;
        // The cut follows the accent removal, so the 254 characters are counted on the text that
        // is stored.
        const QString texto = TextoObservacaoBalcao(agora.*c.campo);
        ExecutarComando(QStringLiteral("update pv set %1 = :0 where pvcod = :1 and pvempparcod = :2").arg(QLatin1String(c.coluna)), {texto, pedido, empresa});
        // Keeps the stored form, not the typed one: an accent typed again later therefore counts
        // as a change against it.
        gravadas.*c.campo = texto;
    }
    transacao.confirmar();
    return gravadas;
}

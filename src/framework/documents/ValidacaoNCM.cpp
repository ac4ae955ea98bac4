/*
 * Lists the products of the selected orders whose NCM is malformed, when the company's setting
 * asks for it. One grouped query brings the products, NCMValido judges each code, and a local
 * helper sends the lines to the memo or gathers them in the answer.
 */
#include "framework/documents/ValidacaoNCM.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "framework/text/TratamentoTexto.h"

#include <QPlainTextEdit>

bool NCMValido(const QString &ncm) { return ncm.size() == 8 && ApenasNumeros(ncm) == ncm; }

QString ValidarNCMPedidos(const QString &filtroPedidos, const QVariantList &valoresFiltro, QPlainTextEdit *memo)
{
    QString resultado;
    if (ValorTexto(SelecionarValor(QStringLiteral("select conf_valida_pv_nfe from conf where confempparcod =:0 "),
                                   EmpresaAtual))
            .trimmed()
        != QLatin1String("S"))
        return resultado;

    const QString sql = QStringLiteral("select procod,proncm from pv "
                                       "     join opnf on opnfcod = pvopnfcod and opnfsta in ('GC','C') "
                                       "     join pvi on pvcod = pvipvcod and pvipvempparcod = pvempparcod "
                                       "     join pro on procod = pviprocod "
                                       "     join uve on uveprocod = pviprocod and uvecod = pviuvecod "
                                       "where pvempparcod =:0 ")
        + filtroPedidos + QStringLiteral(" group by procod,proncm order by procod");
    // The company must be first: it is ":0", and the caller's filter counts its own values from
    // ":1".
    QVariantList valores{EmpresaAtual};
    valores += valoresFiltro;
    auto q = AbrirConsulta(sql, QVariant(valores));

    auto anotar = [&](const QString &linha) {
        if (memo) {
            memo->appendPlainText(linha);
            resultado = QStringLiteral("erro");
        } else {
            resultado += QStringLiteral("\r\n") + linha;
        }
    };
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const QString ncm = q->texto(QStringLiteral("proncm"));
        if (NCMValido(ncm)) continue;
        const int produto = q->inteiro(QStringLiteral("procod"));
        // The description is fetched only for products that fail.
        const QString descricao = ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), produto));
        anotar(QStringLiteral("Produto: ") + QString::number(produto) + QStringLiteral(" - ") + descricao);
        anotar(QStringLiteral("Erro código NCM: ") + ncm);
    }
    return resultado;
}

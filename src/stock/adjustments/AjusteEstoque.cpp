/*
 * Reads a product's stock and committed stock, and works out what an item would leave of them,
 * first as a preview and then as a check that throws. The callers read the balance once and pass
 * it on, so a check and the message it raises show the same figures. Quantities are turned into
 * base units before they meet the balance.
 */
#include "stock/adjustments/AjusteEstoque.h"

#include "framework/data/ExcecaoDataSet.h"
#include "framework/db/ConsultasSQL.h"

namespace {
Decimal multiplicadorEfetivo(const Decimal &m) { return m.ehZero() ? Decimal(1) : m; }
} // namespace

TSaldoAjuste LerSaldoAjuste(int empresa, int produto, bool travar)
{
    const QVariantList v = SelecionarValor(
        QStringLiteral("select estqtde, coalesce(estqtderes, 0) + coalesce(estqtdebloq, 0) + coalesce(estqtdepend, 0) from est "
                       "where estempparcod = :0 and estprocod = :1")
            + (travar ? QStringLiteral(" for update") : QString()),
        QVariantList{empresa, produto}).toList();
    TSaldoAjuste s;
    // A product without a stock row gives no pair of values, and both figures then stay at their
    // defaults.
    if (v.size() == 2) {
        s.atual = ValorDecimal(v[0]);
        s.utilizado = ValorDecimal(v[1]);
    }
    return s;
}

TPrevisaoAjuste PreverAjuste(const TSaldoAjuste &saldo, const Decimal &multiplicador, const QString &natureza, const Decimal &quantidade)
{
    TPrevisaoAjuste p;
    p.disponivel = saldo.atual - saldo.utilizado;
    // With 100 in stock, 30 committed, multiplier 12 and quantity 2, an exit gives 70 - 24 = 46
    // and an entry 94. Any nature other than "S" counts as an entry.
    const Decimal base = quantidade * multiplicadorEfetivo(multiplicador);
    p.previsto = natureza == QLatin1String("S") ? p.disponivel - base : p.disponivel + base;
    return p;
}

QString TextoNumeroAjuste(const Decimal &v) { return v.paraTexto().replace(u'.', u','); }

QString MensagemDisponibilidadeAjuste(const Decimal &multiplicador, const TSaldoAjuste &saldo, const Decimal &informadaBase,
                                      const Decimal &prevista)
{
    return kMensagemDisponibilidadeAjuste + u'\n' + QStringLiteral("Mult: ") + TextoNumeroAjuste(multiplicadorEfetivo(multiplicador)) + u'\n'
        + QStringLiteral("Qtde. Atual: ") + TextoNumeroAjuste(saldo.atual) + u'\n' + QStringLiteral("QTde. Utilizada: ")
        + TextoNumeroAjuste(saldo.utilizado) + u'\n' + QStringLiteral("Qtde. Informada: ") + TextoNumeroAjuste(informadaBase) + u'\n'
        + QStringLiteral("Qtde. Prevista: ") + TextoNumeroAjuste(prevista) + u'\n';
}

void VerificarQuantidadeAjuste(TCampo *campoQuantidade, const Decimal &quantidade)
{
    if (quantidade <= Decimal(0)) throw TExcecaoDataSet(kMensagemQuantidadeAjuste, campoQuantidade);
}

void VerificarDisponibilidadeAjuste(TCampo *campoQuantidade, const TSaldoAjuste &saldo, const Decimal &multiplicador,
                                    const QString &natureza, const Decimal &quantidade)
{
    const Decimal base = quantidade * multiplicadorEfetivo(multiplicador);
    const Decimal depois = natureza == QLatin1String("S") ? saldo.atual - base : saldo.atual + base;
    // With 100 in stock, 30 committed and multiplier 12, an exit of 6 leaves 100 - 72 = 28, below
    // 30, and is refused; an exit of 5 leaves 40 and passes. Leaving exactly the committed stock
    // is allowed.
    if (depois < saldo.utilizado)
        throw TExcecaoDataSet(MensagemDisponibilidadeAjuste(multiplicador, saldo, base, depois), campoQuantidade);
}

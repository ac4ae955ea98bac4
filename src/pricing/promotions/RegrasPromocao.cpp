/*
 * Prices promotion items, checks a promotion before its save, tells whether orders already use it,
 * and announces it to sales representatives. The price and the checks are plain computations on
 * their arguments; the other functions go through the database. The announcement takes its
 * addressees from DestinatariosPromocao and hands the finished message on to be stored.
 */
#include "pricing/promotions/RegrasPromocao.h"

#include "framework/db/ConsultasSQL.h"
#include "shell/MensagensInternas.h"

// Any kind other than "F" is treated as a percentage off: value 10 on a table price of 50 gives (1
// - 0.10) x 50 = 45. The result is not rounded here.
Decimal ValorFinalPromocao(const QString &tipoValor, const Decimal &valor, const Decimal &valorTabela)
{
    if (tipoValor == QLatin1String("F")) return valor;
    return (Decimal(1) - valor / Decimal(100)) * valorTabela;
}

TRecusaPromocao ValidarPromocao(const QDate &inicio, const QDate &fim, const QString &tipo, int itens, const Decimal &valor)
{
    // Equal dates pass, so a promotion may last a single day.
    if (fim < inicio) return {QStringLiteral("A data de Início deve ser anterior à data de Fim da promoção."), QStringLiteral("promdtini")};
    // The field name stays empty because the refusal concerns the item list, not one edit.
    if (tipo != QLatin1String("G") && itens <= 0) return {QStringLiteral("No tipo 'Por Produto' deve-se lançar pelo menos um item."), QString()};
    if (tipo == QLatin1String("G") && valor <= Decimal(0))
        return {QStringLiteral("No tipo 'Geral' campo 'Valor' deve ser maior do que zero."), QStringLiteral("promvalor")};
    return {};
}

bool PromocaoUtilizada(int promocao, const QString &status)
{
    if (status == QLatin1String("P") || promocao <= 0) return false;
    // ordered by the order code, which the index (promotion, order) gives; the order's status
    // read by a scalar subquery for each item found, so that a kept plan cannot walk every
    // order by its key instead and probe the items of each
    return ExisteRegistro(QStringLiteral("select pvipvcod from pvi where pvipromcod = :0 and pvipromcod > 0 and (select pvsta from pv "
                                         "where pvcod = pvipvcod and pvempparcod = pvipvempparcod) <> 'EX' order by pvipvcod limit 1"),
                          promocao);
}

// A null company on the representative means every company, hence the extra null test.
QList<int> DestinatariosPromocao(int empresa)
{
    QList<int> r;
    auto q = AbrirConsulta(QStringLiteral("select rcaparcod from rca join par on parcod = rcaparcod and parsit = 'A' "
                                          "where rcaav = 'S' and (rca_fv_empparcod = :0 or rca_fv_empparcod is null) order by rcaparcod"),
                           empresa);
    for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("rcaparcod"));
    return r;
}

int DivulgarPromocao(int remetente, const QString &descricao, const QDate &inicio, const QDate &fim, int empresa)
{
    TNovaMensagem m;
    m.assunto = descricao;
    m.linhas << QStringLiteral("Promoção valida de ") + inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" até ") +
                    fim.toString(QStringLiteral("dd/MM/yyyy"));
    m.destinatarios = DestinatariosPromocao(empresa);
    return GravarMensagemInterna(remetente, m);
}

/*
 * Turns the text of a payment condition into whole days and a total into instalment values.
 * DiasDaLista is the common reader: the average and the instalment calculation go through it, and
 * its item count decides how many shares DividirValorParcelas makes.
 */
#include "framework/calendar/PrazosParcelas.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"

#include <algorithm>

namespace {

int lerDias(const QString &item)
{
    bool ok = false;
    const int dias = item.trimmed().toInt(&ok);
    if (!ok) throw Excecao(QStringLiteral("'%1' não é um número inteiro válido.").arg(item));
    return dias;
}

} // namespace

int ContarItensLista(const QString &lista)
{
    if (lista.isEmpty()) return 0;
    // "30;60" has one separator plus an open last item, "30;60;" has two separators: both give 2.
    // An empty item in the middle still counts.
    return int(lista.count(u';')) + (lista.endsWith(u';') ? 0 : 1);
}

QString OrdenarPrazos(const QString &lista)
{
    QString limpa = lista;
    limpa.remove(u' ');
    QList<int> dias;
    for (const QString &item : limpa.split(u';', Qt::SkipEmptyParts)) dias << lerDias(item);
    std::stable_sort(dias.begin(), dias.end());
    QStringList partes;
    for (int d : dias) partes << QString::number(d);
    return partes.join(u';');
}

QList<int> DiasDaLista(const QString &lista)
{
    QList<int> dias;
    const int n = ContarItensLista(lista);
    const QStringList itens = lista.split(u';');
    // Splitting "30;60;" also yields an empty piece after the final ";". Stopping at n leaves it
    // out; lerDias would refuse it.
    for (int i = 0; i < n; ++i) dias << lerDias(itens[i]);
    return dias;
}

int MediaPrazosCondicao(const QString &lista)
{
    const QList<int> dias = DiasDaLista(lista);
    if (dias.isEmpty()) return 0;
    qint64 soma = 0;
    for (int d : dias) soma += d;
    return int(soma / dias.size());
}

int QuantidadeParcelasPlano(int plano)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select plpgnumparc from plpg where plpgcod = :0"), plano));
}

QList<Decimal> DividirValorParcelas(int quantidade, const Decimal &total)
{
    QList<Decimal> valores;
    if (quantidade <= 0) return valores;
    const Decimal parcela = (total / Decimal(quantidade)).truncado(2);
    for (int i = 0; i < quantidade; ++i) valores << parcela;
    // 100 in 3 gives 33.33 each and 0.01 left over, so the first becomes 33.34 and the sum is
    // again exactly the total.
    valores[0] += total - parcela * Decimal(quantidade);
    return valores;
}

void CalcularParcelasPrazos(const QString &lista, int tipo, vr &parcelas, const QDateTime &dataBase, const Decimal &total)
{
    if (tipo != 1) return;
    const QList<int> dias = DiasDaLista(lista);
    const QList<Decimal> valores = DividirValorParcelas(int(dias.size()), total);
    vr calculadas;
    for (qsizetype i = 0; i < dias.size(); ++i) calculadas.push_back({dataBase.addDays(dias[i]), valores[i]});
    // Replaced only at the end: an unreadable item throws earlier and leaves the caller's list as
    // it was.
    parcelas = std::move(calculadas);
}
